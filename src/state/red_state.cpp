#include "red_state.h"

QString IdentidadPartida;
vb::Boolean PartidaRedRecuperable;
vb::Integer RespuestasRed;
QString CodigoRedRecibido;
QString CodigoRedLocal;

void ReiniciaEstadoRed() {
  IdentidadPartida = QString(18, QLatin1Char('9'));
  PartidaRedRecuperable = vb::False;
  RespuestasRed = 0;
  CodigoRedRecibido.clear();
  CodigoRedLocal.clear();
}
