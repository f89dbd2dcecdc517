/*
 * Holds the records' hook table and its reset, and passes the records' message boxes to the
 * engine's MuestraMensaje hook.
 */
#include "records_hooks.h"

#include "hooks.h"

VR_HOOKS(RecordsHooks, HooksRegistros);

void ReiniciaHooksRegistros() { HooksRegistros = RecordsHooks{}; }

void AvisaUsuario(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                  vb::Integer Ayuda) {
  platform::fire(Hooks.MuestraMensaje, Titulo, Mensaje, Lineas, Botones, Ayuda);
}
