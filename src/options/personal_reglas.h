#pragma once
// The rules behind the personalisation dialog that need no window: the seats
// network play allows, how a typed name is written, and whether this
// computer's address is a private one.

#include <QString>

#include "vb.h"

// Seats as network play allows them, changed in the live settings. With
// network play on and this computer the Administrador, or a Cliente already
// accepted, seat 4 is the only player here: seats 1..3 never play by hand and
// keep their tiles face down, seat 4 plays by hand face up; a remote seat
// stays remote. Otherwise no seat 1..3 is remote.
void NormalizaPuestosRed(bool ConexionAceptada);

// Names are plain text of at most this many characters.
constexpr int kLargoNombre = 9;

struct NombreEscrito {
  QString texto;
  int cursor;  // the caret, where it was as far as the text still reaches
};

// A name as its box shows it: without leading blanks or control characters,
// at most kLargoNombre characters, each word a capital followed by lower case.
NombreEscrito CapitalizaNombre(const QString& Texto, int Cursor);

// The address without any blank, as the exit stores it. Whether the
// Administrador's address is one is DireccionDecimal's to say (identidad_red.h):
// the exit refuses what the set-up could not connect to.
QString SinBlancos(const QString& Texto);

// A dotted IPv4 address in one of the private blocks (10/8, 172.16/12, 192.168/16).
bool EsIPPrivada(const QString& Direccion);
