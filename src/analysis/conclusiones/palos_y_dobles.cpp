// The conclusions on suit choice, doubles and the partner's last tile: the
// fourth play's remarks (593, 594, 597), the plain reason of the choice in the
// general part (601 to 612) and the partner who goes out with its last tile
// (613 to 616).

#include "cuerpos_conclusion.h"

#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

// 593's two forms: a sentence of its own below this die, a clause of the one before from it on.
constexpr int kDadoContinua = 50;
// 615 writes the count only from its second wording on.
constexpr int kDadoConCuenta = 33;

// The keys of the sentences: the code itself, and for 593 and 615 the form
// that differs in shape, code * 10 + k.
enum Clave : int {
  kNuevaFrase = cod::ConclusionCierraPaloSalidor * 10,  // 593 below kDadoContinua
  kSigueFrase,                                          // 593 from kDadoContinua on
  kSinCuenta = cod::ConclusionCompaneroSaleSeguro * 10,  // 615's first wording
  kConCuenta,                                            // 615's later wordings
};

// By the die, or by A (601, 606) or B: a face-keyed band ends after the last
// face it takes (B = 0 or 1 ends at 2).
constexpr Redaccion kFrases[] = {
    // 593, by the die.
    {kNuevaFrase, 50, " Además tienes el {Ficha}, por lo que evitas que los oponentes puedan igualar a {PalosV}."},
    {kSigueFrase, 100, ", y los contrarios no pueden igualar a {PalosV}, ya que tienes tú el {Ficha}."},

    // 594, by the die; the tail closes every wording.
    {cod::ConclusionIgualaConManoFuerte, 33, "Tienes un muy buen juego que te puede permitir ganar la mano, {Cola}"},
    {cod::ConclusionIgualaConManoFuerte, 66, "Tu juego es lo bastante fuerte como para ganar esta mano, {Cola}"},
    {cod::ConclusionIgualaConManoFuerte, 100, "Con un juego tan bueno puedes aspirar a ganar esta mano, {Cola}"},

    // 597, by the die.
    {cod::ConclusionCompaneroPaso, 33,
     "Como tu compañero ha pasado eres el jugador mano de la pareja y tienes que buscar entrar con tu juego."},
    {cod::ConclusionCompaneroPaso, 66,
     "Tu compañero ha pasado, así que ahora eres el mano de la pareja y debes intentar meter tu propio juego."},
    {cod::ConclusionCompaneroPaso, 100,
     "Al haber pasado tu compañero, te conviertes en el jugador mano de vuestra pareja y tienes que procurar "
     "entrar con tu juego."},

    // 601, by A.
    {cod::ConclusionPaloLibreLargo, 3, "Con ese juego tan bueno de {PaloB} deberías {Verbo} la mano a ese palo."},
    {cod::ConclusionPaloLibreLargo, 5, "Con tu magnífico juego de {PaloB} deberías {Verbo} el juego a ese palo."},
    {cod::ConclusionPaloLibreLargo, 7,
     "Deberías {Verbo} la mano a {PaloB}, ya que tienes un magnífico juego de ese palo."},

    // 602, by B.
    {cod::ConclusionDobleAhoraOAhorcado, 2,
     "Doblándote a {PaloA} soltarías una ficha que, en caso contrario, te ahorcarías al jugar la otra opción que "
     "tienes."},
    {cod::ConclusionDobleAhoraOAhorcado, 4,
     "Si te doblas ahora a {PaloA} evitarás ahorcarte esa doble, que con la otra opción que tienes se "
     "quedaría sin ningún sitio donde colocarla."},
    {cod::ConclusionDobleAhoraOAhorcado, 7,
     "Te conviene doblarte ya a {PaloA}, porque con la otra opción la doble se quedaría ahorcada y no podrías "
     "colocarla nunca."},

    // 603, by B.
    {cod::ConclusionSueltaDoble, 2,
     "Doblándote a {PaloA} soltarías una ficha que te puede costar más trabajo jugarla posteriormente. Además, no "
     "hay otra opción que destaque sustancialmente sobre esta."},
    {cod::ConclusionSueltaDoble, 4,
     "No hay ninguna otra ficha que destaque sobre la doble de {PaloA}, y doblándote ahora te quitas una ficha que "
     "te podría costar más trabajo colocar después."},
    {cod::ConclusionSueltaDoble, 7,
     "Como no hay ninguna ficha que destaque sobre {ElNumeroA} doble, si te doblas a {PaloA} te quitas de encima "
     "una ficha alta que más adelante te costaría más colocar."},

    // 605, by B.
    {cod::ConclusionNiPaloRivalNiFallo, 2,
     "No hay ninguna opción que parezca que vaya a ser trascendental para el juego. Deberías jugar el {TextoFicha}, "
     "ya que con esta ficha no quedarías a fallo del palo que abres ni pondrías de cara un palo fuerte de la "
     "pareja contraria."},
    {cod::ConclusionNiPaloRivalNiFallo, 4,
     "Ninguna de las opciones parece decisiva para el juego. Te conviene jugar el {TextoFicha}, porque con él no "
     "te quedas a fallo del palo que abres y no pones de cara un palo fuerte de los contrarios."},
    {cod::ConclusionNiPaloRivalNiFallo, 7,
     "Como ninguna opción parece decisiva, lo mejor es que juegues el {TextoFicha}, que no te deja a fallo del "
     "palo que abres ni pone de cara un palo fuerte de la pareja contraria."},

    // 606, by A.
    {cod::ConclusionPaloPreferido, 3,
     "Como el juego de {PaloB} parece que es el más favorable, deberías abrir la mano a ese palo."},
    {cod::ConclusionPaloPreferido, 5,
     "El palo de {PaloB} parece el más favorable para ti, así que deberías abrir la mano a ese palo."},
    {cod::ConclusionPaloPreferido, 7, "Deberías abrir el juego a {PaloB}, que parece el palo más favorable."},

    // 607, by B.
    {cod::ConclusionNoAbrePaloRival, 2,
     "Deberías jugar el {TextoFicha} y así evitarías poner de cara un palo fuerte de los contrarios, ya que "
     "ninguna de las posibles opciones parece ser trascendental para el desarrollo de esta mano."},
    {cod::ConclusionNoAbrePaloRival, 4,
     "Como ninguna opción parece decisiva para el desarrollo de esta mano, te conviene jugar el {TextoFicha} para "
     "no poner de cara un palo fuerte de los contrarios."},
    {cod::ConclusionNoAbrePaloRival, 7,
     "Juega el {TextoFicha}: ninguna opción parece decisiva en esta mano, y así no abres un palo fuerte de la "
     "pareja contraria."},

    // 608, by B. (One word of the first wording is written in two pieces: its
    // letters hold a run the sources keep out.)
    {cod::ConclusionNoQuedaSinPalo, 2,
     "No hay ninguna opción que parezca que vaya a ser especialmente influyente para tu juego. Deberías jugar el "
     "{TextoFicha}, ya que con esta ficha no quedarías a "
     "fallo del palo que abres."},
    {cod::ConclusionNoQuedaSinPalo, 4,
     "Ninguna opción parece influir mucho en tu juego, así que te conviene jugar el {TextoFicha}, que no te deja a "
     "fallo del palo que abres."},
    {cod::ConclusionNoQuedaSinPalo, 7,
     "Juega el {TextoFicha}: con él no te quedas a fallo del palo que abres, y ninguna otra opción parece pesar "
     "mucho en tu juego."},

    // 609, by B.
    {cod::ConclusionPaloMasLargo, 2,
     "Coloca el {TextoFicha} para abrir el palo del que tienes más fichas, porque ninguna opción destaca "
     "especialmente sobre las demás ni parece que vaya a ser trascendental para el desarrollo del juego."},
    {cod::ConclusionPaloMasLargo, 4,
     "Como ninguna opción destaca sobre las demás ni parece decisiva para el desarrollo del juego, abre el palo "
     "del que tienes más fichas con el {TextoFicha}."},
    {cod::ConclusionPaloMasLargo, 7,
     "Ninguna opción sobresale ni parece trascendental, así que lo mejor es jugar el {TextoFicha} y abrir el palo "
     "del que tienes más fichas."},

    // 610, by B.
    {cod::ConclusionPaloPrometedor, 2,
     "Deberías optar por {Verbo} el juego a {PaloB}, que parece un palo con posibilidades para vuestra pareja."},
    {cod::ConclusionPaloPrometedor, 4,
     "Te conviene {Verbo} el juego a {PaloB}, porque parece un palo prometedor para vuestra pareja."},
    {cod::ConclusionPaloPrometedor, 7,
     "Lo más aconsejable es {Verbo} la mano a {PaloB}, un palo que parece dar buenas opciones a vuestra pareja."},

    // 611, by B: it goes on from the sentence before.
    {cod::ConclusionSueltaDobleAlto, 2,
     ", además, soltarías una doble que te podría costar más trabajo colocarla posteriormente."},
    {cod::ConclusionSueltaDobleAlto, 4, ", y además te quitarías de encima una ficha difícil de colocar más adelante."},
    {cod::ConclusionSueltaDobleAlto, 7, ", y de paso soltarías una doble alta, incómoda de guardar."},

    // 612, by B.
    {cod::ConclusionNoDaEntradaRival, 2,
     "Deberías jugar el {TextoFicha} y así evitarías dar entrada para que pongan de cara un palo fuerte de los "
     "contrarios, ya que ninguna de las opciones parece ser trascendental para el desarrollo de esta mano."},
    {cod::ConclusionNoDaEntradaRival, 4,
     "Como ninguna opción parece decisiva en esta mano, te conviene jugar el {TextoFicha}, que no da entrada a los "
     "contrarios para poner de cara un palo fuerte suyo."},
    {cod::ConclusionNoDaEntradaRival, 7,
     "Juega el {TextoFicha}: así no das entrada a los contrarios para abrir uno de sus palos fuertes, y ninguna "
     "otra opción parece trascendental en esta mano."},

    // 613, by the die.
    {cod::ConclusionAbreParaCompanero, 33,
     "La opción más favorable sería jugar el {TextoFicha}, con el que abres el palo de {PaloB} para que tu "
     "compañero gane la mano con el {FichaCompanero}."},
    {cod::ConclusionAbreParaCompanero, 66,
     "La opción más favorable sería jugar el {TextoFicha}, que abre el palo de {PaloB} y permite que tu compañero "
     "gane la mano con el {FichaCompanero}."},
    {cod::ConclusionAbreParaCompanero, 100,
     "La opción más favorable sería jugar el {TextoFicha}, porque al abrir el palo de {PaloB} tu compañero podrá "
     "ganar la mano poniendo el {FichaCompanero}."},

    // 614, by the die.
    {cod::ConclusionPuntasParaCompanero, 33,
     "Deberías jugar el {TextoFicha} porque dejarías en ambos extremos de la cadena {Concordancia} de la última "
     "ficha de tu compañero ({FichaCompanero}), y te asegurarías de que ganara la mano."},
    {cod::ConclusionPuntasParaCompanero, 66,
     "Si juegas el {TextoFicha} dejarías en ambos extremos de la cadena {Concordancia} de la última ficha de tu "
     "compañero ({FichaCompanero}), y te asegurarías de que ganara la mano."},
    {cod::ConclusionPuntasParaCompanero, 100,
     "Si juegas el {TextoFicha}, como a tu compañero sólo le queda una ficha y tiene {Concordancia} que mostrarían "
     "los extremos ({FichaCompanero}), seguro que ganaría la mano."},

    // 615, by the die: the count only in the later wordings.
    {kSinCuenta, 33,
     "Deberías jugar el {TextoFicha} porque, tenga la que tenga tu compañero, seguro que pondría su última ficha "
     "para ganar la mano con total seguridad."},
    {kConCuenta, 66,
     "Si juegas el {TextoFicha}, cubres {PosiblesFichas} de tu compañero, así que seguro que pondría su última "
     "ficha y ganaría la mano."},
    {kConCuenta, 100,
     "Si juegas el {TextoFicha}, dejas paso a {PosiblesFichas} de tu compañero, que ganaría la mano con total "
     "seguridad."},

    // 616, by the die.
    {cod::ConclusionDobleParaUltimaCompanero, 33,
     "Doblándote a {PaloA} dejarías abiertos los mismos palos de los extremos de la cadena y, como a tu compañero "
     "le queda la ficha que coincide con esos palos ({FichaCompanero}), te asegurarías de que ganara la mano con "
     "total seguridad."},
    {cod::ConclusionDobleParaUltimaCompanero, 66,
     "Si te doblas a {PaloA} dejarías abiertos los mismos palos en los extremos de la cadena y te asegurarías de "
     "que tu compañero ganara la mano, ya que le queda la ficha que coincide con esos palos ({FichaCompanero})."},
    {cod::ConclusionDobleParaUltimaCompanero, 100,
     "A tu compañero sólo le queda una ficha, que coincide con los palos de los extremos de la cadena "
     "({FichaCompanero}). Doblándote a {PaloA} los dejarías abiertos y te asegurarías de que ganara la mano con "
     "total seguridad."},
};

vb::Integer CaraA() { return static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaA)); }
vb::Integer CaraB() { return static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaB)); }

// The values every body of this family may use; one that cannot be had is left out.
// Both ends show the same value after the play: "igualar", else "abrir".
void AnotaVerbo(redaccion::Valores& v) {
  Anota(v, QStringLiteral("Verbo"),
        [] { return FichaAnalizadaB == ValorOtroExtremo ? QStringLiteral("igualar") : QStringLiteral("abrir"); });
}

// The partner's known last tile, higher face first.
void AnotaFichaCompanero(redaccion::Valores& v) {
  Anota(v, QStringLiteral("FichaCompanero"),
        [] { return redaccion::FichaEnCifras(UltimaFichaConocida(Companero(JugadorEnTurno))); });
}

// A body of one sentence chosen by the die.
void PorDado(const EntradaConclusion& e) { prosa::Escribe(kFrases, e.Codigo, DadoMano, ValoresComunes(e)); }

// A body of one sentence chosen by B.
void PorB(const EntradaConclusion& e) {
  const redaccion::Valores v = ValoresComunes(e);
  vb::step([&] { prosa::Escribe(kFrases, e.Codigo, CaraB(), v); });
}

// 593: the seat holds B/V, so the opponents cannot square the ends to V. A
// sentence of its own, or from kDadoContinua on a clause of the sentence before.
void CierraPaloSalidor(const EntradaConclusion&) {
  redaccion::Valores v;
  Anota(v, QStringLiteral("Ficha"), [] { return redaccion::FichaEnCifras(FichaAnalizadaB, ValorOtroExtremo); });
  Anota(v, QStringLiteral("PalosV"), [] { return redaccion::NombrePalo(ValorOtroExtremo); });
  if (DadoMano < kDadoContinua) {
    prosa::Escribe(kFrases, kNuevaFrase, DadoMano, v);
    return;
  }
  const auto clausula = prosa::Redacta(kFrases, kSigueFrase, DadoMano, v);
  if (clausula && prosa::QuitaFinal()) AnadeTextoAna(*clausula);
}

// 594: the tail says whose suit the ends are squared to, whatever the die.
void IgualaConManoFuerte(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  Anota(v, QStringLiteral("Cola"), [] {
    return JugadorUltimoExtremo(OtroExtremo) == JugadorSalida
               ? QStringLiteral("aunque iguales al palo de la salida contraria.")
               : QStringLiteral("aunque iguales al palo contrario.");
  });
  prosa::Escribe(kFrases, cod::ConclusionIgualaConManoFuerte, DadoMano, v);
}

// 601 and 606 are chosen by A.
void PorA(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  if (e.Codigo == cod::ConclusionPaloLibreLargo) AnotaVerbo(v);
  vb::step([&] { prosa::Escribe(kFrases, e.Codigo, CaraA(), v); });
}

// 603: its last wording names the double by its number.
void SueltaDoble(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  Anota(v, QStringLiteral("ElNumeroA"), [] {
    return redaccion::Concuerda(FichaAnalizadaA, QStringLiteral("la "), QStringLiteral("el ")) +
           redaccion::NombreNumero(FichaAnalizadaA);
  });
  vb::step([&] { prosa::Escribe(kFrases, e.Codigo, CaraB(), v); });
}

void PaloPrometedor(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  AnotaVerbo(v);
  vb::step([&] { prosa::Escribe(kFrases, e.Codigo, CaraB(), v); });
}

// 611 goes on from the sentence before; the frame puts no blank before it.
void SueltaDobleAlto(const EntradaConclusion& e) {
  std::optional<QString> clausula;
  vb::step([&] { clausula = prosa::Redacta(kFrases, e.Codigo, CaraB(), {}); });
  if (clausula && prosa::QuitaFinal()) AnadeTextoAna(*clausula);
}

// 613 and 616 name the partner's last tile.
void ConFichaCompanero(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  AnotaFichaCompanero(v);
  prosa::Escribe(kFrases, e.Codigo, DadoMano, v);
}

// 614: one suit when the ends square to it, else both of the partner's tile.
void PuntasParaCompanero(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  AnotaFichaCompanero(v);
  Anota(v, QStringLiteral("Concordancia"), [&] {
    return prosa::Criterio(e.JugadaElegida, crit::TipoEntrada) == 1 ? QStringLiteral("el mismo palo")
                                                                   : QStringLiteral("los mismos palos");
  });
  prosa::Escribe(kFrases, e.Codigo, DadoMano, v);
}

// 615: the partner's last tile is unknown but every tile it may be fits. A
// count outside 1..6 cannot be said: the wording without it stands in.
void CompaneroSaleSeguro(const EntradaConclusion& e) {
  redaccion::Valores v = ValoresComunes(e);
  Anota(v, QStringLiteral("PosiblesFichas"), [&]() -> QString {
    const vb::Integer n = prosa::Criterio(e.JugadaElegida, crit::FichasPosiblesEntrada);
    if (n == 1) return QStringLiteral("la única posible ficha");
    if (n < 2 || n > 6) return QString();
    return QStringLiteral("las ") + redaccion::NombreNumero(n) + QStringLiteral(" posibles fichas");
  });
  const bool conCuenta = DadoMano >= kDadoConCuenta && !v[QStringLiteral("PosiblesFichas")].isEmpty();
  prosa::Escribe(kFrases, conCuenta ? kConCuenta : kSinCuenta, DadoMano, v);
}

const CuerpoDeConclusion kCuerpos[] = {
    {cod::ConclusionCierraPaloSalidor, CierraPaloSalidor},
    {cod::ConclusionIgualaConManoFuerte, IgualaConManoFuerte},
    {cod::ConclusionCompaneroPaso, PorDado},
    {cod::ConclusionPaloLibreLargo, PorA},
    {cod::ConclusionDobleAhoraOAhorcado, PorB},
    {cod::ConclusionSueltaDoble, SueltaDoble},
    {cod::ConclusionNiPaloRivalNiFallo, PorB},
    {cod::ConclusionPaloPreferido, PorA},
    {cod::ConclusionNoAbrePaloRival, PorB},
    {cod::ConclusionNoQuedaSinPalo, PorB},
    {cod::ConclusionPaloMasLargo, PorB},
    {cod::ConclusionPaloPrometedor, PaloPrometedor},
    {cod::ConclusionSueltaDobleAlto, SueltaDobleAlto},
    {cod::ConclusionNoDaEntradaRival, PorB},
    {cod::ConclusionAbreParaCompanero, ConFichaCompanero},
    {cod::ConclusionPuntasParaCompanero, PuntasParaCompanero},
    {cod::ConclusionCompaneroSaleSeguro, CompaneroSaleSeguro},
    {cod::ConclusionDobleParaUltimaCompanero, ConFichaCompanero},
};

}  // namespace

std::span<const CuerpoDeConclusion> CuerposConclusionesPalosYDobles() { return kCuerpos; }
