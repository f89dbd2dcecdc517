#pragma once
// The match header, record 1 of a match file and the payload of network
// message 11: identity of the match, the four seats, the rules, the state of
// the match, the analysis window, the texts of an imported match and a
// six-column summary of every finished hand, in fixed columns of RegistroGeneral.

#include "game_state.h"
#include "record_file.h"

// Summaries of hands 1..kManosEnCabecera fit in the header.
constexpr int kManosEnCabecera = 522;

// Builds RegistroGeneral from the shared variables. Returns false when the
// match has more hands than the header keeps summaries for.
bool CodificaDatosGenerales();

// Reads record 1 of the open match file into RegistroGeneral and decodes it
// into the shared variables, repairing out-of-range settings. A record that
// cannot be read or does not hold together is refused through the message
// box: it returns false and every variable and the buffer stay as they were.
bool LeeDatosGenerales(platform::RecordFile& Fichero);

// Decodes the text already in RegistroGeneral as LeeDatosGenerales does.
bool DecodificaDatosGenerales();

// Whether Cabecera, a header record, is one the network match in memory wrote
// under its own code: such a save is made only at a hand's end, so it counts
// at least one hand and no more than the match has reached, each ended with
// the summary the match keeps for it.
bool CabeceraDeLaPartidaEnRed(const QString& Cabecera);

// Whether Cabecera is one the match in memory wrote under its own code while
// played here, at the hand it stands at now, still under way: the hands
// before ended as the match keeps them, and the match named alike (code,
// seat rotation, the texts of an import). What a user may change of it (the
// players' names, the seats, the rules, the title) names no other match.
bool CabeceraDeLaManoEnCurso(const QString& Cabecera);

// Registro, the shared record Codifica builds, as a save of the match in
// memory would write it, the shared record left as it was; empty when it
// cannot be built.
QString RegistroDeLaPartida(QString& Registro, bool (*Codifica)());

namespace registros {
class Respaldo;
// Keeps every variable the header decodes into, so a refused record can put them back.
void GuardaCabecera(Respaldo& r);
}  // namespace registros
