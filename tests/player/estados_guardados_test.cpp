// Every state the program saves reads back through its own loader with no
// message and as it was saved: the start with no match, and in a whole
// match of computer seats the deal, the first turn after it, the middle of a
// hand, the time between two hands and the match over. Each is saved as the
// options window saves it (the restore point before network play) and as
// the exit does (the settings with the match). Each play, a draw included,
// is saved before the next one is laid.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "codes.h"
#include "corredor.h"
#include "files_state.h"
#include "game_state.h"
#include "hooks.h"
#include "match_files.h"
#include "records_state.h"
#include "settings_file.h"

namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first byte at which two files differ; -1 when they are the same.
qsizetype Diferencia(const QByteArray& a, const QByteArray& b) {
  for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// A state as it was saved, and what must come back from it.
struct Guardado {
  std::string nombre;
  QString carpeta;
  QString codigo;
  QByteArray fichero;
  vb::Boolean partidaEnCurso, manoEnCurso;
  vb::Integer mano, jugada;
};

class EstadosGuardados : public ::testing::Test {
 protected:
  void TearDown() override {
    ReiniciaEstado();
    ReiniciaHooks();
  }

  // The state as it stands, saved into a folder of its own as the options
  // window saves it, and into another as the exit does.
  void Guarda(const std::string& nombre) {
    const QString antes = CarpetaDatos;
    Guardado g{nombre, dir.path() + "/" + QString::fromStdString(nombre) + "/", CodigoPartida, {},
               PartidaEnCurso, ManoEnCurso, NumeroMano, NumeroJugada};
    CarpetaDatos = g.carpeta;
    GrabaPartida(CodigoPartida);
    g.fichero = Lee(g.carpeta + g.codigo + ".ddt");
    CarpetaDatos = g.carpeta + "salida/";
    GuardaDatosIniciales();
    CodigoPartida = g.codigo;  // the exit names no match when none is in progress
    CarpetaDatos = antes;
    guardados.push_back(g);
  }

  // A fresh program over the folder given, its message boxes noted.
  void Arranca(const QString& carpeta) {
    ReiniciaEstado();
    ReiniciaHooks();
    cajas.clear();
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
      cajas.push_back(t + ": " + m);
    };
    CarpetaDatos = carpeta;
  }

  QTemporaryDir dir;
  std::vector<Guardado> guardados;
  std::vector<QString> cajas;
};

TEST_F(EstadosGuardados, EachSavedStateLoadsBackWithoutAMessageAsItWasSaved) {
  ASSERT_TRUE(dir.isValid());
  // The first start of all: no settings, no match.
  Arranca(dir.path() + "/primero/");
  ASSERT_TRUE(QDir().mkpath(CarpetaDatos));
  CargaDatosIniciales();
  ASSERT_EQ(cajas.size(), 1u);  // the settings file made with the defaults
  Guarda("inicio sin partida");

  OpcionesCorredor o;
  o.Semilla = 5;
  o.Manos = 1000;
  o.Partidas = 1;
  o.CodigoPartida = QStringLiteral("202612140105");
  o.Niveles = {0, 0, 0, 0, 0};
  // The program keeps the place of the analysis window from the start; a run
  // without a window starts from zeros, which the loader would repair.
  o.Reglas = [] {
    AnalisisIzquierda = AnalisisArriba = 50;
    AnalisisAncho = 320;
    AnalisisAlto = 240;
  };
  std::vector<std::pair<std::string, std::function<bool()>>> pendientes = {
      {"durante el reparto", [] { return !ManoEnCurso && !ManoFinalizada && NumeroMano == 1; }},
      {"tras el reparto", [] { return ManoEnCurso && NumeroJugada == 1 && NumeroMano == 1; }},
      {"a mitad de mano", [] { return ManoEnCurso && NumeroJugada == 12 && NumeroMano == 2; }},
  };
  o.Espera = [&](vb::Integer) {
    for (auto it = pendientes.begin(); it != pendientes.end(); ++it) {
      if (!it->second()) continue;
      Guarda(it->first);
      pendientes.erase(it);
      return;
    }
  };
  bool entreManos = false;
  o.GrabaPartida = [&](const QString&, vb::Boolean solo) {
    if (solo || entreManos || !PartidaEnCurso || !ManoFinalizada) return;
    entreManos = true;
    Guarda("entre manos");
  };
  const ResultadoCorredor hecho = JuegaManosSinVentana(o);
  ASSERT_EQ(hecho.Partidas, 1);
  ASSERT_GE(hecho.Manos, 2);
  ASSERT_FALSE(PartidaEnCurso);
  Guarda("partida terminada");
  ASSERT_TRUE(pendientes.empty()) << pendientes.front().first;
  ASSERT_TRUE(entreManos);

  for (const Guardado& g : guardados) {
    SCOPED_TRACE(g.nombre);
    // The restore point, reopened as "Restaurar situación anterior" reopens it.
    Arranca(g.carpeta);
    AbrePartida(g.codigo);
    EXPECT_EQ(cajas, std::vector<QString>{});
    EXPECT_EQ(CodigoPartida, g.codigo);
    EXPECT_EQ(PartidaEnCurso, g.partidaEnCurso);
    EXPECT_EQ(ManoEnCurso, g.manoEnCurso);
    EXPECT_EQ(NumeroMano, g.mano);
    EXPECT_EQ(NumeroJugada, g.jugada);
    // Saved again, the same bytes.
    CarpetaDatos = g.carpeta + "otra/";
    GrabaPartida(CodigoPartida);
    const QByteArray otra = Lee(CarpetaDatos + g.codigo + ".ddt");
    const qsizetype d = Diferencia(otra, g.fichero);
    EXPECT_EQ(d, -1) << otra.mid(d - 5, 12).toStdString() << " / " << g.fichero.mid(d - 5, 12).toStdString();

    // The start after the exit: the match in progress goes on, else there is none.
    Arranca(g.carpeta + "salida/");
    CargaDatosIniciales();
    EXPECT_EQ(cajas, std::vector<QString>{});
    if (g.partidaEnCurso) {
      EXPECT_EQ(CodigoPartida, g.codigo);
      EXPECT_EQ(ManoEnCurso, g.manoEnCurso);
      EXPECT_EQ(NumeroMano, g.mano);
      EXPECT_EQ(NumeroJugada, g.jugada);
    } else {
      EXPECT_EQ(CodigoPartida, CodigoSinPartida);
    }
  }
}

// Every play is kept before the next one is laid, draws and passes included:
// each turn and each draw saves the hand as it stands (the plays before the
// turn, the seat that drew keeping the turn), and a state saved right after a
// draw reads back at that draw, seat and boneyard as they were.
TEST_F(EstadosGuardados, EveryPlayIsSavedBeforeTheNextOneDrawsAndPassesIncluded) {
  ASSERT_TRUE(dir.isValid());
  OpcionesCorredor o;
  o.Semilla = 3;
  o.Manos = 4;
  o.CodigoPartida = QStringLiteral("202612140106");
  o.Niveles = {0, 0, 0, 0, 0};
  int mano = 0, guardadas = 0, robos = 0, pases = 0;
  vb::Integer turnoTrasRobo = 0, montonTrasRobo = 0;
  std::vector<std::string> fallos;
  o.Reglas = [&] {
    FichasPorJugador = 5;  // eight tiles left to draw from
    Hooks.GuardaPartidaEnCurso = [&](vb::Boolean conMano) {
      if (!conMano) return;
      const int hechas = ManoEnCurso ? NumeroJugada - 1 : NumeroJugada;
      if (NumeroMano != mano) {
        mano = NumeroMano;
        guardadas = 0;
      }
      if (hechas > guardadas + 1)
        fallos.push_back("hand " + std::to_string(mano) + ": plays " + std::to_string(guardadas + 1) + " to " +
                         std::to_string(hechas) + " saved at once");
      if (hechas > guardadas && hechas >= 1) {
        const Jugada& j = Jugadas(static_cast<vb::Integer>(hechas));
        pases += j.Lado == 9;
        if (j.Lado == 8 && ManoEnCurso) {
          if (JugadorEnTurno != j.Jugador) fallos.push_back("the seat that drew lost the turn");
          if (robos++ == 0) {
            turnoTrasRobo = JugadorEnTurno;
            montonTrasRobo = FichasEnMonton;
            Guarda("tras un robo");
          }
        }
      }
      guardadas = hechas;
    };
  };
  ASSERT_GE(JuegaManosSinVentana(o).Manos, 1);
  EXPECT_EQ(fallos, std::vector<std::string>{});
  ASSERT_GT(robos, 0);
  EXPECT_GT(pases, 0);

  ASSERT_EQ(guardados.size(), 1u);
  const Guardado& g = guardados.front();
  Arranca(g.carpeta + "salida/");
  CargaDatosIniciales();
  EXPECT_EQ(cajas, std::vector<QString>{});
  EXPECT_EQ(CodigoPartida, g.codigo);
  EXPECT_TRUE(ManoEnCurso);
  EXPECT_EQ(NumeroJugada, g.jugada);
  EXPECT_EQ(JugadorEnTurno, turnoTrasRobo);
  EXPECT_EQ(FichasEnMonton, montonTrasRobo);
  EXPECT_EQ(Jugadas(static_cast<vb::Integer>(NumeroJugada - 1)).Lado, 8);
}

}  // namespace
