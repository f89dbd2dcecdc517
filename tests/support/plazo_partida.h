#pragma once
// The deadline of a test whose match runs nested inside the test's own wait
// (a press of the bar's button starts it, and the test's wait processes the
// events in which the whole match runs). The test's loop cannot look at a
// clock while the match holds the stack, so the deadline is a timer, which
// fires inside the match's own waits. There it fails the test naming the
// step the test was at and the windows shown, and ends the match: every
// pop-up menu and modal window is closed and the match loop abandoned, so
// the stack comes back to the test's wait. Should it not come back all the
// same, the process ends a minute later with that failure, before ctest's
// bound would end it without a word.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "events.h"
#include "form.h"
#include "partida.h"
#include "plazo.h"

namespace prueba {

// Far above what a match of these tests takes on a busy machine under the
// sanitizers, and with the grace below well inside ctest's 600 s.
inline constexpr int kPlazoPartidaMs = 240000;

class PlazoPartida : public QObject {
 public:
  // Paso says where the test is; it is read when the deadline passes.
  explicit PlazoPartida(std::function<std::string()> Paso, int Ms = kPlazoPartidaMs) : paso_(std::move(Paso)) {
    plazo_.setSingleShot(true);
    gracia_.setSingleShot(true);
    QObject::connect(&plazo_, &QTimer::timeout, this, [this] { Vence(); });
    QObject::connect(&gracia_, &QTimer::timeout, this, [this] {
      std::fprintf(stderr, "The match never gave the stack back after the deadline passed at: %s\n", visto_.c_str());
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    });
    plazo_.start(Ms);
  }
  PlazoPartida(const PlazoPartida&) = delete;
  PlazoPartida& operator=(const PlazoPartida&) = delete;

  // The test's wait: the events, until Hecho holds or the deadline passes;
  // whether Hecho held. Either way the deadline is over once it returns.
  bool Espera(const std::function<bool()>& Hecho) {
    while (!vencido_ && !Hecho()) platform::waitForEvents(10);
    Para();
    return !vencido_;
  }
  void Para() {
    plazo_.stop();
    gracia_.stop();
  }
  // The step the test was at when the deadline passed, and the windows then shown.
  const std::string& Visto() const { return visto_; }

 private:
  void Vence() {
    vencido_ = true;
    visto_ = paso_ ? paso_() : std::string();
    visto_ += " (windows shown:";
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) visto_ += std::string(" ") + w->metaObject()->className();
    visto_ += ")";
    ADD_FAILURE() << "The deadline passed at: " << visto_;
    gracia_.start(kPlazoMs);
    // A pop-up menu takes every click while it is open.
    for (int n = 0; n < 16 && QApplication::activePopupWidget(); ++n) QApplication::activePopupWidget()->close();
    // Every modal window ends its own wait, innermost first or not: each
    // returns as the stack unwinds.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      } else if (auto* f = qobject_cast<platform::Form*>(w); f && f->isShownModal()) {
        f->setVisible(false);
      }
    }
    // The loop unwinds at its next wait; a timer is no place to unwind it from.
    try {
      AbandonaPartida();
    } catch (...) {
    }
  }

  std::function<std::string()> paso_;
  QTimer plazo_, gracia_;
  bool vencido_ = false;
  std::string visto_;
};

}  // namespace prueba
