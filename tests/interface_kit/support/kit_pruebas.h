#pragma once
// Test helpers for the kit's services: a clock that moves only when a wait
// sleeps, and an audio output that notes what it is asked to do.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "clock.h"
#include "recursos.h"
#include "sonidos.h"

// While it lives, msClock() reads `ahora`, which moves only when a wait
// sleeps (a slice of 0 still moves it one millisecond), so every wait lasts
// exactly as long as its code asks and no real time passes.
struct RelojFalso {
  explicit RelojFalso(std::int32_t inicio = 100000) : ahora(inicio) {
    platform::setMsClockForTests([this] {
      ++lecturas;
      return ahora;
    });
    platform::setSleepForTests([this](int ms) { ahora += std::max(ms, 1); });
  }
  ~RelojFalso() {
    platform::setMsClockForTests({});
    platform::setSleepForTests({});
  }
  RelojFalso(const RelojFalso&) = delete;
  RelojFalso& operator=(const RelojFalso&) = delete;

  std::int32_t ahora;
  int lecturas = 0;
};

// The WAV file of sound id, as the program carries it.
inline QByteArray wavDeSonido(int id) {
  InicializaRecursosKit();
  QFile f(QStringLiteral(":/sounds/%1.wav").arg(id, 2, 10, QLatin1Char('0')));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Notes "stop" and "play <id>" for each request; the sound is told by its bytes.
class SalidaEscucha : public SalidaAudio {
 public:
  explicit SalidaEscucha(std::vector<std::string>& notas) : notas_(notas) {}
  void detiene() override { notas_.push_back("stop"); }
  void reproduce(const QByteArray& wav) override {
    for (int id = 1; id <= 15; ++id)
      if (wav == wavDeSonido(id)) {
        notas_.push_back("play " + std::to_string(id));
        return;
      }
    notas_.push_back("play ?");
  }

 private:
  std::vector<std::string>& notas_;
};
