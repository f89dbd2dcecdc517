/*
 * Holds the table's sprite sheets, loading each from the resource path :/sheets/ into a surface
 * sized to its image, and draws masked cells from them.
 */
#include "hojas.h"

#include "controles.h"

platform::Surface Pic_Fichas;
platform::Surface Pic_PunNeg;
platform::Surface Pic_Puntitos;
platform::Surface Pic_BmpVario;

// The resources are compiled into this static library; naming them here keeps the
// linker from dropping them. Must stay outside any namespace.
static void registraRecursosMesa() { Q_INIT_RESOURCE(table); }

namespace {

bool carga(platform::Surface& hoja, const char* nombre) {
  const QImage imagen = platform::loadPicture(QStringLiteral(":/sheets/") + QLatin1String(nombre));
  if (imagen.isNull()) return false;
  hoja = platform::Surface(imagen.width(), imagen.height());
  hoja.setPicture(imagen);
  return true;
}

}  // namespace

bool CargaHojasMesa() {
  registraRecursosMesa();
  bool ok = carga(Pic_Fichas, "Fichas.png");
  // Each load runs even after an earlier one fails, because the call comes before && ok. The
  // result is false if any load failed.
  ok = carga(Pic_PunNeg, "PunNeg.png") && ok;
  ok = carga(Pic_Puntitos, "Puntitos.png") && ok;
  ok = carga(Pic_BmpVario, "BmpVario.png") && ok;
  ok = carga(Pic_BmpContr, "BmpContr.png") && ok;
  return ok;
}

void DibujaEnmascarado(platform::Surface& destino, int x, int y, int ancho, int alto,
                       const platform::Surface& hoja, int imagenX, int imagenY, int mascaraX,
                       int mascaraY) {
  // The mask, ANDed in first, turns the opaque pixels black. XORing the image then writes its
  // colours there and leaves the rest unchanged, where the image is black.
  platform::bitBlt(destino, x, y, ancho, alto, hoja, mascaraX, mascaraY, platform::RasterOp::SrcAnd);
  platform::bitBlt(destino, x, y, ancho, alto, hoja, imagenX, imagenY, platform::RasterOp::SrcInvert);
}
