#include "player_hooks.h"

PlayerHooks HooksJugador;

void ReiniciaHooksJugador() { HooksJugador = PlayerHooks{}; }

namespace vecino {

void DibujaIndicadorPensada() {
  if (HooksJugador.DibujaIndicadorPensada) HooksJugador.DibujaIndicadorPensada();
}

bool PuedeAconsejar() { return HooksJugador.PuedeAconsejar && HooksJugador.PuedeAconsejar(); }

void EscribeAntecedentes() {
  if (HooksJugador.EscribeAntecedentes) HooksJugador.EscribeAntecedentes();
}

void RedactaAnalisis(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4) {
  if (HooksJugador.RedactaAnalisis) HooksJugador.RedactaAnalisis(Codigo, P1, P2, P3, P4);
}

bool EsPaloSalida(vb::Integer Jugador, vb::Integer Valor) {
  return HooksJugador.EsPaloSalida && HooksJugador.EsPaloSalida(Jugador, Valor);
}

void MuestraBotoneraTutor(bool visible) {
  if (HooksJugador.MuestraBotoneraTutor) HooksJugador.MuestraBotoneraTutor(visible);
}

}  // namespace vecino
