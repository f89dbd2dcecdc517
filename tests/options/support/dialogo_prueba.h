#pragma once
// Driving an option dialog as its user would: mouse and key events through
// the window, and a hand on the message box that notes every box that shows
// and answers it.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>
#include <vector>

#include "events.h"
#include "kit_state.h"
#include "mensajes.h"
#include "plazo.h"

namespace prueba {

inline void Raton(QWidget& control, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones,
                  bool encolado = false) {
  QWidget* top = control.window();
  const QPointF en = QPointF(control.mapTo(top, p));
  if (encolado) {
    QCoreApplication::postEvent(top->windowHandle(),
                                new QMouseEvent(tipo, en, en, top->mapToGlobal(en), boton, botones, Qt::NoModifier));
    return;
  }
  QMouseEvent e(tipo, en, en, top->mapToGlobal(en), boton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}
inline void Pasa(QWidget& c, QPoint p) { Raton(c, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
// Moves over p, presses there and releases; the release waits in the queue
// when a held press is to repeat until it comes.
inline void Clic(QWidget& c, QPoint p, bool sueltaEncolado = false) {
  Pasa(c, p);
  Raton(c, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Raton(c, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, sueltaEncolado);
  if (sueltaEncolado)
    for (int i = 0; i < 3; ++i) platform::doEvents();
}
inline void Clic(QWidget& c) { Clic(c, c.rect().center()); }

// A key typed into whatever holds the focus of the window of w.
inline void Tecla(QWidget& w, int tecla, const QString& texto) {
  QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w.window()->windowHandle(), &abajo);
  QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w.window()->windowHandle(), &arriba);
}
inline void Teclea(QWidget& w, const QString& texto) {
  for (const QChar ch : texto) {
    const int tecla = ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0')
                      : ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_Period;
    Tecla(w, tecla, QString(ch));
  }
}
inline void Intro(QWidget& w) { Tecla(w, Qt::Key_Return, QStringLiteral("\r")); }

// Runs events until hecho() or a generous limit.
inline bool Hasta(const std::function<bool()>& hecho) {
  const QDeadlineTimer plazo(kPlazoMs);
  while (!hecho() && !plazo.hasExpired()) platform::waitForEvents(10);
  return hecho();
}

// The message box on the screen, the last shown of those visible; nullptr with none.
inline mensajes* CajaVisible() {
  mensajes* m = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = qobject_cast<mensajes*>(w); c && c->isVisible()) m = c;
  return m;
}

struct Caja {
  QString titulo, texto;
  int lineas, botones, ayuda;
};

// Notes every message box and answers it: "Cancelar" when the next answer
// says so, else the first button of its set.
class Contestador {
 public:
  Contestador() {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      mensajes* m = CajaVisible();
      if (!m) return;
      cajas.push_back({m->Tex_Titulo.caption(), m->Tex_Mensaje.caption(), LineasMensaje, BotonesMensaje, AyudaMensaje});
      const bool cancela = !respuestas.empty() && respuestas.front() == false;
      if (!respuestas.empty()) respuestas.pop_front();
      if (cancela) Clic(m->Pic_BotCancelar);
      else if (m->Pic_BotAceptar.isVisible()) Clic(m->Pic_BotAceptar);
      else if (m->Pic_BotGuardar.isVisible()) Clic(m->Pic_BotGuardar);
      else Clic(m->Pic_BotSalir);
    });
    reloj_.start(5);
  }
  std::vector<Caja> cajas;
  std::deque<bool> respuestas;  // true "Aceptar", false "Cancelar"

 private:
  QTimer reloj_;
};

}  // namespace prueba
