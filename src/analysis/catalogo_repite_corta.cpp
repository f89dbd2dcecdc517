/*
 * Writes the analysis sentences for repeating a strong suit (202), cutting a rival's suit (203)
 * and equalling to a suit opened at the other end (204). The wording tables are keyed by face A,
 * face B or the hand's die. RedactaRepiteOCorta is the entry point: it copies the shared
 * placeholders, adds the one its code needs and appends the chosen sentence through AnadeTextoAna.
 * Frase finds a wording and fills it, and yields nothing when no wording matches. Everything is
 * read from globals: IndiceJugada picks the play record, FichaAnalizadaA and FichaAnalizadaB the
 * tile's faces, and DadoMano the die.
 */
#include "catalogo_repite_corta.h"

#include <optional>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "palos_salida.h"
#include "player_state.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;
using redaccion::Valores;

// 202 with the ends equalled. By face A: 0, 1, 2, 3, 4, 5 to 6.
constexpr Redaccion kRepiteIgualando[] = {
    {cod::RepitePaloFuerte, 1,
     "Esta es una jugada agresiva en la que intenta reforzar el juego de la pareja igualando la cadena, para hacer "
     "daño a los contrarios con {PaloRepetido}."},
    {cod::RepitePaloFuerte, 2,
     "Realiza una jugada lógica con la que desarrolla el juego de la pareja igualando la cadena, para hacer daño a "
     "los jugadores de la pareja contraria con {PaloRepetido}."},
    {cod::RepitePaloFuerte, 3,
     "Desarrolla una jugada agresiva con la repetición de {PaloRepetido} para hacer daño a la pareja contraria, "
     "igualando la mano a {PaloB}."},
    {cod::RepitePaloFuerte, 4,
     "Jugada agresiva con la que intenta consolidar su juego repitiendo {PaloRepetido} y hacer daño a la pareja "
     "contraria igualando a {PaloB}."},
    {cod::RepitePaloFuerte, 5,
     "La ficha que ha jugado trata de reafirmar el juego de su pareja cuadrando la cadena, e intenta hacer daño a "
     "los contrarios repitiendo {PaloRepetido}."},
    {cod::RepitePaloFuerte, 100,
     "Intenta reafirmar el juego de su pareja repitiendo {PaloRepetido}, para volver a golpear con el cuadre de la "
     "mano a {PaloB} y hacer daño a los contrarios."},
};

// 202 without the ends equalled. By face A.
constexpr Redaccion kRepite[] = {
    {cod::RepitePaloFuerte, 1,
     "Jugada lógica porque intenta hacerle daño a la pareja contraria repitiendo el palo fuerte de su pareja."},
    {cod::RepitePaloFuerte, 2,
     "{Nombre} juega esta ficha para intentar hacer daño a la pareja contraria repitiendo {PaloRepetido}."},
    {cod::RepitePaloFuerte, 3,
     "Realiza una jugada lógica en la que desarrolla el juego de la pareja abriendo a {PaloB}, para hacer daño a "
     "los jugadores contrarios con {PaloRepetido}."},
    {cod::RepitePaloFuerte, 4,
     "Realiza una jugada lógica repitiendo {PaloRepetido}, para hacer daño a la pareja contraria con el juego de "
     "{PaloB}."},
    {cod::RepitePaloFuerte, 5,
     "La ficha que ha jugado trata de consolidar su juego abriendo de nuevo el palo de {PaloB}, e intenta hacer "
     "daño a los contrarios repitiendo {PaloRepetido}."},
    {cod::RepitePaloFuerte, 100,
     "Intenta reafirmar su juego con esta ficha que repite {PaloRepetido}, para volver a golpear con {PaloB} y "
     "hacer daño a los contrarios."},
};

// 203. By face B: 0 to 1, 2 to 3, 4 to 5, 6.
constexpr Redaccion kCortaPalo[] = {
    {cod::CortaPaloRival, 2, "{SujetoM} ha cortado el palo {TipoCorte} de la pareja contraria."},
    {cod::CortaPaloRival, 4, "Con esta ficha corta el palo {TipoCorte} del jugador contrario."},
    {cod::CortaPaloRival, 6, "Con esta ficha ha tapado el palo {TipoCorte} del jugador contrario."},
    {cod::CortaPaloRival, 100, "Con esta ficha mixta, {Sujeto} corta el palo {TipoCorte} de la pareja contraria."},
};

// 203 going on: the other end, left open, shows a strong suit of the pair. By face B.
constexpr Redaccion kCortaRespetando[] = {
    {cod::CortaPaloRival, 2,
     ", además de respetar el palo abierto por el extremo opuesto, que es el palo {TipoRespeto} de su propia "
     "pareja."},
    {cod::CortaPaloRival, 4,
     ", respetando asimismo la ficha del extremo opuesto, que mantiene abierto el palo {TipoRespeto} de su propia "
     "pareja."},
    {cod::CortaPaloRival, 6,
     ", respetando al mismo tiempo el palo de {PaloOtroExtremo}, que está en el otro extremo de la cadena y es el "
     "palo {TipoRespeto} de su propia pareja."},
    {cod::CortaPaloRival, 100,
     ", dejando abierto el otro extremo de la cadena con el palo de {PaloOtroExtremo}, que es el palo {TipoRespeto} "
     "de su propia pareja."},
};

// 204. By the die: below 20, 40, 60, 80, the rest.
constexpr Redaccion kIgualaAPaloAbierto[] = {
    {cod::IgualaAPaloAbierto, 20,
     "En esta jugada, {Sujeto} iguala la cadena a {PaloB}, el palo que en el otro extremo de la cadena había "
     "abierto {Abridor}."},
    {cod::IgualaAPaloAbierto, 40,
     "{SujetoM} iguala el juego a {PaloB}, que es el palo que {Abridor} puso de cara por el otro lado de la "
     "cadena."},
    {cod::IgualaAPaloAbierto, 60,
     "Con esta ficha mixta, {Sujeto} ha igualado el juego a {PaloB}, el palo que {Abridor} jugó por el otro lado "
     "de la cadena."},
    {cod::IgualaAPaloAbierto, 80,
     "{SujetoM} juega a {PaloB} para igualar la cadena a ese palo, el que {Abridor} abrió en el otro extremo."},
    {cod::IgualaAPaloAbierto, 100,
     "La ficha mixta jugada por {Sujeto} iguala la cadena al palo de {PaloB}, el que {Abridor} abrió por el lado "
     "opuesto."},
};

// Reads IndiceJugada on each call, so every placeholder function describes the play being
// explained at the moment it runs.
const Jugada& Explicada() { return Jugadas(IndiceJugada); }

QString U(const char* s) { return QString::fromUtf8(s); }

// Works in order: it looks up a wording by code and key, passes it with IndiceJugada to
// VariaDeLaJugadaAnterior, and fills the wording that comes back from v and TextoAnalisis. It
// returns an empty optional only when the lookup finds no wording; otherwise the fill's result is
// passed back as it is.
std::optional<QString> Frase(std::span<const Redaccion> Tabla, int Codigo, int Clave, const Valores& v) {
  const Redaccion* r = redaccion::BuscaRedaccion(Tabla, Codigo, Clave);
  if (!r) return std::nullopt;
  r = redaccion::VariaDeLaJugadaAnterior(Tabla, r, IndiceJugada);
  return redaccion::RellenaSinRepetir(Tabla, r, v, TextoAnalisis);
}

QString PaloRepetido() {
  const Jugada& j = Explicada();
  // A repeated suit that is not a lead suit of the mover is called his strong suit. A lead suit
  // gets the plural phrase when the first play's NoDoble is nonzero, and the singular otherwise.
  if (!EsPaloSalida(j.Jugador, static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaB)))) return U("su palo fuerte");
  return Jugadas(1).NoDoble != 0 ? U("uno de sus palos de salida") : U("su palo de salida");
}

// The suit cut is the lead suit of one of the two seats beside the mover.
QString TipoCorte() {
  const vb::Integer mover = static_cast<vb::Integer>(redaccion::Asiento(Explicada().Jugador));
  const vb::Integer a = static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaA));
  vb::Integer siguiente = mover, anterior = mover;
  HallaJugadorSiguiente(siguiente);
  HallaJugadorAnterior(anterior);
  // The cut end, face A, counts as a lead suit if either neighbour of the mover led with it;
  // otherwise it is called "fuerte".
  return EsPaloSalida(siguiente, a) || EsPaloSalida(anterior, a) ? U("de la salida") : U("fuerte");
}

// The suit left open at the other end is the lead suit of the mover's pair.
QString TipoRespeto() {
  const Jugada& j = Explicada();
  const vb::Integer mover = static_cast<vb::Integer>(redaccion::Asiento(j.Jugador));
  // One member of the mover's pair having the opposite end as a lead suit is enough for "de
  // salida".
  return EsPaloSalida(mover, j.ExtremoOpuesto) || EsPaloSalida(Companero(mover), j.ExtremoOpuesto) ? U("de salida")
                                                                                                   : U("fuerte");
}

// Who last laid a tile on the other end; seat 0 names nobody.
QString Abridor() {
  const Jugada& j = Explicada();
  const int mover = redaccion::Asiento(j.Jugador);
  const int abridor = redaccion::Asiento(j.UltimoOtroExtremo);
  // The mover is the subject already: "antes" says it with no pronoun.
  if (abridor == mover) return U("antes");
  if (abridor == Companero(mover)) return U("su compañero");
  return redaccion::NombreJugador(abridor);
}

// Writes the 203 sentence and, at most, one continuation after it. If the main wording is missing,
// nothing is written at all, including the continuation.
void EscribeCorte(const Valores& v) {
  // Keyed by face B over bands 2, 4, 6 and 100: face 3 takes the second wording ("corta el
  // palo…"), and face 6 the last.
  const auto principal = Frase(kCortaPalo, cod::CortaPaloRival, redaccion::Cara(FichaAnalizadaB), v);
  if (!principal) return;
  AnadeTextoAna(*principal);
  // At most one clause, and only on the sentence just written: it replaces
  // that sentence's full stop.
  const Jugada& j = Explicada();
  std::optional<QString> sigue;
  // PalosContrarios1 and PalosContrarios2 are tested first, so an opposite end that matches one of
  // them and also face B gets the respecting clause, not the kCortaEIguala one.
  if (j.ExtremoOpuesto == j.PalosContrarios1 || j.ExtremoOpuesto == j.PalosContrarios2) {
    // v is const, so the extra placeholder goes on a copy that only the respecting clause uses.
    Valores propios = v;
    Anota(propios, "TipoRespeto", TipoRespeto);
    sigue = Frase(kCortaRespetando, cod::CortaPaloRival, redaccion::Cara(FichaAnalizadaB), propios);
  } else if (j.ExtremoOpuesto == FichaAnalizadaB) {
    sigue = redaccion::Rellena(kCortaEIguala, v);
  }
  // BorraUltimoCaracterAnalisis removes the last character written, so the clause, which begins
  // with ",", is added only when that character is the main sentence's full stop; otherwise the
  // clause is dropped.
  if (!sigue || !principal->endsWith(u'.')) return;
  BorraUltimoCaracterAnalisis();
  AnadeTextoAna(*sigue);
}

}  // namespace

std::span<const Redaccion> CatalogoRepiteIgualando() { return kRepiteIgualando; }
std::span<const Redaccion> CatalogoRepite() { return kRepite; }
std::span<const Redaccion> CatalogoCortaPalo() { return kCortaPalo; }
std::span<const Redaccion> CatalogoCortaRespetando() { return kCortaRespetando; }
std::span<const Redaccion> CatalogoIgualaAPaloAbierto() { return kIgualaAPaloAbierto; }

// Works on a copy of the shared placeholders so that each code's extra one stays local. It returns
// true for its three codes even when no wording matched and nothing was written.
bool RedactaRepiteOCorta(int Codigo, const Valores& Comunes) {
  Valores v = Comunes;
  switch (Codigo) {
    case cod::RepitePaloFuerte: {
      Anota(v, "PaloRepetido", PaloRepetido);
      // A nonzero IgualaExtremos picks the wordings about equalling the chain. Both tables are
      // keyed by face A, so face 3 takes the bound-4 wording, and face 5 or 6 the bound-100 one.
      const auto tabla = Explicada().IgualaExtremos != 0 ? CatalogoRepiteIgualando() : CatalogoRepite();
      if (const auto f = Frase(tabla, Codigo, redaccion::Cara(FichaAnalizadaA), v)) AnadeTextoAna(*f);
      return true;
    }
    case cod::CortaPaloRival:
      Anota(v, "TipoCorte", TipoCorte);
      EscribeCorte(v);
      return true;
    case cod::IgualaAPaloAbierto:
      Anota(v, "Abridor", Abridor);
      // Code 204 is keyed by the hand's die: 45 is below 60 and not below 40, so it gets the third
      // wording.
      if (const auto f = Frase(kIgualaAPaloAbierto, Codigo, DadoMano, v)) AnadeTextoAna(*f);
      return true;
    default:
      return false;
  }
}
