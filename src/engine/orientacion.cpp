#include "orientacion.h"

#include "game_state.h"
#include "tiles.h"

#include <utility>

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

void OrientaFicha(Movimiento& M) {
  if (NumeroJugada == 1) {
    // Seats 1 and 2 lead with the lower face towards end 2, seats 3 and 4 with the higher.
    const bool menorPrimero = JugadorEnTurno == 1 || JugadorEnTurno == 2;
    if (menorPrimero ? M.A > M.B : M.B > M.A) std::swap(M.A, M.B);
    ExtremosCarro(2) = M.A;
  } else if (ExtremosCarro(1) == ExtremosCarro(2)) {
    M.Lado = LadoConExtremosIguales();
  } else if (M.A != ExtremosCarro(M.Lado)) {
    std::swap(M.A, M.B);
  }
}

// The last candidate of the computer player with the faces of the clicked tile.
void EligeCandidatoPulsado(const Movimiento& M) {
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
    if (JugadasPosibles(c, 1) == M.A && JugadasPosibles(c, 2) == M.B)
      JugadaElegida = static_cast<vb::Integer>(c);
  }
}

}  // namespace

void OrientaJugada(Movimiento& M) {
  FichaDoble = vb::toBool(M.A == M.B);
  vb::step([&] { OrientaFicha(M); });
  if (FichaPulsada && NumeroJugada > 1) vb::step([&] { EligeCandidatoPulsado(M); });
}
