/*
 * Decides whether the tutor writes analysis for the turn and sends each analysis code to the
 * writer of its range. Advice needs ModoDeJuego equal to kParejas, the seat in turn under manual
 * control and holding more than one tile, and neither ConsejoTutor nor GrabadoraEncendida set.
 * Each range is further gated by its box in the analysis section. RedactaAnalisis is the entry
 * point, and the state and platform reads run inside vb::step, so a raised error yields no prose.
 */
#include "redacta_analisis.h"

#include "analysis_hooks.h"
#include "codigos_analisis.h"
#include "game_state.h"
#include "player_state.h"

namespace {

constexpr vb::Integer kParejas = 1;
constexpr vb::Integer kManual = 1;

bool Entre(int v, int desde, int hasta) { return v >= desde && v <= hasta; }

}  // namespace

bool PuedeAconsejar() {
  bool puede = false;
  // If a read raises, puede stays false and no advice is given.
  vb::step([&] {
    puede = ModoDeJuego == kParejas && ControlDelJuego(JugadorEnTurno) == kManual &&
            FichasEnMano(JugadorEnTurno) > 1 && !ConsejoTutor && !GrabadoraEncendida;
  });
  return puede;
}

bool SeccionAnalisisMarcada(int Casilla) {
  int valor = 0;
  // A failed hook call leaves valor at 0, so the box counts as unmarked.
  vb::step([&] { valor = platform::ask(HooksAnalisis.ValorSeccionAnalisis, 0, Casilla); });
  return valor != 0;
}

Redactor DestinoAnalisis(vb::Integer Codigo) {
  if (!PuedeAconsejar()) return Redactor::Ninguno;
  bool varias = false;
  // Evaluated separately from PuedeAconsejar so the option header and the no-play line can still
  // pass the option range's test.
  vb::step([&] { varias = FichasEnMano(JugadorEnTurno) > 1; });
  // The ranges in this order; the opening lead shares the conclusions' box.
  if (Entre(Codigo, cod::PrimeraSalida, cod::UltimaSalida))
    return SeccionAnalisisMarcada(kCasillaConclusiones) ? Redactor::Salida : Redactor::Ninguno;
  if (Entre(Codigo, cod::PrimerAntecedente, cod::UltimoAntecedente))
    return SeccionAnalisisMarcada(kCasillaAntecedentes) ? Redactor::Antecedente : Redactor::Ninguno;
  if (Entre(Codigo, cod::PrimeraOpcion, cod::UltimaOpcion)) {
    // The header of an option and the line of a seat with no play are written even with one tile.
    const bool siempre = Codigo == cod::OpcionCabecera || Codigo == cod::OpcionSinJugada;
    return ModoDeJuego == kParejas && (varias || siempre) && SeccionAnalisisMarcada(kCasillaOpciones)
               ? Redactor::Opcion
               : Redactor::Ninguno;
  }
  if (Entre(Codigo, cod::PrimeraConclusion, cod::UltimaConclusion))
    return varias && SeccionAnalisisMarcada(kCasillaConclusiones) ? Redactor::Conclusion : Redactor::Ninguno;
  return Redactor::Ninguno;
}

void RedactaAnalisis(vb::Integer Codigo, vb::Integer P1, vb::Integer P2, vb::Integer P3, vb::Integer P4) {
  // Contained here as well: nothing a writer raises reaches the player.
  vb::step([&] {
    switch (DestinoAnalisis(Codigo)) {
      case Redactor::Antecedente: RedactaAntecedente(Codigo, P1, P2); break;
      case Redactor::Opcion: RedactaOpcion(Codigo, P1, P2, P3, P4); break;
      case Redactor::Conclusion: RedactaConclusion(Codigo, P1, P2); break;
      case Redactor::Salida: RedactaSalida(Codigo, P1, P2); break;
      case Redactor::Ninguno: break;
    }
  });
}
