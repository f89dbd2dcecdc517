#include "records_hooks.h"

RecordsHooks HooksRegistros;

void ReiniciaHooksRegistros() { HooksRegistros = RecordsHooks{}; }

void AvisaUsuario(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                  vb::Integer Ayuda) {
  // Without the help form the box shows without its help topic.
  if (HooksRegistros.MuestraMensajeAyuda)
    platform::fire(HooksRegistros.MuestraMensajeAyuda, Titulo, Mensaje, Lineas, Botones, Ayuda);
  else
    platform::fire(HooksRegistros.MuestraMensaje, Titulo, Mensaje, Lineas, Botones);
}
