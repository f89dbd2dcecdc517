#include "comunes.h"

#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

namespace {

using vb::Integer;

Integer mias(Integer palo) { return FichasPorPalo(JugadorEnTurno, palo); }
long long pp(Integer jugador, Integer palo) { return PuntosPalo(jugador, palo); }

// The weights count more the better the seat plays: half at level 0, whole at 100.
Integer escala(Integer peso) {
  const float factor = static_cast<float>(NivelDelJuego(JugadorEnTurno)) / 200.0f + 0.5f;
  return vb::cint(factor * static_cast<float>(peso));
}

}  // namespace

void CriteriosComunes(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB;
  const bool doble = FichaDoble != vb::False;
  const Integer nivel = NivelDelJuego(J);
  const Integer caracter = CaracterDelJugador(J);

  // Covering a suit the own side favours costs; leaving one open pays. The
  // pair's leader weighs most, the rival nearest to going out more than the others.
  Integer pesoUnido = 0, pesoLibre = 0;
  if (ModoDeJuego == 1) {
    const Integer L = LiderPareja, R = LiderContrarios;
    vb::step([&] {
      if (!doble) pesoUnido = vb::fit16(-6 * pp(L, A) - 2 * pp(Companero(L), A) + 2 * pp(R, A) + pp(Companero(R), A));
    });
    vb::step([&] { pesoLibre = vb::fit16(6 * pp(L, B) + 2 * pp(Companero(L), B) - 2 * pp(R, B) - pp(Companero(R), B)); });
  } else {
    vb::step([&] {
      if (!doble)
        pesoUnido = vb::fit16(-6 * pp(J, A) + 3 * pp(OrdenRivales(1), A) + 2 * pp(OrdenRivales(2), A) +
                              pp(OrdenRivales(3), A));
    });
    vb::step([&] {
      pesoLibre = vb::fit16(6 * pp(J, B) - 3 * pp(OrdenRivales(1), B) - 2 * pp(OrdenRivales(2), B) -
                            pp(OrdenRivales(3), B));
    });
  }
  vb::step([&] {
    if (doble) pesoLibre = vb::cint(static_cast<float>(pesoLibre) * 0.5f);
  });
  vb::step([&] { CriteriosJugada(c, crit::PesoPaloCubierto) = escala(pesoUnido); });
  vb::step([&] { CriteriosJugada(c, crit::PesoPaloLibre) = escala(pesoLibre); });

  // Spending a suit hurts the pair's leader most, and a cautious seat more.
  const Integer base = static_cast<Integer>((LiderPareja == J ? 40 : 20) - 3 * caracter);
  vb::step([&] {
    if (mias(B) == 1 && !doble) CriteriosJugada(c, crit::UltimaDelPaloLibre) = static_cast<Integer>(-base);
  });
  vb::step([&] {
    if (mias(A) == 1) CriteriosJugada(c, crit::UltimaDelPaloCubierto) = static_cast<Integer>(-vb::intDiv(base, 2));
  });
  vb::step([&] {
    if (!doble && JugadasPorPalo(B) >= 3 && HallaPoseedorFicha(B) == J && mias(B) == 2)
      CriteriosJugada(c, crit::DobleLibreQuedaSolo) = vb::True;
  });
  // A double is worth laying while it can be: more so once its suit runs, and
  // most when it is the last tile of a suit all but spent.
  vb::step([&] {
    if (!doble) return;
    Integer bono = 4;
    vb::step([&] {
      if (JugadasPorPalo(A) >= 2 && nivel > 50) bono = 18;
    });
    vb::step([&] {
      if (JugadasPorPalo(A) == 5 && mias(A) == 1 && nivel > 40) bono = static_cast<Integer>(bono + 52);
    });
    if (caracter != 3) bono = static_cast<Integer>(bono + 5);
    CriteriosJugada(c, crit::BonoDoble) = bono;
  });
  vb::step([&] {
    if (!doble && HallaPoseedorFicha(B) == J) CriteriosJugada(c, crit::DobleLibreEnMano) = vb::True;
  });
  vb::step([&] {
    if (CondicionAnalisis7 != vb::False) CriteriosJugada(c, crit::AbrePrimerPalo) = 5;
  });
  vb::step([&] { CriteriosJugada(c, crit::FichasPaloLibre) = mias(B); });
}
