/*
 * Defines the display, print and installation settings and their reset to zero and false. The
 * settings table gives them their real defaults and ranges.
 */
#include "settings.h"

vb::Boolean Sonido;
vb::Boolean MostrarVentanaAnalisis;
vb::Boolean MostrarBotonColorearFichas;
vb::Boolean MostrarBotonTutorDeJuego;
vb::Boolean ZoomSobreFichasPequenas;
vb::Boolean ImprimirMesaDeJuego;
vb::Boolean ImprimirDesarrolloDeLaMano;
vb::Boolean ImprimirAnalisisDeLaMano;

vb::Integer FichasVisiblesYaJugadas;
vb::Integer ListaDeJugadas;
vb::Integer PosicionDeLaVentana;
vb::Integer TipoDeDiseno;
vb::Integer MiPuerto;
vb::Integer PuestoEnLaMesa;

vb::Integer AnchoImpresion;
vb::Integer SaturacionDeColor;
vb::Integer Velocidad;

// The only global here that the settings table has no row for, so no default or file column
// touches it.
vb::Boolean DialogoAbierto;

// Zero lies below the 1-based range of every selector, so until defaults or the settings file are
// applied each selector names no option.
void ReiniciaAjustes() {
  Sonido = vb::False;
  MostrarVentanaAnalisis = vb::False;
  MostrarBotonColorearFichas = vb::False;
  MostrarBotonTutorDeJuego = vb::False;
  ZoomSobreFichasPequenas = vb::False;
  ImprimirMesaDeJuego = vb::False;
  ImprimirDesarrolloDeLaMano = vb::False;
  ImprimirAnalisisDeLaMano = vb::False;

  FichasVisiblesYaJugadas = 0;
  ListaDeJugadas = 0;
  PosicionDeLaVentana = 0;
  TipoDeDiseno = 0;
  MiPuerto = 0;
  PuestoEnLaMesa = 0;

  AnchoImpresion = 0;
  SaturacionDeColor = 0;
  Velocidad = 0;

  DialogoAbierto = vb::False;
}
