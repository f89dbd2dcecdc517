// The advice on the chosen play: the pair's suits, the firm tile, the
// doubles, the seat's own lead, the last resort, the end of the hand that the
// look-ahead found, and the two remarks that may follow a weaker reason.

#include <optional>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "cuerpos_conclusion.h"
#include "game_state.h"
#include "palos_salida.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;
using redaccion::Valores;

// A body's own sentence is keyed by its code; its other sentences and
// clauses by code * 10 + k.
constexpr int Clave(int Codigo, int k) { return Codigo * 10 + k; }

// Clause keys are code * 10 + k. For code 633 the key is 6331, well above the codes the frame
// dispatches (515 to 699). A clause key therefore never matches a body's own sentence key in the
// same catalogue.
constexpr int kUltimaDeSalida = Clave(cod::ConclusionAbrePaloFuerte, 1);         // 633, the lead suit's last tile
constexpr int kFirmeParaCompanero = Clave(cod::ConclusionCompaneroResponde, 1);  // 640 with criterion 225
constexpr int kUltimaDelPoseedor = Clave(cod::ConclusionAhorcaDobleRival, 1);    // 648, the double is its last tile
// This clause is appended after 649's sentence only when the seat leads its pair. The clause has a
// single wording, numbered 100.
constexpr int kEresElMano = Clave(cod::ConclusionPuntasIguales, 1);              // 649, the seat leads its pair
// This clause is appended after 650's sentence only when the partner leads the pair.
constexpr int kCompaneroEsElMano = Clave(cod::ConclusionCompaneroDuenoPalo, 1);  // 650, the partner leads it
// The second sentence of 678 to 685. Where it depends on the winner, 0
// selects the wording for the seat's own pair and 1 the other.
constexpr int kRecomienda678 = Clave(cod::ConclusionCierreCambiaTanteo, 1);
// Code 679 has one recommendation wording, numbered 100. Only the seat itself wins there, so its
// body always writes that wording with choice 0.
constexpr int kRecomienda679 = Clave(cod::ConclusionGanaCambiaTanteo, 1);
constexpr int kRecomienda680 = Clave(cod::ConclusionOtroGanaCambiaTanteo, 1);
// Codes 683 to 685 also have a single recommendation wording each. The result cannot change, so
// any tile serves as the example.
constexpr int kRecomienda683 = Clave(cod::ConclusionCierreHagaLoQueHaga, 1);
constexpr int kRecomienda684 = Clave(cod::ConclusionGanaHagaLoQueHaga, 1);
constexpr int kRecomienda685 = Clave(cod::ConclusionOtroGanaHagaLoQueHaga, 1);

// By the hand's die unless said. Codes 649 and 650 go by the open face B
// (0-2, 3-4, 5-6), so that the same tile always reads the same.
constexpr Redaccion kCatalogo[] = {
    // 633: the last tile of the seat's own lead suit.
    {kUltimaDeSalida, 33,
     "Aunque no te queden más fichas del palo de tu salida, tienes que jugar el {TextoFicha} para no confundir "
     "a tu compañero que espera esa ficha."},
    {kUltimaDeSalida, 66,
     "A pesar de ser la última ficha que tienes del palo de {PaloB}, debes jugar el {TextoFicha} para ser "
     "coherente con tu salida."},
    {kUltimaDeSalida, 100,
     "Aunque sea {UltimoNumero} que te queda, no tienes más remedio que jugar el {TextoFicha}, porque tu "
     "compañero espera esa ficha y, si no la jugaras, le confundirías."},
    // 633: one of the pair's strong suits, opened or matched at both ends.
    {cod::ConclusionAbrePaloFuerte, 20,
     "La mejor opción sería jugar el {TextoFicha} para {Infinitivo} el juego a {PaloB}, que es uno de vuestros "
     "palos fuertes y, de esa manera, propiciar el juego de vuestra pareja."},
    {cod::ConclusionAbrePaloFuerte, 40,
     "La mejor opción sería jugar el {TextoFicha}, que {Tercera} el juego a {PaloB}, uno de vuestros palos "
     "fuertes, para favorecer el juego de vuestra pareja."},
    {cod::ConclusionAbrePaloFuerte, 60,
     "La mejor opción sería jugar el {TextoFicha}, desplegando el juego de {PaloB}, que es uno de vuestros "
     "mejores palos."},
    {cod::ConclusionAbrePaloFuerte, 80,
     "La mejor opción sería jugar el {TextoFicha} porque {Segunda} a {PaloB}, que es uno de los palos más "
     "fuertes de vuestra pareja."},
    {cod::ConclusionAbrePaloFuerte, 100,
     "La mejor opción sería jugar el {TextoFicha} porque así {Segunda} el juego a {PaloB}, uno de los mejores "
     "palos de vuestra pareja."},

    // 635: it covers the opponents' best suit.
    {cod::ConclusionCubrePaloRival, 20,
     "La opción más favorable sería jugar el {TextoFicha}, que tapa el palo de {PaloA}, el mejor de la pareja "
     "oponente."},
    {cod::ConclusionCubrePaloRival, 40,
     "La opción más favorable sería jugar el {TextoFicha}, que obstaculiza {ArticuloA}{PaloA}, el palo fuerte "
     "de la pareja contraria."},
    {cod::ConclusionCubrePaloRival, 60,
     "La opción más favorable sería jugar el {TextoFicha}, con el que tapas {ArticuloA}{PaloA}, el palo "
     "preferido de vuestros contrarios."},
    {cod::ConclusionCubrePaloRival, 80,
     "La opción más favorable sería jugar el {TextoFicha}, porque corta el palo de {PaloA}, que es el mejor de "
     "la pareja contraria."},
    {cod::ConclusionCubrePaloRival, 100,
     "La opción más favorable sería jugar el {TextoFicha}, ya que cortas el juego de {PaloA}, el palo preferido "
     "de vuestros rivales."},

    // 640: the partner may open the pair's preferred suits again.
    {cod::ConclusionCompaneroResponde, 25,
     "La mejor opción sería jugar el {TextoFicha} por si tu compañero puede abrir nuevamente el juego a "
     "{Descriptor} ({Lista})."},
    {cod::ConclusionCompaneroResponde, 50,
     "La mejor opción sería jugar el {TextoFicha} por si tu compañero puede abrir de nuevo el juego {Lista}, "
     "{Descriptor}."},
    {cod::ConclusionCompaneroResponde, 75,
     "La mejor opción sería jugar el {TextoFicha}, con el que tu compañero podría volver a abrir el juego "
     "{Lista}, {Descriptor}."},
    {cod::ConclusionCompaneroResponde, 100,
     "La mejor opción sería jugar el {TextoFicha}, para que tu compañero tenga ocasión de abrir otra vez el "
     "juego {Lista}, {Descriptor}."},
    // 640: the only such suit, whose firm tile the partner may hold.
    {kFirmeParaCompanero, 25,
     "La mejor opción sería jugar el {TextoFicha} por si tu compañero puede dejarte con la firme del palo de "
     "{PaloS1}."},
    {kFirmeParaCompanero, 50,
     "La mejor opción sería jugar el {TextoFicha}, por si tu compañero puede darte la firme del palo de "
     "{PaloS1}."},
    {kFirmeParaCompanero, 75,
     "La mejor opción sería jugar el {TextoFicha}, ya que tu compañero podría dejarte la firme de {PaloS1}."},
    {kFirmeParaCompanero, 100,
     "La mejor opción sería jugar el {TextoFicha}, esperando que tu compañero te deje con la firme del palo de "
     "{PaloS1}."},

    // 645: an addition; it covers the suit the partner refused.
    {cod::ConclusionCubrePaloRehusado, 33, "Vas a tapar el palo que rehusó jugar tu compañero cortándote tu salida."},
    {cod::ConclusionCubrePaloRehusado, 66,
     "Con esta ficha tapas el palo que tu compañero no quiso cubrir cuando cortó tu salida."},
    {cod::ConclusionCubrePaloRehusado, 100,
     "Esta ficha cubre el palo que tu compañero se negó a tapar al cortar tu salida."},

    // 648: an addition; it hangs an opponent's double.
    {cod::ConclusionAhorcaDobleRival, 33, "Vas a ahorcar la doble de {PaloA} que tiene {Poseedor}."},
    {cod::ConclusionAhorcaDobleRival, 66, "Esta ficha va a ahorcar la doble de {PaloA} que tiene {Poseedor}."},
    {cod::ConclusionAhorcaDobleRival, 100, "Le ahorcarías a {Poseedor} la ficha doble de {PaloA}."},
    {kUltimaDelPoseedor, 33, ", con la que iba a ganar la mano porque es su última ficha."},
    {kUltimaDelPoseedor, 66, ", que es su última ficha y con la que ganaría la mano."},
    {kUltimaDelPoseedor, 100, ", su última ficha, con la que pensaba ganar la mano."},

    // 649: both ends show B and the seat keeps the firm tile (by B).
    {cod::ConclusionPuntasIguales, 3,
     "Deberías igualar el juego con el {TextoFicha}, puesto que te quedarías con la firme del palo de {PaloB}, "
     "favoreciendo el despliegue de tu juego de ataque."},
    {cod::ConclusionPuntasIguales, 5,
     "Deberías igualar el juego con el {TextoFicha}, ya que así favoreces tu juego de ataque al quedarte con la "
     "firme del palo de {PaloB}."},
    {cod::ConclusionPuntasIguales, 7,
     "Deberías igualar el juego con el {TextoFicha}, porque desplegarías mejor tu juego de ataque quedándote con "
     "la firme de {PaloB}."},
    {kEresElMano, 100, ", teniendo en cuenta que eres el mano de vuestra pareja."},

    // 650: the partner is left with every tile of suit B (by B).
    {cod::ConclusionCompaneroDuenoPalo, 3,
     "Deberías jugar el {TextoFicha}, puesto que dejarías a tu compañero con todas las fichas que quedan del "
     "palo de {PaloB}, favoreciendo el despliegue de su juego de ataque."},
    {cod::ConclusionCompaneroDuenoPalo, 5,
     "Deberías jugar el {TextoFicha}, porque favorecerías el juego de ataque de tu compañero dejándole todas "
     "las fichas que quedan de {PaloB}."},
    {cod::ConclusionCompaneroDuenoPalo, 7,
     "Deberías jugar el {TextoFicha}, con lo que tu compañero desplegaría mejor su juego de ataque al quedarse "
     "con todas las fichas que quedan del palo de {PaloB}."},
    {kCompaneroEsElMano, 100, ", ya que tu compañero es el mano de vuestra pareja."},

    // 656: a double after which everybody passes.
    {cod::ConclusionDobleHacePasar, 33,
     "Si te doblas primero, los otros jugadores pasarán todos en su turno de juego. Luego jugarás la mixta que "
     "más te convenga."},
    {cod::ConclusionDobleHacePasar, 66,
     "Dóblate primero para que todos los jugadores pasen a {PaloB} y después juega la mixta que más te "
     "convenga."},
    {cod::ConclusionDobleHacePasar, 100,
     "Doblándote a {PaloB}, harás que los demás jugadores pasen en su turno y luego podrás poner la mixta que "
     "mejor te venga."},

    // 657: a double, so that another seat has to give up the last mixed tile.
    {cod::ConclusionDobleAntesDeFirme, 33,
     "Juega primero la doble de {PaloB}, otro jugador pondrá en juego {OtraFicha} y te dejará con la firme de "
     "ese palo."},
    {cod::ConclusionDobleAntesDeFirme, 66,
     "Dóblate a {PaloB} con el {TextoFicha} y así otro jugador tendrá que poner {OtraFicha}, dejándote con la "
     "firme de {PaloB}."},
    {cod::ConclusionDobleAntesDeFirme, 100,
     "Doblándote a {PaloB}, obligarás a otro jugador a poner {OtraFicha} y te quedarás con la firme de ese "
     "palo."},

    // 660: the only tile that spares the seat's own lead suit.
    {cod::ConclusionUnicaFueraDeSalida, 33,
     "Juega el {TextoFicha} porque es la única ficha que no corta tu propio palo de salida."},
    {cod::ConclusionUnicaFueraDeSalida, 66,
     "Deberías jugar el {TextoFicha}, ya que es tu única ficha que no tapa tu palo de salida."},
    {cod::ConclusionUnicaFueraDeSalida, 100,
     "El {TextoFicha} es la única ficha con la que no cortas tu propia salida, así que es la que debes jugar."},

    // 670: a double played before it can be hanged.
    {cod::ConclusionDobleAntesDeAhorcado, 33, "Jugando la doble de {PaloB} vas a evitar que te la puedan ahorcar."},
    {cod::ConclusionDobleAntesDeAhorcado, 66, "Juega ya la doble de {PaloB} para que no te la puedan ahorcar."},
    {cod::ConclusionDobleAntesDeAhorcado, 100,
     "Si pones ahora la doble de {PaloB}, evitarás que te la ahorquen más adelante."},

    // 675: the last mixed tile of suit A goes, for want of better.
    {cod::ConclusionUltimaMixtaDelPalo, 25,
     "Como no hay otra alternativa mejor que esta, vas a dejar ir la última mixta del palo de {PaloA}."},
    {cod::ConclusionUltimaMixtaDelPalo, 50,
     "No tienes una opción mejor, así que vas a soltar la última mixta del palo de {PaloA}."},
    {cod::ConclusionUltimaMixtaDelPalo, 75,
     "A falta de una jugada mejor, tendrás que desprenderte de la última ficha mixta de {PaloA}."},
    {cod::ConclusionUltimaMixtaDelPalo, 100,
     "Ninguna otra opción es mejor, por lo que dejarás ir la última mixta que queda del palo de {PaloA}."},

    // 678 to 680: the winner is known and the choice changes the score.
    {cod::ConclusionCierreCambiaTanteo, 50,
     "Según cuál de las {Cuenta} posibles opciones elijas puedes cambiar el tanteo final de la mano porque, de "
     "todas maneras, {Ganador}."},
    {cod::ConclusionCierreCambiaTanteo, 100,
     "Esta mano {Ganador}, pero la opción que elijas entre las {Cuenta} posibles puede hacer variar su tanteo "
     "final."},
    {kRecomienda678, 1,
     " Tendrías que elegir el {TextoFicha}, opción que supone mayor número de tantos para vuestra pareja."},
    {kRecomienda678, 2,
     " Debes optar por el {TextoFicha}, que podría suponer un menor número de tantos para la pareja contraria."},
    {cod::ConclusionGanaCambiaTanteo, 50,
     "Según cuál de las {Cuenta} posibles opciones elijas puedes cambiar el tanteo final de la mano porque vas "
     "a ganarla tú."},
    {cod::ConclusionGanaCambiaTanteo, 100,
     "Vas a ganar esta mano y la opción que elijas entre las {Cuenta} posibles cambiará los tantos que se "
     "apunte vuestra pareja."},
    {kRecomienda679, 100,
     " Debes elegir el {TextoFicha}, que es la opción que puede suponer un mayor número de tantos para vuestra "
     "pareja."},
    {cod::ConclusionOtroGanaCambiaTanteo, 50,
     "Según cuál de las {Cuenta} posibles opciones elijas puedes cambiar el tanteo final de la mano porque "
     "{NombreGanador} va a ganar con el {FichaGanador}."},
    {cod::ConclusionOtroGanaCambiaTanteo, 100,
     "{NombreGanador} va a ganar la mano con el {FichaGanador}, pero la opción que elijas entre las {Cuenta} "
     "posibles puede cambiar su tanteo final."},
    {kRecomienda680, 1,
     " Debes elegir el {TextoFicha}, que es la opción que supone mayor número de tantos para vuestra pareja."},
    {kRecomienda680, 2,
     " Deberías optar por el {TextoFicha}, que puede suponer un menor número de tantos para la pareja "
     "contraria."},

    // 683 to 685: the winner is known and no choice changes the result.
    {cod::ConclusionCierreHagaLoQueHaga, 50,
     "Ninguna de las {Cuenta} posibles opciones puede cambiar el resultado final de la mano porque {Ganador} "
     "con el mismo tanteo, juegues la que juegues."},
    {cod::ConclusionCierreHagaLoQueHaga, 100,
     "Esta mano {Ganador} y, juegues la ficha que juegues, ninguna de las {Cuenta} posibles opciones cambia el "
     "resultado final en tantos."},
    {kRecomienda683, 100, " Podrías jugar, por ejemplo, el {TextoFicha}."},
    {cod::ConclusionGanaHagaLoQueHaga, 50,
     "Ninguna de las {Cuenta} posibles opciones puede cambiar el resultado final de la mano porque vas a "
     "ganarla con el mismo tanteo, juegues la que juegues."},
    {cod::ConclusionGanaHagaLoQueHaga, 100,
     "Vas a ganar esta mano y, sea cual sea la ficha que juegues, ninguna de las {Cuenta} posibles opciones "
     "cambia el resultado final en tantos."},
    {kRecomienda684, 100, " Puedes jugar, por ejemplo, el {TextoFicha}."},
    {cod::ConclusionOtroGanaHagaLoQueHaga, 50,
     "Ninguna de las {Cuenta} posibles opciones puede cambiar el resultado final de la mano porque "
     "{NombreGanador} va a ganar con el {FichaGanador}."},
    {cod::ConclusionOtroGanaHagaLoQueHaga, 100,
     "{NombreGanador} va a ganar la mano con el {FichaGanador} y ninguna de las {Cuenta} posibles opciones "
     "puede cambiar el resultado final."},
    {kRecomienda685, 100, " Puedes jugar, por tanto, el {TextoFicha}."},

    // 687: close the hand, then play the double of suit B.
    {cod::ConclusionCierraAntesDelDoble, 25,
     "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el {TextoFicha} "
     "para cerrar el juego y, posteriormente, doblarte a {PaloB}."},
    {cod::ConclusionCierraAntesDelDoble, 50,
     "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el {TextoFicha}, "
     "cerrando primero el juego y doblándote después a {PaloB}."},
    {cod::ConclusionCierraAntesDelDoble, 75,
     "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el {TextoFicha}, "
     "con el que cierras el juego, y luego doblarte a {PaloB}."},
    {cod::ConclusionCierraAntesDelDoble, 100,
     "Para asegurarte la victoria por el mayor número de puntos, la mejor opción sería jugar el {TextoFicha}, "
     "de modo que primero cierres el juego y después te dobles a {PaloB}."},
};

// The opening of an addition that follows another sentence.
const char kAdemas[] = "Además, ";

// Criterion k of the chosen play; nothing when it cannot be read.
std::optional<int> DeLaElegida(const EntradaConclusion& e, int k) {
  // The read runs inside vb::step. If it fails, the assignment never runs and the optional stays
  // empty, which every caller treats as "write nothing that needs this value".
  std::optional<int> valor;
  vb::step([&] { valor = prosa::Criterio(e.JugadaElegida, k); });
  return valor;
}

// Returns whether a sentence was actually written. Callers use this to decide whether a following
// clause has a sentence to attach to.
bool Escribe(int Clave, int Eleccion, const Valores& v) { return prosa::Escribe(kCatalogo, Clave, Eleccion, v); }

// Replaces the full stop just written by the clause of Clave.
void Continua(int Clave, int Eleccion, const Valores& v) {
  // The clause is built before the full stop is touched. Because of the && order, QuitaFinal runs
  // only when a clause exists. So a missing wording leaves the previous sentence closed, and the
  // clause is appended only after QuitaFinal reports success.
  const auto clausula = prosa::Redacta(kCatalogo, Clave, Eleccion, v);
  if (clausula && prosa::QuitaFinal()) AnadeTextoAna(*clausula);
}

// An addition after a main conclusion: after another sentence it opens with
// "Además, " and its own sentence goes on in lower case.
bool EscribeAdicion(int Codigo, const Valores& v) {
  // If the addition has no wording, the function returns before "Además, " is written. This way
  // the connective never dangles without a sentence after it.
  const auto frase = prosa::Redacta(kCatalogo, Codigo, DadoMano, v);
  if (!frase) return false;
  // A count above 1 means this is not the first sentence. The connective is written first and
  // ContinuaFrase is then set, so that the flag applies to the sentence appended on the next line.
  if (ContadorFrases > 1) {
    AnadeTextoAna(QString::fromUtf8(kAdemas));
    ContinuaFrase = vb::True;
  }
  // The sentence is written in both cases. Without a preceding sentence it simply opens normally.
  AnadeTextoAna(*frase);
  return true;
}

// Two wordings share one code here: "the last tile of the seat's own lead suit", and otherwise
// "opening or matching a strong suit".
void AbrePaloFuerte(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  std::optional<bool> ultimaDeSalida;
  // The test counts as "last of the lead suit" only when three things hold: the seat holds exactly
  // one tile of suit B, B is one of the seat's lead suits, and fewer than five tiles of B have
  // been played. If any read fails, the optional stays empty and nothing is written.
  vb::step([&] {
    const auto B = static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaB));
    ultimaDeSalida = FichasPorPalo(JugadorEnTurno, B) == 1 && EsPaloSalida(JugadorEnTurno, B) && JugadasPorPalo(B) < 5;
  });
  if (!ultimaDeSalida) return;
  // For example, if the seat led 4s, holds a single 4 and four 4s are down, it gets the "last
  // tile" wording and skips the verbs below.
  if (*ultimaDeSalida) {
    // {UltimoNumero} joins an article and adjective chosen by Concuerda for face B ("la última "
    // or "el último ") to the number word for B.
    Anota(v, QStringLiteral("UltimoNumero"), [] {
      return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la última "), QStringLiteral("el último ")) +
             redaccion::NombreNumero(FichaAnalizadaB);
    });
    Escribe(kUltimaDeSalida, DadoMano, v);
    return;
  }
  // When B equals the other end, the tile makes both ends show B, so the verbs become "igualar /
  // igualas / iguala". Any other tile opens B, giving "abrir / abres / abre". Each wording picks
  // the form it needs: {Infinitivo}, {Segunda} or {Tercera}.
  const bool iguala = FichaAnalizadaB == ValorOtroExtremo;
  v[QStringLiteral("Infinitivo")] = iguala ? QStringLiteral("igualar") : QStringLiteral("abrir");
  v[QStringLiteral("Segunda")] = iguala ? QStringLiteral("igualas") : QStringLiteral("abres");
  v[QStringLiteral("Tercera")] = iguala ? QStringLiteral("iguala") : QStringLiteral("abre");
  Escribe(cod::ConclusionAbrePaloFuerte, DadoMano, v);
}

void CubrePaloRival(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // {ArticuloA} is the plural article ("las " or "los ") that agrees with face A. It is written
  // directly before {PaloA} in wordings 40 and 60.
  Anota(v, QStringLiteral("ArticuloA"),
        [] { return redaccion::Concuerda(FichaAnalizadaA, QStringLiteral("las "), QStringLiteral("los ")); });
  Escribe(cod::ConclusionCubrePaloRival, DadoMano, v);
}

void CompaneroResponde(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // All three criteria must be readable, because the choice of wording and both suit names depend
  // on them. If any one fails, nothing is written.
  const std::optional<int> s1 = DeLaElegida(e, crit::ReferenciaRespondida1);
  const std::optional<int> s2 = DeLaElegida(e, crit::ReferenciaRespondida2);
  const std::optional<int> casiAgotada = DeLaElegida(e, crit::ReferenciaUnicaCasiAgotada);
  if (!s1 || !s2 || !casiAgotada) return;
  const int p1 = *s1, p2 = *s2;
  // A nonzero flag selects the firm-tile wording, which names only the first suit. The second suit
  // is read but not used in this case.
  if (*casiAgotada != 0) {
    Anota(v, QStringLiteral("PaloS1"), [p1] { return redaccion::NombrePalo(p1); });
    Escribe(kFirmeParaCompanero, DadoMano, v);
    return;
  }
  // {Lista} starts with "a " and the first suit. A second suit of 99 is left out. For example, if
  // p1 names one suit and p2 is 99, the list holds just "a" and that one suit name.
  Anota(v, QStringLiteral("Lista"), [p1, p2] {
    QString lista = QStringLiteral("a ") + redaccion::NombrePalo(p1);
    if (p2 != 99) lista += QStringLiteral(" o ") + redaccion::NombrePalo(p2);
    return lista;
  });
  // With two suits the descriptor is plural. With one suit it says "vuestro palo preferido" only
  // when p1 equals OrdenPalosPareja(1, 1), and "uno de vuestros palos preferidos" otherwise.
  Anota(v, QStringLiteral("Descriptor"), [p1, p2]() -> QString {
    if (p2 != 99) return QStringLiteral("vuestros palos preferidos");
    return p1 == OrdenPalosPareja(1, 1) ? QStringLiteral("vuestro palo preferido")
                                        : QStringLiteral("uno de vuestros palos preferidos");
  });
  Escribe(cod::ConclusionCompaneroResponde, DadoMano, v);
}

// This addition has no placeholders of its own, so it runs with the common values only.
void CubrePaloRehusado(const EntradaConclusion& e) { EscribeAdicion(cod::ConclusionCubrePaloRehusado, ValoresComunes(e)); }

void AhorcaDobleRival(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // {Poseedor} is set only when the holder can be read. It names "el jugador mano contrario" when
  // the holder is LiderContrarios, and "un jugador contrario" otherwise.
  const std::optional<int> poseedor = DeLaElegida(e, crit::PoseedorDobleAhorcado);
  if (poseedor)
    v[QStringLiteral("Poseedor")] = *poseedor == LiderContrarios ? QStringLiteral("el jugador mano contrario")
                                                                 : QStringLiteral("un jugador contrario");
  // The trailing clause needs a written sentence to replace the full stop of, so it is skipped
  // when the addition was not written.
  if (!EscribeAdicion(cod::ConclusionAhorcaDobleRival, v)) return;
  const std::optional<int> ultima = DeLaElegida(e, crit::AhorcaUltimaFicha);
  // The clause that says the double was the holder's last tile is added only when the criterion
  // reads above 1. A value of 0, 1 or an unreadable criterion leaves the sentence as it is.
  if (ultima && *ultima > 1) Continua(kUltimaDelPoseedor, DadoMano, v);
}

void PuntasIguales(const EntradaConclusion& e) {
  const Valores v = ValoresComunes(e);
  // The choice here is face B, not the die. By the numbers in the table, a face of 4 reads the
  // wording numbered 5, so the same tile always reads the same way.
  if (!Escribe(cod::ConclusionPuntasIguales, FichaAnalizadaB, v)) return;
  // The clause has a single wording, so choice 0 selects it. Comparing LiderPareja directly needs
  // no step.
  if (LiderPareja == JugadorEnTurno) Continua(kEresElMano, 0, v);
}

void CompaneroDuenoPalo(const EntradaConclusion& e) {
  const Valores v = ValoresComunes(e);
  if (!Escribe(cod::ConclusionCompaneroDuenoPalo, FichaAnalizadaB, v)) return;
  // Only the partner lookup runs inside a step. If it fails, only the clause is lost, and the
  // sentence already written keeps its full stop.
  vb::step([&] {
    if (LiderPareja == Companero(JugadorEnTurno)) Continua(kCompaneroEsElMano, 0, v);
  });
}

void DobleAntesDeFirme(const EntradaConclusion& e) {
  Valores v = ValoresComunes(e);
  // {OtraFicha} is "la otra " or "el otro " (chosen by Concuerda for face B) followed by B's
  // number word. It names the remaining mixed tile of B that another seat will have to play.
  Anota(v, QStringLiteral("OtraFicha"), [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la otra "), QStringLiteral("el otro ")) +
           redaccion::NombreNumero(FichaAnalizadaB);
  });
  Escribe(cod::ConclusionDobleAntesDeFirme, DadoMano, v);
}

// One sentence by the die, with the common values only.
template <int Codigo>
void Sencilla(const EntradaConclusion& e) {
  // Each code gets its own instance of this template. That gives a plain function with no captured
  // state, which is what the CuerpoConclusion pointer type in the table below requires.
  Escribe(Codigo, DadoMano, ValoresComunes(e));
}

// 678 to 685: the seat W that a criterion names wins the hand; the count of
// options, who wins and with which tile, then the tile to play.
struct FinalDeMano {
  int codigo;
  // The criterion that names W: GanaTodosOtroMargen for 678 to 680, and GanaTodosMismoMargen for
  // 683 to 685.
  int ganador;     // the criterion naming W
  int recomienda;  // the key of the second sentence
  // This is true only for 678 and 680, the two codes whose recommendation has two wordings.
  bool porPareja;  // the second sentence depends on W's pair (678) or on W being the partner (680)
};

// Six codes share one body, which finds its own row by the code it was called with.
constexpr FinalDeMano kFinales[] = {
    {cod::ConclusionCierreCambiaTanteo, crit::GanaTodosOtroMargen, kRecomienda678, true},
    {cod::ConclusionGanaCambiaTanteo, crit::GanaTodosOtroMargen, kRecomienda679, false},
    {cod::ConclusionOtroGanaCambiaTanteo, crit::GanaTodosOtroMargen, kRecomienda680, true},
    {cod::ConclusionCierreHagaLoQueHaga, crit::GanaTodosMismoMargen, kRecomienda683, false},
    {cod::ConclusionGanaHagaLoQueHaga, crit::GanaTodosMismoMargen, kRecomienda684, false},
    {cod::ConclusionOtroGanaHagaLoQueHaga, crit::GanaTodosMismoMargen, kRecomienda685, false},
};

void FinalConocido(const EntradaConclusion& e) {
  // A linear search of six rows. Each code appears once, so at most one row matches. If the code
  // has no row, nothing is written.
  const FinalDeMano* f = nullptr;
  for (const FinalDeMano& c : kFinales)
    if (c.codigo == e.Codigo) f = &c;
  if (!f) return;
  Valores v = ValoresComunes(e);
  // {Cuenta} is the number of possible options, put into words by prosa::Cuenta. It is set before
  // the winner is read, but the whole body stops if the winner cannot be read.
  v[QStringLiteral("Cuenta")] = prosa::Cuenta(NumeroJugadasPosibles);
  const std::optional<int> ganador = DeLaElegida(e, f->ganador);
  if (!ganador) return;
  const int W = *ganador;
  std::optional<bool> propia;  // W is the seat in turn or its partner
  std::optional<bool> companero;
  // Both flags are computed in one step. If Companero fails, both stay empty and {Ganador} is left
  // unset, but the first sentence is still attempted.
  vb::step([&] {
    companero = W == Companero(JugadorEnTurno);
    propia = W == JugadorEnTurno || *companero;
  });
  if (propia)
    v[QStringLiteral("Ganador")] =
        *propia ? QStringLiteral("vais a ganarla vosotros") : QStringLiteral("va a ganarla la pareja contraria");
  // Both lambdas capture W by value, because they may outlive this body's locals.
  Anota(v, QStringLiteral("NombreGanador"), [W] { return redaccion::NombreJugador(W); });
  // {FichaGanador} is the last known tile of W, in digits.
  Anota(v, QStringLiteral("FichaGanador"), [W] { return redaccion::FichaEnCifras(UltimaFichaConocida(W)); });
  // The recommendation follows only the sentence it completes.
  if (!Escribe(f->codigo, DadoMano, v)) return;
  // Codes with a single recommendation always take choice 0.
  if (!f->porPareja) {
    Escribe(f->recomienda, 0, v);
    return;
  }
  // For 678 the choice follows whether W is on the seat's pair. For 680, whose winner is another
  // seat, only the partner puts W on the seat's pair, so the choice follows the partner flag
  // instead. For example, in 680 with W as the partner, the flag is true, the choice is 0, and the
  // text reads "mayor número de tantos para vuestra pareja".
  const std::optional<bool>& nuestra = f->codigo == cod::ConclusionCierreCambiaTanteo ? propia : companero;
  // If the needed flag is unreadable, the recommendation is dropped while the first sentence
  // stays.
  if (nuestra) Escribe(f->recomienda, *nuestra ? 0 : 1, v);
}

// This table maps each code of this family to its body. Several codes share FinalConocido, which
// tells them apart by e.Codigo.
constexpr CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionAbrePaloFuerte, AbrePaloFuerte},
    {cod::ConclusionCubrePaloRival, CubrePaloRival},
    {cod::ConclusionCompaneroResponde, CompaneroResponde},
    {cod::ConclusionCubrePaloRehusado, CubrePaloRehusado},
    {cod::ConclusionAhorcaDobleRival, AhorcaDobleRival},
    {cod::ConclusionPuntasIguales, PuntasIguales},
    {cod::ConclusionCompaneroDuenoPalo, CompaneroDuenoPalo},
    {cod::ConclusionDobleHacePasar, Sencilla<cod::ConclusionDobleHacePasar>},
    {cod::ConclusionDobleAntesDeFirme, DobleAntesDeFirme},
    {cod::ConclusionUnicaFueraDeSalida, Sencilla<cod::ConclusionUnicaFueraDeSalida>},
    {cod::ConclusionDobleAntesDeAhorcado, Sencilla<cod::ConclusionDobleAntesDeAhorcado>},
    {cod::ConclusionUltimaMixtaDelPalo, Sencilla<cod::ConclusionUltimaMixtaDelPalo>},
    {cod::ConclusionCierreCambiaTanteo, FinalConocido},
    {cod::ConclusionGanaCambiaTanteo, FinalConocido},
    {cod::ConclusionOtroGanaCambiaTanteo, FinalConocido},
    {cod::ConclusionCierreHagaLoQueHaga, FinalConocido},
    {cod::ConclusionGanaHagaLoQueHaga, FinalConocido},
    {cod::ConclusionOtroGanaHagaLoQueHaga, FinalConocido},
    {cod::ConclusionCierraAntesDelDoble, Sencilla<cod::ConclusionCierraAntesDelDoble>},
};

}  // namespace

// Returns a view over the constant table, which lives for the whole program.
std::span<const CuerpoDeConclusion> CuerposConclusionesJugadaElegida() { return kCuerpos; }
