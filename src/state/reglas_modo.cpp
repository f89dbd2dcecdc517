/*
 * Maps the two pair-dependent rule lists onto the options the current mode offers.
 */
#include "reglas_modo.h"

#include "game_state.h"

namespace {

// The last option of either list in "Individual".
constexpr vb::Integer kUltimaIndividual = 3;
constexpr vb::Integer kUltimaParejas = 5;

}  // namespace

vb::Integer ReglaDelModo(vb::Integer Valor) {
  // Options 4..5 are the pair ones. With ModoDeJuego 2, a value of 4 becomes 1, while 3 or 6 stay
  // as they are.
  const bool deParejas = Valor > kUltimaIndividual && Valor <= kUltimaParejas;
  return ModoDeJuego == 2 && deParejas ? vb::Integer{1} : Valor;
}

void AjustaReglasAlModo() {
  GanadorSiHayEmpate = ReglaDelModo(GanadorSiHayEmpate);
  TurnoDeSalida = ReglaDelModo(TurnoDeSalida);
}
