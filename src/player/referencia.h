#pragma once
// Reasoning that several middle-game steps share: the reference suits of a
// seat, the walk that finds who lays the double key a candidate leaves, and
// the estimate of the pips each side keeps if the hand is then blocked. They
// work on the variables of player_state.h: the caller sets the input just
// before the call and reads the outputs just after it.

#include "vb.h"

// In: JugadorReferencia (the seat in turn or a rival). Out: PalosReferencia(1..2),
// the side's two best suits that it has shown it wants, 99 for none.
void HallaPalosReferencia();

// In: PaloConsultado, and the candidate context (A, B, V, DejaFichaCierre).
// Out: FichaLlave, HayGanador, FichaGanadora, JugadorLlave, GanadorIncierto,
// CierrePosible, and FichasJugadasAlCierre ready for EstimaPuntosCierre.
// Visits each active seat at most once, the seat in turn last.
void AnalizaLlaveDoble();

// The pips each seat and side would keep in a blocked hand, from what the
// seat in turn knows, leaving out the tiles of FichasJugadasAlCierre. Sets
// PuntosJugador, PuntosPareja, DiferenciaCierre and CierreFavorable, and the
// EstimacionCandidato row of Candidato unless it is 0. A fault travels to the caller.
void EstimaPuntosCierre(const vb::Integer& Candidato);
