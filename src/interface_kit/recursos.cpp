#include "recursos.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registraRecursos() { Q_INIT_RESOURCE(kit); }

void InicializaRecursosKit() {
  static const bool hecho = (registraRecursos(), true);
  (void)hecho;
}
