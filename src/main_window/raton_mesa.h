#pragma once
// The mouse and the table surface of `mesa`: the hit test of the hands, the
// pointer that tells what a click would do there, the enlarged copy of a
// tile of the seat in turn, and the presses and clicks that turn into
// flags for the waiting match loop and deal. The handlers never play a tile
// themselves: they leave FichaElegida and FichaPulsada and end the local wait.

#include <functional>

#include "hook.h"
#include "vb.h"

class VentanaMesa;

// The options pop-up's call into the print dialog, which is built after the
// table window. Empty: nothing happens.
struct HooksRatonMesa {
  // The print dialog, shown modally (the options pop-up's "Imprimir pantalla + datos").
  std::function<void()> MuestraImpresor;
};

#define VR_HOOKS_MOUSE(X) X(MuestraImpresor)
VR_HOOK_LIST(HooksRatonMesa, VR_HOOKS_MOUSE);
#undef VR_HOOKS_MOUSE

extern HooksRatonMesa HooksRaton;

void ReiniciaHooksRaton();

// Hit test of the four hands at table point (X, Y): JugadorBajoRaton,
// FichaBajoRaton and AlFinalDeLaMano. Exacta gives slot 0 between tiles.
void HallaJugadorYFicha(vb::Integer X, vb::Integer Y, vb::Boolean Exacta);

// The hit test of the exchange mode, shared by the hover and the release:
// as HallaJugadorYFicha, exact, with JugadorBajoRaton 0 over a seat that has
// a play in this hand. True when the slot under the point holds a tile in a
// face-up hand.
vb::Boolean HallaHuecoIntercambio(vb::Integer X, vb::Integer Y);

// The window's handlers, also entered directly by the procedures that simulate them.
void Form_MouseMove(int Button, int Shift, float X, float Y);
void Form_MouseDown(int Button, int Shift, float X, float Y);
void Form_MouseUp(int Button, int Shift, float X, float Y);
void Form_Click();
void Pic_Mover_MouseUp(int Button, int Shift, float X, float Y);

// Connects the handlers above to the table window. The window calls it once.
void PreparaRatonMesa(VentanaMesa& mesa);
