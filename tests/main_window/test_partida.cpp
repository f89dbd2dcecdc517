// Whole matches on the real table window with four computer seats at full
// speed: every hand scored against a count of the pips of its own, the
// result boxes, the finished match reloaded from its file, a match stopped at
// a turn and taken up again, and the turn of a seat played by hand.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include <ostream>
#include <string>
#include <vector>

#include "clock.h"
#include "conexiones.h"
#include "decision.h"
#include "drawing_state.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "match_files.h"
#include "mesa_prueba.h"
#include "partida.h"
#include "records_state.h"
#include "realiza_jugada.h"
#include "reasoning.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "settings.h"
#include "tiles.h"

namespace {

struct Caja {
  QString titulo, texto;
  int lineas, botones;
};

struct Reglas {
  int modo, jugadores, anotacion, puntosSuman, empate, tantos;
};

class Partida : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::PreparaMesa();
    Mesa().show();
    ReiniciaHooks();
    ConectaHooksMesa();
    Preparado();
  }
  void TearDown() override {
    ReiniciaPasosJugador();
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // Settings and the seams a test watches; used again after a restart.
  void Preparado() {
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    Velocidad = 100;
    Sonido = vb::False;
    ReiniciaPasosJugador();
    FijaSiembraRepartoParaPruebas([this] { platform::seedRandom(static_cast<std::uint32_t>(semilla * 1000 + NumeroMano)); });
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer) {
      cajas.push_back({t, m, l, b});
      RespuestaMensaje = vb::toBool(b == 1 || guardar);
    };
    // A key on the table whenever the loop waits for the local user.
    Hooks.ProcesaEventos = [this] {
      platform::doEvents();
      if (EsperaJugadorLocal && pulsaTecla) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&Mesa(), &e);
      }
    };
    // Each finished hand is checked when it is saved.
    Hooks.GrabaPartida = [this](const QString& c, vb::Boolean solo) {
      if (!solo && ManoFinalizada && c == CodigoPartida) CompruebaMano();
      if (solo) {
        GrabaPartida(c, vb::True);
      } else {
        GrabaPartida(c);
      }
    };
  }

  void PoneReglas(const Reglas& r) {
    prueba::ReglasParejas();
    ModoDeJuego = static_cast<vb::Integer>(r.modo);
    SistemaDeAnotacion = static_cast<vb::Integer>(r.anotacion);
    PuntosQueSeSuman = static_cast<vb::Integer>(r.puntosSuman);
    GanadorSiHayEmpate = static_cast<vb::Integer>(r.empate);
    TantosDeLaPartida = static_cast<vb::Integer>(r.tantos);
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = p <= r.jugadores || r.modo == 1 ? 1 : 2;
    if (r.modo == 2 && r.jugadores < 4) {
      // Seat 4 always takes part; the absent seats are the highest others.
      for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
      EstadoDelJugador(4) = 1;
      for (int p = 1; p < r.jugadores; ++p) EstadoDelJugador(p) = 1;
    }
  }

  // The points and the winner of the hand just scored, from the pips left.
  void CompruebaMano() {
    int pips[5] = {0, 0, 0, 0, 0};
    for (int p = 1; p <= 4; ++p)
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 3) == 0) pips[p] += Manos(p, h, 1) + Manos(p, h, 2);
    const ResumenMano& r = ResumenesManos(NumeroMano);
    const bool parejas = ModoDeJuego == 1;
    int salio = 0;
    for (int p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) == 1 && FichasEnMano(p) == 0) salio = p;
    const int total = pips[1] + pips[2] + pips[3] + pips[4];
    const int nosotros = pips[2] + pips[4], ellos = pips[1] + pips[3];
    SCOPED_TRACE(QStringLiteral("mano %1").arg(NumeroMano).toStdString());
    if (salio) {
      EXPECT_EQ(r.Ganador, salio);
      if (parejas) EXPECT_EQ(r.ParejaGanadora, ParejaJugador(salio));
    } else if (parejas && nosotros != ellos) {
      EXPECT_EQ(r.ParejaGanadora, nosotros < ellos ? 1 : 2);
    } else if (!parejas) {
      int menor = 999, cuantos = 0, quien = 0;
      for (int p = 1; p <= 4; ++p)
        if (EstadoDelJugador(p) == 1 && pips[p] < menor) menor = pips[p], quien = p;
      for (int p = 1; p <= 4; ++p)
        if (EstadoDelJugador(p) == 1 && pips[p] == menor) ++cuantos;
      if (cuantos == 1) EXPECT_EQ(r.Ganador, quien);
    }
    if (!salio) {
      // The counts box of a blocked hand.
      QString cuentas;
      if (parejas) {
        cuentas = QStringLiteral("J2 y J4 : %1\r\nJ1 y J3 : %2").arg(nosotros).arg(ellos);
      } else {
        for (int p = 1; p <= 4; ++p)
          if (EstadoDelJugador(p) == 1) cuentas += QStringLiteral("J%1 : %2\r\n").arg(p).arg(pips[p], 3);
      }
      const Caja* cierre = nullptr;
      for (const Caja& c : cajas)
        if (c.titulo == QStringLiteral("C i e r r e")) cierre = &c;
      ASSERT_NE(cierre, nullptr);
      EXPECT_TRUE(cierre->texto.startsWith(cuentas)) << cierre->texto.toStdString();
    }
    const bool nadie = !salio && (parejas ? nosotros == ellos : r.Ganador == 0) && GanadorSiHayEmpate == 1;
    int esperados = total;
    if (nadie) {
      esperados = 0;
    } else if (parejas && PuntosQueSeSuman == 2) {
      esperados = r.ParejaGanadora == 1 ? ellos : nosotros;
    }
    EXPECT_EQ(r.Puntos, esperados);
    if (!nadie) {
      ASSERT_FALSE(cajas.empty());
      EXPECT_EQ(cajas.back().titulo, QStringLiteral("Final de este juego"));
      EXPECT_TRUE(cajas.back().texto.startsWith(QStringLiteral("Puntos : %1").arg(esperados)));
    }
    resumenes.push_back(r);
  }

  int Cuenta(const QString& titulo) const {
    int n = 0;
    for (const Caja& c : cajas) n += c.titulo == titulo;
    return n;
  }

  QTemporaryDir dir;
  std::vector<Caja> cajas;
  std::vector<ResumenMano> resumenes;
  int semilla = 1;
  bool guardar = true;
  bool pulsaTecla = true;
};

void PrintTo(const Reglas& r, std::ostream* os) {
  *os << r.modo << "/" << r.jugadores << "/" << r.anotacion << "/" << r.puntosSuman << "/" << r.empate << "/" << r.tantos;
}

class PartidaEntera : public Partida, public ::testing::WithParamInterface<Reglas> {};

TEST_P(PartidaEntera, EndsScoredHandByHandAndReloadsFromItsFile) {
  const Reglas& r = GetParam();
  semilla = r.tantos + r.empate * 10 + r.jugadores * 100 + r.modo * 1000;
  PoneReglas(r);
  IniciaPartida();

  EXPECT_FALSE(PartidaEnCurso);
  ASSERT_FALSE(resumenes.empty());
  ASSERT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("Guardar los datos de la partida")), 1);
  // The winner named is the winner of the last hand.
  const ResumenMano ultima = resumenes.back();
  QString final;
  for (const Caja& c : cajas)
    if (c.titulo == QStringLiteral("Final de Partida")) final = c.texto;
  if (r.modo == 1) {
    EXPECT_EQ(final, ultima.ParejaGanadora == 1 ? QStringLiteral("Habeis ganado la partida \r\nJ2 y J4")
                                                : QStringLiteral("Han ganado la partida \r\nJ1 y J3"));
  } else {
    EXPECT_EQ(final, ultima.Ganador == 4 ? QStringLiteral("J4, has ganado la partida.")
                                         : QStringLiteral("Ha ganado la partida J%1").arg(ultima.Ganador));
  }

  // The kept file gives back the same hands and the end of the match.
  const QStringList ficheros = QDir(dir.path()).entryList({QStringLiteral("*.ddt")});
  ASSERT_EQ(ficheros.size(), 1);
  AbrePartida(ficheros.front().left(12));
  EXPECT_EQ(NumeroMano, static_cast<vb::Integer>(resumenes.size()));
  for (int h = 1; h <= NumeroMano; ++h) EXPECT_EQ(ResumenesManos(h), resumenes[h - 1]) << h;
  EXPECT_EQ(ParejaGanadoraPartida, r.modo == 1 ? ultima.ParejaGanadora : ultima.Ganador);
  EXPECT_NE(FechaFinPartida.trimmed(), QString());
}

// Mode, seats, scoring (1 tens), points added (2 the losers' pips), tie rule, target.
INSTANTIATE_TEST_SUITE_P(Reglas, PartidaEntera,
                         ::testing::Values(Reglas{1, 4, 1, 1, 1, 20}, Reglas{1, 4, 2, 2, 2, 60},
                                           Reglas{1, 4, 1, 1, 3, 20}, Reglas{1, 4, 1, 1, 4, 20},
                                           Reglas{1, 4, 1, 2, 5, 15}, Reglas{2, 4, 2, 1, 1, 60},
                                           Reglas{2, 3, 2, 1, 2, 60}, Reglas{2, 2, 1, 1, 3, 15}),
                         [](const ::testing::TestParamInfo<Reglas>& i) {
                           const Reglas& r = i.param;
                           return (r.modo == 1 ? std::string("Parejas") : "Individual" + std::to_string(r.jugadores)) +
                                  (r.anotacion == 1 ? "_Decenas" : "_Unidades") +
                                  (r.puntosSuman == 2 ? "_Perdedores" : "_Todos") + "_Empate" +
                                  std::to_string(r.empate);
                         });

TEST_F(Partida, DeletingTheFinishedMatchRemovesItsFileAndTheNetworkWorkFile) {
  guardar = false;
  QFile trabajo(dir.path() + "/888888888888.ddt");
  ASSERT_TRUE(trabajo.open(QIODevice::WriteOnly));
  trabajo.close();
  PoneReglas({1, 4, 1, 1, 1, 10});
  IniciaPartida();
  EXPECT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.ddt")}).isEmpty());
}

TEST_F(Partida, AMatchStoppedAtATurnFinishesAsAnUninterruptedOne) {
  const Reglas reglas{1, 4, 2, 1, 2, 100};
  semilla = 7;
  PoneReglas(reglas);
  IniciaPartida();
  const std::vector<ResumenMano> seguida = resumenes;
  ASSERT_GE(seguida.size(), 2u);

  for (int parada : {3, 17, 40}) {
    SCOPED_TRACE(parada);
    ReiniciaEstado();
    Preparado();
    resumenes.clear();
    PoneReglas(reglas);
    // The program is left while a computer seat pauses: the match is saved as it stands.
    int pausas = 0;
    Hooks.Espera = [&](vb::Integer ms) {
      if (ms == 500 && ++pausas == parada) {
        GrabaPartida(CodigoPartida);
        PartidaEnCurso = vb::False;
      }
    };
    IniciaPartida();
    const QString codigo = CodigoPartida;
    ASSERT_TRUE(QFile::exists(dir.path() + "/" + codigo + ".ddt"));

    ReiniciaEstado();
    Preparado();
    PoneReglas(reglas);
    AbrePartida(codigo);
    ReanudaJuego();
    std::vector<ResumenMano> todas;
    todas.reserve(seguida.size());
    // The hands before the stop were checked in the first run; those after it in this one.
    for (std::size_t h = 0; h + resumenes.size() < seguida.size(); ++h) todas.push_back(seguida[h]);
    todas.insert(todas.end(), resumenes.begin(), resumenes.end());
    EXPECT_EQ(todas, seguida);
    EXPECT_FALSE(PartidaEnCurso);
  }
}

TEST_F(Partida, AManualSeatWaitsForTheUserAndContinuarOrAKeyPlaysTheComputersChoice) {
  PoneReglas({1, 4, 1, 1, 1, 10});
  ControlDelJuego(4) = 1;
  int esperas = 0, jugada = -1, elegida = -1, hecha = -1;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (ManoEnCurso && JugadorEnTurno == 4) {
      // The wait lasts while nobody presses anything.
      for (int i = 0; i < 3; ++i) platform::doEvents();
      EXPECT_TRUE(EsperaJugadorLocal);
      EXPECT_TRUE(Mesa().Pic_BotContinuar.isVisible());
      if (++esperas == 1) {
        jugada = NumeroJugada;
        // "Continuar" pressed with the mouse.
        const QPointF p(5, 5);
        QMouseEvent e(QEvent::MouseButtonPress, p, Mesa().Pic_BotContinuar.mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Mesa().Pic_BotContinuar, &e);
        EXPECT_FALSE(EsperaJugadorLocal);
        return;
      }
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&Mesa(), &e);
  };
  Hooks.RealizaJugada = [&] {
    if (NumeroJugada == jugada && JugadorEnTurno == 4) {
      hecha = HallaIndiceFicha(FichaEnJuegoA, FichaEnJuegoB);
      EXPECT_FALSE(FichaPulsada);
      // What the computer player chooses for this position.
      AnalizaJugada();
      elegida = HallaIndiceFicha(FichaEnJuegoA, FichaEnJuegoB);
    }
    RealizaJugada();
  };
  IniciaPartida();
  EXPECT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  ASSERT_GT(esperas, 1);
  EXPECT_GT(elegida, 0);
  EXPECT_EQ(hecha, elegida);
}

// The processor time the whole process has used, in microseconds.
long long TiempoDeProcesador() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000000LL + uso.ru_utime.tv_usec + uso.ru_stime.tv_usec;
}

// While the loop waits for the user at seat 4 the program sleeps until an
// event comes. Over a second of that wait, with the program's own wait, it
// uses a small part of a core: the goal is under 2 %, and the bound leaves
// room for a loaded machine and the sanitizers.
TEST_F(Partida, WaitingForTheUserAtSeatFourTakesAlmostNoProcessor) {
  PoneReglas({1, 4, 1, 1, 1, 10});
  ControlDelJuego(4) = 1;
  const EngineHooks simulados = Hooks;
  ConectaHooksMesa();
  const auto esperaDelPrograma = Hooks.ProcesaEventos;
  Hooks = simulados;
  Hooks.ProcesaEventos = esperaDelPrograma;

  long long cpu = -1, pared = -1;
  std::chrono::steady_clock::time_point inicio;
  long long cpuInicio = 0;
  QTimer fin;
  fin.setSingleShot(true);
  QObject::connect(&fin, &QTimer::timeout, [&] {
    cpu = TiempoDeProcesador() - cpuInicio;
    pared = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio).count();
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  });
  const auto dibuja = Hooks.DibujaBotonContinuar;
  Hooks.DibujaBotonContinuar = [&](vb::Integer estado) {
    dibuja(estado);
    if (ManoEnCurso && JugadorEnTurno == 4 && !fin.isActive() && cpu < 0) {
      inicio = std::chrono::steady_clock::now();
      cpuInicio = TiempoDeProcesador();
      fin.start(1000);
    }
  };
  IniciaPartida();
  ASSERT_GE(cpu, 0) << "the loop never waited for seat 4";
  std::printf("processor while waiting for seat 4: %lld us over %lld us (%.2f %% of a core)\n", cpu, pared,
              100.0 * static_cast<double>(cpu) / static_cast<double>(pared));
  EXPECT_LT(cpu, pared / 10);
}

}  // namespace
