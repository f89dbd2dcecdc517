#pragma once
// The chat of a network match: the log of every line exchanged since the
// program started, and the modal window mensared that shows it and sends a
// new line. A line is a 214-character record: the sender's name (columns
// 1-9), the time "hh:mm" (10-14) and the text (15-214), each blank-padded.

#include <QString>

#include "controls.h"
#include "form.h"
#include "vb.h"

inline constexpr int kLargoNombreMensaje = 9;
inline constexpr int kLargoTextoMensaje = 200;
// Lines the log keeps at most; past it the oldest line goes.
inline constexpr int kMaximoMensajesRed = 5000;

// A chat record from a sender's name, a time "hh:mm" and a text, each cut to
// its columns.
QString RegistroMensajeRed(const QString& Nombre, const QString& Hora, const QString& Texto);

// Stores Linea in the first free entry of the log (growing it by 50 when that
// was the last) and shows the log again.
void AnadeMensajeRed(const QString& Linea);
// Rebuilds the received-lines box from the log; creates the window without
// showing it.
void MuestraMensajesRed();
// The log as the window shows it.
QString TextoMensajesRed();

// Shows mensared modally and returns when it has closed.
void MuestraMensared();
bool MensaredVisible();

class mensared : public platform::Form {
  Q_OBJECT

 public:
  mensared();

  platform::Label Tex_Titulo;
  platform::Label Label2;
  platform::TextBox Txt_Recibidos;
  platform::Label Label1;
  platform::TextBox Txt_Enviar;
  platform::PictureBox Pic_Enviar;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;

  void Pic_Enviar_MouseDown();
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();

 private:
  void Form_Load();
  void Form_Activate();
  void Txt_Enviar_Change();
};

// The one chat window, made on first use.
mensared& Mensared();
