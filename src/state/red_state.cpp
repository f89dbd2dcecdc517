#include "red_state.h"

QString IdentidadPartida;
vb::Boolean PartidaRedRecuperable;
vb::Integer RespuestasRed;
QString CodigoRedRecibido;
QString CodigoRedLocal;
vb::Boolean ConexionAceptada;
vb::Array<vb::Boolean> JugadorConectado;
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
  JugadorConectado.redim(0, 4);
  PuestosConectados = 0;
  PuestosRemotos = 0;
  AtendiendoConexion = vb::False;
  DesconexionVoluntaria = vb::False;
  PartidaRedPerdida = vb::False;
}
