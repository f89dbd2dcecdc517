#include "ultimos_pasos.h"

#include "caras.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "referencia.h"
#include "tiles.h"

#include <array>
#include <cstdlib>

namespace {

using vb::Integer;
using caras::cierto;
using caras::ficha;
using caras::lleva;
using caras::parejas;

Integer nivel() { return NivelDelJuego(JugadorEnTurno); }
Integer mias(Integer palo) { return FichasPorPalo(JugadorEnTurno, palo); }
bool esDoble(Integer t) { return HallaCaraMayor(t) == HallaCaraMenor(t); }

// The value of a character (1..3); any other character fails the statement.
Integer porCaracter(const std::array<Integer, 3>& valores) {
  const Integer caracter = CaracterDelJugador(JugadorEnTurno);
  if (caracter < 1 || caracter > 3) throw vb::Error(vb::kSubscriptOutOfRange);
  return valores[static_cast<std::size_t>(caracter - 1)];
}

// A seat that does not lead its pair weighs a double at risk a tenth less.
Integer rebajaSinLiderar(Integer valor) {
  return JugadorEnTurno == LiderPareja ? valor : vb::cint(static_cast<double>(valor) * 0.9);
}

// The partner's last tile is known to be this double: the close is the pair's.
bool companeroCierraConDoble(Integer palo) {
  const Integer q = Companero(JugadorEnTurno);
  return parejas() && FichasEnMano(q) == 1 && Conocimiento(q, ficha(palo, palo)) == 3;
}

// A close another seat could make: the walk on the suit given, and, when it
// leaves the close possible with nobody out first, its estimate weighed by
// `porPunto` per point of difference. False when no estimate was made.
bool PesaCierreAjeno(Integer c, Integer palo, Integer dobleCompanero, int porPunto, crit::Criterio criterio,
                     int codigo) {
  bool estimado = false;
  vb::step([&] {
    PaloConsultado = palo;
    AnalizaLlaveDoble();
  });
  vb::step([&] {
    if (!cierto(CierrePosible) || cierto(HayGanador)) return;
    EstimaPuntosCierre(c);
    estimado = true;
  });
  // Without an estimate for this candidate, one left by another never weighs it.
  if (!estimado) return false;
  vb::step([&] {
    if (companeroCierraConDoble(dobleCompanero)) CierreFavorable = vb::True;
  });
  vb::step([&] {
    const long long tamano =
        (cierto(CierreFavorable) ? 0 : 170) + static_cast<long long>(porPunto) * std::llabs(DiferenciaCierre);
    CriteriosJugada(c, criterio) = vb::fit16(cierto(CierreFavorable) ? tamano : -tamano);
  });
  vb::step([&] { vecino::RedactaAnalisis(static_cast<Integer>(codigo)); });
  return true;
}

}  // namespace

void UltimasPaloLibre(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB;
  bool corre = false;
  vb::step([&] { corre = mias(B) == 1 && cierto(FichaNoDoble) && nivel() > 85; });
  if (!corre) return;

  std::array<int, 5> seguras{};
  int libres = 0;
  Integer poseedorDoble = 0;
  vb::step([&] {
    const Integer propia = ficha(A, B);
    const Integer q = Companero(J);
    for (Integer t = 1; t <= 28; ++t) {
      if (!lleva(t, B) || t == propia || cierto(FichaJugada(t))) continue;
      for (Integer p = 1; p <= 4; ++p) {
        if (Conocimiento(p, t) != 3) continue;
        if (esDoble(t)) {
          poseedorDoble = p;
        } else {
          ++seguras[static_cast<std::size_t>(p)];
        }
      }
      if (!esDoble(t) && (!parejas() || Conocimiento(q, t) == 0)) ++libres;
    }
  });

  int restantes = 0;
  if (!vb::step([&] { restantes = 6 - JugadasPorPalo(B) - (poseedorDoble != 0 ? 1 : 0); })) return;
  if (restantes <= 1) return;

  vb::step([&] {
    for (Integer p = 1; p <= 4; ++p) {
      if (seguras[static_cast<std::size_t>(p)] != restantes) continue;
      CriteriosJugada(c, crit::DuenoPaloLibre) = parejas() && p == Companero(J) ? 150 : -150;
      vb::step([&] {
        vecino::RedactaAnalisis(cod::OpcionDuenoPaloLibre, p, static_cast<Integer>(restantes), poseedorDoble);
      });
      return;
    }
  });
  vb::step([&] {
    if (CriteriosJugada(c, crit::DuenoPaloLibre) != 0 || libres != restantes) return;
    CriteriosJugada(c, crit::PaloLibreParaRivales) = -120;
    const bool dobleRival =
        poseedorDoble != 0 && (poseedorDoble == SiguienteEnTurno || poseedorDoble == CompaneroEnTurno);
    vb::step([&] {
      vecino::RedactaAnalisis(cod::OpcionPaloLibreParaRivales, 0, static_cast<Integer>(libres),
                              dobleRival ? vb::True : vb::False);
    });
  });
}

void DoblesEnRiesgo(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB, V = ValorOtroExtremo;
  const bool doble = cierto(FichaDoble);

  // A double whose suit the seat holds but for two mixed tiles: everyone else passes.
  vb::step([&] {
    if (!(doble && JugadasPorPalo(A) == 4 && mias(A) == 3 && nivel() > 80)) return;
    CriteriosJugada(c, crit::DobleHacePasar) = 600;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionDobleHacePasar); });
  });

  // One mixed tile of the double's suit still out: it could hang the double.
  vb::step([&] {
    if (!(doble && JugadasPorPalo(A) == 4 && mias(A) == 2 && nivel() > 75)) return;
    CriteriosJugada(c, crit::DobleAhorcableCuatro) = rebajaSinLiderar(porCaracter({600, 550, 500}));
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionDobleAhorcable); });
  });

  // The seat keeps only B-B of the open suit: who could hang it.
  vb::step([&] {
    if (!(HallaPoseedorFicha(B) == J && cierto(CondicionAnalisis5) && !cierto(DejaFichaCierre) && nivel() > 75))
      return;
    bool obligado = false;
    Integer p = SiguienteEnTurno;
    // Each seat at most once: the walk ends back at the seat in turn.
    for (int visitas = 0; visitas < 4; ++visitas) {
      if (cierto(PalosSinFichas(p, V)) && !cierto(PalosSinFichas(p, B))) {
        obligado = true;
        break;
      }
      if (!cierto(PalosSinFichas(p, V))) break;
      HallaJugadorSiguiente(p);
      if (p == J) break;
    }
    if (FichasEnMano(p) <= 1) return;
    if (obligado) {
      CriteriosJugada(c, crit::DobleLibreAhorcadoPorForzado) = -400;
      vb::step([&] { vecino::RedactaAnalisis(cod::OpcionDobleLibreAhorcadoPorForzado, p); });
    } else {
      CriteriosJugada(c, crit::DobleLibreExpuesto) = -150;
      vb::step([] { vecino::RedactaAnalisis(cod::OpcionDobleLibreExpuesto); });
    }
  });

  // The double is the seat's last tile of a suit with five out.
  vb::step([&] {
    if (!(doble && JugadasPorPalo(A) == 5 && mias(A) == 1 && nivel() > 60)) return;
    CriteriosJugada(c, crit::DobleAhorcableCinco) = rebajaSinLiderar(porCaracter({130, 100, 90}));
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionDobleAhorcable); });
  });

  // The seat holds the last mixed tile of the double's suit too: the double can wait.
  vb::step([&] {
    if (!(doble && JugadasPorPalo(A) == 5 && mias(A) == 2 && nivel() > 55)) return;
    CriteriosJugada(c, crit::DobleConUltimaMixta) = -200;
    vb::step([&] {
      if (FichasEnMano(J) > 2 && NumeroJugadasPosibles > 2) vecino::RedactaAnalisis(cod::OpcionGuardaDoble);
    });
    vb::step([&] {
      if (HallaPoseedorFicha(ExtremosCarro(1), ExtremosCarro(2)) != J) return;
      const Integer jugadasV = JugadasPorPalo(V);
      if (jugadasV == 6 || (jugadasV == 5 && !cierto(FichaJugada(ficha(V, V)))))
        CriteriosJugada(c, crit::DobleMejorGuardado) = 1;
      if (FichasEnMano(J) == 2 && jugadasV < 6) vb::step([] { vecino::RedactaAnalisis(cod::OpcionGanaConCierre); });
    });
  });

  // Spending the covered suit costs the pair's leader most.
  vb::step([&] {
    if (nivel() > 50 && cierto(CondicionAnalisis6))
      CriteriosJugada(c, crit::CierraPaloCubierto) = J == LiderPareja ? -150 : -40;
  });
}

void CierreAjeno(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer B = FichaAnalizadaB, V = ValorOtroExtremo;
  bool corre = false;
  vb::step([&] {
    corre = ExtremosCarro(1) != ExtremosCarro(2) && B != V && !cierto(FichaJugada(ficha(B, V))) &&
            HallaPoseedorFicha(B, V) != J && !cierto(DejaFichaCierre) && nivel() > 90;
  });
  if (!corre) return;

  // Both closes are weighed when both suits allow one; the second estimate
  // overwrites the shared values of the first.
  bool porOtroExtremo = false, porCaraLibre = false;
  vb::step([&] {
    const bool dobleV = cierto(DobleOtroExtremoJugado);
    porOtroExtremo = (JugadasPorPalo(V) == 6 && dobleV) || (JugadasPorPalo(V) == 5 && !dobleV);
  });
  vb::step([&] {
    const bool dobleB = cierto(DobleCaraLibreJugado);
    porCaraLibre = (JugadasPorPalo(B) == 5 && dobleB) || (JugadasPorPalo(B) == 4 && !dobleB);
  });
  if (porOtroExtremo)
    PesaCierreAjeno(c, B, V, 5, crit::CierreAjenoPaloOtroExtremo, cod::OpcionCierreAjenoPaloOtroExtremo);
  if (porCaraLibre) PesaCierreAjeno(c, V, B, 10, crit::CierreAjenoPaloLibre, cod::OpcionCierreAjenoPaloLibre);
}

void AgotaPaloLibre(Integer c) {
  const Integer J = JugadorEnTurno;
  const Integer A = FichaAnalizadaA, B = FichaAnalizadaB;

  bool saleConDoble = false;
  vb::step([&] {
    saleConDoble = JugadasPorPalo(B) == 5 && HallaPoseedorFicha(B) == J && FichasEnMano(J) == 2 &&
                   !cierto(CondicionAnalisis3) && nivel() > 70;
  });
  if (saleConDoble) {
    CriteriosJugada(c, crit::CierraYSaleConDoble) = 950;
    CriteriosJugada(c, crit::PoseedorDobleLibre) = J;
    vb::step([] { vecino::RedactaAnalisis(cod::OpcionCierraAntesDelDoble); });
    return;
  }

  const bool dobleBJugado = cierto(DobleCaraLibreJugado);
  vb::step([&] {
    FichasJugadasAlCierre.fill(vb::False);
    FichasJugadasAlCierre(ficha(A, B)) = vb::True;
    if (!dobleBJugado) FichasJugadasAlCierre(ficha(B, B)) = vb::True;
  });
  vb::step([&] { EstimaPuntosCierre(c); });
  vb::step([&] {
    if (companeroCierraConDoble(B)) CierreFavorable = vb::True;
  });
  vb::step([&] {
    const long long valor = 800 + 20 * std::llabs(static_cast<long long>(DiferenciaCierre));
    CriteriosJugada(c, crit::PuntuacionCierre) = vb::fit16(cierto(CierreFavorable) ? valor : -valor);
  });
  CriteriosJugada(c, crit::DiferenciaCierre) = DiferenciaCierre;
  vb::step([&] {
    if (dobleBJugado) return;
    const Integer BB = ficha(B, B);
    Integer poseedor = -1;
    for (Integer p = 1; p <= 4; ++p)
      if (Conocimiento(p, BB) == 3) poseedor = p;
    CriteriosJugada(c, crit::PoseedorDobleLibre) = poseedor;
  });
  vb::step([&] {
    if (!cierto(CondicionAnalisis3)) return;
    const bool dobleAJugado = cierto(DobleCaraUnidaJugado);
    CriteriosJugada(c, crit::GastaPaloCubierto) = 1;
    if (dobleAJugado && dobleBJugado) CriteriosJugada(c, crit::TipoCierre) = 1;
    const bool tengoB = HallaPoseedorFicha(B) == J;
    if (tengoB && FichasEnMano(J) == 2) {
      CriteriosJugada(c, crit::DoblesTrasCierre) = 950;
      CriteriosJugada(c, crit::TipoCierre) = dobleAJugado ? 2 : 3;
    }
    if (tengoB && HallaPoseedorFicha(A) == J && FichasEnMano(J) == 3) {
      CriteriosJugada(c, crit::DoblesTrasCierre) = -950;
      CriteriosJugada(c, crit::TipoCierre) = 4;
    }
  });
  vb::step([] { vecino::RedactaAnalisis(cod::OpcionUltimaDelPalo); });
}
