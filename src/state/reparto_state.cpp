/*
 * Defines the deal state and its reset, which resizes the grids and empties the queue and the deal
 * record. Also defines ColaMensajesRed's members that filter the queue by connection.
 */
#include "reparto_state.h"

vb::Array2<vb::Boolean> FichasPorRepartir;
vb::Array<vb::Boolean> FichaMarcadaReparto;
vb::Array<vb::Boolean> PuedeSalir;
ColaMensajesRed ColaRed;
QString ManoRecibida;
float SegundosEspera;

void ReiniciaEstadoReparto() {
  // Both faces span 0..9, wider than the 0..6 the header says are ever set.
  FichasPorRepartir.redim(0, 9, 0, 9);
  FichaMarcadaReparto.redim(0, 28);
  PuedeSalir.redim(0, 4);
  ColaRed.clear();
  ManoRecibida.clear();
  SegundosEspera = 0;
}

void ColaMensajesRed::QuitaDe(vb::Integer Origen) {
  // The messages from other connections keep their order of arrival.
  cola_.removeIf([&](const MensajeCola& m) { return m.Origen == Origen; });
}

int ColaMensajesRed::Cuenta(vb::Integer Origen) const {
  int n = 0;
  for (const MensajeCola& m : cola_)
    if (m.Origen == Origen) ++n;
  return n;
}
