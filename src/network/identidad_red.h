#pragma once
// What the set-up of a network match reads before anything is sent: the
// identity of this computer's unfinished network match, kept in its work
// file, and the Administrador's address as the user typed it.

#include <QString>

// The identity of the network match in the work file "888888888888.ddt" of
// the data folder: its code (header columns 1-12), its number of hands
// (193-195), the play its last hand is taken up at (the play counter in
// columns 6-7 of that hand's record, one more when columns 10-11 say the
// hand is no longer under way) and the seat rotation (header column 256).
// Eighteen "9" when the file is missing or cannot be read, and when what it
// holds is no identity.
QString LeeIdentidadPartida();

// An identity is twelve ASCII digits of code, three of hands, two of plays
// and one of seat; eighteen "9" means none.
bool IdentidadValida(const QString& Identidad);
// A valid identity that names a match, not the eighteen "9" of none.
bool IdentidadDePartida(const QString& Identidad);

// The address a Cliente connects to: four groups of one to three plain
// decimal digits (a leading zero never means octal), each up to 255, blanks
// not counted, written back without leading zeros. Empty when the text is no
// such address. The one reading of it: the personalisation dialog refuses
// what this cannot read, and the set-up connects to what it gives.
QString DireccionDecimal(const QString& Texto);

// The box for an address DireccionDecimal cannot read, as the personalisation
// dialog refuses it and as a Cliente's set-up that cannot begin tells it.
struct AvisoDireccion {
  QString titulo, texto;
  int lineas, ayuda;
};
AvisoDireccion AvisoDireccionIlegible();
