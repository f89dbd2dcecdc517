#pragma once
// Calls from the engine into subsystems that are built on top of it (the
// drawing of the table, the computer player, the records, the network, the
// message box). Each hook is empty until its subsystem fills it; an empty
// hook does nothing, and one that answers gives the caller's default
// (platform::fire and platform::ask, hook.h). The hooks that the records and
// the table window call too live here, the lowest place they all see.

#include <QString>

#include <functional>

#include "hook.h"
#include "types.h"
#include "vb.h"

// Controls of the table window that the deal shows and hides.
enum class ControlMesa {
  Pic_Grabadora,         // the move-recorder panel
  Pic_BotoneraTutor,     // the hint button frame
  Pic_Analisis,          // the analysis window
  Pic_BotoneraColorear,  // the tile-colouring switch frame
  Pic_Pulsador74,        // "Resto de fichas al azar", shown during a manual deal
  Pic_Info,              // the notice panel
  // ---- Shown and hidden by the match loop ----
  Pic_TexTurno,          // the turn box
  Ima_FlechaIzq,         // the end-choice arrows
  Ima_FlechaDer,
};

struct EngineHooks {
  // Shows the pass signal of JugadorEnTurno.
  std::function<void()> SenalaPase;

  // ---- The deal: waits, sounds and the message box ----
  // A pass of a loop that waits for the user or another computer: processes
  // the pending window events, sleeping until one comes when none is
  // pending. While it is empty such a wait never ends.
  std::function<void()> ProcesaEventos;
  // Processes the window events pending now and returns at once.
  std::function<void()> ProcesaEventosPendientes;
  std::function<void(vb::Integer Modo, vb::Integer Id)> ReproduceSonido;
  std::function<void(vb::Integer Ms)> Espera;
  // The kit's modal message box (also the records' messages): title, text,
  // number of text lines, button set (1 "Salir"), help topic (0: no "Ayuda"
  // button). It leaves the answer in RespuestaMensaje.
  std::function<void(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                     vb::Integer Ayuda)>
      MuestraMensaje;

  // ---- The deal: the table window ----
  // Clears what is drawn on the table; the cloth stays.
  std::function<void()> BorraDibujoMesa;
  // Repaints the table window now.
  std::function<void()> RefrescaVentanaMesa;
  std::function<void(ControlMesa Control, vb::Boolean Visible)> MuestraControlMesa;
  // Gives the table window the standard pointer Id (0 default, 11 hourglass).
  std::function<void(vb::Integer Id)> PunteroMesa;
  std::function<void()> OcultaBotonContinuar;
  std::function<void()> DibujaTanteo;
  std::function<void()> CalculaDisposicionManos;
  // Whether the analysis window is to show for the seat in turn; it places the
  // window when it is. The deal, the match loop and the table window ask it.
  // Empty: the window stays hidden.
  std::function<vb::Boolean()> DecideVentanaAnalisis;
  std::function<void(vb::Boolean ConSonido)> DibujaFichasReparto;
  std::function<void(vb::Integer Jugador)> DibujaMano;
  std::function<void()> DibujaRotulosJugadores;
  std::function<void(vb::Boolean BocaArriba)> DibujaMonton;
  // The notice panel; it appends the waiting time to Mensaje.
  std::function<void(const QString& Titulo, QString& Mensaje, vb::Integer Lineas)> MuestraAviso;
  // The click prompt for the leader under TurnoDeSalida Regla (2, 4 or 5):
  // shows it, waits for the click and takes it away, leaving the seat clicked
  // in JugadorBajoRaton.
  std::function<void(vb::Integer Regla)> PreguntaJugadorSalida;

  // ---- The deal: computer player and records ----
  std::function<void()> AnalizaSituacion;
  // RegistroMano from the current hand.
  std::function<void()> CodificaDatosMano;
  // The hands and boneyard of RegistroMano in this computer's seat numbering.
  std::function<void()> CargaDatosManoRed;
  // This computer's seat for a seat of the Administrador; empty: the same seat.
  std::function<vb::Integer(vb::Integer Jugador)> HallaPuesto;

  // ---- The deal: network (each Mensaje a whole frame) ----
  std::function<void(const QString& Mensaje)> EnviaATodos;
  // Through a Cliente's connection to its Administrador.
  std::function<void(const QString& Mensaje)> EnviaWSCliente;
  // A Cliente's connection still takes what it sends: its user is not
  // leaving and its Administrador's close has not come. Empty: it does.
  std::function<bool()> EnvioAbiertoAlAdministrador;
  // Through the Administrador's connection to the Cliente at seat Puesto
  // (1..3); the caller sends only to a seat whose Cliente is connected
  // (EstadoDelPuesto).
  std::function<void(vb::Integer Puesto, const QString& Mensaje)> EnviaWSServidor;
  // A message at the front of ColaRed that its connection had no right to
  // send (another seat's play or decision, a play not in the hand): it is
  // dropped, and the connection Origen is closed with Motivo told to the user.
  std::function<void(vb::Integer Origen, const QString& Motivo)> RechazaMensajeRed;
  // A Cliente: applies the header and the new match at the front of ColaRed,
  // which wait their turn behind the plays sent before them. False while a
  // new match it applied waits to begin (the rest of the queue is that
  // match's), or a header was refused and the connection closed. Empty, or on
  // the Administrador: nothing to apply.
  std::function<bool()> AtiendeColaRed;
  // A Cliente's new match as it begins: applies the header its Administrador
  // began it with, the next one sent after the match was announced. False
  // while it has not come. Empty, or no new match announced: true.
  std::function<bool()> TomaCabeceraNuevaPartida;
  // The network work file holds the match in memory (TrabajoRedDeLaPartida).
  std::function<bool()> TrabajoRedDeLaPartida;
  // It holds that match at the play it stands at (TrabajoRedEnLaJugada).
  std::function<bool()> TrabajoRedEnLaJugada;
  // The match in memory is a network match in play (not a local one a
  // set-up runs over); empty: taken as one.
  std::function<bool()> PartidaDeRedEnJuego;
  // The Administrador: a seat's loss, or its own user's leave, waits for a
  // place to act (SalidaDeRedEnEspera). Empty: none.
  std::function<bool()> SalidaDeRedEnEspera;

  // ---- The match loop, the end of a hand and of the match, starting and resuming ----
  // The computer player's analysis of the turn of JugadorEnTurno.
  std::function<void()> AnalizaJugada;
  // Blinks the hand of the seat to move.
  std::function<void()> ParpadeaMano;
  // Moves the tile just drawn from the boneyard to the hand.
  std::function<void()> AnimaRobo;
  // Before a tile is laid (RealizaMovimiento): may point at it in the hand.
  std::function<void(const Movimiento& M)> SenalaJugada;
  // After a tile was turned, recorded and applied: shows it on the line.
  std::function<void(const Movimiento& M)> MuestraJugada;
  // Waits for the user's choice of end for a tile that fits both; answers it.
  std::function<vb::Integer()> EsperaEleccionExtremo;
  // Draws the "Continuar" button (which starts the local wait).
  std::function<void(vb::Integer Estado)> DibujaBotonContinuar;
  // Gives the "Continuar" button the standard pointer Id.
  std::function<void(vb::Integer Id)> PunteroBotonContinuar;
  std::function<void()> DibujaTurno;
  // Draws the recorder panel Pic_Grabadora in the mode ModoGrabadora (after a
  // play, on the table's redraw, after a jump back). While it is empty the
  // panel is never shown (GrabadoraDisponible).
  std::function<void()> DibujaGrabadora;
  std::function<void()> ActivaGrabadora;
  std::function<void()> RefrescaMesa;
  std::function<void()> DibujaDatosPartida;
  // Draws the victory sign beside the hand of Jugador and shows it.
  std::function<void(vb::Integer Jugador)> DibujaMarcaVictoria;
  // The records: the match file and the match codes.
  std::function<void(const QString& Codigo, vb::Boolean SoloCabecera)> GrabaPartida;
  // Deletes the match file of Codigo from the data folder; a code that names
  // no match file deletes nothing, and a file already gone is no failure.
  std::function<void(const QString& Codigo)> BorraPartida;
  std::function<void()> CierraPartida;
  // Keeps the match as far as it has gone, for an end without the exit: the
  // settings name it once it begins or changes, and ConMano saves the hand.
  std::function<void(vb::Boolean ConMano)> GuardaPartidaEnCurso;
  std::function<void()> GuardaPartidaModificada;
  std::function<QString()> HallaCodigoPartida;
  // Whether the file of Codigo holds a match other than the network match in
  // memory, the player told once; then the match's new code of its own.
  std::function<bool(const QString& Codigo)> FicheroDeOtraPartida;
  std::function<void()> TomaCodigoPropio;
  std::function<QString(const QString& Codigo)> FormateaFecha;
  std::function<QString(const QString& Titulo)> CentraTitulo;
  // The network: the header of the match to every Cliente (during the set-up
  // only of the new match it has announced).
  std::function<void()> EnviaDatosGeneralesRed;
};

#define VR_HOOKS_ENGINE(X)                                                                                    \
  X(SenalaPase) X(ProcesaEventos) X(ProcesaEventosPendientes) X(ReproduceSonido) X(Espera) X(MuestraMensaje) X(BorraDibujoMesa)             \
  X(RefrescaVentanaMesa) X(MuestraControlMesa) X(PunteroMesa) X(OcultaBotonContinuar) X(DibujaTanteo)          \
  X(CalculaDisposicionManos) X(DecideVentanaAnalisis) X(DibujaFichasReparto) X(DibujaMano)                     \
  X(DibujaRotulosJugadores) X(DibujaMonton) X(MuestraAviso) X(PreguntaJugadorSalida) X(AnalizaSituacion)       \
  X(CodificaDatosMano) X(CargaDatosManoRed) X(HallaPuesto) X(EnviaATodos) X(EnviaWSCliente) X(EnvioAbiertoAlAdministrador)                    \
  X(EnviaWSServidor) X(AnalizaJugada) X(ParpadeaMano) X(AnimaRobo) X(SenalaJugada)        \
  X(MuestraJugada) X(EsperaEleccionExtremo) X(DibujaBotonContinuar) X(PunteroBotonContinuar) X(DibujaTurno) X(DibujaGrabadora)  \
  X(ActivaGrabadora) X(RefrescaMesa) X(DibujaDatosPartida) X(DibujaMarcaVictoria) X(GrabaPartida)              \
  X(CierraPartida) X(BorraPartida) X(GuardaPartidaEnCurso) X(GuardaPartidaModificada) X(HallaCodigoPartida) X(FicheroDeOtraPartida) X(TomaCodigoPropio) X(FormateaFecha) X(CentraTitulo)           \
  X(EnviaDatosGeneralesRed) X(RechazaMensajeRed) X(AtiendeColaRed) X(TomaCabeceraNuevaPartida) X(PartidaDeRedEnJuego) X(TrabajoRedDeLaPartida) X(TrabajoRedEnLaJugada) \
  X(SalidaDeRedEnEspera)
VR_HOOK_LIST(EngineHooks, VR_HOOKS_ENGINE);
#undef VR_HOOKS_ENGINE

extern EngineHooks Hooks;

// Empties every hook.
void ReiniciaHooks();