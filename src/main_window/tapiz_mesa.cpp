#include "tapiz_mesa.h"

#include "files_state.h"
#include "kit_state.h"
#include "mesa.h"
#include "settings.h"
#include "tapiz.h"

namespace {

constexpr int kAnchoTextura = 640, kAltoTextura = 512;

// A material index the window has no picture for takes the first one past
// the plain felt, as the settings file repairs it.
constexpr int kTexturaSustituta = 1;

}  // namespace

void DibujaTapizMesa() {
  VentanaMesa& mesa = Mesa();
  platform::Surface& marmol = mesa.Pic_Marmol.surface();
  marmol.clearPicture();

  if (TipoDeDiseno == 1) {
    marmol.setBackColor(static_cast<platform::Color>(ColorTapiz));
  } else {
    const int indice = mesa.Ima_TexturaMesa.existe(TexturaTapiz) ? TexturaTapiz : kTexturaSustituta;
    if (TipoDeDiseno == 2 || TipoDeDiseno == 3) marmol.setPicture(mesa.Ima_TexturaMesa(indice).picture());
    if (TipoDeDiseno == 3) MatizaTextura(marmol, kAnchoTextura, kAltoTextura, false);
    // The tile repeats right, then the whole band repeats down; copies past the edge are clipped.
    for (int x = kAnchoTextura; x < AnchoMesa; x += kAnchoTextura) {
      platform::bitBlt(marmol, x, 0, kAnchoTextura, kAltoTextura, marmol, 0, 0, platform::RasterOp::SrcCopy);
    }
    for (int y = kAltoTextura; y < AltoMesa; y += kAltoTextura) {
      platform::bitBlt(marmol, 0, y, AnchoMesa, kAltoTextura, marmol, 0, 0, platform::RasterOp::SrcCopy);
    }
  }
  mesa.surface().setPicture(marmol.image());
}
