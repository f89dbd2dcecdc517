#pragma once
// The table window and its hidden copy of the cloth, as the table drawing
// reaches them: the window draws the table on its own surface, and every
// erase copies the same rectangle back from the cloth copy. The main window
// sets both when it creates them; until then they are null and the drawing
// that needs them is left out (the layout is still computed).

namespace platform {
class Form;
class PictureBox;
}  // namespace platform

extern platform::Form* FormMesa;
extern platform::PictureBox* Pic_Marmol;

// Copies the rectangle (X, Y, Ancho x Alto) of the cloth copy onto the table.
// An empty rectangle, or a window not yet made, copies nothing.
void BorraZonaMesa(int X, int Y, int Ancho, int Alto);
