#include "red_state.h"

#include <array>

#include "game_state.h"

QString IdentidadPartida;
vb::Boolean PartidaRedRecuperable;
vb::Integer RespuestasRed;
QString CodigoRedRecibido;
QString CodigoRedLocal;
vb::Boolean ConexionAceptada;
namespace {
std::array<EstadoPuesto, 4> estadosPuestos{};
}  // namespace
vb::Integer PuestosConectados;
vb::Integer PuestosRemotos;
vb::Boolean AtendiendoConexion;
vb::Boolean DesconexionVoluntaria;
vb::Boolean PartidaRedPerdida;

void ReiniciaEstadoRed() {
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
  return Puesto >= 1 && Puesto <= 3 ? estadosPuestos[static_cast<std::size_t>(Puesto)] : EstadoPuesto::Libre;
}

void FijaEstadoPuesto(vb::Integer Puesto, EstadoPuesto Estado) {
  if (Puesto >= 1 && Puesto <= 3) estadosPuestos[static_cast<std::size_t>(Puesto)] = Estado;
}

void PuestoAdmitido(vb::Integer Puesto) { FijaEstadoPuesto(Puesto, EstadoPuesto::Conectado); }

bool PuestoCortado(vb::Integer Puesto) {
  if (EstadoDelPuesto(Puesto) != EstadoPuesto::Conectado) return false;
  FijaEstadoPuesto(Puesto, EstadoPuesto::PerdidaEnEspera);
  return true;
}

void PuestoPerdido(vb::Integer Puesto) { FijaEstadoPuesto(Puesto, EstadoPuesto::Perdido); }

void PerdidaResuelta(vb::Integer Puesto) {
  if (EstadoDelPuesto(Puesto) == EstadoPuesto::Perdido) FijaEstadoPuesto(Puesto, EstadoPuesto::Libre);
}

void PuestoLiberado(vb::Integer Puesto) { FijaEstadoPuesto(Puesto, EstadoPuesto::Libre); }

bool ClienteDentro(vb::Integer Puesto) { return EstadoDelPuesto(Puesto) == EstadoPuesto::Conectado; }

bool PuestoLibre(vb::Integer Puesto) { return EstadoDelPuesto(Puesto) == EstadoPuesto::Libre; }

bool PuestoConConexion(vb::Integer Puesto) {
  const EstadoPuesto e = EstadoDelPuesto(Puesto);
  return e == EstadoPuesto::Conectado || e == EstadoPuesto::PerdidaEnEspera;
}

bool PuestoEsperaASuCliente(vb::Integer Puesto) {
  return ControlDelJuego(Puesto) == 3 && !PuestoLibre(Puesto);
}
