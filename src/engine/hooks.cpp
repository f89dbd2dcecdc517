/*
 * Defines the Hooks instance; ReiniciaHooks empties every hook by assigning a fresh EngineHooks.
 */
#include "hooks.h"

VR_HOOKS(EngineHooks, Hooks);

void ReiniciaHooks() { Hooks = EngineHooks{}; }
