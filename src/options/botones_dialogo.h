#pragma once
// What the option dialogs share: their 48 x 48 icon buttons, cut from the
// table window's button sheet, and the Cliente's refusal.

#include <QString>

#include "controls.h"

// Cells of the icon buttons in the sheet's second row.
constexpr int kCeldaImprimir = 98;
constexpr int kCeldaAyuda = 294;
constexpr int kCeldaSalir = 343;
constexpr int kLadoIcono = 48;

// Paints the icon of cell x on the button, places it at (Left, Top) with its
// tooltip, shows it and gives it the pointing hand.
void PintaBotonIcono(platform::PictureBox& Boton, int CeldaX, int Left, int Top, const QString& Consejo);

// A network Cliente that touches a setting only the Administrador may change.
void AvisaSoloAdministrador();

// Whether this computer is a Cliente of a network match: by the settings, or
// by the network play and role given.
bool EsCliente();
bool EsCliente(bool Red, int Modo);

// A match under way that a change of tiles, reserve, seats or who plays them
// would end: a play made in its hand, or a hand of it already counted. Such a
// change asks first with its box.
bool PartidaConJugadas();

// Why the Administrador of a network match may not change now a rule that
// every Cliente applies to the hand in play by itself: 0, it may; 1, from a
// hand's end until the next hand is dealt, for the rules a hand is counted
// and the match ended by (DeAnotacion): each Cliente decides the end at its
// own "Continuar", under the rules it has then; 2, while a remote seat is in
// turn: its Cliente may have made its play already, the hand's last perhaps,
// under the rule as it was.
int ReglaFijadaEnRed(bool DeAnotacion);

// Shows the box of the refusal ReglaFijadaEnRed gives; true when it refused.
bool ReglaRehusadaEnRed(bool DeAnotacion);
