/*
 * Defines the tutor's shared analysis state at its start values; ReiniciaEstadoAnalisis puts each
 * back: the two sentence-end offsets to -1, the rest to zero, false or empty.
 */
#include "analisis_state.h"

constinit QString TextoAnalisis;
vb::Boolean ContinuaFrase = vb::False;
vb::Integer ContadorSujeto = 0;
vb::Integer ContadorFrases = 0;
vb::Boolean FichaElegidaNombrada = vb::False;
vb::Boolean NotaYaEscrita = vb::False;
// -1, not 0, means no such sentence ended, since 0 is a valid text offset.
vb::Long FinFraseLiderPareja = -1;
vb::Long FinAvisoCierre = -1;
vb::Integer FraseAvisoCierre = 0;
vb::Long InicioOpciones = 0;
vb::Long InicioConclusiones = 0;
vb::Integer PoseedorFicha = 0;
vb::Integer NumeroPosiblesPoseedores = 0;
constinit QString FrasePoseedor;
std::map<std::pair<const void*, int>, RedaccionUsada> RedaccionesUsadas;

void ReiniciaEstadoAnalisis() {
  TextoAnalisis.clear();
  ContinuaFrase = vb::False;
  ContadorSujeto = 0;
  ContadorFrases = 0;
  FichaElegidaNombrada = vb::False;
  NotaYaEscrita = vb::False;
  FinFraseLiderPareja = -1;
  FinAvisoCierre = -1;
  FraseAvisoCierre = 0;
  InicioOpciones = 0;
  InicioConclusiones = 0;
  PoseedorFicha = 0;
  NumeroPosiblesPoseedores = 0;
  FrasePoseedor.clear();
  RedaccionesUsadas.clear();
}
