#pragma once
// The wiring of the option dialogs into the table window: the bar's button 3
// opens the rules dialog, and a new tile count redraws its reserve. The
// program calls it at start-up, beside ConectaHooksMesa.

void ConectaHooksOpciones();
