#pragma once
// Geometry of the table window: the metrics fixed when the window is laid
// out, the hand strips, the boneyard block and the working values of the
// layout of the line of play. Also a few flags of the window that no other
// state file declares yet. Position procedures leave their results in the
// shared values below; the caller reads them right after the call.

#include "vb.h"

// ---- Window metrics (AnchoVentana, AnchoMesa and AltoMesa are in kit_state.h) ----
extern vb::Integer CentroMesaX;
extern vb::Integer CentroMesaY;
extern vb::Integer OrigenRepartoX;           // top-left corner of the manual-deal grid
extern vb::Integer OrigenRepartoY;
extern vb::Array<vb::Integer> PosicionBotones;  // 0..9: tops of the bar buttons

// ---- The analysis window reduced to its title bar ----
extern vb::Integer AnalisisMinAncho;
extern vb::Integer AnalisisMinAlto;
extern vb::Integer AnalisisMinIzquierda;
extern vb::Integer AnalisisMinArriba;
extern vb::Boolean AnalisisMaximizada;       // shown in full rather than reduced
// A drag by the title bar, and where in the window the pointer took it.
extern vb::Boolean ArrastrandoVentana;
extern vb::Integer PuntoAgarreX, PuntoAgarreY;
// A size handle held, and the pointer's offset inside it at the press.
extern vb::Boolean RedimensionandoVentana;
extern vb::Integer AgarreBordeX, AgarreBordeY;

// ---- Window flags ----
extern vb::Boolean ColorearFichas;           // tile colouring on (kept in the settings file)
extern vb::Boolean PanelDatosDesplegado;     // game-data panel open (kept in the settings file)
extern vb::Boolean PersonalAbierto;          // the personalisation dialog is open
extern vb::Boolean RetrocesoContinuo;        // the recorder runs backwards on its own
extern vb::Boolean AvanceContinuo;           // the recorder runs forwards on its own
extern vb::Boolean EsperaRespuestaEntrante;  // the in-table prompt for an incoming player waits for its answer
extern vb::Boolean RespuestaEntrante;        // its answer: true "Sí", false "No"
// The recorder's one-step buttons held while their step runs (drawn pressed).
extern vb::Boolean RetrocediendoJugada, AvanzandoJugada, RestaurandoPartida;
// The recorder panel's list: the play on its first line, the arrow held, and
// the pointer its hover wants (0 the default, 21 over an active control).
extern vb::Integer PrimeraJugadaLista;
extern vb::Boolean SubiendoLista, BajandoLista;
extern vb::Integer CursorGrabadora;

// ---- Hand strips, per seat 0..4 ----
extern vb::Array<vb::Boolean> ManoDePie;     // drawn standing
extern vb::Array<vb::Integer> PasoMano;      // pixels from one slot to the next
extern vb::Array<vb::Integer> LargoMano;     // slots x step
// First and last pixel along each strip, and its inner edge.
extern vb::Integer ManoOesteInicio, ManoOesteFin, ManoOesteBorde;
extern vb::Integer ManoNorteInicio, ManoNorteFin, ManoNorteBorde;
extern vb::Integer ManoEsteInicio, ManoEsteFin, ManoEsteBorde;
extern vb::Integer ManoSurInicio, ManoSurFin, ManoSurBorde;

// ---- Results of the position procedures (AnchoArea and AltoArea are in table_state.h) ----
extern vb::Integer PuntoX;
extern vb::Integer PuntoY;
extern vb::Integer OrigenX;
extern vb::Integer OrigenY;
extern vb::Integer PosicionIndicadorX;
extern vb::Integer PosicionIndicadorY;

// ---- The boneyard block ----
extern vb::Integer LadoMonton;               // side 1..4 it lies along
extern vb::Array<vb::Integer> FilasMonton;   // element 0: ranks of the block

// ---- The tile last laid out on the line (FichaDibujoAncho, -Alto, -OrigenX: table_state.h) ----
extern vb::Integer FichaDibujoX;
extern vb::Integer FichaDibujoY;
extern vb::Integer FichaDibujoVertical;
extern vb::Integer CaraDibujo1X;
extern vb::Integer CaraDibujo1Y;
extern vb::Integer CaraDibujo2X;
extern vb::Integer CaraDibujo2Y;

// Everything above back to its program-start value: zero and false.
void ReiniciaEstadoDisposicion();
