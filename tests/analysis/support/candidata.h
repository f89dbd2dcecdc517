#pragma once
// One candidate of the options section on the tutor's table: Lucía (seat 1)
// in turn with Ana as her partner, Íñigo (2) next and José (4) the other
// rival; and what one code writes after the candidate's header.

#include <QString>

#include "mesa_tutor.h"
#include "muestra_mesa.h"

namespace prueba {

inline const QString kCabecera = QStringLiteral("[4/2]:");

// The candidate joins with a and leaves b open; v shows at the other end.
inline void CandidataEstudiada(int a, int b, int v) {
  PreparaTutor();
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  LiderContrarios = 2;
  OpcionExplicada = 1;
  NumeroJugada = 9;
  muestra::FichaEstudiada(a, b, v);
}

using muestra::Criterio;

// The text the code adds after a header, the frame's separating blank included.
inline QString Opcion(int Codigo, int P1 = 0, int P2 = 0, int P3 = 0) {
  TextoAnalisis = kCabecera;
  ContinuaFrase = vb::False;
  RedactaOpcion(static_cast<vb::Integer>(Codigo), static_cast<vb::Integer>(P1), static_cast<vb::Integer>(P2),
                static_cast<vb::Integer>(P3), 0);
  return TextoAnalisis.mid(kCabecera.size());
}

}  // namespace prueba
