/*
 * Defines the interface kit's shared variables, none with an initialiser, and ReiniciaEstadoKit,
 * which puts each one back to zero or vb::False, so message boxes are shown and waited for again.
 */
#include "kit_state.h"

vb::Integer CursorActual;
vb::Long BaseEspera;
vb::Integer LineasMensaje;
vb::Integer BotonesMensaje;
vb::Integer AyudaMensaje;
vb::Boolean RespuestaMensaje;
vb::Boolean MensajesSinRespuesta;
vb::Boolean SinAnimaciones;
vb::Integer AnchoVentana;
vb::Integer AnchoMesa;
vb::Integer AltoMesa;

void ReiniciaEstadoKit() {
  CursorActual = 0;
  BaseEspera = 0;
  LineasMensaje = 0;
  BotonesMensaje = 0;
  AyudaMensaje = 0;
  RespuestaMensaje = vb::False;
  MensajesSinRespuesta = vb::False;
  SinAnimaciones = vb::False;
  AnchoVentana = 0;
  AnchoMesa = 0;
  AltoMesa = 0;
}
