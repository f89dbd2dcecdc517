#pragma once
// The fixed text tables of the game (captions, seat colours) and
// InicializaTextos, which fills them at start-up together with the option
// texts and limits and puts a few run-time flags back. Element 0 of each
// table stays empty unless said otherwise. The names of values, suits and
// months are constant tables of the shared state (nombres.h).

#include "nombres.h"
#include "vb.h"

#include <QString>

extern vb::Array<QString> TextosMenuOpciones;  // 0..10: captions of a hand's options pop-up, 1..6
extern vb::Array<QString> TitulosControles;    // 0..99: caption of each owner-drawn control by IdControl
extern vb::Array<vb::Long> ColoresJugadores;   // 0..4: seat colour, &HBBGGRR
extern vb::Array<QString> MensajesRed;         // the chat log from 1; the chat grows it

// Runs at start-up before the settings are read and again once the main
// window exists; the second run recomputes everything from the loaded
// settings and empties the chat log again. A failing step is skipped.
void InicializaTextos();
