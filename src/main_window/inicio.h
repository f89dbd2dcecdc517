#pragma once
// Start-up: the splash window, the program and data folders (with a
// per-user fallback when the program's own folder cannot be written), the
// refusal of a screen too narrow, the text tables, the import of pending game
// files, the settings and the current match, the table window laid out,
// drawn and shown, and the resume of a match left in progress, in the middle
// of a hand or between two hands.

#include <QString>

#include "form.h"
#include "vb.h"

// The splash window: the game's picture, centred, for at least 1.5 s.
class careta : public platform::Form {
  Q_OBJECT

 public:
  careta();

 private:
  void Form_Load();
  void Form_Activate();
};

// Unloads the splash window when it is loaded.
void DescargaCareta();

// The whole start-up from the folder of the executable. Returns False when
// the program is to end at once (a screen narrower than 800 pixels, or a data
// folder that another running copy of the program uses, or that a copy on
// another computer holds and the player does not take over, or whose lock's
// name is taken by something that is no file).
vb::Boolean Main();
// The same with the executable's folder given.
vb::Boolean MainDesde(const QString& CarpetaEjecutable);

// Keeps the folders when a file can be made in both CarpetaPrograma and
// CarpetaDatos (one still to be made is made for the probe and removed
// again), unless the program moved away from them once and the per-user
// folder's match was saved since: then that folder is kept. Otherwise moves
// both to the user's own data folder (created for that user alone); a move
// not finished there yet (the samples found beside the executable, the
// settings of the data folder it replaces and the match a start there
// would take up) is made by the start once it holds that folder. When that
// cannot be written either, DatosSinEscritura is set and the folders are
// those of the player's own settings: the per-user ones once they hold
// settings, else the installation's.
void EligeCarpetaDatos();

// The user's data folder of the desktop conventions, with a trailing
// separator: where the program keeps its files when its own folder is read-only.
QString HallaCarpetaUsuario();

// The window's fill-ins for the records' calls (table without a match,
// analysis section boxes, the splash); the message box is the engine's.
void ConectaHooksRegistros();
