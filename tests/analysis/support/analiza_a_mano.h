#pragma once
// The computer player's analysis of the seat in turn in a real hand, taken as
// if the seat were played by hand with every section box ticked, each code it
// sends handed to the test instead of the prose.

#include <utility>

#include "analysis_hooks.h"
#include "decision.h"
#include "game_state.h"
#include "player_hooks.h"

namespace prueba {

// Runs the analysis with `redacta` as the player's code sender; the seat's
// control, the sender and the boxes are put back after it.
template <class Redacta>
void AnalizaAMano(Redacta&& redacta) {
  const vb::Integer J = JugadorEnTurno;
  const vb::Integer control = ControlDelJuego(J);
  const auto real = HooksJugador.RedactaAnalisis;
  ControlDelJuego(J) = 1;
  HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
  HooksJugador.RedactaAnalisis = std::forward<Redacta>(redacta);
  AnalizaJugada();
  HooksJugador.RedactaAnalisis = real;
  HooksAnalisis.ValorSeccionAnalisis = nullptr;
  ControlDelJuego(J) = control;
}

}  // namespace prueba
