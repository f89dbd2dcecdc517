#pragma once
// The Spanish names of the pip values, the suits and the months, for the
// analysis prose and the dates. They never change during a run, so they are
// constant from the start and need no filling nor reset.

#include "vb.h"

#include <QString>

extern const vb::Array<QString> NombresNumeros;  // 0..6: a pip value in the singular ("blanca" .. "seis")
extern const vb::Array<QString> NombresPalos;    // 0..6: a suit in the plural ("blancas" .. "seises")
extern const vb::Array<QString> NombresMeses;    // 0..12: "Enero" .. "Diciembre"; element 0 empty
