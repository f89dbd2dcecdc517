#pragma once
// The one wiring of the engine's calls to the windows, the computer player
// and the records, shared by the program and the tests of whole matches.

// Fills every member of Hooks (engine/hooks.h) whose subsystem exists with
// the real procedure, network play and its set-up included. The history
// windows above this folder are wired by ConectaHooksHistoria.
void ConectaHooksMesa();
