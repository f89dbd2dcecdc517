#pragma once
// The game-data panel: which match is on the table (the date of its code,
// its editable title, whether it is a modified copy of an archived match or
// an imported one) or, with no match, an invitation to start one.

// Repaints Pic_DatosPartida and places, fills and shows or hides the title box Txt_DPTitulo.
void DibujaDatosPartida();

// Whether the title box is being edited: it shows the editing colour, or it
// holds the focus, which it takes only from a click. Until then the table
// window takes the keys.
bool TituloEnEdicion();
