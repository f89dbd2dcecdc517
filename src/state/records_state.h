#pragma once
// State that the match header keeps and that no other state file declares yet:
// the place of the analysis window, the seat rotation of a network Cliente and
// the data folder every match file is named from.

#include "vb.h"

#include <QMap>
#include <QString>

// Left, top, width and height of the analysis window, in pixels.
extern vb::Integer AnalisisIzquierda;
extern vb::Integer AnalisisArriba;
extern vb::Integer AnalisisAncho;
extern vb::Integer AnalisisAlto;
// 0 on the Administrador and in a local match; on a Cliente, its seat 1..3 on the Administrador.
extern vb::Integer GiroPuestos;
// The data folder, with a trailing separator.
extern QString CarpetaDatos;
// Start-up found that nothing can be written in the data folder and said so:
// nothing is written there any more, and no failure to write is reported.
extern vb::Boolean DatosSinEscritura;
// A save failed for lack of space and the player was told; set again only
// once a save has gone through.
extern vb::Boolean DiscoLlenoAvisado;
// Any other failure to write the player was told of (its title and error):
// told once until a save goes through, since a match is saved at every play.
extern QString FalloAvisado;
// The code the settings file names: as the start read it, then as last
// written in this session; empty when the start read none. A match that
// begins or changes is named at once.
extern QString CodigoEnAjustes;
// The records that a failed save of a match left off its file, by match code
// and record number: the next save of that match that goes through writes
// them with its own, so that no hand it counts is missing; any save that
// goes through writes those of other matches too.
extern QMap<QString, QMap<int, QString>> RegistrosSinGrabar;
// The code whose file, holding another match, the network match in memory
// was last told it leaves alone: told once, not at every hand's end.
extern QString CodigoAjenoAvisado;

void ReiniciaEstadoRegistros();
