#pragma once
// The settings file VrTes35.ini of the data folder: one line holding the 120
// columns of RegistroIni in double quotes, with the code of the match to
// reopen and the settings of the installation (sound, switches of the table
// window, printing, cloth, speed, analysis sections, network role and address).

#include <QString>

#include <optional>

inline const QString kNombreFicheroIni = QStringLiteral("VrTes35.ini");

// Reads the settings file once at start-up (defaults when it is missing,
// repairs of out-of-range columns), reports each fault in the message box,
// then opens the match it names, and closes it when that is no match or its
// file is missing or refused (the code is dropped). A file that cannot be
// read, or holds nothing or no match code, names no match: the match file
// saved last is taken up when it is in progress. A settings file, or the file
// of the match it names, that is there but cannot be read is not written
// over in this session (AjustesSinGuardar).
void CargaDatosIniciales();

// For a start that leaves data folder Carpeta for another folder: the code
// of the match that a start on Carpeta takes up (the one its settings file
// names, else the match file saved last there); empty when none. EnCurso,
// when given, tells whether that file holds a match in progress (one whose
// header cannot be read, or which is missing, is in progress when the
// settings name it); Legible, whether its header could be read.
QString PartidaDeLaCarpeta(const QString& Carpeta, bool* EnCurso = nullptr, bool* Legible = nullptr);

// For a start that brings a match into the data folder from another one:
// the settings file there names Codigo, the rest of it as it was. 0, or the
// failure number (a file that cannot be read or holds no line is left as it is).
int NombraPartidaEnAjustes(const QString& Codigo);

// Whether the match file at Ruta holds a match in progress; nothing when its
// header cannot be read. The state and the message box are left alone.
std::optional<bool> EnCursoEnFichero(const QString& Ruta);

// The code of the match the settings file of the data folder names in
// progress; empty when it names none or cannot be read.
QString PartidaNombradaEnAjustes();

// Settles a modified archived match, writes the settings file (the code
// "000000000000" when no match is in progress) and saves the current match.
// A failed write is reported in the message box; the old file then stays.
// Settings the start could not read are not written.
void GuardaDatosIniciales();
// The same, as the program's exit saves: a failed save tells what the exit
// leaves behind.
void GuardaDatosAlSalir();

// Keeps the match in progress for a session that ends without the exit (a
// kill, a power cut): the settings name it as soon as it begins or changes,
// with its file saved first, and ConMano saves its current hand as it stands
// (at each turn, after each draw, a hand just counted at its end); a match
// whose file no save has made yet is not named, nor any other. Nothing
// for a copy of an archived match no play has been made in, or where
// nothing can be written;
// when no match is in progress, the settings stop naming the last one.
void GuardaPartidaEnCurso(bool ConMano);

// Match Codigo has been given up: the settings that name it name no match
// from now on, the rest of them as in memory; settings naming another are
// left as they are.
void OlvidaPartidaEnAjustes(const QString& Codigo);

// What the option dialogs may change, as the settings line and the match
// header write it: a dialog takes it when it opens, and at its acceptance
// keeps the options (below) only when it differs.
QString OpcionesEscritas();

// Options the player has just accepted in a dialog, kept at once so that a
// kill loses none of them: the settings file, and with ConPartida first the
// match file they name (its header holds the rules and the seats), saved as
// the exit saves it, so that the two agree. Without ConPartida (the dialog
// leaves the match for another one), in a network match, while an archived
// match is modified or during a deal, the match file is left to the
// saves of play and the settings go on naming the match they named.
void GuardaOpcionesAceptadas(bool ConPartida);
