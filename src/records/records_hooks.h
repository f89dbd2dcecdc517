#pragma once
// Calls from the records into subsystems built on top of them. Each hook is
// empty until its subsystem fills it; an empty hook does nothing, and one
// that answers gives the caller's default (platform::fire and platform::ask,
// hook.h). The message box is the engine's Hooks.MuestraMensaje.

#include "hook.h"
#include "vb.h"

#include <QString>

#include <functional>

struct RecordsHooks {
  // The table window once no match is in progress: its drawing cleared, the
  // "Continuar" button and the turn box hidden, the score box, the game-data
  // panel and the recorder panel (ModoGrabadora is already 1) redrawn.
  std::function<void()> MesaSinPartida;
  // Value 0..2 of the analysis section check box Indice (71..73) of the table window.
  std::function<int(int Indice)> ValorSeccionAnalisis;
  // Sets that check box; a value it does not take throws the check box's vb::Error.
  std::function<void(int Indice, int Valor)> PoneSeccionAnalisis;
  // Unloads the splash window before the start-up asks a question.
  std::function<void()> DescargaCareta;
  // The caption of owner-drawn control IdControl as the dialogs show it.
  std::function<QString(int IdControl)> TituloControl;
  // The disk as tests need it, full or read-only: the errno that writing the
  // file at Ruta meets (0: none), and the bytes free for this user on the
  // disk of Carpeta (negative: unknown). Empty, the system answers.
  std::function<int(const QString& Ruta)> FalloEscritura;
  std::function<qint64(const QString& Carpeta)> EspacioLibre;
  // Each step of taking the data folder's lock (a registros::PasoBloqueo),
  // for the tests that cut a start short there.
  std::function<void(int Paso)> PasoBloqueo;
  // The errno that the flock of the data folder's lock meets (0: none), for
  // the tests of a disk that refuses locks. Empty, the system answers.
  std::function<int()> FalloCerrojo;
};

#define VR_HOOKS_RECORDS(X)                                                                                  \
  X(MesaSinPartida) X(ValorSeccionAnalisis) X(PoneSeccionAnalisis) X(DescargaCareta) X(TituloControl) \
      X(FalloEscritura) X(EspacioLibre) X(PasoBloqueo) X(FalloCerrojo)
VR_HOOK_LIST(RecordsHooks, VR_HOOKS_RECORDS);
#undef VR_HOOKS_RECORDS

extern RecordsHooks HooksRegistros;

// Empties every hook.
void ReiniciaHooksRegistros();

// Shows a message box through Hooks.MuestraMensaje (with its help topic when
// the program gave one); with the hook empty nothing is shown.
void AvisaUsuario(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                  vb::Integer Ayuda = 0);
