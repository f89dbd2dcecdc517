#pragma once
// The "Continuar" button of the button bar, through which the match loop
// waits for the local user: drawing it starts the wait, pressing it (or a key
// on the table) ends it. Its caption tells what a press does: carry on, let
// the computer make a seat's play, or, in the recorder, that the hand is over.

#include <QString>

#include "vb.h"

class VentanaMesa;

// The two lines of the caption for the present state of the hand, untrimmed;
// Segunda is empty when there is only one line.
void TextosBotonContinuar(QString& Primera, QString& Segunda);

// Draws the button released (or pressed, Estado 2) with its caption in
// yellow, shows it and starts the local wait (EsperaJugadorLocal). With the
// recorder on the pointer over it is the no-entry one. On a network Cliente
// during a hand it does nothing at all.
void DibujaBotonContinuar(vb::Integer Estado);

// The caption again from the names and controls now in force, when the
// button shows while the local wait is on; no wait starts.
void RotulaBotonContinuar();

// Hides the button and ends the local wait.
void OcultaBotonContinuar();

// The press: while the local wait is on and the recorder off, a click sound,
// the pressed face for a moment, and the wait (and the network wait) ends;
// the button then hides unless plays pause between turns. Hides the options
// pop-up in any case. The arguments are not used.
void Pic_BotContinuar_MouseDown(int Button, int Shift, int X, int Y);

// A key on the table. Ctrl+C, "q", "Q" and Esc do nothing (Esc hides the
// options pop-up), nor does any key while a text box holds the focus (the
// match title being edited, the analysis text). Any other key presses "Continuar"
// when the seat in turn is a computer seat, or played by hand outside a
// network match, or no hand is in progress; with no match in progress it
// then also opens the personalisation dialog (bar button 2).
void Form_KeyPress(int& KeyAscii);

// Connects the button's press and the table's keys. The window calls it once.
void PreparaBotonContinuar(VentanaMesa& mesa);
