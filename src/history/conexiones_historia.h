#pragma once
// The wiring of the history windows into the table window: the bar's buttons
// 5 to 7 open the statistics of the hand, the scoreboard and the history. The
// program calls it at start-up, beside ConectaHooksMesa, which sits below
// this folder and so cannot reach these windows itself.

void ConectaHooksHistoria();
