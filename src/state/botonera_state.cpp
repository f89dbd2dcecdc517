/*
 * Defines the dialogs' pending actions for the button bar and resets them.
 */
#include "botonera_state.h"

vb::Boolean RecargarPartida = vb::False;
vb::Boolean ConectarRed = vb::False;
vb::Boolean ComenzarNuevaPartida = vb::False;
std::function<void()> SalidaDeLaRed;
QString CodigoRestauracion;
vb::Boolean EsperaConexiones = vb::False;

void ReiniciaEstadoBotonera() {
  RecargarPartida = vb::False;
  ConectarRed = vb::False;
  ComenzarNuevaPartida = vb::False;
  SalidaDeLaRed = nullptr;
  // Twelve spaces keep the code at its fixed width of 12 characters.
  CodigoRestauracion = QString(12, QLatin1Char(' '));
  EsperaConexiones = vb::False;
}
