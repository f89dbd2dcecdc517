/*
 * Answers the network join prompt. The "Sí" and "No" buttons both go through Responde, which plays
 * the button sound, stores the answer in RespuestaEntrante and then clears
 * EsperaRespuestaEntrante. The seat selector and the help button have their own handlers.
 * PreparaPeticionEntrante binds all four to the window's controls and converts their integer
 * coordinates to float.
 */
#include "peticion_entrante.h"

#include "ayuda.h"
#include "controles.h"
#include "identificadores.h"
#include "layout_state.h"
#include "mesa.h"
#include "settings.h"
#include "sonidos.h"

namespace {

constexpr vb::Integer kSelectorPuesto = 36;
constexpr int kAyudaPartidaRed = 5100;

void Responde(vb::Boolean Respuesta) {
  ReproduceSonido(0, SonidoBoton);
  // The answer is stored before the wait flag is cleared, so it is already in place when the
  // waiting code reads it.
  RespuestaEntrante = Respuesta;
  EsperaRespuestaEntrante = vb::False;
}

}  // namespace

void Pic_Si_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { Responde(vb::True); }

void Pic_No_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { Responde(vb::False); }

void Pic_Selector_MouseDown(vb::Integer Index, int /*Button*/, int /*Shift*/, float X, float Y) {
  // Only a press inside the selector's button box counts (X 4..33, Y 14..34). For example, X = 3
  // or Y = 35 is ignored.
  const bool enBoton = 4 <= X && X <= 33 && 14 <= Y && Y <= 34;
  if (!enBoton || Index != kSelectorPuesto) return;
  platform::PictureBox& selector = Mesa().Pic_Selector(Index);
  PulsaSelector(selector, Index, PuestoEnLaMesa);
  selector.setFocus();
}

void Pic_BotAyuda_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  ReproduceSonido(0, SonidoBoton);
  vb::step([] { AbreAyuda(&Mesa(), kAyudaPartidaRed); });
}

void PreparaPeticionEntrante(VentanaMesa& mesa) {
  mesa.Pic_Si.onMouseDown = [](int b, int s, int x, int y) {
    Pic_Si_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Pic_No.onMouseDown = [](int b, int s, int x, int y) {
    Pic_No_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
  // Only selector 36 is bound here, which matches the Index check in Pic_Selector_MouseDown.
  mesa.Pic_Selector(kSelectorPuesto).onMouseDown = [](int b, int s, int x, int y) {
    Pic_Selector_MouseDown(kSelectorPuesto, b, s, static_cast<float>(x), static_cast<float>(y));
  };
  mesa.Pic_BotAyuda.onMouseDown = [](int b, int s, int x, int y) {
    Pic_BotAyuda_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  };
}
