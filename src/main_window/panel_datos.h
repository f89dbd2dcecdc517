#pragma once
// The game-data panel: which match is on the table (the date of its code,
// its editable title, whether it is a modified copy of an archived match or
// an imported one) or, with no match, an invitation to start one. The panel
// slides out from under the bar's left edge when its arrow strip is
// clicked; its title box edits the title of the match.

class VentanaMesa;

// Repaints Pic_DatosPartida and places, fills and shows or hides the title box Txt_DPTitulo.
void DibujaDatosPartida();

// Whether the title box is being edited: it shows the editing colour, or it
// holds the focus, which it takes only from a click. Until then the table
// window takes the keys.
bool TituloEnEdicion();

// Hovering over the panel: the pointing hand and a tip over the arrow strip
// at its left edge, the default pointer elsewhere.
void Pic_DatosPartida_MouseMove(int Button, int Shift, float X, float Y);
// A press on the arrow strip slides the panel open or closed.
void Pic_DatosPartida_MouseDown(int Button, int Shift, float X, float Y);

// The title box: the editing colour while it holds the focus, the title
// following every change, Enter ending the editing.
void Txt_DPTitulo_GotFocus();
void Txt_DPTitulo_Change();
void Txt_DPTitulo_KeyPress(int& KeyAscii);
void Txt_DPTitulo_LostFocus();

// Connects the handlers above. The window calls it once.
void PreparaPanelDatos(VentanaMesa& mesa);
