#include "catalogo_llaves_y_cierres.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "gramatica.h"
#include "player_state.h"
#include "poseedor.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;
using redaccion::Valores;

constexpr vb::Integer kPase = 9;
// Every seat starts the hand with this many tiles.
constexpr int kFichasIniciales = 7;
// Three seats that may hold a tile are named by the tile itself.
constexpr int kTresPosibles = 3;

// ---- The sentences ----

// By the die.
constexpr Redaccion kLlavesYRamas[] = {
    // A double key let in; the holder's tile fits both ends.
    {cod::EntradaLlaveDoble, 33,
     "Con esta ficha da entrada a una llave doble, y {Poseedor} no tendrá más remedio que cerrar el juego por los "
     "dos lados de la cadena."},
    {cod::EntradaLlaveDoble, 66,
     "Facilita la entrada de una doble llave: {Poseedor}, sea cual sea el extremo de la cadena en que la coloque, "
     "tendrá que cerrar el juego."},
    {cod::EntradaLlaveDoble, 100,
     "Esta ficha da la entrada a una llave doble, por lo que {Poseedor} tendrá que cerrar la mano por ambos "
     "extremos de la cadena."},

    // After a mixed tile: the suit it opened may be closed against the other end's.
    {cod::SigueRamaDoblada, 33,
     "Continuando por este lado de la cadena, donde ha abierto el palo de {PaloB}, {Poseedor}{Podria} cerrar a "
     "{PaloOtroExtremo}."},
    {cod::SigueRamaDoblada, 66,
     "Continuando el juego por el palo de {PaloB} que {Sujeto} ha puesto de cara, {Poseedor}{Podria} cerrar la "
     "mano a {PaloOtroExtremo}."},
    {cod::SigueRamaDoblada, 100,
     "Por este extremo de la cadena en el que {Sujeto} ha abierto el palo de {PaloB}, {Poseedor}{Podria} cerrar "
     "la mano a {PaloOtroExtremo}."},

    // The same threat seen from the other end.
    {cod::OtraRama, 33,
     "Continuando el palo de {PaloOtroExtremo} por el otro lado de la cadena, {Poseedor}{Puede} cerrar a "
     "{PaloB}."},
    {cod::OtraRama, 66,
     "Continuando el juego por el palo de {PaloOtroExtremo} del extremo opuesto de la cadena, {Poseedor}{Puede} "
     "cerrar la mano a {PaloB}."},
    {cod::OtraRama, 100, "Por el extremo opuesto de la cadena, {Poseedor}{Puede} cerrar la mano a {PaloB}."},
};

// By the die: the threat on this end after a double.
constexpr Redaccion kRamaDoblada[] = {
    {cod::SigueRamaDoblada, 33,
     "Continuando por este lado de la cadena, por donde se ha doblado a {PaloB}, {Poseedor}{Podria} cerrar a "
     "{PaloOtroExtremo}."},
    {cod::SigueRamaDoblada, 66,
     "Continuando el juego por el palo de {PaloB} que {Sujeto} ha dejado abierto con su doble, "
     "{Poseedor}{Podria} cerrar la mano a {PaloOtroExtremo}."},
    {cod::SigueRamaDoblada, 100,
     "Por este extremo de la cadena en el que {Sujeto} se ha doblado dejando abierto el palo de {PaloB}, "
     "{Poseedor}{Podria} cerrar la mano a {PaloOtroExtremo}."},
};

// By face B: a seat's known last tile let in.
constexpr Redaccion kEntradaUltima[] = {
    {cod::PosibilitaEntrada, 1, "Con esta jugada posibilita la entrada de la última ficha de {Aludido}."},
    {cod::PosibilitaEntrada, 2, "Da la opción de que {Aludido} juegue su última ficha."},
    {cod::PosibilitaEntrada, 3, "{Abriendo} el palo de {PaloB} permite a {Aludido} colocar su última ficha."},
    {cod::PosibilitaEntrada, 4,
     "{Abriendo} el palo de {PaloB}, da a {Aludido} la ocasión de jugar la ficha que le queda."},
    {cod::PosibilitaEntrada, 5,
     "Esta ficha {Abre} el palo de {PaloB} y {Aludido} podría colocar por ese lado la ficha que le queda."},
    {cod::PosibilitaEntrada, 6, "Jugando a {PaloB}, da a {Aludido} la oportunidad de jugar la ficha que le queda."},
    {cod::PosibilitaEntrada, 100,
     "Con esta ficha, {Abre} el juego a {PaloB} y hace posible que {Aludido} juegue la ficha que le queda."},
};

// By face B: a mixed tile closes this side to a seat's known last tile.
constexpr Redaccion kCortaRama[] = {
    {cod::CortaRama, 1, "Ha cortado una rama por la que {Aludido} podía jugar su última ficha y ganar la mano."},
    {cod::CortaRama, 2,
     "Tapando el palo de {PaloA}, impide que {Aludido} coloque su última ficha por este lado de la cadena."},
    {cod::CortaRama, 3,
     "Cortando el palo de {PaloA} {Aludido} ya no podrá jugar su última ficha por este lado de la cadena."},
    {cod::CortaRama, 4, "Esta ficha tapa el palo de {PaloA}, por el que {Aludido} podía colocar su última ficha."},
    {cod::CortaRama, 5,
     "Jugando por el lado del palo de {PaloA}, impide que {Aludido} juegue su última ficha por ese extremo de la "
     "cadena."},
    {cod::CortaRama, 6, "Corta el palo de {PaloA}, por el que podía colocar su última ficha {Aludido}."},
    {cod::CortaRama, 100,
     "Esta ficha tapa la entrada de la última ficha de {Aludido} por este lado de la cadena."},
};

// By face B: a double leaves this side open to a seat's known last tile.
constexpr Redaccion kCortaRamaDoble[] = {
    {cod::CortaRama, 1,
     "Con esta ficha doble deja abierta la posibilidad de que {Aludido} juegue su última ficha por este lado."},
    {cod::CortaRama, 2, "Doblándose al palo de {PaloA}, permite que coloque su última ficha {Aludido}."},
    {cod::CortaRama, 3,
     "Dejando abierto el palo de {PaloA}, {Aludido} podría jugar su última ficha por este lado de la cadena."},
    {cod::CortaRama, 4, "Esta ficha deja abierto el palo de {PaloA} y {Aludido} podría colocar su última ficha."},
    {cod::CortaRama, 5,
     "Doblándose a {PaloA}, deja la puerta abierta para que {Aludido} juegue su última ficha."},
    {cod::CortaRama, 6,
     "Jugando esta ficha deja abierto el juego a {PaloA}, que es el palo de la última ficha de {Aludido}."},
    {cod::CortaRama, 100, "Al doblarse a {PaloA}, {Aludido} podría jugar su última ficha por este lado."},
};

// By the die: the mover keeps the firm tile of the suit he left open.
constexpr Redaccion kSeQuedaFirme[] = {
    {cod::QuedaFirme, 12, "{SujetoM} se queda con la firme de {LosPaloB}."},
    {cod::QuedaFirme, 24, "{SujetoM} se queda con {ElUltimoB}."},
    {cod::QuedaFirme, 36, "{SujetoM} se queda con la firme del palo de {PaloB}."},
    {cod::QuedaFirme, 48, "{SujetoM} se queda con {LaUltimaFicha} del palo de {PaloB}."},
    {cod::QuedaFirme, 60, "Tras jugar esta ficha, {Sujeto} se queda con la firme de {LosPaloB}."},
    {cod::QuedaFirme, 72, "Al jugar esta ficha, {Sujeto} se queda con {ElUltimoB}."},
    {cod::QuedaFirme, 85, "Esta ficha deja a {Sujeto} con {LaUltimaFicha} de {LosPaloB}."},
    {cod::QuedaFirme, 100, "{SujetoM} se ha quedado con la firme de {PaloB}."},
};

// By face B: the mover may be the one that keeps the firm tile; the seats
// that may hold it are named together, the mover among them.
constexpr Redaccion kFirmeEnManos[] = {
    {cod::QuedaFirme, 2, "La firme de {LosPaloB} queda en manos {DePoseedor}."},
    {cod::QuedaFirme, 4, "Tras esta ficha, la firme del palo de {PaloB} la tiene {Poseedor}."},
    {cod::QuedaFirme, 100, "La firme de {PaloB} queda ahora en poder {DePoseedor}."},
};

// By face B: another seat has the firm tile; the extension names it.
constexpr Redaccion kDejaFirme[] = {
    {cod::QuedaFirme, 1, "Deja la firme del palo de {PaloB}."},
    {cod::QuedaFirme, 2, "{SujetoM} le da la firme de {LosPaloB}."},
    {cod::QuedaFirme, 3, "Deja con la firme de {LosPaloB}."},
    {cod::QuedaFirme, 4, "Con esta ficha, {Sujeto} deja con la firme del palo de {PaloB}."},
    {cod::QuedaFirme, 5, "Deja con {ElUltimoB}."},
    {cod::QuedaFirme, 6, "Esta ficha de {Sujeto} deja con {ElUltimoB}."},
    {cod::QuedaFirme, 100, "Deja con la firme de {PaloB}."},
};

// By face B: the covered suit's double hanged; the extension names its holder.
constexpr Redaccion kAhorcaDoble[] = {
    {cod::AhorcaDoble, 2, "Con esta ficha mixta, {Sujeto} ha ahorcado {DobleA}."},
    {cod::AhorcaDoble, 4, "{SujetoM} ha ahorcado la ficha doble del palo de {PaloA}."},
    {cod::AhorcaDoble, 6, "{SujetoM} ahorca la ficha doble del palo de {PaloA}."},
    {cod::AhorcaDoble, 100, "Ha ahorcado la ficha doble de {PaloA}."},
};

// By face A: a double key with the double of the open suit still to come.
constexpr Redaccion kLlaveDoble[] = {
    {cod::LlaveCierre, 2,
     "{SujetoM} ha jugado una llave doble, que cierra esta mano por cualquiera de los dos lados en que se "
     "coloque, aunque todavía falta por poner {DobleB}."},
    {cod::LlaveCierre, 4,
     "La ficha que ha colocado {Sujeto} es una llave doble, es decir, cierra la mano por los dos lados de la "
     "cadena, aunque aún queda por jugar {DobleB}."},
    {cod::LlaveCierre, 100,
     "{SujetoM} coloca una llave doble, que cierra la mano sea cual sea el extremo de la cadena en que se juegue, "
     "aunque aún queda por jugar {DobleB}."},
};

// By face A: a closing tile with the double of the open suit still to come.
constexpr Redaccion kFichaCierre[] = {
    {cod::LlaveCierre, 2,
     "{SujetoM} ha jugado la ficha que cierra esta mano a {PaloB}, aunque todavía falta por poner {DobleB}."},
    {cod::LlaveCierre, 4,
     "La ficha que ha colocado {Sujeto} cierra la mano a {PaloB}, aunque aún queda por jugar {DobleB}."},
    {cod::LlaveCierre, 100,
     "{SujetoM} coloca la ficha que cierra la mano a {PaloB}; sin embargo, aún queda por jugar {DobleB}."},
};

// By face B: this side left open for the firm tile; a closing turned down.
constexpr Redaccion kFirmeYCierre[] = {
    {cod::DejaFirme, 2, "Deja a algún jugador con la firme del palo de {PaloB}."},
    {cod::DejaFirme, 4, "{SujetoM} ha dejado abierto este lado de la cadena para la firme de {LosPaloB}."},
    {cod::DejaFirme, 6, "Ha dejado abierto este lado de la cadena para la firme de {LosPaloB}."},
    {cod::DejaFirme, 100,
     "Con esta ficha, {Sujeto} deja abierto este lado de la cadena para la firme del palo de {PaloB}."},

    {cod::RehusaCierre, 2,
     "{SujetoM} ha jugado una ficha que habría cerrado la mano a {PaloA} si la hubiera puesto en el otro lado. "
     "Parece que no se ha fiado de ganar ese cierre, así que intuimos que entre los dos compañeros suman muchos "
     "puntos."},
    {cod::RehusaCierre, 4,
     "La ficha que ha colocado {Sujeto} podría haber cerrado la mano a {PaloA} si la hubiera jugado en el otro "
     "lado de la cadena, así que debemos pensar que su pareja tiene muchos puntos y que no se fía del resultado "
     "del cierre."},
    {cod::RehusaCierre, 6,
     "{SujetoM} coloca una ficha que, de haberla jugado en el otro extremo, habría cerrado la mano a {PaloA}; por "
     "eso debemos pensar que no tenía la seguridad de ganar el cierre."},
    {cod::RehusaCierre, 100,
     "Si {Sujeto} hubiera jugado esta ficha en el otro extremo, habría cerrado esta mano a {PaloA}, así que "
     "podemos pensar que los dos compañeros tienen muchos puntos y que no se fía de ganar el cierre."},
};

// ---- The extensions, each in place of the full stop before it ----

enum Extension : int {
  ConLaLlave = 1,    // 210: the key tile
  GanaConLaLlave,    // 210: the key tile is the holder's last
  ConLaFicha,        // 280: the threatening tile, face B first
  ConLaFichaOpuesta, // 281: the same tile, the other end first
  AlPoseedor,        // 223, 246: the seat that has the tile
  RazonUnPalo,       // 213, by face B: the ends show one suit of the last tile
  RazonDosPalos,     // 213, by face B: they show both of its suits
  QueTieneLaDoble,   // 290: who holds the double still to come
  QueTieneElMismo,   // 290: the mover holds it too
  GanaConLaDoble,    // 290: that double is its holder's last tile
};

constexpr Redaccion kExtensiones[] = {
    {ConLaLlave, 100, " con el {FichaLlave}."},
    {GanaConLaLlave, 100, ", ganando además esta mano, porque esa ficha es la última que le queda."},
    {ConLaFicha, 100, " con el {FichaLlave}."},
    {ConLaFichaOpuesta, 100, " con el {FichaLlaveOpuesta}."},
    {AlPoseedor, 100, " {APoseedor}."},

    {RazonUnPalo, 3, ", porque deja abierto a los dos lados de la cadena {PalosFicha} de la ficha que le queda."},
    {RazonUnPalo, 5, ", porque ha igualado los dos extremos de la cadena con {PalosFicha} de su única ficha."},
    {RazonUnPalo, 100, ", ya que deja igualada la cadena en sus dos extremos con {PalosFicha} de su única ficha."},
    {RazonDosPalos, 3,
     ", porque ha dejado de cara en los dos extremos de la cadena {PalosFicha} de la ficha que le queda."},
    {RazonDosPalos, 5, ", porque deja abiertos los dos extremos de la cadena con {PalosFicha} de su última ficha."},
    {RazonDosPalos, 100, ", ya que ha dejado en los dos lados de la cadena {PalosFicha} de su última ficha."},

    {QueTieneLaDoble, 100, " que tiene {PoseedorDoble}."},
    {QueTieneElMismo, 100, " que también está en su mano."},
    {GanaConLaDoble, 100, " y, además, va a ganar la mano, porque esa doble es la última ficha que le queda."},
};

// ---- Words the placeholders are made of ----

enum Palabra : int {
  SuCompanero = 1,
  Abriendo,
  DejandoAbierto,
  Abre,
  DejaAbierto,
  UnoDeLosDosPalos,
  LosDosPalos,
  ElPalo,
  Podria,
  Podrian,
  Puede,
  Pueden,
  A,
  Al,
  De,
  Del,
};

constexpr Redaccion kPalabras[] = {
    {SuCompanero, 100, "su compañero"},
    {Abriendo, 100, "Abriendo"},
    {DejandoAbierto, 100, "Dejando abierto"},
    {Abre, 100, "abre"},
    {DejaAbierto, 100, "deja abierto"},
    {UnoDeLosDosPalos, 100, "uno de los dos palos"},
    {LosDosPalos, 100, "los dos palos"},
    {ElPalo, 100, "el palo"},
    {Podria, 100, " podría"},
    {Podrian, 100, " podrían"},
    {Puede, 100, " puede"},
    {Pueden, 100, " pueden"},
    {A, 100, "a "},
    {Al, 100, "al "},
    {De, 100, "de "},
    {Del, 100, "del "},
};

QString Dice(Palabra p) { return QString::fromUtf8(redaccion::BuscaRedaccion(kPalabras, p, 0)->texto); }

const Jugada& Explicada() { return Jugadas(IndiceJugada); }

int Mover() { return redaccion::Asiento(Explicada().Jugador); }

// The seat in turn knows that Jugador holds (or held) Ficha.
bool SabeQueLaTiene(int Jugador, int Ficha) {
  if (Jugador < 1 || Jugador > 4 || Ficha < 1 || Ficha > 28) return false;
  return Conocimiento(Jugador, Ficha) == kLaTiene;
}

// "su compañero" for the mover's partner, else the seat's name.
QString Aludido(int Jugador) {
  return redaccion::Asiento(Jugador) == Companero(Mover()) ? Dice(SuCompanero) : redaccion::NombreJugador(Jugador);
}

// The tile of faces B and of the other end before the play: the key of 210
// and the threat of 280 and 281.
vb::Integer FichaDeLaLlave() {
  return HallaIndiceFicha(redaccion::Cara(FichaAnalizadaB), redaccion::Cara(Explicada().ExtremoOpuesto));
}

// The holder phrase of Ficha, speaking of the mover, with the results of the
// call left in PoseedorFicha and NumeroPosiblesPoseedores.
void AnotaPoseedor(Valores& v, vb::Integer Ficha) {
  vb::step([&] {
    NombraPoseedorFicha(Ficha, static_cast<vb::Integer>(Mover()));
    v[QStringLiteral("Poseedor")] = FrasePoseedor;
    if (FrasePoseedor.isEmpty()) return;
    // "a" + "el jugador que tenga ..." reads "al jugador que tenga ...".
    const QString el = QStringLiteral("el ");
    const bool contrae = NumeroPosiblesPoseedores == kTresPosibles && FrasePoseedor.startsWith(el);
    v[QStringLiteral("APoseedor")] = contrae ? Dice(Al) + FrasePoseedor.mid(el.size()) : Dice(A) + FrasePoseedor;
    v[QStringLiteral("DePoseedor")] = contrae ? Dice(Del) + FrasePoseedor.mid(el.size()) : Dice(De) + FrasePoseedor;
  });
}

// Replaces the full stop that ends the text by the extension's wording when
// every value it names is there; says whether it did.
bool Extiende(Extension e, int Eleccion, const Valores& v) {
  bool hecho = false;
  vb::step([&] {
    const Redaccion* r = redaccion::BuscaRedaccion(kExtensiones, e, Eleccion);
    if (!r || !TextoAnalisis.endsWith(u'.')) return;
    const auto texto = redaccion::Rellena(r->texto, v);
    if (!texto) return;
    BorraUltimoCaracterAnalisis();
    AnadeTextoAna(*texto);
    hecho = true;
  });
  return hecho;
}

Valores Con(const Valores& comunes, void (*Anota)(Valores&)) {
  Valores v = comunes;
  Anota(v);
  return v;
}

// Tiles the seat has left after the play explained: seven less every tile it
// laid up to it, passes apart.
int FichasRestantes(int Jugador) {
  int quedan = kFichasIniciales;
  for (int k = 1; k <= IndiceJugada; ++k) {
    const Jugada& p = Jugadas(k);
    if (p.Jugador == Jugador && p.Lado != kPase) --quedan;
  }
  return quedan;
}

// The known holder of the key wins the hand with it: it is its last tile, and
// either it plays right after the mover or both doubles of the ends are gone.
bool GanaConLlave() {
  if (NumeroPosiblesPoseedores != 0 || PoseedorFicha == 0) return false;
  if (FichasRestantes(PoseedorFicha) > 1) return false;
  vb::Integer siguiente = static_cast<vb::Integer>(Mover());
  HallaJugadorSiguiente(siguiente);
  const bool doblesJugadas = FichaJugada(HallaIndiceFicha(redaccion::Cara(Explicada().ExtremoOpuesto))) &&
                             FichaJugada(HallaIndiceFicha(redaccion::Cara(FichaAnalizadaB)));
  return doblesJugadas || siguiente == PoseedorFicha;
}

}  // namespace

std::span<const Redaccion> CatalogoLlavesYRamas() { return kLlavesYRamas; }
std::span<const Redaccion> CatalogoRamaDoblada() { return kRamaDoblada; }
std::span<const Redaccion> CatalogoEntradaUltima() { return kEntradaUltima; }
std::span<const Redaccion> CatalogoCortaRama() { return kCortaRama; }
std::span<const Redaccion> CatalogoCortaRamaDoble() { return kCortaRamaDoble; }
std::span<const Redaccion> CatalogoSeQuedaFirme() { return kSeQuedaFirme; }
std::span<const Redaccion> CatalogoFirmeEnManos() { return kFirmeEnManos; }
std::span<const Redaccion> CatalogoDejaFirme() { return kDejaFirme; }
std::span<const Redaccion> CatalogoAhorcaDoble() { return kAhorcaDoble; }
std::span<const Redaccion> CatalogoLlaveDoble() { return kLlaveDoble; }
std::span<const Redaccion> CatalogoFichaCierre() { return kFichaCierre; }
std::span<const Redaccion> CatalogoFirmeYCierre() { return kFirmeYCierre; }

int CaraCubierta() { return FichaAnalizadaA; }

bool JugadaDoble() { return Explicada().Doble != 0; }

bool ConoceUltimaEntrada() {
  const Jugada& j = Explicada();
  return SabeQueLaTiene(j.PosibilitaEntrada, j.PosibilitaEntradaFicha);
}

bool ConoceUltimaCortadaMixta() {
  const Jugada& j = Explicada();
  return j.NoDoble != 0 && SabeQueLaTiene(j.CortaRama, j.CortaRamaFicha);
}

bool ConoceUltimaCortadaDoble() {
  const Jugada& j = Explicada();
  return j.NoDoble == 0 && SabeQueLaTiene(j.CortaRama, j.CortaRamaFicha);
}

bool SeQuedaLaFirme() {
  bool queda = false;
  vb::step([&] {
    NombraPoseedorFicha(Explicada().QuedaFirmeDato, static_cast<vb::Integer>(Mover()));
    queda = PoseedorFicha == Mover();
  });
  return queda;
}

bool FirmeQuizaDelQueJuega() {
  bool quiza = false;
  vb::step([&] {
    const vb::Integer ficha = Explicada().QuedaFirmeDato;
    NombraPoseedorFicha(ficha, static_cast<vb::Integer>(Mover()));
    quiza = PoseedorFicha == 0 && Conocimiento(Mover(), ficha) == kPuedeTenerla;
  });
  return quiza;
}

bool EsLlaveDoble() { return Explicada().LlaveCierre != 0; }

void AnotaLlavesYCierres(Valores& v) {
  using redaccion::Concuerda;
  using redaccion::NombreNumero;
  using redaccion::NombrePalo;
  Anota(v, "LosPaloB", [] {
    return Concuerda(FichaAnalizadaB, QStringLiteral("las "), QStringLiteral("los ")) + NombrePalo(FichaAnalizadaB);
  });
  // The last tile of B as it stood once the play explained was made.
  Anota(v, "ElUltimoB",
        [] { return redaccion::ElUltimoNumero(FichaAnalizadaB, redaccion::DobleFuera(FichaAnalizadaB, IndiceJugada)); });
  Anota(v, "LaUltimaFicha",
        [] { return redaccion::LaUltimaFicha(redaccion::DobleFuera(FichaAnalizadaB, IndiceJugada)); });
  Anota(v, "DobleA", [] {
    return gramatica::Doble(FichaAnalizadaA);
  });
  Anota(v, "DobleB", [] {
    return gramatica::Doble(FichaAnalizadaB);
  });
}

void AnotaRamaCierre(Valores& v) {
  vb::step([&] { AnotaPoseedor(v, FichaDeLaLlave()); });
  const bool dos = NumeroPosiblesPoseedores == 2;
  v[QStringLiteral("Podria")] = Dice(dos ? Podrian : Podria);
  v[QStringLiteral("Puede")] = Dice(dos ? Pueden : Puede);
  // The other end as the play's record keeps it.
  Anota(v, "PaloOtroExtremo", [] { return redaccion::NombrePalo(Explicada().ExtremoOpuesto); });
  Anota(v, "FichaLlave", [] { return redaccion::FichaEnCifras(FichaAnalizadaB, Explicada().ExtremoOpuesto); });
  Anota(v, "FichaLlaveOpuesta",
        [] { return redaccion::FichaEnCifras(Explicada().ExtremoOpuesto, FichaAnalizadaB); });
}

void AnotaEntradaUltima(Valores& v) {
  const bool doble = Explicada().NoDoble == 0;
  Anota(v, "Aludido", [] { return Aludido(Explicada().PosibilitaEntrada); });
  v[QStringLiteral("Abriendo")] = Dice(doble ? DejandoAbierto : Abriendo);
  v[QStringLiteral("Abre")] = Dice(doble ? DejaAbierto : Abre);
  Anota(v, "PalosFicha", [] {
    const Jugada& j = Explicada();
    const vb::Integer f = j.PosibilitaEntradaFicha;
    if (f < 1 || f > 28) return QString();
    if (HallaCaraMayor(f) == HallaCaraMenor(f)) return Dice(ElPalo);
    return j.PosibilitaEntradaDato == 1 ? Dice(UnoDeLosDosPalos) : Dice(LosDosPalos);
  });
}

void AnotaCortaRama(Valores& v) {
  Anota(v, "Aludido", [] { return Aludido(Explicada().CortaRama); });
}

void AnotaFirme(Valores& v) {
  vb::step([&] { AnotaPoseedor(v, Explicada().QuedaFirmeDato); });
}

void AnotaAhorcaDoble(Valores& v) {
  vb::step([&] { AnotaPoseedor(v, HallaIndiceFicha(redaccion::Cara(FichaAnalizadaA))); });
}

void ExtiendeRamaCierre(int Codigo, const Valores& comunes) {
  const Valores v = Con(comunes, AnotaRamaCierre);
  // Three possible holders are already named by the tile.
  if (NumeroPosiblesPoseedores == kTresPosibles) return;
  if (Codigo == cod::OtraRama) {
    Extiende(ConLaFichaOpuesta, 0, v);
  } else if (Codigo == cod::SigueRamaDoblada) {
    Extiende(ConLaFicha, 0, v);
  } else if (Codigo == cod::EntradaLlaveDoble) {
    if (!Extiende(ConLaLlave, 0, v)) return;
    bool gana = false;
    vb::step([&] { gana = GanaConLlave(); });
    if (gana) Extiende(GanaConLaLlave, 0, v);
  }
}

void ExtiendeEntradaUltima(int, const Valores& comunes) {
  const int dato = Explicada().PosibilitaEntradaDato;
  if (dato != 1 && dato != 2) return;
  Extiende(dato == 1 ? RazonUnPalo : RazonDosPalos, FichaAnalizadaB, Con(comunes, AnotaEntradaUltima));
}

void ExtiendeFirme(int, const Valores& comunes) { Extiende(AlPoseedor, 0, Con(comunes, AnotaFirme)); }

void ExtiendeAhorcaDoble(int, const Valores& comunes) {
  const Valores v = Con(comunes, AnotaAhorcaDoble);
  if (NumeroPosiblesPoseedores < kTresPosibles) Extiende(AlPoseedor, 0, v);
}

void ExtiendeLlaveCierre(int, const Valores& comunes) {
  vb::step([&] {
    const int b = redaccion::Cara(FichaAnalizadaB);
    const int poseedor = HallaPoseedorFicha(static_cast<vb::Integer>(b));
    if (!SabeQueLaTiene(poseedor, HallaIndiceFicha(static_cast<vb::Integer>(b)))) return;
    Valores v = comunes;
    v[QStringLiteral("PoseedorDoble")] = redaccion::NombreJugador(poseedor);
    const Extension quien = poseedor == Mover() ? QueTieneElMismo : QueTieneLaDoble;
    if (Extiende(quien, 0, v) && FichasEnMano(poseedor) <= 1) Extiende(GanaConLaDoble, 0, v);
  });
}
