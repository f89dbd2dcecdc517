#pragma once
// The header and the deal that a Cliente receives from the Administrador
// (messages 11 and 12), decoded in the Cliente's own seat numbering, where
// its user sits at seat 4. Only what the Administrador decides for the whole
// match is taken: the code, the players, the rules and the deal.

#include "vb.h"

#include <QString>

// The Cliente's seat for seat Jugador of the Administrador: Jugador + 4 -
// GiroPuestos, less 4 when that is above 4.
vb::Integer HallaPuesto(vb::Integer Jugador);

// Decodes RegistroGeneral. A header that does not hold together (a field
// that is not a number, a value out of range, a code that is not a date) is
// refused through the message box: it returns false and nothing changes.
// A code that names a match kept here already is replaced by a fresh code of
// this computer's own (the same for every later header of that match), so
// the network match never writes over another one.
bool CargaDatosGeneralesRed();

// The code every computer names the network match in memory by, which the
// work file's header holds and a resume compares: the Administrador's, also
// where this Cliente keeps the match under a code of its own.
QString CodigoDeLaPartidaEnRed();

// A Cliente has taken the network match up from its work file, under the
// Administrador's code. The match goes on under the code this computer kept
// it under in this session while that code's file holds it, else under the
// Administrador's; where that one's file holds another match, it is left as
// it is, the user is told so once (FicheroDeOtraPartida) and the match takes
// a new code of this computer's at once (TomaCodigoPropio), unless network
// play ended while the user was told: nothing of a lost match is written.
// Later headers of the match keep the code it goes on under; the work file
// names it by the Administrador's.
void CodigoAlReanudar();

// Texto is one or more ASCII digits.
bool SoloDigitos(const QString& Texto);

// The identity of a network match that a header record Cabecera gives with
// the record Mano of the hand it stands at (LeeIdentidadPartida,
// identidad_red.h, tells its parts); eighteen "9" when they give none.
QString IdentidadDeRegistros(const QString& Cabecera, const QString& Mano);

// How far identity Identidad stands past Respecto in the match: below 0 at an
// earlier play, 0 at the same, above 0 at a later one (hands, then the play
// counter). The codes and seats are not looked at.
int AvanceDeIdentidad(const QString& Identidad, const QString& Respecto);

// Decodes the hands and the boneyard of RegistroMano; every seat then holds
// FichasPorJugador tiles in as many slots. Refused like the header.
bool CargaDatosManoRed();

// Whether CargaDatosManoRed would take Registro as a deal now; nothing changes
// and nothing is shown.
bool RepartoRedAceptable(const QString& Registro);
