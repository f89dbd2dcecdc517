// The options at the second and third plays: the suits a candidate opens or
// keeps open right after the lead.

#include "cuerpos_opcion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "gramatica.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "texto_analisis.h"

namespace {

using redaccion::Redaccion;

// The sentences keyed code * 10 + k. A wording chosen by a face has its face
// bands in `hasta` (B 0 and 1: 2; B 2 to 4: 5; ...) instead of die bands.
enum Clave : int {
  // Each key is its option's code times ten, so 3150 belongs to code 315. The parts of one body
  // get the next keys: 3231 and 3232 are the two reasons under 323's sentence at 3230, and 3461 is
  // the remark after 346's sentence at 3460.
  kPaloLargo = 3150,           // by the die
  kMejorPalo = 3160,           // by the die
  kDobleUnico = 3180,          // by the die
  kSiguienteIguala = 3190,     // by B
  kDobleAcompanado = 3200,     // by B
  kDobleSolo = 3210,           // by B
  kTieneIgualadora = 3220,     // by the die
  kPaloBajo = 3230,            // by A
  kPaloBajoSinDobles = 3231,   // the reason of P1, keyed by the doubles held (0 to 2)
  kPaloBajoPrimerPalo = 3232,  // the reason of P2
  kPaloAlto = 3240,            // by B
  kPaloAltoPrimerPalo = 3242,  // the reason of P2
  // DobleSobreAnterior picks one of these three keys by the count of mixed tiles: 0, 1, or 2 and
  // more.
  kDobleSinMixtas = 3400,      // by B: no mixed tile would let the partner square
  kDobleConUnaMixta = 3401,    // by B: one would
  kDobleConMixtas = 3402,      // by B: several would
  kIgualaSalida = 3460,        // by the die
  kIgualaSalidaDoble = 3461,   // by the die: the leader may hold the double
  kDobleDosSalidas = 3500,     // by B: both ends show the leader's numbers
  kDobleUnaSalida = 3501,      // by B: one of them
  kCortaSalida = 3540,         // by B, one wording per face
};

// The joint of the two reasons of 323 and 324.
const char kYAdemas[] = " y, además, ";

// Each entry is {key, band bound, template}; a key's entries are listed in rising bound order. For
// die-keyed sentences the bounds run up to 100, for example 20/40/60/80/100 for kPaloLargo. For
// face-keyed ones the bound is the last face plus one: kSiguienteIguala's bounds 2, 4, 6, 7 give B
// 0–1, 2–3, 4–5 and 6.
const Redaccion kPrimeras[] = {
    {kPaloLargo, 20, "Sería una buena opción abrir el juego a {PaloB}, que es un palo fuerte."},
    {kPaloLargo, 40, "Abrir el juego a {PaloB} sería una buena opción, porque es un palo fuerte."},
    {kPaloLargo, 60, "Es una buena opción, ya que abres el juego a {PaloB}, que es un palo fuerte para ti."},
    {kPaloLargo, 80, "Abres el juego a {PaloB}, que es un palo muy fuerte para ti."},
    {kPaloLargo, 100, "Sería acertado abrir el juego a {PaloB}, un palo bastante fuerte en tu mano."},

    {kMejorPalo, 20, "El de {PaloB} es tu mejor palo."},
    {kMejorPalo, 40, "Tu mejor palo es el de {PaloB}."},
    {kMejorPalo, 60, "El palo de {PaloB} es el mejor que tienes."},
    {kMejorPalo, 80, "De todos tus palos, el de {PaloB} es el más fuerte."},
    {kMejorPalo, 100, "Abres tu palo más fuerte, el de {PaloB}."},

    {kDobleUnico, 33, "Abre el juego al palo de tu única doble."},
    {kDobleUnico, 66, "Abre el juego al palo de la única doble que tienes."},
    {kDobleUnico, 100, "Con esta ficha abres el palo de tu única doble."},

    {kSiguienteIguala, 2,
     "Deja abierta la posibilidad de que igualen a {PaloOtroExtremo} si los oponentes tienen el {FichaBV}."},
    {kSiguienteIguala, 4,
     "Al no tener tú la ficha que iguala a {PaloOtroExtremo}, el palo de salida de los contrarios, podrían hacerlo "
     "si tienen el {FichaBV}."},
    {kSiguienteIguala, 6, "La pareja contraria podría igualar a {PaloOtroExtremo} si tiene el {FichaBV}."},
    {kSiguienteIguala, 7,
     "Como no tienes la ficha que iguala a {PaloOtroExtremo}, el {FichaBV}, podría hacerlo la pareja contraria."},

    {kDobleAcompanado, 2,
     "Impide que los contrarios igualen a {PaloOtroExtremo} y, como está acompañada, no te deja a fallo de "
     "{PaloB}."},
    {kDobleAcompanado, 5,
     "Evita que los contrarios cuadren a {PaloOtroExtremo} y, al estar acompañada, no te quedas a fallo de "
     "{PaloB}."},
    {kDobleAcompanado, 7,
     "Impides que los contrarios igualen a {PaloOtroExtremo} y, como la doble está acompañada, no te deja sin "
     "{PaloB}."},

    {kDobleSolo, 2, "Jugando esta doble vas a impedir que los contrarios igualen a {PaloOtroExtremo}."},
    {kDobleSolo, 5, "Con esta doble impides que los contrarios igualen a {PaloOtroExtremo}."},
    {kDobleSolo, 7, "La doble de {PaloB} impide que los contrarios igualen a {PaloOtroExtremo}."},

    {kTieneIgualadora, 33, "Impide que igualen a {PaloOtroExtremo} porque tienes el {FichaBV}."},
    {kTieneIgualadora, 66,
     "Impide que igualen a {PaloOtroExtremo}, uno de los palos de la salida de los contrarios, porque tienes el "
     "{FichaBV}."},
    {kTieneIgualadora, 100,
     "Impides que igualen a {PaloOtroExtremo}, uno de los palos de salida, ya que también tienes el {FichaBV}."},

    {kPaloBajo, 2, "Mandarías a un palo bajo, justificado porque tienes {Razon}."},
    {kPaloBajo, 4, "Abrirías a un palo bajo, lo que se justifica porque tienes {Razon}."},
    {kPaloBajo, 6, "Jugar a un palo bajo está justificado, ya que tienes {Razon}."},
    {kPaloBajo, 7, "Dejas abierto un palo bajo, algo justificado porque tienes {Razon}."},
    {kPaloBajoSinDobles, 1, "un magnífico juego sin dobles"},
    {kPaloBajoSinDobles, 2, "un buen juego con sólo una doble"},
    {kPaloBajoSinDobles, 3, "un juego aceptable con dos dobles"},
    {kPaloBajoPrimerPalo, 100, "un juego excelente con {Cuantas} {PaloPrimero}"},

    {kPaloAlto, 5, "Buena opción de jugar un palo alto ya que tienes un juego regular con {Razon}."},
    {kPaloAlto, 7, "Abres un palo alto para soltar puntos porque, con {Razon}, tienes pocas opciones más."},
    {kPaloAltoPrimerPalo, 100, "un palo fuerte de sólo {Fichas}"},

    {kDobleSinMixtas, 2,
     "Jugando esta doble impides que se pueda igualar a {PaloOtroExtremo}, el palo de salida de tu compañero."},
    {kDobleSinMixtas, 5,
     "Con esta doble evitas que se pueda igualar a {PaloOtroExtremo}, el palo de salida de tu compañero."},
    {kDobleSinMixtas, 7,
     "Esta doble impide que la cadena se iguale a {PaloOtroExtremo}, que es el palo de salida de tu compañero."},
    {kDobleConUnaMixta, 3,
     "Teniendo una ficha mixta con la que tu compañero tendría opciones de igualar la mano a {PaloOtroExtremo}, no "
     "deberías jugar esta doble."},
    {kDobleConUnaMixta, 5,
     "Como tienes una ficha mixta que daría a tu compañero la opción de igualar la mano a su palo de salida, no "
     "deberías doblarte a {PaloA}."},
    {kDobleConUnaMixta, 7,
     "Tienes una ficha mixta con la que tu compañero podría igualar la mano a {PaloOtroExtremo}, así que no te "
     "conviene doblarte a {PaloA}."},
    {kDobleConMixtas, 3,
     "Teniendo {Cuantas} fichas mixtas con las que tu compañero tendría opciones de igualar la cadena a "
     "{PaloOtroExtremo}, no deberías jugar esta ficha doble."},
    {kDobleConMixtas, 5,
     "Como tienes {Cuantas} fichas mixtas que darían a tu compañero la opción de igualar la cadena a su palo de "
     "salida, no deberías doblarte a {PaloA}."},
    {kDobleConMixtas, 7,
     "Tienes {Cuantas} fichas mixtas con las que tu compañero podría igualar la cadena a {PaloOtroExtremo}, así "
     "que no te conviene doblarte a {PaloA}."},

    {kIgualaSalida, 33,
     "Jugando esta ficha mixta igualas la cadena al palo de salida de tu compañero (a {PaloOtroExtremo})."},
    {kIgualaSalida, 66,
     "Esta ficha mixta iguala la cadena al palo con el que salió tu compañero (a {PaloOtroExtremo})."},
    {kIgualaSalida, 100,
     "Con esta ficha mixta cuadras la cadena a {PaloOtroExtremo}, el palo de salida de tu compañero."},
    {kIgualaSalidaDoble, 33, " Además podría dar salida al doble si lo tuviera."},
    {kIgualaSalidaDoble, 66, ", quien podría jugar {ElDoble} si está en su mano."},
    {kIgualaSalidaDoble, 100, " Además, tu compañero podría colocar {ElDoble} si está en su mano."},

    {kDobleDosSalidas, 2, "Con esta doble dejarías abiertos los dos palos de salida de tu compañero."},
    {kDobleDosSalidas, 4, "Esta doble mantiene abiertos los dos palos de salida de tu compañero."},
    {kDobleDosSalidas, 7, "La doble de {PaloB} deja abiertos los dos palos de salida de tu compañero."},
    {kDobleUnaSalida, 2, "Con esta doble dejas abierto uno de los dos palos de salida de tu compañero."},
    {kDobleUnaSalida, 5, "Esta doble mantiene abierto uno de los palos de salida de tu compañero."},
    {kDobleUnaSalida, 7, "Jugando esta doble, uno de los palos de salida de tu compañero sigue abierto."},

    {kCortaSalida, 1, "Esta opción no es buena porque cortas la salida de tu compañero."},
    {kCortaSalida, 2, "No es una buena opción, ya que cortas la salida de tu compañero."},
    {kCortaSalida, 3, "Con esta ficha tapas la salida de tu compañero, lo que no es buena idea."},
    {kCortaSalida, 4, "Es una mala opción, porque cubres el palo de salida de tu compañero."},
    {kCortaSalida, 5, "Esta jugada corta la salida de tu compañero y no es recomendable."},
    {kCortaSalida, 6, "No conviene esta ficha, porque tapa la salida de tu compañero."},
    {kCortaSalida, 7, "Es una opción mala, porque cortas el palo de salida de tu compañero."},
};

// The bands of 346's remark: below 33 a sentence of its own, 33 to 65 a
// clause after the parenthesis, 66 and above a new sentence.
constexpr int kRemarcaContinua = 1;

// Fills the placeholders shared by most bodies here: PaloA, PaloB and PaloOtroExtremo come from
// the entry's names. FichaBV is passed to Anota as the tile joining B to the other end's value.
// Each template picks only the names it uses.
redaccion::Valores ValoresPalos(const EntradaOpcion& e) {
  redaccion::Valores v;
  v[QStringLiteral("PaloA")] = e.NombrePaloA;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  v[QStringLiteral("PaloOtroExtremo")] = e.NombrePaloOtroExtremo;
  redaccion::Anota(v, QStringLiteral("FichaBV"),
                   [] { return redaccion::FichaEnCifras(FichaAnalizadaB, ValorOtroExtremo); });
  return v;
}

// Binds the table to kPrimeras. IgualaSalida uses the returned flag to skip its remark when the
// first sentence was not written.
bool Escribe(int Clave, int Eleccion, const redaccion::Valores& v) {
  return prosa::Escribe(kPrimeras, Clave, Eleccion, v);
}

// Reads criterion k of the option held in the entry, not of a global option.
vb::Integer DelCandidato(const EntradaOpcion& e, int k) { return prosa::Criterio(e.OpcionExplicada, k); }

// The seat's first suit in the order of its suits, checked.
int PrimerPalo() { return redaccion::Cara(OrdenPalos(1)); }

// Adds a part to the reason, joined to what it has with " y, además, ".
void AnadeRazon(QString& Razon, const std::optional<QString>& Parte) {
  // A part that was not produced adds nothing, not even the joint. The joint goes only between two
  // parts, so one part alone is never preceded by " y, además, ".
  if (!Parte) return;
  if (!Razon.isEmpty()) Razon += QString::fromUtf8(kYAdemas);
  Razon += *Parte;
}

// The bodies passing DadoMano choose a wording by the die bands. Those passing FichaAnalizadaB
// choose by B's face bands, as listed under each key.
void PaloLargo(const EntradaOpcion& e) { Escribe(kPaloLargo, DadoMano, ValoresPalos(e)); }
void MejorPalo(const EntradaOpcion& e) { Escribe(kMejorPalo, DadoMano, ValoresPalos(e)); }
void DobleUnico(const EntradaOpcion& e) { Escribe(kDobleUnico, DadoMano, ValoresPalos(e)); }
void SiguienteIguala(const EntradaOpcion& e) { Escribe(kSiguienteIguala, FichaAnalizadaB, ValoresPalos(e)); }
void DobleAcompanado(const EntradaOpcion& e) { Escribe(kDobleAcompanado, FichaAnalizadaB, ValoresPalos(e)); }
void DobleSolo(const EntradaOpcion& e) { Escribe(kDobleSolo, FichaAnalizadaB, ValoresPalos(e)); }
void TieneIgualadora(const EntradaOpcion& e) { Escribe(kTieneIgualadora, DadoMano, ValoresPalos(e)); }

// The reason has up to two parts. P1 adds the wording for the doubles held, and P2 adds the seat's
// first suit and its count. When both are set, they are joined by AnadeRazon.
void PaloBajo(const EntradaOpcion& e) {
  QString razon;
  if (e.P1 != 0)
    vb::step([&] {
      const vb::Integer dobles = DoblesEnMano(JugadorEnTurno);
      // Only counts 0 to 2 have a wording, since the bounds are 1, 2 and 3. Any other count throws
      // a subscript error instead of falling past the last band. Example: one double picks the
      // band ending at 2, "un buen juego con sólo una doble".
      if (dobles < 0 || dobles > 2) throw vb::Error(vb::kSubscriptOutOfRange, "no phrase for these doubles");
      AnadeRazon(razon, prosa::Redacta(kPrimeras, kPaloBajoSinDobles, dobles, {}));
    });
  if (e.P2 != 0)
    vb::step([&] {
      // The first suit is counted in the seat's hand. The single entry with bound 100 is read with
      // choice 0, so it is always the wording used.
      const int palo = PrimerPalo();
      redaccion::Valores p;
      p[QStringLiteral("Cuantas")] = QString::number(FichasPorPalo(JugadorEnTurno, palo));
      p[QStringLiteral("PaloPrimero")] = redaccion::NombrePalo(palo);
      AnadeRazon(razon, prosa::Redacta(kPrimeras, kPaloBajoPrimerPalo, 0, p));
    });
  redaccion::Valores v;
  v[QStringLiteral("Razon")] = razon;
  // The wording is chosen by A's face, with bounds 2, 4, 6 and 7.
  Escribe(kPaloBajo, FichaAnalizadaA, v);
}

// Unlike PaloBajo, the P1 part is assigned directly rather than taken from the table. It uses
// prosa::Cuenta of the doubles plus " dobles", and it always starts the reason; a P2 part is
// joined after it.
void PaloAlto(const EntradaOpcion& e) {
  QString razon;
  if (e.P1 != 0) vb::step([&] { razon = prosa::Cuenta(DoblesEnMano(JugadorEnTurno)) + QStringLiteral(" dobles"); });
  if (e.P2 != 0)
    vb::step([&] {
      const vb::Integer n = FichasPorPalo(JugadorEnTurno, PrimerPalo());
      redaccion::Valores p;
      // Singular only for one: n = 1 gives "1 ficha", n = 3 gives "3 fichas".
      p[QStringLiteral("Fichas")] =
          QString::number(n) + (n == 1 ? QStringLiteral(" ficha") : QStringLiteral(" fichas"));
      AnadeRazon(razon, prosa::Redacta(kPrimeras, kPaloAltoPrimerPalo, 0, p));
    });
  redaccion::Valores v;
  v[QStringLiteral("Razon")] = razon;
  // The two bounds 5 and 7 split B's faces: 0 to 4 take the first wording, 5 and 6 the second.
  Escribe(kPaloAlto, FichaAnalizadaB, v);
}

void DobleSobreAnterior(const EntradaOpcion& e) {
  redaccion::Valores v = ValoresPalos(e);
  vb::step([&] {
    // A negative count writes nothing. Example: a count of 3 selects kDobleConMixtas, with
    // {Cuantas} set from prosa::Cuenta(3). Its bounds 3, 5, 7 then pick the wording by B: 0–2,
    // 3–4, 5–6.
    const vb::Integer mixtas = DelCandidato(e, crit::MixtasEntradaSalida);
    if (mixtas < 0) return;
    v[QStringLiteral("Cuantas")] = prosa::Cuenta(mixtas);
    const int clave = mixtas == 0 ? kDobleSinMixtas : mixtas == 1 ? kDobleConUnaMixta : kDobleConMixtas;
    Escribe(clave, FichaAnalizadaB, v);
  });
}

void IgualaSalida(const EntradaOpcion& e) {
  redaccion::Valores v = ValoresPalos(e);
  // The remark is added only after the first sentence is written, and only when the leader may
  // hold the double of the other end's number. {ElDoble} names that double through
  // gramatica::Doble.
  if (!Escribe(kIgualaSalida, DadoMano, v)) return;
  vb::step([&] {
    if (DelCandidato(e, crit::SalidorPuedeTenerDoble) == 0) return;
    v[QStringLiteral("ElDoble")] =
        gramatica::Doble(ValorOtroExtremo);
    const auto remarca = prosa::Redacta(kPrimeras, kIgualaSalidaDoble, DadoMano, v);
    if (!remarca) return;
    // The middle band goes on after the parenthesis instead of a new sentence.
    const bool continua = redaccion::Banda(DadoMano, {33, 66}) == kRemarcaContinua;
    if (continua && !prosa::QuitaFinal()) return;
    AnadeTextoAna(*remarca);
  });
}

void DobleEntreSalidas(const EntradaOpcion& e) {
  vb::step([&] {
    // The other end was laid by the leader, so both open ends carry numbers the leader played.
    // Otherwise only one does.
    const bool ambas = JugadorUltimoExtremo(OtroExtremo) == JugadorSalida;
    Escribe(ambas ? kDobleDosSalidas : kDobleUnaSalida, FichaAnalizadaB, ValoresPalos(e));
  });
}

// Bounds 1 to 7 give each face its own wording: B = 0 takes the first, B = 6 the last.
void CortaSalida(const EntradaOpcion& e) { Escribe(kCortaSalida, FichaAnalizadaB, ValoresPalos(e)); }

// Maps each of the thirteen option codes here to the body that writes its text. Some bodies use
// different names from their codes: MejorPalo serves PaloLibrePreferido, and TieneIgualadora
// serves MixtaTrasSalidaMixta.
const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionPaloLibreLargo, PaloLargo},
    {cod::OpcionPaloLibrePreferido, MejorPalo},
    {cod::OpcionDobleUnicoDelPaloLibre, DobleUnico},
    {cod::OpcionSiguientePuedeIgualar, SiguienteIguala},
    {cod::OpcionDobleAcompanado, DobleAcompanado},
    {cod::OpcionDobleSolo, DobleSolo},
    {cod::OpcionMixtaTrasSalidaMixta, TieneIgualadora},
    {cod::OpcionPaloBajo, PaloBajo},
    {cod::OpcionPaloAlto, PaloAlto},
    {cod::OpcionDobleSobreAnterior, DobleSobreAnterior},
    {cod::OpcionIgualaPaloSalida, IgualaSalida},
    {cod::OpcionDobleEntreSalidas, DobleEntreSalidas},
    {cod::OpcionCortaSalidaCompanero, CortaSalida},
};

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const CuerpoDeOpcion> CuerposOpcionesPrimerasJugadas() { return kCuerpos; }
