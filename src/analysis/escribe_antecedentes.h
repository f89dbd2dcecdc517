#pragma once
// The antecedents walk: at the start of each analysis, every play of the hand
// before the one now to be made is explained through RedactaAnalisis (its
// header, then the codes its shape and its record's facts call for, then the
// notes queued for it), and the section closes with the tiles known in each
// other seat's hand and the suits each lacks.

#include <QString>

#include <array>
#include <vector>

#include "vb.h"

// Empties the analysis text and writes the antecedents of the hand.
void EscribeAntecedentes();

// The codes the walk sends for the earlier play n (1 .. NumeroJugada - 1)
// after its header, in order; a queued note as its code with its two values.
// A code 0 marks where the play's notes begin (NotaYaEscrita is cleared
// there); it is never sent.
struct CodigoEnviado {
  vb::Integer Codigo = 0;
  vb::Integer P1 = 0;
  vb::Integer P2 = 0;
  bool operator==(const CodigoEnviado&) const = default;
};
std::vector<CodigoEnviado> CodigosJugada(int n);

// The lines of the two closing tables: 1..3 the tiles known in the hands of
// the three other seats, 4..6 the suits they lack, in playing order from the
// seat after the one in turn; an empty line for a seat with nothing to show.
std::array<QString, 7> LineasTablaAntecedentes();
