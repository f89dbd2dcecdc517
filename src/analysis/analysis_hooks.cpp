#include "analysis_hooks.h"

AnalysisHooks HooksAnalisis;

void ReiniciaHooksAnalisis() { HooksAnalisis = AnalysisHooks{}; }
