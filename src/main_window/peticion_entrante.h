#pragma once
// The in-table prompt for a network player asking to join (Pic_Entrante):
// the seat selector and the buttons "Sí", "No" and help. Network play shows
// the prompt and waits on EsperaRespuestaEntrante; these handlers only
// answer, leaving RespuestaEntrante and PuestoEnLaMesa for it to read.

#include "vb.h"

class VentanaMesa;

void Pic_Si_MouseDown(int Button, int Shift, float X, float Y);
void Pic_No_MouseDown(int Button, int Shift, float X, float Y);
// A press on the button of selector Index (36, the seat offered) moves the seat on.
void Pic_Selector_MouseDown(vb::Integer Index, int Button, int Shift, float X, float Y);
void Pic_BotAyuda_MouseDown(int Button, int Shift, float X, float Y);

// Connects the handlers above. The window calls it once.
void PreparaPeticionEntrante(VentanaMesa& mesa);
