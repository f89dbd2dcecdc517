#include "conexiones_opciones.h"

#include "botonera.h"
#include "impresor.h"
#include "normas.h"
#include "opciones.h"
#include "raton_mesa.h"

void ConectaHooksOpciones() {
  HooksBotonera.MuestraNormas = MuestraNormas;
  HooksRaton.MuestraImpresor = ImprimirPantallaYDatos;
  RedibujaSpinRemanentes = RedibujaSpinRemanentesNormas;
}
