/*
 * Writes the analysis notes that say what a play reveals about the mover's tiles. These include a
 * double he lacks when both ends match, a closing tile he must hold, a tile he would have played
 * to reopen the mano's suit, the other end's double he lacks, and a cut or uncut suit of the mano.
 * RedactaNotaSituacion takes one code, binds its placeholders to a copy of the common values,
 * picks a wording from a table by a key, and appends the filled text with AnadeTextoAna. The key
 * is either the die DadoMano or a face of the analysed tile. The codes NotaSinPaloManoPropia and
 * NotaSinPaloManoRival build one sentence from two tables with separate keys. Shared state comes
 * from globals: IndiceJugada, FichaAnalizadaA/B, ValorOtroExtremo, and NotaYaEscrita, which sends
 * later notes of one play to a shorter repeat wording.
 */
#include "catalogo_notas.h"

#include <optional>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "gramatica.h"
#include "palos_salida.h"
#include "player_state.h"
#include "texto_analisis.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;
using redaccion::Valores;

// Each entry's number is the exclusive upper end of its band of keys, which starts where the
// previous entry of the same code stops. For NotaSinDobleOtroExtremo, the bounds 1, 2, 3, 5 and
// 100 give face 0, 1, 2, 3 to 4 and 5 to 6, as its comment says. A die of 30 picks the 40 wording
// of NotaSinDobleIgualado. For NotaSinFichaPaloFuerte, faces 0 to 5 each have their own wording
// and face 6 falls to the 100 entry.
constexpr Redaccion kNotas[] = {
    // Both ends at X and the mover did not double: he lacks X/X. By the die.
    {cod::NotaSinDobleIgualado, 20,
     "La cadena está igualada por los dos lados a {PaloA} y, como no se ha doblado, {Sujeto} no debe de tener la "
     "doble, porque con la ficha mixta que ha jugado ni ha abierto el palo fuerte de su compañero ni ha tapado un "
     "palo fuerte de los contrarios."},
    {cod::NotaSinDobleIgualado, 40,
     "Con {UnNumeroA} en cada lado de la cadena, {Sujeto} no ha aprovechado la ocasión de doblarse, y tampoco ha "
     "abierto el palo fuerte de su compañero ni ha usado la ficha mixta para cortar el palo fuerte de los "
     "contrarios, así que parece que no tiene la doble de ese palo."},
    {cod::NotaSinDobleIgualado, 60,
     "Como la cadena está igualada por ambos lados a {PaloA} y {Sujeto} no se ha doblado, sin que la ficha mixta "
     "que ha jugado abra el palo fuerte de su compañero ni corte el de los contrarios, suponemos que no tiene la "
     "doble de {PaloA}."},
    {cod::NotaSinDobleIgualado, 80,
     "Con la cadena igualada por ambos lados a {PaloA}, si {Sujeto} no ha abierto el palo fuerte de su compañero "
     "ni ha cortado el de los contrarios, el hecho de no haberse doblado indica que no tiene la doble "
     "correspondiente."},
    {cod::NotaSinDobleIgualado, 100,
     "Si, con la cadena cuadrada a {PaloA}, {Sujeto} hubiera abierto el palo fuerte de su compañero o tapado un "
     "palo fuerte de los contrarios, estaría justificado que no se doblara; pero como ha jugado un palo sin "
     "importancia, entendemos que no tiene la doble."},

    // Only the last tiles fit the ends and the mover chose: he holds P1/P2. By the die.
    {cod::NotaTieneFichaCierre, 25,
     "Como las fichas que entran por los dos lados de la cadena son {UltimasFichas} y {Sujeto} ha pensado su "
     "jugada (señal de que tenía donde elegir), es seguro que tiene la ficha {FichaNota}."},
    {cod::NotaTieneFichaCierre, 50,
     "Como las fichas que pueden jugarse por los dos extremos de la cadena son {UltimasFichas} y {Sujeto} ha "
     "pensado la jugada, es seguro que tiene la ficha {FichaNota}."},
    {cod::NotaTieneFichaCierre, 75,
     "Las dos fichas que entran por ambos lados de la cadena son {UltimasFichas} y, como {Sujeto} ha pensado su "
     "jugada, no cabe duda de que la ficha {FichaNota} está en su poder."},
    {cod::NotaTieneFichaCierre, 100,
     "Como {Sujeto} ha pensado en esta jugada y las únicas fichas que entran por los dos lados de la cadena son "
     "{UltimasFichas}, es seguro que tiene la ficha {FichaNota}."},

    // The first note of a play on a tile that would have reopened the mano's
    // strong suit. By face A.
    {cod::NotaSinFichaPaloFuerte, 1,
     "{SujetoM} no ha jugado el {FichaNota} para abrir de nuevo {PaloMano}, por lo que parece que no tiene esa "
     "ficha."},
    {cod::NotaSinFichaPaloFuerte, 2,
     "{SujetoM} podría haber abierto de nuevo {PaloMano} con el {FichaNota} y no lo ha hecho, así que suponemos "
     "que no tiene esa ficha."},
    {cod::NotaSinFichaPaloFuerte, 3,
     "{SujetoM} no ha jugado el {FichaNota} para repetir {PaloMano}, de modo que suponemos que no tiene esa ficha."},
    {cod::NotaSinFichaPaloFuerte, 4,
     "Como {Sujeto} no ha repetido {PaloMano} con el {FichaNota}, debemos suponer que no tiene esa ficha."},
    {cod::NotaSinFichaPaloFuerte, 5,
     "{SujetoM} no ha repetido {PaloMano} con el {FichaNota}, lo que se interpreta como que le falta esa ficha."},
    {cod::NotaSinFichaPaloFuerte, 6,
     "{SujetoM} no ha vuelto a abrir {PaloMano} jugando el {FichaNota}, de lo que deducimos que no tiene esa "
     "ficha."},
    {cod::NotaSinFichaPaloFuerte, 100,
     "{SujetoM} hubiera podido abrir de nuevo {PaloMano} con la ficha {FichaNota}; como no la ha jugado, es que no "
     "la tiene."},

    // The other end's double would hang and the mover did not double: he
    // lacks it. By face A: 0; 1; 2; 3 to 4; 5 to 6.
    {cod::NotaSinDobleOtroExtremo, 1,
     "{SujetoM} no tiene la firme de {PaloOtroExtremo} y no se ha doblado a ese palo; si tuviera la doble, "
     "correría el riesgo de que se la ahorcaran, así que no tiene el {DobleOtroExtremo}."},
    {cod::NotaSinDobleOtroExtremo, 2,
     "{SujetoM} no se ha doblado a {PaloOtroExtremo} y, como sabemos que no tiene la firme de ese palo, si tuviera "
     "la doble correría un grave riesgo de que se la ahorcaran; por tanto, no tiene el {DobleOtroExtremo}."},
    {cod::NotaSinDobleOtroExtremo, 3,
     "Como {Sujeto} no tiene la última ficha del palo de {PaloOtroExtremo} y no se ha doblado a ese palo, con la "
     "doble en la mano correría el riesgo de que se la ahorcaran, así que no tiene el {DobleOtroExtremo}."},
    {cod::NotaSinDobleOtroExtremo, 5,
     "{SujetoM} parece que no tiene la llave del palo de {PaloOtroExtremo} y no se ha doblado a ese palo; si "
     "tuviera la doble, correría el riesgo de que se la ahorcaran, por lo que no tiene el {DobleOtroExtremo}."},
    {cod::NotaSinDobleOtroExtremo, 100,
     "Parece que {Sujeto} no tiene la llave del palo de {PaloOtroExtremo} y no se ha doblado a ese palo, cuando "
     "con la doble en la mano correría el riesgo de que se la ahorcaran; por eso no tiene la doble de "
     "{PaloOtroExtremo}, el {DobleOtroExtremo}."},
};

// 156, the mover is the mano. First fragment by face A: 0 to 1, 2 to 3, 4 to 5, 6.
constexpr Redaccion kPropiaPrimera[] = {
    {cod::NotaSinPaloManoPropia, 2, "{SujetoM} ha cortado su propio {TipoPalo} aunque es el mano actual,"},
    {cod::NotaSinPaloManoPropia, 4, "{SujetoM} se tapa su propio {TipoPalo} siendo el mano,"},
    {cod::NotaSinPaloManoPropia, 6, "Aunque {Sujeto} es el mano actual, ha cortado su propio {TipoPalo},"},
    {cod::NotaSinPaloManoPropia, 100, "Aunque el jugador mano es {Sujeto}, ha tapado su propio {TipoPalo},"},
};
// Second fragment by face B: 0 to 1, 2 to 3, 4 to 6.
constexpr Redaccion kPropiaSegunda[] = {
    {cod::NotaSinPaloManoPropia, 2,
     " rehusando además cortar el palo de la rama opuesta, que le habría convenido más, sin la excusa de haber "
     "abierto otro palo fuerte ni de haber tapado un palo perjudicial para su pareja; por eso deducimos que no "
     "tiene {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoPropia, 4,
     " sin que esté justificado por haber abierto otro de sus palos fuertes ni por haber tapado un palo "
     "perjudicial para su pareja, y sin cortar el palo de la otra rama, que le habría convenido más; por tanto, no "
     "debe de tener {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoPropia, 100,
     " acción que estaría justificada si hubiera abierto otro palo fuerte o tapado un palo perjudicial para su "
     "pareja; como además ha rehusado cortar la otra rama, que le habría convenido más, pensamos que no tiene "
     "{PaloOtroExtremo}."},
};

// 156, the mover's partner is the mano. First fragment by face B.
constexpr Redaccion kCompaneroPrimera[] = {
    {cod::NotaSinPaloManoPropia, 2, "{SujetoM} ha cortado el {TipoPalo} de su compañero, que es el mano actual,"},
    {cod::NotaSinPaloManoPropia, 4, "{SujetoM} tapa a su compañero su {TipoPalo} a pesar de que este es el mano,"},
    {cod::NotaSinPaloManoPropia, 6, "Aunque su compañero es el mano actual, {Sujeto} le ha cortado su {TipoPalo},"},
    {cod::NotaSinPaloManoPropia, 100, "Aunque el jugador mano es su compañero, {Sujeto} le tapa su {TipoPalo},"},
};
// Second fragment by face A, said of the pair.
constexpr Redaccion kCompaneroSegunda[] = {
    {cod::NotaSinPaloManoPropia, 2,
     " rehusando cortar el palo de la rama opuesta, que habría convenido más a la pareja, sin la excusa de haber "
     "abierto otro palo fuerte de la pareja ni de haber tapado un palo perjudicial para ella; por eso deducimos que "
     "no tiene {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoPropia, 4,
     " sin que esté justificado por haber abierto otro palo fuerte del compañero ni por haber tapado un palo "
     "perjudicial para la pareja, y sin cortar el palo de la otra rama, que les habría convenido más; por tanto, no "
     "debe de tener {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoPropia, 100,
     " acción que estaría justificada si hubiera abierto otro palo fuerte de la pareja o tapado un palo "
     "perjudicial para ella; como además ha rehusado cortar la otra rama, que habría convenido más a la pareja, "
     "pensamos que no tiene {PaloOtroExtremo}."},
};

// 158, an opponent is the mano. First fragment by face A.
constexpr Redaccion kRivalPrimera[] = {
    {cod::NotaSinPaloManoRival, 2,
     "{SujetoM} no ha tapado el {TipoPalo} del mano de la pareja contraria, {NombreMano}, a pesar de que es "
     "también el mano actual del juego,"},
    {cod::NotaSinPaloManoRival, 4,
     "{SujetoM} no le corta su {TipoPalo} a {NombreMano}, mano de la pareja contraria y del juego actual,"},
    {cod::NotaSinPaloManoRival, 6,
     "Aunque el mano de la pareja contraria, {NombreMano}, es el mano actual, {Nombre} no le ha cortado su "
     "{TipoPalo},"},
    {cod::NotaSinPaloManoRival, 100,
     "Aunque {NombreMano} es el jugador mano actual, {Nombre} no le ha cortado su {TipoPalo},"},
};
// Second fragment by face B.
constexpr Redaccion kRivalSegunda[] = {
    {cod::NotaSinPaloManoRival, 2,
     " tapando, en cambio, uno de los palos abiertos por su propio compañero. Como no había razón para ello, "
     "deducimos que no tiene {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoRival, 4,
     " además de que ha tapado de forma injustificada uno de los palos que abrió su propio compañero; por eso "
     "pensamos que no tiene {PaloOtroExtremo}."},
    {cod::NotaSinPaloManoRival, 100,
     " acción más injustificada todavía porque ha tapado uno de los palos abiertos por su propio compañero, así "
     "que deducimos que no tiene {PaloOtroExtremo}."},
};

// The play being explained, read from the global IndiceJugada each time, so every helper here
// speaks of the same play.
const Jugada& Explicada() { return Jugadas(IndiceJugada); }

// The wordings hold accented letters, so each literal is decoded as UTF-8 before it becomes text.
QString U(const char* s) { return QString::fromUtf8(s); }

// "palo de salida" when the mano led the hand with that suit, else "palo fuerte".
QString TipoPalo(int Valor) {
  // Callers pass either face A or ValorOtroExtremo, and only its Cara is tested. The test asks
  // whether the mano (JugadorMenosFichas) led the hand with that suit.
  const Jugada& j = Explicada();
  return EsPaloSalida(j.JugadorMenosFichas, static_cast<vb::Integer>(redaccion::Cara(Valor))) ? U("palo de salida")
                                                                                              : U("palo fuerte");
}

// The strong suit P2 of the mano, said of the mover or of his partner; empty
// when the mano is neither.
QString PaloMano(int P2) {
  const Jugada& j = Explicada();
  const int mover = redaccion::Asiento(j.Jugador);
  const int mano = redaccion::Asiento(j.JugadorMenosFichas);
  // True when P2 is the first suit in the mano's order of suits. That picks "su palo fuerte" over
  // "uno de sus palos fuertes", and the partner's wording likewise.
  const bool primero = P2 == OrdenPalosJugador(mano, 1);
  if (mano == mover) {
    // Here the mano is the mover, so the lead-suit test is made on the mover's seat.
    if (EsPaloSalida(static_cast<vb::Integer>(mover), static_cast<vb::Integer>(P2))) return U("su palo de salida");
    return primero ? U("su palo fuerte") : U("uno de sus palos fuertes");
  }
  if (mano == Companero(mover))
    return (primero ? U("el palo fuerte") : U("uno de los palos fuertes")) + U(" de su compañero");
  // An opponent as mano gets an empty string, not a phrase.
  return QString();
}

// The wording of Codigo whose band holds Clave, filled; nothing when there is
// none or a value is missing.
std::optional<QString> Frase(std::span<const Redaccion> Tabla, int Codigo, int Clave, const Valores& v) {
  // Null when no entry of Codigo has a band holding Clave, and then nothing is written.
  const Redaccion* r = redaccion::BuscaRedaccion(Tabla, Codigo, Clave);
  if (!r) return std::nullopt;
  // May swap the found wording for another of the same table, going by the play index
  // IndiceJugada.
  r = redaccion::VariaDeLaJugadaAnterior(Tabla, r, IndiceJugada);
  // The text written so far is passed in. A wording whose placeholders cannot all be filled yields
  // nullopt.
  return redaccion::RellenaSinRepetir(Tabla, r, v, TextoAnalisis);
}

// One sentence in two fragments, appended only when both are whole.
void EscribeDosPartes(std::span<const Redaccion> Primera, int ClavePrimera, std::span<const Redaccion> Segunda,
                      int ClaveSegunda, int Codigo, const Valores& v) {
  // Both keys go through Cara before the lookup, so callers pass raw faces.
  const auto uno = Frase(Primera, Codigo, redaccion::Cara(ClavePrimera), v);
  const auto dos = Frase(Segunda, Codigo, redaccion::Cara(ClaveSegunda), v);
  // Each first fragment ends in a comma, and each second one starts with a space and closes with
  // the full stop. Requiring both keeps a half sentence out of the analysis.
  if (uno && dos) AnadeTextoAna(*uno + *dos);
}

}  // namespace

// Each table is exposed as a span over its constant array, so the wordings can be read from
// outside without copying.
std::span<const Redaccion> CatalogoNotas() { return kNotas; }
std::span<const Redaccion> CatalogoNotaManoPropiaPrimera() { return kPropiaPrimera; }
std::span<const Redaccion> CatalogoNotaManoPropiaSegunda() { return kPropiaSegunda; }
std::span<const Redaccion> CatalogoNotaManoCompaneroPrimera() { return kCompaneroPrimera; }
std::span<const Redaccion> CatalogoNotaManoCompaneroSegunda() { return kCompaneroSegunda; }
std::span<const Redaccion> CatalogoNotaManoRivalPrimera() { return kRivalPrimera; }
std::span<const Redaccion> CatalogoNotaManoRivalSegunda() { return kRivalSegunda; }

// Returns false only for codes outside these six. Every handled code returns true even when
// nothing is written, for example when no band fits, a value is missing, or the mano is an
// opponent under NotaSinPaloManoPropia. P1 and P2 are the halves of the tile named by FichaNota,
// and P2 is also the suit given to PaloMano.
bool RedactaNotaSituacion(int Codigo, int P1, int P2, const Valores& Comunes) {
  using namespace redaccion;
  // Placeholders are added to a copy, so the caller's common values stay as they were for the next
  // code.
  Valores v = Comunes;
  // Faces A and B of the analysed tile are read once, and the lambdas below capture these copies
  // by reference.
  const int caraA = FichaAnalizadaA, caraB = FichaAnalizadaB;
  switch (Codigo) {
    case cod::NotaSinDobleIgualado:
      // The article is chosen by Concuerda on face A to agree with the number's name, giving "una
      // " or "un " before it.
      Anota(v, "UnNumeroA", [&] { return gramatica::Concuerda(caraA, U("una "), U("un ")) + NombreNumero(caraA); });
      // The die itself is the key here, with no Cara applied, as it is for NotaTieneFichaCierre.
      if (const auto f = Frase(kNotas, Codigo, DadoMano, v)) AnadeTextoAna(*f);
      return true;
    case cod::NotaTieneFichaCierre:
      Anota(v, "FichaNota", [&] { return FichaEnCifras(P1, P2); });
      Anota(v, "UltimasFichas", [&] {
        const Jugada& j = Explicada();
        // Ends showing different numbers get the fixed text kLlavesDeLosExtremos. When both ends
        // show 5, the text is the article chosen by Concuerda on face A plus "dos últimas" or "dos
        // últimos" and the name of that suit.
        if (j.Extremos(1) != j.Extremos(2)) return U(kLlavesDeLosExtremos);
        return Concuerda(caraA, U("las dos últimas "), U("los dos últimos ")) + NombrePalo(caraA);
      });
      if (const auto f = Frase(kNotas, Codigo, DadoMano, v)) AnadeTextoAna(*f);
      return true;
    case cod::NotaSinPaloManoPropia: {
      Anota(v, "TipoPalo", [&] { return TipoPalo(caraA); });
      const Jugada& j = Explicada();
      const int mover = Asiento(j.Jugador);
      // When the mover is the mano, face A keys the first fragment and face B the second. When the
      // partner is the mano, the keys are swapped, as the tables' comments say. When the mano is
      // an opponent, nothing is written.
      if (j.JugadorMenosFichas == mover)
        EscribeDosPartes(kPropiaPrimera, caraA, kPropiaSegunda, caraB, Codigo, v);
      else if (j.JugadorMenosFichas == Companero(mover))
        EscribeDosPartes(kCompaneroPrimera, caraB, kCompaneroSegunda, caraA, Codigo, v);
      return true;
    }
    case cod::NotaSinPaloManoRival:
      // Unlike NotaSinPaloManoPropia, the suit kind here is judged from the other end's value, not
      // from face A.
      Anota(v, "TipoPalo", [&] { return TipoPalo(ValorOtroExtremo); });
      Anota(v, "NombreMano", [&] { return NombreJugador(Explicada().JugadorMenosFichas); });
      // NombreMano and Nombre are not bound here, so they must come from the common values for the
      // first fragment to fill.
      EscribeDosPartes(kRivalPrimera, caraA, kRivalSegunda, caraB, Codigo, v);
      return true;
    case cod::NotaSinFichaPaloFuerte:
      Anota(v, "FichaNota", [&] { return FichaEnCifras(P1, P2); });
      // A repeat uses kNotaRepetida, filled with the same FichaNota but without PaloMano, and goes
      // through no band lookup.
      if (NotaYaEscrita) {
        if (const auto f = Rellena(kNotaRepetida, v)) AnadeTextoAna(*f);
        return true;
      }
      Anota(v, "PaloMano", [&] { return PaloMano(P2); });
      // Only a sentence written makes the next note of the play a repeat.
      if (const auto f = Frase(kNotas, Codigo, Cara(caraA), v)) {
        NotaYaEscrita = vb::True;
        AnadeTextoAna(*f);
      }
      return true;
    case cod::NotaSinDobleOtroExtremo:
      // The double of the other end: a ValorOtroExtremo of 4 gives FichaEnCifras(4, 4). The lambda
      // reads the global directly and captures nothing.
      Anota(v, "DobleOtroExtremo", [] { return FichaEnCifras(ValorOtroExtremo, ValorOtroExtremo); });
      if (const auto f = Frase(kNotas, Codigo, Cara(caraA), v)) AnadeTextoAna(*f);
      return true;
    // Codes of other groups are left untouched, with nothing written.
    default:
      return false;
  }
}
