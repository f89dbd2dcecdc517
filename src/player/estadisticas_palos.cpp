/*
 * Builds the suit statistics the computer player reads: real holdings, per-play tallies of open,
 * covered and played suits, suit-preference scores, and the rankings made from them. Scores in
 * PuntosPalo feed OrdenaPalosDe and OrdenaPalosParejas, while the known and possible counts that
 * CuentaFichasPorPalo takes from Conocimiento feed OrdenaPalosControl, so counting has to run
 * before that ranking. Every suit list is built from 6 down to 0 and sorted stably, so among equal
 * scores the higher suit stays first. Most updates run inside vb::step, so a fault loses only that
 * step.
 */
#include "estadisticas_palos.h"

#include "game_state.h"
#include "player_state.h"
#include "situacion.h"
#include "tiles.h"

#include <algorithm>
#include <array>

namespace {

using vb::Integer;

bool esPareja() { return ModoDeJuego == 1; }
Integer nivel() { return NivelDelJuego(JugadorEnTurno); }
bool cierto(Integer b) { return b != 0; }

// Every table update goes through here, and the sum passes through vb::fit16 before it is stored.
void suma(vb::Array2<Integer>& t, int i, int j, int v) { t(i, j) = vb::fit16(t(i, j) + v); }

// Row i of a table whose columns run from 0 to at least `ultima`, as a
// pointer indexed by column; the statement fails when the table is smaller.
template <class T>
T* filaDe(vb::Array2<T>& t, int i, int ultima) {
  // Checking the column bounds once lets callers index the returned row pointer from 0 to ultima
  // without further checks.
  if (t.lbound(2) != 0 || t.ubound(2) < ultima) [[unlikely]] vb::fueraDeRango();
  return t.row(i);
}

// The suits listed in `palos` ordered by score, highest first; equals keep
// their order, so a list made high to low puts the higher suit first among
// equals. A stable insertion sort: seven suits at most, no allocation.
template <class Puntos>
void ordenaLista(std::array<Integer, 7>& palos, int n, Puntos puntos) {
  // Example: list {6,5,3} with scores 6→2, 5→4, 3→2. At k=1, suit 5 (score 4) moves past 6 (score
  // 2), giving {5,6,3}. At k=2, suit 3 (score 2) does not pass 6 (also 2), because the test is
  // strict. The result is {5,6,3}.
  for (int k = 1; k < n; ++k) {
    const Integer s = palos[static_cast<std::size_t>(k)];
    const int v = puntos(s);
    int m = k;
    for (; m > 0 && puntos(palos[static_cast<std::size_t>(m - 1)]) < v; --m)
      palos[static_cast<std::size_t>(m)] = palos[static_cast<std::size_t>(m - 1)];
    palos[static_cast<std::size_t>(m)] = s;
  }
}

// The suits in play, high to low.
int palosEnJuego(std::array<Integer, 7>& palos) {
  int n = 0;
  // Scanning from 6 down gives a high-to-low list, which the stable sort turns into the
  // higher-suit-first rule for ties.
  for (int s = 6; s >= 0; --s)
    if (PaloEnJuego(static_cast<Integer>(s))) palos[static_cast<std::size_t>(n++)] = static_cast<Integer>(s);
  return n;
}

// The suits in play ordered by score, highest first, the higher suit first among equals.
template <class Puntos>
int ordena(std::array<Integer, 7>& palos, Puntos puntos) {
  const int n = palosEnJuego(palos);
  ordenaLista(palos, n, puntos);
  return n;
}

// The score of a pass or of a forced play: both end numbers lose 4, once when they are equal.
void restaExtremos(Integer P, Integer E1, Integer E2) {
  vb::step([&] { suma(PuntosPalo, P, E1, -4); });
  if (E2 != E1) vb::step([&] { suma(PuntosPalo, P, E2, -4); });
}

bool esDoble(const Jugada& r) { return r.ValorA == r.ValorB; }

}  // namespace

bool PaloEnJuego(Integer Palo) {
  // A suit with all seven tiles played is out. At six plays it stays in play only while
  // FichaJugada marks the tile that HallaIndiceFicha(Palo) gives as played.
  const Integer jugadas = JugadasPorPalo(Palo);
  return jugadas < 7 && !(jugadas == 6 && !cierto(FichaJugada(HallaIndiceFicha(Palo))));
}

Integer LadoDe(Integer Jugador) {
  // The side depends on the current JugadorEnTurno, so any tally indexed by it is relative to the
  // seat that was in turn when it was written.
  return Jugador == JugadorEnTurno || Jugador == Companero(JugadorEnTurno) ? 1 : 2;
}

void CuentaFichasReales() {
  // Adds onto FichasPorPalo and DoblesEnMano without clearing them, so both must start at zero.
  // Slots whose third field is nonzero are skipped, and a double counts once for its suit and once
  // in DoblesEnMano.
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= HuecosMano(p); ++h)
      vb::step([&] {
        if (Manos(p, h, 3) != 0) return;
        const Integer a = Manos(p, h, 1), b = Manos(p, h, 2);
        suma(FichasPorPalo, p, a, 1);
        if (a != b) {
          suma(FichasPorPalo, p, b, 1);
        } else {
          DoblesEnMano(p) = vb::fit16(DoblesEnMano(p) + 1);
        }
      });
}

void AnotaFichaJugada(Integer i) {
  const Jugada& r = Jugadas(i);
  const Integer P = r.Jugador;
  const bool doble = esDoble(r);
  vb::step([&] {
    // The face left open, ValorB, counts as an opened suit. The lead opens both of its faces,
    // while a double played after the lead opens nothing new.
    if (!doble || i == 1) {
      suma(PalosAbiertos, P, r.ValorB, 1);
      suma(PalosAbiertosPareja, LadoDe(P), r.ValorB, 1);
      if (i == 1 && !doble) {
        suma(PalosAbiertos, P, r.ValorA, 1);
        suma(PalosAbiertosPareja, LadoDe(P), r.ValorA, 1);
      }
    }
  });
  vb::step([&] {
    // A non-double covers the face it joined with, ValorA; a double covers nothing.
    if (!doble) suma(PalosCubiertos, P, r.ValorA, 1);
  });
  vb::step([&] {
    FichaJugada(HallaIndiceFicha(r.ValorA, r.ValorB)) = vb::True;
    JugadasPorPalo(r.ValorA) = vb::fit16(JugadasPorPalo(r.ValorA) + 1);
    if (!doble) JugadasPorPalo(r.ValorB) = vb::fit16(JugadasPorPalo(r.ValorB) + 1);
  });
  vb::step([&] {
    // Doubles leave the last seat of each end untouched. When the opened face equals the other
    // end, both ends show one number, and PalosAmbasPuntas marks that number for the seat.
    if (doble) return;
    JugadorUltimoExtremo(r.Lado) = P;
    SinPensarExtremo(r.Lado) = vb::toBool(!cierto(r.Pensada));
    const Integer O = r.Extremos(3 - r.Lado);
    if (r.ValorB == O) PalosAmbasPuntas(P, O) = vb::True;
  });
  vb::step([&] {
    // Rescans every suit, not only this tile's, so any seat known to hold the tile that
    // HallaIndiceFicha gives for a six-play suit gets flagged.
    for (int s = 0; s <= 6; ++s) {
      if (JugadasPorPalo(s) != 6) continue;
      const Integer doble = HallaIndiceFicha(static_cast<Integer>(s));
      for (int q = 1; q <= 4; ++q)
        if (Conocimiento(q, doble) == 3) TieneUltimaDelPalo(q) = vb::True;
    }
  });
}

void PuntuaPase(Integer i) {
  const Jugada& r = Jugadas(i);
  restaExtremos(r.Jugador, r.Extremos(1), r.Extremos(2));
}

void PuntuaFichaJugada(Integer i) {
  const Jugada& r = Jugadas(i);
  const Integer P = r.Jugador;
  const bool pensada = cierto(r.Pensada);
  const bool doble = esDoble(r);
  // On the lead each face gains 5, or only 1 when SalidaObligadaMano is set.
  if (i == 1) {
    // A lead the rules imposed says little of the leader's suits.
    const int g = SalidaObligadaMano ? 1 : 5;
    vb::step([&] { suma(PuntosPalo, P, r.ValorA, g); });
    vb::step([&] { suma(PuntosPalo, P, r.ValorB, g); });
    return;
  }
  // Example: after a 5-5 lead, a thought-out 5-3 takes 1 from suit 5 and adds 2 to suit 3. After a
  // non-double lead, the same play gives -2 and +3.
  if (i == 2 && pensada) {
    const bool salidaDoble = esDoble(Jugadas(1));
    vb::step([&] { suma(PuntosPalo, P, r.ValorA, salidaDoble ? -1 : -2); });
    vb::step([&] { suma(PuntosPalo, P, r.ValorB, salidaDoble ? 2 : 3); });
    return;
  }
  // Play 3 on the leader's end, and play 4 away from it, tell that the seat
  // turned from the number it left behind to the one it opened.
  const auto cambiaPalo = [&] {
    const Integer O = r.Extremos(3 - r.Lado);
    // The number left behind loses 2 only if JugoPaloDespues does not find the seat playing it
    // after play i.
    if (!JugoPaloDespues(i, O)) vb::step([&] { suma(PuntosPalo, P, O, -2); });
    vb::step([&] { suma(PuntosPalo, P, r.ValorB, 3); });
  };
  if (i == 3 && cierto(r.TerceraSobreSalida) && esPareja() && nivel() > 80) {
    cambiaPalo();
    return;
  }
  bool cuarta = false;
  vb::step([&] {
    const Integer lider = Jugadas(1).Jugador;
    // Reads JugadorUltimoExtremo as it stands, so the result depends on whether AnotaFichaJugada
    // has already recorded this play. The other end must have been last played by the leader, and
    // this end not.
    cuarta = i == 4 && pensada && nivel() > 85 && esPareja() && r.ValorB != r.Extremos(3 - r.Lado) &&
             JugadorUltimoExtremo(3 - r.Lado) == lider && JugadorUltimoExtremo(r.Lado) != lider;
  });
  if (cuarta) {
    cambiaPalo();
    return;
  }
  if (pensada) {
    if (doble) {
      vb::step([&] { suma(PuntosPalo, P, r.ValorA, 1); });
    } else {
      // Plays 3 and 4 that reach here leave ValorA unpenalized; from play 5 on, ValorA loses 2.
      if (i > 4) vb::step([&] { suma(PuntosPalo, P, r.ValorA, -2); });
      vb::step([&] { suma(PuntosPalo, P, r.ValorB, 3); });
    }
    return;
  }
  // A tile played without thought is scored like a pass.
  restaExtremos(P, r.Extremos(1), r.Extremos(2));
}

void OrdenaPalosJugadores() {
  for (int p = 1; p <= 4; ++p) OrdenaPalosDe(static_cast<Integer>(p));
  OrdenaPalosParejas();
}

void OrdenaPalosDe(Integer Jugador) {
  const int p = Jugador;
  Integer* orden0 = filaDe(OrdenPalosJugador, 0, 7);
  Integer* orden = filaDe(OrdenPalosJugador, p, 7);
  const Integer* puntos = filaDe(PuntosPalo, p, 6);
  // Row 0 is cleared on every call, and the slots past the n suits in play stay 0.
  std::fill(orden0, orden0 + 8, Integer{0});
  std::fill(orden, orden + 8, Integer{0});
  std::array<Integer, 7> palos{};
  const int n = palosEnJuego(palos);
  ordenaLista(palos, n, [&](Integer s) { return static_cast<int>(puntos[s]); });
  for (int k = 0; k < n; ++k) orden[k + 1] = palos[static_cast<std::size_t>(k)];
}

void OrdenaPalosParejas() {
  OrdenPalosPareja.fill(0);
  std::array<Integer, 7> enJuego{};
  const int n = palosEnJuego(enJuego);
  for (int p = 1; p <= 2; ++p) {
    std::array<Integer, 7> palos = enJuego;
    const Integer c = Companero(static_cast<Integer>(p));
    const Integer* propios = filaDe(PuntosPalo, p, 6);
    const Integer* delCompanero = filaDe(PuntosPalo, c, 6);
    // A pair's score for a suit is the sum of both partners' PuntosPalo. The row it goes to is
    // chosen by LadoDe, relative to the seat in turn.
    ordenaLista(palos, n, [&](Integer s) { return propios[s] + delCompanero[s]; });
    Integer* orden = filaDe(OrdenPalosPareja, LadoDe(static_cast<Integer>(p)), 7);
    for (int k = 0; k < n; ++k) orden[k + 1] = palos[static_cast<std::size_t>(k)];
  }
}

void CuentaFichasPorPalo() {
  FichasConocidasPorPalo.fill(0);
  FichasPosiblesPorPalo.fill(0);
  // Per seat and suit; at most seven tiles each, so no count overflows.
  int conocidas[5][7] = {}, posibles[5][7] = {};
  const Integer* conocimiento[5] = {nullptr};
  for (int p = 1; p <= 4; ++p) conocimiento[p] = filaDe(Conocimiento, p, 28);
  // Seats are checked from 1 to 4, and the first seat known to hold a tile (3) ends that tile's
  // scan, so later seats never count it as possible. A double adds to its one suit once.
  for (int t = 1; t <= 28; ++t) {
    const Integer h = HallaCaraMayor(static_cast<Integer>(t)), l = HallaCaraMenor(static_cast<Integer>(t));
    for (int p = 1; p <= 4; ++p) {
      const Integer c = conocimiento[p][t];
      if (c == 3) {
        ++conocidas[p][h];
        if (l != h) ++conocidas[p][l];
        break;
      }
      if (c == 2) {
        ++posibles[p][h];
        if (l != h) ++posibles[p][l];
      }
    }
  }
  for (int p = 1; p <= 4; ++p) {
    Integer* k = filaDe(FichasConocidasPorPalo, p, 6);
    Integer* q = filaDe(FichasPosiblesPorPalo, p, 6);
    for (int s = 0; s <= 6; ++s) {
      k[s] = static_cast<Integer>(conocidas[p][s]);
      q[s] = static_cast<Integer>(posibles[p][s]);
    }
  }
}

void OrdenaPalosControl() {
  const Integer J = JugadorEnTurno, C = Companero(J);
  std::array<Integer, 7> puntos{};
  for (int s = 0; s <= 6; ++s) {
    if (!PaloEnJuego(static_cast<Integer>(s))) continue;
    int K = FichasConocidasPorPalo(J, s);
    if (esPareja()) K += FichasConocidasPorPalo(C, s);
    const int D =
        FichasPosiblesPorPalo(C, s) + FichasPosiblesPorPalo(CompaneroEnTurno, s) + FichasPosiblesPorPalo(SiguienteEnTurno, s);
    // F is the partner's share of the possible tiles among the partner, CompaneroEnTurno and
    // SiguienteEnTurno, and 0 when none of them may hold one.
    const double F = D == 0 ? 0.0 : static_cast<double>(FichasPosiblesPorPalo(C, s)) / D;
    // PaloEnJuego keeps the plays below 7, so the divisor is at least 1. Example: K = 2, F = 0.5
    // and two tiles played give 2.5 × 100 / 5 = 50.
    puntos[s] = vb::cint((K + F) * 100.0 / (7 - JugadasPorPalo(s)));
  }
  std::array<Integer, 7> palos{};
  // Suits out of play are not ranked, and PuntosOrdenPalo is not written for them.
  const int n = ordena(palos, [&](Integer s) { return puntos[s]; });
  for (int k = 0; k < n; ++k) {
    OrdenPalos(k + 1) = palos[k];
    PuntosOrdenPalo(palos[k]) = puntos[palos[k]];
  }
}

void HallaLideres() {
  const Integer J = JugadorEnTurno;
  // A leader known to hold the last tile of a suit, its double, hands the lead to its partner.
  const auto cedeLaUltima = [](Integer lider) {
    const Integer otro = Companero(lider);
    return cierto(TieneUltimaDelPalo(lider)) && !cierto(TieneUltimaDelPalo(otro)) ? otro : lider;
  };
  if (esPareja()) {
    // On equal tile counts the seat in turn leads its pair.
    LiderPareja = FichasEnMano(J) <= FichasEnMano(Companero(J)) ? J : Companero(J);
    LiderPareja = cedeLaUltima(LiderPareja);
    const Integer sig = SiguienteEnTurno;
    // At level 20 or below, the first pick is always SiguienteEnTurno's partner.
    LiderContrarios = FichasEnMano(sig) <= FichasEnMano(Companero(sig)) && nivel() > 20 ? sig : Companero(sig);
    LiderContrarios = cedeLaUltima(LiderContrarios);
    return;
  }
  OrdenRivales.fill(0);
  std::array<Integer, 3> rivales{};
  Integer p = J;
  // In individual mode the rivals are collected in turn order after the seat in turn, then
  // stable-sorted by tiles held, so ties keep that order.
  const int n = std::clamp<int>(NumeroJugadores - 1, 0, 3);
  for (int k = 0; k < n; ++k) {
    HallaJugadorSiguiente(p);
    rivales[k] = p;
  }
  std::stable_sort(rivales.begin(), rivales.begin() + n,
                   [](Integer a, Integer b) { return FichasEnMano(a) < FichasEnMano(b); });
  for (int k = 0; k < n; ++k) OrdenRivales(k + 1) = rivales[k];
  LiderPareja = J;
}

void HallaJugadorMenosFichas() {
  const Integer J = JugadorEnTurno;
  Integer menos = J, p = J;
  // At most three steps are taken, stopping early if the turn comes back to J. The strict
  // comparison keeps the earlier seat on ties.
  for (int visitas = 0; visitas < 3; ++visitas) {
    HallaJugadorSiguiente(p);
    if (p == J) break;
    if (FichasEnMano(p) < FichasEnMano(menos)) menos = p;
  }
  JugadorMenosFichas = menos;
}

void HallaUltimasFichas() {
  for (int p = 1; p <= 4; ++p) {
    UltimaFichaConocida(p) = 0;
    UltimaFichaBloqueada(p) = vb::False;
    // Only seats holding exactly one tile are examined, and the first tile in index order known to
    // be held becomes UltimaFichaConocida.
    if (FichasEnMano(p) != 1) continue;
    for (int t = 1; t <= 28; ++t) {
      if (Conocimiento(p, t) != 3) continue;
      UltimaFichaConocida(p) = static_cast<Integer>(t);
      const Integer a = HallaCaraMayor(static_cast<Integer>(t)), b = HallaCaraMenor(static_cast<Integer>(t));
      // A double is never marked blocked. A non-double is marked when one of its faces matches an
      // open end and that suit already has five or more plays.
      if (a != b) {
        bool bloqueada = false;
        for (const Integer f : {a, b})
          if ((f == ExtremosCarro(1) || f == ExtremosCarro(2)) && JugadasPorPalo(f) >= 5) bloqueada = true;
        UltimaFichaBloqueada(p) = vb::toBool(bloqueada);
      }
      break;
    }
  }
}
