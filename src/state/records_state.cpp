/*
 * Defines the match-record globals and ReiniciaEstadoRegistros, which puts each back to zero,
 * false or empty.
 */
#include "records_state.h"

vb::Integer AnalisisIzquierda;
vb::Integer AnalisisArriba;
vb::Integer AnalisisAncho;
vb::Integer AnalisisAlto;
vb::Integer GiroPuestos;
QString CarpetaDatos;
vb::Boolean DatosSinEscritura;
vb::Boolean DiscoLlenoAvisado;
QString FalloAvisado;
QString CodigoEnAjustes;
QMap<QString, QMap<int, QString>> RegistrosSinGrabar;
QString CodigoAjenoAvisado;

void ReiniciaEstadoRegistros() {
  AnalisisIzquierda = 0;
  AnalisisArriba = 0;
  AnalisisAncho = 0;
  AnalisisAlto = 0;
  GiroPuestos = 0;
  CarpetaDatos.clear();
  DatosSinEscritura = vb::False;
  DiscoLlenoAvisado = vb::False;
  FalloAvisado.clear();
  CodigoEnAjustes.clear();
  // Any records that a failed save held back are dropped here along with the rest.
  RegistrosSinGrabar.clear();
  CodigoAjenoAvisado.clear();
}
