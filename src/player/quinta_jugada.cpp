/*
 * Three scoring steps for candidate c on the open face B: what laying on B gains or risks, the
 * outcome of the double-key analysis, and which seat could go out on a last tile that B leaves it.
 * Each writes weights into CriteriosJugada(c, ...) and codes to the prose.
 * DobleParaUltimaCompanero, LlaveDoble, TipoEntrada, EntradaUltimaFicha and JugadorEntrada,
 * written here, are read by the pasos_rivales steps.
 */
#include "quinta_jugada.h"

#include "caras.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "referencia.h"
#include "tiles.h"

#include <cstdlib>

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;
using caras::lleva;
using caras::ultimaLleva;
using caras::parejas;

}  // namespace

// A non-double candidate gets larger weights when J leads the pair and leaves J's reference suits
// in PalosReferencia; a double scores only the partner's last-tile case.
void CaraLibre(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer B = FichaAnalizadaB, V = ValorOtroExtremo;
  const bool lider = J == LiderPareja;
  if (cierto(FichaNoDoble)) {
    vb::step([&] {
      if (cierto(CondicionAnalisis8)) CriteriosJugada(c, crit::DominaPaloLibre) = lider ? 50 : 15;
    });
    vb::step([&] {
      if (cierto(PuntasIguales)) CriteriosJugada(c, crit::PuntasIguales) = lider ? 40 : 12;
    });
    vb::step([&] {
      if (!cierto(CondicionAnalisis4)) return;
      CriteriosJugada(c, crit::GuardaFirmePaloLibre) = lider ? 20 : 4;
      // J must hold the fewest tiles, with two tiles, or three that are all known tiles of B.
      if (JugadorMenosFichas == J &&
          (FichasEnMano(J) == 2 || (FichasEnMano(J) == 3 && FichasConocidasPorPalo(J, B) == 3)))
        CriteriosJugada(c, crit::GanaLaMano) = 600;
    });
    vb::step([&] {
      const Integer q = Companero(J);
      if (parejas() && cierto(PalosSinFichas(q, B)) && B == V && q == JugadorMenosFichas)
        CriteriosJugada(c, crit::CompaneroManoSinPaloLibre) = -50;
    });
    vb::step([&] {
      JugadorReferencia = J;
      HallaPalosReferencia();
    });
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionCubreYAbre); });
    return;
  }
  vb::step([&] {
    const Integer q = Companero(J), s = SiguienteEnTurno;
    const bool siguienteEspera = FichasEnMano(s) > 1 || (FichasEnMano(s) == 1 && cierto(TieneUltimaDelPalo(s)));
    // The partner's known last tile must be the one formed by the two present ends. The next seat
    // must hold more than one tile, or one with TieneUltimaDelPalo set.
    if (FichasEnMano(q) == 1 && UltimaFichaConocida(q) == HallaIndiceFicha(ExtremosCarro(1), ExtremosCarro(2)) &&
        siguienteEspera && parejas()) {
      CriteriosJugada(c, crit::DobleParaUltimaCompanero) = 400;
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionDobleParaUltimaCompanero); });
    }
  });
}

void EntradaLlaveDoble(Integer c) {
  const Integer J = JugadorEnTurno;
  if (!cierto(DejaFichaCierre) || NivelDelJuego(J) <= 85) return;
  const Integer q = Companero(J);
  vb::step([] {
    PaloConsultado = FichaAnalizadaB;
    AnalizaLlaveDoble();
  });
  vb::step([&] {
    if (cierto(HayGanador)) {
      CriteriosJugada(c, crit::HayGanadorLlave) = -1;
      CriteriosJugada(c, crit::FichaGanadoraLlave) = FichaGanadora;
      CriteriosJugada(c, crit::GanadorInciertoLlave) = GanadorIncierto;
      Integer valor = 0;
      if (cierto(GanadorIncierto)) {
        const Integer t = FichaGanadora;
        // Uncertain winner: 350 if the partner is at value 2 for the winning tile, minus 300 for
        // each rival seat at 2, so partner and next seat at 2 give 50. Outside pairs, a lone 350
        // becomes -350.
        if (Conocimiento(q, t) == 2) valor = static_cast<Integer>(valor + 350);
        if (Conocimiento(SiguienteEnTurno, t) == 2) valor = static_cast<Integer>(valor - 300);
        if (Conocimiento(CompaneroEnTurno, t) == 2) valor = static_cast<Integer>(valor - 300);
        if (!parejas() && valor == 350) valor = -350;
      } else {
        valor = (JugadorLlave == J || (parejas() && JugadorLlave == q)) ? 700 : -700;
      }
      CriteriosJugada(c, crit::LlaveDoble) = valor;
    } else if (cierto(CierrePosible)) {
      EstimaPuntosCierre(c);
      // Example: a gap of -12 gives 60, plus 170 unless the partner holds the key in pairs, so
      // 230; it is negated when the close is unfavourable.
      long long valor = std::llabs(static_cast<long long>(DiferenciaCierre)) * 5;
      if (!(parejas() && JugadorLlave == q)) valor += 170;
      CriteriosJugada(c, crit::LlaveDoble) = vb::fit16(cierto(CierreFavorable) ? valor : -valor);
      CriteriosJugada(c, crit::LlaveCierraMano) = -1;
    }
  });
  vb::step([&] { CriteriosJugada(c, crit::JugadorLlave) = JugadorLlave; });
  vb::step([] { vecino::RedactaAnalisis(cod::OpcionLlaveDoble); });
}

void DejaUltimaFicha(Integer c) {
  const Integer J = JugadorEnTurno;
  if (!cierto(FichaNoDoble) || cierto(DejaFichaCierre) || NivelDelJuego(J) <= 90) return;
  const Integer B = FichaAnalizadaB, V = ValorOtroExtremo;

  // The walk: a one-tile seat whose every possible tile carries B, unless a
  // seat before it may answer on B itself.
  Integer porCaraLibre = 0;
  vb::step([&] {
    // The walk starts at the next seat, visits at most four seats and stops at J. It ends with no
    // seat found at the first seat that may hold a non-double tile carrying B.
    Integer p = SiguienteEnTurno;
    for (int visitas = 0; visitas < 4 && p != J; ++visitas) {
      // A one-tile seat with no known last tile is picked when every tile at value 2 for it
      // carries B; a seat with no such tile is picked too, with count 0.
      if (FichasEnMano(p) == 1 && UltimaFichaConocida(p) == 0) {
        int cuenta = 0;
        bool todas = true;
        for (Integer t = 1; t <= 28 && todas; ++t) {
          if (Conocimiento(p, t) != 2) continue;
          if (lleva(t, B)) ++cuenta; else todas = false;
        }
        if (todas) {
          porCaraLibre = p;
          CriteriosJugada(c, crit::FichasPosiblesEntrada) = static_cast<Integer>(cuenta);
          return;
        }
      }
      for (Integer t = 1; t <= 28; ++t)
        if (Conocimiento(p, t) >= 2 && lleva(t, B) && HallaCaraMayor(t) != HallaCaraMenor(t)) return;
      HallaJugadorSiguiente(p);
    }
  });
  // A seat is that one only when the walk found one.
  const auto esPorCaraLibre = [&](Integer p) { return porCaraLibre != 0 && p == porCaraLibre; };
  const auto entra = [&](Integer p, Integer valor) {
    CriteriosJugada(c, crit::EntradaUltimaFicha) = valor;
    CriteriosJugada(c, crit::JugadorEntrada) = p;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionEntradaUltimaFicha); });
  };

  const Integer s = SiguienteEnTurno;
  bool hecho = false;
  vb::step([&] {
    // The next seat scores -500, with TipoEntrada 1 when B equals V, 2 when its last tile is B-V,
    // and 4 when the walk picked it.
    if (!ultimaLleva(s, B) && !esPorCaraLibre(s)) return;
    hecho = true;
    if (B == V) {
      CriteriosJugada(c, crit::TipoEntrada) = 1;
    } else if (UltimaFichaConocida(s) == ficha(B, V)) {
      CriteriosJugada(c, crit::TipoEntrada) = 2;
    }
    if (esPorCaraLibre(s)) CriteriosJugada(c, crit::TipoEntrada) = 4;
    entra(s, -500);
  });
  if (hecho) return;

  const Integer q = Companero(J);
  vb::step([&] {
    if (!ultimaLleva(q, B) && !esPorCaraLibre(q)) return;
    // Set before the checks, so once the partner qualifies the third seat is never tried, even
    // when nothing gets written.
    hecho = true;
    bool siguienteSaleAntes = false;
    if (FichasEnMano(s) == 1) {
      for (Integer t = 1; t <= 28 && !siguienteSaleAntes; ++t)
        siguienteSaleAntes = Conocimiento(s, t) == 3 && (lleva(t, B) || lleva(t, V));
    }
    if (siguienteSaleAntes) return;
    if (B == V) {
      CriteriosJugada(c, crit::TipoEntrada) = 1;
    } else if (UltimaFichaConocida(q) == ficha(B, V)) {
      CriteriosJugada(c, crit::TipoEntrada) = 2;
    } else if (cierto(PalosSinFichas(s, B))) {
      CriteriosJugada(c, crit::TipoEntrada) = 3;
    }
    if (esPorCaraLibre(q)) CriteriosJugada(c, crit::TipoEntrada) = 4;
    // Type 3 needs the next seat to lack B; with no type nothing is written, otherwise the partner
    // scores 600 in pairs and -500 outside them.
    if (CriteriosJugada(c, crit::TipoEntrada) != 0) entra(q, parejas() ? 600 : -500);
  });
  if (hecho) return;

  vb::step([&] {
    const Integer r = CompaneroEnTurno;
    const Integer dobleB = ficha(B, B);
    const auto retenido = [&](Integer p) { return cierto(PalosSinFichas(p, B)) || Conocimiento(p, dobleB) >= 2; };
    // The third seat's last tile must carry B while each earlier seat either lacks B or is at
    // value 2 or more for B-B.
    const bool porUltima = ultimaLleva(r, B) && retenido(s) && retenido(q);
    if (!porUltima && !esPorCaraLibre(r)) return;
    if (esPorCaraLibre(r)) CriteriosJugada(c, crit::TipoEntrada) = 4;
    entra(r, -300);
  });
}
