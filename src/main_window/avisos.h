#pragma once
// The notice panel in the middle of the table while the program waits for
// something that does not depend on the local user: a title, a message and
// the time waited so far. The caller calls it over and over from its waiting
// loop and hides Pic_Info when the wait ends; a new wait starts when the
// caller sets InicioEspera to the time of day and SegundosEspera to -1.

#include <QString>

#include "vb.h"

// Shows the panel at most once per second of waiting. On a new second it
// appends the waiting-time line to Mensaje (so the caller rebuilds it before
// every call) and shows Titulo and Mensaje; Lineas, the message's lines with
// that line, sets the panel's height when it is laid out, on its first
// showing. Within the same second it changes nothing.
void MuestraAviso(const QString& Titulo, QString& Mensaje, vb::Integer Lineas);
