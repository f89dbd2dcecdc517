#pragma once
// The wordings of the antecedents on what a play from the fifth on did to one
// tile: a double key let in (210), a seat's known last tile let in (213) or
// cut off (218), the firm tile of the open suit kept or left (223, 224), a
// hanged double (246), a closing threat on this end or the other (280, 281),
// a key or closing tile with the open suit's double to come (290) and a
// closing turned down (292).
//
// Each body writes one sentence from a table, chosen by the die or by a face
// of the play as its table says; some then replace its full stop by one or two
// clauses of their own (an extension), each from a table too.

#include <span>

#include "redaccion.h"

// By the die: 210; 280 after a mixed tile; 281.
std::span<const redaccion::Redaccion> CatalogoLlavesYRamas();
// By the die: 280 after a double.
std::span<const redaccion::Redaccion> CatalogoRamaDoblada();
// By face B: 213.
std::span<const redaccion::Redaccion> CatalogoEntradaUltima();
// By face B: 218 after a mixed tile, and after a double.
std::span<const redaccion::Redaccion> CatalogoCortaRama();
std::span<const redaccion::Redaccion> CatalogoCortaRamaDoble();
// 223 when the mover keeps the firm tile (by the die), when the seat in turn
// cannot tell whether the mover or another seat has it (by face B), and when
// another seat has it (by face B).
std::span<const redaccion::Redaccion> CatalogoSeQuedaFirme();
std::span<const redaccion::Redaccion> CatalogoFirmeEnManos();
std::span<const redaccion::Redaccion> CatalogoDejaFirme();
// By face B: 246.
std::span<const redaccion::Redaccion> CatalogoAhorcaDoble();
// By face A: 290 for a double key, and for a closing tile.
std::span<const redaccion::Redaccion> CatalogoLlaveDoble();
std::span<const redaccion::Redaccion> CatalogoFichaCierre();
// By face B: 224 and 292, which name no holder.
std::span<const redaccion::Redaccion> CatalogoFirmeYCierre();

// The face that met the old end, which chooses the wording of 290.
int CaraCubierta();

// The conditions of the tables above.
bool JugadaDoble();
// The seat in turn knows the seat of 213 (218) holds the tile the record names.
bool ConoceUltimaEntrada();
bool ConoceUltimaCortadaMixta();
bool ConoceUltimaCortadaDoble();
// The mover holds (or played) the firm tile of 223.
bool SeQuedaLaFirme();
// No holder of it is known and the mover is among the seats that may hold it.
bool FirmeQuizaDelQueJuega();
// 290 for a double key rather than a closing tile.
bool EsLlaveDoble();

// The placeholders of every code that are cheap and hold no holder: the
// open suit with its article, its last number, the doubles of faces A and B.
void AnotaLlavesYCierres(redaccion::Valores& v);

// The placeholders of one group of bodies, holder phrase included.
void AnotaRamaCierre(redaccion::Valores& v);    // 210, 280, 281
void AnotaEntradaUltima(redaccion::Valores& v);  // 213
void AnotaCortaRama(redaccion::Valores& v);     // 218
void AnotaFirme(redaccion::Valores& v);         // 223
void AnotaAhorcaDoble(redaccion::Valores& v);   // 246

// The extensions of the sentence just written by the code's body: each
// replaces its full stop and brings its own. Valores are those of every code;
// each adds its group's own again.
void ExtiendeRamaCierre(int Codigo, const redaccion::Valores& v);
void ExtiendeEntradaUltima(int Codigo, const redaccion::Valores& v);
void ExtiendeFirme(int Codigo, const redaccion::Valores& v);
void ExtiendeAhorcaDoble(int Codigo, const redaccion::Valores& v);
void ExtiendeLlaveCierre(int Codigo, const redaccion::Valores& v);
