/*
 * Clears the player's knowledge tables and then runs the situation step that rebuilds them. It
 * also appends antecedent notes for the current play to a list that grows as needed.
 */
#include "knowledge.h"

#include "game_state.h"
#include "player_state.h"
#include "reasoning.h"

namespace {
constexpr int kNotasIniciales = 10;
constexpr int kCrecimientoNotas = 5;
}  // namespace

void AnalizaSituacion() {
  BorraConocimiento();
  vb::step([] { platform::fire(PasosJugador.Situacion); });
}

void BorraConocimiento() {
  FichasPorPalo.fill(0);
  DoblesEnMano.fill(0);
  PalosFallados.fill(vb::False);
  PalosAmbasPuntas.fill(vb::False);
  SinPensarExtremo.fill(vb::False);
  TieneUltimaDelPalo.fill(vb::False);
  JugadasPorPalo.fill(0);
  FichaJugada.fill(vb::False);
  PalosCubiertos.fill(0);
  PalosAbiertosPareja.fill(0);
  PalosAbiertos.fill(0);
  PuntosPalo.fill(0);
  NotasAntecedentes.redim(0, kNotasIniciales);
  // Before any play there is no record 1: the ends keep their seats.
  vb::step([] {
    const vb::Integer primero = Jugadas(1).Jugador;
    JugadorUltimoExtremo(1) = primero;
    JugadorUltimoExtremo(2) = primero;
  });
}

void AnotaAntecedente(vb::Integer Codigo, vb::Integer Param1, vb::Integer Param2) {
  int libre = 1;
  while (libre <= NotasAntecedentes.ubound() && NotasAntecedentes(libre).Jugada != 0) ++libre;
  // Example: with ten records and 1 to 9 used, libre is 10, which equals the bound, so the list
  // grows to 15 and the note goes in 10. With all ten used, libre is 11 and the list likewise
  // grows before the write.
  if (libre >= NotasAntecedentes.ubound())
    NotasAntecedentes.redimPreserve(NotasAntecedentes.ubound() + kCrecimientoNotas);
  NotasAntecedentes(libre) = NotaAntecedente{IndiceJugada, Codigo, Param1, Param2};
}
