#pragma once
// The wordings of the advice on the opening lead (codes 900 to 914), by the
// hand's die: three bands for every code but 900 (one wording) and 913 (two).
// A code whose paragraph depends on the hand as well keeps those wordings in
// a table of their own, which the writer picks first when its case holds.

#include <span>

#include "redaccion.h"

// The wording of each code in the common case.
std::span<const redaccion::Redaccion> CatalogoSalida();

// Code 906 when the seat lacks the tile of the double's suit and its second
// suit and leads the double's suit with another one it holds.
std::span<const redaccion::Redaccion> CatalogoSalidaOtroPalo();

// Code 906 when the double itself goes out.
std::span<const redaccion::Redaccion> CatalogoSalidaConDoble();

// Code 912 when the second double has no companion.
std::span<const redaccion::Redaccion> CatalogoSalidaSegundaSola();

// The title and the fixed fragments the placeholders are built from.
namespace frase_salida {
inline constexpr const char* Titulo = "       ANÁLISIS DE LA SALIDA";
inline constexpr const char* Raya = "       =====================";
inline constexpr const char* OtraFicha = "otra ficha";
inline constexpr const char* FichasMas = " fichas más";
inline constexpr const char* UnaFicha = "una ficha";
inline constexpr const char* Fichas = " fichas";
inline constexpr const char* Y = " y ";
inline constexpr const char* Coma = ", ";
inline constexpr const char* AbreLista = " (";
inline constexpr const char* CierraLista = ")";
inline constexpr const char* SegundaNo = "la segunda no";
inline constexpr const char* NingunaOtra = "ninguna otra";
inline constexpr const char* DeEllas = " de ellas";
inline constexpr const char* Las = "las ";
inline constexpr const char* SoloUna = "sólo una está acompañada";
inline constexpr const char* DeEllasEstan = " de ellas están acompañadas";
inline constexpr const char* Estan = " están acompañadas";
}  // namespace frase_salida
