#include "orientacion.h"

#include "game_state.h"
#include "tiles.h"

namespace {

// The end of a tile that fits both equal ends.
// Right after the lead the side follows the seat, and so it does after a
// lead and a pass; later the tile goes to the shorter side.
vb::Integer LadoConExtremosIguales() {
  if (JugadorEnTurno < 1 || JugadorEnTurno > 4) throw vb::Error(vb::kSubscriptOutOfRange);
  const int p = JugadorEnTurno;
  if (NumeroJugada == 2) return p == 1 || p == 4 ? 1 : 2;
  if (NumeroJugada == 3 && Jugadas(2).Lado == 9) return p == 1 || p == 2 ? 2 : 1;
  return FichasRama(1) < FichasRama(2) ? 1 : 2;
}

void OrientaFicha() {
  if (NumeroJugada == 1) {
    // Seats 1 and 2 lead with the lower face towards end 2, seats 3 and 4 with the higher.
    const bool menorPrimero = JugadorEnTurno == 1 || JugadorEnTurno == 2;
    if (menorPrimero ? FichaEnJuegoA > FichaEnJuegoB : FichaEnJuegoB > FichaEnJuegoA) IntercambiaMitades();
    ExtremosCarro(2) = FichaEnJuegoA;
  } else if (ExtremosCarro(1) == ExtremosCarro(2)) {
    LadoEnJuego = LadoConExtremosIguales();
  } else if (FichaEnJuegoA != ExtremosCarro(LadoEnJuego)) {
    IntercambiaMitades();
  }
}

// The last candidate of the computer player with the faces of the clicked tile.
void EligeCandidatoPulsado() {
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
    if (JugadasPosibles(c, 1) == FichaEnJuegoA && JugadasPosibles(c, 2) == FichaEnJuegoB)
      JugadaElegida = static_cast<vb::Integer>(c);
  }
}

}  // namespace

void OrientaJugada() {
  FichaDoble = vb::toBool(FichaEnJuegoA == FichaEnJuegoB);
  vb::step([] { OrientaFicha(); });
  if (FichaPulsada && NumeroJugada > 1) vb::step([] { EligeCandidatoPulsado(); });
}
