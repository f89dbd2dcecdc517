#pragma once
// The scoreboard of the match in play: one line per finished hand (its
// number, the seat that led it, the points and the pair or seat credited),
// eighteen hands a page, and the totals under the last hand. In the pairs
// mode it is a handwritten score pad; in the individual mode a printed
// report on continuous paper that slides up out of its slot. The window only
// reads the match; the totals it recomputes are the finished hands' own.

#include <QImage>

#include "controls.h"
#include "form.h"
#include "vb.h"

// The page button under the mouse, 0 none, 1 first, 2 previous, 3 next, 4
// last: written by a strip's hover handler, read by its press handler. The
// history window's page buttons share it.
extern vb::Integer BotonPagina;

// Where page button b takes a view whose first line is Actual: to Primera, a
// page of Paso back or on, or to Ultima; any other b leaves it.
inline vb::Integer PasaPagina(int b, vb::Integer Actual, int Paso, vb::Integer Primera, vb::Integer Ultima) {
  switch (b) {
    case 1: return Primera;
    case 2: return static_cast<vb::Integer>(Actual - Paso);
    case 3: return static_cast<vb::Integer>(Actual + Paso);
    case 4: return Ultima;
    default: return Actual;
  }
}

class marcador : public platform::Form {
  Q_OBJECT

 public:
  marcador();

  // Hands shown, first and last hand of the page, first hand of the last
  // page, and the pointer last given to the page strip.
  vb::Integer NumManos = 0;
  vb::Integer PrimeraMano = 0;
  vb::Integer UltimaMano = 0;
  vb::Integer PrimeraManoFinal = 0;
  vb::Integer CursorMostrado = 0;

  platform::PictureBox Pic_Puntos;   // the score pad (pairs)
  platform::Surface Pic_Numeros;     // the handwritten digits, 14 x 14 each
  platform::PictureBox Pic_Informe;  // the report's frame and slot (individual)
  platform::PictureBox Pic_Papel;    // the report's paper, inside Pic_Informe
  platform::PictureBox Pic_BotAdeAtr;
  platform::PictureBox Pic_BotAyuda;
  platform::PictureBox Pic_BotSalir;

  // Draws the page that starts at PrimeraMano in the layout of ModoDeJuego.
  void ListaPag();

  void Pic_BotAdeAtr_MouseMove(int Button, int Shift, int X, int Y);
  void Pic_BotAdeAtr_MouseDown(int Button, int Shift, int X, int Y);
  void Pic_BotAyuda_MouseDown();
  void Pic_BotSalir_MouseDown();

 private:
  void Form_Load();
  void Form_Activate();
  void ListaPareja();
  void ListaIndividual();
};

// The score pad's sheet (290 x 107) and the digit strip (140 x 14), as the
// program carries them.
QImage HojaMarcador();
QImage NumerosMarcador();

// Shows the scoreboard modally over the table window and returns when it has closed.
void MuestraMarcador();
