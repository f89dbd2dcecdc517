#pragma once
// Calls from the table window into subsystems built after it. Each hook is
// empty until its subsystem fills it; tests fill them with small fakes.

#include <functional>

#include "hook.h"
#include "vb.h"

struct HooksVentanaMesa {
  // Whether the analysis window is to show for the seat in turn; it places the
  // window when it is. Empty: the window stays hidden.
  std::function<vb::Boolean()> DecideVentanaAnalisis;
};

#define VR_HOOKS_TABLE_WINDOW(X) X(DecideVentanaAnalisis)
VR_HOOK_LIST(HooksVentanaMesa, VR_HOOKS_TABLE_WINDOW);
#undef VR_HOOKS_TABLE_WINDOW

extern HooksVentanaMesa HooksMesa;

// Empties every hook.
void ReiniciaHooksMesa();

// The call as the window makes it: an empty hook answers False.
namespace vecinoMesa {
vb::Boolean DecideVentanaAnalisis();
}
