/*
 * Picks the play of the seat in turn from the candidates in JugadasPosibles, whose criteria rows
 * in CriteriosJugada are already filled. EligeJugada runs the steps in a fixed order. First,
 * ComparaCierres and MarcaDoblesJuntoACierre add criteria. Next, EligePorCriterios totals each row
 * and sets JugadaElegida, and MarcaUnicaFueraDeSalida marks that choice. Then BuscaFinal decides
 * whether EligePorSimulacion may replace it from PuntosJugada and DiferenciaTantosMedios. Most
 * steps run inside vb::step, so a run-time fault drops only that step. The result ends in
 * MovimientoElegido as seat, two faces and side.
 */
#include "choice.h"

#include "contexto.h"
#include "criterios.h"
#include "game_state.h"
#include "player_hooks.h"
#include "player_state.h"
#include "reasoning.h"
#include "settings.h"
#include "tiles.h"

#include <cmath>
#include <cstdlib>

namespace {

// The first pass accepts only totals above this floor, and a fallback pass runs if none does.
constexpr int kMejorInicial = -9999;
constexpr int kNivelComparaCierres = 90;
constexpr int kNivelMaximo = 100;
constexpr int kNivelMargenes = 95;
constexpr int kJugadaMaximaSalida = 9;
constexpr int kFichasMaximasSinCuatro = 8;

// Short accessors to candidate c's criteria cell, endgame score and average margin; C returns a
// reference, so steps can write criteria through it.
vb::Integer& C(int c, int k) { return CriteriosJugada(c, k); }
float P(int c) { return PuntosJugada(c); }
float M(int c) { return DiferenciaTantosMedios(c); }

// The candidate's pip sum breaks ties on total; candidate 0, meaning none chosen yet, weighs 0.
int pips(int c) { return c == 0 ? 0 : JugadasPosibles(c, 1) + JugadasPosibles(c, 2); }

// Criteria 1..200 added one by one in 16 bits; an addition that would overflow is left out.
vb::Integer totalCriterios(int c) {
  vb::Integer total = 0;
  // Row reads below index a raw pointer by k, so the second dimension must start at 0 and reach
  // UltimoSumado.
  if (CriteriosJugada.lbound(2) != 0 || CriteriosJugada.ubound(2) < crit::UltimoSumado)
    throw vb::Error(vb::kSubscriptOutOfRange);
  const vb::Integer* fila = CriteriosJugada.row(c);
  // When the sizes alone stay in 16 bits no partial sum can leave them: every addition is kept.
  int suma = 0, tamano = 0;
  for (int k = crit::PrimerSumado; k <= crit::UltimoSumado; ++k) {
    suma += fila[k];
    tamano += std::abs(static_cast<int>(fila[k]));
  }
  // tamano bounds the magnitude of every partial sum: criteria 500, -300 and 200 give tamano 1000,
  // so suma 400 is returned directly.
  if (tamano <= 32767) return static_cast<vb::Integer>(suma);
  // Otherwise each addition is tried in order: with total 32000, adding 1000 is skipped, while
  // adding -500 is kept.
  for (int k = crit::PrimerSumado; k <= crit::UltimoSumado; ++k) {
    const long long suma = static_cast<long long>(total) + fila[k];
    if (vb::fits16(suma)) total = static_cast<vb::Integer>(suma);
  }
  return total;
}

// Closing candidates: the first two are compared above level 90.
void ComparaCierres(vb::Integer nivel) {
  // Only slots 1 and 2 are filled; slot 0 stays unused, and an empty slot holds candidate 0.
  int candidatos[3] = {0, 0, 0};
  vb::Integer puntosDoble[3] = {0, 0, 0};
  int k = 0;
  bool hayDobleGuardado = false;
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
    if (C(c, crit::GastaPaloCubierto) != 0) {
      ++k;
      // The list holds two; later closing candidates are not recorded.
      if (k <= 2) {
        candidatos[k] = c;
        vb::step([&] {
          const vb::Integer cara = JugadasPosibles(c, 1);
          // If the tile HallaIndiceFicha gives for the first face is unplayed, puntosDoble holds
          // twice that face, for example 12 for face 6.
          if (FichaJugada(HallaIndiceFicha(cara)) == vb::False) puntosDoble[k] = vb::fit16(2 * cara);
        });
      }
    }
    if (C(c, crit::DobleMejorGuardado) != 0) hayDobleGuardado = true;
  }
  // An empty entry writes to row 0, which belongs to no candidate.
  C(candidatos[1], crit::OtroCandidatoCierre) = static_cast<vb::Integer>(candidatos[2]);
  C(candidatos[2], crit::OtroCandidatoCierre) = static_cast<vb::Integer>(candidatos[1]);

  // The cross-links are written at any level; the comparison itself needs at least one candidate
  // and a level above 90.
  if (k == 0 || nivel <= kNivelComparaCierres) return;
  vb::Integer sa = 0, sb = 0, da = 0, db = 0;
  for (int i = 1; i <= 2; ++i) {
    // Each candidate is tried as a against the other as b, first before second; the first rule
    // that holds ends the function.
    const int a = candidatos[i], b = candidatos[3 - i];
    const auto E = [](int c, int lado) { return static_cast<long long>(EstimacionCandidato(c, lado)); };
    // A step whose sum overflows 16 bits leaves that value as it was, which is 0 on the first
    // round.
    vb::step([&] { sa = vb::fit16(E(a, 1) + E(a, 2)); });
    vb::step([&] { sb = vb::fit16(E(b, 1) + E(b, 2)); });
    vb::step([&] { da = vb::fit16(E(a, 2) - E(a, 1)); });
    vb::step([&] { db = vb::fit16(E(b, 2) - E(b, 1)); });
    vb::Integer regla = 0;
    // Rule 1 needs a positive closing score or no kept double, a larger estimate sum, and a
    // closing difference above the double's points. Rule 2 drops the last condition. Rule 3 wants
    // both scores negative, a smaller sum and a spread no larger.
    if ((C(a, crit::PuntuacionCierre) > 0 || !hayDobleGuardado) && sa > sb &&
        C(a, crit::DiferenciaCierre) > puntosDoble[i])
      regla = 1;
    else if (C(a, crit::PuntuacionCierre) > 0 && sa > sb)
      regla = 2;
    else if (C(a, crit::PuntuacionCierre) < 0 && C(b, crit::PuntuacionCierre) < 0 && sa < sb && da <= db)
      regla = 3;
    if (regla != 0) {
      C(a, crit::PreferenciaCierre) = regla;
      C(a, crit::PuntuacionCierre) = 600;
      C(b, crit::PuntuacionCierre) = -600;
      C(b, crit::DoblesTrasCierre) = -950;
      return;
    }
  }
}

// Beside a closing of kind 4, every double candidate is marked as better kept.
void MarcaDoblesJuntoACierre() {
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
    // Only the first candidate of closing kind 4 is needed; every double among the candidates is
    // then marked, and the search stops.
    if (C(c, crit::TipoCierre) != 4) continue;
    for (int j = 1; j <= NumeroJugadasPosibles; ++j)
      if (JugadasPosibles(j, 1) == JugadasPosibles(j, 2)) C(j, crit::DobleMejorGuardado) = 2;
    return;
  }
}

// The greatest total, the heavier tile on equal totals, the earlier on equal pips.
// When no total reaches the starting best, the same rule runs without that floor:
// the seat always gets one of its legal plays.
void EligePorCriterios() {
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) C(c, crit::Total) = totalCriterios(c);
  const auto elige = [](bool conSuelo) {
    int mejor = kMejorInicial;
    JugadaElegida = 0;
    for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
      // In the fallback pass the first candidate is taken whatever its total, so a choice is
      // always made.
      const bool primera = !conSuelo && JugadaElegida == 0;
      // Ties go to the larger pip sum, and the strict comparison keeps the earlier candidate on
      // equal pips: with equal totals, 6-5 (11 pips) beats 4-4 (8 pips).
      if (primera || C(c, crit::Total) > mejor || (C(c, crit::Total) == mejor && pips(c) > pips(JugadaElegida))) {
        mejor = C(c, crit::Total);
        JugadaElegida = static_cast<vb::Integer>(c);
      }
    }
  };
  elige(true);
  if (JugadaElegida == 0) elige(false);
  JugadaPorCriterios = JugadaElegida;
}

// The only candidate that does not join on the seat's own opening suit, early in the hand.
void MarcaUnicaFueraDeSalida(vb::Integer jugador) {
  int cuenta = 0;
  for (int c = 1; c <= NumeroJugadasPosibles; ++c)
    if (vecino::EsPaloSalida(jugador, JugadasPosibles(c, 1))) ++cuenta;
  // The mark needs several conditions together: exactly one candidate off the seat's opening suit,
  // the opening seat, play 9 or earlier, and that candidate as the choice.
  if (jugador == JugadorSalida && cuenta == NumeroJugadasPosibles - 1 && NumeroJugada <= kJugadaMaximaSalida &&
      !vecino::EsPaloSalida(jugador, JugadasPosibles(JugadaElegida, 1)))
    C(JugadaElegida, crit::UnicaFueraDeSalida) = 1;
}

bool BuscaFinal(vb::Integer jugador, vb::Integer nivel) {
  // The hand-size limit comes from the level: level 100 gives 4 and level 60 gives 2, while below
  // 60 the limit drops to 0.
  vb::Integer limite = static_cast<vb::Integer>(std::floor(nivel / 20.0) - 1);
  if (limite < 2) limite = 0;
  bool barrera = false;
  // With fewer than four players, any seat in state 1 holding more than 8 tiles blocks the search.
  if (NumeroJugadores < 4)
    for (int p = 1; p <= 4; ++p)
      if (EstadoDelJugador(p) == 1 && FichasEnMano(p) > kFichasMaximasSinCuatro) barrera = true;
  const int K = JugadaPorCriterios;
  return FichasEnMano(jugador) <= limite && NumeroJugadasPosibles > 1 && C(K, crit::GastaPaloCubierto) == 0 &&
         C(K, crit::LlaveDoble) <= 0 && !(ModoDeJuego == 2 && FichasEnMonton > RemanentesEnMonton) && !barrera;
}

// The endgame search may replace the criteria choice; MotivoEleccion records why.
void EligePorSimulacion(vb::Integer jugador, vb::Integer nivel, vb::Integer caracter) {
  vb::step([] { platform::fire(PasosJugador.SimulaFinalMano); });

  const int K = JugadaPorCriterios;
  int S = K;
  // The search starts from the criteria choice K. Another candidate replaces it only with a higher
  // score, or with an equal score and a larger margin.
  float mejorP = P(K);
  vb::Integer mejorM = 0, motivo = 0, maximoM = -999;
  int candidatoMaximoM = 0;
  vb::step([&] { mejorM = vb::cint(M(K)); });
  for (int c = 1; c <= NumeroJugadasPosibles; ++c) {
    if (P(c) > mejorP || (P(c) == mejorP && M(c) > mejorM)) {
      // Motivo is 1 for a higher score, 2 for an equal positive score won on margin, and 3 for an
      // equal score of 0 or less.
      motivo = P(c) > mejorP ? 1 : (P(c) <= 0 ? 3 : 2);
      mejorP = P(c);
      vb::step([&] { mejorM = vb::cint(M(c)); });
      S = c;
    }
    if (M(c) > maximoM) {
      vb::step([&] { maximoM = vb::cint(M(c)); });
      candidatoMaximoM = c;
    }
  }
  JugadaPorSimulacion = static_cast<vb::Integer>(S);

  const vb::Integer fichas = FichasEnMano(jugador);
  if (S != K) {
    // With every hand known, the search's own reason stands; otherwise only the narrower tests
    // below can adopt S.
    if (TodasLasManosConocidas()) MotivoEleccion = motivo;
    if (MotivoEleccion == 0 && P(K) <= 85 && P(S) == 100 && C(K, crit::DiferenciaCierre) <= 0 && nivel == kNivelMaximo)
      MotivoEleccion = 4;
    if (MotivoEleccion == 0) {
      const bool marcada = (C(S, crit::PuntuacionCierre) != 0 && C(S, crit::DiferenciaCierre) < 0) ||
                           C(S, crit::CierreAjenoPaloOtroExtremo) < 0 || C(S, crit::CierreAjenoPaloLibre) < 0;
      if (P(K) == 0 && P(S) > 0 && fichas == 2 && !marcada && nivel == kNivelMaximo && caracter == 3) {
        if (C(K, crit::PuntuacionCierre) == 0)
          MotivoEleccion = 5;
        else if (C(K, crit::DiferenciaCierre) <= 0)
          MotivoEleccion = 6;
        else if (C(K, crit::DiferenciaCierre) < 5 && P(S) == 100)
          MotivoEleccion = 7;
      }
    }
    if (MotivoEleccion == 0 && fichas == 2 && nivel == kNivelMaximo) {
      vb::step([&] {
        const vb::Integer diferencia = vb::fit16(static_cast<long long>(C(S, crit::Total)) - C(K, crit::Total));
        const vb::Integer distancia = vb::fit16(std::llabs(diferencia));
        // With two tiles left, S wins when the totals differ by less than 30 - 3 × caracter, plus
        // 2 in pairs; caracter 3 in pairs means less than 23.
        if (distancia < 30 - 3 * caracter + (ModoDeJuego == 1 ? 2 : 0)) MotivoEleccion = 8;
      });
    }
    // Absolute margins are compared: M(K) 5 and M(S) -7 qualify, since 7 exceeds 6.
    if (MotivoEleccion == 0 && P(S) == P(K) && std::fabs(M(S)) > 1.2f * std::fabs(M(K)) &&
        C(S, crit::DiferenciaCierre) >= 0 && nivel > kNivelMargenes)
      MotivoEleccion = 9;
    // JugadaPorSimulacion records S either way, but the choice changes only when a reason was
    // found.
    if (MotivoEleccion != 0) JugadaElegida = static_cast<vb::Integer>(S);
  }

  // A seat that wins every scored ending: the seat in turn, or one whose last tile is known.
  vb::Integer ganador = 0;
  vb::step([&] {
    vb::Integer p = jugador;
    // At most four seats are checked, starting from the seat in turn; the walk stops early on a
    // winner or when p returns to the seat.
    for (int vuelta = 0; vuelta < 4 && ganador == 0; ++vuelta) {
      if ((p == jugador || UltimaFichaConocida(p) != 0) && FinalesPorJugador(p) == TotalFinales) ganador = p;
      HallaJugadorSiguiente(p);
      if (p == jugador) break;
    }
  });
  if (ganador == 0) return;
  if (HayCierreEnFinales != vb::False) C(JugadaElegida, crit::FinalConCierre) = 1;
  bool mismoMargen = true;
  for (int c = 1; c <= NumeroJugadasPosibles; ++c)
    if (M(c) != maximoM) mismoMargen = false;
  // If every candidate shares the largest margin, the choice stays and is marked; otherwise the
  // largest-margin candidate takes over.
  if (mismoMargen) {
    C(JugadaElegida, crit::GanaTodosMismoMargen) = ganador;
  } else if (candidatoMaximoM != 0) {
    JugadaElegida = static_cast<vb::Integer>(candidatoMaximoM);
    C(JugadaElegida, crit::GanaTodosOtroMargen) = ganador;
  }
}

}  // namespace

void EligeJugada() {
  const vb::Integer jugador = JugadorEnTurno;
  vb::Integer nivel = 0, caracter = 0;
  vb::step([&] {
    nivel = NivelDelJuego(jugador);
    caracter = CaracterDelJugador(jugador);
  });

  vb::step([&] { ComparaCierres(nivel); });
  vb::step(MarcaDoblesJuntoACierre);
  EligePorCriterios();
  vb::step([&] { MarcaUnicaFueraDeSalida(jugador); });

  // These are reset before the search, so a turn without a search keeps no reason or simulated
  // play from an earlier turn.
  JugadaPorSimulacion = 0;
  MotivoEleccion = 0;
  bool busca = false;
  vb::step([&] { busca = BuscaFinal(jugador, nivel); });
  if (busca) vb::step([&] { EligePorSimulacion(jugador, nivel, caracter); });

  // The side is 2 when the first face matches ExtremosCarro(2), and 1 otherwise.
  const vb::Integer a = JugadasPosibles(JugadaElegida, 1), b = JugadasPosibles(JugadaElegida, 2);
  MovimientoElegido = {jugador, a, b, static_cast<vb::Integer>(a == ExtremosCarro(2) ? 2 : 1)};
  if (vecino::PuedeAconsejar()) vb::step([] { platform::fire(PasosJugador.EscribeConclusiones); });
}

bool BotoneraTutorVisible() {
  return ControlDelJuego(JugadorEnTurno) == 1 && MostrarBotonTutorDeJuego != vb::False && NumeroJugadasPosibles > 1 &&
         JugarEnRed == vb::False && GrabadoraEncendida == vb::False;
}

void AjustaBotoneraTutor() { vecino::MuestraBotoneraTutor(BotoneraTutorVisible()); }
