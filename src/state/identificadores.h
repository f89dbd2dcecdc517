#pragma once
// Numbers of the sounds and named pointers, shared by the logic that asks
// for them and the kit that plays and shows them.

#include "vb.h"

// Sounds (ids of resources/sounds/NN.wav).
constexpr vb::Integer SonidoFichaColocada = 1;   // 0.098 s
constexpr vb::Integer SonidoMoverFicha = 2;      // 0.153 s
constexpr vb::Integer SonidoFinMovimiento = 3;   // 0.255 s
constexpr vb::Integer SonidoTic = 4;             // 0.145 s
constexpr vb::Integer SonidoRepartoManual = 5;   // 0.116 s
constexpr vb::Integer SonidoPulsar = 6;          // 0.039 s
constexpr vb::Integer SonidoSoltar = 7;          // 0.048 s
constexpr vb::Integer SonidoBoton = 9;           // 0.021 s
constexpr vb::Integer SonidoPasa = 11;           // 0.168 s
constexpr vb::Integer SonidoJugada = 12;         // 0.460 s
constexpr vb::Integer SonidoPartidaGanada = 14;  // 3.743 s
constexpr vb::Integer SonidoNuevaMano = 15;      // 2.921 s

// Named pointers (below 20 the standard pointers).
constexpr vb::Integer CursorManoIndice = 21;
constexpr vb::Integer CursorManoVerde = 22;
constexpr vb::Integer CursorManoRoja = 23;
constexpr vb::Integer CursorGirar = 25;
constexpr vb::Integer CursorManoCerrada = 26;
constexpr vb::Integer CursorManoAbierta = 27;
constexpr vb::Integer CursorManCerCa = 30;
constexpr vb::Integer CursorManRojCa = 31;
constexpr vb::Integer CursorManVerCa = 32;
constexpr vb::Integer CursorIrDirecto = 33;
