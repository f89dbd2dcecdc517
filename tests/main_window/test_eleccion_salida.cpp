// The prompt by which the user picks the leader, answered with real mouse
// events on the table window: the box, the pointing hand over the seats
// that may lead, which clicks end the wait, and the table put back.

#include <QCoreApplication>
#include <QWindow>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "clock.h"
#include "dispone_mesa.h"
#include "eleccion_extremo.h"
#include "disposicion_manos.h"
#include "eleccion_salida.h"
#include "events.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "partida.h"
#include "plazo.h"
#include "reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "sonidos.h"
#include "table_state.h"
#include "textos.h"
#include "tiles.h"

namespace {

using platform::rgb;

// Seat 2 holds four fives, seat 4 the seven sixes: the computer would pick seat 4.
const char* const kManos[5] = {"", "00 10 11 20 21 22 30", "50 51 52 53 44 31 32", "33 40 41 42 43 54 55",
                               "60 61 62 63 64 65 66"};

void raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  VentanaMesa& mesa = Mesa();
  QMouseEvent e(tipo, QPointF(p), QPointF(p), mesa.mapToGlobal(QPointF(p)), boton, pulsados, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
void mueve(QPoint p) { raton(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
void hazClic(QPoint p) {
  mueve(p);
  raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// A point well inside the hand strip of a seat.
QPoint enMano(int p) {
  switch (p) {
    case 1: return {ManoOesteBorde - 10, (ManoOesteInicio + ManoOesteFin) / 2};
    case 2: return {(ManoNorteInicio + ManoNorteFin) / 2, ManoNorteBorde - 10};
    case 3: return {ManoEsteBorde + 10, (ManoEsteInicio + ManoEsteFin) / 2};
    default: return {(ManoSurInicio + ManoSurFin) / 2, ManoSurBorde + 10};
  }
}
QPoint lejos() { return {CentroMesaX, CentroMesaY + 60}; }

class Oido final : public SalidaAudio {
 public:
  explicit Oido(std::vector<QByteArray>& oidos) : oidos_(oidos) {}
  void detiene() override {}
  void reproduce(const QByteArray& wav) override { oidos_.push_back(wav); }

 private:
  std::vector<QByteArray>& oidos_;
};

class EleccionSalida : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    ReiniciaEstado();
    ReiniciaHooks();
    VentanaMesa& mesa = Mesa();
    DisponeMesaEnPantalla();
    mesa.show();
    platform::Surface& marmol = mesa.Pic_Marmol.surface();
    marmol.box(0, 0, marmol.width() - 1, marmol.height() - 1, rgb(10, 90, 40), true);
    mesa.surface().clear();

    platform::seedRandom(5);
    FijaSiembraRepartoParaPruebas([] {});
    AsignaParejas();
    IncrementoTurno = 1;
    ModoDeJuego = 1;
    FichasPorJugador = 7;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = 2;
      FichasDelJugador(p) = 2;
    }
    ControlDelJuego(4) = 1;
    SistemaDeReparto = 1;
    JugadorConNDobles = 1;
    PrimeraManoDeLaPartida = 1;
    NumeroMano = 1;  // the deal makes hand 2
    JugadorSalida = 1;

    // The hands are laid out by hand; the other waits look at the window.
    Hooks.ProcesaEventos = [] {
      if (RepartiendoManual) ManosDelUsuario();
      platform::waitForEvents(1);
    };
    Hooks.CalculaDisposicionManos = CalculaDisposicionManos;
  }
  void TearDown() override {
    FijaSalidaAudio(nullptr);
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooks();
    ReiniciaEstado();
  }

  static void ManosDelUsuario() {
    for (int p = 1; p <= 4; ++p)
      for (const QString& f : QString::fromLatin1(kManos[p]).split(' ')) {
        const int a = f.at(0).digitValue(), b = f.at(1).digitValue();
        const int n = ++FichasEnMano(p);
        Manos(p, n, 1) = static_cast<vb::Integer>(a);
        Manos(p, n, 2) = static_cast<vb::Integer>(b);
        Manos(p, n, 3) = 0;
        FichasPorRepartir(std::max(a, b), std::min(a, b)) = vb::False;
      }
  }

  // Runs the deal; `mientras` acts once the prompt is up and waiting.
  void Reparte(const std::function<void()>& mientras) {
    bool visto = false;
    Hooks.PreguntaJugadorSalida = [&](vb::Integer Regla) {
      // Should the clicks fail to end it, the prompt still ends, failing the test.
      // Both owned by the watchdog, so neither fires after this call.
      QTimer red;
      QTimer::singleShot(0, &red, [&] {
        visto = true;
        ASSERT_EQ(EsperaEleccionSalida, vb::True) << "no prompt is waiting";
        mientras();
      });
      red.setSingleShot(true);
      QObject::connect(&red, &QTimer::timeout, [] {
        ADD_FAILURE() << "the prompt kept waiting";
        EsperaEleccionSalida = vb::False;
      });
      red.start(prueba::kPlazoMs);
      PreguntaJugadorSalida(Regla);
    };
    ReparteFichas();
    EXPECT_TRUE(visto);
  }

  // Pixels of the 301 x 81 box area that differ from the cloth copy.
  static int DiferenciasConElTapiz() {
    VentanaMesa& mesa = Mesa();
    const int ox = CentroMesaX - 150, oy = CentroMesaY - 45;
    int n = 0;
    for (int y = oy; y < oy + 81; ++y)
      for (int x = ox; x < ox + 301; ++x)
        if (mesa.surface().point(x, y) != mesa.Pic_Marmol.surface().point(x, y)) ++n;
    return n;
  }
  static int PixelesBlancos(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (Mesa().surface().point(x, y) == 0xFFFFFF) ++n;
    return n;
  }

};

TEST_F(EleccionSalida, ChooseEveryHandWaitsForAClickOnAHand) {
  TurnoDeSalida = 2;
  Sonido = vb::True;
  std::vector<QByteArray> oidos;
  FijaSalidaAudio(std::make_unique<Oido>(oidos));
  VentanaMesa& mesa = Mesa();
  mesa.Pic_Analisis.setVisible(true);
  const int ox = CentroMesaX - 150, oy = CentroMesaY - 45;

  Reparte([&] {
    platform::Surface& s = mesa.surface();
    EXPECT_EQ(s.point(ox + 5, oy + 5), rgb(0, 128, 0));
    EXPECT_EQ(s.point(ox, oy), 0);
    EXPECT_EQ(s.point(ox + 150, oy), 0);
    EXPECT_EQ(s.point(ox, oy + 40), 0);
    EXPECT_EQ(s.point(ox + 300, oy + 40), rgb(0, 255, 0));
    EXPECT_EQ(s.point(ox + 150, oy + 80), rgb(0, 255, 0));
    EXPECT_NE(s.point(ox + 301, oy + 80), rgb(0, 255, 0));  // the last point of a line is not painted
    EXPECT_GT(PixelesBlancos(ox + 40, oy + 30, ox + 299, oy + 50), 100);
    EXPECT_EQ(PixelesBlancos(ox + 1, oy + 1, ox + 299, oy + 25), 0);
    EXPECT_FALSE(mesa.Pic_Analisis.visible());
    EXPECT_EQ(mesa.pointer(), 0);

    mueve(enMano(3));
    EXPECT_EQ(JugadorBajoRaton, 3);
    EXPECT_EQ(CursorActual, 21);
    EXPECT_EQ(mesa.pointer(), 21);
    mueve(lejos());
    EXPECT_EQ(CursorActual, 0);

    hazClic(lejos());  // away from every hand: the prompt stays
    EXPECT_EQ(EsperaEleccionSalida, vb::True);
    hazClic(enMano(3));
    EXPECT_EQ(EsperaEleccionSalida, vb::False);
  });

  EXPECT_EQ(JugadorSalida, 3);
  EXPECT_EQ(DiferenciasConElTapiz(), 0);
  EXPECT_TRUE(mesa.Pic_Analisis.visible());
  EXPECT_EQ(mesa.surface().font, (platform::FontSpec{QStringLiteral("Arial"), 9.0, true}));
  QFile jugada(QStringLiteral(":/sounds/12.wav"));
  ASSERT_TRUE(jugada.open(QIODevice::ReadOnly));
  EXPECT_EQ(oidos, std::vector<QByteArray>{jugada.readAll()});
  mesa.Pic_Analisis.setVisible(false);
}

TEST_F(EleccionSalida, PairRulesTakeAnyClickAndLeaveTheComputerToChooseAwayFromTheCandidates) {
  struct Caso {
    int regla, pareja;
    std::function<QPoint()> donde;
    int salida;
  };
  const Caso casos[] = {
      {4, 1, [] { return enMano(2); }, 2},
      {4, 1, lejos, 4},
      {4, 1, [] { return enMano(3); }, 4},  // a seat of the other pair
      {5, 2, [] { return enMano(2); }, 2},
  };
  for (const Caso& c : casos) {
    SetUp();
    TurnoDeSalida = static_cast<vb::Integer>(c.regla);
    ParejaGanadoraMano = static_cast<vb::Integer>(c.pareja);
    const int ox = CentroMesaX - 150, oy = CentroMesaY - 45;
    Reparte([&] {
      // Three lines of white text.
      for (int linea : {9, 31, 53}) EXPECT_GT(PixelesBlancos(ox + 10, oy + linea, ox + 299, oy + linea + 14), 50);
      mueve(enMano(2));
      EXPECT_EQ(CursorActual, 21);
      mueve(enMano(3));
      EXPECT_EQ(CursorActual, 0);
      hazClic(c.donde());
      EXPECT_EQ(EsperaEleccionSalida, vb::False);
    });
    EXPECT_EQ(JugadorSalida, c.salida) << c.regla << " " << c.salida;
    EXPECT_EQ(DiferenciasConElTapiz(), 0);
  }
}

// The window's own waits of the match loop, the choice of the leader and of
// the end, with the match replaced while they wait (a load, with no entry
// asked for) and their click made after it: the loop stops at the wait, and
// nothing of the deal or the turn follows.
TEST_F(EleccionSalida, AWaitOverAMatchReplacedMeanwhileStopsTheLoop) {
  struct Caso {
    const char* nombre;
    std::function<void()> espera;     // the wait, with what the loop does after it
    std::function<bool()> esperando;  // whether the wait is up
    std::function<void()> clic;       // what ends it
  };
  const Caso casos[] = {
      {"the leader's choice",
       [] {
         Hooks.PreguntaJugadorSalida = PreguntaJugadorSalida;
         ReparteFichas();
       },
       [] { return EsperaEleccionSalida != vb::False; }, [] { hazClic(enMano(3)); }},
      {"the end's choice", [] { EsperaEleccionExtremo(); }, [] { return EsperaExtremo != vb::False; },
       Ima_FlechaDer_Click},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TearDown();
    SetUp();
    TurnoDeSalida = 2;
    Velocidad = 100;
    // A line whose two ends point left and right of the centre, for the arrows.
    for (int e = 1; e <= 2; ++e) {
      SentidoRama(e) = static_cast<vb::Integer>(e == 1 ? 1 : 3);
      ExtremoRamaX(e) = static_cast<vb::Integer>(CentroMesaX + (e == 1 ? -60 : 60));
      ExtremoRamaY(e) = static_cast<vb::Integer>(CentroMesaY);
    }
    bool sustituida = false, acabada = false;
    QObject dueno;
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, &dueno, [&] {
      if (sustituida || !c.esperando()) return;
      sustituida = true;
      SustituyePartida();
      c.clic();
    });
    usuario.start(5);
    EjecutaPartida([&] {
      c.espera();
      acabada = true;
    });
    usuario.stop();
    EXPECT_TRUE(sustituida);
    EXPECT_FALSE(acabada) << "the loop unwinds from the wait";
    EXPECT_EQ(ManoEnCurso, vb::False) << "no hand begins";
    EXPECT_FALSE(Mesa().Ima_FlechaDer.visible());
  }
}

}  // namespace
