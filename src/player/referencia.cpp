/*
 * Finds a side's reference suits, walks the table to see who lays the double key a candidate
 * leaves, and estimates the pips each seat keeps if the hand then blocks. AnalizaLlaveDoble marks
 * in FichasJugadasAlCierre the tiles it expects laid before the close, and EstimaPuntosCierre
 * leaves exactly those out, so the walk runs first when both are wanted. In Conocimiento, 3 marks
 * a tile a seat holds and 2 one it may hold.
 */
#include "referencia.h"

#include "caras.h"
#include "game_state.h"
#include "player_state.h"
#include "tiles.h"

#include <array>
#include <cmath>

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;

constexpr Integer kNinguno = 99;

bool caraDeLaSalida(Integer palo) { return Jugadas(1).ValorA == palo || Jugadas(1).ValorB == palo; }

Integer pips(Integer t) { return static_cast<Integer>(HallaCaraMayor(t) + HallaCaraMenor(t)); }

// Nearest 16-bit integer, the half to the even one, from single precision.
Integer cerca(float x) { return vb::cint(static_cast<double>(x)); }

}  // namespace

void HallaPalosReferencia() {
  const Integer R = JugadorReferencia;
  const Integer J = JugadorEnTurno;
  if (ModoDeJuego == 1) {
    const Integer k = R == J ? 1 : 2;
    for (Integer r = 1; r <= 2; ++r) {
      Integer s = 0;
      vb::step([&] {
        s = OrdenPalosPareja(k, r);
        PalosReferencia(r) = s;
      });
      // A suit becomes 99 when the side scores nothing in it, when it has opened it fewer than
      // twice and it is not a lead face, or when the seat in turn leads its side and has not
      // opened it itself.
      vb::step([&] {
        if (PuntosPalo(R, s) + PuntosPalo(Companero(R), s) <= 0) {
          PalosReferencia(r) = kNinguno;
        } else if (PalosAbiertosPareja(k, s) < 2 && !caraDeLaSalida(s)) {
          PalosReferencia(r) = kNinguno;
        } else if (PalosAbiertos(J, s) == 0 && k == 1 && LiderPareja == J) {
          PalosReferencia(r) = kNinguno;
        }
      });
    }
    return;
  }
  // Individual play applies the same rules to the reference seat's own tables; the last rule
  // applies when that seat is in turn and holds the fewest tiles.
  for (Integer r = 1; r <= 2; ++r) {
    Integer s = 0;
    vb::step([&] {
      s = OrdenPalosJugador(R, r);
      PalosReferencia(r) = s;
    });
    vb::step([&] {
      if (PuntosPalo(R, s) <= 0) {
        PalosReferencia(r) = kNinguno;
      } else if (PalosAbiertos(R, s) < 2 && !caraDeLaSalida(s)) {
        PalosReferencia(r) = kNinguno;
      } else if (PalosAbiertos(R, s) == 0 && R == J && JugadorMenosFichas == J) {
        PalosReferencia(r) = kNinguno;
      }
    });
  }
}

void AnalizaLlaveDoble() {
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const Integer J = JugadorEnTurno;
  FichaLlave = ficha(B, V);
  HayGanador = vb::False;
  CierrePosible = vb::True;
  JugadorLlave = 0;
  FichaGanadora = 0;
  GanadorIncierto = vb::False;
  int recorridos = 0;

  const Integer dobleB = ficha(B, B), dobleV = ficha(V, V);
  // The double of B is pending only when not yet laid and not the candidate itself (A = B); the
  // first seat met that may hold it clears the flag.
  bool doblePendienteB = !cierto(FichaJugada(dobleB)) && A != B;
  bool doblePendienteV = !cierto(FichaJugada(dobleV));

  int posibles = 0, conUna = 0;
  for (Integer p = 1; p <= 4; ++p) {
    if (Conocimiento(p, FichaLlave) != 2) continue;
    ++posibles;
    if (FichasEnMano(p) == 1) ++conUna;
  }

  FichasJugadasAlCierre.fill(vb::False);
  FichasJugadasAlCierre(ficha(A, B)) = vb::True;
  FichasJugadasAlCierre(FichaLlave) = vb::True;

  // A double the seat surely holds is laid before the close; it ends the
  // walk when it is the seat's last tile.
  const auto dobleSeguro = [&](Integer p, Integer doble, bool sabida) {
    FichasJugadasAlCierre(doble) = vb::True;
    if (!sabida) return false;
    JugadorLlave = p;
    HayGanador = vb::True;
    FichaGanadora = doble;
    return true;
  };

  Integer p = SiguienteEnTurno;
  for (int visitas = 0; visitas < 4; ++visitas) {
    // A seat counts as sure when its last tile is known, or when it is the seat in turn with two
    // tiles, since it keeps one after the candidate.
    const bool sabida = UltimaFichaConocida(p) != 0 || (p == J && FichasEnMano(p) == 2);
    if (Conocimiento(p, FichaLlave) == 3) {
      JugadorLlave = p;
      if (sabida) {
        HayGanador = vb::True;
        FichaGanadora = FichaLlave;
      }
      return;
    }
    if (Conocimiento(p, dobleB) == 3) {
      if (dobleSeguro(p, dobleB, sabida)) return;
    } else if (Conocimiento(p, dobleV) == 3) {
      if (dobleSeguro(p, dobleV, sabida)) return;
    } else if (Conocimiento(p, FichaLlave) == 2) {
      ++recorridos;
      if (recorridos == conUna && posibles == conUna) {
        GanadorIncierto = vb::True;
        CierrePosible = vb::False;
        HayGanador = vb::True;
        FichaGanadora = FichaLlave;
        return;
      }
    } else if (Conocimiento(p, dobleB) == 2 && doblePendienteB) {
      doblePendienteB = false;
    } else if (Conocimiento(p, dobleV) == 2 && doblePendienteV) {
      doblePendienteV = false;
    } else if (!cierto(DejaFichaCierre) &&
               (FichasConocidasPorPalo(p, PaloConsultado) != 0 || FichasPosiblesPorPalo(p, PaloConsultado) != 0)) {
      if (recorridos == 0) CierrePosible = vb::False;
      return;
    }
    HallaJugadorSiguiente(p);
    if (p == SiguienteEnTurno) return;
  }
}

void EstimaPuntosCierre(const Integer& Candidato) {
  const Integer J = JugadorEnTurno;
  CierreFavorable = vb::False;
  PuntosJugador.fill(0.0f);
  PuntosPareja.fill(0.0f);
  std::array<float, 5> cuota{};

  // Cuota is the percent of its possible tiles a seat must still hold. Example: 5 in hand, 1 sure
  // tile laid at the close, 2 sure kept and 4 possible give (5 - 1 - 2) * 100 / 4 = 50.
  for (Integer p = 1; p <= 4; ++p) {
    int restantes = FichasEnMano(p), conocidas = 0, posibles = 0;
    for (Integer t = 1; t <= 28; ++t) {
      if (cierto(FichasJugadasAlCierre(t))) {
        if (Conocimiento(p, t) > 2) --restantes;
      } else if (Conocimiento(p, t) == 3) {
        PuntosJugador(p) = PuntosJugador(p) + static_cast<float>(pips(t));
        ++conocidas;
      } else if (Conocimiento(p, t) == 2) {
        ++posibles;
      }
    }
    if (posibles != 0)
      cuota[static_cast<std::size_t>(p)] = static_cast<float>(restantes - conocidas) * 100.0f / static_cast<float>(posibles);
  }

  // Each possible tile's pips are split among the seats that may hold it in proportion to their
  // cuota. Example: 9 pips with cuotas 50 here and 25 elsewhere add 50 / 75 * 9 = 6.
  for (Integer p = 1; p <= 4; ++p) {
    const int lado = (p == J || p == Companero(J)) ? 1 : 2;
    float extra = 0.0f;
    for (Integer t = 1; t <= 28; ++t) {
      if (cierto(FichasJugadasAlCierre(t)) || Conocimiento(p, t) != 2) continue;
      float total = 0.0f;
      for (Integer q = 1; q <= 4; ++q)
        if (Conocimiento(q, t) == 2) total = total + cuota[static_cast<std::size_t>(q)];
      // A tile that only seats with nothing left to place may hold adds nothing to anyone.
      if (total == 0.0f) continue;
      const float parte = (cuota[static_cast<std::size_t>(p)] * 100.0f / total) / 100.0f * static_cast<float>(pips(t));
      if (std::isfinite(parte)) extra = extra + parte;
    }
    PuntosJugador(p) = PuntosJugador(p) + extra;
    PuntosPareja(lado) = PuntosPareja(lado) + PuntosJugador(p);
  }

  // A blocked hand is favorable when the rivals, less MargenEstimacion percent of all pips, still
  // keep at least as many as the own side. Example: 20 against 30 with a margin of 10 gives 5, and
  // 25 >= 20.
  if (ModoDeJuego == 1) {
    PuntosPareja(1) = static_cast<float>(cerca(PuntosPareja(1)));
    PuntosPareja(2) = static_cast<float>(cerca(PuntosPareja(2)));
    if (Candidato != 0) {
      EstimacionCandidato(Candidato, 1) = cerca(PuntosPareja(1));
      EstimacionCandidato(Candidato, 2) = cerca(PuntosPareja(2));
    }
    const Integer margen = cerca((PuntosPareja(1) + PuntosPareja(2)) * static_cast<float>(MargenEstimacion) / 100.0f);
    CierreFavorable = vb::toBool(PuntosPareja(2) - static_cast<float>(margen) >= PuntosPareja(1));
    DiferenciaCierre = cerca(PuntosPareja(2) - PuntosPareja(1));
  } else {
    // Menor is the fewest rounded pips among the rivals. Example: 12 own, rivals 20 and 25, 57
    // pips in all, margin 10 gives 6, and 12 <= 14, so the estimate is favorable with
    // DiferenciaCierre 8.
    Integer menor = 999, suma = 0;
    for (Integer k = 1; k <= NumeroJugadores - 1; ++k) {
      const Integer r = OrdenRivales(k);
      if (PuntosJugador(r) < static_cast<float>(menor)) menor = cerca(PuntosJugador(r));
      suma = cerca(static_cast<float>(suma) + PuntosJugador(r));
    }
    const float todos = PuntosJugador(1) + PuntosJugador(2) + PuntosJugador(3) + PuntosJugador(4);
    const Integer margen = cerca(todos * static_cast<float>(MargenEstimacion) / 100.0f);
    CierreFavorable = vb::toBool(PuntosJugador(J) <= static_cast<float>(menor - margen));
    DiferenciaCierre = cerca(static_cast<float>(menor) - PuntosJugador(J));
    if (Candidato != 0) {
      EstimacionCandidato(Candidato, 1) = cerca(PuntosJugador(J));
      EstimacionCandidato(Candidato, 2) = suma;
    }
  }

  // Weak cautious seats do not always trust the estimate; the hand's own die decides.
  if (NivelDelJuego(J) < 50) {
    // Character 1 discards the estimate on a die of 50 or less, character 2 on 20 or less.
    if ((CaracterDelJugador(J) == 1 && DadoMano <= 50) || (CaracterDelJugador(J) == 2 && DadoMano <= 20))
      CierreFavorable = vb::False;
  }
}
