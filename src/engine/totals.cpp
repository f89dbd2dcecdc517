/*
 * Derives every score from the hand summaries instead of from running counters. LeeResultado
 * decides which side a hand goes to, and SumaTotales adds the hands into an array shaped like
 * Tanteo. GanadorPorTanteo picks the side at the top. HallaClasificacion ranks from those totals
 * and, in the individual mode, uses up Tanteo while doing so.
 */
#include "totals.h"

#include <algorithm>

namespace {
constexpr vb::Integer kTanteoMaximo = 999;
constexpr vb::Integer kSinPuntos = -999;
}  // namespace

vb::Integer CalculaDecenas(vb::Integer Tantos) {
  // Floor division, so that 0 points give 0 tens.
  const int t = Tantos - 1;
  const int cociente = t >= 0 ? t / 10 : -((-t + 9) / 10);
  return vb::fit16(cociente + 1);
}

LecturaResultado LeeResultado(const ResumenMano& Resumen) {
  LecturaResultado l;
  // A winner outside 1..4 counts as none. When no pair is named, a seat's win gives its pair only
  // if it scored points.
  const bool asiento = Resumen.Ganador >= 1 && Resumen.Ganador <= 4;
  if (asiento) l.Ganador = Resumen.Ganador;
  if (Resumen.ParejaGanadora == 1 || Resumen.ParejaGanadora == 2) {
    l.Pareja = Resumen.ParejaGanadora;
  } else if (asiento && Resumen.Puntos != 0) {
    l.Pareja = ParejaJugador(Resumen.Ganador);
  }
  if (ModoDeJuego != 2) {
    l.Lado = l.Pareja;
    // When the losing pair scores, 3 - Lado swaps the pair: a hand won by pair 1 is entered for
    // pair 2.
    if (l.Lado != 0) l.Anotado = ParejaQueSeAnotaLosTantos == 2 ? vb::fit16(3 - l.Lado) : l.Lado;
  } else {
    l.Lado = l.Ganador;
    l.Anotado = l.Lado;
  }
  if (l.Lado != 0) l.Puntos = Resumen.Puntos;
  return l;
}

namespace {

// Adds hands 1..NumManos into Totales (cleared first), indexed as Tanteo.
void SumaTotales(vb::Array<vb::Integer>& Totales, vb::Integer NumManos) {
  Totales.fill(0);
  // Summaries stop at the last hand the list holds; later hands have none.
  const int manos = std::min<int>(NumManos, ResumenesManos.ubound());
  for (int h = 1; h <= manos; ++h) {
    const LecturaResultado l = LeeResultado(ResumenesManos(h));
    // Anotado 0 skips the hand, so element 0 of the totals stays 0.
    if (l.Anotado == 0) continue;
    const vb::Integer valor = SistemaDeAnotacion == 1 ? CalculaDecenas(l.Puntos) : l.Puntos;
    Totales(l.Anotado) = vb::fit16(Totales(l.Anotado) + valor);
  }
  // The cap is applied once, after the whole sum, not hand by hand.
  for (int i = 1; i <= 4; ++i) Totales(i) = std::min(Totales(i), kTanteoMaximo);
}

}  // namespace

std::array<vb::Integer, 5> TotalesHastaMano(vb::Integer NumManos) {
  vb::Array<vb::Integer> totales(0, 4);
  SumaTotales(totales, NumManos);
  std::array<vb::Integer, 5> salida{};
  for (int i = 0; i <= 4; ++i) salida[static_cast<std::size_t>(i)] = totales(i);
  return salida;
}

void CalculaTotales(vb::Integer NumManos) { SumaTotales(Tanteo, NumManos); }

vb::Integer GanadorPorTanteo(const std::array<vb::Integer, 5>& Totales, vb::Integer Decisivo) {
  const bool parejas = ModoDeJuego != 2;
  const int ultimo = parejas ? 2 : 4;
  const auto juega = [parejas](int p) { return parejas || EstadoDelJugador(p) == 1; };
  const auto total = [&Totales](int p) { return Totales[static_cast<std::size_t>(p)]; };
  // Where the losing pair scores, the pair with fewer points leads.
  const bool menosGana = parejas && ParejaQueSeAnotaLosTantos == 2;
  int mejor = 0;
  for (int p = 1; p <= ultimo; ++p)
    if (juega(p) && (mejor == 0 || (menosGana ? total(p) < total(mejor) : total(p) > total(mejor)))) mejor = p;
  if (mejor == 0) return 0;
  int enCabeza = 0;
  for (int p = 1; p <= ultimo; ++p)
    if (juega(p) && total(p) == total(mejor)) ++enCabeza;
  if (enCabeza == 1) return static_cast<vb::Integer>(mejor);
  // Example: pairs level at 100, Decisivo 2 gives 2 and Decisivo 0 gives 0.
  if (Decisivo >= 1 && Decisivo <= ultimo && juega(Decisivo) && total(Decisivo) == total(mejor)) return Decisivo;
  return 0;
}

vb::Integer GanadorDeLaPartida(vb::Integer NumManos) {
  if (PartidaEnCurso) return 0;
  return GanadorPorTanteo(TotalesHastaMano(NumManos), ParejaGanadoraPartida);
}

void HallaClasificacion(vb::Integer NumManos) {
  // The winner is computed from the summaries, not from Tanteo, so the -999 marks written below do
  // not change it.
  const vb::Integer ganador = GanadorDeLaPartida(NumManos);
  CalculaTotales(NumManos);
  Clasificacion& c = ClasificacionFinal;
  if (ModoDeJuego == 1) {
    // Seat orders for the pair mode: when pair 1 wins, seats 2, 4, 3, 1; otherwise 3, 1, 2, 4.
    static constexpr vb::Integer kGanaPareja1[5] = {0, 2, 4, 3, 1};
    static constexpr vb::Integer kGanaPareja2[5] = {0, 3, 1, 2, 4};
    // A match with no winner, in play or drawn, lists pair 2 first.
    const vb::Integer* orden = ganador == 1 ? kGanaPareja1 : kGanaPareja2;
    for (int k = 1; k <= 4; ++k) c.Puesto(k) = orden[k];
    const vb::Integer mayor = std::max(Tanteo(1), Tanteo(2)), menor = std::min(Tanteo(1), Tanteo(2));
    // Rank 1 gets the higher pair total where the winning pair scores, and the lower where the
    // losing pair does.
    c.Puntos(1) = ParejaQueSeAnotaLosTantos == 1 ? mayor : menor;
    c.Puntos(2) = ParejaQueSeAnotaLosTantos == 1 ? menor : mayor;
    c.Puntos(3) = 0;
    c.Puntos(4) = 0;
    return;
  }
  for (int k = 1; k <= NumeroJugadores; ++k) {
    vb::Integer mejor = kSinPuntos, elegido = 0;
    // On equal totals the match's winner ranks first, then the higher-numbered seat.
    for (int p = 1; p <= 4; ++p) {
      const bool antes = Tanteo(p) > mejor || (Tanteo(p) == mejor && (elegido == 0 || elegido != ganador));
      if (EstadoDelJugador(p) == 1 && antes) {
        mejor = Tanteo(p);
        elegido = static_cast<vb::Integer>(p);
      }
    }
    c.Puesto(k) = elegido;
    c.Puntos(k) = mejor;
    // Marking the ranked seat with -999 drops it from later rounds, so this is a selection sort
    // that consumes Tanteo.
    Tanteo(elegido) = kSinPuntos;
  }
  for (int k = NumeroJugadores + 1; k <= 4; ++k) {
    c.Puesto(k) = 0;
    // Ranks past NumeroJugadores have no seat and -99 points.
    c.Puntos(k) = -99;
  }
}
