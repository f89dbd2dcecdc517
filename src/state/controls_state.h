#pragma once
// Shared state of the owner-drawn controls, read and written by the hosts'
// mouse handlers as well as by the controls.

#include <QString>

#include "vb.h"

// True while a spin box arrow is held and its auto-repeat may go on; the hosts'
// mouse-up handlers and the hover test clear it.
extern vb::Boolean RepeticionSpin;
// Mouse x of the last step of a slider drag.
extern vb::Integer ArrastreInicioX;
// Shared scratch text: a selector's value text passes through it, and so do the
// texts that procedures build for their messages.
extern QString TextoTrabajo;

void ReiniciaEstadoControles();
