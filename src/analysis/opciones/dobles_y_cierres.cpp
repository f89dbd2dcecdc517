// The options of the middle game on doubles, closing threats and the last
// tile of a suit: play a double now or keep it, a double left to be hanged,
// a following seat that could close, and a candidate that closes its suit.

#include "cuerpos_opcion.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "gramatica.h"
#include "player_state.h"
#include "poseedor.h"
#include "prosa_comun.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;
using redaccion::Valores;

// Keys of the sentences that are not a code's only one; the band is a face,
// the hand's die, or what the key says.
enum Clave : int {
  // Numbering from 1 keeps these keys within 1 to 13, apart from the cod:: codes that share
  // kFrases, which the header places between 301 and 490.
  CierraConocido480 = 1,   // 480 with the holder of the closing tile known
  CierraConocido483,       // 483 the same
  UltimaDeSeis,            // 490 step 1, six of B played: by the die, seven bands
  UltimaMixtaDeCinco,      // 490 step 1, five played
  // Each fragment starts with ", ", " y" or a blank because it is joined straight onto the step-1
  // sentence drawn with the same DadoMano: band 15 gives "Tienes {U}{Numero}" followed by ", por
  // tanto, con esta ficha cierras la mano a ese palo."
  CierraElPalo,            // 490 step 2, in the band of step 1
  LlaveDobleTambien,       // 490 step 3, by A, goes on
  AhorcasTuDoble,          // 490 step 4, by B
  AhorcasDobleCompanero,   // 490 step 4, by the holder
  AhorcasDobleRival,
  AhorcasDobleSinDueno,
  // Picked by DobleDeB when criterion TipoCierre is 3. The FaltaLaDoble keys are its alternatives,
  // chosen by the holder found under PoseedorDobleLibre.
  GanasConLaDoble,         // 490 step 5, criterion 206 is 3, by B
  FaltaLaDoble,            // 490 step 5, no holder known, by A
  FaltaLaDobleDe,          // 490 step 5, a holder known, by A
};

// One catalogue serves codes and Clave keys alike, each entry being {key, band, text}. A face
// taken as the choice falls in the first band above it, so under bands 1, 3, 5 and 7, face 0 takes
// band 1 and faces 3 and 4 take band 5. Braced names are filled from the Valores a body passes.
const Redaccion kFrases[] = {
    // By face B.
    {cod::OpcionDobleHacePasar, 1, "Si te doblas pasarán todos, luego puedes jugar una de las dos mixtas."},
    {cod::OpcionDobleHacePasar, 3, "Con la doble harás pasar a todos los demás y después podrás poner una de tus dos mixtas."},
    {cod::OpcionDobleHacePasar, 5, "Doblándote nadie más podrá jugar, y a continuación colocarás una de las dos mixtas."},
    {cod::OpcionDobleHacePasar, 7, "Si juegas la doble, todos tendrán que pasar y luego podrás seguir con una de las mixtas."},

    {cod::OpcionDobleAhorcable, 1, "Deberías doblarte porque corres el riesgo de que te la ahorquen."},
    {cod::OpcionDobleAhorcable, 3, "Te conviene jugar la doble ahora, porque si esperas te la pueden ahorcar."},
    {cod::OpcionDobleAhorcable, 5, "Es el momento de doblarte: si no lo haces, corres el peligro de que te ahorquen la doble."},
    {cod::OpcionDobleAhorcable, 7, "Más vale que te dobles ya, no sea que te dejen la doble ahorcada."},

    {cod::OpcionGuardaDoble, 1,
     "Procura no jugarla para poder utilizarla cuando no puedas o no te convenga jugar por el otro extremo."},
    {cod::OpcionGuardaDoble, 3,
     "Es mejor que la guardes para cuando no puedas o no te interese jugar por el otro extremo."},
    {cod::OpcionGuardaDoble, 5, "Conviene reservarla para el turno en que no puedas jugar, o no te convenga, por el otro lado."},
    {cod::OpcionGuardaDoble, 7, "Guárdala para usarla cuando por el otro extremo no tengas jugada o no te interese jugar."},

    {cod::OpcionGanaConCierre, 1,
     "Como puedes ganar con el cierre, doblándote con esta ficha pierdes los puntos que van a poder soltar los demás "
     "jugadores."},
    {cod::OpcionGanaConCierre, 3,
     "Puedes ganar con el cierre, así que si te doblas ahora dejarás que los demás suelten puntos que serían tuyos."},
    {cod::OpcionGanaConCierre, 5,
     "El cierre te da la victoria; doblándote ahora permites que los otros jugadores se descarguen de puntos."},
    {cod::OpcionGanaConCierre, 7,
     "Como el cierre es tuyo, jugar ahora la doble sólo serviría para que los demás se quiten puntos de encima."},

    // By face A.
    {cod::OpcionCierraAntesDelDoble, 1, "Cierra antes de doblarte para sumar más puntos."},
    {cod::OpcionCierraAntesDelDoble, 2, "Es mejor cerrar primero con esta ficha y doblarte después, así sumarás más puntos."},
    {cod::OpcionCierraAntesDelDoble, 3, "Cierra con esta mixta antes de jugar la doble y ganarás la mano con más puntos."},
    {cod::OpcionCierraAntesDelDoble, 5, "Antes de doblarte, cierra con esta ficha para llevarte más puntos."},
    {cod::OpcionCierraAntesDelDoble, 7, "Cierra ahora y dóblate después: ganarás la mano sumando más puntos."},

    // By the die.
    {cod::OpcionDobleLibreAhorcadoPorForzado, 25,
     "Como parece que {Q} no tiene {NombrePaloOtroExtremo} te puede ahorcar la doble de {NombrePaloB} con la firme de "
     "ese palo."},
    {cod::OpcionDobleLibreAhorcadoPorForzado, 50,
     "Parece que {Q} no tiene {NombrePaloOtroExtremo} y, con la firme de {NombrePaloB}, podría ahorcarte la doble."},
    {cod::OpcionDobleLibreAhorcadoPorForzado, 75,
     "Si {Q} no tiene {NombrePaloOtroExtremo}, como parece, te ahorcaría la doble de {NombrePaloB} poniendo la firme "
     "de ese palo."},
    {cod::OpcionDobleLibreAhorcadoPorForzado, 100,
     "Al parecer {Q} está a fallo de {NombrePaloOtroExtremo} y guarda la firme de {NombrePaloB}, con la que podría "
     "ahorcarte la doble."},

    {cod::OpcionDobleLibreExpuesto, 25,
     "Si la juegas y te quedas sólo con la doble, te la pueden ahorcar al poner la firme de {NombrePaloB}."},
    {cod::OpcionDobleLibreExpuesto, 50,
     "Jugándola te quedas sólo con la doble, y quien ponga la firme de ese palo te la ahorcará."},
    {cod::OpcionDobleLibreExpuesto, 75,
     "Si te quedas únicamente con la doble, corres el riesgo de que te la ahorquen con la última mixta."},
    {cod::OpcionDobleLibreExpuesto, 100, "Con esta jugada la doble de {NombrePaloB} se queda sola y te la pueden ahorcar."},

    {cod::OpcionCierreAjenoPaloOtroExtremo, 25, "Siguiendo esta ficha podría cerrar el jugador que tenga el {T}{L?}."},
    {cod::OpcionCierreAjenoPaloOtroExtremo, 50,
     "Tras esta ficha, quien tenga el {T}{L?} podría cerrar la mano a {NombrePaloOtroExtremo}."},
    {cod::OpcionCierreAjenoPaloOtroExtremo, 75,
     "Después de esta jugada la mano se podría cerrar a {NombrePaloOtroExtremo}{L?} con el {T}."},
    {cod::OpcionCierreAjenoPaloOtroExtremo, 100,
     "Quien tenga el {T}{L?} podría cerrar a {NombrePaloOtroExtremo} a continuación de esta ficha."},

    {cod::OpcionCierreAjenoPaloLibre, 25, "Si juegas a {NombrePaloB} podrían cerrar por la otra rama con el {T}{L?}."},
    {cod::OpcionCierreAjenoPaloLibre, 50,
     "Jugando a {NombrePaloB}, el que tenga el {T}{L?} podría cerrar por el otro extremo."},
    {cod::OpcionCierreAjenoPaloLibre, 75, "Si pones {NombrePaloB}, podrían cerrarte por el otro lado{L?} con el {T}."},
    {cod::OpcionCierreAjenoPaloLibre, 100,
     "Al jugar a {NombrePaloB} dejas que quien tenga el {T}{L?} cierre por la otra punta."},

    {CierraConocido480, 25, "Con esta ficha das el cierre a {N}, que tiene el {T}."},
    {CierraConocido480, 50, "{N} tiene el {T} y con esta ficha le dejas cerrar a {NombrePaloOtroExtremo}."},
    {CierraConocido480, 75, "Esta ficha permite a {N} cerrar la mano a {NombrePaloOtroExtremo} con el {T}."},
    {CierraConocido480, 100, "Si la juegas, {N} podrá cerrar a {NombrePaloOtroExtremo}, pues tiene el {T}."},

    {CierraConocido483, 25, "Con esta ficha das el cierre a {N}, que puede cerrar por el otro lado con el {T}."},
    {CierraConocido483, 50, "Jugando a {NombrePaloB}, {N} podría cerrar por el otro extremo con el {T}."},
    {CierraConocido483, 75, "Al poner {NombrePaloB}, permites que {N} cierre por el otro lado con el {T}."},
    {CierraConocido483, 100, "{N} tiene el {T} y podría cerrar por el otro extremo si juegas a {NombrePaloB}."},

    // 490, step 1 (open ends without a full stop) and step 2 in the same band.
    {UltimaDeSeis, 15, "Tienes {U}{Numero}"},
    {UltimaDeSeis, 30, "{D}{Numero} es {U}de su palo."},
    {UltimaDeSeis, 45, "Tienes la última de {G}{NombrePaloB}"},
    {UltimaDeSeis, 60, "Esta es la última ficha de {NombrePaloB}."},
    {UltimaDeSeis, 75, "No queda ninguna otra ficha de {NombrePaloB}."},
    {UltimaDeSeis, 90, "{D}{Numero} es {U}que queda"},
    {UltimaDeSeis, 100, "Tienes {U}{Numero} que queda"},

    {UltimaMixtaDeCinco, 15, "Tienes la última ficha mixta del palo de {NombrePaloB}"},
    {UltimaMixtaDeCinco, 30, "Esta es la última ficha mixta de {NombrePaloB}."},
    {UltimaMixtaDeCinco, 45, "Tienes la última mixta de {G}{NombrePaloB}"},
    {UltimaMixtaDeCinco, 60, "Esta ficha es la última mixta de {NombrePaloB}."},
    {UltimaMixtaDeCinco, 75, "{D}{Numero} es la última ficha mixta de su palo."},
    {UltimaMixtaDeCinco, 90, "{D}{Numero} es la última ficha mixta de ese palo"},
    {UltimaMixtaDeCinco, 100, "Tienes {U}{Numero}{M}que queda"},

    {CierraElPalo, 15, ", por tanto, con esta ficha cierras la mano a ese palo."},
    {CierraElPalo, 30, " Con esta ficha cierras la mano a ese palo."},
    {CierraElPalo, 45, ", por tanto, cerrarías la mano a ese palo."},
    {CierraElPalo, 60, " Con ella la mano queda cerrada a ese palo."},
    {CierraElPalo, 75, " Así cierras la mano a {NombrePaloB}."},
    {CierraElPalo, 90, " y cierra la mano a {NombrePaloB}."},
    {CierraElPalo, 100, " y con esta ficha la mano queda cerrada a {NombrePaloB}."},

    {LlaveDobleTambien, 2, " y, como esta ficha es una llave doble, también la cierra a {NombrePaloA} por el otro lado."},
    {LlaveDobleTambien, 4, " y, al ser esta ficha una llave doble, también la cierra a {NombrePaloA} por el otro lado."},
    {LlaveDobleTambien, 6, ", aunque esta ficha, por ser una llave doble, también la cierra a {NombrePaloA} por el otro lado."},
    {LlaveDobleTambien, 7, ", aunque, al ser una llave doble, esta ficha la cierra igualmente a {NombrePaloA} por el otro lado."},

    {AhorcasTuDoble, 1, " Si la juegas, te ahorcarías {ElDobleA}."},
    {AhorcasTuDoble, 2, " Jugándola, dejarías ahorcada tu propia doble de {NombrePaloA}."},
    {AhorcasTuDoble, 3, " Con esta ficha, {ElDobleA} que tienes quedaría ahorcada."},
    {AhorcasTuDoble, 4, " Si la juegas, la doble de {NombrePaloA} que tienes quedaría ahorcada."},
    {AhorcasTuDoble, 5, " Ojo: jugándola te quedas con {ElDobleA} ahorcada."},
    {AhorcasTuDoble, 6, " Si la pones, eres tú quien ahorca {ElDobleA}."},
    {AhorcasTuDoble, 7, " Jugarla supondría ahorcar tu propia doble de {NombrePaloA}."},

    {AhorcasDobleCompanero, 100, " Ten en cuenta que ahorcarías la doble de {NombrePaloA} a tu compañero."},
    {AhorcasDobleRival, 100, " Ahorcarías la doble de {NombrePaloA} a {Poseedor}."},
    {AhorcasDobleSinDueno, 100, " Ahorcaría la doble de {NombrePaloA}."},

    {GanasConLaDoble, 3,
     " Como sólo te quedan esta llave y la ficha doble, si cierras por este lado y luego te doblas, ganas esta mano "
     "evitando que otro jugador pueda colocar la doble de {NombrePaloA}."},
    {GanasConLaDoble, 5,
     " Te quedan sólo esta llave y la doble: cerrando por aquí y doblándote después ganas sin que nadie pueda poner la "
     "doble de {NombrePaloA} antes de finalizar la mano."},
    {GanasConLaDoble, 7,
     " Con esta llave y la doble como únicas fichas, cierra por este lado y luego dóblate: ganarás la mano y la doble "
     "de {NombrePaloA} se quedará sin jugar."},

    {FaltaLaDoble, 3, " Falta jugar la doble de {NombrePaloB}."},
    {FaltaLaDoble, 5, " Todavía no se ha jugado la doble de {NombrePaloB}."},
    {FaltaLaDoble, 7, " La doble de {NombrePaloB} aún está por jugar."},

    {FaltaLaDobleDe, 3, " Falta jugar la doble de {NombrePaloB}, que {Tiene}."},
    {FaltaLaDobleDe, 5, " Aún queda por salir la doble de {NombrePaloB} y la {Tiene}."},
    {FaltaLaDobleDe, 7, " Todavía no se ha jugado la doble de {NombrePaloB}, que {Tiene}."},
};

// Each reads its global at the moment of the call, so a body sees the analysed tile and the other
// end as they stand while it writes.
int A() { return redaccion::Cara(FichaAnalizadaA); }
int B() { return redaccion::Cara(FichaAnalizadaB); }
int V() { return redaccion::Cara(ValorOtroExtremo); }

// The starting values of every body in this file: the three suit names from the entry, for the
// {NombrePalo...} placeholders. Bodies copy them and add their own keys.
Valores Nombres(const EntradaOpcion& e) {
  Valores v;
  v[QStringLiteral("NombrePaloA")] = e.NombrePaloA;
  v[QStringLiteral("NombrePaloB")] = e.NombrePaloB;
  v[QStringLiteral("NombrePaloOtroExtremo")] = e.NombrePaloOtroExtremo;
  return v;
}

// The codes of one fixed sentence chosen by a face.
void PorCaraB(const EntradaOpcion& e) { prosa::Escribe(kFrases, e.Codigo, B(), {}); }
// No sentence of the codes handled by PorCaraA and PorCaraB holds a placeholder, so empty values
// are passed.
void PorCaraA(const EntradaOpcion& e) { prosa::Escribe(kFrases, e.Codigo, A(), {}); }

// 463: the seat found would hang the seat's double; 464: whoever lays the last mixed tile.
void DobleAhorcable(const EntradaOpcion& e) {
  // Only the sentences of code 463 use {Q}, the seat in P1. Those of 464 name only suit B, so the
  // shared values suffice there.
  Valores v = Nombres(e);
  if (e.Codigo == cod::OpcionDobleLibreAhorcadoPorForzado)
    v[QStringLiteral("Q")] = prosa::NombreAsiento(e.P1);
  // Both codes choose by the hand's die among bands 25, 50, 75 and 100.
  prosa::Escribe(kFrases, e.Codigo, DadoMano, v);
}

// 480 and 483: who could close after the candidate, with the tile of B and V.
void CierreAjeno(const EntradaOpcion& e) {
  vb::step([&] {
    const bool libre = e.Codigo == cod::OpcionCierreAjenoPaloLibre;
    const int b = B(), otro = V();
    Valores v = Nombres(e);
    // The closing tile in digits: for the free-suit code the other end's face is written first,
    // V/B, and otherwise B/V.
    v[QStringLiteral("T")] = libre ? redaccion::FichaEnCifras(otro, b) : redaccion::FichaEnCifras(b, otro);
    const vb::Integer ficha = HallaIndiceFicha(static_cast<vb::Integer>(b), static_cast<vb::Integer>(otro));
    int poseedor = 0, posibles = 0;
    QString lista;
    vb::Integer s = SiguienteEnTurno;
    // Walks the seats after the one in turn, stopping when the walk returns to it or after four
    // seats. A Conocimiento of 3 marks the holder, with the last such seat winning, and 2 adds the
    // seat to the list of possible holders.
    for (int vuelta = 0; vuelta < 4 && s != JugadorEnTurno; ++vuelta) {
      const vb::Integer sabe = Conocimiento(redaccion::Asiento(s), ficha);
      if (sabe == 3) poseedor = s;
      if (sabe == 2) {
        // Builds " (X o Y" one seat at a time; the closing parenthesis is added only at the end.
        lista += (lista.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" o ")) + redaccion::NombreJugador(s);
        ++posibles;
      }
      HallaJugadorSiguiente(s);
    }
    // A known holder switches to the Conocido key of the same code and is named in {N}:
    // CierraConocido483 for the free suit and CierraConocido480 otherwise.
    if (poseedor) {
      v[QStringLiteral("N")] = redaccion::NombreJugador(poseedor);
      prosa::Escribe(kFrases, libre ? CierraConocido483 : CierraConocido480, DadoMano, v);
    } else {
      // The list is given only with exactly two possible seats; with any other count, L stays
      // unset.
      if (posibles == 2) v[QStringLiteral("L")] = lista + QStringLiteral(")");
      prosa::Escribe(kFrases, e.Codigo, DadoMano, v);
    }
  });
  // Appended after whichever branch wrote, outside the step.
  AnadeEstimacionCierre();
}

// 490, steps 1 and 2: the candidate is the last tile, or last mixed tile, of B and closes it.
void CierraSuPalo(const Valores& v) {
  // Returns without writing unless five or six tiles of B are played. UltimaDelPalo notices this
  // only through the length of the analysis text.
  const int jugadas = JugadasPorPalo(B());
  if (jugadas != 6 && jugadas != 5) return;
  const auto ultima = prosa::Redacta(kFrases, jugadas == 6 ? UltimaDeSeis : UltimaMixtaDeCinco, DadoMano, v);
  const auto cierre = prosa::Redacta(kFrases, CierraElPalo, DadoMano, v);
  // Both halves must be drafted and are appended as one string, so a missing fragment never leaves
  // a sentence without its ending.
  if (ultima && cierre) AnadeTextoAna(*ultima + *cierre);
}

// 490, step 4: the double of A the candidate hangs, and whose it is.
void DobleDeA(const Valores& base) {
  const int a = A();
  const vb::Integer doble = HallaIndiceFicha(static_cast<vb::Integer>(a));
  // Goes on only when five tiles of A are played, FichaNoDoble is set and the double A-A is still
  // unplayed.
  if (JugadasPorPalo(a) != 5 || !FichaNoDoble || FichaJugada(doble)) return;
  Valores v = base;
  // When the seat in turn holds two tiles of A, the double is worded as its own, chosen by face B.
  // Otherwise the holder is looked up.
  if (FichasPorPalo(JugadorEnTurno, a) == 2) {
    prosa::Escribe(kFrases, AhorcasTuDoble, B(), v);
    return;
  }
  // NombraPoseedorFicha leaves its answer in PoseedorFicha. A holder that is the partner, one of
  // the two listed rivals or nobody selects a sentence, and any other value writes nothing.
  NombraPoseedorFicha(doble, JugadorEnTurno);
  if (PoseedorFicha == Companero(JugadorEnTurno)) {
    prosa::Escribe(kFrases, AhorcasDobleCompanero, 0, v);
  } else if (PoseedorFicha == CompaneroEnTurno || PoseedorFicha == SiguienteEnTurno) {
    v[QStringLiteral("Poseedor")] = redaccion::NombreJugador(PoseedorFicha);
    prosa::Escribe(kFrases, AhorcasDobleRival, 0, v);
  } else if (PoseedorFicha == 0) {
    prosa::Escribe(kFrases, AhorcasDobleSinDueno, 0, v);
  }
}

// 490, step 5: the double of B, by the close it makes or by its holder.
void DobleDeB(const EntradaOpcion& e, const Valores& base) {
  const int tipo = prosa::Criterio(e.OpcionExplicada, crit::TipoCierre);
  const int dueno = prosa::Criterio(e.OpcionExplicada, crit::PoseedorDobleLibre);
  Valores v = base;
  // A close of type 3 is worded by face B. Otherwise PoseedorDobleLibre decides: -1 gives
  // FaltaLaDoble, a seat gives FaltaLaDobleDe, and 0 writes nothing.
  if (tipo == 3) {
    prosa::Escribe(kFrases, GanasConLaDoble, B(), v);
  } else if (dueno == -1) {
    prosa::Escribe(kFrases, FaltaLaDoble, A(), v);
  } else if (dueno > 0) {
    // {Tiene} is chosen so that each template reads whole: for the partner, sentence 5 ends "... y
    // la tiene tu compañero."
    v[QStringLiteral("Tiene")] = dueno == JugadorEnTurno               ? QStringLiteral("tienes tú también")
                                 : dueno == Companero(JugadorEnTurno) ? QStringLiteral("tiene tu compañero")
                                                                      : QStringLiteral("tiene ") +
                                                                            redaccion::NombreJugador(dueno);
    prosa::Escribe(kFrases, FaltaLaDobleDe, A(), v);
  }
}

void UltimaDelPalo(const EntradaOpcion& e) {
  // The values are built outside the steps, so every later step, from the close to the doubles,
  // shares them.
  Valores v = Nombres(e);
  vb::step([&] {
    const int b = B();
    // Face 0 alone takes feminine words, as GeneroCara decides. D, U, G and M carry the agreeing
    // demonstrative, "último", article and "mixto", and M holds its own blanks between {Numero}
    // and "que".
    const bool fem = b == 0;
    v[QStringLiteral("D")] = fem ? QStringLiteral("Esta ") : QStringLiteral("Este ");
    v[QStringLiteral("U")] = fem ? QStringLiteral("la última ") : QStringLiteral("el último ");
    v[QStringLiteral("G")] = fem ? QStringLiteral("las ") : QStringLiteral("los ");
    v[QStringLiteral("M")] = fem ? QStringLiteral(" mixta ") : QStringLiteral(" mixto ");
    v[QStringLiteral("Numero")] = redaccion::NombreNumero(b);
  });
  // ElDobleA is entered through redaccion::Anota with a function that names the double of A with
  // its article; AhorcasTuDoble uses it.
  redaccion::Anota(v, QStringLiteral("ElDobleA"), [] { return gramatica::Doble(A()); });
  bool cerrada = false;
  vb::step([&] {
    // CierraSuPalo reports nothing, so a change in the length of the analysis text shows that
    // steps 1 and 2 were written.
    const auto antes = LongitudTextoAnalisis();
    CierraSuPalo(v);
    cerrada = LongitudTextoAnalisis() != antes;
  });
  // Step 3 extends the closing sentence, so it runs only when that sentence exists and
  // CondicionAnalisis3 holds.
  if (cerrada && CondicionAnalisis3)
    vb::step([&] {
      const auto llave = prosa::Redacta(kFrases, LlaveDobleTambien, A(), v);
      // The fragment begins with " y" or ", aunque" and ends with its own stop, so it is appended
      // only when prosa::QuitaFinal reports success.
      if (llave && prosa::QuitaFinal()) AnadeTextoAna(*llave);
    });
  // Steps 4 and 5 run whether or not the suit was closed.
  vb::step([&] { DobleDeA(v); });
  vb::step([&] { DobleDeB(e, v); });
  bool sinEstimacion = false;
  vb::step([&] {
    const int tipo = prosa::Criterio(e.OpcionExplicada, crit::TipoCierre);
    // A TipoCierre of 1 to 3 leaves out the closing estimate; 0 or any other value appends it
    // after the doubles.
    sinEstimacion = tipo >= 1 && tipo <= 3;
  });
  if (!sinEstimacion) AnadeEstimacionCierre();
}

// The code-to-body table the frame looks up. Four codes share PorCaraB, while the pairs 463/464
// and 480/483 each share a body that reads e.Codigo.
const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionDobleHacePasar, PorCaraB},
    {cod::OpcionDobleAhorcable, PorCaraB},
    {cod::OpcionDobleLibreAhorcadoPorForzado, DobleAhorcable},
    {cod::OpcionDobleLibreExpuesto, DobleAhorcable},
    {cod::OpcionGuardaDoble, PorCaraB},
    {cod::OpcionGanaConCierre, PorCaraB},
    {cod::OpcionCierreAjenoPaloOtroExtremo, CierreAjeno},
    {cod::OpcionCierreAjenoPaloLibre, CierreAjeno},
    {cod::OpcionCierraAntesDelDoble, PorCaraA},
    {cod::OpcionUltimaDelPalo, UltimaDelPalo},
};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const CuerpoDeOpcion> CuerposOpcionesDoblesYCierres() { return kCuerpos; }

std::span<const redaccion::Redaccion> CatalogoOpcionesDoblesYCierres() { return kFrases; }
