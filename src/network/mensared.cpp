/*
 * Keeps the chat log of network play in MensajesRed and runs the one mensared window that shows
 * the log and sends new lines. RegistroMensajeRed builds the fixed-width record, and
 * AnadeMensajeRed stores it. AnadeMensajeRed then calls MuestraMensajesRed, which creates the
 * window through Mensared() on first use and refills its box from TextoMensajesRed.
 * MuestraMensared shows the window modally and, once it has closed, discards it. The log outlives
 * the window. When mode 1 is set, this computer sends each line to every Cliente and logs it
 * itself. Otherwise the line goes to the Administrador.
 */
#include "mensared.h"

#include <QImage>
#include <QPointer>
#include <QTime>

#include "ayuda.h"
#include "controls_state.h"
#include "cursores.h"
#include "game_state.h"
#include "identificadores.h"
#include "marcos.h"
#include "mensajes.h"
#include "recursos.h"
#include "red.h"
#include "textos.h"
#include "sonidos.h"
#include "surface.h"
#include "tramas.h"

namespace {

constexpr platform::Color kFondo = 0xC0C0C0;
constexpr int kAncho = 424;
constexpr int kAlto = 461;
constexpr int kLado = 48;
constexpr int kFilaIconos = 49;
constexpr int kAyudaMensared = 2189;
const QString kSalto = QStringLiteral("\r\n");

// Each icon is a 48x48 square cut at column x from one row of a button sheet.
QImage icono(int x) {
  // The static initialiser runs only on the first call, so the kit resources are set up and the
  // sheet is loaded once.
  static const QImage hoja = [] {
    InicializaRecursosKit();
    return platform::loadPicture(QStringLiteral(":/sheets/BmpBoton.png"));
  }();
  return hoja.copy(x, kFilaIconos, kLado, kLado);
}

// QPointer turns null when the window is destroyed, and Mensared() then builds a new one.
QPointer<mensared>& ventana() {
  static QPointer<mensared> v;
  return v;
}

// Desde is 1-based. For example, Columnas(l, 10, 5) gives the time held in columns 10-14, with
// blanks trimmed.
QString Columnas(const QString& Linea, int Desde, int Cuantas) { return Linea.mid(Desde - 1, Cuantas).trimmed(); }

}  // namespace

QString RegistroMensajeRed(const QString& Nombre, const QString& Hora, const QString& Texto) {
  // Each replace swaps a span for text of the same length, so the record keeps its full length.
  // Example: "Ana" fills columns 1-3, columns 4-9 stay blank and the time starts at column 10.
  QString r(red::kLargoMensajeRed, QLatin1Char(' '));
  r.replace(0, std::min<int>(Nombre.size(), kLargoNombreMensaje), Nombre.left(kLargoNombreMensaje));
  r.replace(kLargoNombreMensaje, std::min<int>(Hora.size(), 5), Hora.left(5));
  r.replace(kLargoNombreMensaje + 5, std::min<int>(Texto.size(), kLargoTextoMensaje), Texto.left(kLargoTextoMensaje));
  return r;
}

void AnadeMensajeRed(const QString& Linea) {
  // Before the texts are set up the log has no entries yet.
  if (MensajesRed.ubound() < 1) MensajesRed.redim(1, 50);
  // A blank entry, or one holding only spaces, counts as free.
  int libre = 1;
  while (libre <= MensajesRed.ubound() && !MensajesRed(libre).trimmed().isEmpty()) ++libre;
  // There is no free entry only when the log is at kMaximoMensajesRed. In that case entries
  // 2..5000 move to 1..4999 and the new line takes 5000.
  if (libre > MensajesRed.ubound()) {
    // A full log at its cap: the oldest line makes room.
    for (int i = 1; i < MensajesRed.ubound(); ++i) MensajesRed(i) = MensajesRed(i + 1);
    libre = MensajesRed.ubound();
  }
  MensajesRed(libre) = Linea;
  // Filling the last entry grows the log at once, so the next call finds room. The growth runs 50,
  // 100 and so on up to 5000, after which the log stops growing.
  if (libre == MensajesRed.ubound() && MensajesRed.ubound() < kMaximoMensajesRed)
    MensajesRed.redimPreserve(MensajesRed.ubound() + 50);
  MuestraMensajesRed();
}

QString TextoMensajesRed() {
  QString t;
  for (int i = MensajesRed.lbound(); i <= MensajesRed.ubound(); ++i) {
    const QString& l = MensajesRed(i);
    // Entry 0, if the bounds include it, and blank entries are skipped.
    if (i < 1 || l.trimmed().isEmpty()) continue;
    t += QStringLiteral("<<< Mensaje de ") + Columnas(l, 1, 9) + QStringLiteral(" a las ") + Columnas(l, 10, 5) +
         QStringLiteral(" horas. >>>") + kSalto;
    t += Columnas(l, 15, 200) + kSalto + kSalto;
  }
  return t;
}

void MuestraMensajesRed() {
  mensared& v = Mensared();
  v.Txt_Recibidos.setText(TextoMensajesRed());
  // The caret goes to the end so the newest line is in view.
  v.Txt_Recibidos.setSelStart(static_cast<int>(v.Txt_Recibidos.text().size()));
}

mensared& Mensared() {
  if (!ventana()) ventana() = new mensared;
  return *ventana();
}

bool MensaredVisible() { return ventana() && ventana()->isVisible(); }

void MuestraMensared() {
  mensared& v = Mensared();
  if (v.isVisible()) return;
  // showModal returns only once the window has closed.
  v.showModal(VentanaPrincipal());
  // A fresh window at the next opening: the press that closed this one left
  // its release behind, and the log is all that has to stay.
  if (ventana() && !ventana()->isVisible()) {
    ventana()->deleteLater();
    ventana() = nullptr;
  }
}

mensared::mensared()
    : Tex_Titulo(this, QStringLiteral("Mensajes en red")),
      Label2(this, QStringLiteral("Mensajes enviados y recibidos:")),
      Txt_Recibidos(this, true),
      Label1(this, QStringLiteral("Texto a enviar:")),
      Txt_Enviar(this, true),
      Pic_Enviar(this),
      Pic_BotAyuda(this),
      Pic_BotSalir(this) {
  setObjectName(QStringLiteral("mensared"));
  setBorderless(true);
  setClientSize(kAncho, kAlto);
  surface().setBackColor(kFondo);

  Tex_Titulo.move(130, 14, 164, 21);
  Tex_Titulo.setFont({QStringLiteral("Arial"), 12.0, true});
  Tex_Titulo.setForeColor(0x800000);
  Tex_Titulo.setBackColor(0xEAEAEA);
  Tex_Titulo.setAlignment(platform::Align::Center);
  // Both labels share the dialog's font and background.
  for (platform::Label* l : {&Label2, &Label1}) {
    l->setFont({QStringLiteral("MS Sans Serif"), 8.25, false});
    l->setBackColor(kFondo);
  }
  Label2.move(21, 48, 152, 18);
  Label1.move(25, 289, 75, 15);
  // A caption longer than its label at the font in use widens the label, no more than it needs.
  for (platform::Label* l : {&Label2, &Label1})
    if (!l->captionFits()) l->setWidth(l->captionExtent(kAncho).width());
  // Lines from other computers are plain text, never markup.
  Txt_Recibidos.move(19, 66, 384, 201);
  Txt_Recibidos.setReadOnly(true);
  Txt_Recibidos.setScrollBars(platform::ScrollBars::Vertical);
  Txt_Recibidos.setFont({QStringLiteral("Courier New"), 9.0, false});
  Txt_Enviar.move(25, 306, 368, 71);
  // The limit equals the record's text columns, so RegistroMensajeRed never cuts what was typed.
  Txt_Enviar.setMaxLength(kLargoTextoMensaje);
  Txt_Enviar.setScrollBars(platform::ScrollBars::Vertical);
  Txt_Enviar.onChange = [this] { Txt_Enviar_Change(); };

  Pic_Enviar.move(186, 395, kLado, kLado);
  Pic_Enviar.setToolTip(QStringLiteral("Enviar mensaje"));
  Pic_BotAyuda.move(14, kAlto - 60, kLado, kLado);
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre Mensajes en red"));
  Pic_BotSalir.move(kAncho - 62, kAlto - 60, kLado, kLado);
  Pic_BotSalir.setToolTip(QStringLiteral("Salir de Mensajes en red"));
  Pic_Enviar.onMouseDown = [this](int, int, int, int) { Pic_Enviar_MouseDown(); };
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
  // Escape acts as the exit button.
  onEscape = [this] { Pic_BotSalir_MouseDown(); };

  // The send button starts hidden; Txt_Enviar_Change shows it once the box holds non-blank text.
  onDesign = [this] { Pic_Enviar.setVisible(false); };
  onLoad = [this] { Form_Load(); };
  // The desktop's close is the exit button.
  onCloseRequest = [this] { Pic_BotSalir_MouseDown(); };
  onActivate = [this] { Form_Activate(); };
}

void mensared::Form_Load() {
  if (platform::Form* m = VentanaPrincipal()) m->setPointer(0);
  centerOnScreen();
  platform::Surface& s = surface();
  DibujaBordePanel(s);
  const int x = Tex_Titulo.left(), y = Tex_Titulo.top(), w = Tex_Titulo.width(), h = Tex_Titulo.height();
  // A light box is painted behind the title, with grey lines along its top and left edges.
  s.box(x - 6, y - 1, x + w, y + h, 0xEAEAEA, true);
  s.line(x - 6, y - 1, x + w + 1, y - 1, 0x808080);
  s.line(x - 6, y - 1, x - 6, y + h + 1, 0x808080);
  Pic_BotAyuda.move(14, kAlto - 60);
  Pic_BotSalir.move(kAncho - 62, kAlto - 60);
  Pic_BotAyuda.surface().setPicture(icono(294));
  Pic_BotSalir.surface().setPicture(icono(343));
  Pic_Enviar.surface().setPicture(icono(0));
  for (platform::PictureBox* b : {&Pic_BotAyuda, &Pic_BotSalir, &Pic_Enviar}) PoneCursor(*b, 21);
  MuestraMensajesRed();
}

void mensared::Form_Activate() {
  Txt_Enviar.editorWidget()->setFocus();
  // Each activation scrolls the log to its end again.
  Txt_Recibidos.setSelStart(static_cast<int>(Txt_Recibidos.text().size()));
}

void mensared::Txt_Enviar_Change() { Pic_Enviar.setVisible(!Txt_Enviar.text().trimmed().isEmpty()); }

void mensared::Pic_Enviar_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  TextoTrabajo = RegistroMensajeRed(NombresJugadores(4), QTime::currentTime().toString(QStringLiteral("hh:mm")),
                                    Txt_Enviar.text());
  // EnviaATodos runs doEvents, and a line handled meanwhile rewrites TextoTrabajo. The copy keeps
  // this computer's own line for the log.
  if (ModoDeJuegoEnRed == 1) {
    const QString linea = TextoTrabajo;
    EnviaATodos(QStringLiteral("VRT3520") + linea);
    AnadeMensajeRed(linea);
  } else {
    // The line shows here when the Administrador sends it back.
    EnviaWSCliente(QStringLiteral("VRT3520") + TextoTrabajo);
  }
  // The box is emptied and focus goes back to it for the next line.
  Txt_Enviar.setText(QString());
  Txt_Enviar.editorWidget()->setFocus();
}

void mensared::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(VentanaPrincipal(), kAyudaMensared);
}

void mensared::Pic_BotSalir_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  // After unload, MuestraMensared returns and discards the window.
  unload();
}
