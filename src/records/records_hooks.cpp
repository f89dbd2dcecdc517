#include "records_hooks.h"

RecordsHooks HooksRegistros;

void ReiniciaHooksRegistros() { HooksRegistros = RecordsHooks{}; }
