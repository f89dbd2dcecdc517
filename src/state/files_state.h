#pragma once
// State of the settings file and the match files that no other state file
// declares: the last file failure caught at start-up, the table cloth
// settings and the network address kept in the settings file, and the
// settings record itself.

#include "vb.h"

#include <QString>

// Number of the last failure that opening the match or reading the settings
// caught; each of them sets it to 0 when it starts.
extern vb::Integer ErrorFichero;

extern vb::Integer TexturaTapiz;   // 0..11: the table texture
extern vb::Long ColorTapiz;        // &HBBGGRR: colour of the cloth
extern QString IPAdministrador;    // address a Cliente connects to, up to 15 characters

// The 120 columns of the settings file's one line, as last read or written.
extern QString RegistroIni;

// The start found a settings or match file that it could not read: the
// settings file is not written in this session, so that file stays as it
// was. AvisoAjustesSinGuardar: the player has been told so.
extern vb::Boolean AjustesSinGuardar;
extern vb::Boolean AvisoAjustesSinGuardar;
// A match file the start has named already, with the settings it could not
// read: opening it says nothing more of it.
extern QString LecturaAvisada;
// The code of a match whose file was missing or refused when it was opened:
// nothing is written under it unless a match is in progress under it again.
extern QString CodigoDescartado;

void ReiniciaEstadoFicheros();
