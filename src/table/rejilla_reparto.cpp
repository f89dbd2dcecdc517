/*
 * Redraws the manual-deal grid tile by tile. Each tile's higher face picks its row and its lower
 * face picks its column. Its cell is first erased from the cloth copy, and the tile is drawn again
 * only while it is still to be dealt.
 */
#include "rejilla_reparto.h"

#include "drawing_state.h"
#include "form.h"
#include "layout_state.h"
#include "primitivas.h"
#include "reparto_state.h"
#include "sonidos.h"
#include "tiles.h"
#include "ventana_mesa.h"

namespace {

// The pitch is wider than the cell (39 against 25, 57 against 49), so erasing one cell never
// touches its neighbours.
constexpr int kPasoX = 39, kPasoY = 57;      // from one cell to the next
constexpr int kCeldaAncho = 25, kCeldaAlto = 49;

}  // namespace

void DibujaFichasReparto(vb::Boolean ConSonido) {
  for (vb::Integer t = 1; t <= 28; ++t) {
    const vb::Integer h = HallaCaraMayor(t);
    const vb::Integer l = HallaCaraMenor(t);
    // For the 6/2 tile the column is 2 and the row is 6, so its cell sits 78 right and 342 down
    // from the grid origin.
    OrigenX = vb::fit16(OrigenRepartoX + kPasoX * l);
    OrigenY = vb::fit16(OrigenRepartoY + kPasoY * h);
    BorraZonaMesa(OrigenX, OrigenY, kCeldaAncho, kCeldaAlto);
    const bool marcada = FichaMarcadaReparto(t) != 0;
    // A marked tile that is being dragged keeps its cell empty, since the erase above has already
    // cleared it.
    if (FichasPorRepartir(h, l) && !(marcada && ArrastrandoReparto) && FormMesa != nullptr) {
      DibujaFichaPequena(FormMesa->surface(), h, l, OrigenX, OrigenY, 2, vb::toBool(marcada));
    }
    if (FormMesa != nullptr) FormMesa->refresh();
    if (ConSonido) ReproduceSonido(0, SonidoMoverFicha);
  }
}
