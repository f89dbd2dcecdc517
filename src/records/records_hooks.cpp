#include "records_hooks.h"

RecordsHooks HooksRegistros;

void ReiniciaHooksRegistros() { HooksRegistros = RecordsHooks{}; }

void AvisaUsuario(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                  vb::Integer Ayuda) {
  if (HooksRegistros.MuestraMensajeAyuda)
    HooksRegistros.MuestraMensajeAyuda(Titulo, Mensaje, Lineas, Botones, Ayuda);
  else if (HooksRegistros.MuestraMensaje)
    HooksRegistros.MuestraMensaje(Titulo, Mensaje, Lineas, Botones);
}
