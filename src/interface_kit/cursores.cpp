#include "cursores.h"

#include <QImage>
#include <QString>

#include "controls.h"
#include "form.h"
#include "kit_state.h"
#include "pointers.h"
#include "recursos.h"

namespace {

struct CursorPropio {
  int id;
  const char* nombre;
  int x;  // hot spot
  int y;
};

constexpr CursorPropio kCursores[] = {
    {21, "ManoIndice", 13, 1}, {22, "ManoVerde", 13, 1},  {23, "ManoRoja", 13, 1},  {25, "Girar", 13, 1},
    {26, "ManoCerrada", 15, 6}, {27, "ManoAbierta", 15, 1}, {30, "ManCerCa", 8, 0},  {31, "ManRojCa", 8, 0},
    {32, "ManVerCa", 8, 0},   {33, "IrDirecto", 8, 0},
};

// Each picture is read from the resources once and kept by the platform;
// later calls reuse it, which shows the same as reading it again.
void registraCursor(int id) {
  if (id < platform::kFirstCustomPointer || platform::isPointerDefined(id)) return;
  for (const CursorPropio& c : kCursores) {
    if (c.id != id) continue;
    InicializaRecursosKit();
    const QImage dibujo(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(c.nombre)));
    if (!dibujo.isNull()) platform::definePointer(id, dibujo, c.x, c.y);
    return;
  }
}

template <class W>
void pone(W& control, vb::Integer id) {
  registraCursor(id);
  control.setPointer(id);
  CursorActual = id;
}

}  // namespace

void PoneCursor(platform::Form& Control, vb::Integer Id) { pone(Control, Id); }
void PoneCursor(platform::Control& Control, vb::Integer Id) { pone(Control, Id); }
