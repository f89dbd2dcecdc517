#pragma once
// The settings vocabulary behind the owner-drawn controls: the value texts of
// every selector and the limits of every spin box, both keyed by IdControl,
// and the one place where a spin box's number reaches its setting.

#include "vb.h"

#include <QString>

#include <functional>

// Option texts are fixed fields of this many characters, blank-padded.
constexpr int kLargoTextoOpcion = 38;

struct RangoParametro {
  float Minimo = 0;
  float Maximo = 0;
  float Paso = 0;         // change of one arrow click
  QString Formato;        // display pattern of the value
  vb::Integer SinLimites = 0;  // non-zero: the spin box neither stops at nor clamps to the limits
  bool operator==(const RangoParametro&) const = default;
};

// (IdControl 0..36, value 0..6). Value 0 is never used; a selector's values
// run from 1 to the last entry before the first blank one. Readers trim.
extern vb::Array2<QString> TextosOpciones;
// By IdControl 0..99; only 81..84 are ever filled.
extern vb::Array<RangoParametro> RangosParametros;

// Blanks rows 1..36 and writes every selector's texts. Lists 17 and 19
// follow ModoDeJuego as it stands now; row 36 is left blank for the network code.
void CargaTextosOpciones();
// Limits of the spin boxes 81..84 from the settings table, the maxima of 82
// and 83 from NumeroJugadores and FichasPorJugador as they stand now.
// A limit that cannot be computed (no players) keeps its previous value.
void FijaLimitesParametros();
// The whole number a spin box's setting keeps for Valor: rounded half to even,
// then lowered as a reading of its records lowers it (a match target to a
// multiple of 5), so that what is shown and played is what is read back.
vb::Integer ValorGuardado(vb::Integer Parametro, double Valor);
// Stores a spin box's number as ValorGuardado gives it into the setting of its
// row in the settings table (81..84; other numbers are ignored). A new tile
// count also bounds the reserve.
void FijaParametroNumerico(vb::Integer Parametro, double Valor);

// Redraws spin box 83 of the rules dialog after the tile count lowered or
// kept the reserve. Filled by the rules dialog; empty does nothing.
extern std::function<void()> RedibujaSpinRemanentes;
