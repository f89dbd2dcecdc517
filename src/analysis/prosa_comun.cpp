/*
 * Implements the helpers shared by the prose writers. Catalogue look-ups either give a complete
 * filled wording or nothing. Appending a sentence avoids one the analysis text already holds. A
 * guarded trim removes the text's last character, and the name and criteria tables are read with
 * checks.
 */
#include "prosa_comun.h"

#include "analisis_state.h"
#include "game_state.h"
#include "nombres.h"
#include "texto_analisis.h"

namespace prosa {

std::optional<QString> Redacta(std::span<const redaccion::Redaccion> Catalogo, int Clave, int Eleccion,
                               const redaccion::Valores& v) {
  const redaccion::Redaccion* r = redaccion::BuscaRedaccion(Catalogo, Clave, Eleccion);
  if (!r) return std::nullopt;
  return redaccion::Rellena(r->texto, v);
}

bool Escribe(std::span<const redaccion::Redaccion> Catalogo, int Clave, int Eleccion, const redaccion::Valores& v) {
  // A whole sentence already written takes another wording of its code.
  const auto frase = redaccion::RellenaSinRepetir(Catalogo, redaccion::BuscaRedaccion(Catalogo, Clave, Eleccion), v,
                                                  TextoAnalisis);
  // A wording that cannot be filled leaves TextoAnalisis untouched, so no partial sentence is ever
  // appended.
  if (!frase) return false;
  AnadeTextoAna(*frase);
  return true;
}

bool QuitaFinal(QStringView Final) {
  // An empty Final is refused because endsWith would match any text and the last character would
  // be removed unchecked.
  if (Final.isEmpty() || !TextoAnalisis.endsWith(Final)) return false;
  BorraUltimoCaracterAnalisis();
  return true;
}

QString Cuenta(int n) {
  if (n >= 1 && n <= 6) return NombresNumeros(n);
  return QString::number(n);
}

QString NombreAsiento(int Jugador) {
  if (Jugador == Companero(JugadorEnTurno)) return QStringLiteral("tu compañero");
  return redaccion::NombreJugador(Jugador);
}

vb::Integer Criterio(int c, int k) {
  return CriteriosJugada(static_cast<vb::Integer>(c), static_cast<vb::Integer>(k));
}

}  // namespace prosa
