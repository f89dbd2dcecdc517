#pragma once
// The game's sound effects, heard only while the Sonido setting is on. One
// sound plays at a time: a new one stops the one playing.

#include <QByteArray>

#include <memory>

#include "vb.h"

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

// Plays sound Id. Modo 1 plays in the background and returns at once; any
// other mode returns when the sound has ended, processing no window events
// meanwhile. Failures are passed over. With no audio device nothing is
// heard, but a call that waits still lasts the sound's length, so the game
// keeps its pace.
void ReproduceSonido(vb::Integer Modo, vb::Integer Id);

// Where the sounds are heard.
class SalidaAudio {
 public:
  virtual ~SalidaAudio() = default;
  // Stops the sound being heard, if any.
  virtual void detiene() = 0;
  // Starts a whole WAV file held in memory; with no device, nothing happens.
  virtual void reproduce(const QByteArray& wav) = 0;
};

// Puts another output in place of the default audio device; nullptr goes
// back to the device. Tests listen through it.
void FijaSalidaAudio(std::unique_ptr<SalidaAudio> salida);
