#include "conexiones_historia.h"

#include "botonera.h"
#include "estadis.h"
#include "historic.h"
#include "marcador.h"

void ConectaHooksHistoria() {
  // Button 7: the history window.
  HooksBotonera.MuestraHistorico = MuestraHistorico;
  // Buttons 5 and 6 of the bar: the statistics of the hand and the scoreboard.
  HooksBotonera.MuestraEstadis = MuestraEstadis;
  HooksBotonera.MuestraMarcador = MuestraMarcador;
}
