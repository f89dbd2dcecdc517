#include "palos_salida.h"

#include "game_state.h"

bool EsPaloSalida(vb::Integer Jugador, vb::Integer Valor) {
  if (Jugador != JugadorSalida || Jugadas.ubound() < 1) return false;
  const Jugada& salida = Jugadas(1);
  // A record not yet written holds zeros, which would pass for the blank.
  if (salida.Lado != 1 && salida.Lado != 2) return false;
  return Valor == salida.ValorA || Valor == salida.ValorB;
}
