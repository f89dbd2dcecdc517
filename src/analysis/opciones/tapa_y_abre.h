#pragma once
// The wordings of the comment on the suits a candidate covers and opens, for
// the read-through of the tutor's prose and the tests that sweep them.

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoTapaYAbre();
