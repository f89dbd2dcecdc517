#pragma once
// The game's own 3-D look, drawn in pixels on plain surfaces: raised and
// sunken edges, titled frames and embossed captions. Each procedure leaves
// the drawing state of its surface as its last step set it.

#include <QString>

#include "vb.h"

namespace platform {
class Control;
class Form;
class PictureBox;
class Surface;
}  // namespace platform

// Raised border along the edges of the whole surface; leaves the pen 1 wide.
void DibujaBordePanel(platform::Surface& Superficie);
// Clears the control to grey &HC0C0C0 and draws its etched frame; a title
// that is not blank is centred on the frame's top edge, embossed.
void DibujaFondoControl(platform::PictureBox& Pic, const QString& Titulo);
// A titled group frame: white and grey outlines one pixel apart, the title
// across the top edge in white, then purple.
void DibujaMarcoTitulo(platform::Surface& Superficie, vb::Integer X, vb::Integer Y, vb::Integer Ancho,
                       vb::Integer Alto, const QString& Titulo);
// A raised box 30 pixels high at (X, Y) on the window, titled, with the
// control centred in it and made visible.
void EnmarcaControl(platform::Form& Formulario, platform::Control& Control, vb::Integer X, vb::Integer Y,
                    const QString& Titulo, vb::Integer Ancho);
// Sunken frame about a control, drawn on its container's surface.
void DibujaBordeControl(platform::Surface& Contenedor, const platform::Control& Control);
// Black text with a white edge at its top left; with Transparente false the
// white print fills the text's box with the background colour first. Leaves
// the text colour black, text transparent and shape filling off.
void EscribeTextoRelieve(platform::Surface& Pic, vb::Integer X, vb::Integer Y, const QString& Texto,
                         vb::Boolean Transparente);
