#pragma once
// The button bar of the table window: a new match, the option dialogs, the
// hint, the statistics, scoreboard and history windows, the help, the chat,
// the tile colouring and leaving the program. A button whose pointer is the
// no-entry one refuses a press; hovering keeps that pointer up to date. The
// statistics' button, refused, says why.

#include <functional>

#include "hook.h"
#include "vb.h"

class VentanaMesa;

// Calls of the bar into windows and services built after it. Empty: the
// window does not open, the service does nothing.
struct HooksBotoneraMesa {
  // The modal windows of the buttons, each returning when it has closed.
  std::function<void()> MuestraPersonal;   // 2, personalisation
  std::function<void()> MuestraNormas;     // 3, rules of play
  std::function<void()> MuestraEstadis;    // 5, statistics of the hand
  std::function<void()> MuestraMarcador;   // 6, scoreboard
  std::function<void()> MuestraHistorico;  // 7, history of saved matches
  // Sets network play up in the role of the settings.
  std::function<void()> ConectaJuegoRed;
  // Ends network play and closes every connection.
  std::function<void()> CierraConexiones;
  // Network play lost a connection: a personalisation dialog open meanwhile
  // takes what the loss changed as no change of its user's.
  std::function<void()> PerdidaEnPersonal;
  // Runs Accion under the rules of the match in play: while the rules
  // dialog is open, those it opened with, not what its user has changed
  // there and not accepted yet; those that stand otherwise. Empty: those that stand.
  std::function<void(const std::function<void()>& Accion)> ConReglasDeLaPartida;
  // Ends the process once everything is saved and the window is unloaded.
  // Empty: the process ends at once with exit code 0, wherever the press came
  // from (a nested wait of the match loop included).
  std::function<void()> TerminaPrograma;
};

#define VR_HOOKS_BAR(X)                                                                                   \
  X(MuestraPersonal) X(MuestraNormas) X(MuestraEstadis) X(MuestraMarcador) X(MuestraHistorico) \
  X(ConectaJuegoRed) X(CierraConexiones) X(PerdidaEnPersonal) X(ConReglasDeLaPartida) X(TerminaPrograma)
VR_HOOK_LIST(HooksBotoneraMesa, VR_HOOKS_BAR);
#undef VR_HOOKS_BAR

extern HooksBotoneraMesa HooksBotonera;

void ReiniciaHooksBotonera();

// The situation before network play (the match of CodigoRestauracion) taken
// up again: that match reopened and resumed, none when there was none, or a
// new match when it was one nobody had played that nothing keeps, or one
// that has ended since.
void RestauraSituacionAnterior();

// Whether bar button Index refuses a press in the present state of the game.
bool BotonRechazado(vb::Integer Index);

// The press of button Index (1..11); the other arguments are not used.
void Pic_Boton_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
// Hovering over button Index: its pointer becomes no-entry while it is
// refused and the pointing hand when it is usable again.
void Pic_Boton_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
// Hovering over the bar's background: the default pointer, and the enlarged
// copy of a hand tile goes away.
void Pic_Botonera_MouseMove(int Button, int Shift, int X, int Y);

// A close request from the desktop (the window's close box, Alt+F4): it goes
// the way of the exit button, its refusals, its question and the saves
// included, and is refused without a word wherever that button is.
void PideCierreMesa();

// The session asks the program to end (a logout, a shutdown: SIGTERM or
// SIGHUP, see platform::onTerminationRequest): the exit with "Aceptar",
// nothing asked and no box shown. Where the exit button would be refused, or
// a window may hold another match (the history, the option dialogs), the
// match stays as the saves of play left it and nothing more is written.
void SalidaSinPreguntas();

// The hint of button 4: the computer's advice for the seat in turn shown as a
// blinking bulb beside the tile (and the arrow of its end when the tile fits
// both ends), or the pass signal when the seat cannot play.
void MuestraConsejoTutor();

// Connects the bar's mouse events. The window calls it once.
void PreparaBotonera(VentanaMesa& mesa);
