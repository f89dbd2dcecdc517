// Tiles travelling across the table window: the path of the moving picture
// step by step, the redraw of the place it left while it hovers there, the
// picture it carries, where it lands and the sounds on the way. Waits pass at
// once on a clock that moves only when a wait sleeps; each sleep looks at the
// moving picture and, where a test wants, at the table beneath it.

#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animacion_state.h"
#include "animaciones.h"
#include "carro.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "hojas.h"
#include "kit_pruebas.h"
#include "layout_state.h"
#include "mesa_prueba.h"
#include "monton.h"
#include "partidas_ejemplo.h"
#include "player_state.h"
#include "plazo.h"
#include "primitivas.h"
#include "table_state.h"

namespace {

using platform::Color;
using prueba::Tabla;

constexpr Color kMagenta = 0xFF00FF;

// What the moving picture was doing at one sleep of a wait.
struct Instante {
  bool visible;
  QPoint en;
};

class Animacion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }
  void SetUp() override {
    prueba::PreparaMesa();
    FichasVisiblesYaJugadas = 1;
    reloj_ = std::make_unique<prueba::RelojDePrueba>([this] {
      const platform::ImageBox& m = Mesa().Ima_Mover;
      instantes.push_back({m.visible(), m.pos()});
      notas.push_back("espera");
      if (alDormir) alDormir();
    });
    FijaSalidaAudio(std::make_unique<SalidaEscucha>(notas));
  }
  void TearDown() override {
    reloj_.reset();
    FijaSalidaAudio(nullptr);
    Mesa().Ima_Mover.setVisible(false);
    Mesa().hide();
    ReiniciaEstado();
  }

  // The places of the moving picture while it was shown, in order.
  std::vector<QPoint> recorrido() const {
    std::vector<QPoint> r;
    for (const Instante& i : instantes)
      if (i.visible) r.push_back(i.en);
    return r;
  }
  int sonidos(const std::string& nota) const { return static_cast<int>(std::count(notas.begin(), notas.end(), nota)); }
  // The last sound played, and whether a wait followed it (a sound that is waited for).
  std::string ultimoSonido(bool* esperado = nullptr) const {
    for (std::size_t i = notas.size(); i-- > 0;)
      if (notas[i].rfind("play", 0) == 0) {
        if (esperado) *esperado = i + 1 < notas.size();
        return notas[i];
      }
    return {};
  }

  std::vector<Instante> instantes;
  std::vector<std::string> notas;
  std::function<void()> alDormir;

 private:
  std::unique_ptr<prueba::RelojDePrueba> reloj_;
};

// ---------------------------------------------------------------- the travel

TEST(Incrementos, LongerAxisMovesOneStepTheOtherInProportion) {
  struct Caso {
    int dx, dy, hx, hy, paso;
    float ix, iy;
  };
  const Caso casos[] = {
      {0, 0, 300, 100, 12, -12, -4},    // across and down: 25 steps
      {50, 50, 0, 0, 12, 12, 12},       // equal axes both move a whole step
      {0, 0, 10, 100, 12, -1.2f, -12},  // the steep axis is the long one
      {0, 0, 0, 5, 12, 0, -5},          // straight down, shorter than a step
      {0, 0, 0, -40, 12, 0, 12},        // straight up
      {100, 7, 40, 7, 20, 20, 0},       // straight left at the recorder's step
  };
  for (const Caso& c : casos) {
    HallaIncrementosMovimiento(static_cast<vb::Integer>(c.dx), static_cast<vb::Integer>(c.dy),
                               static_cast<vb::Integer>(c.hx), static_cast<vb::Integer>(c.hy),
                               static_cast<vb::Integer>(c.paso));
    EXPECT_FLOAT_EQ(IncrementoX, c.ix) << c.dx << "," << c.dy << " -> " << c.hx << "," << c.hy;
    EXPECT_FLOAT_EQ(IncrementoY, c.iy) << c.dx << "," << c.dy << " -> " << c.hx << "," << c.hy;
  }
}

TEST_F(Animacion, TravelsInStraightStepsAndStopsExactlyOnItsDestination) {
  struct Caso {
    QPoint desde, hasta;
    bool grabadora;
    std::vector<QPoint> pasos;
  };
  const std::vector<Caso> casos = {
      {{100, 200}, {130, 200}, false, {{112, 200}, {124, 200}, {130, 200}}},  // last step shortened
      {{100, 200}, {100, 175}, false, {{100, 188}, {100, 176}, {100, 175}}},  // x never moves
      {{100, 200}, {105, 197}, false, {{105, 197}}},                          // shorter than one step
      {{10, 10}, {10, 15}, false, {{10, 15}}},
      {{200, 100}, {150, 100}, true, {{180, 100}, {160, 100}, {150, 100}}},  // the recorder's 20-px steps
  };
  DibujaFichaPequena(Pic_Mover->surface(), 3, 5, 0, 0, 1, vb::False);
  for (const Caso& c : casos) {
    instantes.clear();
    GrabadoraEncendida = vb::toBool(c.grabadora);
    MovimientoDesdeX = static_cast<vb::Integer>(c.desde.x());
    MovimientoDesdeY = static_cast<vb::Integer>(c.desde.y());
    MovimientoHastaX = static_cast<vb::Integer>(c.hasta.x());
    MovimientoHastaY = static_cast<vb::Integer>(c.hasta.y());
    Mesa().Ima_Mover.setVisible(false);
    MueveFicha(0, 0);
    std::vector<QPoint> esperado{c.desde};  // the 90 ms over its own place
    esperado.insert(esperado.end(), c.pasos.begin(), c.pasos.end());
    EXPECT_EQ(recorrido(), esperado) << c.desde.x() << "," << c.desde.y();
    EXPECT_TRUE(Mesa().Ima_Mover.visible()) << "left shown for the caller to hide";
    EXPECT_EQ(Mesa().Ima_Mover.picture(), Pic_Mover->surface().image());
  }
}

// Counts the paints of a widget.
class CuentaPintados : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

TEST_F(Animacion, EachStepIsPaintedAtOnceWhileNoEventsAreProcessed) {
  VentanaMesa& mesa = Mesa();
  mesa.show();
  const QDeadlineTimer plazo(prueba::kPlazoMs);
  while (!mesa.windowHandle()->isExposed() && !plazo.hasExpired()) platform::waitForEvents(10);
  ASSERT_TRUE(mesa.windowHandle()->isExposed());
  platform::doEvents();  // what showing it posted
  CuentaPintados pintados;
  mesa.Ima_Mover.installEventFilter(&pintados);
  std::vector<int> porPaso;
  alDormir = [&] {
    porPaso.push_back(pintados.n);
    pintados.n = 0;
  };
  DibujaFichaPequena(Pic_Mover->surface(), 6, 6, 0, 0, 2, vb::False);
  MovimientoDesdeX = 100, MovimientoDesdeY = 100, MovimientoHastaX = 400, MovimientoHastaY = 200;
  MueveFicha(0, 0);
  mesa.Ima_Mover.removeEventFilter(&pintados);

  // 300 across and 100 down: 25 steps of 12 across and 4 down.
  const std::vector<QPoint> r = recorrido();
  ASSERT_EQ(r.size(), 26u);
  for (int k = 0; k <= 25; ++k) EXPECT_EQ(r[static_cast<std::size_t>(k)], QPoint(100 + 12 * k, 100 + 4 * k)) << k;
  ASSERT_EQ(porPaso.size(), 27u);
  for (std::size_t k = 1; k < porPaso.size(); ++k) EXPECT_GE(porPaso[k], 1) << "wait " << k;
}

TEST_F(Animacion, AStillTravelHoversRedrawsItsOriginAndSoundsButTakesNoStep) {
  Sonido = vb::True;
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  ejemplo::JuegaTurnos(2);
  CalculaPosicionesCarro(static_cast<vb::Integer>(NumeroJugada - 1));
  const QRect mancha(CentroMesaX - 150, CentroMesaY - 150, 20, 20);
  Tabla().box(mancha.left(), mancha.top(), mancha.right(), mancha.bottom(), kMagenta, true);
  std::vector<bool> manchada;
  alDormir = [&] { manchada.push_back(!prueba::Caja(Tabla(), mancha, kMagenta).isNull()); };

  DibujaContornoFicha(Pic_Mover->surface(), 1, 0, 0, 0);
  MovimientoDesdeX = MovimientoHastaX = 300;
  MovimientoDesdeY = MovimientoHastaY = 250;
  MueveFicha(1, 2);

  EXPECT_EQ(notas, (std::vector<std::string>{"espera", "stop", "play 2", "espera", "stop", "play 3"}));
  ASSERT_EQ(instantes.size(), 2u);
  EXPECT_FALSE(instantes[0].visible);
  EXPECT_TRUE(instantes[1].visible);
  EXPECT_EQ(instantes[1].en, QPoint(300, 250));
  EXPECT_EQ(manchada, (std::vector<bool>{true, false})) << "the line is redrawn before the 90 ms over it";
}

// ---------------------------------------------------------------- a play

// The seat in turn after `turnos` turns plays its first tile that fits; the
// table is drawn as it stood before, then the play is recorded, laid out and
// applied. Returns the slot the tile leaves.
int PreparaJugada(int turnos) {
  ejemplo::Reparte({1, 2, 3, 4}, 7, 11);
  ejemplo::JuegaTurnos(turnos);
  NumeroJugada = static_cast<vb::Integer>(NumeroJugada - 1);
  CalculaPosicionesCarro(NumeroJugada);
  DibujaFichasMesa(NumeroJugada);
  for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
  const int p = JugadorEnTurno;
  int A = 0, B = 0, lado = 0;
  if (!ejemplo::Elige(p, A, B, lado)) return 0;
  const int hueco = BuscaFichaMano(static_cast<vb::Integer>(A), static_cast<vb::Integer>(B), static_cast<vb::Integer>(p));
  ejemplo::Juega(p, A, B, lado);
  CalculaPosicionesCarro(NumeroJugada);
  return hueco;
}

TEST_F(Animacion, APlayedTileFliesFromItsSlotToItsPlaceOnTheLineAndLandsAsDrawn) {
  Sonido = vb::True;
  for (const int turnos : {0, 5}) {
    SCOPED_TRACE(turnos);
    instantes.clear();
    notas.clear();
    const int hueco = PreparaJugada(turnos);
    ASSERT_GT(hueco, 0);
    const int p = JugadorEnTurno, n = NumeroJugada;
    HallaPosicionFicha(static_cast<vb::Integer>(p), static_cast<vb::Integer>(hueco));
    const QPoint ranura(PuntoX, PuntoY);
    const QRect dentro(ranura + QPoint(6, 6), QSize(10, 10));
    ASSERT_FALSE(prueba::ComoTapiz(dentro)) << "the tile is in the hand before";
    std::vector<bool> hueca;
    alDormir = [&] { hueca.push_back(prueba::ComoTapiz(dentro)); };

    AnimaJugadaAdelante();

    const RectanguloCarro r = RectangulosCarro(n);
    const std::vector<QPoint> camino = recorrido();
    ASSERT_GE(camino.size(), 3u);
    EXPECT_EQ(camino.front(), ranura);
    EXPECT_EQ(camino.back(), QPoint(r.X, r.Y));
    ASSERT_GE(hueca.size(), 2u);
    EXPECT_FALSE(hueca[0]);
    EXPECT_TRUE(hueca[1]) << "the hand is redrawn without the tile while it hovers";
    EXPECT_FALSE(Mesa().Ima_Mover.visible());

    // The picture that flew is the tile exactly as the line now shows it.
    const QImage vuelo = Mesa().Ima_Mover.picture();
    ASSERT_EQ(vuelo.size(), QSize(r.Ancho, r.Alto));
    int distintos = 0, opacos = 0;
    for (int y = 0; y < r.Alto; ++y)
      for (int x = 0; x < r.Ancho; ++x) {
        if (Pic_Fichas.point(r.BlancoX + x, 100 + y) != 0) continue;
        ++opacos;
        if (platform::fromQRgb(vuelo.pixel(x, y)) != Tabla().point(r.X + x, r.Y + y)) ++distintos;
      }
    EXPECT_GT(opacos, r.Ancho * r.Alto / 2);
    EXPECT_EQ(distintos, 0);
    bool esperado = false;
    EXPECT_EQ(sonidos("play 1"), turnos == 0 ? 0 : 1) << "the lead lands silently";
    EXPECT_EQ(ultimoSonido(&esperado), turnos == 0 ? "play 3" : "play 1");
    if (turnos > 0) EXPECT_TRUE(esperado) << "the landing sound is waited for";
  }
}

// The recorder steps forward over the places laid out for another length of
// the line (a line laid again along the snake on the smallest table moves when
// it grows): the tile lands where the line up to its play puts it.
TEST_F(Animacion, APlayedTileLandsWhereTheLineUpToItsPlayPutsIt) {
  ASSERT_GT(PreparaJugada(5), 0);
  const int n = NumeroJugada;
  const RectanguloCarro r = RectangulosCarro(n);
  RectangulosCarro(n) = RectanguloCarro{};
  AnimaJugadaAdelante();
  EXPECT_EQ(RectangulosCarro(n), r);
  ASSERT_FALSE(recorrido().empty());
  EXPECT_EQ(recorrido().back(), QPoint(r.X, r.Y));
}

TEST_F(Animacion, WithColouringOnTheTileTravelsWhiteAndTakesItsColourOnLanding) {
  ColorearFichas = vb::True;
  ASSERT_GT(PreparaJugada(4), 0);
  const Color color = ColoresJugadores(JugadorEnTurno);
  AnimaJugadaAdelante();
  const RectanguloCarro r = RectangulosCarro(NumeroJugada);
  const QImage vuelo = Mesa().Ima_Mover.picture();
  int blancos = 0, colorVuelo = 0;
  for (int y = 0; y < vuelo.height(); ++y)
    for (int x = 0; x < vuelo.width(); ++x) {
      const Color c = platform::fromQRgb(vuelo.pixel(x, y));
      blancos += c == 0xFFFFFF;
      colorVuelo += c == color;
    }
  EXPECT_GT(blancos, 500);
  EXPECT_EQ(colorVuelo, 0);
  EXPECT_GT(prueba::Caja(Tabla(), QRect(r.X, r.Y, r.Ancho, r.Alto), color).width(), 20);
}

// ---------------------------------------------------------------- a draw

TEST_F(Animacion, ADrawnTileBlinksInTheBoneyardAndFliesFaceDownToTheEndOfTheHand) {
  struct Caso {
    int fuera;  // the seat that takes no part: the boneyard lies on its side
    int jugador;
    bool bocaArriba, grabadora;
    std::function<QPoint()> destino;
    QSize tamano;
  };
  const std::vector<Caso> casos = {
      {3, 1, false, false, [] { return QPoint(23, ManoOesteFin); }, {25, 49}},
      {3, 1, true, false, [] { return QPoint(0, ManoOesteFin); }, {25, 49}},
      {3, 2, false, false, [] { return QPoint(ManoNorteFin, 23); }, {25, 49}},
      {2, 3, false, false, [] { return QPoint(ManoEsteBorde, ManoEsteFin); }, {49, 25}},
      {3, 4, true, true, [] { return QPoint(ManoSurFin, ManoSurBorde); }, {25, 49}},
  };
  Sonido = vb::True;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.jugador * 10 + c.grabadora);
    instantes.clear();
    notas.clear();
    if (c.fuera == 3) {
      ejemplo::Reparte({1, 2, 4}, 7, 3);
    } else {
      ejemplo::Reparte({1, 3, 4}, 7, 3);
    }
    FichasDelJugador(c.jugador) = c.bocaArriba ? 2 : 1;
    ejemplo::Juega(1, Manos(1, 1, 1), Manos(1, 1, 2), 1);
    CalculaPosicionesCarro(1);
    DibujaFichasMesa(1);
    for (vb::Integer p = 1; p <= 4; ++p)
      if (p != c.fuera) DibujaMano(p);
    const vb::Integer t = FichasEnMonton;
    const QRect sitio(PosicionesMonton(t).X, PosicionesMonton(t).Y, c.tamano.width(), c.tamano.height());
    ASSERT_FALSE(prueba::ComoTapiz(sitio));
    HallaZonaMano(static_cast<vb::Integer>(c.jugador));
    const QRect zona(OrigenX, OrigenY, AnchoArea, AltoArea);
    const QImage manoAntes = Tabla().image().copy(zona);
    ejemplo::Juega(c.jugador, 9, 9, 8);
    GrabadoraEncendida = vb::toBool(c.grabadora);
    const QPoint destino = c.destino();  // the strips as they stand before the hand is redrawn
    std::vector<bool> vacio;
    alDormir = [&] { vacio.push_back(prueba::ComoTapiz(sitio)); };

    AnimaRobo();

    const std::vector<QPoint> camino = recorrido();
    ASSERT_GE(camino.size(), 3u);
    EXPECT_EQ(camino.front(), sitio.topLeft());
    EXPECT_EQ(camino.back(), destino);
    const QPoint paso = camino[1] - camino[0];
    EXPECT_EQ(std::max(std::abs(paso.x()), std::abs(paso.y())), c.grabadora ? 20 : 12);
    EXPECT_EQ(Mesa().Ima_Mover.picture().size(), c.tamano) << "a face-down back shaped as the boneyard lies";
    if (c.grabadora) {
      EXPECT_FALSE(vacio[0]) << "no blink with the recorder on";
    } else {
      EXPECT_EQ(std::vector<bool>(vacio.begin(), vacio.begin() + 4), (std::vector<bool>{true, false, true, false}));
    }
    EXPECT_TRUE(prueba::ComoTapiz(sitio)) << "its boneyard place is left empty";
    EXPECT_FALSE(Mesa().Ima_Mover.visible());
    EXPECT_NE(Tabla().image().copy(zona), manoAntes) << "the hand is redrawn with the new tile";
    bool esperado = false;
    EXPECT_EQ(ultimoSonido(&esperado), "play 2");
    EXPECT_TRUE(esperado) << "put down with a sound that is waited for";
    EXPECT_EQ(sonidos("play 3"), 1);
  }
}

}  // namespace
