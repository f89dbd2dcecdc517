#include "hooks.h"

EngineHooks Hooks;

void ReiniciaHooks() { Hooks = EngineHooks{}; }
