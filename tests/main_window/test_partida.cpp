// Whole matches on the real table window with four computer seats at full
// speed: a finished match deleted and the turn of a seat played by hand.
// Matches where the window adds nothing (among them a match stopped at a turn
// and taken up again) are played without it (tests/player/partida_entera_test.cpp).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <sys/resource.h>

#include <functional>

#include <chrono>
#include <cstdio>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analisis_state.h"
#include "clock.h"
#include "conexiones.h"
#include "decision.h"
#include "drawing_state.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "match_files.h"
#include "mano_puntuada.h"
#include "mesa_prueba.h"
#include "partida.h"
#include "player_state.h"
#include "records_state.h"
#include "muestra_jugada.h"
#include "reasoning.h"
#include "refresca_mesa.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "settings.h"
#include "tanteo.h"
#include "tiles.h"
#include "totals.h"

namespace {

using Caja = prueba::CajaMensaje;

using prueba::PoneReglas;
using prueba::Reglas;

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

  void CompruebaMano() {
    prueba::CompruebaManoPuntuada(cajas);
    resumenes.push_back(ResumenesManos(NumeroMano));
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

// A local match's end leaves alone the work file of an unfinished network
// match, which the network set-up may have kept.
TEST_F(Partida, DeletingTheFinishedMatchRemovesItsFileAndLeavesTheNetworkWorkFile) {
  guardar = false;
  QFile trabajo(dir.path() + "/888888888888.ddt");
  ASSERT_TRUE(trabajo.open(QIODevice::WriteOnly));
  trabajo.close();
  PoneReglas({1, 4, 1, 1, 1, 10});
  IniciaPartida();
  EXPECT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.ddt")}), QStringList{"888888888888.ddt"});
}

// "Borrar" deletes through the records' checked path: a code that names no
// match file (here one that climbs out of the data folder) deletes nothing.
TEST_F(Partida, DeletingTheFinishedMatchGoesThroughTheRecordsCheckedPath) {
  guardar = false;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Datos")));
  CarpetaDatos = dir.path() + "/Datos/";
  QFile fuera(dir.path() + "/fuera.ddt");
  ASSERT_TRUE(fuera.open(QIODevice::WriteOnly));
  fuera.close();
  Hooks.HallaCodigoPartida = [] { return QStringLiteral("../fuera"); };
  PoneReglas({1, 4, 1, 1, 1, 10});
  IniciaPartida();
  EXPECT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  EXPECT_TRUE(fuera.exists());
}

// "Turno de salida" moved off "Elegir en cada juego" at the paused first turn
// of a match whose first lead is the 6-6's: the leader chosen by hand does not
// hold it, and leads a tile of its own.
TEST_F(Partida, ALeaderChosenBeforeTheFirstLeadWasImposedLeadsATileItHolds) {
  PoneReglas({1, 4, 1, 1, 1, 10});
  PrimeraManoDeLaPartida = 1;
  TurnoDeSalida = 2;
  PausaEntreJugadas = vb::True;
  vb::Integer elegido = 0;
  Hooks.PreguntaJugadorSalida = [&](vb::Integer) {
    elegido = static_cast<vb::Integer>(HallaPoseedorFicha(SalidaCaraA, SalidaCaraB) % 4 + 1);
    JugadorBajoRaton = elegido;
  };
  bool cambiado = false;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (ManoEnCurso && NumeroMano == 1 && NumeroJugada == 1 && !cambiado) {
      cambiado = true;
      TurnoDeSalida = 3;  // what Normas' selector writes; its exit adds nothing for this rule
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&Mesa(), &e);
  };
  int huecos = -1, hueco = -1;
  vb::Integer jugador = 0;
  Hooks.SenalaJugada = [&](const Movimiento& m) {
    if (NumeroMano == 1 && NumeroJugada == 1) {
      jugador = JugadorEnTurno;
      huecos = HuecosMano(jugador);
      hueco = BuscaFichaMano(m.A, m.B, jugador);
      EXPECT_EQ(Manos(jugador, hueco, 1) * 10 + Manos(jugador, hueco, 2), m.A * 10 + m.B)
          << "the lead is a tile its seat holds";
      PartidaEnCurso = vb::False;
    }
    SenalaJugada(m);
  };
  IniciaPartida();
  ASSERT_TRUE(cambiado);
  EXPECT_EQ(jugador, elegido);
  EXPECT_GE(hueco, 1);
  EXPECT_LE(hueco, huecos);
  // Every tile is once in the game: 28 slots in the hands and the boneyard, none twice.
  std::set<int> fichas;
  int total = FichasEnMonton;
  for (int k = 1; k <= FichasEnMonton; ++k) fichas.insert(HallaIndiceFicha(Monton(k, 1), Monton(k, 2)));
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= HuecosMano(p); ++h) {
      if (Manos(p, h, 1) == 9) continue;
      fichas.insert(HallaIndiceFicha(Manos(p, h, 1), Manos(p, h, 2)));
      ++total;
    }
  EXPECT_EQ(total, 28);
  EXPECT_EQ(fichas.size(), 28u);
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
  Hooks.SenalaJugada = [&](const Movimiento& m) {
    if (NumeroJugada == jugada && JugadorEnTurno == 4) {
      hecha = HallaIndiceFicha(m.A, m.B);
      EXPECT_FALSE(FichaPulsada);
      // What the computer player chooses for this position.
      AnalizaJugada();
      elegida = HallaIndiceFicha(MovimientoElegido.A, MovimientoElegido.B);
    }
    SenalaJugada(m);
  };
  IniciaPartida();
  EXPECT_EQ(Cuenta(QStringLiteral("Final de Partida")), 1);
  ASSERT_GT(esperas, 1);
  EXPECT_GT(elegida, 0);
  EXPECT_EQ(hecha, elegida);
}

// At each wait for the user during a hand: when Llega holds, Mira looks and
// the match ends there; otherwise space is pressed to play on.
void MiraAlEsperar(std::function<bool()> Llega, std::function<void()> Mira) {
  Hooks.ProcesaEventos = [Llega, Mira] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    if (ManoEnCurso && Llega()) {
      Mira();
      PartidaEnCurso = vb::False;
      EsperaJugadorLocal = vb::False;
      return;
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&Mesa(), &e);
  };
}

// At the first play of a hand led by the seat played by hand, the tutor's
// advice on the lead: the title and one paragraph in the window, only while
// box 73 is ticked.
class ConsejoSalida : public Partida, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsejoSalida, TheFirstPlayOfTheSeatPlayedByHandShowsTheTitleAndOneParagraph) {
  const bool marcada = GetParam();
  PoneReglas({1, 4, 1, 1, 1, 100});
  ControlDelJuego(4) = 1;
  MostrarVentanaAnalisis = vb::True;
  for (int i = 71; i <= 73; ++i) Mesa().Chk_AnaActivar(i).setValue(i == 73 ? marcada : 1);
  const QString titulo = QStringLiteral("\r\n       ANÁLISIS DE LA SALIDA\r\n       =====================\r\n");
  QString texto, ventana;
  bool visto = false, visible = false;
  MiraAlEsperar([] { return JugadorEnTurno == 4 && NumeroJugada == 1; }, [&] {
    visto = true;
    texto = TextoAnalisis;
    ventana = Mesa().Tex_Ana.text();
    visible = Mesa().Pic_Analisis.isVisible();
  });
  IniciaPartida();
  ASSERT_TRUE(visto) << "seat 4 never led";
  EXPECT_EQ(ventana, texto);
  if (!marcada) {
    // Nothing else is written before the first play either.
    EXPECT_EQ(texto, QString()) << texto.toStdString();
    return;
  }
  EXPECT_TRUE(visible);
  // The title, then one paragraph of one line that ends the text.
  ASSERT_TRUE(texto.startsWith(titulo)) << texto.toStdString();
  const QString parrafo = texto.mid(titulo.size());
  EXPECT_FALSE(parrafo.isEmpty());
  EXPECT_FALSE(parrafo.contains(QStringLiteral("\r\n"))) << parrafo.toStdString();
  EXPECT_TRUE(parrafo.endsWith('.')) << parrafo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casilla73, ConsejoSalida, ::testing::Values(true, false));

// Later in the hand the seat played by hand reads the three sections: the
// plays before, one paragraph per candidate opened by its tile, and the
// conclusions on the play the computer would make.
TEST_F(Partida, ALaterTurnOfTheSeatPlayedByHandShowsTheOptionsAndTheConclusions) {
  PoneReglas({1, 4, 1, 1, 1, 100});
  ControlDelJuego(4) = 1;
  MostrarVentanaAnalisis = vb::True;
  for (int i = 71; i <= 73; ++i) Mesa().Chk_AnaActivar(i).setValue(1);
  QString texto;
  int candidatos = 0;
  MiraAlEsperar(
      [] { return JugadorEnTurno == 4 && NumeroJugada > 4 && FichasEnMano(4) > 1 && NumeroJugadasPosibles > 1; },
      [&] {
        texto = Mesa().Tex_Ana.text();
        candidatos = NumeroJugadasPosibles;
      });
  IniciaPartida();
  ASSERT_GT(candidatos, 1) << "seat 4 never had a choice";
  const qsizetype opciones = texto.indexOf(QStringLiteral("        OPCIONES DE JUGADA"));
  const qsizetype conclusiones = texto.indexOf(QStringLiteral("     CONCLUSIONES DEL ANÁLISIS"));
  ASSERT_GT(opciones, 0) << texto.toStdString();
  ASSERT_GT(conclusiones, opciones) << texto.toStdString();
  EXPECT_TRUE(texto.left(opciones).contains(QStringLiteral("Jugada  1")));
  // Each candidate's paragraph opens with its tile and says how much of its suits the seat holds.
  const QString seccion = texto.mid(opciones, conclusiones - opciones);
  static const QRegularExpression cabecera(QStringLiteral("\\r\\n\\r\\n\\[[0-6]/[0-6]\\]: "));
  EXPECT_EQ(seccion.count(cabecera), candidatos) << seccion.toStdString();
  EXPECT_EQ(InicioOpciones, opciones - 30) << "the jump lands on the line break before the rule";
}

// A match stopped at a hand's end while "Continuar" waits, and taken up again
// from its file as a start does: every drawing of the score box counts that
// hand, from the first one on.
TEST_F(Partida, AMatchTakenUpAtAHandsEndShowsItsScoreFromTheFirstDrawing) {
  PoneReglas({1, 4, 1, 1, 1, 100});
  const platform::Surface& cara = Mesa().Pic_Boton(6).surface();
  const auto foto = [&cara] {
    std::vector<platform::Color> v;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) v.push_back(cara.point(x, y));
    return v;
  };
  QString codigo;
  std::vector<platform::Color> esperada;
  std::pair<int, int> tanteo;
  // Stopped at the end of the first hand that changes the score, as its end shows it.
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    bool cambia = false;
    if (ManoFinalizada && !ManoEnCurso) {
      CalculaTotales(static_cast<vb::Integer>(NumeroMano - 1));
      const std::pair<int, int> antes{Tanteo(1), Tanteo(2)};
      CalculaTotales(NumeroMano);
      cambia = antes != std::pair<int, int>{Tanteo(1), Tanteo(2)};
    }
    if (cambia) {
      codigo = CodigoPartida;
      esperada = foto();
      tanteo = {Tanteo(1), Tanteo(2)};
      PartidaEnCurso = vb::False;
      EsperaJugadorLocal = vb::False;
      return;
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(&Mesa(), &e);
  };
  IniciaPartida();
  ASSERT_FALSE(codigo.isEmpty()) << "no hand changed the score";

  ReiniciaEstado();
  Preparado();
  std::vector<std::pair<int, int>> vistos;
  int distintas = 0;
  const auto mira = [&] {
    vistos.push_back({Tanteo(1), Tanteo(2)});
    if (foto() != esperada) ++distintas;
  };
  Hooks.RefrescaMesa = [&] {
    RefrescaMesa();
    mira();
  };
  Hooks.DibujaTanteo = [&] {
    DibujaTanteo();
    mira();
  };
  Hooks.ProcesaEventos = [] {
    platform::doEvents();
    if (!EsperaJugadorLocal) return;
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  ASSERT_TRUE(AbrePartida(codigo));
  ReanudaJuego();
  ASSERT_GE(vistos.size(), 2u) << "the table and the hand's end";
  for (const auto& v : vistos) EXPECT_EQ(v, tanteo);
  EXPECT_EQ(distintas, 0);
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
