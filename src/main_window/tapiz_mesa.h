#pragma once
// The table cloth: built at table size in the hidden cloth copy Pic_Marmol
// (a plain colour, a material, or a material tinted with the colour, as
// TipoDeDiseno says) and made the table window's own picture, so that every
// erase on the table copies back from Pic_Marmol and clearing the window's
// drawing leaves the cloth.

// Materials are chosen by TexturaTapiz, the index 0..11 of Ima_TexturaMesa.
void DibujaTapizMesa();
