#pragma once
// The installation, display and print settings edited with the owner-drawn
// controls, and the flags that the text tables put back at start-up. The
// rules and per-seat settings the engine reads are in game_state.h. Booleans
// hold -1/0.

#include "vb.h"

// ---- Switches ----
extern vb::Boolean Sonido;
extern vb::Boolean MostrarVentanaAnalisis;
extern vb::Boolean MostrarBotonColorearFichas;
extern vb::Boolean MostrarBotonTutorDeJuego;
extern vb::Boolean ZoomSobreFichasPequenas;
extern vb::Boolean ImprimirMesaDeJuego;
extern vb::Boolean ImprimirDesarrolloDeLaMano;
extern vb::Boolean ImprimirAnalisisDeLaMano;

// ---- Selectors (1-based option numbers) ----
extern vb::Integer FichasVisiblesYaJugadas;      // 1 played tiles vanish, 2 they change colour
extern vb::Integer ListaDeJugadas;               // 1 always shown, 2 with the recorder
extern vb::Integer PosicionDeLaVentana;          // 1 by hand, 2 automatic
extern vb::Integer TipoDeDiseno;                 // 1 flat colour, 2 material, 3 tinted material
extern vb::Integer MiPuerto;                     // 1..3: a Cliente's local port is 49920 + MiPuerto
extern vb::Integer PuestoEnLaMesa;               // seat offered to an incoming network player

// ---- Numbers ----
extern vb::Integer AnchoImpresion;               // print width in millimetres
extern vb::Integer SaturacionDeColor;            // 0..100, strength of the cloth tint
extern vb::Integer Velocidad;                    // 0..100, scales every timed wait; 50 nominal

// ---- Run-time flags ----
extern vb::Boolean DialogoAbierto;               // a personalisation or rules dialog is open

// Everything above back to its program-start value: zero and false.
void ReiniciaAjustes();
