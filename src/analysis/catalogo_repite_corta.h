#pragma once
// The wordings of the flags a later play carries from the computer player's
// evaluation: it cuts a strong suit of the opponents (203), repeats a strong
// suit of the mover (202), or equals the ends to the suit opened at the other
// end (204). 202 chooses its wording by face A (with or without the ends
// equalled), 203 by face B, so the bound of such a wording is the face plus
// one, the last one 100; 204 chooses by the hand's die.

#include <QString>
#include <span>

#include "redaccion.h"

// 202 when the play equals the ends, and when it does not.
std::span<const redaccion::Redaccion> CatalogoRepiteIgualando();
std::span<const redaccion::Redaccion> CatalogoRepite();
// 203: the main sentence, and the clause that goes on from it when the
// other end shows a strong suit of the mover's pair.
std::span<const redaccion::Redaccion> CatalogoCortaPalo();
std::span<const redaccion::Redaccion> CatalogoCortaRespetando();
// 204.
std::span<const redaccion::Redaccion> CatalogoIgualaAPaloAbierto();

// The clause of 203 when the play also left the same value at both ends.
inline constexpr const char* kCortaEIguala = " y, además, ha igualado la cadena a {PaloB}.";

// Writes the body of 202, 203 or 204 for the play IndiceJugada from the
// placeholders every code shares; false for any other code. 203 goes on from
// its own sentence only, removing the full stop it has just written.
bool RedactaRepiteOCorta(int Codigo, const redaccion::Valores& v);
