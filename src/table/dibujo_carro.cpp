/*
 * Draws the line of play: clears the area inside the four hands' borders, redraws the boneyard
 * when fewer than four seats play, then draws each play's tile at the place and faces
 * RectangulosCarro holds for it, optionally tinting each half in its player's colour, and
 * refreshes the table once at the end.
 */
#include "dibujo_carro.h"

#include "form.h"
#include "game_state.h"
#include "hojas.h"
#include "layout_state.h"
#include "monton.h"
#include "primitivas.h"
#include "textos.h"
#include "ventana_mesa.h"

namespace {

constexpr platform::Color kBlanco = 0xFFFFFF;

void dibujaFicha(platform::Surface& mesa, int i) {
  const Jugada& j = Jugadas(i);
  // Draws and passes get no place from the layout, so their records are skipped.
  if (j.Lado != 1 && j.Lado != 2) return;
  const RectanguloCarro& r = RectangulosCarro(i);
  // BlancoX is the blank chosen by orientation and side of the centre column.
  DibujaEnmascarado(mesa, r.X, r.Y, r.Ancho, r.Alto, Pic_Fichas, r.BlancoX, 0, r.BlancoX, 100);
  DibujaCara(mesa, j.ValorA, r.Cara1X, r.Cara1Y, r.Vertical);
  DibujaCara(mesa, j.ValorB, r.Cara2X, r.Cara2Y, r.Vertical);
  if (ColorearFichas) {
    // Each half is a region of pure white of its own: the dividing line and
    // the pin part them, and the pips are not white.
    mesa.fillColor = static_cast<platform::Color>(ColoresJugadores(j.Jugador));
    // The fill starts 2 px inside each face anchor, within that half's white region.
    mesa.floodFill(r.Cara1X + 2, r.Cara1Y + 2, kBlanco);
    mesa.floodFill(r.Cara2X + 2, r.Cara2Y + 2, kBlanco);
  }
}

}  // namespace

void DibujaFichasMesa(vb::Integer HastaJugada) {
  vb::step([] {
    BorraZonaMesa(ManoOesteBorde + 1, ManoNorteBorde + 1, ManoEsteBorde - ManoOesteBorde - 1,
                  ManoSurBorde - ManoNorteBorde - 1);
  });
  vb::step([] {
    if (NumeroJugadores < 4) DibujaMonton(ManoEnCurso ? vb::False : vb::True);
  });
  for (int i = 1; i <= HastaJugada; ++i) {
    if (FormMesa == nullptr) continue;
    vb::step([&] { dibujaFicha(FormMesa->surface(), i); });
  }
  // One refresh after every tile is drawn.
  if (FormMesa != nullptr) FormMesa->refresh();
}
