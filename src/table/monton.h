#pragma once
// The boneyard of a game of fewer than four seats: a block of two rows of
// small tiles along the edge of a seat that takes no part. The block is sized
// by the boneyard the deal left, so it keeps its place as tiles are drawn;
// a drawn tile leaves its place empty.

#include "vb.h"

// FilasMonton(0) and the block's area (OrigenX, OrigenY, AnchoArea, AltoArea)
// for LadoMonton; wipes that area back to the cloth.
void CalculaDisposicionMonton();

// Chooses LadoMonton (kept while the personalisation dialog is open), lays the
// block out, records the place of every boneyard tile in PosicionesMonton, draws
// the tiles still in the boneyard (face up when BocaArriba) and refreshes the table.
void DibujaMonton(vb::Boolean BocaArriba);
