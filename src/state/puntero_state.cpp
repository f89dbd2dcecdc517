/*
 * Defines the table-pointer and start-up globals that the header declares, and resets them.
 * ReiniciaEstadoPuntero puts every one back to zero, false or empty, and gives the options pop-up
 * its eleven entries again.
 */
#include "puntero_state.h"

vb::Integer CursorDeseado = 0;
vb::Integer FichaAmpliada = 0;
vb::Boolean AlFinalDeLaMano = vb::False;
vb::Integer PulsacionX = 0;
vb::Integer PulsacionY = 0;
vb::Integer BotonPulsado = 0;
vb::Integer JugadorOpciones = 0;
// constinit makes this array constant-initialised, so it already exists when the reset resizes it,
// whatever the order of dynamic initialisation.
constinit vb::Array<vb::Boolean> OpcionMenuActiva;
vb::Boolean OrdenandoFichas = vb::False;
vb::Boolean GirandoFichas = vb::False;
vb::Boolean IntercambiandoFichas = vb::False;
vb::Integer OpcionResaltada = 0;
vb::Integer JugadorOrigen = 0;
QString CarpetaPrograma;

void ReiniciaEstadoPuntero() {
  CursorDeseado = 0;
  FichaAmpliada = 0;
  AlFinalDeLaMano = vb::False;
  PulsacionX = 0;
  PulsacionY = 0;
  BotonPulsado = 0;
  JugadorOpciones = 0;
  OpcionMenuActiva.redim(0, 10);
  OrdenandoFichas = vb::False;
  GirandoFichas = vb::False;
  IntercambiandoFichas = vb::False;
  OpcionResaltada = 0;
  JugadorOrigen = 0;
  CarpetaPrograma.clear();
}
