#pragma once
// The table window laid out for the test screen with a material cloth, and
// ways to look at what is drawn on it: a rectangle as the cloth shows it, a
// rectangle as a drawing on the clean cloth would show it, and the box of the
// pixels of one colour.

#include <QRect>
#include <functional>

#include "controls.h"
#include "dispone_mesa.h"
#include "events.h"
#include "files_state.h"
#include "form.h"
#include "game_state.h"
#include "kit_state.h"
#include "mesa.h"
#include "settings.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "ventana_mesa.h"

namespace prueba {

using platform::Surface;

inline Surface& Tabla() { return FormMesa->surface(); }
inline const Surface& Tapiz() { return Pic_Marmol->surface(); }

// A fresh state and the window laid out for the screen, on green felt, with
// nothing drawn; waits pass at once.
inline void PreparaMesa() {
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  TipoDeDiseno = 2;
  TexturaTapiz = 0;
  DisponeMesaEnPantalla();
  DibujaTapizMesa();
}

// Pixels of r where a and b differ (both read at the same place).
inline int Diferencias(const Surface& a, const Surface& b, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.point(x, y) != b.point(x, y)) ++n;
  return n;
}

// Whether the table shows the bare cloth over r.
inline bool ComoTapiz(const QRect& r) { return Diferencias(Tabla(), Tapiz(), r) == 0; }

// Pixels of r where the table differs from the clean cloth with `dibuja` drawn on it.
inline int DiferenciasCon(const QRect& r, const std::function<void(Surface&)>& dibuja) {
  Surface esperado(Tabla().width(), Tabla().height());
  platform::bitBlt(esperado, 0, 0, esperado.width(), esperado.height(), Tapiz(), 0, 0, platform::RasterOp::SrcCopy);
  dibuja(esperado);
  return Diferencias(Tabla(), esperado, r);
}

// Smallest rectangle of r holding every pixel of colour c; empty when there is none.
inline QRect Caja(const Surface& s, const QRect& r, platform::Color c) {
  QRect caja;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (s.point(x, y) == c) caja |= QRect(x, y, 1, 1);
  return caja;
}

}  // namespace prueba

#include "clock.h"

namespace prueba {

// A millisecond clock of our own that only moves while a wait sleeps; each
// sleep may first look at the table (one sleep per wait at Velocidad 100).
class RelojDePrueba {
 public:
  explicit RelojDePrueba(std::function<void()> alDormir = nullptr) : alDormir_(std::move(alDormir)) {
    platform::setMsClockForTests([this] { return ahora_; });
    platform::setSleepForTests([this](int ms) {
      if (alDormir_) alDormir_();
      ahora_ += ms > 0 ? ms : 1;
    });
  }
  ~RelojDePrueba() {
    platform::setMsClockForTests(nullptr);
    platform::setSleepForTests(nullptr);
  }
  RelojDePrueba(const RelojDePrueba&) = delete;
  RelojDePrueba& operator=(const RelojDePrueba&) = delete;

 private:
  std::int32_t ahora_ = 1000;
  std::function<void()> alDormir_;
};

}  // namespace prueba
