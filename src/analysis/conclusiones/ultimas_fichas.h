#pragma once
// The wordings of the conclusions on last tiles, firm tiles and passes, for
// the read-through of the tutor's prose and the tests that sweep them.

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoUltimasFichas();
