// The line of play, the hands in their strips and the three signals drawn
// over a hand, checked on the table window against the cloth and against the
// tile primitives drawn where the layout puts each tile.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "carro.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "hojas.h"
#include "layout_state.h"
#include "mesa_prueba.h"
#include "monton.h"
#include "partidas_ejemplo.h"
#include "player_state.h"
#include "primitivas.h"
#include "sonidos.h"
#include "table_state.h"

namespace {

using platform::Color;
using platform::Surface;
using prueba::Tabla;

// Pure white is the blank half that seat colouring may replace; magenta is a fill no drawing uses,
// so any pixel still magenta was left untouched.
constexpr Color kBlanco = 0xFFFFFF;
constexpr Color kMagenta = 0xFF00FF;

// One hand slot: the two pip values and a state, where 0 counts as a tile still in hand and 1 or 9
// do not.
struct Hueco {
  int a, b, estado;
};

// Sets the slot count to the list's length but writes all kHuecosPorMano slots, padding the rest
// with 9-9 in state 9 so no stale slot survives; FichasEnMano counts only state-0 slots, so
// {0,1,9} gives three slots and one tile.
void mano(int p, std::vector<Hueco> huecos) {
  HuecosMano(p) = static_cast<vb::Integer>(huecos.size());
  FichasEnMano(p) = 0;
  for (int k = 1; k <= kHuecosPorMano; ++k) {
    const Hueco h = k <= static_cast<int>(huecos.size()) ? huecos[static_cast<std::size_t>(k - 1)] : Hueco{9, 9, 9};
    Manos(p, k, 1) = static_cast<vb::Integer>(h.a);
    Manos(p, k, 2) = static_cast<vb::Integer>(h.b);
    Manos(p, k, 3) = static_cast<vb::Integer>(h.estado);
    if (h.estado == 0) ++FichasEnMano(p);
  }
}

// Pips follow the index: slot i holds i % 7 and (i + 3) % 7, so index 0 is 0-3 and index 4 is 4-0,
// a blank second half.
std::vector<Hueco> siete(std::vector<int> estados) {
  std::vector<Hueco> v;
  for (std::size_t i = 0; i < estados.size(); ++i)
    v.push_back({static_cast<int>(i % 7), static_cast<int>((i + 3) % 7), estados[i]});
  return v;
}

class Dibujo : public ::testing::Test {
 protected:
  // The texts are set up once for the whole suite, not before every test.
  static void SetUpTestSuite() { InicializaTextos(); }
  // Every seat starts present, hidden (1 tile mode), with an empty hand; cases that want a face-up
  // seat set FichasDelJugador to 2, and played tiles stay visible unless FichasVisiblesYaJugadas
  // drops to 1.
  void SetUp() override {
    prueba::PreparaMesa();
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      FichasDelJugador(p) = 1;
      mano(p, {});
    }
    NumeroJugadores = 4;
    FichasVisiblesYaJugadas = 2;
  }
  // box takes inclusive corners, hence width and height minus one.
  static void llenaMesa(Color c) { Tabla().box(0, 0, Tabla().width() - 1, Tabla().height() - 1, c, true); }
};

// ---------------------------------------------------------------- the line of play

TEST_F(Dibujo, PlayAreaWipedBackToTheClothAndTheBoneyardOnlyWithFewerSeats) {
  // Magenta first so the check can tell wiped pixels from pixels the drawing never reached.
  llenaMesa(kMagenta);
  // The strip borders used below exist only after the layout is computed.
  CalculaDisposicionManos();
  DibujaFichasMesa(0);
  // The play area lies one pixel inside each of the four strip borders.
  const QRect juego(QPoint(ManoOesteBorde + 1, ManoNorteBorde + 1), QPoint(ManoEsteBorde - 1, ManoSurBorde - 1));
  EXPECT_TRUE(prueba::ComoTapiz(juego));
  // The widened rectangle's magenta must still span all of it, so the one-pixel ring just outside
  // the play area was not repainted.
  EXPECT_EQ(prueba::Caja(Tabla(), juego.adjusted(-1, -1, 1, 1), kMagenta), juego.adjusted(-1, -1, 1, 1))
      << "the strips are left alone";

  // Three seats at the end of a hand: the boneyard on the free side, face up.
  ejemplo::Reparte({1, 2, 4}, 7, 9);
  // A finished hand shows the boneyard face up.
  ManoEnCurso = vb::False;
  DibujaFichasMesa(0);
  // Seat 3 was not dealt, so its side is the free one.
  EXPECT_EQ(LadoMonton, 3);
  const PosicionMonton t = PosicionesMonton(1);
  // The first boneyard tile must match a small standing tile drawn face up in style 2 at its
  // recorded position, not marked as played.
  EXPECT_EQ(prueba::DiferenciasCon(QRect(t.X, t.Y, 25, 49),
                                   [](Surface& s) {
                                     DibujaFichaPequena(s, Monton(1, 1), Monton(1, 2), PosicionesMonton(1).X,
                                                        PosicionesMonton(1).Y, 2, vb::False);
                                   }),
            0);
}

TEST_F(Dibujo, SeatColoursFillOnlyThePureWhiteOfEachHalf) {
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  ejemplo::JuegaTurnos(20);
  // NumeroJugada is the next play's number, so the plays made run from 1 to one less.
  const auto hasta = static_cast<vb::Integer>(NumeroJugada - 1);
  // The line's rectangles must be computed before it is drawn.
  CalculaPosicionesCarro(hasta);
  const QRect juego(QPoint(ManoOesteBorde + 1, ManoNorteBorde + 1), QPoint(ManoEsteBorde - 1, ManoSurBorde - 1));

  DibujaFichasMesa(hasta);
  // Copied because the live surface is redrawn next.
  const QImage blancas = Tabla().image().copy();
  ColorearFichas = vb::True;
  DibujaFichasMesa(hasta);
  const Surface& coloreadas = Tabla();

  int fuera = 0;
  // Any pixel the colouring changed must have been pure white before and hold some seat's colour
  // now.
  for (int y = juego.top(); y <= juego.bottom(); ++y)
    for (int x = juego.left(); x <= juego.right(); ++x) {
      const Color antes = platform::fromQRgb(blancas.pixel(x, y));
      const Color ahora = coloreadas.point(x, y);
      if (ahora == antes) continue;
      bool deUnJugador = false;
      for (int p = 1; p <= 4; ++p) deUnJugador |= ahora == ColoresJugadores(p);
      if (antes != kBlanco || !deUnJugador) ++fuera;
    }
  EXPECT_EQ(fuera, 0) << "pixels that changed but were not white, or took no seat's colour";

  int tiles = 0, blancos = 0;
  for (int i = 1; i <= hasta; ++i) {
    const Jugada& j = Jugadas(i);
    // Only plays laid on side 1 or 2 put a tile on the line.
    if (j.Lado != 1 && j.Lado != 2) continue;
    ++tiles;
    const RectanguloCarro& r = RectangulosCarro(i);
    // A point two pixels inside each half's corner is checked to confirm it took the colour of the
    // seat that laid the tile.
    EXPECT_EQ(coloreadas.point(r.Cara1X + 2, r.Cara1Y + 2), ColoresJugadores(j.Jugador)) << "play " << i;
    EXPECT_EQ(coloreadas.point(r.Cara2X + 2, r.Cara2Y + 2), ColoresJugadores(j.Jugador)) << "play " << i;
    // A blank half turns the seat's colour all over.
    if (j.ValorB == 0) {
      ++blancos;
      // With a blank second half, the 38 x 38 square four pixels in must hold no white at all.
      EXPECT_EQ(prueba::Caja(coloreadas, QRect(r.Cara2X + 4, r.Cara2Y + 4, 38, 38), kBlanco), QRect()) << "play " << i;
    }
  }
  EXPECT_GT(tiles, 12);
  EXPECT_GT(blancos, 0) << "the position should lay a blank half open";

  // Off again: every tile is drawn anew from its white blank.
  ColorearFichas = vb::False;
  // Switching colouring off must reproduce the white image exactly, with no colour left over.
  DibujaFichasMesa(hasta);
  EXPECT_EQ(Tabla().image(), blancas);
}

TEST_F(Dibujo, APlayWithoutARecordIsPassedOver) {
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  ejemplo::JuegaTurnos(3);
  const auto hechas = static_cast<vb::Integer>(NumeroJugada - 1);
  CalculaPosicionesCarro(hechas);
  DibujaFichasMesa(hechas);
  const QImage bien = Tabla().image().copy();
  // A sentinel value that must survive the call.
  IndiceJugada = 77;
  // Asks for five plays past the last record; the extra ones must draw nothing.
  DibujaFichasMesa(static_cast<vb::Integer>(Jugadas.ubound() + 5));
  EXPECT_EQ(Tabla().image(), bien);
  EXPECT_EQ(IndiceJugada, 77);  // the play index is not the drawing's counter
}

// ---------------------------------------------------------------- hands

// A slot's rectangle and what should be drawn there on the clean cloth.
struct Esperado {
  // The slot's rectangle on the table.
  QRect r;
  // Draws the expected slot on clean cloth; null means the slot should stay bare cloth.
  std::function<void(Surface&)> dibuja;
};

// Each slot is compared separately, so a failure names the case and the 1-based slot.
void compruebaHuecos(const std::vector<Esperado>& esperados, const char* que) {
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    const Esperado& e = esperados[i];
    EXPECT_EQ(prueba::DiferenciasCon(e.r,
                                     [&](Surface& s) {
                                       // With no drawing, the region is compared with plain cloth.
                                       if (e.dibuja) e.dibuja(s);
                                     }),
              0)
        << que << ", slot " << i + 1;
  }
}

// An edge-on back for seat p at (x, y), cut with its mask from the tile sheet; index 0 is unused,
// seats 1 and 3 get a 17 x 48 cell and seats 2 and 4 a 46 x 17 one.
Esperado canto(int p, int x, int y) {
  static const QRect celdas[5] = {{}, {485, 51, 17, 48}, {504, 51, 46, 17}, {552, 51, 17, 48}, {504, 72, 46, 17}};
  static const int mascaras[5] = {0, 576, 595, 643, 595};
  const QRect c = celdas[p];
  return {QRect(x, y, c.width(), c.height()), [=](Surface& s) {
            DibujaEnmascarado(s, x, y, c.width(), c.height(), Pic_Fichas, c.x(), c.y(), mascaras[p], c.y());
          }};
}
// A slot expected to be left as bare cloth.
Esperado vacio(int x, int y, int w, int h) { return {QRect(x, y, w, h), nullptr}; }

TEST_F(Dibujo, HandsAsTheirSeatSettingsAndLayoutSay) {
  struct Caso {
    const char* que;
    std::function<void()> prepara;
    int jugador;
    std::function<std::vector<Esperado>()> esperados;
  };
  const std::vector<Caso> casos = {
      {"seat 1 hidden and short: edge-on, a played tile leaves its slot empty",
       [] {
         // Slot 3 is played and slot 5 is state 9, so both are expected bare; slot 7 is not
         // checked.
         mano(1, siete({0, 0, 1, 0, 9, 0, 0}));
       },
       1,
       [] {
         // Standing slots of seat 1 follow each other 54 px down from ManoOesteInicio, 28 px in
         // from the edge.
         const int y0 = ManoOesteInicio;
         return std::vector<Esperado>{canto(1, 28, y0),       canto(1, 28, y0 + 54),       vacio(28, y0 + 108, 17, 48),
                                      canto(1, 28, y0 + 162), vacio(28, y0 + 216, 17, 48), canto(1, 28, y0 + 270)};
       }},
      {"seat 1 hidden and long: lying backs, compressed", [] { mano(1, siete(std::vector<int>(14, 0))); }, 1,
       [] {
         // Fourteen slots do not fit standing, so they lie at a step of (AltoMesa - 194) / 14;
         // only the last, 13 steps down, is checked.
         EXPECT_EQ(PasoMano(1), (AltoMesa - 194) / 14);
         const int y = ManoOesteInicio + 13 * PasoMano(1);
         return std::vector<Esperado>{{QRect(0, y, 49, 26), [y](Surface& s) { DibujaContornoFicha(s, 1, 0, y, 0); }}};
       }},
      {"seat 3 face up: played tiles in negative",
       [] {
         FichasDelJugador(3) = 2;
         mano(3, siete({0, 1, 0}));
       },
       3,
       [] {
         std::vector<Esperado> v;
         for (int k = 0; k < 3; ++k) {
           // Face-up slots of seat 3 start at its border, 54 px apart.
           const int x = ManoEsteBorde, y = ManoEsteInicio + 54 * k;
           const auto a = Manos(3, k + 1, 1), b = Manos(3, k + 1, 2);
           // Only the second slot is played, so only it is drawn as played.
           const auto jugada = vb::toBool(k == 1);
           v.push_back({QRect(x, y, 49, 25), [=](Surface& s) { DibujaFichaPequena(s, a, b, x, y, 3, jugada); }});
         }
         return v;
       }},
      {"seat 2 face up with played tiles vanishing",
       [] {
         FichasDelJugador(2) = 2;
         // With FichasVisiblesYaJugadas at 1 the played first slot is expected to vanish rather
         // than show.
         FichasVisiblesYaJugadas = 1;
         mano(2, siete({1, 0}));
       },
       2,
       [] {
         const int x = ManoNorteInicio + 54;
         const auto a = Manos(2, 2, 1), b = Manos(2, 2, 2);
         return std::vector<Esperado>{
             vacio(ManoNorteInicio, 0, 25, 49),
             {QRect(x, 0, 25, 49), [=](Surface& s) { DibujaFichaPequena(s, a, b, x, 0, 2, vb::False); }}};
       }},
      {"seat 2 hidden and long: standing backs", [] { mano(2, siete(std::vector<int>(13, 0))); }, 2,
       [] {
         // Thirteen standing backs: the last slot sits 12 steps along; in these cases the
         // contour's last argument is 1 for standing and 0 for lying.
         const int x = ManoNorteInicio + 12 * PasoMano(2);
         return std::vector<Esperado>{{QRect(x, 0, 25, 49), [x](Surface& s) { DibujaContornoFicha(s, 2, x, 0, 1); }}};
       }},
      {"seat 4 of four face up: standing hand tiles, a played one inverted",
       [] {
         FichasDelJugador(4) = 2;
         mano(4, siete({0, 1, 0, 0, 0, 0, 0}));
       },
       4,
       [] {
         std::vector<Esperado> v;
         for (int k = 1; k <= 2; ++k) {
           // Seat 4 stands in the bottom 97 rows, slots 54 px apart; only the first two are
           // checked.
           const int x = ManoSurInicio + 54 * (k - 1), y = AltoMesa - 97;
           const auto a = Manos(4, k, 1), b = Manos(4, k, 2);
           v.push_back({QRect(x, y, 54, 97), [=](Surface& s) {
                          // Frame from the sheet, then the two faces at 4 and 51 px down; the
                          // played second slot has its 46 x 93 inside inverted.
                          DibujaEnmascarado(s, x, y, 54, 97, Pic_Fichas, (k - 1) * 54, 0, (k - 1) * 54, 100);
                          DibujaCara(s, a, static_cast<vb::Integer>(x + 4), static_cast<vb::Integer>(y + 4), 1);
                          DibujaCara(s, b, static_cast<vb::Integer>(x + 4), static_cast<vb::Integer>(y + 51), 1);
                          if (k == 2) platform::bitBlt(s, x + 4, y + 4, 46, 93, s, 0, 0, platform::RasterOp::DstInvert);
                        }});
         }
         return v;
       }},
      {"seat 4 of four hidden: edge-on in the first rows of its strip",
       [] {
         mano(4, siete({0, 0}));
       },
       4,
       [] {
         return std::vector<Esperado>{canto(4, ManoSurInicio, AltoMesa - 97),
                                      canto(4, ManoSurInicio + 54, AltoMesa - 97)};
       }},
      {"a manual deal shows every hand face up and lying",
       [] {
         // During a manual deal the hidden seat 1 is shown face up and lying; its third tile sits
         // two steps down because slot 2 still takes its place.
         RepartiendoManual = vb::True;
         mano(1, siete({0, 9, 0}));
       },
       1,
       [] {
         const int y = ManoOesteInicio + 2 * PasoMano(1);
         const auto a = Manos(1, 3, 1), b = Manos(1, 3, 2);
         return std::vector<Esperado>{
             {QRect(0, y, 49, 25), [=](Surface& s) { DibujaFichaPequena(s, a, b, 0, y, 1, vb::False); }}};
       }},
      {"the tile being dragged is left out",
       [] {
         FichasDelJugador(3) = 2;
         mano(3, siete({0, 0, 0}));
         // Slot 2 is being dragged during an exchange, so it must not be drawn.
         FichaCogidaIntercambiando = vb::True;
         HuecoArrastre = 2;
       },
       3, [] { return std::vector<Esperado>{vacio(ManoEsteBorde, ManoEsteInicio + 54, 49, 25)}; }},
  };
  for (const Caso& c : casos) {
    // All cases share one test, so the fixture is reset by hand before each.
    SetUp();
    ManoEnCurso = vb::False;  // no labels over the strips
    c.prepara();
    // The layout depends on the slot counts the case just set.
    CalculaDisposicionManos();
    // Cleared to cloth because the expected drawings are made on clean cloth.
    Tabla().clear();
    DibujaMano(static_cast<vb::Integer>(c.jugador));
    compruebaHuecos(c.esperados(), c.que);
  }
}

TEST_F(Dibujo, EachSeatWipesItsWholeStripAndNoMore) {
  struct Caso {
    int jugador;
    bool sinEste;
  };
  for (const Caso c : {Caso{1, false}, Caso{2, false}, Caso{2, true}, Caso{3, false}, Caso{4, false}, Caso{4, true}}) {
    SetUp();
    ManoEnCurso = vb::False;
    // With seat 3 out, the strips of seats 2 and 4 reach 49 px further right.
    if (c.sinEste) EstadoDelJugador(3) = 2;
    CalculaDisposicionManos();
    llenaMesa(kMagenta);
    DibujaMano(static_cast<vb::Integer>(c.jugador));
    const int ancho = ManoEsteBorde - ManoOesteBorde + (c.sinEste ? 49 : 0);
    const int alto = ManoSurBorde - ManoNorteBorde;
    // Index 0 is unused; seats 1 and 3 take 49-px columns between the north and south borders,
    // seat 2 the top 49 rows and seat 4 the bottom 97.
    const QRect tira[5] = {{},
                           QRect(0, ManoNorteBorde, 49, alto),
                           QRect(ManoOesteBorde, 0, ancho, 49),
                           QRect(ManoEsteBorde, ManoNorteBorde, 49, alto),
                           QRect(ManoOesteBorde, AltoMesa - 97, ancho, 97)};
    const QRect r = tira[c.jugador];
    EXPECT_TRUE(prueba::ComoTapiz(r)) << "seat " << c.jugador << (c.sinEste ? " without seat 3" : "");
    int magenta = 0;
    for (int y = 0; y < AltoMesa; ++y)
      for (int x = 0; x < AnchoMesa; ++x) magenta += Tabla().point(x, y) == kMagenta;
    // Every pixel outside the strip, clipped to the table since a widened strip can run past it,
    // must still be magenta.
    EXPECT_EQ(magenta, AnchoMesa * AltoMesa - r.intersected(QRect(0, 0, AnchoMesa, AltoMesa)).width() *
                                                  r.intersected(QRect(0, 0, AnchoMesa, AltoMesa)).height())
        << "seat " << c.jugador;
  }
}

TEST_F(Dibujo, ASeatOutOfPlayShowsTheBoneyardOnItsSideDuringAHand) {
  ejemplo::Reparte({1, 2, 4}, 7, 4);
  Tabla().clear();
  // Drawing the boneyard once fixes which side it uses.
  DibujaMonton(vb::False);  // settles the side
  ASSERT_EQ(LadoMonton, 3);
  Tabla().clear();
  // The empty seat's strip shows the first boneyard tile as a standing back.
  DibujaMano(3);
  const PosicionMonton t = PosicionesMonton(1);
  EXPECT_EQ(
      prueba::DiferenciasCon(QRect(t.X, t.Y, 25, 49), [t](Surface& s) { DibujaContornoFicha(s, 3, t.X, t.Y, 1); }), 0);

  // No boneyard left, or a manual deal: the side stays bare.
  for (int caso = 0; caso < 2; ++caso) {
    // Case 0 empties the boneyard, case 1 keeps seven tiles but deals by hand; both must leave the
    // spot bare.
    FichasEnMonton = caso == 0 ? 0 : 7;
    RepartiendoManual = vb::toBool(caso == 1);
    Tabla().clear();
    // Magenta on the tile's spot proves the strip was wiped there.
    Tabla().box(t.X, t.Y, t.X + 24, t.Y + 48, kMagenta, true);
    DibujaMano(3);
    EXPECT_TRUE(prueba::ComoTapiz(QRect(t.X, t.Y, 25, 49))) << "case " << caso;
  }
}

// ---------------------------------------------------------------- signals

TEST_F(Dibujo, BlinkWipesTheHandThenDrawsItTwice) {
  FichasDelJugador(4) = 2;
  mano(4, siete({0, 0, 0}));
  JugadorEnTurno = 4;
  DibujaMano(4);
  const QImage conMano = Tabla().image().copy();
  HallaZonaMano(4);
  const QRect zona(OrigenX, OrigenY, AnchoArea, AltoArea);
  std::vector<bool> vacia;
  // Each pause of the test clock records whether the hand's area is bare cloth at that moment.
  prueba::RelojDePrueba reloj([&] { vacia.push_back(prueba::ComoTapiz(zona)); });
  ParpadeaMano();
  // Four pauses: wiped, drawn, wiped, drawn.
  EXPECT_EQ(vacia, (std::vector<bool>{true, false, true, false}));
  // The blink ends with the hand exactly as before.
  EXPECT_EQ(Tabla().image(), conMano);
}

TEST_F(Dibujo, PassFaceTwiceAtTheSeatsEdgeWithTheSound) {
  struct Escucha : SalidaAudio {
    int* veces;
    explicit Escucha(int* v) : veces(v) {}
    void detiene() override {}
    // Counts each sound played.
    void reproduce(const QByteArray&) override { ++*veces; }
  };
  for (int p : {1, 2, 3, 4}) {
    SetUp();
    mano(p, siete({0, 0, 0, 0}));
    JugadorEnTurno = static_cast<vb::Integer>(p);
    DibujaMano(static_cast<vb::Integer>(p));
    const QImage antes = Tabla().image().copy();
    HallaPosicionMarca(static_cast<vb::Integer>(p));
    const QRect cara(OrigenX, OrigenY, 32, 32);
    std::vector<bool> conCara;
    {
      // At each pause, records whether the 32 x 32 face area differs from the hand drawn before.
      prueba::RelojDePrueba reloj([&] { conCara.push_back(Tabla().image().copy(cara) != antes.copy(cara)); });
      SenalaPase();
    }
    // Five pauses: face hidden, shown, hidden, shown, hidden, so the hand ends untouched.
    EXPECT_EQ(conCara, (std::vector<bool>{false, true, false, true, false})) << "seat " << p;
    EXPECT_EQ(Tabla().image(), antes) << "seat " << p;
  }

  int veces = 0;
  Sonido = vb::True;
  FijaSalidaAudio(std::make_unique<Escucha>(&veces));
  {
    // A clock with no callback, only to run the pauses.
    prueba::RelojDePrueba reloj;
    SenalaPase();
  }
  // Removed while veces is still alive, since the listener holds a pointer to it.
  FijaSalidaAudio(nullptr);
  // One sound for each of the two faces.
  EXPECT_EQ(veces, 2);
}

TEST_F(Dibujo, ThinkingHandSweepsForwardBackAndForwardOverTheTilesInHand) {
  JugadorEnTurno = 2;
  IndicadorDePensada = vb::True;
  auto barrido = [](std::vector<int> estados) {
    mano(2, siete(estados));
    CalculaDisposicionManos();
    std::vector<int> huecos;
    // At each pause, finds which slot's indicator position matches the current one (0 if none),
    // then restores the position that HallaPosicionIndicador overwrote.
    prueba::RelojDePrueba reloj([&] {
      const int x = PosicionIndicadorX, y = PosicionIndicadorY;
      int k = 0;
      for (int h = 1; h <= HuecosMano(2); ++h) {
        HallaPosicionIndicador(static_cast<vb::Integer>(h));
        if (PosicionIndicadorX == x && PosicionIndicadorY == y) k = h;
      }
      PosicionIndicadorX = static_cast<vb::Integer>(x);
      PosicionIndicadorY = static_cast<vb::Integer>(y);
      huecos.push_back(k);
    });
    DibujaIndicadorPensada();
    return huecos;
  };
  EXPECT_EQ(barrido({0, 0, 0}), (std::vector<int>{1, 2, 3, 2, 1, 2, 3}));
  // The played slot 2 is skipped, so the sweep jumps between 1 and 3.
  EXPECT_EQ(barrido({0, 1, 0}), (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(barrido({0}), (std::vector<int>{1}));

  // More than sixteen tiles: no pause at any stop (at the nominal speed a negative wait does not sleep).
  Velocidad = 50;
  // No pause is recorded at all for seventeen tiles.
  EXPECT_EQ(barrido(std::vector<int>(17, 0)), std::vector<int>{});
  Velocidad = 100;

  // Each of these keeps the hand still.
  for (vb::Boolean* bandera : {&ConsejoTutor, &FichaPulsada, &AnalisisPrevio, &GrabadoraEncendida}) {
    *bandera = vb::True;
    EXPECT_EQ(barrido({0, 0}), std::vector<int>{});
    *bandera = vb::False;
  }
  IndicadorDePensada = vb::False;
  EXPECT_EQ(barrido({0, 0}), std::vector<int>{});
}

TEST_F(Dibujo, ThinkingHandIsWipedByTheHand) {
  JugadorEnTurno = 3;
  IndicadorDePensada = vb::True;
  mano(3, siete({0, 0, 0, 0}));
  DibujaMano(3);
  const QImage antes = Tabla().image().copy();
  int conMano = 0;
  {
    prueba::RelojDePrueba reloj([&] {
      const QRect icono(PosicionIndicadorX, PosicionIndicadorY, 32, 32);
      conMano += Tabla().image().copy(icono) != antes.copy(icono);
    });
    DibujaIndicadorPensada();
  }
  // Ten pauses with the icon shown: four stops forward, three back, three forward over four tiles.
  EXPECT_EQ(conMano, 4 + 3 + 3);
  // Redrawing the hand at the end wipes the icon completely.
  EXPECT_EQ(Tabla().image(), antes);
}

}  // namespace
