/*
 * Chooses and sends the conclusion codes that explain the chosen candidate, then closes the
 * section with its tail and the preference order. EscribeConclusiones branches on the play number:
 * plays 2, 3 and 4 each have a short set of tests, and from play 5 JugadaGeneral walks a ladder of
 * rungs (a decided line, other candidates' closes, a decisive reason, a weaker reason, a
 * fallback), each sending the first code whose test on the chosen play's criteria holds. Later
 * rungs run only when earlier ones fail. Hechos gathers facts over every candidate beforehand so
 * the rungs can set the chosen play against its rivals, and the nombrar flag carried through them
 * decides whether the tile-naming code closes the ladder.
 */
#include "conclusiones.h"

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "drawing_state.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "redacta_analisis.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using vb::Integer;

constexpr int kUltimaJugadaSinBalance = 12;  // after it, every total below 0 says no option is good

Integer C(int k) { return CriteriosJugada(JugadaElegida, k); }
Integer C(int c, int k) { return CriteriosJugada(c, k); }

// Every conclusion leaves as a code with two parameters; only the avoid lists in CierresDeOtros
// pass non-zero ones.
void envia(int codigo, Integer p1 = 0, Integer p2 = 0) { vecino::RedactaAnalisis(static_cast<Integer>(codigo), p1, p2); }

// Some candidate's criterion k meets the test.
template <class F>
bool alguno(int k, F&& cumple) {
  // The chosen candidate is tested too, so a fact built on alguno can hold through the chosen play
  // itself unless the rung also tests the chosen value.
  for (int c = 1; c <= NumeroJugadasPosibles; ++c)
    if (cumple(C(c, k))) return true;
  return false;
}

void SegundaJugada() {
  if (C(crit::LargoPaloLibre) != 0) envia(cod::ConclusionAbrePaloPropio);
  if (C(crit::DobleAcompanado) != 0) {
    envia(cod::ConclusionDobleAcompanado);
  } else if (C(crit::DobleSoloSegunda) != 0) {
    envia(cod::ConclusionDobleSolo);
  }
}

void TerceraJugada() {
  // For a double the third-play conclusions end inside this block, so the companion-repeat codes
  // below are never sent for it.
  if (C(crit::BonoDoble) != 0) {
    if (C(crit::DobleEntreSalidas) != 0) {
      envia(cod::ConclusionDobleEntreSalidas);
    } else if (C(crit::DobleSoloTercera) != 0) {
      envia(cod::ConclusionDobleSoloTercera);
    } else if (C(crit::MixtasEntradaSalida) == 0) {
      envia(cod::ConclusionDobleSinMixtaUtil);
    }
    return;
  }
  if (C(crit::IgualaPaloSalida) != 0) {
    envia(cod::ConclusionIgualaPaloSalida);
  } else if (C(crit::CortaSalidaCompanero) != 0) {
    envia(cod::ConclusionCortaSalidaCompanero);
  } else {
    // n is the seat's FichasPorPalo count of the open face B: 1 sends QuedaSinPalo, 2 or 3
    // AbrePaloPropio, above 3 PaloLargoTercera, and 0 or less sends nothing.
    const Integer n = FichasPorPalo(JugadorEnTurno, JugadasPosibles(JugadaElegida, 2));
    if (n == 1) {
      envia(cod::ConclusionQuedaSinPalo);
    } else if (n == 2 || n == 3) {
      envia(cod::ConclusionAbrePaloPropio);
    } else if (n > 3) {
      envia(cod::ConclusionPaloLargoTercera);
    }
  }
  if (C(crit::CompaneroRepiteSalida) > 0) {
    envia(cod::ConclusionCompaneroRepite);
  } else if (C(crit::CompaneroRepiteSalida) < 0 && C(crit::IgualaPaloSalida) == 0) {
    envia(cod::ConclusionCompaneroNoRepite);
  }
}

void CuartaJugada() {
  // The best-play code always goes first; the BonoDoble branch then picks the non-double or the
  // double set, whose three tests are independent, so several codes can follow.
  envia(cod::ConclusionMejorCuarta);
  if (C(crit::BonoDoble) == 0) {
    if (C(crit::PesoExtremoCuarta) > 0) envia(cod::ConclusionExtremoElegido);
    if (C(crit::CierraPaloSalidor) > 0) envia(cod::ConclusionCierraPaloSalidor);
    if (C(crit::IgualaPuntas) > 0) envia(cod::ConclusionIgualaConManoFuerte);
  } else {
    if (C(crit::SinPaloOtroExtremo) > 0) envia(cod::ConclusionDobleSinPaloOtroExtremo);
    if (C(crit::DoblePaloLargo) > 0) envia(cod::ConclusionDoblePaloLargo);
    if (C(crit::DobleAltoManoDebil) > 0) envia(cod::ConclusionDobleAltoManoDebil);
  }
  if (C(crit::CompaneroPuedeRepetir) > 0) envia(cod::ConclusionCompaneroPuedeRepetir);
  if (Jugadas(2).Lado == 9) envia(cod::ConclusionCompaneroPaso);
}

// The facts over every candidate that the general conclusions weigh.
struct Hechos {
  bool alguno10Uno = false;       // some candidate leaves the seat one tile of its open suit
  bool alguno135Negativo = false;
  bool alguno142Negativo = false;
  bool alguno128NoPositivo = false;
  bool alguno128Negativo = false;
  bool alguno125Negativo = false;
  bool paloMasLargo = false;  // no other candidate holds as many of its open suit
};

// The facts are gathered once, before any rung runs, so every rung compares against the same
// snapshot of all candidates.
Hechos ReuneHechos() {
  Hechos h;
  h.alguno10Uno = alguno(crit::FichasPaloLibre, [](Integer v) { return v == 1; });
  h.alguno135Negativo = alguno(crit::ReferenciaRival, [](Integer v) { return v < 0; });
  h.alguno142Negativo = alguno(crit::RivalReabrePalo, [](Integer v) { return v < 0; });
  h.alguno128NoPositivo = alguno(crit::LiderSinPaloCubierto, [](Integer v) { return v <= 0; });
  h.alguno128Negativo = alguno(crit::LiderSinPaloCubierto, [](Integer v) { return v < 0; });
  h.alguno125Negativo = alguno(crit::LiderPasa, [](Integer v) { return v < 0; });
  // A strict maximum: if the chosen play and another both hold 3 of their open suit, the flag is
  // cleared; with no other candidate it stays true.
  h.paloMasLargo = true;
  for (int c = 1; c <= NumeroJugadasPosibles; ++c)
    if (c != JugadaElegida && C(c, crit::FichasPaloLibre) >= C(crit::FichasPaloLibre)) h.paloMasLargo = false;
  return h;
}

// The first decided line that holds: a double to play after closing, a
// closing key, or a hand every searched ending gives to one seat.
bool LineaDecidida(bool& nombrar) {
  const Integer J = JugadorEnTurno;
  // The three lines are tried in order and only the key comparison asks for the tile to be named;
  // true stops every later rung, while false leaves nombrar as it was.
  if (C(crit::CierraYSaleConDoble) > 0) {
    envia(cod::ConclusionCierraAntesDelDoble);
  } else if (C(crit::GastaPaloCubierto) != 0 || C(crit::DobleMejorGuardado) != 0) {
    nombrar = true;
    envia(cod::ConclusionComparaLlaves);
  } else if (C(crit::GanaTodosMismoMargen) != 0) {
    // GanaTodosMismoMargen holds a seat, since it is compared with J; a FinalConCierre of 1 is
    // told before asking whether that seat is the one in turn.
    if (C(crit::FinalConCierre) == 1) {
      envia(cod::ConclusionCierreHagaLoQueHaga);
    } else if (C(crit::GanaTodosMismoMargen) == J) {
      envia(cod::ConclusionGanaHagaLoQueHaga);
    } else {
      envia(cod::ConclusionOtroGanaHagaLoQueHaga);
    }
  } else {
    return false;
  }
  return true;
}

// The candidates to avoid, numbered within each criterion, then the closes
// that could be won; true when the chosen play's own close is then told.
bool CierresDeOtros() {
  // Hits are numbered from 1 afresh for each criterion, with candidate and index as the two
  // parameters: candidates 2 and 4 negative send (2, 1) then (4, 2). The chosen candidate is never
  // listed.
  const auto lista = [](int codigo, int k, bool negativo) {
    Integer i = 0;
    for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
      if (c == JugadaElegida) continue;
      if (negativo ? C(c, k) < 0 : C(c, k) > 0) envia(codigo, static_cast<Integer>(c), ++i);
    }
  };
  for (int k : {crit::PuntuacionCierre, crit::CierreAjenoPaloOtroExtremo, crit::CierreAjenoPaloLibre, crit::LlaveDoble})
    lista(cod::ConclusionEvitaCandidato, k, true);
  lista(cod::ConclusionCierreGanableDescartado, crit::CierreAjenoPaloOtroExtremo, false);

  // The lists go out either way; only the estimate code, and the skipping of the reasoned rungs,
  // depend on the chosen play having one of the four closing criteria.
  if (C(crit::PuntuacionCierre) == 0 && C(crit::CierreAjenoPaloOtroExtremo) == 0 &&
      C(crit::CierreAjenoPaloLibre) == 0 && C(crit::LlaveDoble) == 0)
    return false;
  envia(cod::ConclusionEstimacionCierre);
  return true;
}

bool MotivoDeBusqueda() {
  // Only these four values count as decisive; 9 is taken among the weaker reasons, and SinFrases
  // falls back on any non-zero value.
  return MotivoEleccion == 1 || MotivoEleccion == 2 || MotivoEleccion == 3 || MotivoEleccion == 7;
}

// The first reason that holds among those that decide the choice.
bool EleccionRazonada(const Hechos& h) {
  const Integer J = JugadorEnTurno, q = Companero(J);
  int codigo = 0;
  // Order is priority: a FinalConCierre of 1 outranks who wins, and the partner-entry tests
  // outrank every reason after them.
  if (C(crit::GanaTodosOtroMargen) != 0 && C(crit::FinalConCierre) == 1) {
    codigo = cod::ConclusionCierreCambiaTanteo;
  } else if (C(crit::GanaTodosOtroMargen) != 0 && C(crit::GanaTodosOtroMargen) == J) {
    codigo = cod::ConclusionGanaCambiaTanteo;
  } else if (C(crit::GanaTodosOtroMargen) != 0) {
    codigo = cod::ConclusionOtroGanaCambiaTanteo;
  } else if (C(crit::JugadorEntrada) == q && (C(crit::TipoEntrada) == 1 || C(crit::TipoEntrada) == 2)) {
    codigo = cod::ConclusionPuntasParaCompanero;
  } else if (C(crit::JugadorEntrada) == q && C(crit::TipoEntrada) == 4) {
    codigo = cod::ConclusionCompaneroSaleSeguro;
  } else if (C(crit::EntradaUltimaFicha) > 0) {
    codigo = cod::ConclusionAbreParaCompanero;
  } else if (C(crit::DobleParaUltimaCompanero) > 0) {
    codigo = cod::ConclusionDobleParaUltimaCompanero;
  } else if (C(crit::CortaUltimaFicha) > 0) {
    codigo = cod::ConclusionCortaUltimaFicha;
  } else if (C(crit::EntradaCompaneroSegura) != 0) {
    codigo = cod::ConclusionEntradaCompaneroSegura;
  } else if (C(crit::EntradaCompaneroPosible) != 0) {
    codigo = cod::ConclusionEntradaCompaneroPosible;
  } else if (MotivoDeBusqueda()) {
    codigo = cod::ConclusionBusquedaFinal;
  } else if (C(crit::PuntasIguales) > 0) {
    codigo = cod::ConclusionPuntasIguales;
  } else if (C(crit::DuenoPaloLibre) > 0) {
    codigo = cod::ConclusionCompaneroDuenoPalo;
  } else if (C(crit::QuedaFirme) > 0) {
    codigo = cod::ConclusionQuedaFirme;
  } else if ((C(crit::LiderRivalSinSalida) > 0 && C(crit::LiderQuePasa) == SiguienteEnTurno) ||
             C(crit::LiderPasa) > 0) {
    codigo = cod::ConclusionHacePasarLiderRival;
  } else if (C(crit::LiderSinPaloCubierto) > 0 && h.alguno128NoPositivo) {
    codigo = cod::ConclusionCubrePaloFalloCompanero;
  } else if (C(crit::ReferenciaPropia) > 0) {
    codigo = cod::ConclusionAbrePaloFuerte;
  } else if (C(crit::ReferenciaRival) > 0) {
    codigo = cod::ConclusionCubrePaloRival;
  } else if (C(crit::CompaneroRespondeReferencia) > 0) {
    codigo = cod::ConclusionCompaneroResponde;
  }
  // This rung never sets nombrar, so it stays false and naming is left to the FichaElegidaNombrada
  // test in EscribeConclusiones.
  if (codigo == 0) return false;
  envia(codigo);
  return true;
}

// Nothing decisive: the first weaker reason, and whether the tile is then named.
void EleccionSinRazonDecisiva(const Hechos& h, bool& nombrar) {
  // Naming is the default; sin clears it for its codes while plain envia keeps it, and if no
  // branch holds the tile is still named.
  nombrar = true;
  const auto sin = [&](int codigo) {
    nombrar = false;
    envia(codigo);
  };
  // The chosen ReferenciaRival is at least 0, so the negative value must belong to another
  // candidate; likewise below, the chosen play holds more than one tile, so the candidate with
  // exactly 1 is a different one.
  const bool cubreRival = C(crit::ReferenciaRival) >= 0 && h.alguno135Negativo;
  const bool noQuedaSinPalo = C(crit::FichasPaloLibre) > 1 && h.alguno10Uno;
  if (C(crit::DobleAhorcableCuatro) > 0) {
    envia(cod::ConclusionDobleAntesDeFirme);
  } else if (C(crit::DobleAhorcableCinco) > 0) {
    envia(cod::ConclusionDobleAntesDeAhorcado);
  } else if (C(crit::DobleHacePasar) > 0) {
    envia(cod::ConclusionDobleHacePasar);
  } else if (MotivoEleccion == 9) {
    sin(cod::ConclusionBusquedaFinal);
  } else if (C(crit::UnicaFueraDeSalida) != 0) {
    sin(cod::ConclusionUnicaFueraDeSalida);
  } else if (C(crit::FichasPaloLibre) > 3) {
    envia(cod::ConclusionPaloLibreLargo);
  } else if (C(crit::AbrePrimerPalo) != 0) {
    envia(cod::ConclusionPaloPreferido);
  } else if (C(crit::BonoDoble) > 3) {
    // otra is the other of the first two candidates; with exactly two, as the test requires, it is
    // the only rival.
    const int otra = JugadaElegida == 1 ? 2 : 1;
    const bool ahorcaPropio = NumeroJugadasPosibles == 2 && C(otra, crit::AhorcaDoblePropio) == -400;
    envia(ahorcaPropio ? cod::ConclusionDobleAhoraOAhorcado : cod::ConclusionSueltaDoble);
  } else if (cubreRival && noQuedaSinPalo) {
    sin(cod::ConclusionNiPaloRivalNiFallo);
  } else if (cubreRival) {
    sin(cod::ConclusionNoAbrePaloRival);
  } else if (noQuedaSinPalo) {
    sin(cod::ConclusionNoQuedaSinPalo);
  } else if (h.paloMasLargo) {
    sin(cod::ConclusionPaloMasLargo);
  } else if (C(crit::PesoPaloLibre) > 0) {
    envia(cod::ConclusionPaloPrometedor);
  } else if (C(crit::CierraPaloCubierto) < 0) {
    envia(cod::ConclusionUltimaMixtaDelPalo);
  } else if (C(crit::RivalReabrePalo) >= 0 && h.alguno142Negativo) {
    sin(cod::ConclusionNoDaEntradaRival);
  }

  // This second ladder runs whatever the first one sent, so one of its codes can follow any weaker
  // reason.
  if (C(crit::AhorcaDobleRival) > 0) {
    envia(cod::ConclusionAhorcaDobleRival);
  } else if (NumeroJugada == 5 && Jugadas(3).TerceraSobreSalida != 0 &&
             JugadasPosibles(JugadaElegida, 1) == Jugadas(2).ValorB) {
    envia(cod::ConclusionCubrePaloRehusado);
  }
}

// Nothing written: the first fallback that holds.
void SinFrases(const Hechos& h, bool& nombrar) {
  nombrar = true;
  // Reached only when nothing was written; unlike the decisive rung, any non-zero MotivoEleccion
  // counts here.
  if (MotivoEleccion != 0) {
    nombrar = false;
    envia(cod::ConclusionBusquedaFinal);
  } else if (C(crit::LiderSinPaloCubierto) >= 0 && h.alguno128Negativo) {
    nombrar = false;
    envia(cod::ConclusionDejaPaloFalloRival);
  } else if (C(crit::LiderPasa) == 0 && h.alguno125Negativo) {
    envia(cod::ConclusionOtraHariaPasarCompanero);
  } else if (NumeroJugada > kUltimaJugadaSinBalance && !alguno(crit::Total, [](Integer v) { return v >= 0; })) {
    envia(cod::ConclusionNingunaBuena);
  } else {
    envia(cod::ConclusionNingunaDestaca);
  }
}

// Also an awkward double shed. Criterion 7 of a double is never 1 to 3, so
// this stays silent as the condition stands.
void SueltaDobleAlto() {
  const Integer B = JugadasPosibles(JugadaElegida, 2);
  if ((JugadasPorPalo(B) > 2 || B >= 4) && C(crit::BonoDoble) >= 1 && C(crit::BonoDoble) <= 3)
    envia(cod::ConclusionSueltaDobleAlto);
}

void JugadaGeneral() {
  const Hechos h = ReuneHechos();
  bool nombrar = false;
  // CierresDeOtros runs only when no decided line held; when it returns true the reasoned rungs
  // are skipped.
  if (!LineaDecidida(nombrar) && !CierresDeOtros()) {
    if (!EleccionRazonada(h)) EleccionSinRazonDecisiva(h, nombrar);
    // ContadorFrases counts what was written since EscribeConclusiones reset it, so 0 means every
    // rung above stayed silent.
    if (ContadorFrases == 0) {
      SinFrases(h, nombrar);
    } else {
      SueltaDobleAlto();
    }
  }
  if (nombrar) envia(cod::ConclusionNombraFicha);
}

QString Candidato(int c) { return QStringLiteral("%1/%2").arg(JugadasPosibles(c, 1)).arg(JugadasPosibles(c, 2)); }

// The chosen play first, then the others by total, the later candidate first on equal totals.
void OrdenDePreferencia() {
  vecino::AnadeTextoAna(QStringLiteral("  Orden de preferencia: "));
  vecino::AnadeTextoAna(Candidato(JugadaElegida));
  std::vector<int> otros;
  // Filling from the highest number down lets stable_sort keep the later candidate ahead on ties:
  // with 2 chosen and totals 5, 5, 7 for candidates 1, 3, 4, the list starts as 4, 3, 1 and stays
  // so.
  for (int c = NumeroJugadasPosibles; c >= 1; --c)
    if (c != JugadaElegida) otros.push_back(c);
  std::stable_sort(otros.begin(), otros.end(), [](int a, int b) { return C(a, crit::Total) > C(b, crit::Total); });
  for (int c : otros) vecino::AnadeTextoAna(QStringLiteral("  ") + Candidato(c));
  vecino::AnadeTextoAna(SaltoLinea + SaltoLinea);
}

}  // namespace

void EscribeConclusiones() {
  envia(cod::ConclusionCabecera);
  // Reset after the header is sent, so the test in JugadaGeneral sees only the play's own
  // conclusions.
  ContadorFrases = 0;
  // A lone candidate needs no reasons; a play number below 2 sends nothing after the header.
  if (NumeroJugadasPosibles == 1) {
    envia(cod::ConclusionUnicaJugable);
  } else if (NumeroJugada == 2) {
    SegundaJugada();
  } else if (NumeroJugada == 3) {
    TerceraJugada();
  } else if (NumeroJugada == 4) {
    CuartaJugada();
  } else if (NumeroJugada >= 5) {
    JugadaGeneral();
  }

  // The conclusions always name the tile they recommend.
  if (NumeroJugadasPosibles > 1 && FichaElegidaNombrada == vb::False) envia(cod::ConclusionNombraFicha);
  vecino::AnadeTextoAna(SaltoLinea + SaltoLinea);
  // The preference order is written only with three or more candidates and the conclusions box
  // marked.
  if (NumeroJugadasPosibles > 2 && SeccionAnalisisMarcada(kCasillaConclusiones)) OrdenDePreferencia();
}
