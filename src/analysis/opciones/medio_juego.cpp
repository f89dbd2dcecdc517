// The options of the middle game: who is left with the firm tile of the open
// suit, a seat that may pass, the preferred suits covered or opened again, a
// double hanged, and the last mixed tiles of the open suit left to others.

#include "cuerpos_opcion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;

// Each sentence or fragment has its key: code * 100 + k. Sentences keyed by a
// face take the face as their choice, so a band ends one past its last face.
enum Clave {
  kAntesDeDoble,     // the article of a number word before "doble", by the face
  kDoble,

  kFirme = cod::OpcionQuedaFirme * 100,                  // by B
  kCompaneroPasa = cod::OpcionCompaneroLiderPasa * 100,  // by A
  kRivalPasa = cod::OpcionRivalLiderPasa * 100,          // by A
  kRivalNoPasa,                                          // by A: it is known to hold the other end's suit
  kTapaPaloRival = cod::OpcionCubrePaloRival * 100,      // by B

  kReabreCompanero = cod::OpcionCompaneroRespondeReferencia * 100,  // by B
  kFirmeDelCompanero,                                               // by B, with criterion 225
  kUnPalo,                                                          // the suit list
  kDosPalos,
  kVuestrosPalos,  // the preferred phrase
  kPaloPreferido,
  kUnoDeLosPreferidos,
  kVuestro,  // its possessive
  kSu,
  kJugando,  // the play phrase

  kReabreRival = cod::OpcionRivalReabrePalo * 100,  // by B
  kReabreRivalConFicha,                             // by B: the seat in turn knows it holds the tile
  kPaloDelCompaneroMano,                            // whose strong suit it is
  kSuPaloFuerte,

  kAhorcaPropio = cod::OpcionAhorcaDoblePropio * 100,  // by B

  kAhorcaAjeno = cod::OpcionAhorcaDobleAjeno * 100,  // by B, ending in the link
  kQueTiene,                                         // the link to a holder
  kSinPoseedor,
  kPoseedor,        // the holder after the link
  kGanaConElDoble,  // the holder's last tile, by the die

  kMixtasParaUno = cod::OpcionDuenoPaloLibre * 100,  // by B, ending in the ending
  kAdemasDeLaDoble,
  kPunto,

  kMixtasParaRivales = cod::OpcionPaloLibreParaRivales * 100,  // by B
};

constexpr Redaccion kRedacciones[] = {
    {kAntesDeDoble, 1, "la "},
    {kAntesDeDoble, 7, "el "},
    {kDoble, 100, "{Articulo}{Numero} doble"},

    {kFirme, 1, "Dejaría con la firme de {PaloB} a {Poseedor}."},
    {kFirme, 2, "Dejarías la firme del palo de {PaloB} a {Poseedor}."},
    {kFirme, 3, "Esta ficha dejaría la firme de los {PaloB} a {Poseedor}."},
    {kFirme, 4, "Jugándola, dejarías {LaUltimaFicha} de los {PaloB} a {Poseedor}."},
    {kFirme, 5, "Se quedaría con {LaUltimaFicha} de {PaloB} {Poseedor}."},
    {kFirme, 6, "Con esta ficha dejarías {ElUltimoB} a {Poseedor}."},
    {kFirme, 7, "Si la juegas, dejarías {ElUltimoB} a {Poseedor}."},

    {kCompaneroPasa, 1, "Ten en cuenta que tu compañero no tiene {PaloB} y es el mano de la pareja."},
    {kCompaneroPasa, 2, "Tu compañero no tiene {PaloB}, así que podría tener que pasar."},
    {kCompaneroPasa, 3, "Cuidado: tu compañero podría pasar, porque no le quedan {PaloB}."},
    {kCompaneroPasa, 4, "Recuerda que tu compañero es el mano de la pareja y no tiene {PaloB}."},
    {kCompaneroPasa, 5, "Tu compañero, que es el mano de vuestra pareja, no tiene fichas de {PaloB}."},
    {kCompaneroPasa, 6, "Con esta jugada tu compañero podría pasar, ya que no tiene {PaloB}."},
    {kCompaneroPasa, 7, "Ojo, porque tu compañero podría tener que pasar por no tener {PaloB}."},

    {kRivalPasa, 1, "{Nombre} podría pasar porque no tiene {PaloB} y es el mano actual."},
    {kRivalPasa, 2, "{Nombre}, que es el mano actual, podría pasar porque no tiene {PaloB}."},
    {kRivalPasa, 3, "Como {Nombre} es el mano actual y no tiene {PaloB}, podría tener que pasar."},
    {kRivalPasa, 4, "{Nombre} no tiene ninguna ficha de {PaloB}."},
    {kRivalPasa, 5, "{Nombre} no tiene {PaloB}, así que podría pasar y dejar de ser el mano."},
    {kRivalPasa, 6, "Podrías hacer pasar a {Nombre}, el mano actual, que no tiene {PaloB}."},
    {kRivalPasa, 7, "{Nombre} podría pasar por no tener {PaloB} y dejaría de ser el mano."},

    {kRivalNoPasa, 4, "{Nombre}, el mano actual, no tiene {PaloB}, pero no pasaría porque tiene alguna ficha de {PaloV}."},
    {kRivalNoPasa, 7, "Aunque {Nombre} no tiene {PaloB}, no tendría que pasar, porque tiene alguna ficha de {PaloV}."},

    {kTapaPaloRival, 1, "Taparías el palo fuerte de los contrarios."},
    {kTapaPaloRival, 2, "Con esta ficha cortas {PaloA}, el palo fuerte de los contrarios."},
    {kTapaPaloRival, 3, "Taparías {PaloA}, que es el palo preferido de la pareja contraria."},
    {kTapaPaloRival, 4, "Esta jugada corta el palo fuerte de tus rivales."},
    {kTapaPaloRival, 5, "Con esta ficha cubres el palo que más interesa a los contrarios."},
    {kTapaPaloRival, 6, "Cortarías el juego de {PaloA}, el palo fuerte de los contrarios."},
    {kTapaPaloRival, 7, "Así tapas el palo preferido de la pareja contraria."},

    {kReabreCompanero, 1, "Tu compañero tendría opción de abrir el juego de nuevo a {Preferidos} ({Palos})."},
    {kReabreCompanero, 2, "Tu compañero podría abrir de nuevo el juego {Palos}, {Preferidos}{Jugando?}."},
    {kReabreCompanero, 3,
     "Con esta ficha, tu compañero tendría ocasión de volver a abrir el juego {Palos}, {Preferidos}{Jugando?}."},
    {kReabreCompanero, 4, "Tu compañero podría volver a abrir el juego a {Preferidos} ({Palos})."},
    {kReabreCompanero, 5, "Tu compañero tendría la posibilidad de reabrir el juego {Palos}, {Preferidos}{Jugando?}."},
    {kReabreCompanero, 6, "Dejas a tu compañero la opción de abrir otra vez el juego {Palos}, {Preferidos}{Jugando?}."},
    {kReabreCompanero, 7, "Así tu compañero podría abrir de nuevo el juego {Palos}, {Preferidos}{Jugando?}."},

    {kFirmeDelCompanero, 1, "Permitiría que tu compañero pudiera darte la firme de {PaloS1}, {Preferidos}{Jugando?}."},
    {kFirmeDelCompanero, 2, "Tu compañero podría darte la firme de {PaloS1}{Jugando?}."},
    {kFirmeDelCompanero, 3, "Tu compañero tendría ocasión de dejarte la firme de {PaloS1}, {Preferidos}{Jugando?}."},
    {kFirmeDelCompanero, 4, "Con esta ficha, tu compañero podría darte la firme de {PaloS1}, {Preferidos}{Jugando?}."},
    {kFirmeDelCompanero, 5, "Tu compañero podría dejarte la última del palo de {PaloS1}{Jugando?}."},
    {kFirmeDelCompanero, 6, "Así tu compañero podría pasarte la firme de {PaloS1}, {Preferidos}{Jugando?}."},
    {kFirmeDelCompanero, 7, "Tu compañero podría darte la última ficha del palo de {PaloS1}, {Preferidos}{Jugando?}."},

    {kUnPalo, 100, "a {PaloS1}"},
    {kDosPalos, 100, "a {PaloS1} y a {PaloS2}"},
    {kVuestrosPalos, 100, "vuestros palos preferidos"},
    {kPaloPreferido, 100, "{Posesivo} palo preferido"},
    {kUnoDeLosPreferidos, 100, "uno de {Posesivo}s palos preferidos"},
    {kVuestro, 100, "vuestro"},
    {kSu, 100, "su"},
    {kJugando, 100, ", jugando el {Ficha}"},

    {kReabreRival, 1,
     "Si juegas esta ficha, {Nombre} podría repetir el juego de {PaloS}, {Dueno}, si tuviera el {Ficha}."},
    {kReabreRival, 2, "{Nombre} podría volver a jugar a {PaloS}, {Dueno}, si tiene el {Ficha}."},
    {kReabreRival, 3, "Con esta ficha, {Nombre} podría responder con el {Ficha} y abrir otra vez {PaloS}."},
    {kReabreRival, 4,
     "Con esta jugada, {Nombre} podría reabrir el juego de {PaloS}, {Dueno}, en caso de tener el {Ficha}."},
    {kReabreRival, 5, "Ojo, porque {Nombre} podría abrir de nuevo {PaloS}, {Dueno}, si tuviera el {Ficha}."},
    {kReabreRival, 6, "Si la juegas, {Nombre} tendría ocasión de repetir {PaloS}, {Dueno}, con el {Ficha}."},
    {kReabreRival, 7, "{Nombre} podría repetir el juego de {PaloS} si tuviera el {Ficha}."},
    {kReabreRivalConFicha, 3,
     "Si juegas esta ficha, {Nombre} podría repetir el juego de {PaloS}, {Dueno}, porque tiene el {Ficha}."},
    {kReabreRivalConFicha, 5, "Con esta jugada, {Nombre} podría reabrir el juego de {PaloS}, {Dueno}, con el {Ficha}, que tiene."},
    {kReabreRivalConFicha, 7, "Ojo, porque {Nombre} tiene el {Ficha} y podría abrir de nuevo {PaloS}, {Dueno}."},
    {kPaloDelCompaneroMano, 100, "el palo fuerte del compañero mano"},
    {kSuPaloFuerte, 100, "su palo fuerte"},

    {kAhorcaPropio, 1, "Si la juegas, te ahorcarías la doble."},
    {kAhorcaPropio, 2, "Con esta ficha te ahorcarías {Doble}, que tienes tú."},
    {kAhorcaPropio, 3, "Jugándola dejarías ahorcada la doble de {PaloA}, que es tuya."},
    {kAhorcaPropio, 4, "Te ahorcarías la doble de {PaloA}; jugar esta ficha sin necesidad sería un error."},
    {kAhorcaPropio, 5, "Ahorcarías tu propia doble, lo que sería un error si tienes otra opción."},
    {kAhorcaPropio, 6, "Te ahorcarías {Doble}: jugar esta ficha sin necesidad sería un grave error."},
    {kAhorcaPropio, 7, "Con esta jugada te quedarías con tu propia doble ahorcada."},

    {kAhorcaAjeno, 1, "Ahorcarías la ficha doble de {PaloA}{Enlace}"},
    {kAhorcaAjeno, 2, "Ahorcarías la doble de {PaloA}{Enlace}"},
    {kAhorcaAjeno, 3, "Ahorcas la ficha doble de {PaloA}{Enlace}"},
    {kAhorcaAjeno, 4, "Con esta ficha ahorcas la doble de {PaloA}{Enlace}"},
    {kAhorcaAjeno, 5, "Ahorcarías {Doble}{Enlace}"},
    {kAhorcaAjeno, 6, "Con esta jugada ahorcas {Doble}{Enlace}"},
    {kAhorcaAjeno, 7, "Se ahorcaría {Doble}{Enlace}"},
    {kQueTiene, 100, " que tiene"},
    {kSinPoseedor, 100, "."},
    {kPoseedor, 100, " {Poseedor}."},
    {kGanaConElDoble, 25, ", que podría ganar la mano actual con esa ficha."},
    {kGanaConElDoble, 50, ", que con esa ficha podría ganar esta mano."},
    {kGanaConElDoble, 75, ", y con ella podría ganar la mano actual."},
    {kGanaConElDoble, 100, ", que ganaría la mano si la coloca."},

    {kMixtasParaUno, 3, "Dejarías con las {Cuenta} últimas fichas mixtas de este palo a {Quien}{Final}"},
    {kMixtasParaUno, 5, "A {Quien} le quedarían las {Cuenta} últimas fichas mixtas de este palo{Final}"},
    {kMixtasParaUno, 7, "Dejarías las {Cuenta} últimas fichas mixtas del palo de {PaloB} a {Quien}{Final}"},
    {kAdemasDeLaDoble, 100, ", además de la doble."},
    {kPunto, 100, "."},

    {kMixtasParaRivales, 3, "Dejarías con las {Cuenta} últimas fichas mixtas de este palo a la pareja contraria."},
    {kMixtasParaRivales, 5, "La pareja contraria se quedaría con las {Cuenta} últimas fichas mixtas de este palo."},
    {kMixtasParaRivales, 7,
     "Las {Cuenta} últimas fichas mixtas del palo de {PaloB} quedarían en manos de la pareja contraria."},
};

QString Fragmento(int clave, int eleccion = 0, const redaccion::Valores& v = {}) {
  return prosa::Redacta(kRedacciones, clave, eleccion, v).value_or(QString());
}

vb::Integer Criterio(const EntradaOpcion& e, int k) { return prosa::Criterio(e.OpcionExplicada, k); }

// "el cinco doble", "la blanca doble".
QString DobleDe(int cara) {
  return Fragmento(kDoble, 0,
                   {{QStringLiteral("Articulo"), Fragmento(kAntesDeDoble, redaccion::Cara(cara))},
                    {QStringLiteral("Numero"), redaccion::NombreNumero(cara)}});
}

// A known holder among the partner and the opponents, else the seats that
// may hold the tile as NombraPoseedorFicha last named them; empty when there
// is nobody to name.
QString PoseedorDe(vb::Integer s) {
  if (s != 0 && s == Companero(JugadorEnTurno)) return prosa::NombreAsiento(s);
  if (s != 0 && (s == LiderContrarios || s == Companero(LiderContrarios))) return redaccion::NombreJugador(s);
  return FrasePoseedor;
}

void QuedaFirme(const EntradaOpcion& e) {
  const int b = redaccion::Cara(FichaAnalizadaB);
  redaccion::Valores v;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  // The last tile of B once the candidate is laid.
  const bool dobleFuera = redaccion::DobleFuera(
      b, NumeroJugada - 1, HallaIndiceFicha(redaccion::Cara(FichaAnalizadaA), static_cast<vb::Integer>(b)));
  v[QStringLiteral("ElUltimoB")] = redaccion::ElUltimoNumero(b, dobleFuera);
  v[QStringLiteral("LaUltimaFicha")] = redaccion::LaUltimaFicha(dobleFuera);
  v[QStringLiteral("Poseedor")] = PoseedorDe(Criterio(e, crit::PoseedorFirme));
  prosa::Escribe(kRedacciones, kFirme, b, v);
}

void CompaneroLiderPasa(const EntradaOpcion& e) {
  prosa::Escribe(kRedacciones, kCompaneroPasa, redaccion::Cara(FichaAnalizadaA),
                 {{QStringLiteral("PaloB"), e.NombrePaloB}});
}

// The rival leader lacks B; it could pass only while it is not known to hold
// a tile of the other end's suit.
void RivalLiderPasa(const EntradaOpcion& e) {
  const vb::Integer v = ValorOtroExtremo;
  const bool sinSalida = FichasConocidasPorPalo(JugadorMenosFichas, redaccion::Cara(v)) == 0;
  prosa::Escribe(kRedacciones, sinSalida ? kRivalPasa : kRivalNoPasa, redaccion::Cara(FichaAnalizadaA),
                 {{QStringLiteral("PaloB"), e.NombrePaloB},
                  {QStringLiteral("PaloV"), redaccion::NombrePalo(v)},
                  {QStringLiteral("Nombre"), redaccion::NombreJugador(JugadorMenosFichas)}});
}

void CubrePaloRival(const EntradaOpcion& e) {
  prosa::Escribe(kRedacciones, kTapaPaloRival, redaccion::Cara(FichaAnalizadaB),
                 {{QStringLiteral("PaloA"), e.NombrePaloA}});
}

// The partner's answer on the pair's preferred suits: S1 and S2 by criteria
// 223 and 224, 99 when there is no second one.
void CompaneroRespondeReferencia(const EntradaOpcion& e) {
  constexpr vb::Integer kNinguno = 99;
  const int b = redaccion::Cara(FichaAnalizadaB);
  const vb::Integer s1 = Criterio(e, crit::ReferenciaRespondida1);
  const vb::Integer s2 = Criterio(e, crit::ReferenciaRespondida2);
  redaccion::Valores v;
  v[QStringLiteral("PaloS1")] = redaccion::NombrePalo(s1);
  if (s2 != kNinguno) {
    v[QStringLiteral("PaloS2")] = redaccion::NombrePalo(s2);
    v[QStringLiteral("Palos")] = Fragmento(kDosPalos, 0, v);
    v[QStringLiteral("Preferidos")] = Fragmento(kVuestrosPalos);
  } else {
    v[QStringLiteral("Palos")] = Fragmento(kUnPalo, 0, v);
    v[QStringLiteral("Posesivo")] = Fragmento(FichasPorPalo(JugadorEnTurno, s1) > 0 ? kVuestro : kSu);
    v[QStringLiteral("Preferidos")] =
        Fragmento(s1 == OrdenPalosPareja(1, 1) ? kPaloPreferido : kUnoDeLosPreferidos, 0, v);
    v[QStringLiteral("Jugando")] = Fragmento(kJugando, 0, {{QStringLiteral("Ficha"), redaccion::FichaEnCifras(b, s1)}});
  }
  const int clave = Criterio(e, crit::ReferenciaUnicaCasiAgotada) != 0 ? kFirmeDelCompanero : kReabreCompanero;
  prosa::Escribe(kRedacciones, clave, b, v);
}

// The next seat could answer with B/S and open again S, its pair's first preferred suit.
void RivalReabrePalo(const EntradaOpcion&) {
  const int b = redaccion::Cara(FichaAnalizadaB);
  const vb::Integer s = PalosReferencia(1);
  redaccion::Valores v;
  v[QStringLiteral("Nombre")] = redaccion::NombreJugador(SiguienteEnTurno);
  v[QStringLiteral("PaloS")] = redaccion::NombrePalo(s);
  v[QStringLiteral("Dueno")] =
      Fragmento(PalosAbiertos(SiguienteEnTurno, s) == 0 ? kPaloDelCompaneroMano : kSuPaloFuerte);
  v[QStringLiteral("Ficha")] = redaccion::FichaEnCifras(b, s);
  // A hedge only while the seat in turn does not know that it holds the tile.
  const bool conocida = Conocimiento(SiguienteEnTurno, HallaIndiceFicha(static_cast<vb::Integer>(b), s)) == kLaTiene;
  prosa::Escribe(kRedacciones, conocida ? kReabreRivalConFicha : kReabreRival, b, v);
}

void AhorcaDoblePropio(const EntradaOpcion& e) {
  const int a = redaccion::Cara(FichaAnalizadaA);
  redaccion::Valores v;
  v[QStringLiteral("PaloA")] = e.NombrePaloA;
  v[QStringLiteral("Doble")] = DobleDe(a);
  prosa::Escribe(kRedacciones, kAhorcaPropio, redaccion::Cara(FichaAnalizadaB), v);
}

// Another seat's double: its holder (criterion 213), or the two seats that
// may hold it; three possible holders are not named.
void AhorcaDobleAjeno(const EntradaOpcion& e) {
  const int a = redaccion::Cara(FichaAnalizadaA);
  const vb::Integer s = Criterio(e, crit::PoseedorDobleAhorcado);
  QString poseedor;
  if (s != 0)
    poseedor = prosa::NombreAsiento(s);
  else if (NumeroPosiblesPoseedores == 2)
    poseedor = FrasePoseedor;
  redaccion::Valores v;
  v[QStringLiteral("PaloA")] = e.NombrePaloA;
  v[QStringLiteral("Doble")] = DobleDe(a);
  v[QStringLiteral("Enlace")] =
      poseedor.isEmpty() ? Fragmento(kSinPoseedor)
                         : Fragmento(kQueTiene) + Fragmento(kPoseedor, 0, {{QStringLiteral("Poseedor"), poseedor}});
  if (!prosa::Escribe(kRedacciones, kAhorcaAjeno, redaccion::Cara(FichaAnalizadaB), v)) return;
  // The holder's only tile is that double: it could go out with it.
  if (s != 0 && FichasEnMano(s) == 1) {
    const auto final = prosa::Redacta(kRedacciones, kGanaConElDoble, DadoMano, {});
    if (final && prosa::QuitaFinal()) AnadeTextoAna(*final);
  }
}

// Seat P1 holds all the P2 other unplayed tiles of suit B; P3 holds the double B-B.
void DuenoPaloLibre(const EntradaOpcion& e) {
  redaccion::Valores v;
  v[QStringLiteral("Quien")] = prosa::NombreAsiento(e.P1);
  v[QStringLiteral("Cuenta")] = prosa::Cuenta(e.P2);
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  v[QStringLiteral("Final")] = Fragmento(e.P3 != 0 && e.P3 == e.P1 ? kAdemasDeLaDoble : kPunto);
  prosa::Escribe(kRedacciones, kMixtasParaUno, redaccion::Cara(FichaAnalizadaB), v);
}

// The opponents hold the P2 tiles between them; P3 -1 when they hold the double too.
void PaloLibreParaRivales(const EntradaOpcion& e) {
  redaccion::Valores v;
  v[QStringLiteral("Cuenta")] = prosa::Cuenta(e.P2);
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  if (!prosa::Escribe(kRedacciones, kMixtasParaRivales, redaccion::Cara(FichaAnalizadaB), v)) return;
  if (e.P3 != 0) {
    const QString doble = Fragmento(kAdemasDeLaDoble);
    if (!doble.isEmpty() && prosa::QuitaFinal()) AnadeTextoAna(doble);
  }
}

const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionQuedaFirme, QuedaFirme},
    {cod::OpcionCompaneroLiderPasa, CompaneroLiderPasa},
    {cod::OpcionRivalLiderPasa, RivalLiderPasa},
    {cod::OpcionCubrePaloRival, CubrePaloRival},
    {cod::OpcionCompaneroRespondeReferencia, CompaneroRespondeReferencia},
    {cod::OpcionRivalReabrePalo, RivalReabrePalo},
    {cod::OpcionAhorcaDoblePropio, AhorcaDoblePropio},
    {cod::OpcionAhorcaDobleAjeno, AhorcaDobleAjeno},
    {cod::OpcionDuenoPaloLibre, DuenoPaloLibre},
    {cod::OpcionPaloLibreParaRivales, PaloLibreParaRivales},
};

}  // namespace

std::span<const CuerpoDeOpcion> CuerposOpcionesMedioJuego() { return kCuerpos; }
