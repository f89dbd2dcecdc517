#pragma once
// The print dialog `impresor`: three switches (the table, the list of plays
// of the hand, the analysis text), the printed width in millimetres, and the
// print, help and exit buttons. Printing leaves it open; the settings change
// at once and are kept with the others.

#include "control_array.h"
#include "controls.h"
#include "form.h"
#include "surface.h"
#include "vb.h"

class impresor : public platform::Form {
  Q_OBJECT

 public:
  impresor();
  ~impresor() override;

  ControlArray<platform::PictureBox> Pic_Buleano;  // 60..62
  ControlArray<platform::PictureBox> Pic_Spin;     // 84
  ControlArray<platform::TextBox> Tex_Spin;        // 84, inside its spin box
  platform::PictureBox Pic_BotImprimir;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;
  // Hidden and white: the print job composes its pages here.
  platform::Surface Pic_Imprimir;

  void DibujaObjetos();

  void Form_Load();
  void Form_Activate();
  void Pic_Buleano_MouseDown(vb::Integer Index);
  void Pic_Spin_MouseDown(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Spin_MouseMove(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Pic_Spin_MouseUp(vb::Integer Index, int Button, int Shift, int X, int Y);
  void Tex_Spin_KeyPress(vb::Integer Index, int& KeyAscii);
  void Tex_Spin_LostFocus(vb::Integer Index);
  // The print job: every page to the printer, or into one PDF file when no
  // printer is installed; the outcome is told in a message.
  void Pic_BotImprimir_Click();
  void Pic_BotImprimir_KeyPress(int& KeyAscii);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();
};

// The action of the table's options pop-up entry "Imprimir pantalla + datos":
// shows the print dialog modally over the table window.
void ImprimirPantallaYDatos();

// Where a print goes when no printer is installed: a new PDF file in the
// user's documents folder, or in the data folder when there is none.
QString FicheroImpresionPdf();
