/*
 * Holds the wordings for the antecedents of codes 259 to 262, and the helpers that decide on the
 * strong-suit variant and fill its extra placeholders. Both tables are handed out as spans. The
 * key for a wording is ValorOtroExtremo, read through ValorOtroExtremoAntes. HayPaloFuerte joins
 * the 0..6 check on that value with a nonempty PaloFuerte phrase, which is the condition that fits
 * the strong-suit table. AnotaPalosAbiertos registers four placeholders as lambdas, and every
 * helper reads shared globals: IndiceJugada selects the play record and FichaAnalizadaB the open
 * suit.
 */
#include "catalogo_palos_abiertos.h"

#include <utility>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "palos_salida.h"
#include "player_state.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

// Other end 0 .. 6, one wording each.
constexpr Redaccion kSeDoblaFuerte[] = {
    {cod::SeDobla, 1, "{SujetoM} se ha doblado a {PaloB}, {PaloFuerte}."},
    {cod::SeDobla, 2, "Con esta ficha, {Sujeto} se dobla a {PaloB}, {PaloFuerte}."},
    {cod::SeDobla, 3, "{SujetoM} se dobla a {PaloB}, que es {PaloFuerte}."},
    {cod::SeDobla, 4, "{SujetoM} se ha doblado al palo de {PaloB}, que es {PaloFuerte}."},
    {cod::SeDobla, 5, "Esta ficha doble de {Sujeto} deja abierto el palo de {PaloB}, {PaloFuerte}."},
    {cod::SeDobla, 6, "{SujetoM} se dobla a {PaloB}, que es {PaloFuerte}."},
    {cod::SeDobla, 100, "Doblándose, {Sujeto} deja abierto el palo de {PaloB}, {PaloFuerte}."},
};

// Four codes share this table, each with seven wordings keyed 1 to 6 and 100, so only the code
// field of an entry keeps the groups apart. With the other end at 2, the bound-3 wording of the
// code asked for applies.
constexpr Redaccion kPalosAbiertos[] = {
    // A double into a suit that is nobody's strong suit.
    {cod::SeDobla, 1, "{SujetoM} se ha doblado al palo de {PaloB}."},
    {cod::SeDobla, 2, "Con esta ficha, {Sujeto} se dobla a {PaloB}."},
    {cod::SeDobla, 3, "Con esta doble, {Sujeto} deja abierto el palo de {PaloB}."},
    {cod::SeDobla, 4, "{SujetoM} se ha doblado a {PaloB}."},
    {cod::SeDobla, 5, "Esta doble de {Sujeto} deja abierto el palo de {PaloB}."},
    {cod::SeDobla, 6, "{SujetoM} se dobla al palo de {PaloB}."},
    {cod::SeDobla, 100, "Doblándose, {Sujeto} deja abierto el palo de {PaloB}."},

    // A suit opened for the first time in the hand.
    {cod::AbrePaloPrimeraVez, 1, "Con esta ficha, manda por primera vez el palo de {PaloB}."},
    {cod::AbrePaloPrimeraVez, 2, "{SujetoM} manda el palo de {PaloB} por primera vez en esta mano."},
    {cod::AbrePaloPrimeraVez, 3, "Esta ficha abre por primera vez el palo de {PaloB}."},
    {cod::AbrePaloPrimeraVez, 4, "{SujetoM} abre el palo de {PaloB} por primera vez en esta mano."},
    {cod::AbrePaloPrimeraVez, 5, "{SujetoM} abre un palo nuevo en esta mano, el de {PaloB}."},
    {cod::AbrePaloPrimeraVez, 6, "Esta ficha manda un palo nuevo en esta mano, el de {PaloB}."},
    {cod::AbrePaloPrimeraVez, 100, "{SujetoM} ha abierto un palo que es nuevo en esta mano, el de {PaloB}."},

    // A suit opened for the second time; the leader's own lead suit says so.
    {cod::AbrePaloSegundaVez, 1, "Con esta ficha juega por segunda vez a {PaloB}{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 2, "{SujetoM} abre el palo de {PaloB} por segunda vez en esta mano{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 3, "Es la segunda vez en esta mano que abre el juego a {PaloB}{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 4, "{SujetoM} vuelve a jugar a {PaloB} en esta mano{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 5, "{SujetoM} abre nuevamente el palo de {PaloB} en esta mano{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 6, "Por segunda vez en esta mano, {Sujeto} pone de cara el palo de {PaloB}{DeSalida?}."},
    {cod::AbrePaloSegundaVez, 100, "{SujetoM} ha puesto de cara nuevamente el palo de {PaloB}{DeSalida?}."},

    // A suit another seat opened before, twice said so.
    {cod::PoneDeCara, 1, "Con esta ficha pone de cara el palo de {PaloB}, que antes había abierto {Aludido}{Veces?}."},
    {cod::PoneDeCara, 2, "{SujetoM} abre el palo de {PaloB}, que {Aludido} había jugado anteriormente{Veces?}."},
    {cod::PoneDeCara, 3,
     "Anteriormente, {Aludido} había jugado{Veces?} este palo, y ahora {Sujeto} lo vuelve a poner de cara."},
    {cod::PoneDeCara, 4, "{SujetoM} pone de cara el palo de {PaloB}, que {Aludido} abrió anteriormente{Veces?}."},
    {cod::PoneDeCara, 5, "Pone de cara el palo de {PaloB}, que {Aludido} había abierto{Veces?} antes de esta jugada."},
    {cod::PoneDeCara, 6,
     "Se abre nuevamente en esta mano el palo de {PaloB}, que anteriormente había jugado {Aludido}{Veces?}."},
    {cod::PoneDeCara, 100,
     "{SujetoM} ha puesto de cara el palo de {PaloB}, que antes había abierto {Aludido}{Veces?}."},
};

// Looked up on every call, so a placeholder lambda describes whichever play IndiceJugada names
// when it runs, not when it was registered.
const Jugada& Explicada() { return Jugadas(IndiceJugada); }

}  // namespace

std::span<const Redaccion> CatalogoSeDoblaPaloFuerte() { return kSeDoblaFuerte; }
std::span<const Redaccion> CatalogoPalosAbiertos() { return kPalosAbiertos; }

int ValorOtroExtremoAntes() { return ValorOtroExtremo; }

// A value of 7 or -1 gives false. The ends 0 and 6 are both accepted.
bool OtroExtremoEsCara() { return ValorOtroExtremo >= 0 && ValorOtroExtremo <= 6; }

QString PaloFuerte() {
  const Jugada& j = Explicada();
  const int b = FichaAnalizadaB;
  // Later matches replace earlier ones, so the first field checked is the weakest.
  const std::pair<vb::Integer, const char*> campos[] = {
      {j.PalosContrarios4, "uno de los palos preferidos de los contrarios"},
      {j.PalosContrarios2, "uno de los palos fuertes de su pareja"},
      {j.PalosContrarios3, "el palo fuerte de la pareja contraria"},
      {j.PalosContrarios1, "el palo fuerte de la pareja"},
  };
  QString frase;
  // If b matches both PalosContrarios2 and PalosContrarios1, the loop first sets the partner
  // phrase and then overwrites it with "el palo fuerte de la pareja". If nothing matches, frase
  // stays empty.
  for (const auto& [palo, texto] : campos)
    if (palo == b) frase = QString::fromUtf8(texto);
  return frase;
}

bool HayPaloFuerte() {
  bool hay = false;
  // hay starts false and becomes true only when both hold: the other end is a face 0..6 and
  // PaloFuerte yields a phrase.
  vb::step([&] { hay = OtroExtremoEsCara() && !PaloFuerte().isEmpty(); });
  return hay;
}

void AnotaPalosAbiertos(redaccion::Valores& v) {
  using namespace redaccion;
  Anota(v, "PaloFuerte", [] { return PaloFuerte(); });
  Anota(v, "DeSalida", [] {
    const Jugada& j = Explicada();
    // When the open suit is not a lead suit of the mover, {DeSalida?} adds nothing to the
    // sentence.
    if (!EsPaloSalida(j.Jugador, FichaAnalizadaB)) return QString();
    // The first play's Doble field chooses the number. Nonzero gives ", su palo de salida" and
    // zero gives ", uno de sus palos de salida". The leading comma lets the wordings place the
    // placeholder straight after the suit.
    return QStringLiteral(", ") +
           (Jugadas(1).Doble != 0 ? QStringLiteral("su palo") : QStringLiteral("uno de sus palos")) +
           QStringLiteral(" de salida");
  });
  Anota(v, "Aludido", [] {
    const Jugada& j = Explicada();
    const int aludido = Asiento(j.PoneDeCara);
    // The mover's partner is named by role, and any other seat by the player's name.
    return aludido == Companero(Asiento(j.Jugador)) ? QString::fromUtf8("su compañero") : NombreJugador(aludido);
  });
  // Only a PoneDeCaraDato of exactly 2 adds the phrase; 0, 1 or 3 add nothing. The leading blank
  // keeps the spacing right in both cases.
  Anota(v, "Veces", [] { return Explicada().PoneDeCaraDato == 2 ? QStringLiteral(" por dos veces") : QString(); });
}
