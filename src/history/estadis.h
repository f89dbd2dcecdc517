#pragma once
// The statistics of the hand in play: six tables counted from the plays so
// far and printed once, while the window loads (tiles laid per seat; suits
// cut, shown and passed; the chart of the 28 tiles; laid and unlaid tiles per
// suit; the seats' average points; the tiles that could go at each open end).
// The window sizes and frames itself from what was printed and closes on a
// key that types a character or on its exit button. It changes nothing
// outside itself.

#include <vector>

#include "controls.h"
#include "form.h"
#include "vb.h"

class estadis : public platform::Form {
  Q_OBJECT

 public:
  estadis();

  // While Estadisticas prints, its pen; afterwards the width and height the content asks for.
  vb::Integer PosX = 0;
  vb::Integer PosY = 0;

  platform::PictureBox Texto;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;

  // Sizes, centres and frames the window from PosX and PosY, and places its buttons.
  void DibujaFondo();
  // Counts the hand so far, prints the six tables into Texto, then DibujaFondo.
  void Estadisticas();

  void Form_KeyPress(int& KeyAscii);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();

 private:
  void Form_Load();
};

// The seats that take part, from Inicio on in the order of play. A start
// that does not take part (or no seat yet) gives way to the next seat that
// does, and the walk takes at most four steps, so it ends whatever it starts from.
std::vector<vb::Integer> AsientosDesde(vb::Integer Inicio);

// Shows the statistics modally over the table window and returns when it has closed.
void MuestraEstadis();
