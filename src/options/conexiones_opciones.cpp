#include "conexiones_opciones.h"

#include "botonera.h"
#include "impresor.h"
#include "normas.h"
#include "opciones.h"
#include "raton_mesa.h"
#include "personal.h"

void ConectaHooksOpciones() {
  HooksBotonera.MuestraPersonal = MuestraPersonal;
  HooksBotonera.MuestraNormas = MuestraNormas;
  HooksRaton.MuestraImpresor = ImprimirPantallaYDatos;
  RedibujaSpinRemanentes = RedibujaSpinRemanentesNormas;
}
