#include "reparto_state.h"

vb::Array2<vb::Boolean> FichasPorRepartir;
vb::Array<vb::Boolean> FichaMarcadaReparto;
vb::Array<vb::Boolean> PuedeSalir;
QString ColaRed;
QString ManoRecibida;
float SegundosEspera;

void ReiniciaEstadoReparto() {
  FichasPorRepartir.redim(0, 9, 0, 9);
  FichaMarcadaReparto.redim(0, 28);
  PuedeSalir.redim(0, 4);
  ColaRed.clear();
  ManoRecibida.clear();
  SegundosEspera = 0;
}
