#pragma once
// The record of one hand, record h + 1 of a match file and the payload of
// network message 12: the counters of the hand, the four hands of tiles, the
// boneyard and one 60-column block per play, in fixed columns of RegistroMano.

#include "game_state.h"
#include "record_file.h"

// Plays 1..kJugadasEnRegistro fit in a hand record.
constexpr int kJugadasEnRegistro = 56;

// Builds RegistroMano from the current hand. Returns false when the hand has
// more plays than the record holds (the first kJugadasEnRegistro are written).
bool CodificaDatosMano();

// Reads record Mano + 1 of the open match file into RegistroMano and decodes
// it into the current hand; the state that follows from the plays is rebuilt
// by RecalculaJugadas, except the slots of a hand with no deal on record (no
// play, not under way), which stay as saved. NumeroMano is not changed. A record that cannot be
// read or does not hold together is refused through the message box: it
// returns false and the hand in memory and the buffer stay as they were.
bool LeeDatosMano(vb::Integer Mano, platform::RecordFile& Fichero);

// Decodes the text already in RegistroMano as LeeDatosMano does for hand Mano.
bool DecodificaDatosMano(vb::Integer Mano);

// The hand in memory, as a record read it, has not begun: dealt, not under
// way, with no tile on the line. No hand ends before its lead, so whatever
// result an earlier build saved for it, it counts nothing. A record with no
// slots stands for one that was refused, whose result the header keeps.
bool ManoSinEmpezar();

namespace registros {
class Respaldo;
// Keeps every variable of the hand in play that a hand record decodes into
// (the position, the plays and the tables built from them), so they can be put back.
void GuardaMano(Respaldo& r);
}  // namespace registros
