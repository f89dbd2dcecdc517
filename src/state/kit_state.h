#pragma once
// Shared state of the interface kit: the pointer shown, the start of a timed
// wait, the last message box and its answer. Also the main window's metrics
// that the message box centres itself by. Booleans hold -1/0.

#include "vb.h"

// ---- Pointers ----
// Id of the pointer last given with PoneCursor; mouse handlers also write it
// (0 or -1) to end an interaction, so that the next move sets the pointer again.
extern vb::Integer CursorActual;

// ---- Timed waits ----
// Millisecond clock reading the next wait counts from; 0 when none is set.
extern vb::Long BaseEspera;

// ---- Message box ----
// Button sets. Each has an answer that keeps things as they are: the one that
// Escape and the desktop's close take.
constexpr vb::Integer kBotonesSalir = 1;             // "Salir"
constexpr vb::Integer kBotonesAceptarCancelar = 2;   // "Aceptar", "Cancelar"; "Cancelar" keeps
constexpr vb::Integer kBotonesGuardarBorrar = 3;     // "Guardar", "Borrar"; "Guardar" keeps
// "Aceptar", "Cancelar" as set 2, for a question whose "Cancelar" throws work
// away or starts anew: "Aceptar" keeps.
constexpr vb::Integer kBotonesAceptarConserva = 4;

extern vb::Integer LineasMensaje;     // text lines of the last box
extern vb::Integer BotonesMensaje;    // button set of the last box
extern vb::Integer AyudaMensaje;      // help topic of the last box; 0 none
extern vb::Boolean RespuestaMensaje;  // true for "Aceptar", "Guardar" and set 1
// The session asked the program to end (a logout, a shutdown): nobody is left
// to answer, so no box is shown and each one takes "Aceptar" or "Guardar".
extern vb::Boolean MensajesSinRespuesta;
// This computer is leaving a network match and still lays what it was sent
// before: no timed wait pauses, no tile blinks or travels.
extern vb::Boolean SinAnimaciones;

// ---- Main window metrics (0 until the main window is laid out) ----
extern vb::Integer AnchoVentana;      // width of the main window
extern vb::Integer AnchoMesa;         // width of the table area
extern vb::Integer AltoMesa;          // height of the table area

// Everything above back to its program-start value: zero and false.
void ReiniciaEstadoKit();
