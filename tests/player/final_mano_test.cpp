// The endgame search on positions small enough to work out by hand, and on
// random small positions against a plain recursive enumeration.

#include "final_mano.h"

#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using Ficha = std::pair<int, int>;
using Manos4 = std::array<std::vector<Ficha>, 5>;  // seats 1..4

// The rules of one table; activos is indexed by seat, and slot 0 is unused.
struct Reglas {
  int modo = 1;       // 1 pairs, 2 every seat for itself
  int empate = 1;     // GanadorSiHayEmpate
  int suma = 1;       // PuntosQueSeSuman
  int sistema = 1;    // 1 tens, 2 units
  int salida = 2;     // JugadorSalida
  int cerroAntes = 0; // the seat of the latest non-double before the line, 0 none
  std::array<bool, 5> activos{false, true, true, true, true};
  // monton and remanentes are copied into FichasEnMonton and RemanentesEnMonton.
  int monton = 0, remanentes = 0;
};

// Builds the position from a fresh state. Every seat gets a played 6-6 in slot 1 and its own tiles
// from slot 2, so HuecosMano is one more than the number of tiles held. It must run before
// HallaJugadorSiguiente, which reads the seat states set here.
void Mesa(const Manos4& manos, int e1, int e2, int turno, const Reglas& r) {
  ReiniciaEstado();
  AsignaParejas();
  IncrementoTurno = 1;
  ModoDeJuego = static_cast<vb::Integer>(r.modo);
  GanadorSiHayEmpate = static_cast<vb::Integer>(r.empate);
  PuntosQueSeSuman = static_cast<vb::Integer>(r.suma);
  SistemaDeAnotacion = static_cast<vb::Integer>(r.sistema);
  JugadorSalida = static_cast<vb::Integer>(r.salida);
  FichasEnMonton = static_cast<vb::Integer>(r.monton);
  RemanentesEnMonton = static_cast<vb::Integer>(r.remanentes);
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = r.activos[p] ? 1 : 2;
    if (r.activos[p]) ++NumeroJugadores;
    // A played tile in the first slot: the search takes only the tiles still held.
    Manos(p, 1, 1) = 6;
    Manos(p, 1, 2) = 6;
    Manos(p, 1, 3) = 1;
    int h = 1;
    for (const auto& [a, b] : manos[p]) {
      ++h;
      Manos(p, h, 1) = static_cast<vb::Integer>(a);
      Manos(p, h, 2) = static_cast<vb::Integer>(b);
      Manos(p, h, 3) = 0;
    }
    HuecosMano(p) = static_cast<vb::Integer>(h);
    FichasEnMano(p) = static_cast<vb::Integer>(manos[p].size());
  }
  ExtremosCarro(1) = static_cast<vb::Integer>(e1);
  ExtremosCarro(2) = static_cast<vb::Integer>(e2);
  JugadorEnTurno = static_cast<vb::Integer>(turno);
  // NumeroJugada 2 means one play is on the table. Jugadas(1) stands for the line so far and names
  // the seat of its latest non-double when cerroAntes is set; the tie rules read this as the seat
  // that closed.
  CreaListasJugadas(kMargenJugadas);
  NumeroJugada = 2;
  Jugadas(1).Jugador = static_cast<vb::Integer>(r.cerroAntes);
  Jugadas(1).NoDoble = r.cerroAntes != 0 ? vb::True : vb::False;
}

// The expected result of one candidate: the percentage of scored endings won, and the mean points
// of own side and of the other side.
struct Salida {
  float p, propios, contrarios;
};

void EsperaSalidas(const std::vector<Salida>& esperadas) {
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    const int c = static_cast<int>(i) + 1;
    SCOPED_TRACE(c);
    EXPECT_FLOAT_EQ(PuntosJugada(c), esperadas[i].p);
    EXPECT_FLOAT_EQ(TantosMediosPropios(c), esperadas[i].propios);
    EXPECT_FLOAT_EQ(TantosMediosContrarios(c), esperadas[i].contrarios);
    // The difference is checked as derived from the two means.
    EXPECT_FLOAT_EQ(DiferenciaTantosMedios(c), esperadas[i].propios - esperadas[i].contrarios);
  }
}

// total is the number of scored endings, porJugador the endings credited per seat (index 0
// included), and cierre whether any ending was a block.
struct Caso {
  const char* nombre;
  Manos4 manos;
  int e1, e2;
  Reglas reglas;
  std::vector<Salida> salidas;
  int total;
  std::array<int, 5> porJugador;
  bool cierre;
};

Reglas Con(Reglas r, int empate) {
  r.empate = empate;
  return r;
}

Reglas CerroAntes(int seat) {
  Reglas r;
  r.cerroAntes = seat;
  return r;
}

Reglas Individual(std::array<bool, 5> activos, int monton, int remanentes) {
  Reglas r;
  r.modo = 2;
  r.activos = activos;
  r.monton = monton;
  r.remanentes = remanentes;
  return r;
}

// Seat 1 (pair 2) in turn, seats 2, 3, 4 after it.
// A line blocked on ends 2 and 5 with pips 12 against 12: seat 1 keeps 3-3.
const Manos4 kEmpate = {{{}, {{1, 2}, {3, 3}}, {{4, 4}}, {{6, 0}}, {{0, 4}}}};
// 3-3 played on ends 3 and 5 blocks, pips 12 against 12; seat 1 keeps 6-6.
const Manos4 kEmpateConDoble = {{{}, {{3, 3}, {6, 6}}, {{4, 4}}, {{0, 0}}, {{0, 4}}}};

TEST(FinalManoTest, EdgeCasesOfTheSearch) {
  // Under the rule "tie to the pair that led", JugadorSalida 2 is in pair 1, so seat 1's pair
  // loses all 24 pips, 3 tens. Under the rule "tie to the pair that closed", seat 1 played the
  // last non-double, 1-2, so its pair wins. Rule 5 gives the tie to the pair of seat 2, the seat
  // after the closer.
  const std::vector<Caso> casos = {
      // Both candidates end with seat 1 out after three passes; 14 pips left are 2 tens.
      {"a double is one candidate", {{{}, {{5, 5}, {6, 1}}, {{0, 0}}, {{4, 4}}, {{3, 3}}}}, 5, 6, {},
       {{100, 2, 0}, {100, 2, 0}}, 2, {0, 2, 0, 0, 0}, false},
      // 3-5 on end 1 leaves 5-5 and seat 2 goes out; on end 2 it leaves 3-3, seat 2 passes and seat 3 goes out.
      {"a tile on either end is two candidates", {{{}, {{3, 5}, {1, 1}}, {{5, 2}}, {{3, 4}}, {{6, 6}}}}, 3, 5, {},
       {{0, 0, 3}, {100, 3, 0}}, 2, {0, 0, 1, 1, 0}, false},
      {"tie, nobody scores", kEmpate, 1, 5, {}, {{0, 0, 0}}, 0, {0, 0, 0, 0, 0}, false},
      {"tie to the pair that led", kEmpate, 1, 5, Con({}, 2), {{0, 0, 3}}, 1, {0, 0, 1, 0, 0}, true},
      {"tie to the pair that closed", kEmpate, 1, 5, Con({}, 3), {{100, 3, 0}}, 1, {0, 1, 0, 0, 0}, true},
      {"tie to the pair that did not lead", kEmpate, 1, 5, Con({}, 4), {{100, 3, 0}}, 1, {0, 1, 0, 0, 0}, true},
      {"tie to the pair that did not close", kEmpate, 1, 5, Con({}, 5), {{0, 0, 3}}, 1, {0, 0, 1, 0, 0}, true},
      // A double closes nothing: the seat that closed is the one before the line.
      {"closed by a double, closer before the line", kEmpateConDoble, 3, 5, Con(CerroAntes(4), 3),
       {{0, 0, 3}}, 1, {0, 0, 1, 0, 0}, true},
      {"closed by a double, the other pair closed before", kEmpateConDoble, 3, 5, Con(CerroAntes(3), 3),
       {{100, 3, 0}}, 1, {0, 1, 0, 0, 0}, true},
      // 2-3 leaves 3 and 5: nobody holds a 3, but seat 2 plays 5-1 on end 2 and goes out.
      {"a seat that fits end 2 plays", {{{}, {{2, 3}, {6, 6}}, {{5, 1}}, {{0, 0}}, {{4, 4}}}}, 2, 5,
       Individual({false, true, true, true, true}, 2, 2), {{0, 0, 2}}, 1, {0, 0, 1, 0, 0}, false},
      // Two seats: seat 1 plays 5-4, seat 3 passes, seat 1 goes out; the 0-0 is worth 0 tens, still a win.
      {"domino over the blank double", {{{}, {{5, 4}, {4, 1}}, {}, {{0, 0}}, {}}}, 5, 2,
       Individual({false, true, false, true, false}, 0, 0), {{100, 0, 0}}, 1, {0, 1, 0, 0, 0}, false},
  };
  // Seat 1 is always in turn.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Mesa(caso.manos, caso.e1, caso.e2, 1, caso.reglas);
    SimulaFinalMano();
    EsperaSalidas(caso.salidas);
    EXPECT_EQ(TotalFinales, caso.total);
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(FinalesPorJugador(p), caso.porJugador[p]) << "seat " << p;
    EXPECT_EQ(HayCierreEnFinales, caso.cierre ? vb::True : vb::False);
  }
}

TEST(FinalManoTest, PointsOfTheLosingPairInUnits) {
  // Blocked on 1 and 5 after 1-2: pair 2 holds 6 + 6 pips, pair 1 holds 8 + 0.
  Reglas r;
  // With PuntosQueSeSuman 2 only the losers' pips count. Pair 2 holds 12 against 8, so pair 1 wins
  // and scores 12 units, and the ending is credited to seat 2.
  r.suma = 2;
  r.sistema = 2;
  Mesa({{{}, {{1, 2}, {3, 3}}, {{4, 4}}, {{6, 0}}, {{0, 0}}}}, 1, 5, 1, r);
  SimulaFinalMano();
  EsperaSalidas({{0, 0, 12}});
  EXPECT_EQ(FinalesPorJugador(2), 1);
}

TEST(FinalManoTest, GuardsKeepTheEarlierOutputs) {
  // Each guard leaves the preset outputs untouched: an individual game with 3 tiles in the
  // boneyard against 2 remanentes, and a seat holding one tile.
  const std::vector<std::pair<const char*, std::pair<Manos4, Reglas>>> casos = {
      {"individual with tiles to draw",
       {{{{}, {{5, 4}, {4, 1}}, {}, {{0, 0}}, {}}}, Individual({false, true, false, true, false}, 3, 2)}},
      {"a single tile in hand", {{{{}, {{5, 4}}, {{0, 0}}, {{1, 1}}, {{2, 2}}}}, {}}},
  };
  for (const auto& [nombre, caso] : casos) {
    SCOPED_TRACE(nombre);
    Mesa(caso.first, 5, 2, 1, caso.second);
    PuntosJugada(1) = 42;
    TotalFinales = 7;
    FinalesPorJugador(1) = 7;
    SimulaFinalMano();
    EXPECT_FLOAT_EQ(PuntosJugada(1), 42);
    EXPECT_EQ(TotalFinales, 7);
    EXPECT_EQ(FinalesPorJugador(1), 7);
  }
}

// ---- A plain recursive enumeration of the same rules ----

struct Posicion {
  Manos4 manos;
  int e[3];
  int cerro;
};

// A brute force over the same rules. Every legal play of every seat is followed to the end of the
// hand, and each ending is tallied by candidate and by winner: the pair in pairs mode, the seat
// otherwise.
struct Referencia {
  Reglas r;
  // siguiente maps each seat to the next one in turn, filled from HallaJugadorSiguiente.
  std::array<int, 5> siguiente{};
  // Per candidate and winner: endings and points.
  std::map<int, std::array<long, 5>> ganados, puntos;
  long total = 0;
  std::array<long, 5> porJugador{};
  bool cierre = false;

  // Even seats form pair 1 and odd seats form pair 2.
  int Pareja(int p) const { return p % 2 == 0 ? 1 : 2; }

  // A position is blocked when no tile held by any seat shows either end.
  bool Bloqueada(const Posicion& x) const {
    for (int p = 1; p <= 4; ++p)
      for (const auto& [a, b] : x.manos[p])
        if (a == x.e[1] || a == x.e[2] || b == x.e[1] || b == x.e[2]) return false;
    return true;
  }

  // Scores the ending after seat u's play; c is the candidate it descends from.
  void Puntua(const Posicion& x, int u, bool bloqueada, int c) {
    std::array<int, 5> pips{};
    for (int p = 1; p <= 4; ++p)
      for (const auto& [a, b] : x.manos[p]) pips[p] += a + b;
    const bool parejas = r.modo == 1;
    int seat = u, pareja = Pareja(u);
    bool empate = false;
    if (bloqueada && parejas) {
      // In a blocked pairs game the pair with fewer pips wins; on equal pips this gives pair 2,
      // which the tie rule then overrides.
      pareja = pips[1] + pips[3] > pips[2] + pips[4] ? 1 : 2;
      empate = pips[1] + pips[3] == pips[2] + pips[4];
    } else if (bloqueada) {
      int menor = 1000;
      // Scanning from seat 4 down with <= leaves the lowest-numbered seat among equals.
      for (int p = 4; p >= 1; --p)
        if (r.activos[p] && pips[p] <= menor) {
          menor = pips[p];
          seat = p;
        }
      int iguales = 0;
      for (int p = 1; p <= 4; ++p) iguales += r.activos[p] && pips[p] == menor;
      empate = iguales > 1;
    }
    if (empate) {
      // When no non-double has been played, the seat that just laid the blocking double counts as
      // the closer.
      const int cerro = x.cerro != 0 ? x.cerro : u;
      // Under rule 1 a tie is not tallied at all, so it adds nothing to total or to the win
      // percentage.
      if (r.empate == 1) return;
      if (r.empate == 2) seat = r.salida, pareja = Pareja(r.salida);
      if (r.empate == 3) seat = cerro, pareja = Pareja(cerro);
      if (r.empate == 4 && parejas) pareja = 3 - Pareja(r.salida);
      if (r.empate == 5 && parejas) pareja = Pareja(siguiente[cerro]);
    }
    int tantos = 0;
    for (int p = 1; p <= 4; ++p)
      if (!(parejas && r.suma == 2 && Pareja(p) == pareja)) tantos += pips[p];
    // Tens round up: 14 pips give 13 / 10 + 1 = 2, 10 pips give 1, and 0 pips give 0.
    if (r.sistema == 1) tantos = tantos == 0 ? 0 : (tantos - 1) / 10 + 1;
    const int w = parejas ? pareja : seat;
    ++ganados[c][w];
    puntos[c][w] += tantos;
    ++total;
    // A block in pairs is credited to seat 2 for pair 1 and to seat 1 for pair 2. Any other ending
    // is credited to the seat that made the last play.
    if (bloqueada && parejas) {
      ++porJugador[pareja == 1 ? 2 : 1];
      cierre = true;
    } else {
      ++porJugador[u];
    }
  }

  // Seat s plays; returns true when the hand ended with s going out.
  bool Pon(const Posicion& x, int s, std::size_t t, bool girada, int c) {
    // x stays untouched, so each option of the caller starts from the same position.
    Posicion y = x;
    auto [a, b] = x.manos[s][t];
    if (girada) std::swap(a, b);
    y.manos[s].erase(y.manos[s].begin() + static_cast<long>(t));
    // The joining face a goes on end 1 when it matches it, else on end 2. For 3-5 on ends 3 and 5,
    // the plain tile leaves ends 5 and 5, and the turned tile leaves 3 and 3.
    y.e[a == x.e[1] ? 1 : 2] = b;
    // Only a non-double changes the seat that closed.
    if (a != b) y.cerro = s;
    if (y.manos[s].empty()) {
      Puntua(y, s, false, c);
      return true;
    }
    // Otherwise the hand ends, scored as a block, or goes on with the next seat.
    if (Bloqueada(y))
      Puntua(y, s, true, c);
    else
      Juega(y, siguiente[s], c);
    return false;
  }

  void Juega(const Posicion& x, int s, int c) {
    bool jugo = false;
    for (std::size_t t = 0; t < x.manos[s].size(); ++t) {
      const auto [a, b] = x.manos[s][t];
      for (int giro = 0; giro < 2; ++giro) {
        // A double is tried in one orientation only.
        if (giro == 1 && a == b) continue;
        const int une = giro == 0 ? a : b;
        if (une != x.e[1] && une != x.e[2]) continue;
        jugo = true;
        // Pon returns true only when s laid its last tile. Its other fitting orientation would end
        // the hand the same way, so returning here counts that ending once.
        if (Pon(x, s, t, giro == 1, c)) return;
      }
    }
    // A seat with nothing to play passes. This cannot recur endlessly, because Pon continues only
    // from a position that is not blocked.
    if (!jugo) Juega(x, siguiente[s], c);
  }

  // The candidates of seat s, numbered as the player numbers them.
  int Candidatos(const Posicion& x, int s) {
    // Numbers the candidates in slot order, face A first. Each candidate's tallies are cleared
    // before its play is followed.
    int c = 0;
    for (std::size_t t = 0; t < x.manos[s].size(); ++t) {
      const auto [a, b] = x.manos[s][t];
      for (int giro = 0; giro < 2; ++giro) {
        if (giro == 1 && a == b) continue;
        const int une = giro == 0 ? a : b;
        if (une != x.e[1] && une != x.e[2]) continue;
        ganados[++c] = {};
        puntos[c] = {};
        Pon(x, s, t, giro == 1, c);
      }
    }
    return c;
  }
};

TEST(FinalManoTest, TalliesEqualAPlainEnumeration) {
  // A fixed seed makes a failing round repeat.
  std::mt19937 azar(25);
  const auto tira = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
  int comparadas = 0;
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    std::vector<Ficha> fichas;
    for (int a = 0; a <= 6; ++a)
      for (int b = 0; b <= a; ++b) fichas.push_back(tira(2) ? Ficha{a, b} : Ficha{b, a});
    std::shuffle(fichas.begin(), fichas.end(), azar);
    Reglas r;
    r.modo = tira(2) + 1;
    // Tie rules 4 and 5 apply only to pairs, so individual games draw rule 1 to 3.
    r.empate = r.modo == 1 ? tira(5) + 1 : tira(3) + 1;
    r.suma = tira(2) + 1;
    r.sistema = tira(2) + 1;
    if (r.modo == 2)
      for (int p = 1; p <= 4; ++p) r.activos[p] = p == 1 || tira(3) != 0;
    const int turno = 1;
    Posicion x{};
    std::size_t siguienteFicha = 0;
    for (int p = 1; p <= 4; ++p) {
      if (!r.activos[p]) continue;
      // The seat in turn holds 2 to 4 tiles, the other seats 1 to 3.
      const int n = p == turno ? 2 + tira(3) : 1 + tira(3);
      for (int k = 0; k < n; ++k) x.manos[p].push_back(fichas[siguienteFicha++]);
    }
    std::vector<int> activos;
    for (int p = 1; p <= 4; ++p)
      if (r.activos[p]) activos.push_back(p);
    r.salida = activos[static_cast<std::size_t>(tira(static_cast<int>(activos.size())))];
    // Half the time a previous closer is named for the tie rules.
    r.cerroAntes = tira(2) ? activos[static_cast<std::size_t>(tira(static_cast<int>(activos.size())))] : 0;
    // Ends that the seat in turn can join, on a line of tiles nobody holds.
    x.e[1] = x.manos[turno][0].first;
    x.e[2] = tira(2) ? x.manos[turno][1].second : fichas[siguienteFicha].first;
    x.cerro = r.cerroAntes;

    // Mesa runs first because HallaJugadorSiguiente reads the seats it sets; an inactive seat maps
    // to itself.
    Mesa(x.manos, x.e[1], x.e[2], turno, r);
    Referencia ref;
    ref.r = r;
    for (int p = 1; p <= 4; ++p) {
      vb::Integer q = static_cast<vb::Integer>(p);
      if (r.activos[p]) HallaJugadorSiguiente(q);
      ref.siguiente[p] = q;
    }
    const int candidatos = ref.Candidatos(x, turno);
    if (candidatos == 0) continue;
    // Every output slot starts at -1, so a slot the search leaves alone stands out.
    for (int c = 1; c <= 42; ++c) PuntosJugada(c) = TantosMediosPropios(c) = TantosMediosContrarios(c) = -1;
    SimulaFinalMano();
    ++comparadas;

    SCOPED_TRACE(vuelta);
    EXPECT_EQ(TotalFinales, ref.total);
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(FinalesPorJugador(p), ref.porJugador[p]);
    EXPECT_EQ(HayCierreEnFinales != vb::False, ref.cierre);
    // The winner index for the seat in turn: its pair, or the seat itself in individual mode.
    const int nosotros = r.modo == 1 ? ref.Pareja(turno) : turno;
    for (int c = 1; c <= candidatos; ++c) {
      long nuestros = 0, suyos = 0, pn = 0, ps = 0;
      for (int w = 1; w <= 4; ++w) {
        (w == nosotros ? nuestros : suyos) += ref.ganados[c][w];
        (w == nosotros ? pn : ps) += ref.puntos[c][w];
      }
      const long total = nuestros + suyos;
      // A candidate with no scored ending, for example all ties under rule 1, expects 0.
      EXPECT_FLOAT_EQ(PuntosJugada(c), total == 0 ? 0.0f : static_cast<float>(100.0 * nuestros / total)) << c;
      EXPECT_FLOAT_EQ(TantosMediosPropios(c), nuestros == 0 ? 0.0f : static_cast<float>(double(pn) / nuestros)) << c;
      EXPECT_FLOAT_EQ(TantosMediosContrarios(c), suyos == 0 ? 0.0f : static_cast<float>(double(ps) / suyos)) << c;
    }
    // Outputs beyond the candidates found are left as they were.
    EXPECT_FLOAT_EQ(PuntosJugada(candidatos + 1), -1);
  }
  // Most of the 300 rounds must reach the comparison.
  EXPECT_GT(comparadas, 200);
}

}  // namespace
