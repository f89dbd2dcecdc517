#pragma once
// The game's own message box: every notice, question and error goes
// through MuestraMensaje. It shows the modal window mensajes with a title, a
// text of a stated number of lines, one of the button sets of kit_state.h and,
// when a help topic is given, a help button. The answer is left in
// RespuestaMensaje (kit_state.h): true for "Aceptar" and "Guardar", and always
// with set 1. It is the answer to this box, whatever boxes handlers showed
// while it was up.
//
// Keys: Return, keypad Enter and the space bar press "Aceptar" or "Guardar";
// Escape takes the answer that keeps things as they are; any other key does
// nothing. A box with "Salir" alone closes on any key.

#include <QObject>
#include <QString>

#include <functional>

#include "controls.h"
#include "form.h"
#include "kit_state.h"
#include "vb.h"

// Shows the box and returns when it has been closed. Mensaje holds its own
// line breaks and Lineas counts them; Ayuda 0 shows no help button. A box
// still open (a handler that runs meanwhile may ask for another) is closed
// first and this one takes its place.
void MuestraMensaje(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                    vb::Integer Ayuda = 0);

// A box is up: its user is reading it. What would end the match or its
// connections under it (a lost seat, a close, a leave) waits for its answer,
// so that a question is never answered unasked by a box taking its place.
// A box shown as one that gives way (CajaQueCede) does not count.
bool CajaEnPantalla();
// While it stands, the next box shown is a question its caller asks again,
// with what changed, when another box takes its place before it is
// answered: it gives way to what waits for boxes to be answered.
class CajaQueCede {
 public:
  CajaQueCede();
  ~CajaQueCede();
  CajaQueCede(const CajaQueCede&) = delete;
  CajaQueCede& operator=(const CajaQueCede&) = delete;
};
// Accion runs from a posted call once no box is up (after the box up now
// has been answered, or soon with none), unless Dueno has gone by then; one
// such action at a time, in the order they were asked for.
void TrasLaCaja(QObject* Dueno, std::function<void()> Accion);

// The main window, once it exists: the box puts its pointer back to the
// default and hands it the help it opens.
void RegistraVentanaPrincipal(platform::Form* mesa);
// That window, or nullptr before it registers: the owner of the other modal windows.
platform::Form* VentanaPrincipal();

// The box itself, made anew for every message. Its layout runs when it loads
// and reads LineasMensaje, BotonesMensaje and AyudaMensaje.
class mensajes : public platform::Form {
  Q_OBJECT

 public:
  mensajes();

  platform::Label Tex_Titulo;
  platform::Label Tex_Mensaje;
  platform::PictureBox Pic_BotAceptar;
  platform::PictureBox Pic_BotCancelar;
  platform::PictureBox Pic_BotGuardar;
  platform::PictureBox Pic_BotBorrar;
  platform::PictureBox Pic_BotSalir;
  platform::PictureBox Pic_BotAyuda;

  // Where the box keeps its own answer.
  vb::Boolean* Respuesta = nullptr;
  // A newer box takes its place before its user answered: it closes with the
  // answer that keeps things as they are, as when the desktop closes it.
  void Abandona();

 private:
  void Form_Load();
  void Form_KeyDown(int& KeyCode, int Shift);
  void Pic_BotAceptar_MouseDown();
  void Pic_BotCancelar_MouseDown();
  void Pic_BotGuardar_MouseDown();
  void Pic_BotBorrar_MouseDown();
  void Pic_BotSalir_MouseDown();
  void Pic_BotAyuda_MouseDown();
  void cierraCon(vb::Boolean respuesta);
  // The answer of this box, also left in RespuestaMensaje.
  void responde(vb::Boolean respuesta);
  // The answer that keeps things as they are: "Cancelar", or "Aceptar" in
  // set 4; "Guardar" (never "Borrar"); true with "Salir".
  vb::Boolean respuestaQueConserva() const;
  // A set with two answers to choose from.
  bool esPregunta() const;
  // The box closes without a choice (the desktop's close, a newer box): that answer, without a sound.
  void respondeSinElegir();

  // This box's own set: BotonesMensaje may already belong to a newer box.
  vb::Integer botones_ = 0;

 public:
  // Shown after CajaQueCede.
  bool cede = false;
};
