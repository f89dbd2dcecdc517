#pragma once
// The gate and the routing of the analysis codes: whether the tutor may write
// for the seat in turn, and which section writer takes a code.

#include "vb.h"

// The section boxes of the analysis window; the opening-lead advice shares
// the box of the conclusions.
constexpr int kCasillaAntecedentes = 71;
constexpr int kCasillaOpciones = 72;
constexpr int kCasillaConclusiones = 73;

// The seat in turn is played by hand in the "Parejas" mode, holds at least two
// tiles, and neither the hint nor the move recorder is running.
bool PuedeAconsejar();

// A box counts as ticked when its value is not 0.
bool SeccionAnalisisMarcada(int Casilla);

// The writer that takes Codigo now, by the gate, the code's range, the
// section boxes and the tiles of the seat in turn; Ninguno drops the code.
enum class Redactor { Ninguno, Antecedente, Opcion, Conclusion, Salida };
Redactor DestinoAnalisis(vb::Integer Codigo);

// Lets the code through its section's gate to at most one writer; a code of
// no section, or of a section whose box is unticked, leaves no trace. No
// failure of a writer reaches the caller.
void RedactaAnalisis(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4);

// The section writers: the antecedents' in antecedentes.cpp, the options' in
// opciones/, the conclusions' in conclusiones/, the opening lead's in
// redacta_salida.cpp.
void RedactaAntecedente(vb::Integer Codigo, vb::Integer P1, vb::Integer P2);
void RedactaOpcion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4);
void RedactaConclusion(vb::Integer Codigo, vb::Integer P1, vb::Integer P2);
void RedactaSalida(vb::Integer Codigo, vb::Integer P1, vb::Integer P2);
