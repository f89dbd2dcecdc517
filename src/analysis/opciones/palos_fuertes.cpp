// The options of the third and fourth plays on strong suits, doubles and cut
// suits: a strong suit that could hurt the partner (359); a double's risk of
// being hanged, the tile of both ends and the partner's chance to repeat (362,
// 367, 376); the open suit's double left alone (380); whose suit a mixed tile
// covers and what else it does (388, 392).

#include "cuerpos_opcion.h"

#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Anota;
using redaccion::Redaccion;

constexpr int kPase = 9;  // Jugada.Lado of a pass

// The keys of the sentences: the code itself for a body of one sentence,
// code * 10 + k for the parts of the longer ones.
enum Clave : int {
  kCorta = cod::OpcionOtroExtremoCompanero * 10,  // 388: the first sentence
  kFallaPase,                                     // 388, criterion 86, the partner passed
  kFallaObligado,                                 // 388, criterion 86, the partner played without a choice
  kIgualaCompanero,                               // 388, criterion 89
  kNoPudoContinuar,                               // 388, criterion 90
  kCortoSalidaPareja,                             // 388, criterion 90, the third play not a double
  kCortaSalidor = cod::OpcionOtroExtremoContrario * 10,  // 392, case 1: the leader's tile
  kTapaCompanero,                                        // 392, case 2: the partner's tile
  kRehuso,                                               // 392, case 2, criterion 95
  kTapoSalidaPareja,                                     // 392, case 2, criterion 95, the third play not a double
  kObligado,                                             // 392, case 2, the partner had no choice (by A)
  kCortaTercera,                                         // 392, case 3: the leader's partner's tile
  kCuadras,                                              // 392, B = V
  kAbresSalida,                                          // 392, B a lead suit
  kArriesgadaApoyada,                                    // 392, its risk, backed
  kArriesgadaSinApoyo,                                   // 392, its risk, not backed
  kIgualaApoyada,                                        // 392, criterion 94, backed
  kIgualaSinApoyo,                                       // 392, criterion 94, not backed
  kUnaParaTapar,                                         // 392, criterion 93
  kPasoCompanero,                                        // 392, the partner passed at play 2
};

// The band ends: a face-keyed sentence ends its band after the last face it
// takes (B = 0 or 1 ends at 2), a die-keyed one at the die's bound.
constexpr Redaccion kFrases[] = {
    // 359, by B.
    {cod::OpcionPaloLibreLargoTercera, 2,
     "Como tienes {Cuenta} podrías hacerle daño con este palo fuerte a tu compañero en su segunda jugada."},
    {cod::OpcionPaloLibreLargoTercera, 5,
     "Tienes {Cuenta} y con este palo fuerte podrías hacer pasar a tu compañero en su próximo turno."},
    {cod::OpcionPaloLibreLargoTercera, 7,
     "El palo que abre esta ficha podría perjudicar a tu compañero, porque tienes {Cuenta}."},

    // 362, by the die.
    {cod::OpcionDobleEnRiesgo, 33, "Tienes {Posibilidades} de que te la ahorquen porque tienes {Tenencia} de ese palo."},
    {cod::OpcionDobleEnRiesgo, 66,
     "Con {Tenencia} del palo de {PaloB}, tienes {Posibilidades} de que te la ahorquen."},
    {cod::OpcionDobleEnRiesgo, 100,
     "Hay {Posibilidades} de que te ahorquen esta doble, ya que tienes {Tenencia} de ese palo."},

    // 367, by the die.
    {cod::OpcionTieneFichaDePuntas, 33,
     "Evitaría que los oponentes igualaran a {PaloOtro} porque tienes la ficha que cuadraría la cadena a ese palo "
     "({Ficha})."},
    {cod::OpcionTieneFichaDePuntas, 66,
     "Como tienes el {Ficha}, los oponentes no podrían igualar las puntas a {PaloOtro}."},
    {cod::OpcionTieneFichaDePuntas, 100,
     "Como también tienes el {Ficha}, la pareja que salió no podría cuadrar la cadena a {PaloOtro}."},

    // 376, by B.
    {cod::OpcionCompaneroPuedeRepetir, 2,
     "Le darías la entrada a tu compañero para que pudiera repetir a {PalosP1}, palo que jugó "
     "anteriormente, si tuviera el {Ficha}."},
    {cod::OpcionCompaneroPuedeRepetir, 4, "Tu compañero podría repetir el palo que jugó con el {Ficha}, si lo tuviera."},
    {cod::OpcionCompaneroPuedeRepetir, 6,
     "Si tuviera el {Ficha}, tu compañero podría jugarlo para abrir de nuevo el juego a {PalosP1}."},
    {cod::OpcionCompaneroPuedeRepetir, 7,
     "Tu compañero podría volver a jugar a {PalosP1}, el palo que ya jugó, con el {Ficha}."},

    // 380, by the die.
    {cod::OpcionDobleLibreQuedaSolo, 25, "Si la juegas, del palo de {PaloB} te quedarías sólo con la doble."},
    {cod::OpcionDobleLibreQuedaSolo, 50, "Si la juegas, te quedarías sólo con {ElNumero} doble de ese palo."},
    {cod::OpcionDobleLibreQuedaSolo, 75, "Jugándola, sólo te quedaría la doble del palo de {PaloB}."},
    {cod::OpcionDobleLibreQuedaSolo, 100, "Con esta jugada, la doble sería tu única ficha del palo de {PaloB}."},

    // 388, by B.
    {kCorta, 2, "Buena elección porque cortas {Corte} del contrario."},
    {kCorta, 4, "Con esta ficha cortas {Corte} del jugador contrario."},
    {kCorta, 6, "Es una buena opción, ya que cortas {Corte} del contrario."},
    {kCorta, 7, "Acertarías al cortar {Corte} del contrario."},
    {kFallaPase, 100, ", y tu compañero falla a ese palo porque pasó en su turno de juego."},
    {kFallaObligado, 100, ", y tu compañero falla a ese palo porque no pensó cuando jugó el {Ficha2}."},
    // By the die.
    {kIgualaCompanero, 33, ", además de cuadrar la cadena al palo de {PaloB} que jugó anteriormente tu compañero."},
    {kIgualaCompanero, 66, ", y además igualas las puntas a {PaloB}, el palo que jugó antes tu compañero."},
    {kIgualaCompanero, 100, " y, además, dejas la cadena cuadrada a {PaloB}, palo que había jugado tu compañero."},
    {kNoPudoContinuar, 50, " y que no pudo continuar {N}."},
    {kNoPudoContinuar, 100, " y que {N} rehusó jugar."},
    {kCortoSalidaPareja, 100, ", que tuvo que cortar la salida de su pareja."},

    // 392, the first sentence by B.
    {kCortaSalidor, 2, "Con esta ficha cortas el palo de salida de {N}."},
    {kCortaSalidor, 5, "Esta ficha corta el palo con el que salió {N}."},
    {kCortaSalidor, 7, "Jugando esta ficha tapas la salida de {N}."},
    {kTapaCompanero, 2, "Con esta ficha tapas el palo abierto por tu compañero."},
    {kTapaCompanero, 4, "Esta ficha tapa el palo que abrió tu compañero."},
    {kTapaCompanero, 6, "Jugándola cortas el palo que puso de cara tu compañero."},
    {kTapaCompanero, 7, "Con esta ficha cubrirías el palo abierto por tu compañero."},
    // By the die.
    {kRehuso, 50, ", palo que rehusó jugar {N3}."},
    {kRehuso, 100, " y al que {N3} se negó a jugar."},
    {kTapoSalidaPareja, 100, ", que tuvo que tapar la salida de su pareja."},
    // By A, the candidate's joining face.
    {kObligado, 2, ", aunque {N2} lo hizo por obligación, puesto que no pensó la jugada."},
    {kObligado, 4, ", si bien {N2} no tuvo opción, ya que no pensó la jugada."},
    {kObligado, 5, ", aunque {N2} no tuvo elección y jugó sin pensar."},
    {kObligado, 6, ", aunque aquella era la única opción que tenía {N2}."},
    {kObligado, 7, ", si bien {N2} no tenía otra opción."},
    // By B.
    {kCortaTercera, 2, "Con esta ficha cortas el palo que puso de cara {N} pero dejarías abierto el palo de salida."},
    {kCortaTercera, 5, "Esta ficha tapa el palo que abrió {N}, aunque el palo de salida seguiría abierto."},
    {kCortaTercera, 7, "Cortarías el palo que puso de cara {N} y el palo de salida quedaría abierto."},
    // The ends, by the die.
    {kCuadras, 33, " Además, cuadras la mano a {PaloB}, {Clase}{Dueno}."},
    {kCuadras, 66, " También igualas las puntas a {PaloB}, el {Clase}{Dueno}."},
    {kCuadras, 100, " Además, dejas la cadena cuadrada a {PaloB}, que es el {Clase}{Dueno}."},
    {kAbresSalida, 33, " y, además, abres el juego al palo al que ha salido la pareja contraria."},
    {kAbresSalida, 66, " y, encima, vuelves a abrir el palo con el que salieron los contrarios."},
    {kAbresSalida, 100, " y, además, dejas de cara el palo de salida de la pareja contraria."},
    // The risks, by B.
    {kArriesgadaApoyada, 3, " Esta jugada arriesgada está apoyada por un buen juego."},
    {kArriesgadaApoyada, 7, " Es una jugada arriesgada, pero la respalda un buen juego."},
    {kArriesgadaSinApoyo, 3,
     " Esta jugada arriesgada no está respaldada por un buen juego para ganar la mano, por tanto, es una mala "
     "opción."},
    {kArriesgadaSinApoyo, 7,
     " Es una jugada arriesgada que tu juego no respalda lo bastante para ganar la mano, así que es una mala "
     "opción."},
    {kIgualaApoyada, 3, " Esta jugada es bastante arriesgada, aunque estaría apoyada por un buen juego."},
    {kIgualaApoyada, 7, " Es una jugada muy arriesgada, si bien contaría con el apoyo de un buen juego."},
    {kIgualaSinApoyo, 3, " Esta jugada arriesgada no estaría apoyada por un buen juego, por tanto, es una mala opción."},
    {kIgualaSinApoyo, 7, " Sería una jugada arriesgada sin un buen juego que la respalde, así que es una mala opción."},
    {kUnaParaTapar, 4,
     ", pero como tienes sólo una ficha para tapar la salida, tienes un buen juego de {MejorPalo} y no pueden "
     "igualar al palo de salida, no sería una mala elección."},
    {kUnaParaTapar, 7,
     ", pero no sería una mala elección, ya que sólo tienes una ficha con la que tapar la salida, tienes un buen "
     "juego de {MejorPalo} y los contrarios no pueden igualar al palo de salida."},
    // The partner's pass, by the die.
    {kPasoCompanero, 33, ", además de que tu compañero pasó a {Salida}."},
    {kPasoCompanero, 66, ", y además tu compañero ya pasó a {Salida}."},
    {kPasoCompanero, 100, ", sin olvidar que tu compañero pasó a {Salida}."},
};

vb::Integer CaraB() { return static_cast<vb::Integer>(redaccion::Cara(FichaAnalizadaB)); }

// Continues the sentence before: its full stop goes only when the clause is
// complete and the text ends as expected.
bool Continua(int Clave, int Eleccion, const redaccion::Valores& v) {
  const auto clausula = prosa::Redacta(kFrases, Clave, Eleccion, v);
  if (!clausula || !prosa::QuitaFinal()) return false;
  AnadeTextoAna(*clausula);
  return true;
}

bool Criterio(int k, bool (*Cumple)(vb::Integer)) {
  bool cumple = false;
  vb::step([&] { cumple = Cumple(prosa::Criterio(OpcionExplicada, k)); });
  return cumple;
}
bool Positivo(vb::Integer c) { return c > 0; }
bool Negativo(vb::Integer c) { return c < 0; }
bool NoCero(vb::Integer c) { return c != 0; }

// 359: a strong suit of the seat that could hurt the partner.
void PaloLibreLargoTercera(const EntradaOpcion& e) {
  redaccion::Valores v;
  Anota(v, QStringLiteral("Cuenta"), [&] {
    return QString::number(FichasPorPalo(JugadorEnTurno, CaraB())) + QLatin1Char(' ') + e.NombrePaloB;
  });
  vb::step([&] { prosa::Escribe(kFrases, cod::OpcionPaloLibreLargoTercera, CaraB(), v); });
}

// 362: how likely the double is to be hanged, by the seat's tiles of its suit.
void DobleEnRiesgo(const EntradaOpcion& e) {
  static const char* const kPosibilidades[] = {nullptr, "muy pocas posibilidades", "pocas posibilidades",
                                               "algunas posibilidades", "posibilidades"};
  redaccion::Valores v;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  vb::step([&] {
    const vb::Integer n = FichasPorPalo(JugadorEnTurno, CaraB());
    if (n < 1 || n > 4) return;
    v[QStringLiteral("Posibilidades")] = QString::fromUtf8(kPosibilidades[n]);
    v[QStringLiteral("Tenencia")] =
        n == 1 ? QStringLiteral("sólo esta doble") : QString::number(n) + QStringLiteral(" fichas");
  });
  prosa::Escribe(kFrases, cod::OpcionDobleEnRiesgo, DadoMano, v);
}

// 367: the seat holds the tile that would square the ends to the other end's suit.
void TieneFichaDePuntas(const EntradaOpcion& e) {
  redaccion::Valores v;
  v[QStringLiteral("PaloOtro")] = e.NombrePaloOtroExtremo;
  Anota(v, QStringLiteral("Ficha"), [] { return redaccion::FichaEnCifras(FichaAnalizadaB, ValorOtroExtremo); });
  prosa::Escribe(kFrases, cod::OpcionTieneFichaDePuntas, DadoMano, v);
}

// 376 when the seat in turn knows the partner holds that tile: no hedge. By B.
constexpr redaccion::Redaccion kRepiteConFicha[] = {
    {cod::OpcionCompaneroPuedeRepetir, 4,
     " Le darías la entrada a tu compañero para que repitiera a {PalosP1}, el palo que jugó antes, con el {Ficha}, "
     "que tiene."},
    {cod::OpcionCompaneroPuedeRepetir, 7,
     " Tu compañero tiene el {Ficha} y podría volver a jugar a {PalosP1}, el palo que ya jugó."},
};

// 376: the double lets the partner repeat the suit P1 it played at the other end.
void CompaneroPuedeRepetir(const EntradaOpcion& e) {
  redaccion::Valores v;
  Anota(v, QStringLiteral("PalosP1"), [&] { return redaccion::NombrePalo(e.P1); });
  Anota(v, QStringLiteral("Ficha"), [&] { return redaccion::FichaEnCifras(FichaAnalizadaB, e.P1); });
  bool conocida = false;
  vb::step([&] {
    conocida = Conocimiento(Companero(JugadorEnTurno),
                            HallaIndiceFicha(FichaAnalizadaB, static_cast<vb::Integer>(redaccion::Cara(e.P1)))) == kLaTiene;
  });
  if (conocida) {
    vb::step([&] { prosa::Escribe(kRepiteConFicha, cod::OpcionCompaneroPuedeRepetir, CaraB(), v); });
    return;
  }
  vb::step([&] { prosa::Escribe(kFrases, cod::OpcionCompaneroPuedeRepetir, CaraB(), v); });
}

// 380: the seat would keep only the double of the open suit.
void DobleLibreQuedaSolo(const EntradaOpcion& e) {
  redaccion::Valores v;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  Anota(v, QStringLiteral("ElNumero"), [] {
    return redaccion::Concuerda(FichaAnalizadaB, QStringLiteral("la "), QStringLiteral("el ")) +
           redaccion::NombreNumero(FichaAnalizadaB);
  });
  prosa::Escribe(kFrases, cod::OpcionDobleLibreQuedaSolo, DadoMano, v);
}

// 388: the partner laid the other end; the candidate cuts the opponents' suit.
void OtroExtremoCompanero(const EntradaOpcion& e) {
  redaccion::Valores v;
  vb::step([&] { v[QStringLiteral("Corte")] = e.P1 == JugadorSalida ? QStringLiteral("la salida") : QStringLiteral("el palo"); });
  bool escrita = false;
  vb::step([&] { escrita = prosa::Escribe(kFrases, kCorta, CaraB(), v); });
  if (!escrita) return;

  if (Criterio(crit::TapaSalidaSinCompanero, Positivo))
    vb::step([&] {
      const Jugada& segunda = Jugadas(2);
      if (segunda.Lado == kPase) {
        Continua(kFallaPase, 0, v);
      } else {
        Anota(v, QStringLiteral("Ficha2"), [&] { return redaccion::FichaEnCifras(segunda.ValorA, segunda.ValorB); });
        Continua(kFallaObligado, 0, v);
      }
    });

  if (!Criterio(crit::IgualaPaloCompanero, Positivo)) return;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;
  if (!Continua(kIgualaCompanero, DadoMano, v)) return;
  // Only after the squaring clause: the leader's partner would not follow it.
  if (!Criterio(crit::IgualaTrasTerceraCruzada, Positivo)) return;
  Anota(v, QStringLiteral("N"), [] { return redaccion::NombreJugador(CompaneroEnTurno); });
  if (!Continua(kNoPudoContinuar, DadoMano, v)) return;
  vb::step([&] {
    if (Jugadas(3).NoDoble != 0) Continua(kCortoSalidaPareja, 0, v);
  });
}

// 392, case 2: the candidate covers the suit the partner opened.
bool TapaCompanero(redaccion::Valores& v, vb::Integer B) {
  if (!prosa::Escribe(kFrases, kTapaCompanero, B, v)) return false;
  if (Criterio(crit::TerceraCruzadaContraria, Negativo)) {
    Anota(v, QStringLiteral("N3"), [] { return redaccion::NombreJugador(CompaneroEnTurno); });
    if (Continua(kRehuso, DadoMano, v))
      vb::step([&] {
        if (Jugadas(3).NoDoble != 0) Continua(kTapoSalidaPareja, 0, v);
      });
  }
  vb::step([&] {
    if (SinPensarExtremo(ExtremoJugada) == 0) return;
    Anota(v, QStringLiteral("N2"), [] { return redaccion::NombreJugador(Companero(JugadorEnTurno)); });
    Continua(kObligado, redaccion::Cara(FichaAnalizadaA), v);
  });
  return true;
}

// 392: the partner did not lay the other end; whose tile the candidate covers,
// then the ends it leaves, their risk and the partner's pass.
void OtroExtremoContrario(const EntradaOpcion& e) {
  vb::Integer B = 0, j = 0;
  bool leida = false;
  vb::step([&] {
    B = CaraB();
    j = JugadorUltimoExtremo(ExtremoJugada);
    leida = true;
  });
  if (!leida) return;
  redaccion::Valores v;
  v[QStringLiteral("PaloB")] = e.NombrePaloB;

  // 1. The first sentence: the leader's tile first, then the partner's.
  // What follows goes on from it, so nothing is said without it.
  bool salidor = false, escrita = false;
  vb::step([&] { salidor = j == JugadorSalida; });
  if (salidor) {
    Anota(v, QStringLiteral("N"), [] { return redaccion::NombreJugador(JugadorSalida); });
    escrita = prosa::Escribe(kFrases, kCortaSalidor, B, v);
  } else {
    bool companero = false;
    vb::step([&] { companero = j == Companero(JugadorEnTurno); });
    if (companero) {
      escrita = TapaCompanero(v, B);
    } else {
      Anota(v, QStringLiteral("N"), [&] { return redaccion::NombreJugador(j); });
      escrita = prosa::Escribe(kFrases, kCortaTercera, B, v);
    }
  }
  if (!escrita) return;

  // 2. The ends: squared, or the opponents' lead suit opened again and its risk.
  bool respaldo = false;
  vb::step([&] { respaldo = CondicionDobles != 0; });
  bool iguala = false;
  vb::step([&] { iguala = B == ValorOtroExtremo; });
  if (iguala) {
    vb::step([&] {
      const vb::Integer otro = JugadorUltimoExtremo(OtroExtremo);
      v[QStringLiteral("Dueno")] =
          otro == Companero(JugadorEnTurno) ? QStringLiteral("tu compañero") : QStringLiteral("los contrarios");
      v[QStringLiteral("Clase")] =
          otro == JugadorSalida ? QStringLiteral("palo de salida de ") : QStringLiteral("palo jugado por ");
      prosa::Escribe(kFrases, kCuadras, DadoMano, v);
    });
  } else {
    bool deSalida = false;
    vb::step([&] { deSalida = B == Jugadas(1).ValorA || B == Jugadas(1).ValorB; });
    if (deSalida) {
      Continua(kAbresSalida, DadoMano, v);
      prosa::Escribe(kFrases, respaldo ? kArriesgadaApoyada : kArriesgadaSinApoyo, B, v);
    }
  }

  // 3. Squaring the ends is risky; or the seat holds the one tile that covers the lead.
  if (Criterio(crit::IgualaPuntas, NoCero)) {
    prosa::Escribe(kFrases, respaldo ? kIgualaApoyada : kIgualaSinApoyo, B, v);
  } else if (Criterio(crit::CierraPaloSalidor, NoCero)) {
    Anota(v, QStringLiteral("MejorPalo"), [] { return redaccion::NombrePalo(OrdenPalos(1)); });
    Continua(kUnaParaTapar, B, v);
  }

  // 4. The partner passed at play 2 (never said when the leader's tile is covered).
  if (salidor) return;
  vb::step([&] {
    if (Jugadas(2).Lado != kPase) return;
    v[QStringLiteral("Salida")] =
        Jugadas(1).Doble != 0 ? QStringLiteral("ese palo de salida") : QStringLiteral("los dos palos de la salida");
    Continua(kPasoCompanero, DadoMano, v);
  });
}

const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionPaloLibreLargoTercera, PaloLibreLargoTercera},
    {cod::OpcionDobleEnRiesgo, DobleEnRiesgo},
    {cod::OpcionTieneFichaDePuntas, TieneFichaDePuntas},
    {cod::OpcionCompaneroPuedeRepetir, CompaneroPuedeRepetir},
    {cod::OpcionDobleLibreQuedaSolo, DobleLibreQuedaSolo},
    {cod::OpcionOtroExtremoCompanero, OtroExtremoCompanero},
    {cod::OpcionOtroExtremoContrario, OtroExtremoContrario},
};

}  // namespace

std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFuertes() { return kCuerpos; }
