#include "botonera_state.h"

vb::Boolean RecargarPartida = vb::False;
vb::Boolean ConectarRed = vb::False;
vb::Boolean ComenzarNuevaPartida = vb::False;
QString CodigoRestauracion;
vb::Boolean EsperaConexiones = vb::False;

void ReiniciaEstadoBotonera() {
  RecargarPartida = vb::False;
  ConectarRed = vb::False;
  ComenzarNuevaPartida = vb::False;
  CodigoRestauracion = QString(12, QLatin1Char(' '));
  EsperaConexiones = vb::False;
}
