#pragma once
// The wordings of the antecedents on the suit a later play leaves open: a
// double into it (259), a suit opened for the first (260) or the second time
// (261), a suit another seat opened before (262). They choose their wording
// by the value of the other end before the play, so the bound of each
// wording is that value plus one, the last one 100.

#include <QString>
#include <span>

#include "redaccion.h"

// Code 259 when the open suit is a strong or preferred suit of a pair.
std::span<const redaccion::Redaccion> CatalogoSeDoblaPaloFuerte();

// Code 259 without that, and codes 260, 261 and 262.
std::span<const redaccion::Redaccion> CatalogoPalosAbiertos();

// What chooses the wording: the other end's value before the play.
int ValorOtroExtremoAntes();
// A value 0..6 there; any other writes nothing.
bool OtroExtremoEsCara();
// The open suit is a strong or preferred suit of a pair, as the play's
// record says, and the other end's value chooses a wording.
bool HayPaloFuerte();

// The phrase that names the open suit as a strong or preferred suit, or empty.
// Of the suit fields of the play's record, field 1 wins over 3, 3 over 2 and
// 2 over 4; a field with no suit (99) matches no face.
QString PaloFuerte();

// The placeholders these codes read beyond those of every code.
void AnotaPalosAbiertos(redaccion::Valores& v);
