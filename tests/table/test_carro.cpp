// The layout of the line of play: where it starts, how each arm runs and
// turns its corners, doubles across the arm, and the cell and shift chosen
// by the side of the centre column.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "carro.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "table_state.h"

namespace {

constexpr int N = 0;  // a tile that is not a double
constexpr int D = 1;  // a double

struct Jugada_ {
  int lado;  // 1, 2, or 8 / 9 for a draw or a pass
  int doble;
};

void mesa(int ancho, int alto, bool surDePie = false) {
  AnchoMesa = static_cast<vb::Integer>(ancho);
  AltoMesa = static_cast<vb::Integer>(alto);
  CentroMesaX = vb::cint(ancho / 2.0);
  ManoDePie(4) = vb::toBool(surDePie);
}

void juega(int salida, const std::vector<Jugada_>& jugadas) {
  JugadorSalida = static_cast<vb::Integer>(salida);
  CreaListasJugadas(static_cast<int>(jugadas.size()) + kMargenJugadas);
  for (std::size_t k = 0; k < jugadas.size(); ++k) {
    Jugadas(static_cast<int>(k) + 1).Lado = static_cast<vb::Integer>(jugadas[k].lado);
    Jugadas(static_cast<int>(k) + 1).Doble = jugadas[k].doble ? vb::True : vb::False;
  }
  CalculaPosicionesCarro(static_cast<vb::Integer>(jugadas.size()));
}

std::vector<Jugada_> repite(std::vector<Jugada_> v, int lado, int n) {
  for (int k = 0; k < n; ++k) v.push_back({lado, N});
  return v;
}

RectanguloCarro R(int x, int y, int ancho, int alto, int blanco, int c1x, int c1y, int c2x, int c2y,
                  bool atravesada = false) {
  return {static_cast<vb::Integer>(x),   static_cast<vb::Integer>(y),   static_cast<vb::Integer>(ancho),
          static_cast<vb::Integer>(alto), static_cast<vb::Integer>(blanco), static_cast<vb::Integer>(c1x),
          static_cast<vb::Integer>(c1y), static_cast<vb::Integer>(c2x), static_cast<vb::Integer>(c2y),
          static_cast<vb::Integer>(ancho > alto ? 0 : 1), atravesada ? vb::True : vb::False};
}

struct Esperada {
  int jugada;
  RectanguloCarro r;
};

void compara(const std::vector<Esperada>& esperadas, const char* que) {
  for (const Esperada& e : esperadas) {
    const RectanguloCarro& r = RectangulosCarro(e.jugada);
    EXPECT_EQ(r, e.r) << que << ", play " << e.jugada << ": got (" << r.X << ", " << r.Y << ") " << r.Ancho
                      << "x" << r.Alto << " blank " << r.BlancoX << " faces (" << r.Cara1X << ", " << r.Cara1Y
                      << ") (" << r.Cara2X << ", " << r.Cara2Y << ") across " << r.Atravesada;
  }
}

class Carro : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    mesa(934, 768);  // a 1024 x 768 screen: centre column 467, centre row 383
  }
};

TEST_F(Carro, StartPointDirectionsAndLimits) {
  struct Caso {
    const char* que;
    int ancho, alto;
    bool surDePie;
    int salida, doble;
    int x, y, sentido1, sentido2;
    int limites1[4], limites2[4];  // left, up, right, down
  };
  const Caso casos[] = {
      {"horizontal", 934, 768, false, 1, N, 419, 358, 3, 1, {73, 73, 860, 334}, {73, 432, 860, 646}},
      {"horizontal, double", 934, 768, false, 3, D, 442, 358, 3, 1, {73, 73, 860, 334}, {73, 432, 860, 646}},
      {"horizontal, seat 4 standing", 934, 768, true, 1, N, 419, 334, 3, 1, {73, 73, 860, 310},
       {73, 408, 860, 646}},
      // Tables laid in rows centre the line above seat 4's strip as if its hand stood.
      {"horizontal, 600 high", 710, 600, false, 1, N, 330, 250, 3, 1, {73, 73, 636, 226}, {73, 324, 636, 478}},
      {"horizontal, 600 high, double", 710, 600, false, 3, D, 330, 250, 3, 1, {73, 73, 636, 226},
       {73, 324, 636, 478}},
      {"vertical", 934, 768, false, 2, N, 442, 335, 4, 2, {516, 73, 860, 647}, {73, 73, 418, 646}},
      {"vertical, double", 934, 768, false, 4, D, 442, 358, 4, 2, {516, 73, 860, 647}, {73, 73, 418, 646}},
      // and start along the centre row whoever leads.
      {"seat 2 leads, 600 high", 710, 600, false, 2, N, 330, 250, 3, 1, {73, 73, 636, 226}, {73, 324, 636, 478}},
      {"seat 4 leads, 600 high, double", 710, 600, false, 4, D, 330, 250, 3, 1, {73, 73, 636, 226},
       {73, 324, 636, 478}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstado();
    mesa(c.ancho, c.alto, c.surDePie);
    CreaListasJugadas(kMargenJugadas);
    Jugadas(1).Doble = c.doble ? vb::True : vb::False;
    RectangulosCarro(1).X = 999;
    JugadorSalida = static_cast<vb::Integer>(c.salida);
    IndiceJugada = 77;
    CalculaPosicionesCarro(0);
    for (int e = 1; e <= 2; ++e) {
      EXPECT_EQ(ExtremoRamaX(e), c.x) << c.que << ", end " << e;
      EXPECT_EQ(ExtremoRamaY(e), c.y) << c.que << ", end " << e;
      for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(GeometriaRama(e, d), (e == 1 ? c.limites1 : c.limites2)[d - 1]) << c.que << ", end " << e
                                                                                 << ", direction " << d;
      }
    }
    EXPECT_EQ(SentidoRama(1), c.sentido1) << c.que;
    EXPECT_EQ(SentidoRama(2), c.sentido2) << c.que;
    EXPECT_EQ(RectangulosCarro(1).X, 999) << c.que;  // nothing written
    EXPECT_EQ(IndiceJugada, 77) << c.que;  // the play index is not the layout's counter
  }
}

TEST_F(Carro, FirstTilesAtTheCentre) {
  // Not a double, on end 1: centred on the centre column; the next one crosses it.
  juega(1, {{1, N}, {1, N}});
  compara({{1, R(419, 358, 97, 50, 485, 419, 358, 466, 358)},
           {2, R(514, 358, 97, 50, 584, 518, 358, 565, 358)}},
          "lead and next");
  // A double 6-6 stands across; end 2 then ends at its left edge.
  juega(1, {{1, D}, {2, N}});
  compara({{1, R(442, 335, 50, 97, 380, 442, 335, 442, 382, true)},
           {2, R(345, 358, 97, 50, 485, 392, 358, 345, 358)}},
          "double lead");
  // A lead recorded on end 2 goes from the start point the way end 2 grows.
  juega(1, {{2, N}});
  compara({{1, R(322, 358, 97, 50, 485, 369, 358, 322, 358)}}, "lead on end 2");
  // 600 high: the lead is laid from the centre column less 25.
  mesa(710, 600);
  juega(1, {{1, N}});
  compara({{1, R(330, 250, 97, 50, 485, 330, 250, 377, 250)}}, "600 high");
  // Vertical: end 1 grows down, the lead centred on the centre row.
  mesa(934, 768);
  juega(2, {{1, N}, {2, N}});
  compara({{1, R(442, 335, 50, 97, 380, 442, 335, 442, 382)}, {2, R(442, 238, 50, 97, 380, 442, 285, 442, 238)}},
          "vertical lead");
  EXPECT_EQ(ExtremoRamaY(1), 432);
  EXPECT_EQ(ExtremoRamaY(2), 238);
}

TEST_F(Carro, EndOneTurnsEveryCornerOnALargeTable) {
  IndiceJugada = 77;
  juega(1, repite({}, 1, 17));
  compara({
              {4, R(708, 358, 97, 50, 584, 712, 358, 759, 358)},
              // right, then up with room for the corner: bottoms level beside the last tile
              {5, R(805, 311, 50, 97, 432, 809, 358, 809, 311)},
              {7, R(805, 117, 50, 97, 432, 809, 164, 809, 117)},
              // up, then left without room: tops level beside the column's last tile
              {8, R(708, 117, 97, 50, 584, 759, 117, 712, 117)},
              // crossing the centre column leftwards: 2 px back to the right
              {10, R(514, 117, 97, 50, 584, 565, 117, 518, 117)},
              {11, R(419, 117, 97, 50, 485, 466, 117, 419, 117)},
              {14, R(128, 117, 97, 50, 485, 175, 117, 128, 117)},
              // left, then down with room: tops level beside the last tile
              {15, R(78, 117, 50, 97, 380, 78, 117, 78, 164)},
              {16, R(78, 214, 50, 97, 380, 78, 214, 78, 261)},
              // down, then right without room, never below the centre row's limit
              {17, R(128, 261, 97, 50, 485, 128, 261, 175, 261)},
          },
          "end 1");
  EXPECT_EQ(SentidoRama(1), 3);
  EXPECT_EQ(ExtremoRamaX(1), 225);
  EXPECT_EQ(ExtremoRamaY(1), 261);
  EXPECT_EQ(IndiceJugada, 77);
}

TEST_F(Carro, EndTwoTurnsBelowTheCentreRowAndCrossesBack) {
  juega(1, repite({{1, N}}, 2, 15));
  compara({
              {4, R(128, 358, 97, 50, 485, 175, 358, 128, 358)},
              // left, then down with room
              {5, R(78, 358, 50, 97, 380, 78, 358, 78, 405)},
              // down, then right with room: left edges level below the column
              {7, R(78, 552, 97, 50, 485, 78, 552, 125, 552)},
              {11, R(466, 552, 97, 50, 485, 466, 552, 513, 552)},
              // crossing the centre column rightwards: 2 px back to the left
              {12, R(561, 552, 97, 50, 584, 565, 552, 612, 552)},
              // right, then up without room; up, then left without room
              {15, R(802, 455, 50, 97, 432, 806, 502, 806, 455)},
              {16, R(705, 455, 97, 50, 584, 756, 455, 709, 455)},
          },
          "end 2");
  EXPECT_EQ(SentidoRama(2), 1);
}

// A table 600 high lays the line in rows: the centre row as on any table,
// then at its end the corner outwards and the next row back the other way,
// 77 px out from the centre row (clear of its doubles across) and 54 px from
// one row to the next; so the line never comes back over itself.
TEST_F(Carro, SmallTableLaysTheLineInRowsThatNeverRunBackOverIt) {
  mesa(710, 600);  // centre column 355, centre row 275
  juega(1, repite(repite({}, 1, 12), 2, 5));
  compara({
              {2, R(425, 250, 97, 50, 584, 429, 250, 476, 250)},
              {3, R(522, 250, 97, 50, 584, 526, 250, 573, 250)},   // room for the corner after it
              {4, R(569, 153, 50, 97, 432, 573, 200, 573, 153)},   // up without room, as on any table
              {5, R(472, 173, 97, 50, 584, 523, 173, 476, 173)},   // the next row, back beside the corner
              {7, R(280, 173, 97, 50, 485, 327, 173, 280, 173)},   // crossing leftwards
              {9, R(86, 173, 97, 50, 485, 133, 173, 86, 173)},
              {10, R(86, 76, 50, 97, 380, 86, 123, 86, 76)},     // up, over its last 50 px: no room beside
              {11, R(136, 119, 97, 50, 485, 136, 119, 183, 119)},  // the row after, 54 px further up
              {14, R(136, 250, 97, 50, 485, 183, 250, 136, 250)},  // end 2 on its centre row
              {15, R(86, 250, 50, 97, 380, 86, 250, 86, 297)},     // down with room
              {17, R(233, 327, 97, 50, 485, 233, 327, 280, 327)},  // its next row, 77 px below the centre row
          },
          "600 high");
}

TEST_F(Carro, VerticalStartKeepsEachEndToItsSideOfTheCentreColumn) {
  juega(2, repite(repite({}, 1, 7), 2, 7));
  compara({
              {3, R(442, 529, 50, 97, 380, 442, 529, 442, 576)},
              // down, then right without room, meeting the column's border
              {4, R(490, 576, 97, 50, 584, 494, 576, 541, 576)},
              {7, R(781, 529, 50, 97, 432, 785, 576, 785, 529)},  // right, then up with room
              {10, R(395, 91, 97, 50, 485, 442, 91, 395, 91)},    // end 2: up, then left with room
              {14, R(104, 141, 50, 97, 380, 104, 141, 104, 188)},  // end 2: left, then down without room
          },
          "vertical");
}

TEST_F(Carro, DoublesAcrossAndAroundCorners) {
  // A double across the arm, then a corner that rises from its top.
  juega(1, {{1, N}, {1, N}, {1, N}, {1, N}, {1, D}, {1, N}});
  compara({{5, R(805, 335, 50, 97, 432, 809, 335, 809, 382, true)},
           {6, R(805, 238, 50, 97, 432, 809, 285, 809, 238)}},
          "up from a double");
  // A double that does not fit before the corner goes lengthwise round it.
  juega(1, {{1, N}, {1, N}, {1, N}, {1, D}, {1, N}, {1, D}});
  compara({{4, R(708, 335, 50, 97, 432, 712, 335, 712, 382, true)},
           {5, R(758, 358, 97, 50, 584, 762, 358, 809, 358)},
           {6, R(805, 261, 50, 97, 432, 809, 308, 809, 261)}},
          "double round a corner");
  EXPECT_EQ(FichaDoble, vb::True);
  // Left, then down from the bottom of a double.
  juega(1, {{1, N}, {2, N}, {2, N}, {2, N}, {2, D}, {2, N}});
  compara({{5, R(78, 335, 50, 97, 380, 78, 335, 78, 382, true)}, {6, R(78, 432, 50, 97, 380, 78, 432, 78, 479)}},
          "down from a double");
  // Up, then left from a double's left edge.
  juega(2, {{1, N}, {2, N}, {2, N}, {2, D}, {2, N}});
  compara({{4, R(419, 91, 97, 50, 485, 466, 91, 419, 91, true)}, {5, R(322, 91, 97, 50, 485, 369, 91, 322, 91)}},
          "left from a double");
  // Down, then right from a double's right edge: one border where they meet.
  juega(2, {{1, N}, {1, N}, {1, D}, {1, N}});
  compara({{3, R(419, 529, 97, 50, 485, 466, 529, 419, 529, true)},
           {4, R(514, 529, 97, 50, 584, 518, 529, 565, 529)}},
          "right from a double");
}

TEST_F(Carro, TileEndingExactlyOnTheLimitDoesNotTurn) {
  mesa(824, 768);  // right limit 750, centre column 412
  juega(1, repite({}, 1, 5));
  compara({{4, R(653, 358, 97, 50, 584, 657, 358, 704, 358)}, {5, R(700, 261, 50, 97, 432, 704, 308, 704, 261)}},
          "exact limit");
}

TEST_F(Carro, DrawsAndPassesAreSkipped) {
  CreaListasJugadas(kMargenJugadas);
  RectangulosCarro(2).X = 111;
  RectangulosCarro(3).X = 222;
  JugadorSalida = 1;
  Jugadas(1).Lado = 1;
  Jugadas(2).Lado = 8;
  Jugadas(3).Lado = 9;
  Jugadas(4).Lado = 1;
  CalculaPosicionesCarro(4);
  EXPECT_EQ(RectangulosCarro(2).X, 111);
  EXPECT_EQ(RectangulosCarro(3).X, 222);
  compara({{4, R(514, 358, 97, 50, 584, 518, 358, 565, 358)}}, "after a draw and a pass");
  EXPECT_EQ(RectangulosCarro(0), RectanguloCarro{});
}

// On any table the cell follows the side of the centre column, and where an
// arm crosses the column the two tiles overlap by 2 px so that only one of
// their borders shows. Laying out fewer plays gives the same places as before.
TEST_F(Carro, CellBySideOfTheCentreAndNoBordersSideBySide) {
  struct Mesa_ {
    int ancho, alto;
  };
  for (const Mesa_ m : {Mesa_{710, 600}, Mesa_{934, 768}, Mesa_{1190, 1024}, Mesa_{1830, 1080}}) {
    for (int salida = 1; salida <= 4; ++salida) {
      std::vector<Jugada_> jugadas;
      for (int k = 0; k < 40; ++k) {
        const int lado = (k * 7 % 5) < 3 ? 1 : 2;
        const bool dobleAnterior = !jugadas.empty() && jugadas.back().lado == lado && jugadas.back().doble;
        jugadas.push_back({lado, (k % 4 == 3 && !dobleAnterior) ? D : N});
      }
      ReiniciaEstado();
      mesa(m.ancho, m.alto);
      juega(salida, jugadas);
      const int cx = CentroMesaX;
      std::vector<RectanguloCarro> todas;
      int anterior[3] = {0, 0, 0};
      for (int i = 1; i <= 40; ++i) {
        const RectanguloCarro r = RectangulosCarro(i);
        todas.push_back(r);
        const bool derecha = r.X >= cx;
        EXPECT_EQ(r.BlancoX, r.Vertical ? (derecha ? 432 : 380) : (derecha ? 584 : 485)) << "play " << i;
        const int e = Jugadas(i).Lado;
        if (anterior[e] != 0) {
          const RectanguloCarro p = RectangulosCarro(anterior[e]);
          const bool horizontal = r.Y + r.Alto > p.Y && p.Y + p.Alto > r.Y;  // side by side
          if (horizontal && (p.X < cx) != (r.X < cx)) {
            const RectanguloCarro& izq = p.X < r.X ? p : r;
            const RectanguloCarro& der = p.X < r.X ? r : p;
            EXPECT_EQ(der.X, izq.X + izq.Ancho - 2) << m.ancho << "x" << m.alto << " lead " << salida << " play " << i;
          }
        }
        anterior[e] = i;
      }
      const vb::Integer x1 = ExtremoRamaX(1), y1 = ExtremoRamaY(1), s1 = SentidoRama(1);
      CalculaPosicionesCarro(25);
      CalculaPosicionesCarro(40);
      for (int i = 1; i <= 40; ++i) EXPECT_EQ(RectangulosCarro(i), todas[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(ExtremoRamaX(1), x1);
      EXPECT_EQ(ExtremoRamaY(1), y1);
      EXPECT_EQ(SentidoRama(1), s1);
    }
  }
}

// ---- The smallest tables ----

struct Caja_ {
  int x, y, w, h;
};

bool seSolapan(const Caja_& a, const Caja_& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What is wrong with the line of plays `jugadas` as laid out: a tile over
// another (but the 2 px two tiles in a row of one arm share at the centre
// column), a tile outside the play area between the hand strips, or under a
// panel of the window: the recorder panel at the bottom left (wherever it
// stands), the hint frame at the bottom right, the tile-colouring frame at
// the top left, the game-data panel open at the top right, and the boneyard
// beside the seat that takes no part.
std::vector<std::string> faltas(const std::vector<Jugada_>& jugadas, int ancho, int alto, bool surDePie,
                                const std::vector<Caja_>& monton) {
  std::vector<std::string> v;
  const int abajo = alto - (surDePie ? 97 : 49);
  std::vector<Caja_> paneles = {{0, alto - 97, 48 + 166, 97}, {ancho - 80, alto - 68, 54, 54}, {5, 5, 44, 44},
                                {ancho - 221, 0, 231, 45}};
  paneles.insert(paneles.end(), monton.begin(), monton.end());
  std::vector<int> puestas;
  for (std::size_t k = 0; k < jugadas.size(); ++k)
    if (jugadas[k].lado == 1 || jugadas[k].lado == 2) puestas.push_back(static_cast<int>(k) + 1);
  const auto caja = [](int i) {
    const RectanguloCarro& r = RectangulosCarro(i);
    return Caja_{r.X, r.Y, r.Ancho, r.Alto};
  };
  for (std::size_t a = 0; a < puestas.size(); ++a) {
    const int i = puestas[a];
    const Caja_ c = caja(i);
    if (c.x < 49 || c.y < 49 || c.x + c.w > ancho - 49 || c.y + c.h > abajo)
      v.push_back("play " + std::to_string(i) + " outside the play area");
    for (const Caja_& p : paneles)
      if (seSolapan(c, p)) v.push_back("play " + std::to_string(i) + " under a panel");
    for (std::size_t b = a + 1; b < puestas.size(); ++b) {
      const int j = puestas[b];
      const Caja_ d = caja(j);
      if (!seSolapan(c, d)) continue;
      const int lado = jugadas[static_cast<std::size_t>(i) - 1].lado;
      bool seguidas = jugadas[static_cast<std::size_t>(j) - 1].lado == lado;
      for (int k = i + 1; k < j && seguidas; ++k) seguidas = jugadas[static_cast<std::size_t>(k) - 1].lado != lado;
      const int comun = std::min(c.x + c.w, d.x + d.w) - std::max(c.x, d.x);
      if (seguidas && comun == 2 && (c.x < CentroMesaX) != (d.x < CentroMesaX)) continue;
      v.push_back("play " + std::to_string(j) + " over play " + std::to_string(i));
    }
  }
  return v;
}

// An 800 x 600 screen, and an 800 x 480 one, whose table the window also
// makes 600 high, give the smallest table, 710 x 600. On it no tile lies over
// another or under a panel, for every leader, with two, three or four seats
// and seat 4's hand standing or lying, whatever the ends and doubles of the
// line, up to the whole set on one end (the rows hold 15 to 18 tiles an arm
// by the doubles and the panels; a longer arm moves the line to the snake).
TEST_F(Carro, OnTheSmallestTablesNoTileOverATileOrUnderAPanel) {
  struct Pantalla {
    int ancho, alto;
  };
  std::mt19937 azar(600);
  for (const Pantalla p : {Pantalla{800, 600}, Pantalla{800, 480}}) {
    const int ancho = p.ancho - 90, alto = std::max(p.alto, 600);
    for (int asientos = 2; asientos <= 4; ++asientos) {
      for (int salida = 1; salida <= 4; ++salida) {
        // Seat 3 is the first to sit out, then seat 1; the boneyard lies on the side of seat 3.
        const bool fuera = (asientos < 4 && salida == 3) || (asientos < 3 && salida == 1);
        if (fuera) continue;
        for (bool surDePie : {true, false}) {
          if (asientos == 4 && !surDePie) continue;
          std::vector<Caja_> monton;
          if (asientos < 4) {
            const int filas = (28 - 7 * asientos + 1) / 2, largo = filas * 49 + (filas - 1) * 5;
            monton.push_back({ancho - 56, vb::cint((alto - largo) / 2.0), 56, largo + 1});
          }
          for (int linea = 0; linea < 150; ++linea) {
            const double aUno = std::vector<double>{0.5, 0.8, 0.2, 1.0, 0.0}[azar() % 5];
            const int fichas = 28 - static_cast<int>(azar() % 6);
            std::vector<Jugada_> jugadas{{1, static_cast<int>(azar() % 4 == 0)}};
            bool dobleAntes[3] = {false, jugadas[0].doble != 0, jugadas[0].doble != 0};
            int enRama[3] = {0, 0, 0}, dobles = jugadas[0].doble;
            while (enRama[1] + enRama[2] + 1 < fichas) {
              const int lado = static_cast<double>(azar() % 1000) < aUno * 1000 ? 1 : 2;
              const bool doble = !dobleAntes[lado] && dobles < 7 && azar() % 5 == 0;
              dobleAntes[lado] = doble;
              dobles += doble;
              ++enRama[lado];
              jugadas.push_back({lado, doble ? D : N});
              if (azar() % 6 == 0) jugadas.push_back({azar() % 2 ? 8 : 9, N});  // a draw or a pass between
            }
            ReiniciaEstado();
            mesa(ancho, alto, surDePie);
            NumeroJugadores = static_cast<vb::Integer>(asientos);
            FichasPorJugador = 7;
            for (int s = 1; s <= 4; ++s) EstadoDelJugador(s) = 1;
            if (asientos < 4) EstadoDelJugador(3) = 2;
            if (asientos < 3) EstadoDelJugador(1) = 2;
            juega(salida, jugadas);
            const std::vector<std::string> f = faltas(jugadas, ancho, alto, surDePie, monton);
            ASSERT_TRUE(f.empty()) << p.ancho << "x" << p.alto << ", " << asientos << " seats, lead " << salida
                                   << (surDePie ? ", seat 4 standing" : ", seat 4 lying") << ", line " << linea
                                   << ": " << f.front();
          }
        }
      }
    }
  }
}

// A line whose arm outgrows its rows is laid again, whole, along one snake
// of rows over the play area, at the play whose tile the rows would have laid
// over another; its tiles keep their places from then on, and a line the rows
// hold never moves. Every split of the whole set between the ends, each
// prefix clear.
TEST_F(Carro, ALineTheRowsCannotHoldMovesToTheSnakeOnce) {
  std::mt19937 azar(28);
  for (int enUno = 0; enUno <= 27; ++enUno) {
    std::vector<Jugada_> jugadas{{1, N}};
    bool dobleAntes[3] = {false, false, false};
    int quedan[3] = {0, enUno, 27 - enUno};
    while (quedan[1] + quedan[2] > 0) {
      const int lado = static_cast<int>(azar() % static_cast<unsigned>(quedan[1] + quedan[2])) < quedan[1] ? 1 : 2;
      const bool doble = !dobleAntes[lado] && azar() % 5 == 0;
      dobleAntes[lado] = doble;
      --quedan[lado];
      jugadas.push_back({lado, doble ? D : N});
    }
    ReiniciaEstado();
    mesa(710, 600, true);
    NumeroJugadores = 4;
    FichasPorJugador = 7;
    for (int s = 1; s <= 4; ++s) EstadoDelJugador(s) = 1;
    juega(1, jugadas);
    std::vector<RectanguloCarro> antes;
    int veces = 0;
    for (int h = 1; h <= 28; ++h) {
      CalculaPosicionesCarro(h);
      const std::vector<Jugada_> prefijo(jugadas.begin(), jugadas.begin() + h);
      const std::vector<std::string> f = faltas(prefijo, 710, 600, true, {});
      ASSERT_TRUE(f.empty()) << enUno << " on end 1, " << h << " plays: " << f.front();
      bool movida = false;
      for (int i = 1; i < h; ++i) movida = movida || RectangulosCarro(i) != antes[static_cast<std::size_t>(i - 1)];
      veces += movida;
      antes.clear();
      for (int i = 1; i <= h; ++i) antes.push_back(RectangulosCarro(i));
    }
    EXPECT_LE(veces, 1) << enUno << " on end 1";
    if (enUno >= 12 && enUno <= 15) EXPECT_EQ(veces, 0) << enUno << " on end 1";  // each arm in its rows
    if (enUno >= 19 || enUno <= 8) EXPECT_EQ(veces, 1) << enUno << " on end 1";
  }
}


// The snake on the smallest table: eight rows 54 px apart from 62 down, five
// tiles each between corners at alternate ends, doubles along. The whole set
// on end 1: the rows hold 17 plays, the 18th moves the line, its lead where
// end 1 keeps room for the ten tiles still to come.
TEST_F(Carro, TheSnakeRunsRowsDownTheWholePlayArea) {
  mesa(710, 600, true);
  NumeroJugadores = 4;
  FichasPorJugador = 7;
  for (int s = 1; s <= 4; ++s) EstadoDelJugador(s) = 1;
  std::vector<Jugada_> linea = repite({}, 1, 28);
  linea[19].doble = D;
  juega(1, std::vector<Jugada_>(linea.begin(), linea.begin() + 17));
  compara({{17, R(136, 65, 97, 50, 485, 183, 65, 136, 65)}}, "17 plays, in rows");
  juega(1, linea);
  compara({
              {1, R(306, 170, 97, 50, 485, 306, 170, 353, 170)},
              {4, R(597, 170, 50, 97, 432, 601, 170, 601, 217)},  // the corner down at the right
              {5, R(500, 224, 97, 50, 584, 551, 224, 504, 224)},  // the next row back, 54 px down
              {7, R(308, 224, 97, 50, 485, 355, 224, 308, 224)},  // crossing leftwards: 2 px back
              {10, R(62, 224, 50, 97, 380, 62, 224, 62, 271)},    // the corner down at the left
              {11, R(112, 278, 97, 50, 485, 112, 278, 159, 278)},
              {20, R(211, 332, 97, 50, 485, 258, 332, 211, 332)},  // a double along its row
              {28, R(597, 386, 50, 97, 432, 601, 386, 601, 433)},
          },
          "the snake");
}

}  // namespace
