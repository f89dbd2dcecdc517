#pragma once
// The match file of the data folder, named by the match code with ".ddt":
// record 1 the header, record h + 1 hand h. Each operation opens the file,
// uses it and closes it; every save replaces the whole file, so that a save
// cut short leaves the file as it was before.

#include "vb.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Loads match Codigo: the header and, unless SoloCabecera is given, the
// current hand, as last saved: records a failed save left in memory are
// read from there, a match with no file yet included. With no file for it
// and none in memory (or a file whose header cannot be read) it sets up a
// new match and stores it with the settings, and the code is
// dropped: nothing is written under it while no match is in progress with
// it. Only whether SoloCabecera is given counts, not its value. Returns
// whether the match was loaded. A loop still on the stack stops acting on
// the match it had (SustituyePartida), except over the history's own reads,
// which its plain close puts back as they were.
bool AbrePartida(const QString& Codigo, std::optional<vb::Boolean> SoloCabecera = std::nullopt);

// Whether AbrePartida would take match Codigo up whole: its header and the
// record of the hand it stands at are there and hold together. What is
// refused is shown as the reader shows it; nothing in memory changes. With
// ApartaCopia, a file that is there and is refused is first kept aside as
// AbrePartida keeps it (ApartaFicheroDanado), and the box names that copy
// but leaves what becomes of the match to the caller; one that cannot even
// be opened is named with the cause, as AbrePartida names it.
bool PartidaSeLeeEntera(const QString& Codigo, bool ApartaCopia = false);

// Saves the header and, unless SoloCabecera is given or there is no match,
// the current hand into the file of Codigo; the other hands in the file stay.
// A failure is reported in the message box, and the records it could not
// write go with the next save of that match that goes through (any save
// that goes through writes those of other matches too), so the file never
// counts a hand it has no record of; until then AbrePartida takes them
// from memory. They are let go when the match is closed or deleted. While
// the recorder shows the match in play (outside the history) it writes nothing,
// nor into the network work file while that holds the match at a later play
// (TrabajoRedPorDelante).
void GrabaPartida(const QString& Codigo, std::optional<vb::Boolean> SoloCabecera = std::nullopt);

// No match in progress; the table window shows none. Writes no file.
void CierraPartida();

// Deletes the file of match Codigo from the data folder, under every spelling
// of its name. Anything that is not a match code names no file and deletes
// nothing; a file already gone is no failure, any other is reported.
// Returns 0, or the number of the failure reported.
int BorraPartida(const QString& Codigo);

// Keeps (header rewritten) or deletes the file of a modified copy of an
// archived match, asking first when a play was made in it. The decision is
// left in RespuestaMensaje.
void GuardaPartidaModificada();

// A dated copy of the match in play: saves it under Viejo, then writes a new
// file Nuevo holding the same records with a header that carries Nuevo. The
// copy is composed in a temporary file and renamed into place, never over an
// existing file; on any failure no copy is left and the failure is reported.
// The match in play keeps its code. Returns 0 or the failure number.
int CopiaPartidaFechada(const QString& Viejo, const QString& Nuevo);

// The header of match Codigo as last saved: the one a failed save left in
// memory, else the file's; empty when there is neither or the file cannot be read.
QString CabeceraGuardada(const QString& Codigo);

// The network work file holds the match in memory, under its code and from
// its seat: the Administrador's network match, also once it goes on here with
// no remote seat left (the work file then moves on with it), never a local
// match of the code of a network match this computer played as a Cliente.
bool TrabajoRedDeLaPartida();

// Whether the work file holds the match in memory at the play it stands at:
// the identity a save of that match would give the file is the one it has.
bool TrabajoRedEnLaJugada();

// Whether the work file holds the match in memory, from its seat, at a later
// play than the one it stands at: a copy of it kept here from before (its
// own file, taken up by a start, the history or the way back from network
// play) is behind the match that the others' copies hold, and a save of it
// would put the work file back. GrabaPartida then leaves the work file as it is.
bool TrabajoRedPorDelante();

// The network match in memory (TrabajoRedDeLaPartida), not left by a lost
// connection, whose work file stands at its play (TrabajoRedEnLaJugada):
// its header goes to the work file, where a take-up reads it, so that what
// was accepted while it went on here with no Cliente (a name, a rule, a
// seat's level or character, the pauses) is the match's on every computer
// that takes it up. The hand record stays: the copies still compare by their
// play. Every save of the match's own file out of network play does so, and
// the personalisation's exit that switches network play on over the match.
void CabeceraAlTrabajoRed();

// Whether the file of Codigo holds a match other than the network match in
// memory (the one of code Codigo in the work file's header), whose code came
// from the Administrador or the work file and not from the files here. The
// player is told, once for that code, that the file is left as it is and the
// match is kept in the work file.
bool FicheroDeOtraPartida(const QString& Codigo);

// The network match in memory, whose code another match's file holds, takes
// a new code of this computer's: it is copied whole from the work file to a
// file of that code (CopiaPartidaFechada), which any failure leaves out.
void TomaCodigoPropio();

// Writes the records (number, text) into the match file of Codigo, keeping
// the records of the file that are not given; under a dropped code (see
// AbrePartida) it writes nothing while no match is in progress. A file that
// is there but cannot be read is never written over. Returns 0 or a failure
// number.
int EscribeRegistrosPartida(const QString& Codigo, const QList<QPair<int, QString>>& Registros);

// Cuts the copy Codigo of archived match Origen at hand Mano: Origen's file
// with the header of the match in memory (read from Origen) under Codigo, in
// progress at hand Mano with no result from it on. Written whole or not at
// all, never over a file already there, and noted as a copy nothing has been
// played in until a write of a play in it goes through; any other write
// keeps it noted as what it then holds. The state is left as it was.
// Returns 0 or the failure number.
int CortaCopia(const QString& Origen, const QString& Codigo, vb::Integer Mano);
// At the start: each copy still noted so, holding exactly what it was noted
// with and in progress, is deleted, as the exit deletes a copy not modified;
// never the match the settings name. Then the note goes.
void BorraCopiaSinModificar();
