/*
 * Holds the network-play globals and the state of seats 1..3 of the Administrador's match. Each
 * named move, such as PuestoCortado, calls Mueve. Mueve asks Destino where the seat's current
 * state goes under that move and writes the new state only when the table allows it. A move the
 * table does not allow stops a debug build at an assertion and otherwise changes nothing. Readers
 * go through EstadoDelPuesto, and ReiniciaEstadoRed returns to no match identity with every seat
 * Libre.
 */
#include "red_state.h"

#include <array>
#include <optional>

#include <QtGlobal>

#include "game_state.h"

QString IdentidadPartida;
vb::Boolean PartidaRedRecuperable;
vb::Integer RespuestasRed;
QString CodigoRedRecibido;
QString CodigoRedLocal;
vb::Boolean ConexionAceptada;
namespace {
// Indexed by seat number. Element 0 is never used, since every access checks for 1..3.
std::array<EstadoPuesto, 4> estadosPuestos{};
}  // namespace
vb::Integer PuestosConectados;
vb::Integer PuestosRemotos;
vb::Boolean AtendiendoConexion;
vb::Boolean DesconexionVoluntaria;
vb::Boolean PartidaRedPerdida;

void ReiniciaEstadoRed() {
  // Eighteen '9' characters stand for "no unfinished match", as the header states.
  IdentidadPartida = QString(18, QLatin1Char('9'));
  PartidaRedRecuperable = vb::False;
  RespuestasRed = 0;
  CodigoRedRecibido.clear();
  CodigoRedLocal.clear();
  ConexionAceptada = vb::False;
  estadosPuestos.fill(EstadoPuesto::Libre);
  PuestosConectados = 0;
  PuestosRemotos = 0;
  AtendiendoConexion = vb::False;
  DesconexionVoluntaria = vb::False;
  PartidaRedPerdida = vb::False;
}

EstadoPuesto EstadoDelPuesto(vb::Integer Puesto) {
  // A seat outside 1..3, such as 0 or 4, reads as Libre, so it counts as free and never as
  // connected.
  return Puesto >= 1 && Puesto <= 3 ? estadosPuestos[static_cast<std::size_t>(Puesto)] : EstadoPuesto::Libre;
}

void FijaEstadoPuesto(vb::Integer Puesto, EstadoPuesto Estado) {
  // A seat number outside 1..3 is ignored without a word.
  if (Puesto >= 1 && Puesto <= 3) estadosPuestos[static_cast<std::size_t>(Puesto)] = Estado;
}

namespace {

enum class MovimientoPuesto { Admitido, Cortado, Perdido, Resuelta, AlOrdenador, Liberado };

// The seat's moves: from each state, where each move takes it; none where
// the move does not fit that state.
std::optional<EstadoPuesto> Destino(EstadoPuesto Desde, MovimientoPuesto M) {
  using E = EstadoPuesto;
  switch (M) {
    case MovimientoPuesto::Admitido:
      if (Desde == E::Libre) return E::Conectado;
      break;
    case MovimientoPuesto::Cortado:
      // A loss already waiting stands.
      if (Desde == E::Conectado || Desde == E::PerdidaEnEspera) return E::PerdidaEnEspera;
      break;
    case MovimientoPuesto::Perdido:
      if (Desde == E::PerdidaEnEspera) return E::Perdido;
      break;
    case MovimientoPuesto::Resuelta:
    case MovimientoPuesto::AlOrdenador:
      // Libre: network play freed it meanwhile, or the user hands back a seat it took from its Cliente.
      if (Desde == E::Perdido || Desde == E::Libre) return E::Libre;
      break;
    case MovimientoPuesto::Liberado:
      // Liberado fits every state, so this move never yields nullopt.
      return E::Libre;
  }
  // Reached by any move that does not fit its state. For example, Admitido from Conectado, Cortado
  // from Libre or Perdido, or Resuelta from Conectado.
  return std::nullopt;
}

// Carries move M out on seat Puesto; false when the table refuses it.
bool Mueve(vb::Integer Puesto, MovimientoPuesto M) {
  // A bad seat number is refused before Destino, so it never trips the assertion.
  if (Puesto < 1 || Puesto > 3) return false;
  const std::optional<EstadoPuesto> destino = Destino(EstadoDelPuesto(Puesto), M);
  // Only a debug build stops here; a release build falls through to the refusal below.
  Q_ASSERT_X(destino.has_value(), "EstadoPuesto", "a seat's move from a state it does not fit");
  if (!destino) return false;
  FijaEstadoPuesto(Puesto, *destino);
  return true;
}

}  // namespace

void PuestoAdmitido(vb::Integer Puesto) { Mueve(Puesto, MovimientoPuesto::Admitido); }

bool PuestoCortado(vb::Integer Puesto) {
  // The state is read before the move because afterwards both accepted paths end in
  // PerdidaEnEspera. From Conectado the call returns true. From PerdidaEnEspera the state stays
  // and the call returns false. From Libre the table refuses the move, and the call returns false.
  const bool esperaba = EstadoDelPuesto(Puesto) == EstadoPuesto::PerdidaEnEspera;
  return Mueve(Puesto, MovimientoPuesto::Cortado) && !esperaba;
}

void PuestoPerdido(vb::Integer Puesto) { Mueve(Puesto, MovimientoPuesto::Perdido); }

void PerdidaResuelta(vb::Integer Puesto) { Mueve(Puesto, MovimientoPuesto::Resuelta); }

void PuestoAlOrdenador(vb::Integer Puesto) {
  // Control 2 is set only when the move succeeds, that is from Perdido or Libre. A refused move
  // leaves the seat's control as it was.
  if (Mueve(Puesto, MovimientoPuesto::AlOrdenador)) ControlDelJuego(Puesto) = 2;
}

void PuestoLiberado(vb::Integer Puesto) { Mueve(Puesto, MovimientoPuesto::Liberado); }

bool ClienteDentro(vb::Integer Puesto) { return EstadoDelPuesto(Puesto) == EstadoPuesto::Conectado; }

bool PuestoLibre(vb::Integer Puesto) { return EstadoDelPuesto(Puesto) == EstadoPuesto::Libre; }

bool PuestoConConexion(vb::Integer Puesto) {
  const EstadoPuesto e = EstadoDelPuesto(Puesto);
  return e == EstadoPuesto::Conectado || e == EstadoPuesto::PerdidaEnEspera;
}

bool PuestoEsperaASuCliente(vb::Integer Puesto) {
  // Control 3 is the header's "Remoto". Any state but Libre counts, Perdido included: control 3
  // with PerdidaEnEspera gives true, and control 3 with Libre gives false.
  return ControlDelJuego(Puesto) == 3 && !PuestoLibre(Puesto);
}
