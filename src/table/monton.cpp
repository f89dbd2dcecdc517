/*
 * Lays out and draws the boneyard block. CalculaDisposicionMonton sizes the block from the tiles
 * the deal left and wipes its area. DibujaMonton picks the edge and walks the slots two per rank,
 * recording each place and drawing only the slots up to FichasEnMonton.
 */
#include "monton.h"

#include "form.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "primitivas.h"
#include "table_state.h"
#include "ventana_mesa.h"

namespace {

bool fueraDelJuego(int p) { return EstadoDelJugador(p) != 1; }

}  // namespace

void CalculaDisposicionMonton() {
  // With three seats of seven tiles, 28 - 21 = 7 tiles make (7 + 1) / 2 = 4 ranks, which are 4 *
  // 49 + 3 * 5 = 211 px long.
  const int n = 28 - FichasPorJugador * NumeroJugadores;
  const int filas = static_cast<int>(vb::intFloor((n + 1) / 2.0));
  FilasMonton(0) = vb::fit16(filas);
  // Tiles 49 long, 5 apart; two rows of 25 with 5 between.
  const int largo = filas * 49 + (filas - 1) * 5;
  switch (LadoMonton) {
    case 1:
      OrigenX = 1;
      // The block is centred along its edge and is 56 px deep, room for two 25 px rows 30 px
      // apart.
      OrigenY = vb::cint((AltoMesa - largo) / 2.0);
      AnchoArea = 56;
      AltoArea = vb::fit16(largo + 1);
      break;
    case 2:
      OrigenX = vb::cint((AnchoMesa - largo) / 2.0);
      OrigenY = 1;
      AnchoArea = vb::fit16(largo + 1);
      AltoArea = 56;
      break;
    case 3:
      OrigenX = vb::fit16(AnchoMesa - 56);
      OrigenY = vb::cint((AltoMesa - largo) / 2.0);
      AnchoArea = 56;
      AltoArea = vb::fit16(largo + 1);
      break;
    case 4:
      OrigenX = vb::cint((AnchoMesa - largo) / 2.0);
      OrigenY = vb::fit16(AltoMesa - 57);
      AnchoArea = vb::fit16(largo + 1);
      AltoArea = 56;
      break;
    default:
      break;
  }
  // A block without ranks has a negative length: nothing to wipe.
  BorraZonaMesa(OrigenX, OrigenY, AnchoArea, AltoArea);
}

void DibujaMonton(vb::Boolean BocaArriba) {
  if (!PersonalAbierto) {
    // Unless the personalisation dialog holds the edge, the block goes to the first seat out of
    // play in the order 3, 1, 2, and otherwise to seat 4.
    if (fueraDelJuego(3)) {
      LadoMonton = 3;
    } else if (fueraDelJuego(1)) {
      LadoMonton = 1;
    } else if (fueraDelJuego(2)) {
      LadoMonton = 2;
    } else {
      LadoMonton = 4;
    }
  }
  CalculaDisposicionMonton();

  const bool deLado = LadoMonton == 1 || LadoMonton == 3;  // the block runs down a side edge
  const int filas = FilasMonton(0);
  int t = 0;
  for (int k = 1; k <= filas; ++k) {
    for (int c = 0; c <= 1; ++c) {
      ++t;
      // Row c = 0 is the outer one, nearer the table's edge.
      switch (LadoMonton) {
        case 1:
          PuntoX = vb::fit16(OrigenX + 30 * c);
          PuntoY = vb::fit16(OrigenY + 54 * (k - 1));
          break;
        case 2:
          PuntoX = vb::fit16(OrigenX + 54 * (k - 1));
          PuntoY = vb::fit16(OrigenY + 30 * c);
          break;
        case 3:
          // On the right and bottom edges the two rows swap, so row 0 stays the outer one.
          PuntoX = vb::fit16(OrigenX + 30 * (1 - c));
          PuntoY = vb::fit16(OrigenY + 54 * (k - 1));
          break;
        case 4:
          PuntoX = vb::fit16(OrigenX + 54 * (k - 1));
          PuntoY = vb::fit16(OrigenY + 30 * (1 - c));
          break;
        default:
          break;
      }
      FichaDibujoVertical = deLado ? 1 : 0;
      PosicionesMonton(t) = {PuntoX, PuntoY};
      // Every slot's place is recorded, including slots whose tile has been drawn, so each tile
      // keeps its place; only slots up to FichasEnMonton are drawn.
      if (t <= FichasEnMonton && FormMesa != nullptr) {
        platform::Surface& mesa = FormMesa->surface();
        if (BocaArriba) {
          // Face-up tiles on a side edge take seat 2's standing shape, and the others take seat
          // 1's lying shape.
          DibujaFichaPequena(mesa, Monton(t, 1), Monton(t, 2), PuntoX, PuntoY, deLado ? 2 : 1, vb::False);
        } else {
          DibujaContornoFicha(mesa, LadoMonton, PuntoX, PuntoY, FichaDibujoVertical);
        }
      }
    }
  }
  if (FormMesa != nullptr) FormMesa->refresh();
}
