// The comment on the suits a candidate covers and opens.
//
// The body is made of sentences built from fragments: what the tile does at
// its own end (the last free tile of the covered suit, a reference suit, or
// who opened that suit), the warnings on the pair leaders, and what the open
// face does to the line. Each sentence is built whole in memory, its
// continuations glued on in place of its full stop, and appended only when
// complete, so a failed look-up drops that sentence and nothing else.

#include "tapa_y_abre.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "cuerpos_opcion.h"
#include "game_state.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "redaccion.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;
using redaccion::Valores;

// The wordings, keyed by code * 100 + fragment. The choice is the hand's die,
// the open face B or (kObligadoTu after equal ends) the covered face A.
enum Clave : int {
  kSueltaFirme = cod::OpcionCubreYAbre * 100 + 1,  // die: the last free tile of the covered suit
  kReferencia,                                     // B: a reference suit
  kTapaPalo,                                       // B: the opening of "who opened it"
  kDeTuSalida,                                     // the seat led the hand
  kDeSalidaDe,                                     // B: another seat led it
  kIgualaste,                                      // B: the seat squared the ends to it
  kAbriste,                                        // B: the seat opened it
  kIgualoCompanero,                                // B: the partner squared the ends to it
  kAbiertoCompanero,                               // B: the partner opened it
  kIgualoRival,                                    // B: an opponent squared the ends to it
  kJugoRival,                                      // B: an opponent opened it
  kRepitioSalidor,                                 // the leader, named already, played it again
  kManoActual,                                     // die: that seat is the current mano
  kObligadoTu,                                     // B or A: the seat had no other play
  kObligadoEl,                                     // B: that seat had no other play
  kDanaCompanero,                                  // B: the partner, leading the pair, lacks it
  kEvitaPaseRival,                                 // B: the opponents' leader lacks it
  kIgualaCadena,                                   // die: both ends would show B
  kPusisteCara,                                    // die: the seat set the other end
  kJugadoCompanero,                                // die: the partner set it
  kJugadoPor,                                      // die: an opponent set it
  kObligadaEl,                                     // B: the other end was laid without a choice
  kQuedariasFirme,                                 // die: the seat would keep B's firm tile
  kPasaCompanero,                                  // die: squaring makes the partner, the mano, pass
  kQuedasFirme,                                    // die: the seat keeps B's firm tile
  kAdemasDoble,                                    // and B's double as well
  kGanarias,                                       // die: the tile wins the hand
  kPaloMasOpciones,                                // B: the side's clearly best suit
  kPalosMasOpciones,                               // B: one of the side's best suits
  kDeTuSalidaCola,                                 // B is a face of the seat's own lead
  kDeSalidaDeCola,                                 // B is a face of another seat's lead
  kAbresAl,                                        // B: the opening before the tail
};

constexpr Redaccion kTextos[] = {
    {kSueltaFirme, 15, "Soltarías la firme del palo de {PaloA}."},
    {kSueltaFirme, 30, "Con esta ficha entregarías la firme del palo de {PaloA}."},
    {kSueltaFirme, 50, "Es la última ficha libre que te queda del palo de {PaloA} y la soltarías."},
    {kSueltaFirme, 65, "Te desprenderías de la firme del palo de {PaloA}."},
    {kSueltaFirme, 80, "Si la juegas, dejarías de tener la firme de {PaloA}."},
    {kSueltaFirme, 100, "Si la juegas, perderías la firme del palo de {PaloA}."},

    {kReferencia, 1, "Esta ficha tapa {Frase1}."},
    {kReferencia, 2, "Esta ficha corta {Frase2}."},
    {kReferencia, 3, "Esta ficha taparía {Frase1}, el de {PaloA}."},
    {kReferencia, 4, "Taparías {Frase1} con esta ficha."},
    {kReferencia, 5, "Cortas el palo de {PaloA}, {Frase1}."},
    {kReferencia, 6, "Cortarías el palo de {PaloA}, {Frase2}."},
    {kReferencia, 100, "Cortarías {Frase1} con esta ficha."},

    {kTapaPalo, 1, "Esta ficha taparía el palo "},
    {kTapaPalo, 2, "Esta ficha corta el palo "},
    {kTapaPalo, 3, "Corta el palo "},
    {kTapaPalo, 4, "Taparías el palo "},
    {kTapaPalo, 5, "Tapas el palo "},
    {kTapaPalo, 6, "Cortarías el palo "},
    {kTapaPalo, 100, "Cortas el palo "},

    {kDeTuSalida, 100, "de tu salida, "},

    {kDeSalidaDe, 3, "de salida de {Salidor}, "},
    {kDeSalidaDe, 5, "con el que salió {Salidor}, "},
    {kDeSalidaDe, 100, "de la salida de {Salidor}, "},

    {kIgualaste, 2, "al que igualaste antes."},
    {kIgualaste, 5, "con el que cuadraste la mano antes."},
    {kIgualaste, 100, "con el que igualaste la mano anteriormente."},

    {kAbriste, 2, "que abriste antes."},
    {kAbriste, 5, "que pusiste de cara anteriormente."},
    {kAbriste, 100, "que jugaste tú antes."},

    {kIgualoCompanero, 2, "al que igualó tu compañero."},
    {kIgualoCompanero, 5, "con el que tu compañero cuadró la mano."},
    {kIgualoCompanero, 100, "con el que tu compañero igualó la mano."},

    {kAbiertoCompanero, 2, "abierto por tu compañero."},
    {kAbiertoCompanero, 5, "que abrió tu compañero."},
    {kAbiertoCompanero, 100, "que jugó antes tu compañero."},

    {kIgualoRival, 2, "al que {Nombre} igualó anteriormente la mano."},
    {kIgualoRival, 5, "con el que {Nombre} había cuadrado la mano."},
    {kIgualoRival, 100, "con el que {Nombre} ha igualado la mano antes."},

    {kJugoRival, 1, "que jugó {Nombre}."},
    {kJugoRival, 2, "que abrió {Nombre}."},
    {kJugoRival, 3, "que había abierto {Nombre}."},
    {kJugoRival, 4, "que jugó antes {Nombre}."},
    {kJugoRival, 5, "que puso de cara {Nombre}."},
    {kJugoRival, 6, "que había puesto de cara {Nombre}."},
    {kJugoRival, 100, "que abrió anteriormente {Nombre}."},

    {kRepitioSalidor, 100, "que ha vuelto a jugar."},

    {kManoActual, 25, ", que es el jugador mano actual."},
    {kManoActual, 50, ", que ahora es el jugador mano."},
    {kManoActual, 75, ", el jugador mano en este momento."},
    {kManoActual, 100, ", que es quien va de mano ahora."},

    {kObligadoTu, 2, ", aunque lo hiciste por obligación, puesto que no pensaste la jugada."},
    {kObligadoTu, 4, ", aunque lo hiciste por obligación, sin pensar la jugada."},
    {kObligadoTu, 6, ", aunque no tenías otra ficha que jugar y fue una jugada obligada."},
    {kObligadoTu, 100, ", aunque fue una jugada obligada que no pensaste."},

    {kObligadoEl, 1, ", aunque fue una jugada obligada, que no pensó."},
    {kObligadoEl, 2, ", aunque lo hizo por obligación, sin pensar la jugada."},
    {kObligadoEl, 3, ", aunque no tenía otra opción y no pensó la jugada."},
    {kObligadoEl, 4, ", aunque fue una jugada forzada que no pensó."},
    {kObligadoEl, 5, ", aunque lo hizo sin pensar, porque no tenía elección."},
    {kObligadoEl, 6, ", aunque no pensó la jugada porque no tenía otra ficha."},
    {kObligadoEl, 100, ", aunque fue una jugada obligada, hecha sin pensar."},

    {kDanaCompanero, 1,
     " Cortarías un palo que puede hacer daño a tu compañero que no tiene {PaloA}, y es el mano de la pareja."},
    {kDanaCompanero, 2, " Tapar este palo favorece a tu compañero, que no tiene {PaloA} y es el mano de la pareja."},
    {kDanaCompanero, 3,
     " Tu compañero, el mano de la pareja, no tiene {PaloA}, y este corte le quita un palo que podría dañarle."},
    {kDanaCompanero, 4,
     " Taparías un palo que puede hacer pasar a tu compañero, mano de la pareja, que no tiene {PaloA}."},
    {kDanaCompanero, 5, " Tu compañero es el mano de la pareja y no tiene {PaloA}, así que este corte le ayuda."},
    {kDanaCompanero, 6,
     " Cortando este palo protegerías a tu compañero, que no tiene {PaloA} y es el mano de la pareja."},
    {kDanaCompanero, 100, " Este corte ayuda a tu compañero, el mano de vuestra pareja, porque no tiene {PaloA}."},

    {kEvitaPaseRival, 1,
     " Evitarías que el mano actual, {Mano}, pudiera pasar, porque no tiene {PaloA} y taparías ese palo."},
    {kEvitaPaseRival, 2,
     " Al tapar este palo, evitarías que {Mano}, el mano actual, tuviera que pasar por no tener {PaloA}."},
    {kEvitaPaseRival, 3, " El mano actual, {Mano}, no tiene {PaloA}, y al taparlo evitarías que pasara."},
    {kEvitaPaseRival, 4,
     " Con este corte, {Mano}, que es el mano actual, ya no tendría que pasar por falta de {PaloA}."},
    {kEvitaPaseRival, 5, " {Mano}, el mano actual, no tiene {PaloA}, y tapando ese palo le evitarías pasar."},
    {kEvitaPaseRival, 6, " Evitarías el pase del mano actual, {Mano}, que no tiene {PaloA}, porque taparías ese palo."},
    {kEvitaPaseRival, 100, " Taparías el palo que haría pasar al mano actual, {Mano}, que no tiene {PaloA}."},

    {kIgualaCadena, 20, " Igualarías la cadena al palo de {PaloB}"},
    {kIgualaCadena, 40, " Dejarías las dos puntas al palo de {PaloB}"},
    {kIgualaCadena, 60, " Cuadrarías la cadena a {PaloB}"},
    {kIgualaCadena, 80, " Las dos puntas quedarían al palo de {PaloB}"},
    {kIgualaCadena, 100, " Igualarías los dos extremos a {PaloB}"},

    {kPusisteCara, 40, " que pusiste de cara anteriormente."},
    {kPusisteCara, 70, ", palo que abriste tú antes."},
    {kPusisteCara, 100, ", que es el juego que pusiste de cara antes."},

    {kJugadoCompanero, 40, " jugado por tu compañero anteriormente."},
    {kJugadoCompanero, 70, ", palo que abrió antes tu compañero."},
    {kJugadoCompanero, 100, ", que es el palo que jugó tu compañero."},

    {kJugadoPor, 20, " jugado anteriormente por {Nombre}."},
    {kJugadoPor, 40, ", palo que antes jugó {Nombre}."},
    {kJugadoPor, 70, ", que es el palo abierto por {Nombre}."},
    {kJugadoPor, 100, ", el palo que {Nombre} puso de cara antes."},

    {kObligadaEl, 1, ", aunque de forma obligada, porque no pensó al jugarla."},
    {kObligadaEl, 2, ", aunque la jugó por obligación, sin pensar."},
    {kObligadaEl, 3, ", aunque no tenía otra ficha y no pensó la jugada."},
    {kObligadaEl, 4, ", aunque fue una jugada forzada que no pensó."},
    {kObligadaEl, 5, ", aunque lo hizo por obligación, porque no tenía otra opción."},
    {kObligadaEl, 6, ", aunque no pensó la jugada porque no tenía elección."},
    {kObligadaEl, 100, ", aunque la puso sin pensar, de forma obligada."},

    {kQuedariasFirme, 15, " Te quedarías con la firme de {Articulo}{PaloB}."},
    {kQuedariasFirme, 30, " Te quedarías con la firme del palo de {PaloB}."},
    {kQuedariasFirme, 45, " La firme del palo de {PaloB} quedaría en tu mano."},
    {kQuedariasFirme, 60, " Conservarías la firme de {Articulo}{PaloB}."},
    {kQuedariasFirme, 75, " La firme de {Articulo}{PaloB} seguiría siendo tuya."},
    {kQuedariasFirme, 100, " Serías el dueño de la firme del palo de {PaloB}."},

    {kPasaCompanero, 25,
     ", aunque si cuadras la cadena vas a hacer pasar a tu compañero, que no tiene {PaloB} y es el mano actual."},
    {kPasaCompanero, 50,
     ", aunque al igualar la cadena harías pasar a tu compañero, el mano actual, que no tiene {PaloB}."},
    {kPasaCompanero, 75, ", pero tu compañero, que es el mano actual y no tiene {PaloB}, tendría que pasar."},
    {kPasaCompanero, 100, ", aunque igualando las puntas tu compañero, que es el mano actual, tendría que pasar."},

    {kQuedasFirme, 15, " Te quedas con la firme de {Articulo}{PaloB}."},
    {kQuedasFirme, 30, " Te quedas con la firme del palo de {PaloB}."},
    {kQuedasFirme, 45, " La firme del palo de {PaloB} queda en tu mano."},
    {kQuedasFirme, 60, " Conservas la firme de {Articulo}{PaloB}."},
    {kQuedasFirme, 75, " La firme de {Articulo}{PaloB} sigue siendo tuya."},
    {kQuedasFirme, 100, " Eres el dueño de la firme del palo de {PaloB}."},

    {kAdemasDoble, 100, ", además de la doble."},

    {kGanarias, 20, " Ganarías la mano con esta ficha."},
    {kGanarias, 40, " Con esta ficha ganarías la mano."},
    {kGanarias, 60, " Esta ficha te daría la mano."},
    {kGanarias, 80, " Jugándola, la mano sería tuya."},
    {kGanarias, 100, " Con ella te llevarías la mano."},

    {kPaloMasOpciones, 3, ", vuestro palo con más opciones actualmente."},
    {kPaloMasOpciones, 5, ", el palo que más opciones os da ahora."},
    {kPaloMasOpciones, 100, ", que es ahora vuestro mejor palo."},

    {kPalosMasOpciones, 3, ", uno de vuestros palos con más opciones actualmente."},
    {kPalosMasOpciones, 5, ", uno de los palos que más opciones os dan ahora."},
    {kPalosMasOpciones, 100, ", que es ahora uno de vuestros mejores palos."},

    {kDeTuSalidaCola, 100, ", {Frase} de tu salida."},
    {kDeSalidaDeCola, 100, ", {Frase} de la salida de {Salidor}."},

    {kAbresAl, 1, " Abres al palo de {PaloB}"},
    {kAbresAl, 2, " Juegas al palo de {PaloB}"},
    {kAbresAl, 3, " Pones de cara el palo de {PaloB}"},
    {kAbresAl, 4, " Abres el juego a {PaloB}"},
    {kAbresAl, 5, " Dejas abierto el palo de {PaloB}"},
    {kAbresAl, 6, " Con esta ficha abres el palo de {PaloB}"},
    {kAbresAl, 100, " Pones de cara las fichas de {PaloB}"},
};

bool Cierto(vb::Integer b) { return b != 0; }

// The filled wording; a missing wording or value raises, so the statement
// building the sentence is abandoned and nothing of it is written.
QString Texto(int Clave, int Eleccion, const Valores& v) {
  const auto t = prosa::Redacta(kTextos, Clave, Eleccion, v);
  if (!t) throw vb::Error(vb::kInvalidProcedureCall, "wording without value");
  return *t;
}

// Glues a continuation in place of the sentence's full stop.
void Sigue(QString& Frase, const QString& Fragmento) {
  if (!Frase.endsWith(u'.')) return;
  Frase.chop(1);
  Frase += Fragmento;
}

// Appends a whole sentence; its own leading blank is dropped when the text
// already ends in one (the frame's separating blank).
void Pega(QString Frase) {
  if (Frase.isEmpty()) return;
  if (Frase.startsWith(u' ') && TextoAnalisis.endsWith(u' ')) Frase.remove(0, 1);
  AnadeTextoAna(Frase);
}

bool CaraDeSalida(int Cara) {
  const Jugada& salida = Jugadas(1);
  return salida.ValorA == Cara || salida.ValorB == Cara;
}

// What the parts share.
struct Candidata {
  int A = 0, B = 0, Dado = 0;
  Valores v;
};

// B: the last free tile of the covered suit.
QString SueltaFirme(const Candidata& c) { return Texto(kSueltaFirme, c.Dado, c.v); }

// C: a reference suit of the pair.
QString Referencia(const Candidata& c) {
  const bool preferido = PalosReferencia(1) == c.A;
  Valores v = c.v;
  v[QStringLiteral("Frase1")] =
      preferido ? QStringLiteral("vuestro palo preferido") : QStringLiteral("uno de vuestros palos fuertes");
  v[QStringLiteral("Frase2")] =
      preferido ? QStringLiteral("vuestro palo fuerte") : QStringLiteral("uno de vuestros mejores palos");
  if (NumeroJugada == 5 && CaraDeSalida(c.A)) {
    v[QStringLiteral("Frase1")] = QStringLiteral("tu palo de salida");
    v[QStringLiteral("Frase2")] = QStringLiteral("el palo al que has salido");
  }
  return Texto(kReferencia, c.B, v);
}

// C': any other covered suit, told by who opened it.
QString QuienLoAbrio(const Candidata& c) {
  const vb::Integer yo = JugadorEnTurno, companero = Companero(JugadorEnTurno);
  const vb::Integer u = JugadorUltimoExtremo(ExtremoJugada);
  const bool salidaMano = JugadorMenosFichas == JugadorSalida && CaraDeSalida(c.A);
  QString frase = Texto(kTapaPalo, c.B, c.v);
  if (salidaMano) {
    if (JugadorSalida == yo) {
      frase += Texto(kDeTuSalida, 0, c.v);
    } else {
      Valores v = c.v;
      v[QStringLiteral("Salidor")] = redaccion::NombreJugador(JugadorSalida);
      frase += Texto(kDeSalidaDe, c.B, v);
    }
  }
  Valores v = c.v;
  if (u == yo) {
    frase += Texto(Cierto(PalosAmbasPuntas(yo, c.A)) ? kIgualaste : kAbriste, c.B, v);
  } else if (u == companero) {
    frase += Texto(Cierto(PalosAmbasPuntas(u, c.A)) ? kIgualoCompanero : kAbiertoCompanero, c.B, v);
  } else if (Cierto(PalosAmbasPuntas(CompaneroEnTurno, c.A)) || Cierto(PalosAmbasPuntas(SiguienteEnTurno, c.A))) {
    const vb::Integer quien = Cierto(PalosAmbasPuntas(CompaneroEnTurno, c.A)) ? CompaneroEnTurno : SiguienteEnTurno;
    v[QStringLiteral("Nombre")] = redaccion::NombreJugador(quien);
    frase += Texto(kIgualoRival, c.B, v);
  } else if (salidaMano && u == JugadorSalida) {
    frase += Texto(kRepitioSalidor, 0, v);
  } else {
    v[QStringLiteral("Nombre")] = redaccion::NombreJugador(u);
    frase += Texto(kJugoRival, c.B, v);
  }
  vb::step([&] {
    if (u == JugadorMenosFichas && JugadorMenosFichas != JugadorSalida) Sigue(frase, Texto(kManoActual, c.Dado, c.v));
  });
  vb::step([&] {
    if (Cierto(SinPensarExtremo(ExtremoJugada)))
      Sigue(frase, u == yo ? Texto(kObligadoTu, c.B, c.v) : Texto(kObligadoEl, c.B, c.v));
  });
  return frase;
}

// D: the pair leaders who lack the covered suit.
void AvisosLideres(const Candidata& c) {
  vb::step([&] {
    const vb::Integer lider = LiderPareja;
    if (lider == Companero(JugadorEnTurno) && Cierto(PalosSinFichas(lider, c.A)) &&
        !Cierto(UltimaFichaBloqueada(lider)))
      Pega(Texto(kDanaCompanero, c.B, c.v));
  });
  vb::step([&] {
    const vb::Integer lider = LiderContrarios;
    if (Cierto(PalosSinFichas(lider, c.A)) && lider == JugadorMenosFichas && !Cierto(CondicionAnalisis6) &&
        !Cierto(UltimaFichaBloqueada(lider))) {
      Valores v = c.v;
      v[QStringLiteral("Mano")] = redaccion::NombreJugador(JugadorMenosFichas);
      Pega(Texto(kEvitaPaseRival, c.B, v));
    }
  });
}

QString Articulo(int B) { return redaccion::Concuerda(B, QStringLiteral("las "), QStringLiteral("los ")); }

// E: both ends would show B.
void IgualaPuntas(const Candidata& c, int Criterio105) {
  QString igualada, firme;
  vb::step([&] {
    const vb::Integer otro = JugadorUltimoExtremo(OtroExtremo);
    QString frase = Texto(kIgualaCadena, c.Dado, c.v);
    if (otro == JugadorEnTurno) {
      frase += Texto(kPusisteCara, c.Dado, c.v);
    } else if (otro == Companero(JugadorEnTurno)) {
      frase += Texto(kJugadoCompanero, c.Dado, c.v);
    } else {
      Valores v = c.v;
      v[QStringLiteral("Nombre")] = redaccion::NombreJugador(otro);
      frase += Texto(kJugadoPor, c.Dado, v);
    }
    vb::step([&] {
      if (Cierto(SinPensarExtremo(OtroExtremo)))
        Sigue(frase, otro == JugadorEnTurno ? Texto(kObligadoTu, c.A, c.v) : Texto(kObligadaEl, c.B, c.v));
    });
    igualada = frase;
  });
  vb::step([&] {
    if (!Cierto(PuntasIguales)) return;
    Valores v = c.v;
    v[QStringLiteral("Articulo")] = Articulo(c.B);
    firme = Texto(kQuedariasFirme, c.Dado, v);
  });
  vb::step([&] {
    if (Criterio105 == 0) return;
    Sigue(firme.isEmpty() ? igualada : firme, Texto(kPasaCompanero, c.Dado, c.v));
  });
  Pega(igualada);
  Pega(firme);
}

// F: another face is left open. The tail, when there is one, follows an
// opening that names B; the last free tile of B is a sentence of its own.
void AbrePalo(const Candidata& c, int Criterio104) {
  if (Cierto(CondicionAnalisis8)) return;
  if (Cierto(CondicionAnalisis4)) {
    QString firme;
    vb::step([&] {
      Valores v = c.v;
      v[QStringLiteral("Articulo")] = Articulo(c.B);
      firme = Texto(kQuedasFirme, c.Dado, v);
    });
    vb::step([&] {
      if (!firme.isEmpty() && HallaPoseedorFicha(c.B) == JugadorEnTurno) Sigue(firme, Texto(kAdemasDoble, 0, c.v));
    });
    Pega(firme);
    vb::step([&] {
      if (Criterio104 != 0) Pega(Texto(kGanarias, c.Dado, c.v));
    });
    return;
  }
  if (Cierto(CondicionAnalisis5)) return;
  QString cola;
  if (Cierto(CondicionAnalisis7)) {
    const bool destacado = PuntosOrdenPalo(OrdenPalos(1)) - PuntosOrdenPalo(OrdenPalos(2)) > 5;
    cola = Texto(destacado ? kPaloMasOpciones : kPalosMasOpciones, c.B, c.v);
  } else if (CaraDeSalida(c.B)) {
    Valores v = c.v;
    v[QStringLiteral("Frase")] =
        Cierto(Jugadas(1).Doble) ? QStringLiteral("el palo") : QStringLiteral("uno de los palos");
    if (JugadorSalida == JugadorEnTurno) {
      cola = Texto(kDeTuSalidaCola, 0, v);
    } else {
      v[QStringLiteral("Salidor")] = prosa::NombreAsiento(JugadorSalida);
      cola = Texto(kDeSalidaDeCola, 0, v);
    }
  }
  if (cola.isEmpty()) return;
  Pega(Texto(kAbresAl, c.B, c.v) + cola);
}

void CubreYAbre(const EntradaOpcion& e) {
  Candidata c;
  c.A = redaccion::Cara(FichaAnalizadaA);
  c.B = redaccion::Cara(FichaAnalizadaB);
  c.Dado = DadoMano;
  c.v[QStringLiteral("PaloA")] = e.NombrePaloA;
  c.v[QStringLiteral("PaloB")] = e.NombrePaloB;

  // A: with equal ends nothing is covered that the line still shows.
  bool iguales = true;
  vb::step([&] { iguales = ExtremosCarro(1) == ExtremosCarro(2); });
  if (!iguales) {
    vb::step([&] {
      if (Cierto(CondicionAnalisis6))
        Pega(SueltaFirme(c));
      else if (PalosReferencia(1) == c.A || PalosReferencia(2) == c.A)
        Pega(Referencia(c));
      else
        Pega(QuienLoAbrio(c));
    });
    AvisosLideres(c);
  }

  vb::Integer criterio104 = 0, criterio105 = 0;
  vb::step([&] { criterio104 = prosa::Criterio(e.OpcionExplicada, crit::GanaLaMano); });
  vb::step([&] { criterio105 = prosa::Criterio(e.OpcionExplicada, crit::CompaneroManoSinPaloLibre); });
  vb::step([&] {
    if (c.B == ValorOtroExtremo)
      IgualaPuntas(c, criterio105);
    else
      AbrePalo(c, criterio104);
  });
}

constexpr CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionCubreYAbre, CubreYAbre},
};

}  // namespace

std::span<const CuerpoDeOpcion> CuerposOpcionesTapaYAbre() { return kCuerpos; }

std::span<const redaccion::Redaccion> CatalogoTapaYAbre() { return kTextos; }
