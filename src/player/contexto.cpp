/*
 * Fills the shared player-state variables that describe one candidate tile, records the first
 * criteria of its row and opens its options prose. ContextoCandidato takes the faces from
 * JugadasPosibles, works out its end, which doubles are down, and how it leaves the covered suit A
 * and the open suit B. It does this through small helpers over the played count per suit and the
 * seat's own holdings, and TodasLasManosConocidas feeds the estimate margin. Each assignment runs
 * in its own vb::step, and later steps read flags set by earlier ones, so their order matters.
 */
#include "contexto.h"

#include "caras.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "tiles.h"

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;

bool jugada(Integer a, Integer b) { return cierto(FichaJugada(ficha(a, b))); }

Integer jugadas(Integer palo) { return JugadasPorPalo(palo); }
Integer mias(Integer palo) { return FichasPorPalo(JugadorEnTurno, palo); }

// The suit's last tile but its double, or its very last: laying it spends the suit.
bool agota(Integer palo) { return jugadas(palo) == 6 || (jugadas(palo) == 5 && !jugada(palo, palo)); }

// A seat known to hold the double as its only tile keeps the suit alive.
bool dobleUltimaConocida(Integer palo) {
  const Integer doble = ficha(palo, palo);
  for (int p = 1; p <= 4; ++p)
    if (Conocimiento(p, doble) == 3 && FichasEnMano(p) == 1) return true;
  return false;
}

// What is left of the open suit B before the candidate: two tiles with its
// double played, or three with the double among them.
bool dosSinDoble(Integer B) { return jugadas(B) == 5 && jugada(B, B); }
bool tresConDoble(Integer B) { return jugadas(B) == 4 && !jugada(B, B); }
bool dobleMio(Integer palo) { return HallaPoseedorFicha(palo) == JugadorEnTurno; }

}  // namespace

bool TodasLasManosConocidas() {
  // row(p) is indexed from the lower bound, so the bounds are checked to make fila[t] tile t for 1
  // to 28; otherwise a subscript error is thrown.
  if (Conocimiento.lbound(2) != 0 || Conocimiento.ubound(2) < 28) throw vb::Error(vb::kSubscriptOutOfRange);
  int conocidas = 0;
  for (int p = 1; p <= 4; ++p) {
    // Only seats in state 1 are counted, and the count must equal NumeroJugadores.
    if (EstadoDelJugador(p) != 1) continue;
    const Integer* fila = Conocimiento.row(p);
    int seguras = 0;
    for (int t = 1; t <= 28; ++t) seguras += fila[t] == 3 ? 1 : 0;
    if (seguras == FichasEnMano(p)) ++conocidas;
  }
  return conocidas == NumeroJugadores;
}

void ContextoCandidato(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = JugadasPosibles(c, 1), B = JugadasPosibles(c, 2);
  FichaAnalizadaA = A;
  FichaAnalizadaB = B;
  FichaDoble = vb::toBool(A == B);
  FichaNoDoble = vb::toBool(A != B);
  const bool mixta = A != B;

  // A face that fits both ends is studied on end 1.
  vb::step([&] { ExtremoJugada = A == ExtremosCarro(1) ? 1 : 2; });
  // 3 - ExtremoJugada swaps 1 and 2; V is read after the step, so a faulted step leaves the value
  // held before.
  OtroExtremo = static_cast<Integer>(3 - ExtremoJugada);
  vb::step([] { ValorOtroExtremo = ExtremosCarro(OtroExtremo); });
  const Integer V = ValorOtroExtremo;

  vb::step([&] { DobleCaraUnidaJugado = vb::toBool(jugada(A, A)); });
  vb::step([&] { DobleCaraLibreJugado = vb::toBool(jugada(B, B)); });
  vb::step([&] { DobleOtroExtremoJugado = vb::toBool(jugada(V, V)); });

  // Five of suit A are down but not its double, so only A-A and this tile remain; playing it
  // leaves the double alone.
  vb::step([&] { CondicionAnalisis1 = vb::toBool(jugadas(A) == 5 && mixta && !jugada(A, A)); });
  vb::step([&] {
    // B would show at both ends, with four B down and two in hand, or three down, the double still
    // out, and three in hand, or two when dobleMio(B) fails.
    const bool cuatro = jugadas(B) == 4 && mias(B) == 2;
    const bool tres = jugadas(B) == 3 && !jugada(B, B) && (mias(B) == 3 || (mias(B) == 2 && !dobleMio(B)));
    PuntasIguales = vb::toBool(B == V && (cuatro || tres));
  });
  vb::step([&] { CondicionAnalisis2 = vb::toBool(mixta && agota(B)); });
  // Runs after the step above so it can overrule it, and still runs if that step faulted.
  vb::step([&] {
    if (!jugada(B, B) && dobleUltimaConocida(B)) CondicionAnalisis2 = vb::False;
  });
  // Reads CondicionAnalisis2 after its override, so these steps cannot be reordered.
  vb::step([&] { CondicionAnalisis3 = vb::toBool(cierto(CondicionAnalisis2) && agota(A)); });
  vb::step([&] {
    if (!jugada(A, A) && dobleUltimaConocida(A)) CondicionAnalisis3 = vb::False;
  });
  // The seat keeps the last mixed tile of B, or another seat holds it.
  vb::step([&] {
    CondicionAnalisis4 = vb::toBool(mixta && ((dosSinDoble(B) && mias(B) == 2) ||
                                              (tresConDoble(B) && (mias(B) == 3 || (mias(B) == 2 && !dobleMio(B))))));
  });
  vb::step([&] {
    CondicionAnalisis5 = vb::toBool(mixta && ((dosSinDoble(B) && mias(B) == 1) ||
                                              (tresConDoble(B) && (mias(B) == 1 || (mias(B) == 2 && dobleMio(B))))));
  });
  vb::step([&] {
    if (!cierto(CondicionAnalisis4) && !cierto(CondicionAnalisis5)) return;
    const Integer propia = ficha(A, B);
    // Takes the lowest-numbered unplayed mixed tile with face B other than the candidate; the hand
    // holding it is not checked.
    for (Integer t = 1; t <= 28; ++t) {
      const Integer alta = HallaCaraMayor(t), baja = HallaCaraMenor(t);
      if ((alta == B || baja == B) && alta != baja && !cierto(FichaJugada(t)) && t != propia) {
        FichaCaraLibre = t;
        return;
      }
    }
  });
  vb::step([&] { CondicionAnalisis6 = vb::toBool(mixta && agota(A)); });
  vb::step([&] {
    DejaFichaCierre = vb::toBool(mixta && !jugada(B, V) && ficha(A, B) != ficha(B, V) &&
                                 (dosSinDoble(B) || tresConDoble(B)) && agota(V));
  });
  vb::step([&] {
    CondicionAnalisis7 = vb::toBool(OrdenPalos(1) == B && PuntosPalo(J, B) + PuntosPalo(Companero(J), B) > 0 &&
                                    FichasEnMano(J) <= 5);
  });
  // True when the seat holds every B tile still out, e.g. 3 down and 4 in hand.
  vb::step([&] { CondicionAnalisis8 = vb::toBool(mias(B) == 7 - jugadas(B)); });
  // Half of what is left, rounded up: with 3 down, (8 - 3) / 2 = 2 of the 4 remaining; with 2
  // down, 3 of 5.
  vb::step([&] { DominaPaloLibre = vb::toBool(mias(B) >= vb::intDiv(8 - jugadas(B), 2)); });
  vb::step([&] { DominaPaloUnido = vb::toBool(mias(A) >= vb::intDiv(8 - jugadas(A), 2)); });
  vb::step([] { ManosConocidas = vb::toBool(TodasLasManosConocidas()); });
  vb::step([&] {
    // Single precision, the half going to the even whole number (20.5 gives 20).
    const float nivel = static_cast<float>(100 - NivelDelJuego(J)) / 4.0f;
    // Level 82, character 2, hands not all known: 18 / 4 = 4.5 plus (4 - 2) * 4 = 8 gives 12.5,
    // which rounds to 12.
    const float duda = cierto(ManosConocidas) ? 0.0f : static_cast<float>((4 - CaracterDelJugador(J)) * 4);
    MargenEstimacion = vb::cint(nivel + duda);
  });

  // The header goes out only after the whole context is set and OpcionExplicada names c.
  OpcionExplicada = c;
  vb::step([] { vecino::RedactaAnalisis(cod::OpcionCabecera); });

  vb::step([&] { CriteriosJugada(c, crit::AhorcaDoble) = CondicionAnalisis1; });
  vb::step([&] { CriteriosJugada(c, crit::DejaFirme) = CondicionAnalisis5; });
  vb::step([&] { CriteriosJugada(c, crit::FirmePaloLibre) = FichaCaraLibre; });
  vb::step([&] { CriteriosJugada(c, crit::UneConPaloSalida) = vb::toBool(vecino::EsPaloSalida(JugadorSalida, A)); });
  vb::step([&] {
    // 2 of B down and 3 held leave 2 elsewhere, a balance of 1; times character 2 and 2 for the
    // pair's leader gives 4. The product is taken in long long before vb::fit16.
    const long long mine = mias(B), otras = 7 - jugadas(B) - mine;
    const int lider = J == LiderPareja ? 2 : 1;
    CriteriosJugada(c, crit::BalancePaloLibre) = vb::fit16((mine - otras) * CaracterDelJugador(J) * lider);
  });

  vb::step([] { vecino::RedactaAnalisis(cod::OpcionPalosFicha); });
}
