#pragma once
// The options pop-up Pic_SelOpciones that a right click opens on the table:
// its rows with the highlight band and the mark of a mode that is on, and
// what each entry does (a dated copy of the match, the print dialog, the
// three hand-editing modes, the automatic sort of a hand).

#include "vb.h"

class VentanaMesa;

// Draws the rows of the entries OpcionMenuActiva allows at the last press
// point, kept inside the table; shown only when some entry is.
void MuestraOpciones();
void Pic_SelOpciones_MouseMove(int Button, int Shift, float X, float Y);
void Pic_SelOpciones_MouseUp(int Button, int Shift, float X, float Y);
// Sorts the hand of Jugador into groups by suit, the suit held most first,
// from FichasPorPalo as the situation analysis left it.
void OrdenaPorPreferencia(vb::Integer& Jugador);
// Asks, then saves a copy of the match in play under a new dated code.
void GuardaCopiaFechada();

// The pop-up's size, colours and handlers. The window calls it once.
void PreparaOpcionesMano(VentanaMesa& mesa);
