#pragma once
// The wordings of the antecedents on the control of the hand, passes and
// plays made without a choice (codes 296 to 299). These codes choose their
// wording by a number of the play, not by the die: 296, 297 and 298 by the
// value of end 1 before the play, 299 by the face left open; so the bound of
// each wording is that value plus one, the last one 100.

#include <span>

#include "redaccion.h"

// One wording per value for 296 (the seat takes the lead of its pair), 297
// (it takes the lead of the hand), 298 (a first pass at these ends) and 299
// (a play without a choice).
std::span<const redaccion::Redaccion> CatalogoControlYPases();

// Code 297 going on from the sentence of 296 of the same play: a clause that
// starts with ", ".
std::span<const redaccion::Redaccion> CatalogoSigueLiderPareja();

// Code 298 when the seat already passed at the same two ends.
std::span<const redaccion::Redaccion> CatalogoPasaDeNuevo();

// The fixed fragments the bodies of 298 and 299 build their suits from.
namespace frase_control {
inline constexpr const char* Ni = " ni ";
inline constexpr const char* YA = " y a ";
inline constexpr const char* Mas = "más ";
inline constexpr const char* NiTampoco = " ni tampoco ";
inline constexpr const char* La = "la ";
inline constexpr const char* El = "el ";
inline constexpr const char* QueQueda = " que queda";
}  // namespace frase_control
