#pragma once
// Calls from the engine into subsystems that are built on top of it (the
// drawing of the table, the computer player, the records, the network, the
// message box). Each hook is empty until its subsystem fills it; an empty
// hook does nothing.

#include <functional>

struct EngineHooks {
  // Shows the pass signal of JugadorEnTurno.
  std::function<void()> SenalaPase;
};

extern EngineHooks Hooks;

// Empties every hook.
void ReiniciaHooks();
