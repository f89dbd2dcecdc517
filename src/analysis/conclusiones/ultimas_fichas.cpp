// The conclusions on last tiles, firm tiles and passes: why the chosen play
// is advised when the reason lies with one seat (a known last tile, the firm
// tile of the open suit, or the leading player of a pair). Each body builds
// its opening and its band as one sentence and appends it whole.

#include "ultimas_fichas.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "cuerpos_conclusion.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;
using redaccion::Valores;

// The wordings, keyed by code * 10 + part: the opening (a single wording)
// and the bands of the hand's die that follow it.
enum Clave : int {
  // Each code owns ten keys starting at code * 10, and an enumerator without a value is one more
  // than the one before it, so k618Ademas is code * 10 + 1 and k618Rival is code * 10 + 3.
  k618Primera = cod::ConclusionCortaUltimaFicha * 10,  // the first sentence of the conclusions
  k618Ademas,                                          // after another sentence
  k618Companero,                                       // the partner's last tile
  k618Rival,                                           // an opponent's last tile
  k620Apertura = cod::ConclusionEntradaCompaneroPosible * 10,
  k620,
  k621Apertura = cod::ConclusionEntradaCompaneroSegura * 10,
  k621,
  // The 623 group takes six keys, from code * 10 for the lead opening up to code * 10 + 5 for the
  // partner-lead tail.
  k623Lider = cod::ConclusionQuedaFirme * 10,  // the seat keeps it, leading the pair
  k623Apertura,                                // the seat keeps it
  k623,
  k623AperturaCompanero,  // the partner keeps it
  k623Companero,
  k623CompaneroLider,  // the partner leads the pair
  k625Apertura = cod::ConclusionHacePasarLiderRival * 10,
  k625,
  k626Apertura = cod::ConclusionOtraHariaPasarCompanero * 10,
  k626,
  k628Apertura = cod::ConclusionCubrePaloFalloCompanero * 10,
  k628,
  k629Apertura = cod::ConclusionDejaPaloFalloRival * 10,
  k629,
};

// Each entry holds a key, the end of its die band, and a template whose braced names are filled
// from Valores. Within a key the band ends rise and the last is 100, while an opening has a single
// wording at 100. The 618 bands begin in lower case because they continue "ya que " or "Además, ".
// The 626 bands take their closing stop from {Final}. The ? in {Verbo2?} lets those wordings
// render when HacePasarLiderRival leaves Verbo2 unset, since a missing value would otherwise
// raise.
constexpr Redaccion kTextos[] = {
    {k618Primera, 100, "La opción más favorable sería jugar el {TextoFicha}, ya que "},
    {k618Ademas, 100, "Además, "},
    {k618Companero, 33, "dejas abierto el palo de {PaloB} para que tu compañero gane la mano con el {FichaCompanero}."},
    {k618Companero, 66,
     "mantienes abierto el palo de {PaloB}, con lo que tu compañero podrá ganar la mano poniendo el "
     "{FichaCompanero}."},
    {k618Companero, 100,
     "el palo de {PaloB} queda abierto y tu compañero puede ganar la mano con el {FichaCompanero}."},
    {k618Rival, 33, "tapas el palo de {PaloA} y evitas que {Nombre} gane la mano con el {FichaRival}."},
    {k618Rival, 66, "cortas el palo de {PaloA}, de modo que {Nombre} no podrá ganar la mano con el {FichaRival}."},
    {k618Rival, 100, "al tapar el palo de {PaloA} impides que {Nombre} gane la mano poniendo el {FichaRival}."},

    {k621Apertura, 100, "Debes jugar el {TextoFicha}"},
    {k621, 33,
     ", porque {Nombre} tiene la ficha {FichaEntrada} y, si la juega, le daría la victoria a tu compañero que "
     "ganaría con el {FichaCompanero}."},
    {k621, 66,
     ", para ver si {Nombre} pone el {FichaEntrada} y tu compañero gana la mano jugando el {FichaCompanero}."},
    {k621, 100,
     ", ya que {Nombre} tiene el {FichaEntrada} y, si lo pone, tu compañero ganará la mano con el "
     "{FichaCompanero}."},

    {k620Apertura, 100, "Deberías jugar el {TextoFicha}"},
    {k620, 33,
     ", porque si {Nombre} tiene el {FichaEntrada}, al jugarlo le daría la victoria a tu compañero que ganaría "
     "con el {FichaCompanero}."},
    {k620, 66,
     " y esperar que {Nombre} ponga el {FichaEntrada}, si lo tiene, para que tu compañero gane con el "
     "{FichaCompanero}."},
    {k620, 100,
     ", ya que puede que {Nombre} tenga el {FichaEntrada} y, si lo juega, tu compañero ganaría la mano con el "
     "{FichaCompanero}."},

    {k623Lider, 100, "Al ser el jugador mano de vuestra pareja, deberías colocar el {TextoFicha}"},
    {k623Apertura, 100, "Deberías jugar el {TextoFicha}"},
    {k623, 15, " y te quedarías con la firme del palo de {PaloB}."},
    {k623, 30, " y así te quedarías con la firme de {PaloB}."},
    {k623, 40, ", con lo que la firme del palo de {PaloB} quedaría en tu mano."},
    {k623, 55, " y conservarías {LaUltimaFicha} del palo de {PaloB}."},
    {k623, 70, ", porque así la firme de {PaloB} sería tuya."},
    {k623, 85, " para quedarte con la firme del palo de {PaloB}."},
    {k623, 100, ", ya que te quedarías con {LaUltimaFicha} de {PaloB}."},
    {k623AperturaCompanero, 100, "Deberías optar por el {TextoFicha}"},
    {k623Companero, 15, ", porque dejarías con la firme del palo de {PaloB} a tu compañero."},
    {k623Companero, 30, ", porque tu compañero se quedaría con la firme de {PaloB}."},
    {k623Companero, 40, " y la firme del palo de {PaloB} quedaría en manos de tu compañero."},
    {k623Companero, 55, ", con lo que {LaUltimaFicha} de {PaloB} la tendría tu compañero."},
    {k623Companero, 70, " para que tu compañero se quede con la firme del palo de {PaloB}."},
    {k623Companero, 85, " y así tu compañero conservaría la firme de {PaloB}."},
    {k623Companero, 100, " y {LaUltimaFicha} de {PaloB} quedaría para tu compañero."},
    {k623CompaneroLider, 100, ", ya que tu compañero es el mano de vuestra pareja."},

    {k625Apertura, 100, "Deberías jugar el {TextoFicha}"},
    {k625, 15, ", porque {Verbo1} pasar a {Nombre}, que es el jugador mano de la pareja oponente y del juego actual."},
    {k625, 30, " para {Verbo2?}hacer pasar a {Nombre}, que es el mano de la pareja contraria y también del juego."},
    {k625, 40, ", ya que {Verbo1} pasar a {Nombre}, jugador mano de tus rivales y del juego actual."},
    {k625, 55, " para {Verbo2?}hacer que {Nombre}, mano de la pareja contraria y del juego, tenga que pasar."},
    {k625, 70, " para {Verbo2?}hacer pasar a {Nombre}, que lleva la mano en la pareja rival y en el juego."},
    {k625, 85, " para {Verbo2?}hacer que pase {Nombre}, el jugador mano de vuestros rivales y del juego actual."},
    {k625, 100, ", pues con él {Verbo1} pasar a {Nombre}, que es el mano de la otra pareja y del juego."},

    {k628Apertura, 100, "Deberías jugar el {TextoFicha}"},
    {k628, 20,
     " para tapar {Numero} y que no pueda hacerle daño a {Nombre}, que es el jugador mano de vuestra pareja."},
    {k628, 40, " para tapar {Numero}, que podría hacer daño a tu compañero, el mano de vuestra pareja."},
    {k628, 60, " y cortar {Numero}, que perjudicaría a tu compañero, el jugador mano de vuestra pareja."},
    {k628, 80, " para tapar el palo de {PaloA}, que podría hacer pasar a tu compañero, el mano de vuestra pareja."},
    {k628, 100, " y cortar el palo de {PaloA}, que tu compañero, mano de vuestra pareja, no tiene."},

    {k629Apertura, 100, "Puedes elegir el {TextoFicha}"},
    {k629, 25,
     ", ya que esta ficha no corta {Numero} de la rama opuesta que es un palo molesto para el mano contrario."},
    {k629, 50, ", porque no tapa {Numero} del otro extremo, un palo que molesta a {Nombre}."},
    {k629, 75, ", porque deja abierto el palo de {PaloV} en el otro extremo, que puede hacer pasar al mano contrario."},
    {k629, 100, ", ya que mantiene abierto el palo de {PaloV} en la otra punta, molesto para {Nombre}."},

    {k626Apertura, 100, "Podrías colocar el {TextoFicha}"},
    {k626, 33,
     ", porque evitarías la otra opción que podría hacer pasar a {Nombre}, que es el jugador mano de "
     "tu pareja{Final}"},
    {k626, 66,
     ", ya que así no juegas la otra ficha, que podría hacer pasar a {Nombre}, el jugador mano de tu pareja{Final}"},
    {k626, 100, " y así evitar la otra opción, que dejaría sin juego a {Nombre}, el mano de tu pareja{Final}"},
};

// The filled wording; a missing wording or value raises, so the body is
// abandoned and nothing of its sentence is written.
QString Texto(int Clave, int Eleccion, const Valores& v) {
  // Redacta yields an empty optional when no wording matches the key and band, or when a value is
  // missing.
  const auto t = prosa::Redacta(kTextos, Clave, Eleccion, v);
  if (!t) throw vb::Error(vb::kInvalidProcedureCall, "wording without value");
  return *t;
}

// Reads criterion k recorded for the chosen play of this conclusion.
vb::Integer Criterio(const EntradaConclusion& e, int k) { return prosa::Criterio(e.JugadaElegida, k); }

// A seat's known last tile, higher face first.
QString UltimaFicha(vb::Integer Jugador) {
  // The seat number is turned into a table seat before its known last tile is looked up and
  // written in figures.
  return redaccion::FichaEnCifras(UltimaFichaConocida(redaccion::Asiento(Jugador)));
}

// "la blanca", "el cinco".
QString FraseNumero(int Cara) {
  // Concuerda picks the article from the face, and the face's name follows it.
  return redaccion::Concuerda(Cara, QStringLiteral("la "), QStringLiteral("el ")) + redaccion::NombreNumero(Cara);
}

// Opens the conclusions when this is the first sentence, and continues them with "Además, "
// otherwise. The cut seat decides the band: the partner gets the open-suit wording with the
// partner's own last tile, and any other seat gets the closed-suit wording with that seat's name
// and last tile.
void CortaUltimaFicha(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  const vb::Integer companero = Companero(JugadorEnTurno);
  const vb::Integer cortado = Criterio(e, crit::JugadorCortado);
  QString frase = ContadorFrases == 1 ? Texto(k618Primera, 0, v) : Texto(k618Ademas, 0, v);
  // Only the partner is told apart, so every other seat is treated as a rival here.
  if (cortado == companero) {
    v[QStringLiteral("FichaCompanero")] = UltimaFicha(companero);
    frase += Texto(k618Companero, DadoMano, v);
  } else {
    v[QStringLiteral("Nombre")] = redaccion::NombreJugador(cortado);
    v[QStringLiteral("FichaRival")] = UltimaFicha(cortado);
    frase += Texto(k618Rival, DadoMano, v);
  }
  // The opening and the band are joined before appending, so a throw in either leaves no half
  // sentence.
  AnadeTextoAna(frase);
}

// 620 and 621: the next seat's tile lets the partner's last tile in.
void Entrada(const EntradaConclusion& e, int Apertura, int Bandas) {
  // Shared by 620 and 621, which differ only in their keys and so in whether the entry is put as
  // possible or as sure.
  Valores v = ValoresComunes(e);
  v[QStringLiteral("FichaCompanero")] = UltimaFicha(Companero(JugadorEnTurno));
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(SiguienteEnTurno);
  // The entry tile is built from two faces: the free end face and the face of the partner's last
  // tile.
  v[QStringLiteral("FichaEntrada")] =
      redaccion::FichaEnCifras(Criterio(e, crit::CaraLibreEntrada), Criterio(e, crit::CaraUltimaCompanero));
  AnadeTextoAna(Texto(Apertura, 0, v) + Texto(Bandas, DadoMano, v));
}

void EntradaPosible(const EntradaConclusion& e) { Entrada(e, k620Apertura, k620); }
void EntradaSegura(const EntradaConclusion& e) { Entrada(e, k621Apertura, k621); }

// A firm tile that the seat keeps is phrased as the seat's own, and one that goes to the partner
// is phrased as the partner's. The lead of the pair adds its own opening when that lead is the
// seat in turn, and its own tail when that lead is the partner.
void QuedaFirme(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // The last tile of B once the chosen tile is laid.
  redaccion::Anota(v, QStringLiteral("LaUltimaFicha"), [] {
    const int b = redaccion::Cara(FichaAnalizadaB);
    return redaccion::LaUltimaFicha(
        redaccion::DobleFuera(b, NumeroJugada - 1, HallaIndiceFicha(FichaAnalizadaA, FichaAnalizadaB)));
  });
  const vb::Integer companero = Companero(JugadorEnTurno);
  QString frase;
  if (Criterio(e, crit::PoseedorFirme) == JugadorEnTurno) {
    frase = Texto(LiderPareja == JugadorEnTurno ? k623Lider : k623Apertura, 0, v) + Texto(k623, DadoMano, v);
  } else {
    frase = Texto(k623AperturaCompanero, 0, v) + Texto(k623Companero, DadoMano, v);
    // Every k623Companero band ends in a full stop. The stop is dropped so that ", ya que tu
    // compañero es el mano…" can close the sentence instead, and the check keeps a band without a
    // stop from being extended.
    if (LiderPareja == companero && frase.endsWith(u'.')) {
      frase.chop(1);
      frase += Texto(k623CompaneroLider, 0, v);
    }
  }
  AnadeTextoAna(frase);
}

void HacePasarLiderRival(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(LiderContrarios);
  // The pass is sure only when the rival leader has no way out and is also the next seat to play.
  // Otherwise the wording is softened: "harías" becomes "podrías hacer", and band 30 reads " para
  // intentar hacer pasar a" instead of " para hacer pasar a".
  const bool seguro = Criterio(e, crit::LiderRivalSinSalida) > 0 && Criterio(e, crit::LiderQuePasa) == SiguienteEnTurno;
  v[QStringLiteral("Verbo1")] = seguro ? QStringLiteral("harías") : QStringLiteral("podrías hacer");
  if (!seguro) v[QStringLiteral("Verbo2")] = QStringLiteral("intentar ");
  AnadeTextoAna(Texto(k625Apertura, 0, v) + Texto(k625, DadoMano, v));
}

void CubrePaloFalloCompanero(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // Here the name is of the lead of the player's own pair, who is the one the covered suit could
  // hurt.
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(LiderPareja);
  v[QStringLiteral("Numero")] = FraseNumero(FichaAnalizadaA);
  AnadeTextoAna(Texto(k628Apertura, 0, v) + Texto(k628, DadoMano, v));
}

void DejaPaloFalloRival(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(LiderContrarios);
  // Both the number phrase and the suit name are taken from the end not played on.
  v[QStringLiteral("Numero")] = FraseNumero(ValorOtroExtremo);
  v[QStringLiteral("PaloV")] = redaccion::NombrePalo(ValorOtroExtremo);
  AnadeTextoAna(Texto(k629Apertura, 0, v) + Texto(k629, DadoMano, v));
}

void OtraHariaPasarCompanero(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(LiderPareja);
  // When the lead of the pair is also the seat with the fewest tiles, the sentence ends "el mano
  // de tu pareja y del juego actual."; otherwise it ends at the plain stop.
  v[QStringLiteral("Final")] =
      LiderPareja == JugadorMenosFichas ? QStringLiteral(" y del juego actual.") : QStringLiteral(".");
  AnadeTextoAna(Texto(k626Apertura, 0, v) + Texto(k626, DadoMano, v));
}

// Maps each of the eight codes handled here to the body that writes its sentence.
constexpr CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionCortaUltimaFicha, CortaUltimaFicha},
    {cod::ConclusionEntradaCompaneroPosible, EntradaPosible},
    {cod::ConclusionEntradaCompaneroSegura, EntradaSegura},
    {cod::ConclusionQuedaFirme, QuedaFirme},
    {cod::ConclusionHacePasarLiderRival, HacePasarLiderRival},
    {cod::ConclusionOtraHariaPasarCompanero, OtraHariaPasarCompanero},
    {cod::ConclusionCubrePaloFalloCompanero, CubrePaloFalloCompanero},
    {cod::ConclusionDejaPaloFalloRival, DejaPaloFalloRival},
};

}  // namespace

// Gives the shared conclusion dispatcher the bodies of this group.
std::span<const CuerpoDeConclusion> CuerposConclusionesUltimasFichas() { return kCuerpos; }

// Exposes the whole table of wordings, including openings, for read-throughs and tests.
std::span<const redaccion::Redaccion> CatalogoUltimasFichas() { return kTextos; }
