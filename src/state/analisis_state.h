#pragma once
// The tutor's analysis text and the values its writers share between calls:
// the continuation flag, the sentence counter of the play being explained and
// the results of the last holder look-up. Booleans hold -1/0.

#include <QString>

#include <map>
#include <utility>

#include "vb.h"

// The analysis text, its only store: CR LF counts as two characters and an
// accented letter as one, as the writers count offsets. Changed only through
// AnadeTextoAna, BorraUltimoCaracterAnalisis and VaciaTextoAnalisis.
extern QString TextoAnalisis;
// The next fragment continues an open sentence: its first letter goes in lower case.
extern vb::Boolean ContinuaFrase;
// Sentences of the play being explained; odd names the mover, even says "este jugador".
extern vb::Integer ContadorSujeto;
// Conclusion codes the writer has taken since the conclusions' header; the
// player reads it to learn whether anything was said of the chosen play.
extern vb::Integer ContadorFrases;
// A conclusion since the header has named the chosen tile; the player names
// it in a sentence of its own when none did.
extern vb::Boolean FichaElegidaNombrada;
// Cleared before the notes of a play; the first note of some codes sets it so
// that the next one of the same play reads as a repeat.
extern vb::Boolean NotaYaEscrita;
// Where the sentence on the seat taking the lead of its pair ended, in the
// play explained now; -1 when that play has none. The sentence on the seat
// taking the lead of the hand goes on from it only then.
extern vb::Long FinFraseLiderPareja;
// Where the last warning against a candidate's close ended, and the sentence
// it was; -1 when none. The next warning of the same pass goes on from it
// only while the text still ends there.
extern vb::Long FinAvisoCierre;
extern vb::Integer FraseAvisoCierre;
// Where the options and the conclusions sections begin in the text; the
// analysis window's jump buttons go there.
extern vb::Long InicioOpciones;
extern vb::Long InicioConclusiones;

// The wording each antecedent code last took, by its catalogue and code: the
// play and the wording. The next play that writes the code takes another
// wording when it has one, so consecutive plays never read word for word
// alike. Emptied when the antecedents start again.
struct RedaccionUsada {
  int jugada = 0;
  const void* redaccion = nullptr;
};
extern std::map<std::pair<const void*, int>, RedaccionUsada> RedaccionesUsadas;

// ---- The last NombraPoseedorFicha ----
extern vb::Integer PoseedorFicha;             // the seat known to hold (or to have played) the tile; 0 none
extern vb::Integer NumeroPosiblesPoseedores;  // seats that may hold it, counted only when none is known
extern QString FrasePoseedor;                 // the phrase naming them; empty when nobody may hold it

void ReiniciaEstadoAnalisis();
