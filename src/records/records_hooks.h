#pragma once
// Calls from the records into subsystems built on top of them. Each hook is
// empty until its subsystem fills it; an empty hook does nothing.

#include "vb.h"

#include <QString>

#include <functional>

struct RecordsHooks {
  // The kit's modal message box: title, text, number of text lines, button set (1 "Salir").
  std::function<void(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones)>
      MuestraMensaje;
};

extern RecordsHooks HooksRegistros;

// Empties every hook.
void ReiniciaHooksRegistros();
