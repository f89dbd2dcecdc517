/*
 * Defines the table window's geometry, hand strips, boneyard block, line-layout working values and
 * window flags, and ReiniciaEstadoDisposicion, which sets each scalar to zero or vb::False and
 * gives each array its bounds with redim. Scalars have no initialiser and arrays are constinit, so
 * the arrays keep their default state until the reset sizes them, and any code that indexes them
 * has to run after it.
 */
#include "layout_state.h"

// The arrays are constant-initialised, so ReiniciaEstado may size them during
// static initialisation whichever file the program initialises first.

vb::Integer CentroMesaX;
vb::Integer CentroMesaY;
vb::Integer OrigenRepartoX;
vb::Integer OrigenRepartoY;
// constinit makes the compiler reject any initialiser that is not constant, so this array can only
// get its bounds at run time, through redim.
constinit vb::Array<vb::Integer> PosicionBotones;

vb::Integer AnalisisMinAncho;
vb::Integer AnalisisMinAlto;
vb::Integer AnalisisMinIzquierda;
vb::Integer AnalisisMinArriba;
vb::Boolean AnalisisMaximizada;
vb::Boolean ArrastrandoVentana;
vb::Integer PuntoAgarreX, PuntoAgarreY;
vb::Boolean RedimensionandoVentana;
vb::Integer AgarreBordeX, AgarreBordeY;

vb::Boolean ColorearFichas;
vb::Boolean PanelDatosDesplegado;
vb::Boolean PersonalAbierto;
vb::Boolean RetrocesoContinuo;
vb::Boolean AvanceContinuo;
vb::Boolean EsperaRespuestaEntrante;
vb::Boolean RespuestaEntrante;
vb::Boolean RetrocediendoJugada, AvanzandoJugada, RestaurandoPartida;
vb::Integer PrimeraJugadaLista;
vb::Boolean SubiendoLista, BajandoLista;
vb::Integer CursorGrabadora;

constinit vb::Array<vb::Boolean> ManoDePie;
constinit vb::Array<vb::Integer> PasoMano;
constinit vb::Array<vb::Integer> LargoMano;
// The strip limits are separate scalars per compass side, not arrays by seat, so code that works
// per seat has to pick the right group by name.
vb::Integer ManoOesteInicio, ManoOesteFin, ManoOesteBorde;
vb::Integer ManoNorteInicio, ManoNorteFin, ManoNorteBorde;
vb::Integer ManoEsteInicio, ManoEsteFin, ManoEsteBorde;
vb::Integer ManoSurInicio, ManoSurFin, ManoSurBorde;

vb::Integer PuntoX;
vb::Integer PuntoY;
vb::Integer OrigenX;
vb::Integer OrigenY;
vb::Integer PosicionIndicadorX;
vb::Integer PosicionIndicadorY;

vb::Integer LadoMonton;
constinit vb::Array<vb::Integer> FilasMonton;

vb::Integer FichaDibujoX;
vb::Integer FichaDibujoY;
vb::Integer FichaDibujoVertical;
vb::Integer CaraDibujo1X;
vb::Integer CaraDibujo1Y;
vb::Integer CaraDibujo2X;
vb::Integer CaraDibujo2Y;

void ReiniciaEstadoDisposicion() {
  CentroMesaX = CentroMesaY = 0;
  OrigenRepartoX = OrigenRepartoY = 0;
  // Bounds 0..9 give ten button tops; the reset sizes the array without filling any top, which
  // waits for the window to be laid out.
  PosicionBotones.redim(0, 9);

  AnalisisMinAncho = AnalisisMinAlto = AnalisisMinIzquierda = AnalisisMinArriba = 0;
  AnalisisMaximizada = vb::False;
  ArrastrandoVentana = RedimensionandoVentana = vb::False;
  PuntoAgarreX = PuntoAgarreY = AgarreBordeX = AgarreBordeY = 0;

  ColorearFichas = vb::False;
  PanelDatosDesplegado = vb::False;
  PersonalAbierto = vb::False;
  RetrocesoContinuo = vb::False;
  AvanceContinuo = vb::False;
  EsperaRespuestaEntrante = vb::False;
  RespuestaEntrante = vb::False;
  RetrocediendoJugada = AvanzandoJugada = RestaurandoPartida = vb::False;
  PrimeraJugadaLista = 0;
  SubiendoLista = BajandoLista = vb::False;
  CursorGrabadora = 0;

  // Seats 0..4 as in the game state, element 0 unused, so a seat number indexes the strip arrays
  // directly.
  ManoDePie.redim(0, 4);
  PasoMano.redim(0, 4);
  LargoMano.redim(0, 4);
  ManoOesteInicio = ManoOesteFin = ManoOesteBorde = 0;
  ManoNorteInicio = ManoNorteFin = ManoNorteBorde = 0;
  ManoEsteInicio = ManoEsteFin = ManoEsteBorde = 0;
  ManoSurInicio = ManoSurFin = ManoSurBorde = 0;

  PuntoX = PuntoY = OrigenX = OrigenY = 0;
  PosicionIndicadorX = PosicionIndicadorY = 0;

  LadoMonton = 0;
  // Only element 0 exists, the one that holds the rank count; the reset leaves no room for
  // anything beyond it.
  FilasMonton.redim(0, 0);

  FichaDibujoX = FichaDibujoY = FichaDibujoVertical = 0;
  CaraDibujo1X = CaraDibujo1Y = CaraDibujo2X = CaraDibujo2Y = 0;
}
