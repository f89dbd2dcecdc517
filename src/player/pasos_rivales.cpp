/*
 * Six scoring steps for candidate c, each reading shared analysis globals and writing weights into
 * CriteriosJugada(c, ...) plus codes handed to the prose through vecino::RedactaAnalisis. Most
 * gate on the level of the seat in turn and on condition flags set earlier. Several read criteria
 * that the quinta_jugada steps write for the same candidate, so results depend on whether those
 * ran first. FallosRivales keeps rewriting the shared JugadorReferencia and PalosReferencia, so
 * its blocks must keep their order.
 */
#include "pasos_rivales.h"

#include "analisis_state.h"
#include "caras.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "referencia.h"
#include "respuesta.h"
#include "tiles.h"

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;
using caras::lleva;
using caras::ultimaLleva;
using caras::parejas;

Integer nivel() { return NivelDelJuego(JugadorEnTurno); }

// The rival that leads: the opponents' leader in pairs, else the rival with the fewest tiles.
Integer liderRival() { return parejas() ? LiderContrarios : OrdenRivales(1); }

// Nearest 16-bit integer, the half to the even one, from single precision.
Integer cerca(float x) { return vb::cint(static_cast<double>(x)); }

// The sum is formed in 64 bits, so the addition itself cannot overflow before vb::fit16 turns it
// back into an Integer.
Integer suma(Integer a, int b) { return vb::fit16(static_cast<long long>(a) + b); }

}  // namespace

// Tries the next seat, then the partner, then CompaneroEnTurno, and scores only the first whose
// known last tile carries A; later seats also need the earlier ones to lack A. The gate allows at
// most three plays of A, or four when DobleCaraUnidaJugado holds.
void CortaUltimaFicha(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA;
  bool corre = false;
  vb::step([&] {
    corre = nivel() > 90 && !cierto(CondicionAnalisis1) &&
            (JugadasPorPalo(A) <= 3 || (JugadasPorPalo(A) == 4 && cierto(DobleCaraUnidaJugado)));
  });
  if (!corre) return;
  const bool doble = cierto(FichaDoble);
  const auto corta = [&](Integer p, Integer valor) {
    // A double candidate flips the sign: the next seat's 600 becomes -600, and the partner's -600
    // in pairs becomes 600.
    CriteriosJugada(c, crit::CortaUltimaFicha) = doble ? static_cast<Integer>(-valor) : valor;
    CriteriosJugada(c, crit::JugadorCortado) = p;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionCortaUltimaFicha); });
  };

  const Integer s = SiguienteEnTurno;
  bool hecho = false;
  vb::step([&] {
    if (!ultimaLleva(s, A)) return;
    hecho = true;
    corta(s, 600);
  });
  if (hecho) return;

  const Integer q = Companero(J);
  vb::step([&] {
    // DobleParaUltimaCompanero is written by CaraLibre; a nonzero value for c skips the partner
    // and leaves CompaneroEnTurno to be tried.
    if (!ultimaLleva(q, A) || !cierto(PalosSinFichas(s, A)) ||
        CriteriosJugada(c, crit::DobleParaUltimaCompanero) != 0)
      return;
    hecho = true;
    corta(q, parejas() ? -600 : 500);
  });
  if (hecho) return;

  vb::step([&] {
    const Integer r = CompaneroEnTurno;
    if (ultimaLleva(r, A) && cierto(PalosSinFichas(s, A)) && cierto(PalosSinFichas(q, A))) corta(r, 400);
  });
}

// For each distinct face f of the partner's known last tile, reads tile B-f in the next seat's
// Conocimiento: value 2 adds 50 and value 3 adds 200, both negated outside pairs. Example: last
// tile 5-3 with B 2 checks 2-5 and then 2-3, so two hits at 3 reach 400; a double is checked once.
// A TipoEntrada already set by DejaUltimaFicha turns this step off.
void EntradaCompanero(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer B = FichaAnalizadaB;
  Integer ultima = 0;
  vb::step([&] {
    const Integer u = UltimaFichaConocida(Companero(J));
    if (u != 0 && CriteriosJugada(c, crit::TipoEntrada) == 0 && nivel() > 95) ultima = u;
  });
  if (ultima == 0) return;
  const Integer caras[2] = {HallaCaraMayor(ultima), HallaCaraMenor(ultima)};
  const int signo = parejas() ? 1 : -1;
  for (int k = 0; k < 2; ++k) {
    if (k == 1 && caras[0] == caras[1]) break;
    const Integer f = caras[k];
    vb::step([&] {
      const Integer s = SiguienteEnTurno;
      const Integer t = ficha(B, f);
      if (FichasEnMano(s) <= 1) return;
      if (Conocimiento(s, t) == 2) {
        CriteriosJugada(c, crit::EntradaCompaneroPosible) =
            suma(CriteriosJugada(c, crit::EntradaCompaneroPosible), 50 * signo);
        // When both faces match, the weights add but these two criteria keep the second face.
        CriteriosJugada(c, crit::CaraLibreEntrada) = B;
        CriteriosJugada(c, crit::CaraUltimaCompanero) = f;
        vb::step([] { vecino::RedactaAnalisis(cod::OpcionEntradaCompaneroPosible); });
      }
      if (Conocimiento(s, t) == 3) {
        CriteriosJugada(c, crit::EntradaCompaneroSegura) =
            suma(CriteriosJugada(c, crit::EntradaCompaneroSegura), 200 * signo);
        CriteriosJugada(c, crit::CaraLibreEntrada) = B;
        CriteriosJugada(c, crit::CaraUltimaCompanero) = f;
        vb::step([] { vecino::RedactaAnalisis(cod::OpcionEntradaCompaneroSegura); });
      }
    });
  }
}

// Names the holder of FichaCaraLibre and weights by who it is: in pairs by its relation to J and
// the two leaders, otherwise by its place in OrdenRivales. A last-tile entry written by
// DejaUltimaFicha turns this step off.
void FirmePaloLibre(Integer c) {
  const Integer J = JugadorEnTurno;
  bool corre = false;
  vb::step([&] {
    corre = (cierto(CondicionAnalisis4) || cierto(CondicionAnalisis5)) && !cierto(DejaFichaCierre) &&
            CriteriosJugada(c, crit::EntradaUltimaFicha) == 0 && nivel() > 75;
  });
  if (!corre) return;
  // The vecino wrapper zeroes PoseedorFicha and NumeroPosiblesPoseedores first, so no earlier
  // tile's holder reaches H.
  vb::step([&] { vecino::NombraPoseedorFicha(FichaCaraLibre, J); });
  vb::step([&] {
    const Integer H = PoseedorFicha;
    CriteriosJugada(c, crit::PoseedorFirme) = H;
    Integer valor = 0;
    bool codigo = false;
    // Only a known holder is matched against the seats; without one the value stays 0.
    if (parejas()) {
      const Integer q = Companero(J);
      if (H != 0 && H == J) {
        valor = J == LiderPareja ? 80 : 25;
      } else if (H != 0 && H == q) {
        valor = q == LiderPareja ? 80 : 45;
        codigo = true;
      } else if (H != 0 && H == LiderContrarios) {
        valor = -60;
        codigo = true;
      } else if (H != 0 && H == Companero(LiderContrarios)) {
        valor = -20;
        codigo = true;
      } else {
        // The value stays 0 here, and the code is written only when two or three seats may hold
        // the tile.
        codigo = NumeroPosiblesPoseedores == 2 || NumeroPosiblesPoseedores == 3;
      }
    } else if (H != 0) {
      if (H == J) valor = 80;
      else if (H == OrdenRivales(1)) valor = -80;
      else if (H == OrdenRivales(2)) valor = -60;
      else if (H == OrdenRivales(3)) valor = -40;
    }
    CriteriosJugada(c, crit::QuedaFirme) = valor;
    if (codigo) vb::step([] { vecino::RedactaAnalisis(cod::OpcionQuedaFirme); });
  });
}

// Two independent blocks; when both pass, the rival block overwrites LiderQuePasa and, in its
// second case, LiderPasa.
void HacePasarLider(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer B = FichaAnalizadaB, V = ValorOtroExtremo;
  const Integer s = SiguienteEnTurno;
  vb::step([&] {
    const Integer q = Companero(J);
    if (!(LiderPareja == q && cierto(PalosSinFichas(q, B)) && !cierto(CondicionAnalisis8) &&
          FichasConocidasPorPalo(q, V) == 0 && parejas() && nivel() > 75))
      return;
    CriteriosJugada(c, crit::LiderPasa) = JugadorMenosFichas == q ? -40 : -20;
    CriteriosJugada(c, crit::LiderQuePasa) = LiderPareja;
    // The code is held back when CompaneroManoSinPaloLibre or LlaveDoble is already set for c, or
    // when JugadorEntrada names the next seat.
    if (CriteriosJugada(c, crit::CompaneroManoSinPaloLibre) == 0 && CriteriosJugada(c, crit::LlaveDoble) == 0 &&
        CriteriosJugada(c, crit::JugadorEntrada) != s)
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionCompaneroLiderPasa); });
  });
  vb::step([&] {
    const Integer L = liderRival();
    if (L == 0 || !cierto(PalosSinFichas(L, B)) || L != JugadorMenosFichas || cierto(CondicionAnalisis8) ||
        nivel() <= 75)
      return;
    // Example: a rival leader seated next that lacks both B and V gets 120; if it lacks B and has
    // no known tiles of V, it gets LiderPasa 70. With known V tiles neither weight is written, yet
    // the leader and the code still are.
    if (cierto(PalosSinFichas(L, V))) {
      CriteriosJugada(c, crit::LiderRivalSinSalida) = L == s ? 120 : 35;
    } else if (FichasConocidasPorPalo(L, V) == 0) {
      CriteriosJugada(c, crit::LiderPasa) = L == s ? 70 : 25;
    }
    CriteriosJugada(c, crit::LiderQuePasa) = L;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionRivalLiderPasa); });
  });
}

void FallosRivales(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const Integer s = SiguienteEnTurno;
  const bool noDoble = cierto(FichaNoDoble);
  const auto referencias = [](Integer jugador) {
    JugadorReferencia = jugador;
    HallaPalosReferencia();
  };
  const auto esReferencia = [](Integer palo) { return palo == PalosReferencia(1) || palo == PalosReferencia(2); };

  // The covered suit the partner, leading the pair, or the leading rival lacks.
  vb::step([&] {
    const Integer q = Companero(J);
    // The rival block below adds to this value: when both pass and the rival leader is next, 60
    // and -90 give -30.
    if (parejas() && LiderPareja == q && noDoble && cierto(PalosSinFichas(LiderPareja, A)) && nivel() > 75)
      CriteriosJugada(c, crit::LiderSinPaloCubierto) = 60;
  });
  vb::step([&] {
    const Integer L = liderRival();
    if (L != 0 && cierto(PalosSinFichas(L, A)) && noDoble && L == JugadorMenosFichas &&
        !cierto(CondicionAnalisis6) && nivel() > 75)
      CriteriosJugada(c, crit::LiderSinPaloCubierto) =
          suma(CriteriosJugada(c, crit::LiderSinPaloCubierto), L == s ? -90 : -30);
  });

  // The seat's own reference suits.
  vb::step([&] { referencias(J); });
  vb::step([&] {
    CriteriosJugada(c, crit::ReferenciaPropia1) = PalosReferencia(1);
    CriteriosJugada(c, crit::ReferenciaPropia2) = PalosReferencia(2);
  });
  vb::step([&] {
    if (!noDoble) return;
    // A reference suit on B scores 12. A reference suit on A overrides it with minus a third of
    // A's suit points, rounded, so 20 points give -7.
    if (esReferencia(B)) CriteriosJugada(c, crit::ReferenciaPropia) = 12;
    if (esReferencia(A) && !cierto(CondicionAnalisis6))
      CriteriosJugada(c, crit::ReferenciaPropia) = cerca(-(static_cast<float>(PuntosOrdenPalo(A)) / 3.0f));
  });

  // The next rival's reference suits: only its first one weighs.
  const auto siguienteRival = [&] { return parejas() ? s : OrdenRivales(1); };
  vb::step([&] { referencias(siguienteRival()); });
  vb::step([&] {
    CriteriosJugada(c, crit::ReferenciaRival1) = PalosReferencia(1);
    CriteriosJugada(c, crit::ReferenciaRival2) = PalosReferencia(2);
  });
  vb::step([&] {
    if (!noDoble) return;
    // In pairs, either rival seat holding the fewest tiles doubles the weight; outside pairs, any
    // seat but J does.
    const bool rivalConMenos =
        parejas() ? (JugadorMenosFichas == s || JugadorMenosFichas == CompaneroEnTurno) : JugadorMenosFichas != J;
    const Integer peso = rivalConMenos ? 36 : 18;
    // Only place 1 counts, and when both A and B match it, the A weight overwrites the B weight.
    if (B == PalosReferencia(1) && !cierto(DominaPaloLibre))
      CriteriosJugada(c, crit::ReferenciaRival) = static_cast<Integer>(-peso);
    if (A == PalosReferencia(1) && !cierto(DominaPaloUnido)) {
      CriteriosJugada(c, crit::ReferenciaRival) = peso;
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionCubrePaloRival); });
    }
  });

  // The partner's answer to the seat's reference suits.
  if (parejas() && !cierto(DejaFichaCierre)) {
    vb::step([&] {
      referencias(J);
      const Integer q = Companero(J);
      // Each suit the partner can answer while holding more than one tile adds a rounded quarter
      // of its points; the rest become 99 in place. Example: points 30 then 10 give 0 + 7.5 = 8,
      // then 8 + 2.5 = 10, with halves rounded to even.
      for (Integer k = 1; k <= 2; ++k) {
        const Integer palo = PalosReferencia(k);
        if (palo == 99) continue;
        if (PuedeResponderJugador(q, palo) && FichasEnMano(q) > 1) {
          CriteriosJugada(c, crit::CompaneroRespondeReferencia) =
              cerca(static_cast<float>(CriteriosJugada(c, crit::CompaneroRespondeReferencia)) +
                    static_cast<float>(PuntosOrdenPalo(palo)) / 4.0f);
        } else {
          PalosReferencia(k) = 99;
        }
      }
      // A total of 0, whether no suit was answered or the quarters rounded away, leaves the
      // answered suits unwritten.
      if (CriteriosJugada(c, crit::CompaneroRespondeReferencia) == 0) return;
      if (PalosReferencia(1) == 99 && PalosReferencia(2) != 99) {
        PalosReferencia(1) = PalosReferencia(2);
        PalosReferencia(2) = 99;
      }
      CriteriosJugada(c, crit::ReferenciaRespondida1) = PalosReferencia(1);
      CriteriosJugada(c, crit::ReferenciaRespondida2) = PalosReferencia(2);
      const Integer palo = PalosReferencia(1);
      const bool sola = PalosReferencia(2) == 99;
      vb::step([&] {
        if (sola && JugadasPorPalo(palo) == 5 && FichasPorPalo(J, palo) == 1 && Conocimiento(J, ficha(palo, palo)) == 0)
          CriteriosJugada(c, crit::ReferenciaUnicaCasiAgotada) = vb::True;
      });
      vb::step([&] {
        // The code is skipped only for a single answered suit with six plays, or with five plays
        // while its double is unplayed.
        const bool casiGastado =
            JugadasPorPalo(palo) == 6 || (JugadasPorPalo(palo) == 5 && !cierto(FichaJugada(ficha(palo, palo))));
        if (!(sola && casiGastado)) vecino::RedactaAnalisis(cod::OpcionCompaneroRespondeReferencia);
      });
    });
  }

  // The next rival could open its first reference suit again.
  vb::step([&] {
    // Leaves the next rival's suits in PalosReferencia. There is no penalty when the rival cannot
    // answer its first suit, or when that suit has five or more plays and equals V. There is also
    // none when J's count of the suit equals six minus its plays, as with two plays and four in
    // J's hand.
    const Integer R = siguienteRival();
    referencias(R);
    const Integer palo = PalosReferencia(1);
    if (palo == 99 || !PuedeResponderJugador(R, palo)) return;
    if (JugadasPorPalo(palo) >= 5 && V == palo) return;
    if (FichasPorPalo(J, palo) == 6 - JugadasPorPalo(palo)) return;
    CriteriosJugada(c, crit::RivalReabrePalo) = -18;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionRivalReabrePalo); });
  });
}

// Names the holder of A-A: J's side weighs negative and rivals positive, with ±600 more when that
// holder has one tile above a level threshold. Outside pairs, an unknown holder writes nothing.
void AhorcaDobleCubierto(Integer c) {
  if (!cierto(CondicionAnalisis1)) return;
  const Integer J = JugadorEnTurno;
  Integer AA = 0;
  // A false result from vb::step ends the method before any weight is written.
  if (!vb::step([&] {
        AA = ficha(FichaAnalizadaA, FichaAnalizadaA);
        vecino::NombraPoseedorFicha(AA, J);
        CriteriosJugada(c, crit::PoseedorDobleAhorcado) = PoseedorFicha;
      }))
    return;
  const Integer H = PoseedorFicha;
  vb::step([&] {
    if (parejas()) {
      const Integer q = Companero(J);
      const Integer L = LiderContrarios;
      const auto ultima = [&](Integer p, Integer umbral) { return FichasEnMano(p) == 1 && nivel() > umbral; };
      if (H != 0 && H == J) {
        CriteriosJugada(c, crit::AhorcaDoblePropio) = -400;
        vb::step([] { vecino::RedactaAnalisis(cod::OpcionAhorcaDoblePropio); });
      } else if (H != 0 && H == q) {
        CriteriosJugada(c, crit::AhorcaDoblePropio) = -200;
        if (ultima(q, 80)) CriteriosJugada(c, crit::AhorcaUltimaFicha) = -600;
        vb::step([&] { vecino::RedactaAnalisis(cod::OpcionAhorcaDobleAjeno, q); });
      } else if (H != 0 && H == L) {
        CriteriosJugada(c, crit::AhorcaDobleRival) = 200;
        if (ultima(L, 80)) CriteriosJugada(c, crit::AhorcaUltimaFicha) = 600;
        vb::step([&] { vecino::RedactaAnalisis(cod::OpcionAhorcaDobleAjeno, L); });
      } else if (H != 0 && H == Companero(L)) {
        CriteriosJugada(c, crit::AhorcaDobleRival) = 100;
        if (ultima(H, 90)) CriteriosJugada(c, crit::AhorcaUltimaFicha) = 600;
        vb::step([&] { vecino::RedactaAnalisis(cod::OpcionAhorcaDobleAjeno, H); });
      } else if (H == 0) {
        // With no named holder, 150 needs both rivals at value 2 for A-A and J and the partner at
        // 1 or below; the code is written either way, with seat 0.
        vb::step([&] {
          if (Conocimiento(L, AA) == 2 && Conocimiento(Companero(L), AA) == 2 && Conocimiento(J, AA) <= 1 &&
              Conocimiento(q, AA) <= 1)
            CriteriosJugada(c, crit::AhorcaDobleRival) = 150;
        });
        vb::step([] { vecino::RedactaAnalisis(cod::OpcionAhorcaDobleAjeno, 0); });
      }
      return;
    }
    if (H == 0) return;
    if (H == J) CriteriosJugada(c, crit::AhorcaDoblePropio) = -400;
    else if (H == OrdenRivales(1)) CriteriosJugada(c, crit::AhorcaDobleRival) = 200;
    else if (H == OrdenRivales(2)) CriteriosJugada(c, crit::AhorcaDobleRival) = 150;
    else if (H == OrdenRivales(3)) CriteriosJugada(c, crit::AhorcaDobleRival) = 100;
  });
}
