#pragma once
// Calls from the computer player into the subsystems around it: the thinking
// indicator of the table drawing, the analysis prose and its gate, and the
// hint button bar of the main window. Each hook is empty until its subsystem
// fills it at start-up; tests fill them with small fakes.

#include "hook.h"
#include "vb.h"

#include <QString>

#include <functional>

struct PlayerHooks {
  // Sweeps the pointing hand over the tiles of the seat in turn.
  std::function<void()> DibujaIndicadorPensada;
  // Whether the analysis prose may be written for this seat and moment.
  std::function<bool()> PuedeAconsejar;
  // Empties the analysis text and writes the antecedents of the hand.
  std::function<void()> EscribeAntecedentes;
  // Hands one analysis code and its four parameters to the prose, which
  // decides by its own gate whether to write it. The player never reads back.
  std::function<void(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4)>
      RedactaAnalisis;
  // Appends a fragment to the analysis text outside any section's gate (the
  // tail of the conclusions).
  std::function<void(const QString& Texto)> AnadeTextoAna;
  // Shows or hides the hint button bar.
  std::function<void(bool visible)> MuestraBotoneraTutor;
};

#define VR_HOOKS_PLAYER(X)                                                                         \
  X(DibujaIndicadorPensada) X(PuedeAconsejar) X(EscribeAntecedentes) X(RedactaAnalisis) \
  X(MuestraBotoneraTutor) X(AnadeTextoAna)
VR_HOOK_LIST(PlayerHooks, VR_HOOKS_PLAYER);
#undef VR_HOOKS_PLAYER

extern PlayerHooks HooksJugador;

// Empties every hook.
void ReiniciaHooksJugador();

// The calls as the player makes them: an empty hook does nothing and answers false.
namespace vecino {
void DibujaIndicadorPensada();
bool PuedeAconsejar();
void EscribeAntecedentes();
void RedactaAnalisis(vb::Integer Codigo, vb::Integer P1 = 0, vb::Integer P2 = 0, vb::Integer P3 = 0,
                     vb::Integer P4 = 0);
// What the player shares with the prose, which sits below it: called directly.
bool EsPaloSalida(vb::Integer Jugador, vb::Integer Valor);
// Clears PoseedorFicha and NumeroPosiblesPoseedores, then names the holder.
void NombraPoseedorFicha(vb::Integer Ficha, vb::Integer Jugador);
void AnadeTextoAna(const QString& Texto);
void MuestraBotoneraTutor(bool visible);
}  // namespace vecino
