/*
 * Defines the settings and match file state; the reset zeroes the failure number and the cloth
 * texture and colour, clears both unsaved-settings flags and empties every text, the settings
 * record included.
 */
#include "files_state.h"

vb::Integer ErrorFichero;
vb::Integer TexturaTapiz;
vb::Long ColorTapiz;
QString IPAdministrador;
QString RegistroIni;
vb::Boolean AjustesSinGuardar;
vb::Boolean AvisoAjustesSinGuardar;
QString LecturaAvisada;
QString CodigoDescartado;

void ReiniciaEstadoFicheros() {
  ErrorFichero = 0;
  TexturaTapiz = 0;
  ColorTapiz = 0;
  IPAdministrador.clear();
  RegistroIni.clear();
  AjustesSinGuardar = vb::False;
  AvisoAjustesSinGuardar = vb::False;
  LecturaAvisada.clear();
  CodigoDescartado.clear();
}
