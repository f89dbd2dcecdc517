#pragma once
// The table window as a test of the bar or of a whole match drives it:
// loaded, laid out for the screen and shown, no recorder strip left over from
// an earlier test, the engine's hooks wired to it as the program wires them,
// and the data folder Carpeta.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "conexiones.h"
#include "drawing_state.h"
#include "events.h"
#include "hooks.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "records_state.h"

namespace prueba {

inline void MuestraMesa(const QString& Carpeta) {
  if (!Mesa().isLoaded()) Mesa().load();
  PreparaMesa();
  Mesa().show();
  // The recorder panel a previous match may have left shown lies over the colouring switch.
  Mesa().Pic_Grabadora.setVisible(false);
  for (int i = 0; i < 5; ++i) platform::waitForEvents(5);
  ReiniciaHooks();
  ConectaHooksMesa();
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = Carpeta + QStringLiteral("/");
}

// A mouse event at the middle of control, sent through its window as the
// window system delivers it.
inline void EnviaAlControl(QWidget& control, QEvent::Type tipo, Qt::MouseButton boton, Qt::MouseButtons botones) {
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, control.rect().center()));
  QMouseEvent e(tipo, p, p, top->mapToGlobal(p), boton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &e);
}

}  // namespace prueba
