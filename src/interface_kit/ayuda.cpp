#include "ayuda.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "recursos.h"

namespace {

// The help window: the pages are plain HTML that link to one another.
class VentanaAyuda : public QWidget {
 public:
  VentanaAyuda() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("ayuda"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    navegador_ = new QTextBrowser(this);
    navegador_->setOpenExternalLinks(false);
    navegador_->setSearchPaths({QStringLiteral(":/help")});
    capa->addWidget(navegador_);
    QObject::connect(navegador_, &QTextBrowser::sourceChanged, this, [this] { poneTitulo(); });
    resize(560, 480);
  }

  void muestraTema(int tema) {
    const QString ruta = QStringLiteral(":/help/%1.html").arg(tema);
    if (QFile::exists(ruta)) {
      navegador_->setSource(QUrl(QStringLiteral("qrc") + ruta));
    } else {
      navegador_->setHtml(QStringLiteral("<html><head><title>Página no encontrada</title></head><body>"
                                         "<h2>Página no encontrada</h2>"
                                         "<p>No se ha encontrado la página de ayuda número %1.</p>"
                                         "<p><a href=\"qrc:/help/2000.html\">Ir al índice de la ayuda</a></p>"
                                         "</body></html>")
                              .arg(tema));
    }
    poneTitulo();
  }

 protected:
  // Escape closes the help as it closes every other window of the game; the
  // page passes on the keys it does not use, so this holds after a click in it.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QWidget::keyPressEvent(e);
  }

 private:
  void poneTitulo() {
    const QString t = navegador_->documentTitle();
    setWindowTitle(t.isEmpty() ? QStringLiteral("Ayuda") : QStringLiteral("Ayuda - ") + t);
  }

  QTextBrowser* navegador_;
};

QPointer<VentanaAyuda>& ventana() {
  static QPointer<VentanaAyuda> v;
  return v;
}

QMetaObject::Connection& conexionPropietario() {
  static QMetaObject::Connection c;
  return c;
}

void cierraAyuda() { delete ventana().data(); }

}  // namespace

void AbreAyuda(QWidget* Propietario, int Tema) {
  InicializaRecursosKit();
  static const bool registrado = (qAddPostRoutine(cierraAyuda), true);
  (void)registrado;
  if (!ventana()) ventana() = new VentanaAyuda;
  VentanaAyuda* v = ventana();

  QObject::disconnect(conexionPropietario());
  if (Propietario) conexionPropietario() = QObject::connect(Propietario, &QObject::destroyed, [] { cierraAyuda(); });

  v->muestraTema(Tema);

  // Above its owner; while a modal window shows, above that one, so that the
  // help still takes input until the modal window closes.
  QWidget* encima = QApplication::activeModalWidget();
  if (!encima && Propietario) encima = Propietario->window();
  if (encima == v) encima = nullptr;
  v->winId();
  if (encima) {
    encima->winId();
    v->windowHandle()->setTransientParent(encima->windowHandle());
  }
  v->show();
  v->raise();
  v->activateWindow();
}
