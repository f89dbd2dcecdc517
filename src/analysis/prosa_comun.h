#pragma once
// What the options and the conclusions writers share with their bodies: the
// catalogue look-up that appends a whole sentence or nothing, the checked
// continuation of the sentence before, counts in words and the checked reads
// of the computer player's tables.

#include <QString>
#include <QStringView>

#include <span>

#include "redaccion.h"
#include "vb.h"

namespace prosa {

// Finds the wording of Clave whose band holds Eleccion, fills it and appends
// it whole (another wording of Clave when the text already holds that very
// sentence); false, with nothing written, when the catalogue has no such
// wording or a placeholder is missing.
bool Escribe(std::span<const redaccion::Redaccion> Catalogo, int Clave, int Eleccion, const redaccion::Valores& v);

// The filled wording without appending it; nothing when Escribe would write nothing.
std::optional<QString> Redacta(std::span<const redaccion::Redaccion> Catalogo, int Clave, int Eleccion,
                               const redaccion::Valores& v);

// Removes the text's last character only when the text ends in Final (a full
// stop by default), so that a continuation never eats what it did not expect.
// False, with the text untouched, otherwise; the caller then writes nothing.
bool QuitaFinal(QStringView Final = u".");

// A count as the prose writes it: a word ("uno" .. "seis") for 1 to 6,
// digits for any other count, never an empty word.
QString Cuenta(int n);

// A seat as the prose names it: "tu compañero" for the partner of the seat
// in turn, otherwise its player's name (checked).
QString NombreAsiento(int Jugador);

// Criterion k of candidate c, both checked (c 0..42, k 0..240); raises
// vb::Error outside them, so the statement reading it is abandoned.
vb::Integer Criterio(int c, int k);

// The body listed for Codigo in the first family that lists it; a family is
// a function giving a table of {codigo, cuerpo}. Nothing when none lists it.
template <class Cuerpo, std::size_t N>
auto BuscaCuerpo(std::span<const Cuerpo> (*const (&Familias)[N])(), int Codigo) -> decltype(Cuerpo{}.cuerpo) {
  for (auto familia : Familias)
    for (const Cuerpo& c : familia())
      if (c.codigo == Codigo) return c.cuerpo;
  return nullptr;
}

}  // namespace prosa
