#pragma once
// What the analysis prose asks of the analysis window, which is built on top
// of it: the values of the three section boxes. Empty until the window fills
// it; an empty hook reads every box as unticked, so nothing is written.

#include "hook.h"

#include <functional>

#include "vb.h"

struct AnalysisHooks {
  // The value of the section box Indice (71 antecedents, 72 options, 73
  // conclusions and opening lead): 0 unticked, 1 ticked, 2 greyed.
  std::function<int(int Indice)> ValorSeccionAnalisis;
  // The computer player's reply test for the candidate under study
  // (respuesta.h): may Jugador answer its open face with the tile B-Valor?
  // The player is built on top of the prose; an empty hook answers no.
  std::function<bool(vb::Integer Jugador, vb::Integer Valor)> PuedeResponderJugador;
};

#define VR_HOOKS_ANALYSIS(X) X(ValorSeccionAnalisis) X(PuedeResponderJugador)
VR_HOOK_LIST(AnalysisHooks, VR_HOOKS_ANALYSIS);
#undef VR_HOOKS_ANALYSIS

extern AnalysisHooks HooksAnalisis;

// Empties every hook.
void ReiniciaHooksAnalisis();
