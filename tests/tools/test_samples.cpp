// The sample files an installation ships (resources/samples), read with the
// game's own readers: every match is a finished one whose hands add up to its
// result, the game file imports without a complaint, the settings file
// loads silently, and the game's writers give back the bytes they read.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "codes.h"
#include "cp1252.h"
#include "drawing_state.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "hooks.h"
#include "import_dim.h"
#include "kit_state.h"
#include "match_files.h"
#include "record_fields.h"
#include "record_file.h"
#include "records_hooks.h"
#include "records_state.h"
#include "settings.h"
#include "settings_file.h"
#include "tiles.h"
#include "totals.h"

namespace {

const QString kMuestras = QStringLiteral(VR_RESOURCES_DIR "/samples/");

const char* const kPartidas[] = {"200805281013", "200806141132", "200806151707", "200807221204", "200808031216",
                                 "200808071844", "200808091213", "200808101205", "200808111630", "200808131806"};

class Muestras : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ReiniciaEstado();
    AsignaParejas();
    ReiniciaHooks();
    ReiniciaHooksRegistros();
    CarpetaDatos = dir.path() + "/";
    SaltoLinea = QStringLiteral("\r\n");
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
      avisos.push_back(t + ": " + m);
      RespuestaMensaje = vb::True;
    };
  }
  void TearDown() override {
    ReiniciaHooks();
    ReiniciaHooksRegistros();
    ReiniciaEstado();
  }

  // A shipped file put into the data folder under the name it ships with.
  void Copia(const QString& relativo) {
    const QString nombre = relativo.section('/', -1);
    ASSERT_TRUE(QFile::copy(kMuestras + relativo, CarpetaDatos + nombre)) << relativo.toStdString();
    QFile::setPermissions(CarpetaDatos + nombre, QFile::ReadOwner | QFile::WriteOwner);
  }

  // The pips each seat still holds in the hand in memory.
  static std::vector<int> Pips() {
    std::vector<int> pips(5, 0);
    for (int p = 1; p <= 4; ++p)
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 3) == 0) pips[p] += Manos(p, h, 1) + Manos(p, h, 2);
    return pips;
  }

  // The match now open is finished: every hand reads back finished, a seat
  // that laid its last tile won it, the points are the pips left, the totals
  // reach the target only with the last hand, and the winner of the match
  // won that hand.
  void CompruebaPartidaTerminada(const QString& codigo) {
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_FALSE(ManoEnCurso);
    ASSERT_GE(NumeroMano, 1);
    const bool parejas = ModoDeJuego == 1;

    platform::RecordFile fichero(registros::kLongitudRegistro);
    ASSERT_TRUE(fichero.open(CarpetaDatos + QDir(CarpetaDatos).entryList({codigo + ".*"}).value(0),
                             platform::RecordFile::Mode::ReadOnly));
    EXPECT_EQ(fichero.recordCount(), NumeroMano + 1);
    for (int h = 1; h <= NumeroMano; ++h) {
      SCOPED_TRACE(QStringLiteral("%1, mano %2").arg(codigo).arg(h).toStdString());
      ASSERT_TRUE(LeeDatosMano(static_cast<vb::Integer>(h), fichero));
      EXPECT_FALSE(ManoEnCurso);
      const ResumenMano& r = ResumenesManos(h);
      EXPECT_EQ(Jugadas(1).Jugador, r.Salida);
      const std::vector<int> pips = Pips();
      int salio = 0, total = 0;
      for (int p = 1; p <= 4; ++p) {
        if (EstadoDelJugador(p) != 1) continue;
        total += pips[p];
        if (FichasEnMano(p) == 0) salio = p;
      }
      if (salio && !PartidaImportada) {
        EXPECT_EQ(r.Ganador, salio);
      }
      if (salio && parejas) {
        EXPECT_EQ(r.ParejaGanadora, ParejaJugador(salio));
      }
      // The pips left, or none for a blocked hand that nobody scores.
      const int cuenta = !parejas || PuntosQueSeSuman == 1 ? total
                         : r.ParejaGanadora == 1         ? pips[1] + pips[3]
                                                         : pips[2] + pips[4];
      if (r.Puntos != cuenta) {
        EXPECT_EQ(r.Puntos, 0);
        EXPECT_FALSE(salio);
      }
    }

    const ResumenMano& ultima = ResumenesManos(NumeroMano);
    EXPECT_EQ(ParejaGanadoraPartida, parejas ? ultima.ParejaGanadora : ultima.Ganador);
    auto llega = [] {
      for (int i = 1; i <= 4; ++i)
        if (Tanteo(i) >= TantosDeLaPartida) return true;
      return false;
    };
    CalculaTotales(static_cast<vb::Integer>(NumeroMano - 1));
    EXPECT_FALSE(llega());
    CalculaTotales(NumeroMano);
    EXPECT_TRUE(llega());
    // The points go to the winners, or under the other rule to the losers.
    const int anotada = !parejas || ParejaQueSeAnotaLosTantos == 1 ? ParejaGanadoraPartida : 3 - ParejaGanadoraPartida;
    EXPECT_GE(Tanteo(anotada), TantosDeLaPartida);
  }

  std::string Avisos() const {
    QString todos;
    for (const QString& a : avisos) todos += a + "\n";
    return todos.toStdString();
  }

  QTemporaryDir dir;
  std::vector<QString> avisos;
};

TEST_F(Muestras, EveryMatchIsAFinishedComputerMatchWhoseHandsAddUpToItsResult) {
  std::set<int> modos, jugadores, anotaciones;
  for (const char* c : kPartidas) {
    const QString codigo = QString::fromLatin1(c);
    SCOPED_TRACE(c);
    Copia("Datos/" + codigo + ".DDT");
    AbrePartida(codigo, vb::True);
    EXPECT_TRUE(avisos.empty()) << Avisos();
    EXPECT_EQ(CodigoPartida, codigo);
    EXPECT_FALSE(TituloPartida.trimmed().isEmpty());
    // Ended after it began, on a date that is a code of its own.
    EXPECT_TRUE(EsCodigoFecha(FechaFinPartida));
    EXPECT_GT(FechaFinPartida, codigo);
    EXPECT_FALSE(PartidaImportada);
    int activos = 0;
    for (int p = 1; p <= 4; ++p) {
      if (EstadoDelJugador(p) != 1) continue;
      ++activos;
      EXPECT_EQ(ControlDelJuego(p), 2) << p;
    }
    modos.insert(ModoDeJuego);
    jugadores.insert(activos);
    anotaciones.insert(SistemaDeAnotacion);
    CompruebaPartidaTerminada(codigo);
  }
  // The samples show the game's modes, numbers of players and scorings.
  EXPECT_EQ(modos, (std::set<int>{1, 2}));
  EXPECT_EQ(jugadores, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(anotaciones, (std::set<int>{1, 2}));
}

TEST_F(Muestras, TheGameFileImportsIntoAFinishedMatch) {
  Copia("EjemploImportacion01.DIM");
  ImportaPartidasDim();
  // Only the question before the import.
  ASSERT_EQ(avisos.size(), 1u) << Avisos();
  EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("Importar archivos de partidas")));
  const QStringList ficheros = QDir(CarpetaDatos).entryList(QDir::Files);
  ASSERT_EQ(ficheros.size(), 1) << ficheros.join(' ').toStdString();
  ASSERT_TRUE(ficheros[0].endsWith(QStringLiteral(".ddt")));
  const QString codigo = ficheros[0].left(12);
  // Not one of the shipped matches, which it would then stand beside.
  for (const char* c : kPartidas) EXPECT_NE(codigo, QString::fromLatin1(c));

  ReiniciaEstado();
  AsignaParejas();
  CarpetaDatos = dir.path() + "/";
  AbrePartida(codigo, vb::True);
  EXPECT_EQ(avisos.size(), 1u);
  EXPECT_TRUE(PartidaImportada);
  EXPECT_FALSE(TituloPartida.trimmed().isEmpty());
  CompruebaPartidaTerminada(codigo);
}

TEST_F(Muestras, TheSettingsFileLoadsWithoutAComplaint) {
  Copia("Datos/VRTES35.INI");
  CargaDatosIniciales();
  EXPECT_TRUE(avisos.empty()) << Avisos();
  // No match to reopen: the program starts with an empty table.
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_FALSE(PartidaEnCurso);
  EXPECT_EQ(Velocidad, 50);
  EXPECT_EQ(Sonido, vb::True);
}

// Where two match files first differ, as a record and a column; nothing when they are the same.
std::string PrimeraDiferencia(const QByteArray& a, const QByteArray& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const qsizetype r = i / registros::kLongitudRegistro, c = i % registros::kLongitudRegistro;
    return QStringLiteral("record %1, column %2: written '%3', shipped '%4'")
        .arg(r + 1)
        .arg(c + 1)
        .arg(QString::fromLatin1(a.mid(r * registros::kLongitudRegistro + c, 20)))
        .arg(QString::fromLatin1(b.mid(r * registros::kLongitudRegistro + c, 20)))
        .toStdString();
  }
  return {};
}

TEST_F(Muestras, EveryMatchIsWrittenBackByteForByte) {
  for (const char* c : kPartidas) {
    const QString codigo = QString::fromLatin1(c);
    SCOPED_TRACE(c);
    QFile enviado(kMuestras + "Datos/" + codigo + ".DDT");
    ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
    const QByteArray bytes = enviado.readAll();
    ASSERT_EQ(bytes.size() % registros::kLongitudRegistro, 0);

    platform::RecordFile fichero(registros::kLongitudRegistro);
    ASSERT_TRUE(fichero.open(enviado.fileName(), platform::RecordFile::Mode::ReadOnly));
    ASSERT_TRUE(LeeDatosGenerales(fichero));
    ASSERT_TRUE(CodificaDatosGenerales());
    QByteArray escrito = platform::toCp1252(RegistroGeneral);
    // Each hand's record was written while it was the current hand.
    const vb::Integer manos = NumeroMano;
    for (vb::Integer h = 1; h <= manos; ++h) {
      NumeroMano = h;
      ASSERT_TRUE(LeeDatosMano(h, fichero)) << h;
      ASSERT_TRUE(CodificaDatosMano()) << h;
      escrito += platform::toCp1252(RegistroMano);
    }
    EXPECT_TRUE(avisos.empty()) << Avisos();
    // The samples were played with the analysis window never placed: its
    // place and size are zeros, which the reader raises to the window's minimum.
    const qsizetype ventana = 240 - 1, ancho = 16;
    if (bytes.mid(ventana, ancho) == QByteArray(ancho, '0')) {
      EXPECT_EQ(escrito.mid(ventana, ancho), "0050005003200240");
      escrito.replace(ventana, ancho, bytes.mid(ventana, ancho));
    }
    EXPECT_EQ(escrito.size(), bytes.size());
    EXPECT_EQ(PrimeraDiferencia(escrito, bytes), "");
  }
}

TEST_F(Muestras, TheSettingsFileIsWrittenBackByteForByte) {
  Copia("Datos/VRTES35.INI");
  CargaDatosIniciales();
  GuardaDatosIniciales();
  EXPECT_TRUE(avisos.empty()) << Avisos();
  const QStringList ini = QDir(CarpetaDatos).entryList({"*.ini"}, QDir::Files);
  ASSERT_EQ(ini.size(), 1) << ini.join(' ').toStdString();
  QFile escrito(CarpetaDatos + ini[0]), enviado(kMuestras + "Datos/VRTES35.INI");
  ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
  ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
  EXPECT_EQ(escrito.readAll(), enviado.readAll());
}

}  // namespace
