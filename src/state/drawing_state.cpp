/*
 * Defines the drawing and handler state; the reset sets the line break to CR LF and returns every
 * flag, the held slot and the recorder mode to false or 0.
 */
#include "drawing_state.h"

constinit QString SaltoLinea;  // constant-initialised: the reset may run first
vb::Boolean FichaCogidaOrdenando;
vb::Boolean FichaCogidaIntercambiando;
vb::Integer HuecoArrastre;
vb::Boolean ArrastrandoReparto;
vb::Integer ModoGrabadora;

void ReiniciaEstadoDibujo() {
  SaltoLinea = QStringLiteral("\r\n");
  FichaCogidaOrdenando = vb::False;
  FichaCogidaIntercambiando = vb::False;
  HuecoArrastre = 0;
  ArrastrandoReparto = vb::False;
  ModoGrabadora = 0;
}
