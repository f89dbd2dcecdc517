#pragma once
// A user at the mouse. A timer that keeps firing inside the game's nested
// waits looks at the screen and does one thing at a time, as a person would:
// answers the message box that shows, picks an end by clicking an arrow,
// moves over the tiles of a seat played by hand and clicks one the pointer
// shows as playable, presses "Continuar", presses a button of the bar.
// Clicks are posted, not sent, so a press that runs a whole match inside its
// handler leaves the timer free to go on playing it.

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "settings.h"

namespace prueba {

class UsuarioRaton : public QObject {
 public:
  struct Caja {
    QString titulo, texto;
    int botones;
    bool conMesa;  // the table window was showing behind it
  };
  // A tile clicked to play it: the slot, its faces, the hand and the play then.
  struct Clic {
    int hueco, a, b, mano, jugada;
  };
  // An arrow clicked: the end, the hand and the play then.
  struct Extremo {
    int lado, mano, jugada;
  };
  // A pointer seen over a tile of the seat in turn.
  struct Vista {
    int hueco, a, b, cursor;
    int extremo1, extremo2, jugada;
  };

  // Called at every wait for the local user before the usual answer; returns
  // whether it did something itself (then the usual answer is skipped).
  std::function<bool(UsuarioRaton&)> enEspera;
  // The same while the end choice waits for an arrow.
  std::function<bool(UsuarioRaton&)> enEleccion;
  // The answer of a box of set 2 ("Aceptar" true) and of set 3 ("Guardar" true).
  std::function<bool(const Caja&)> acepta = [](const Caja&) { return true; };
  // Among the tiles that show the playable pointer, the slot to click (0: press "Continuar").
  std::function<int(const std::vector<Vista>&)> eligeFicha = PrefiereDosExtremos;
  // The arrow clicked when a tile fits both ends: 1 end 1, 2 end 2.
  std::function<int()> eligeExtremo = [this] { return 1 + static_cast<int>(extremos.size() % 2); };

  std::vector<Caja> cajas;
  std::vector<Clic> clics;
  std::vector<Vista> vistas;
  std::vector<Extremo> extremos;
  int continuar = 0;          // presses of "Continuar"

  UsuarioRaton() {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, this, [this] { Mira(); });
  }
  void Empieza() { reloj_.start(); }
  void Para() { reloj_.stop(); }

  // A click on button Indice of the bar, after moving over it.
  void PulsaBoton(int Indice) { ClicEn(Mesa().Pic_Boton(Indice)); }
  void PulsaContinuar() {
    ++continuar;
    ClicEn(Mesa().Pic_BotContinuar);
  }

  // Where the match stands, for a test that gives up: the hand, the play,
  // the seat in turn, what the loop waits for and the last box answered.
  std::string Momento() const {
    QString m = QStringLiteral("hand %1, play %2, seat %3").arg(NumeroMano).arg(NumeroJugada).arg(JugadorEnTurno);
    if (EsperaJugadorLocal) m += QStringLiteral(", waiting for the user");
    if (EsperaExtremo) m += QStringLiteral(", waiting for an end");
    if (!cajas.empty()) m += QStringLiteral(", last box \"%1\"").arg(cajas.back().titulo);
    return m.toStdString();
  }

  // The slot whose tile fits both ends, when one does; else the first shown.
  static int PrefiereDosExtremos(const std::vector<Vista>& verdes) {
    for (const Vista& v : verdes)
      if (v.a != v.b && ((v.a == v.extremo1 && v.b == v.extremo2) || (v.a == v.extremo2 && v.b == v.extremo1)))
        return v.hueco;
    return verdes.empty() ? 0 : verdes.front().hueco;
  }

  // The middle of slot s of the south hand, standing or lying.
  static QPoint CentroFichaSur(int s) {
    if (ManoDePie(4)) return {ManoSurInicio + (s - 1) * 54 + 27, ManoSurBorde + 30};
    return {ManoSurInicio + (s - 1) * PasoMano(4) + 12, ManoSurBorde + 25};
  }

  // Moves the pointer over slot s of the south hand and returns the pointer shown.
  static int MiraFicha(int s) {
    Raton(Mesa(), QEvent::MouseMove, CentroFichaSur(s), Qt::NoButton, Qt::NoButton, false);
    return Mesa().pointer();
  }

 private:
  static void Raton(QWidget& ventana, QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados,
                    bool encolado) {
    const QPointF global = ventana.mapToGlobal(QPointF(p));
    if (encolado) {
      QCoreApplication::postEvent(ventana.windowHandle(),
                                  new QMouseEvent(tipo, QPointF(p), QPointF(p), global, boton, pulsados, Qt::NoModifier));
    } else {
      QMouseEvent e(tipo, QPointF(p), QPointF(p), global, boton, pulsados, Qt::NoModifier);
      QCoreApplication::sendEvent(ventana.windowHandle(), &e);
    }
  }

  // Moves over the middle of a control, then presses and releases the left button there.
  void ClicEn(QWidget& control) {
    QWidget* ventana = control.window();
    const QPoint p = control.mapTo(ventana, control.rect().center());
    Raton(*ventana, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, false);
    Raton(*ventana, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, true);
    Raton(*ventana, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, true);
    // Nothing more is done until the click has been taken.
    ocupado_ = true;
    QMetaObject::invokeMethod(this, [this] { ocupado_ = false; }, Qt::QueuedConnection);
  }

  void Mira() {
    if (ocupado_) return;
    if (ContestaCaja()) return;
    if (!MesaCreada() || !Mesa().isVisible()) return;
    VentanaMesa& mesa = Mesa();
    if (EsperaExtremo && mesa.Ima_FlechaDer.visible() && mesa.Ima_FlechaIzq.visible()) {
      if (enEleccion && enEleccion(*this)) return;
      const int e = eligeExtremo();
      extremos.push_back({e, NumeroMano, NumeroJugada});
      ClicEn(e == 1 ? static_cast<QWidget&>(mesa.Ima_FlechaDer) : static_cast<QWidget&>(mesa.Ima_FlechaIzq));
      return;
    }
    if (!EsperaJugadorLocal || !mesa.Pic_BotContinuar.visible()) return;
    if (enEspera && enEspera(*this)) return;
    const vb::Integer j = JugadorEnTurno;
    if (!ManoEnCurso || ManoFinalizada || ControlDelJuego(j) != 1 || j != 4) {
      PulsaContinuar();
      return;
    }
    // Along the hand, looking at the pointer over each tile.
    std::vector<Vista> verdes;
    for (int s = 1; s <= HuecosMano(4); ++s) {
      if (Manos(4, s, 3) != 0 && FichasVisiblesYaJugadas != 2) continue;
      const Vista v{s, Manos(4, s, 1), Manos(4, s, 2), MiraFicha(s), ExtremosCarro(1), ExtremosCarro(2),
                    NumeroJugada};
      vistas.push_back(v);
      if (v.cursor == 22) verdes.push_back(v);
    }
    const int s = eligeFicha(verdes);
    if (s == 0) {
      PulsaContinuar();
      return;
    }
    // Back over the chosen tile, which shows the playable pointer again, and the click.
    MiraFicha(s);
    clics.push_back({s, Manos(4, s, 1), Manos(4, s, 2), NumeroMano, NumeroJugada});
    const QPoint p = CentroFichaSur(s);
    Raton(mesa, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, true);
    Raton(mesa, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, true);
    ocupado_ = true;
    QMetaObject::invokeMethod(this, [this] { ocupado_ = false; }, Qt::QueuedConnection);
  }

  bool ContestaCaja() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = qobject_cast<mensajes*>(w);
      if (!m || !m->isVisible() || !m->isLoaded()) continue;
      const Caja c{m->Tex_Titulo.caption(), m->Tex_Mensaje.caption(), BotonesMensaje,
                   MesaCreada() && Mesa().isVisible()};
      cajas.push_back(c);
      platform::PictureBox* boton = &m->Pic_BotSalir;
      if (c.botones == kBotonesAceptarCancelar || c.botones == kBotonesAceptarConserva) boton = acepta(c) ? &m->Pic_BotAceptar : &m->Pic_BotCancelar;
      if (c.botones == kBotonesGuardarBorrar) boton = acepta(c) ? &m->Pic_BotGuardar : &m->Pic_BotBorrar;
      ClicEn(*boton);
      return true;
    }
    return false;
  }

  QTimer reloj_;
  bool ocupado_ = false;
};

}  // namespace prueba
