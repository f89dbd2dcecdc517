#pragma once
// The wordings of the third play after a mixed lead (codes 34 to 43): the
// partner of the leader keeps both lead suits open, covers one of them or
// squares the ends. Codes 34 and 36, 35 and 37, 39 and 42 share their body.

#include <span>

#include "redaccion.h"

std::span<const redaccion::Redaccion> CatalogoTerceraTrasMixta();

// The placeholders of these wordings besides the frame's: {ElNumeroA} and
// {ElNumeroOtroExtremo} (article and number word, each agreeing with its own
// face), {NingunOtroExtremo}, {FichaIguala} (face A of play 3 and the other
// end, in digits) and {ClaseFicha} ("mixta" or "doble", by play 3's record).
void ValoresTerceraTrasMixta(redaccion::Valores& v);

namespace frase_tercera {
inline constexpr const char* Mixta = "mixta";
inline constexpr const char* Doble = "doble";
}  // namespace frase_tercera
