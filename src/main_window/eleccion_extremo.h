#pragma once
// The end choice: when the tile the user clicked fits both open ends of the
// line, an arrow comes up beside each end, pointing back at it, and the match
// loop waits until the user clicks one. Ima_FlechaDer stands for end 1 and
// Ima_FlechaIzq for end 2, whichever way each points.

#include "vb.h"

class VentanaMesa;

// Shows the arrows with two blinks and a tick each, then processes window
// events until an arrow is clicked; answers the end (1 or 2). Clearing
// EsperaExtremo from elsewhere also ends the wait, answering end 1.
// The window shows the default pointer meanwhile and the hourglass after.
vb::Integer EsperaEleccionExtremo();

// Places both arrows beside their open ends and gives each the picture that
// points back along its arm; does not show them.
void ColocaFlechasExtremos();

// The arrows' clicks: while the end choice waits, end 1 or 2 is chosen.
void Ima_FlechaDer_Click();
void Ima_FlechaIzq_Click();

// Gives the four hidden arrow images their pictures (1 right, 2 down, 3 left,
// 4 up) and the two arrows their click handlers. The window calls it once.
void PreparaFlechas(VentanaMesa& mesa);
