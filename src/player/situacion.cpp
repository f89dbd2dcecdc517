#include "situacion.h"

#include "codigos_analisis.h"
#include "estadisticas_palos.h"
#include "game_state.h"
#include "knowledge.h"
#include "player_state.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using vb::Integer;

bool esPareja() { return ModoDeJuego == 1; }
Integer nivel() { return NivelDelJuego(JugadorEnTurno); }
bool cierto(Integer b) { return b != 0; }
bool esPaseORobo(const Jugada& r) { return r.Lado == 8 || r.Lado == 9; }
Integer fichaDe(const Jugada& r) { return HallaIndiceFicha(r.ValorA, r.ValorB); }

bool llevaPalo(int t, Integer palo) {
  return HallaCaraMayor(static_cast<Integer>(t)) == palo || HallaCaraMenor(static_cast<Integer>(t)) == palo;
}

// The seven tiles that carry each suit, lowest number first: the suit scans
// run after every earlier play and read only these.
using TablaPalos = std::array<std::array<Integer, 7>, 7>;
const TablaPalos& FichasDelPalo() {
  static const TablaPalos tabla = [] {
    TablaPalos t{};
    for (int s = 0; s <= 6; ++s)
      for (int o = 0; o <= 6; ++o) t[s][o] = HallaIndiceFicha(static_cast<Integer>(s), static_cast<Integer>(o));
    return t;
  }();
  return tabla;
}

// The suit orders of a replayed tile play are sorted only when read: a play
// marks every row stale, a reader sorts the row it reads, a pass or draw
// sorts the stale rows before it changes the scores, and the end of the
// replay sorts the rest. Each row so comes out as if sorted after every tile
// play, at a fraction of the cost.
struct OrdenesPendientes {
  std::array<bool, 5> jugador{};
  bool parejas = false;
};
OrdenesPendientes pendientes;

void OrdenesCaducan() {
  pendientes.jugador.fill(true);
  pendientes.parejas = true;
}

void OrdenDe(Integer p) {
  if (p < 1 || p > 4 || !pendientes.jugador[static_cast<std::size_t>(p)]) return;
  pendientes.jugador[static_cast<std::size_t>(p)] = false;
  OrdenaPalosDe(p);
}

void OrdenParejas() {
  if (!pendientes.parejas) return;
  pendientes.parejas = false;
  OrdenaPalosParejas();
}

void OrdenesAlDia() {
  for (Integer p = 1; p <= 4; ++p) vb::step([&] { OrdenDe(p); });
  vb::step(OrdenParejas);
}

// What the seats may hold as a replayed tile play left it. The suits a seat
// lacks (PalosSinFichas) are worked out from it only where a later play's
// reasoning asks; the table itself is computed once, after the replay.
struct ConocimientoGuardado {
  bool valido = false;
  std::array<std::array<Integer, 29>, 5> filas{};
};
ConocimientoGuardado guardado;

void GuardaConocimiento() {
  if (Conocimiento.lbound(2) != 0 || Conocimiento.ubound(2) < 28) throw vb::Error(vb::kSubscriptOutOfRange);
  for (int p = 1; p <= 4; ++p) {
    const Integer* fila = Conocimiento.row(p);
    std::copy(fila, fila + 29, guardado.filas[static_cast<std::size_t>(p)].begin());
  }
  guardado.valido = true;
}

// PalosSinFichas(p, palo) as it stood after the latest replayed tile play.
bool sinFichas(Integer p, Integer palo) {
  if (!guardado.valido) return cierto(PalosSinFichas(p, palo));  // no tile play replayed yet
  if (p < 0 || p > 4 || palo < 0 || palo > 6) throw vb::Error(vb::kSubscriptOutOfRange);
  if (p == 0) return false;  // a row no seat fills
  for (const Integer t : FichasDelPalo()[static_cast<std::size_t>(palo)])
    if (guardado.filas[static_cast<std::size_t>(p)][static_cast<std::size_t>(t)] >= 2) return false;
  return true;
}

// The rows of Conocimiento of seats 0..4, indexed by tile 0..28: its bounds
// checked once for loops that read it tile by tile.
struct Filas {
  std::array<Integer*, 5> fila{};
  Filas() {
    if (Conocimiento.lbound(1) > 0 || Conocimiento.ubound(1) < 4 || Conocimiento.lbound(2) != 0 ||
        Conocimiento.ubound(2) < 28) [[unlikely]]
      vb::fueraDeRango();
    for (int p = 0; p <= 4; ++p) fila[static_cast<std::size_t>(p)] = Conocimiento.row(p);
  }
  // Seat p's row; a seat outside the table fails the statement.
  Integer* operator[](int p) const {
    if (p < 0 || p > 4) [[unlikely]] vb::fueraDeRango();
    return fila[static_cast<std::size_t>(p)];
  }
};

// How many seats may hold tile t.
int posiblesPoseedores(const Filas& c, int t) {
  int n = 0;
  for (int q = 1; q <= 4; ++q)
    if (c[q][t] == 2) ++n;
  return n;
}

// Rules the seat P out of the tiles of a suit (0 impossible, 1 by inference),
// except a tile that only one seat may hold.
void DescartaPalo(Integer P, Integer palo, Integer valor) {
  if (palo < 0 || palo > 6) throw vb::Error(vb::kSubscriptOutOfRange);
  const Filas c;
  Integer* fila = c[P];
  for (const Integer t : FichasDelPalo()[static_cast<std::size_t>(palo)])
    if (fila[t] != 0 && posiblesPoseedores(c, t) > 1) fila[t] = valor;
}

// Tile t is in seat q's hand for sure, and in no other.
void AsignaFicha(int t, Integer q) {
  if (t < 0 || t > 28) [[unlikely]] vb::fueraDeRango();
  const Filas c;
  for (int p = 1; p <= 4; ++p) c[p][t] = p == q ? 3 : 0;
}

// Tiles carrying `palo` that seat p really holds, once per tile.
int fichasRealesDelPalo(Integer p, Integer palo) {
  int n = 0;
  for (int h = 1; h <= HuecosMano(p); ++h)
    if (Manos(p, h, 3) == 0 && (Manos(p, h, 1) == palo || Manos(p, h, 2) == palo)) ++n;
  return n;
}

// ---- The earlier play i, as the seat in turn reads it ----
struct Estudio {
  Integer i;
  const Jugada& R;
  Integer P, E1, E2, M;
  Integer U() const { return R.Extremos(R.Lado); }
  Integer O() const { return R.Extremos(3 - R.Lado); }
};

void ReglaTercera(const Estudio& e) {
  if (!(e.i == 3 && cierto(e.R.TerceraSobreSalida) && esPareja() && nivel() > 80)) return;
  const Integer v = Jugadas(2).ValorB;
  if (!JugoPaloDespues(e.i, v)) DescartaPalo(e.P, v, 1);
}

void ReglaCuarta(const Estudio& e) {
  const Integer lider = Jugadas(1).Jugador;
  if (!(e.i == 4 && cierto(e.R.Pensada) && JugadorUltimoExtremo(e.R.Lado) != lider &&
        JugadorUltimoExtremo(3 - e.R.Lado) == lider && e.R.ValorB != e.O() && esPareja() && nivel() > 85))
    return;
  if (!JugoPaloDespues(e.i, e.O())) DescartaPalo(e.P, e.O(), 1);
}

// Both ends showing one number and the seat chose not to lay its double.
void ConcluyeSinDobleIgualado(const Estudio& e) {
  const Jugada& R = e.R;
  if (!(nivel() > 95 && e.i >= 3 && esPareja() && cierto(R.Pensada) && e.E1 == e.E2 && cierto(R.NoDoble)))
    return;
  const Integer lado = LadoDe(e.P);
  const Integer doble = HallaIndiceFicha(e.E1);
  OrdenParejas();
  if (R.ValorB == OrdenPalosPareja(lado, 1) || R.ValorA == OrdenPalosPareja(3 - lado, 1)) return;
  if (Conocimiento(e.P, doble) != 2 || sinFichas(e.M, R.ValorB)) return;
  if ((JugadasPorPalo(e.E1) > 2 || HallaPoseedorFicha(e.E1) != e.P) && !FichaJugadaDespues(e.i, doble)) {
    Conocimiento(e.P, doble) = 1;
    AnotaAntecedente(cod::NotaSinDobleIgualado, 0, 0);
  }
}

// A play with a choice in a closing position: the seat keeps the last tile
// of the other end's number. Returns whether the position was a closing one.
bool ConcluyeFichaDeCierre(const Estudio& e) {
  const Jugada& R = e.R;
  if (!(cierto(R.Pensada) && nivel() > 80)) return false;
  const bool cuadrado = e.E1 == e.E2 && JugadasPorPalo(e.E1) == 5;
  const bool agotados = JugadasPorPalo(e.E1) == 6 && JugadasPorPalo(e.E2) == 6 &&
                        cierto(FichaJugada(HallaIndiceFicha(e.E1, e.E2)));
  if (!cuadrado && !agotados) return false;
  vb::step([&] {
    const Integer O = e.O();
    for (int s = 0; s <= 6; ++s) {
      const Integer t = HallaIndiceFicha(O, static_cast<Integer>(s));
      if (cierto(FichaJugada(t)) || t == fichaDe(R)) continue;
      // The seat in turn knows its own hand: a conclusion against it is no conclusion.
      const bool propia = Conocimiento(JugadorEnTurno, t) == 3;
      if (propia != (e.P == JugadorEnTurno)) return;
      AsignaFicha(t, e.P);
      AnotaAntecedente(cod::NotaTieneFichaCierre, O, static_cast<Integer>(s));
      return;
    }
  });
  return true;
}

// The strong suits of the seat with the fewest tiles: the seat of the play
// lacks the suit it left uncovered at the other end.
void ConcluyeSinPaloOtroExtremo(const Estudio& e) {
  const Jugada& R = e.R;
  const Integer M = e.M, P = e.P, U = e.U(), O = e.O();
  const bool propio = M == P || M == Companero(P);
  OrdenDe(M);
  bool concluye = false;
  for (int k = 1; k <= 2 && !concluye; ++k) {
    const Integer Tk = OrdenPalosJugador(M, k), To = OrdenPalosJugador(M, 3 - k);
    if (PuntosPalo(M, Tk) <= 3) continue;
    if (propio) {
      concluye = U == Tk && R.ValorB != To && PuntosPalo(M, O) <= 0 && !sinFichas(Companero(P), U) &&
                 !(M == Companero(P) && JugadasPorPalo(U) > 4);
    } else {
      int c = 0, ultima = 0;
      for (int t = 1; t <= 28; ++t)
        if (Conocimiento(M, t) > 0) ++c, ultima = t;
      const bool identificada = c == 1 && Conocimiento(M, ultima) == 3 && llevaPalo(ultima, U);
      const bool casiAgotado =
          JugadasPorPalo(O) == 6 || (JugadasPorPalo(O) == 5 && !cierto(FichaJugada(HallaIndiceFicha(O))));
      const bool dobleUnico = HallaPoseedorFicha(O) == P && fichasRealesDelPalo(P, O) == 1;
      concluye = O == Tk && U != To && !identificada && !casiAgotado && R.ValorB != O && U != O &&
                 PuntosPalo(P, U) + PuntosPalo(Companero(P), U) > 0 && PalosAbiertos(P, R.ValorB) < 2 &&
                 !sinFichas(P, O) && !dobleUnico;
    }
  }
  if (concluye && !JugoPaloDespues(e.i, O)) {
    DescartaPalo(P, O, 1);
    AnotaAntecedente(propio ? cod::NotaSinPaloManoPropia : cod::NotaSinPaloManoRival, 0, 0);
  }
}

// The partner's strong suit not fed: the seat of the play lacks the tile
// that would have reopened it.
void ConcluyeSinFichaPaloFuerte(const Estudio& e) {
  const Jugada& R = e.R;
  const Integer M = e.M, P = e.P;
  if (!(M == P || M == Companero(P))) return;
  OrdenDe(M);
  const Jugada& salida = Jugadas(1);
  const int palos = M == JugadorSalida && salida.ValorA != salida.ValorB ? 2 : 1;
  if (R.ValorB == OrdenPalosJugador(M, 1) || (palos == 2 && R.ValorB == OrdenPalosJugador(M, 2))) return;
  if (PalosAbiertos(M, OrdenPalosJugador(M, 1)) <= 1 && M != JugadorSalida) return;
  for (int k = 1; k <= palos; ++k) {
    const Integer S = OrdenPalosJugador(M, k);
    for (int extremo = 1; extremo <= 2; ++extremo) {
      vb::step([&] {
        const Integer v = R.Extremos(extremo);
        const Integer t = HallaIndiceFicha(v, S);
        if (PuntosPalo(M, v) > 0 || Conocimiento(P, t) != 2 || t == fichaDe(R)) return;
        if (HallaPoseedorFicha(v, S) != P && !FichaJugadaDespues(e.i, t)) {
          Conocimiento(P, t) = 1;
          AnotaAntecedente(cod::NotaSinFichaPaloFuerte, v, S);
        }
      });
    }
  }
}

// The hanging double: the seat with the fewest tiles does not hold it.
void ConcluyeSinDobleColgado(const Estudio& e) {
  for (int extremo = 1; extremo <= 2; ++extremo) {
    vb::step([&] {
      const Integer v = e.R.Extremos(extremo);
      const Integer doble = HallaIndiceFicha(v);
      if (!(JugadasPorPalo(v) == 5 && !cierto(FichaJugada(doble)))) return;
      Integer w = -1;
      for (int s = 0; s <= 6; ++s)
        if (s != v && !cierto(FichaJugada(HallaIndiceFicha(v, static_cast<Integer>(s))))) w = static_cast<Integer>(s);
      if (Conocimiento(e.P, doble) >= 2 && Conocimiento(e.P, HallaIndiceFicha(v, w)) <= 1 &&
          HallaPoseedorFicha(v) != e.P && e.P == e.M) {
        Conocimiento(e.P, doble) = 1;
        if (!FichaJugadaDespues(e.i, doble)) AnotaAntecedente(cod::NotaSinDobleOtroExtremo, 0, 0);
      }
    });
  }
}

void EstudiaJugada(Integer i) {
  IndiceJugada = i;
  const Jugada& R = Jugadas(i);
  const Estudio e{i, R, R.Jugador, R.Extremos(1), R.Extremos(2), R.JugadorMenosFichas};

  if (esPaseORobo(R)) {
    // Draws after a draw tell nothing new, nor does the pass that ends them.
    if (i > 1 && Jugadas(i - 1).Lado == 8) return;
    vb::step([&] { DescartaPalo(e.P, e.E1, 0); });
    vb::step([&] { DescartaPalo(e.P, e.E2, 0); });
    OrdenesAlDia();
    vb::step([&] { PuntuaPase(i); });
    vb::step([&] { PalosFallados(e.P, e.E1) = vb::True; });
    vb::step([&] { PalosFallados(e.P, e.E2) = vb::True; });
    return;
  }

  vb::step([&] { ReglaTercera(e); });
  vb::step([&] { ReglaCuarta(e); });
  vb::step([&] { ConcluyeSinDobleIgualado(e); });

  bool cierre = false;
  if (i > 1) {
    vb::step([&] { cierre = ConcluyeFichaDeCierre(e); });
    if (!cierto(R.Pensada)) {
      vb::step([&] { DescartaPalo(e.P, e.E1, 0); });
      vb::step([&] { DescartaPalo(e.P, e.E2, 0); });
    }
  }

  if (i > 1 && e.P != JugadorEnTurno && cierto(R.NoDoble) && !cierre && esPareja() && nivel() > 90) {
    if (cierto(R.Pensada)) {
      vb::step([&] { ConcluyeSinPaloOtroExtremo(e); });
      vb::step([&] { ConcluyeSinFichaPaloFuerte(e); });
    }
    vb::step([&] { ConcluyeSinDobleColgado(e); });
  }

  vb::step([&] {
    const Integer t = fichaDe(R);
    for (int q = 1; q <= 4; ++q) Conocimiento(q, t) = 0;
  });
  vb::step([&] { AnotaFichaJugada(i); });
  vb::step(GuardaConocimiento);
  vb::step([&] { PuntuaFichaJugada(i); });
  OrdenesCaducan();
}

void ConocimientoInicial() {
  const Integer J = JugadorEnTurno;
  const Filas c;
  for (int p = 1; p <= 4; ++p) {
    const Integer v = p == J || EstadoDelJugador(p) == 2 ? 0 : 2;
    std::fill(c[p] + 1, c[p] + 29, v);
  }
  for (int h = 1; h <= HuecosMano(J); ++h) {
    const Integer t = HallaIndiceFicha(Manos(J, h, 1), Manos(J, h, 2));
    if (t == 0) continue;  // an emptied slot
    for (int p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) != 2) Conocimiento(p, t) = p == J ? 3 : 0;
  }
}

// A seat whose possible tiles are exactly as many as it holds holds them all.
void Completa() {
  const Filas c;
  for (int p = 1; p <= 4; ++p) {
    if (p == JugadorEnTurno) continue;
    const Integer* fila = c[p];
    int n = 0;
    for (int t = 1; t <= 28; ++t)
      if (fila[t] >= 1) ++n;
    if (n != FichasEnMano(p)) continue;
    for (int t = 1; t <= 28; ++t)
      if (fila[t] >= 1) AsignaFicha(t, static_cast<Integer>(p));
  }
}

// The leader has not played a suit of its opening tile since: when only one
// tile of that suit may still be in its hand, that tile is there. Returns
// whether it placed a tile.
bool PalosDelLider() {
  if (NumeroJugada <= 1) return false;  // no opening tile yet
  const Jugada& salida = Jugadas(1);
  const Integer L = JugadorSalida;
  bool cambia = false;
  const int caras = salida.ValorA == salida.ValorB ? 1 : 2;
  for (int k = 1; k <= caras; ++k) {
    vb::step([&] {
      const Integer f = k == 1 ? salida.ValorA : salida.ValorB;
      int a = 0, b = 0, c = 0, t2 = 0;
      for (int j = 2; j <= NumeroJugada - 1; ++j)
        if (Jugadas(j).Jugador == L && (Jugadas(j).ValorA == f || Jugadas(j).ValorB == f)) ++a;
      for (int t = 1; t <= 28; ++t) {
        if (!llevaPalo(t, f)) continue;
        const Integer v = Conocimiento(L, t);
        if (v == 2) ++b, t2 = t;
        if (v == 1 || v == 3) ++c;
      }
      if (a == 0 && b == 1 && c == 0) {
        AsignaFicha(t2, L);
        cambia = true;
      }
    });
  }
  return cambia;
}

// A tile that only one seat may hold is in that seat's hand.
void PoseedorUnico() {
  const Filas c;
  for (int t = 1; t <= 28; ++t) {
    int m = 0, unos = 0;
    Integer q = 0, conUno = 0;
    for (int p = 1; p <= 4; ++p) {
      if (c[p][t] == 2) ++m, q = static_cast<Integer>(p);
      if (c[p][t] == 1) ++unos, conUno = static_cast<Integer>(p);
    }
    if (m == 0 && unos == 1) m = 1, q = conUno;
    if (m != 1) continue;
    AsignaFicha(t, q);
    Integer* fila = c[q];
    int seguras = 0;
    for (int u = 1; u <= 28; ++u)
      if (fila[u] == 3) ++seguras;
    if (seguras == FichasEnMano(q)) {
      for (int u = 1; u <= 28; ++u)
        if (fila[u] != 3) fila[u] = 0;
      t = 0;  // scan again from the first tile
    }
  }
}

}  // namespace

bool JugoPaloDespues(Integer i, Integer Palo) {
  const Integer P = Jugadas(i).Jugador;
  for (int j = i + 1; j <= NumeroJugada - 1; ++j) {
    const Jugada& r = Jugadas(j);
    if (r.Jugador == P && (r.ValorA == Palo || r.ValorB == Palo)) return true;
  }
  return false;
}

bool FichaJugadaDespues(Integer i, Integer Ficha) {
  for (int j = i + 1; j <= NumeroJugada - 1; ++j)
    if (fichaDe(Jugadas(j)) == Ficha) return true;
  return false;
}

void CalculaPalosSinFichas() {
  // Per suit, the bits of its seven tiles; per seat, the bits of the tiles it may hold.
  static const std::array<std::uint32_t, 7> bitsPalo = [] {
    std::array<std::uint32_t, 7> b{};
    for (int s = 0; s <= 6; ++s)
      for (const Integer t : FichasDelPalo()[static_cast<std::size_t>(s)]) b[static_cast<std::size_t>(s)] |= 1u << t;
    return b;
  }();
  PalosSinFichas.fill(vb::False);
  static_assert(sizeof(std::uint32_t) * 8 > 28);
  if (Conocimiento.lbound(2) != 0 || Conocimiento.ubound(2) < 28 || PalosSinFichas.lbound(2) != 0 ||
      PalosSinFichas.ubound(2) < 6)
    throw vb::Error(vb::kSubscriptOutOfRange);
  for (int p = 1; p <= 4; ++p) {
    const Integer* conocido = Conocimiento.row(p);
    std::uint32_t posibles = 0;
    for (int t = 1; t <= 28; ++t)
      if (conocido[t] >= 2) posibles |= 1u << t;
    Integer* sin = PalosSinFichas.row(p);
    for (int s = 0; s <= 6; ++s) sin[s] = vb::toBool((posibles & bitsPalo[static_cast<std::size_t>(s)]) == 0);
  }
}

void RehaceSituacion() {
  vb::step(CuentaFichasReales);
  vb::step(ConocimientoInicial);
  pendientes = {};
  guardado.valido = false;
  for (int i = 1; i <= NumeroJugada - 1; ++i) vb::step([&] { EstudiaJugada(static_cast<Integer>(i)); });
  OrdenesAlDia();
  IndiceJugada = NumeroJugada > 1 ? NumeroJugada : Integer{1};

  vb::step([] {
    Integer sig = JugadorEnTurno;
    HallaJugadorSiguiente(sig);
    SiguienteEnTurno = sig;
    CompaneroEnTurno = Companero(sig);
  });
  vb::step([] {
    do {
      Completa();
    } while (PalosDelLider());
  });
  vb::step(PoseedorUnico);
  vb::step(CuentaFichasPorPalo);
  vb::step(OrdenaPalosControl);
  vb::step(HallaLideres);
  vb::step(HallaJugadorMenosFichas);
  vb::step(HallaUltimasFichas);
  vb::step(CalculaPalosSinFichas);
}
