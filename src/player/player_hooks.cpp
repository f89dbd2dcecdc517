/*
 * Holds the single PlayerHooks instance and the vecino wrappers the player calls through it. Most
 * wrappers forward through platform::fire or platform::ask; EsPaloSalida and NombraPoseedorFicha
 * call player code directly. ReiniciaHooksJugador empties every hook by assigning a fresh
 * PlayerHooks.
 */
#include "player_hooks.h"

#include "analisis_state.h"
#include "palos_salida.h"
#include "poseedor.h"

VR_HOOKS(PlayerHooks, HooksJugador);

void ReiniciaHooksJugador() { HooksJugador = PlayerHooks{}; }

namespace vecino {

void DibujaIndicadorPensada() { platform::fire(HooksJugador.DibujaIndicadorPensada); }

bool PuedeAconsejar() { return platform::ask(HooksJugador.PuedeAconsejar, false); }

void EscribeAntecedentes() { platform::fire(HooksJugador.EscribeAntecedentes); }

void RedactaAnalisis(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4) {
  platform::fire(HooksJugador.RedactaAnalisis, Codigo, P1, P2, P3, P4);
}

bool EsPaloSalida(vb::Integer Jugador, vb::Integer Valor) { return ::EsPaloSalida(Jugador, Valor); }

void NombraPoseedorFicha(vb::Integer Ficha, vb::Integer Jugador) {
  // Zeroed first, so any value ::NombraPoseedorFicha does not rewrite reads 0 rather than an
  // earlier tile's result.
  PoseedorFicha = 0;
  NumeroPosiblesPoseedores = 0;
  ::NombraPoseedorFicha(Ficha, Jugador);
}

void AnadeTextoAna(const QString& Texto) { platform::fire(HooksJugador.AnadeTextoAna, Texto); }

void MuestraBotoneraTutor(bool visible) { platform::fire(HooksJugador.MuestraBotoneraTutor, visible); }

}  // namespace vecino
