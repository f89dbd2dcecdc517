#pragma once
// The system's own controls, drawn on picture boxes from the controls' sheet:
// the switch (Buleano), the push button (Pulsador), the selector, the spin box
// and the slider (Potenciometro). They keep no state of their own: the value
// lives in the caller's setting and every change is a redraw. The host window
// keeps each control in an array indexed by its IdControl and wires its mouse
// handlers to the procedures below.

#include <QString>

#include "surface.h"
#include "vb.h"

namespace platform {
class PictureBox;
class TextBox;
}  // namespace platform

// 138 x 200: slider scale, selector key and display bar, spin arrows, switch
// lights, push-button bar. Loaded with the table's sheets (CargaHojasMesa).
extern platform::Surface Pic_BmpContr;

// ---- Switch (51..62) and push button (71..75) ----
// The light at (4, 3), bright when Valor is true, with the caption at (24, 4).
void DibujaBuleano(platform::PictureBox& Pic, vb::Integer Id, vb::Boolean Valor);
// The bar, up or pressed, stretched to the box's width, with its spaced caption.
// ConSonido non-zero plays the press or release sound; a pressed bar then stays
// in view for 210 ms (scaled by Velocidad). Orientacion is always 0 (horizontal).
void DibujaPulsador(platform::PictureBox& Pic, vb::Integer Id, vb::Boolean Pulsado, vb::Integer ConSonido,
                    vb::Integer Orientacion);
// A centred caption whose letters stand up to 6 px apart (at most HuecoMaximo),
// blue with a white edge.
void EscribeTextoEspaciado(platform::Surface& Pic, const QString& Texto, vb::Long HuecoMaximo = 6);
// The gap between letters EscribeTextoEspaciado gives Texto on Pic, before any cap.
vb::Long HuecoEspaciado(const platform::Surface& Pic, const QString& Texto);
// The analysis window's section buttons stand side by side: their captions
// share one gap, the one the longest of them gets.
constexpr vb::Integer kPrimerPulsadorSeccion = 71;
constexpr vb::Integer kUltimoPulsadorSeccion = 73;

// ---- Selector (1..36) ----
void DibujaSelector(platform::PictureBox& Pic, vb::Integer Id, vb::Integer Valor);
// Next value, back to 1 after the last one that has a text; shows the press.
void PulsaSelector(platform::PictureBox& Pic, vb::Integer Id, vb::Integer& Valor);
// Hover test: the hand over the key, the default pointer elsewhere.
void CompruebaRatonSelector(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y);
void DibujaVisorSelector(platform::PictureBox& Pic);

// ---- Spin box (81..84) ----
void DibujaSpin(platform::PictureBox& Pic, platform::TextBox& Tex, vb::Integer Id, double Valor);
QString FormateaValorSpin(vb::Integer Id, float Valor);
// Whether (X, Y) lies on the arrows. The hover and the hosts' press both ask
// it, so a press steps only where it falls, whatever pointer is left.
bool EnFlechasSpin(const platform::PictureBox& Pic, vb::Integer X, vb::Integer Y);
// A press on the arrows: steps Valor while the arrow under Y stays held
// (RepeticionSpin, which the press sets and the release or a move off the
// arrows clears), processing window events between steps, then stores it
// (FijaParametroNumerico).
void PulsaSpin(platform::PictureBox& Pic, platform::TextBox& Tex, vb::Integer Id, float& Valor, vb::Integer Y);
// Hover test: the hand over the arrows; leaving them ends a held arrow.
void CompruebaRatonSpin(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y);
// Reads the typed number, brings it within the limits, shows and stores it as
// its setting keeps it (ValorGuardado).
void ValidaTextoSpin(platform::TextBox& Tex, vb::Integer Id);

// ---- Slider (91..96) ----
void DibujaPotenciometro(platform::PictureBox& Pic, vb::Integer Id, vb::Integer Valor);
// The thumb with its top left at (X, Y): the scale under it magnified, a red needle.
void DibujaMandoPotenciometro(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y);
// Whether (X, Y) lies on the thumb of a slider at Valor; a drag starts only there.
bool EnMandoPotenciometro(vb::Integer Valor, vb::Integer X, vb::Integer Y);
// Mouse move: drags the thumb while CursorActual is 26, keeping Valor in 0..100,
// then sets the hover pointer (27 over the thumb, 0 elsewhere).
void MuevePotenciometro(platform::PictureBox& Pic, vb::Integer& Valor, vb::Integer X, vb::Integer Y);
