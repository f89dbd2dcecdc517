/*
 * Provides the shared analysis hooks and a way to empty them.
 */
#include "analysis_hooks.h"

VR_HOOKS(AnalysisHooks, HooksAnalisis);

// A default-constructed AnalysisHooks leaves both hooks empty, so the prose writes no sections.
void ReiniciaHooksAnalisis() { HooksAnalisis = AnalysisHooks{}; }
