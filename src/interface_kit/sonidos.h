#pragma once
// The game's sound effects, heard only while the Sonido setting is on. One
// sound plays at a time: a new one stops the one playing.

#include <QByteArray>

#include <memory>

#include "identificadores.h"
#include "vb.h"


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
