/*
 * Holds the table window and cloth copy pointers. It erases any table rectangle by copying the
 * same rectangle back from the cloth copy.
 */
#include "ventana_mesa.h"

#include "controls.h"
#include "form.h"

platform::Form* FormMesa = nullptr;
platform::PictureBox* Pic_Marmol = nullptr;

void BorraZonaMesa(int X, int Y, int Ancho, int Alto) {
  if (FormMesa == nullptr || Pic_Marmol == nullptr || Ancho <= 0 || Alto <= 0) return;
  platform::bitBlt(FormMesa->surface(), X, Y, Ancho, Alto, Pic_Marmol->surface(), X, Y,
                   platform::RasterOp::SrcCopy);
}
