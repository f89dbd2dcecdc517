#include "conexiones_opciones.h"

#include "botonera.h"
#include "normas.h"
#include "opciones.h"

void ConectaHooksOpciones() {
  HooksBotonera.MuestraNormas = MuestraNormas;
  RedibujaSpinRemanentes = RedibujaSpinRemanentesNormas;
}
