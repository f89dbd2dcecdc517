#include "respuestas_salida.h"

#include "caras.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "respuesta.h"
#include "tiles.h"

#include <cstdlib>

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;
using caras::parejas;

constexpr Integer kNinguno = 99;  // no suit in PalosReferencia

Integer mias(Integer palo) { return FichasPorPalo(JugadorEnTurno, palo); }
bool dobleMio(Integer palo) { return HallaPoseedorFicha(palo) == JugadorEnTurno; }
bool esDoble() { return cierto(FichaDoble); }
void criterio(Integer c, int k, Integer valor) { CriteriosJugada(c, k) = valor; }

void redacta(int codigo, Integer p1 = 0, Integer p2 = 0) {
  vb::step([&] { vecino::RedactaAnalisis(static_cast<Integer>(codigo), p1, p2); });
}

// Whether the leader of the hand opened with a double.
bool salidaDoble() { return !cierto(Jugadas(1).NoDoble); }

// The suits of the lead that `jugador` could return to after the candidate,
// kept in PalosReferencia; the second face only after a mixed lead. The first
// sets criterion k to `primera`, the second adds `segunda` to it. Answers
// whether either can be returned to.
bool PalosSalidaQueVuelven(Integer jugador, Integer c, int k, Integer primera, Integer segunda) {
  vb::step([] { PalosReferencia(1) = PalosReferencia(2) = kNinguno; });
  const Jugada salida = Jugadas(1);
  vb::step([&] {
    if (PuedeResponderJugador(jugador, salida.ValorA)) {
      criterio(c, k, primera);
      PalosReferencia(1) = salida.ValorA;
    }
  });
  vb::step([&] {
    if (PuedeResponderJugador(jugador, salida.ValorB) && cierto(salida.NoDoble)) {
      criterio(c, k, static_cast<Integer>(CriteriosJugada(c, k) + segunda));
      PalosReferencia(2) = salida.ValorB;
    }
  });
  return PalosReferencia(1) != kNinguno || PalosReferencia(2) != kNinguno;
}

// The mixed tiles of the seat that, laid on the double's end or on the other
// end, would leave open a number on which the partner can return to a suit of
// his lead. Slots 1 to 7 are looked at whatever they hold; a slot that holds
// no tile (its faces out of range) is passed over.
Integer MixtasParaSalidaCompanero() {
  const Integer J = JugadorEnTurno, companero = Companero(J);
  const Integer A = FichaAnalizadaA, V = ValorOtroExtremo, B = FichaAnalizadaB;
  const Jugada salida = Jugadas(1);
  Integer cuenta = 0;
  for (int h = 1; h <= 7; ++h) {
    vb::step([&] {
      const Integer x[3] = {0, Manos(J, h, 1), Manos(J, h, 2)};
      if (x[1] == x[2] || mias(x[1]) <= 1 || mias(x[2]) <= 1) return;
      // FichaAnalizadaB stands for the face the tile would leave open, and is
      // given back whatever happens.
      struct Devuelve {
        Integer b;
        ~Devuelve() { FichaAnalizadaB = b; }
      } devuelve{B};
      for (int f = 1; f <= 2; ++f) {
        if (x[3 - f] != A && x[3 - f] != V) continue;
        FichaAnalizadaB = x[f];
        bool vuelve = false;
        vb::step([&] { vuelve = PuedeResponderJugador(companero, salida.ValorA); });
        vb::step([&] { vuelve = PuedeResponderJugador(companero, salida.ValorB) || vuelve; });
        if (vuelve) {
          ++cuenta;
          break;
        }
      }
    });
  }
  return cuenta;
}

}  // namespace

void SegundaJugada(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer B = FichaAnalizadaB, V = ValorOtroExtremo;
  const bool doble = esDoble();
  const Integer caracter = CaracterDelJugador(J);
  Integer n = 0;
  vb::step([&] { n = mias(B); });

  // A long open suit, or the seat's first suit when it is longer than the second.
  vb::step([&] {
    if (n >= 4) {
      criterio(c, crit::PaloLibreLargo, n);
      redacta(cod::OpcionPaloLibreLargo);
    } else if (OrdenPalos(1) == B && n > mias(OrdenPalos(2))) {
      criterio(c, crit::PaloLibrePreferido, 1);
      redacta(cod::OpcionPaloLibrePreferido);
    }
  });

  if (!doble) {
    criterio(c, crit::LargoPaloLibre, n);
    vb::step([&] {
      if (dobleMio(B) && n > 2 && DoblesEnMano(J) == 1) {
        criterio(c, crit::DobleUnicoDelPaloLibre, caracter);
        redacta(cod::OpcionDobleUnicoDelPaloLibre);
      }
    });
  }

  // The next seat squaring the ends to the other end's number.
  vb::step([&] {
    if (PuedeResponderJugador(SiguienteEnTurno, V)) {
      criterio(c, crit::SiguientePuedeIgualar, -2);
      redacta(cod::OpcionSiguientePuedeIgualar);
    } else if (doble) {
      if (n > 1) {
        criterio(c, crit::DobleAcompanado, 8);
        redacta(cod::OpcionDobleAcompanado);
      } else {
        criterio(c, crit::DobleSoloSegunda, 3);
        redacta(cod::OpcionDobleSolo);
      }
    } else if (cierto(Jugadas(1).NoDoble)) {
      criterio(c, crit::MixtaTrasSalidaMixta, 5);
      redacta(cod::OpcionMixtaTrasSalidaMixta);
    }
  });

  // Few doubles open low suits, many doubles high ones; the character sets the line.
  if (!doble) {
    vb::step([&] {
      if (DoblesEnMano(J) < caracter && B <= 2) criterio(c, crit::PaloBajoPocosDobles, 2);
    });
    vb::step([&] {
      if (DoblesEnMano(J) > caracter && B >= 4) criterio(c, crit::PaloAltoMuchosDobles, 2);
    });
    vb::step([&] {
      if (mias(OrdenPalos(1)) >= 5 && B <= 2) criterio(c, crit::PaloBajoPrimerPaloLargo, 2);
    });
    vb::step([&] {
      if (mias(OrdenPalos(1)) <= 2 && B >= 4) criterio(c, crit::PaloAltoPrimerPaloCorto, 2);
    });
    const Integer bajo1 = CriteriosJugada(c, crit::PaloBajoPocosDobles);
    const Integer bajo2 = CriteriosJugada(c, crit::PaloBajoPrimerPaloLargo);
    const Integer alto1 = CriteriosJugada(c, crit::PaloAltoMuchosDobles);
    const Integer alto2 = CriteriosJugada(c, crit::PaloAltoPrimerPaloCorto);
    if (bajo1 != 0 || bajo2 != 0) redacta(cod::OpcionPaloBajo, bajo1, bajo2);
    if (alto1 != 0 || alto2 != 0) redacta(cod::OpcionPaloAlto, alto1, alto2);
  }

  vb::step([&] {
    if (dobleMio(B)) criterio(c, crit::DobleLibreSegunda, vb::True);
  });
}

void TerceraJugada(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const bool doble = esDoble();
  Integer n = 0;
  vb::step([&] { n = mias(B); });

  // The open suit counts most at a middle length.
  vb::step([&] { criterio(c, crit::FichasPaloLibre, static_cast<Integer>(3 - std::abs(3 - n))); });
  if (doble && n == 1) criterio(c, crit::DobleSoloTercera, -3);

  bool sobreAnterior = false;
  vb::step([&] { sobreAnterior = JugadorUltimoExtremo(ExtremoJugada) == CompaneroEnTurno; });
  if (sobreAnterior) {
    if (doble && parejas()) {
      // A double on the rival's answer is costly when a mixed tile would
      // give the partner his lead back instead.
      const Integer mixtas = MixtasParaSalidaCompanero();
      criterio(c, crit::DobleSobreAnteriorParejas, static_cast<Integer>(mixtas > 0 ? -50 : 30));
      criterio(c, crit::MixtasEntradaSalida, mixtas);
      redacta(cod::OpcionDobleSobreAnterior);
    } else if (doble) {
      vb::step([&] {
        if (DoblesEnMano(J) == 1) criterio(c, crit::DobleSobreAnteriorIndividual, 1);
      });
    } else {
      criterio(c, crit::SobreLadoAnterior, 3);
    }
    // Squaring the ends to the number the leader left.
    if (parejas() && B == V) {
      criterio(c, crit::IgualaPaloSalida, 8);
      vb::step([&] {
        if (Conocimiento(JugadorSalida, ficha(B, B)) >= 2) criterio(c, crit::SalidorPuedeTenerDoble, 5);
      });
      redacta(cod::OpcionIgualaPaloSalida);
    }
  } else if (parejas()) {
    // The leader's end: a double fits best while both ends are his.
    vb::step([&] {
      const bool otroDelSalidor = JugadorUltimoExtremo(OtroExtremo) == JugadorSalida;
      if (doble) {
        criterio(c, crit::SobreLadoAnterior, -5);
        if (otroDelSalidor) criterio(c, crit::DobleEntreSalidas, 10);
        redacta(cod::OpcionDobleEntreSalidas);
      } else if (!otroDelSalidor) {
        criterio(c, crit::CortaSalidaCompanero, -20);
        redacta(cod::OpcionCortaSalidaCompanero);
      }
    });
  }

  // Whether the partner can return to the suits of his lead after a mixed
  // tile that opens another suit.
  bool actua = false;
  vb::step([&] {
    actua = parejas() && !doble && !vecino::EsPaloSalida(JugadorSalida, B) &&
            !(salidaDoble() && (Jugadas(2).Lado == 9 || vecino::EsPaloSalida(JugadorSalida, A)));
  });
  if (!actua) return;
  criterio(c, crit::CompaneroRepiteSalida, vb::True);
  vb::step([&] {
    criterio(c, crit::ReferenciaPropia1, Jugadas(1).ValorA);
    criterio(c, crit::ReferenciaPropia2, Jugadas(1).ValorB);
  });
  const Integer companero = Companero(J);
  PalosSalidaQueVuelven(companero, c, crit::CompaneroRepiteSalida, 9, 9);
  if (CriteriosJugada(c, crit::CompaneroRepiteSalida) > 0)
    redacta(cod::OpcionSalidorRepite, companero);
  else
    redacta(cod::OpcionSalidorNoRepite);
  if (n >= 4) redacta(cod::OpcionPaloLibreLargoTercera, n);
}

void CuartaJugadaDobles(Integer c) {
  vb::step([] {
    const Jugada segunda = Jugadas(2), tercera = Jugadas(3);
    TerceraCruzada = vb::toBool(segunda.Lado != 9 && tercera.Lado != 9 && cierto(tercera.NoDoble) &&
                                tercera.ValorA != segunda.ValorB);
  });
  if (!esDoble()) return;

  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const Integer companero = Companero(J);
  Integer n = 0;
  vb::step([&] { n = mias(B); });

  vb::step([&] {
    if (DoblesEnMano(J) == 1) criterio(c, crit::DobleUnico, 1);
  });
  // With few of its suit the double may be hanged.
  if (n <= 4) {
    criterio(c, crit::DobleEnRiesgo, 1);
    redacta(cod::OpcionDobleEnRiesgo);
  }
  vb::step([&] {
    if (parejas() && JugadorUltimoExtremo(ExtremoJugada) != companero) criterio(c, crit::DobleFueraLadoCompanero, 3);
  });

  bool otroDelCompanero = false;
  vb::step([&] { otroDelCompanero = parejas() && JugadorUltimoExtremo(OtroExtremo) == companero; });
  if (!otroDelCompanero) {
    vb::step([&] {
      if (ExtremosCarro(1) != ExtremosCarro(2) && HallaPoseedorFicha(B, V) == J) {
        criterio(c, crit::TieneFichaDePuntas, 2);
        redacta(cod::OpcionTieneFichaDePuntas);
      }
    });
    vb::step([&] {
      if (mias(V) != 0) return;
      criterio(c, crit::SinPaloOtroExtremo, 1);
      if (n >= 4) criterio(c, crit::DoblePaloLargo, 2);
      vb::step([&] {
        if (mias(OrdenPalos(1)) <= 2 && DoblesEnMano(J) > 2 && A + B > 6) criterio(c, crit::DobleAltoManoDebil, B);
      });
    });
  } else {
    // The partner set the other end: can the second seat join the double's
    // number to the suit it opened?
    vb::step([&] {
      const Jugada segunda = Jugadas(2);
      if (Conocimiento(segunda.Jugador, ficha(B, segunda.ValorB)) >= 2) {
        criterio(c, crit::CompaneroPuedeRepetir, 2);
        redacta(cod::OpcionCompaneroPuedeRepetir, V);
      }
    });
  }
}

void CuartaJugadaOtras(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const Integer companero = Companero(J);

  if (!esDoble()) {
    Integer n = 0, e = 0, o = 0;
    vb::step([&] { n = mias(B); });
    vb::step([&] { e = JugadorUltimoExtremo(ExtremoJugada); });
    vb::step([&] { o = JugadorUltimoExtremo(OtroExtremo); });

    vb::step([&] {
      if (n == 2 && dobleMio(B)) {
        criterio(c, crit::DobleLibreQuedaSoloCuarta, vb::True);
        redacta(cod::OpcionDobleLibreQuedaSolo);
      }
    });
    vb::step([&] {
      if (B == Jugadas(1).ValorA || B == Jugadas(1).ValorB) criterio(c, crit::ReabreSalida, -5);
    });
    // Covering the leader's number is worth most, the partner's costs.
    if (parejas() && e == companero)
      criterio(c, crit::PesoExtremoCuarta, -4);
    else
      criterio(c, crit::PesoExtremoCuarta, static_cast<Integer>(e == JugadorSalida ? 4 : 1));

    if (parejas()) {
      vb::step([&] {
        if (e == JugadorSalida && cierto(PalosSinFichas(companero, A))) criterio(c, crit::TapaSalidaSinCompanero, 4);
      });
      if (o == companero) {
        vb::step([&] {
          if (ExtremosCarro(1) != ExtremosCarro(2)) criterio(c, crit::PuntasDistintasCompanero, 2);
        });
        if (B == V) {
          criterio(c, crit::IgualaPaloCompanero, 4);
          if (cierto(TerceraCruzada)) criterio(c, crit::IgualaTrasTerceraCruzada, 6);
        }
        redacta(cod::OpcionOtroExtremoCompanero, e);
      } else {
        // Shutting the leader's suit with the seat's own tile of both numbers.
        vb::step([&] {
          if (o == JugadorSalida && B != V && mias(V) == 1 && !dobleMio(V) && n >= 4 && HallaPoseedorFicha(B, V) == J)
            criterio(c, crit::CierraPaloSalidor, static_cast<Integer>(2 * CaracterDelJugador(J)));
        });
        // Squaring the ends pays only with a hand to back it.
        if (B == V) {
          const Integer peso = o == JugadorSalida ? 4 : 2;
          criterio(c, crit::IgualaPuntas, static_cast<Integer>(cierto(CondicionDobles) ? peso : -peso));
        }
        if (cierto(TerceraCruzada)) criterio(c, crit::TerceraCruzadaContraria, -6);
        redacta(cod::OpcionOtroExtremoContrario);
      }
    }
  }

  // The leader returning to the suits of his lead.
  if (CriteriosJugada(c, crit::ReabreSalida) != 0) return;
  if (PalosSalidaQueVuelven(JugadorSalida, c, crit::SalidorRepiteSalida, -2, -2)) {
    redacta(cod::OpcionSalidorRepite, JugadorSalida);
    return;
  }
  vb::step([&] {
    if (salidaDoble() && vecino::EsPaloSalida(JugadorSalida, A)) return;
    criterio(c, crit::SalidorRepiteSalida, 2);
    redacta(cod::OpcionSalidorNoRepite);
  });
}
