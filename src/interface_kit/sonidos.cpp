#include "sonidos.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "clock.h"
#include "recursos.h"
#include "settings.h"

namespace {

struct FormatoWav {
  int muestrasPorSegundo = 0;
  int bits = 0;
  int canales = 0;
  qsizetype inicioDatos = 0;
  qsizetype bytesDatos = 0;
};

quint32 le32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<quint32>(p[3]) << 24);
}
quint16 le16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<quint16>(p[0] | (p[1] << 8));
}

// The PCM format and the sample data of a RIFF WAVE file; nothing when it is not one.
std::optional<FormatoWav> leeCabecera(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  FormatoWav f;
  bool conFormato = false;
  qsizetype at = 12;
  while (at + 8 <= wav.size()) {
    const QByteArray id = wav.mid(at, 4);
    const qsizetype tamano = le32(wav, at + 4);
    const qsizetype datos = at + 8;
    if (id == "fmt " && tamano >= 16 && datos + 16 <= wav.size()) {
      if (le16(wav, datos) != 1) return std::nullopt;  // PCM only
      f.canales = le16(wav, datos + 2);
      f.muestrasPorSegundo = static_cast<int>(le32(wav, datos + 4));
      f.bits = le16(wav, datos + 14);
      conFormato = true;
    } else if (id == "data") {
      f.inicioDatos = datos;
      f.bytesDatos = std::min(tamano, wav.size() - datos);
      break;
    }
    at = datos + tamano + (tamano & 1);
  }
  if (!conFormato || f.inicioDatos == 0 || f.canales <= 0 || f.muestrasPorSegundo <= 0 || (f.bits != 8 && f.bits != 16))
    return std::nullopt;
  return f;
}

// Length in whole milliseconds, to the nearest.
int duracionMs(const FormatoWav& f) {
  const qsizetype porMuestra = static_cast<qsizetype>(f.canales) * (f.bits / 8);
  const double muestras = static_cast<double>(f.bytesDatos / porMuestra);
  return static_cast<int>(std::lround(muestras * 1000.0 / f.muestrasPorSegundo));
}

// Feeds the audio device. It lives on a thread of its own, so that a sound
// goes on being fed while the window thread waits without processing events.
class Alimentador : public QObject {
 public:
  ~Alimentador() override { cierra(); }

  void inicia(const QByteArray& wav, const QAudioDevice& dispositivo) {
    para();
    if (cerrando_) return;
    const auto f = leeCabecera(wav);
    if (!f) return;
    QAudioFormat formato;
    formato.setSampleRate(f->muestrasPorSegundo);
    formato.setChannelCount(f->canales);
    formato.setSampleFormat(f->bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    // Neither the sink nor its data is a child of this object: the sink hands
    // its parent on to the platform's own sink object, which it deletes itself.
    buffer_ = new QBuffer;
    buffer_->setData(wav.mid(f->inicioDatos, f->bytesDatos));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(dispositivo, formato);
    sink_->start(buffer_);
  }

  // Deleting a sink runs the thread's pending calls, a new sound's included,
  // so the members are cleared before anything is deleted.
  void para() {
    QAudioSink* sink = std::exchange(sink_, nullptr);
    QBuffer* buffer = std::exchange(buffer_, nullptr);
    if (sink) sink->stop();
    delete sink;
    delete buffer;
  }

  void cierra() {
    cerrando_ = true;
    para();
  }

 private:
  bool cerrando_ = false;
  QAudioSink* sink_ = nullptr;
  QBuffer* buffer_ = nullptr;
};

class SalidaDispositivo final : public SalidaAudio {
 public:
  ~SalidaDispositivo() override {
    if (!hilo_) return;
    Alimentador* a = alimentador_;
    QMetaObject::invokeMethod(
        a,
        [a] {
          a->cierra();
          delete a;
        },
        Qt::BlockingQueuedConnection);
    hilo_->quit();
    hilo_->wait();
    delete hilo_;
  }

  void detiene() override {
    if (!alimentador_) return;
    Alimentador* a = alimentador_;
    QMetaObject::invokeMethod(a, [a] { a->para(); }, Qt::QueuedConnection);
  }

  void reproduce(const QByteArray& wav) override {
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    if (dispositivo.isNull()) return;
    if (!hilo_) {
      hilo_ = new QThread;
      hilo_->setObjectName(QStringLiteral("sonidos"));
      alimentador_ = new Alimentador;
      alimentador_->moveToThread(hilo_);
      hilo_->start();
    }
    Alimentador* a = alimentador_;
    QMetaObject::invokeMethod(a, [a, wav, dispositivo] { a->inicia(wav, dispositivo); }, Qt::QueuedConnection);
  }

 private:
  QThread* hilo_ = nullptr;
  Alimentador* alimentador_ = nullptr;
};

std::unique_ptr<SalidaAudio>& salidaActual() {
  static std::unique_ptr<SalidaAudio> salida;
  return salida;
}

// The audio thread must end while the application still exists.
void cierraSalida() { salidaActual().reset(); }

SalidaAudio& salida() {
  static const bool registrado = (qAddPostRoutine(cierraSalida), true);
  (void)registrado;
  if (!salidaActual()) salidaActual() = std::make_unique<SalidaDispositivo>();
  return *salidaActual();
}

// The block last played stays alive until the next call has stopped it.
QByteArray& bloqueRetenido() {
  static QByteArray bloque;
  return bloque;
}

}  // namespace

void FijaSalidaAudio(std::unique_ptr<SalidaAudio> nueva) {
  salida();  // registers the clean-up at exit
  salidaActual() = std::move(nueva);
}

void ReproduceSonido(vb::Integer Modo, vb::Integer Id) {
  if (Sonido == vb::False) return;
  SalidaAudio& s = salida();
  s.detiene();
  bloqueRetenido() = QByteArray();
  InicializaRecursosKit();
  QFile fichero(QStringLiteral(":/sounds/%1.wav").arg(static_cast<int>(Id), 2, 10, QLatin1Char('0')));
  if (!fichero.open(QIODevice::ReadOnly)) return;
  bloqueRetenido() = fichero.readAll();
  const auto formato = leeCabecera(bloqueRetenido());
  if (!formato) return;
  s.reproduce(bloqueRetenido());
  if (Modo == 1) return;
  // The wait is the sound's own length, heard or not, so the game keeps the
  // same pace with and without a device.
  const std::int32_t inicio = platform::msClock();
  platform::holdUntilPast(static_cast<std::int32_t>(static_cast<std::int64_t>(inicio) + duracionMs(*formato) - 1));
}
