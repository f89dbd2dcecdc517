#include "conexiones_opciones.h"

#include "botonera.h"
#include "normas.h"
#include "opciones.h"
#include "personal.h"

void ConectaHooksOpciones() {
  HooksBotonera.MuestraPersonal = MuestraPersonal;
  HooksBotonera.MuestraNormas = MuestraNormas;
  RedibujaSpinRemanentes = RedibujaSpinRemanentesNormas;
}
