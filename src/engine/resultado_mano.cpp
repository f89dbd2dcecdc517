#include "resultado_mano.h"

#include "game_state.h"

int PipsQueQuedan(int p) {
  int pips = 0;
  for (int h = 1; h <= HuecosMano(p); ++h)
    if (Manos(p, h, 3) == 0) pips += Manos(p, h, 1) + Manos(p, h, 2);
  return pips;
}

bool ResultadoDeAcuerdoConLaMano(const ResumenMano& Resultado) {
  if (Resultado.Salida != JugadorSalida || Resultado.Ganador != GanadorMano ||
      Resultado.ParejaGanadora != ParejaGanadoraMano)
    return false;
  if (PartidaImportada) return true;
  // Pair 1 is seats 2 and 4.
  const int pareja1 = PipsQueQuedan(2) + PipsQueQuedan(4), pareja2 = PipsQueQuedan(1) + PipsQueQuedan(3);
  if (Resultado.ParejaGanadora == 0 && Resultado.Puntos == 0) {
    // Nobody scored; an earlier build named the seat with fewest pips in a pairs' tie.
    return Resultado.Ganador == 0 || pareja1 == pareja2;
  }
  if (Resultado.ParejaGanadora == 0 && Resultado.Ganador == 0) return false;
  // Every seat's pips, or only the losing pair's.
  if (Resultado.Puntos == pareja1 + pareja2) return true;
  return (Resultado.ParejaGanadora == 1 && Resultado.Puntos == pareja2) ||
         (Resultado.ParejaGanadora == 2 && Resultado.Puntos == pareja1);
}
