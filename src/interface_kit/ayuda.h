#pragma once
// The game's help: our own Spanish pages, one per topic number, carried in
// the program itself. A topic opens in the help window, which belongs to the
// window that asked for it and goes when that window goes.

class QWidget;

// Shows topic Tema in the help window, above Propietario (nullptr: no
// owner). A topic without a page shows a notice saying so.
void AbreAyuda(QWidget* Propietario, int Tema);
