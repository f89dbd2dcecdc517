#include "files_state.h"

vb::Integer ErrorFichero;
vb::Integer TexturaTapiz;
vb::Long ColorTapiz;
QString IPAdministrador;
QString RegistroIni;

void ReiniciaEstadoFicheros() {
  ErrorFichero = 0;
  TexturaTapiz = 0;
  ColorTapiz = 0;
  IPAdministrador.clear();
  RegistroIni.clear();
}
