/*
 * The print dialog and its job. The constructor wires each control to its handler. Form_Load sizes
 * and centres the dialog, and DibujaObjetos draws the switches, spin and buttons from the
 * settings, which the handlers change directly. Printing composes pages on Pic_Imprimir through
 * SalidaImpresora into a platform::PagePrinter that goes to the installed printer or to a new PDF
 * from FicheroImpresionPdf. ImprimirPantallaYDatos shows the dialog modally and deletes it
 * afterwards unless it is already gone.
 */
#include "impresor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>

#include "ayuda.h"
#include "botones_dialogo.h"
#include "controles.h"
#include "controls_state.h"
#include "cursores.h"
#include "drawing_state.h"
#include "game_state.h"
#include "kit_state.h"
#include "records_state.h"
#include "marcos.h"
#include "mensajes.h"
#include "mesa.h"
#include "opciones.h"
#include "printer.h"
#include "settings.h"
#include "sonidos.h"
#include "trabajo_impresion.h"
#include "ventana_analisis.h"

namespace {

constexpr int kAncho = 298;
constexpr int kAlto = 363;
constexpr platform::Color kFondo = 0xC0C0C0;
constexpr int kAyudaImprimir = 2620;
constexpr int kCursorMano = 21;
// The top of each switch, in the order of ids 60, 61 and 62.
constexpr int kBuleanoY[] = {50, 100, 150};

// Returns the setting itself, by reference, so a handler that flips it changes the setting. Any id
// other than 60 to 62 throws subscript out of range.
vb::Boolean& Interruptor(vb::Integer Id) {
  switch (Id) {
    case 60: return ImprimirMesaDeJuego;
    case 61: return ImprimirDesarrolloDeLaMano;
    case 62: return ImprimirAnalisisDeLaMano;
    default: throw vb::Error(vb::kSubscriptOutOfRange);
  }
}

// The pages on their way to the printer or the PDF file.
class SalidaImpresora final : public SalidaImpresion {
 public:
  explicit SalidaImpresora(platform::PagePrinter& p) : p_(p) {}
  int AnchoImprimibleMm() override { return p_.printableWidthMm(); }
  double AnchoPaginaTwips() override { return p_.pageWidthTwips(); }
  double AltoPaginaTwips() override { return p_.pageHeightTwips(); }
  bool ImprimePagina(const QImage& Pagina, const QRectF& Destino) override { return p_.printPage(Pagina, Destino); }

 private:
  platform::PagePrinter& p_;
};

// The folder on one line and the file name whole on the next: its blanks do
// not break, and the message box widens to it when it must.
QString RutaEnLineas(const QString& ruta, int& lineas) {
  const QFileInfo f(ruta);
  lineas = 2;
  QString nombre = f.fileName();
  nombre.replace(QLatin1Char(' '), QChar(0x00A0));
  // The separator is appended before the native conversion, so the folder line ends with the
  // platform's own separator.
  return QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/')) + QStringLiteral("\r\n") + nombre;
}

}  // namespace

// Pic_Imprimir starts as a 1 by 1 white surface.
impresor::impresor() : Pic_BotImprimir(this), Pic_BotAyuda(this), Pic_BotSalir(this), Pic_Imprimir(1, 1, 0xFFFFFF) {
  setObjectName(QStringLiteral("impresor"));
  setBorderless(true);
  surface().setBackColor(kFondo);

  for (const vb::Integer id : {60, 61, 62}) {
    platform::PictureBox& p = Pic_Buleano.crea(id, this);
    p.move(0, 0, 184, 23);
    // Each switch's handler captures its own id, which picks the setting through Interruptor.
    p.onMouseDown = [this, id](int, int, int, int) { Pic_Buleano_MouseDown(id); };
  }
  platform::PictureBox& spin = Pic_Spin.crea(84, this);
  spin.move(0, 0, 184, 29);
  spin.onMouseDown = [this](int b, int s, int x, int y) { Pic_Spin_MouseDown(84, b, s, x, y); };
  spin.onMouseMove = [this](int b, int s, int x, int y) { Pic_Spin_MouseMove(84, b, s, x, y); };
  spin.onMouseUp = [this](int b, int s, int x, int y) { Pic_Spin_MouseUp(84, b, s, x, y); };
  platform::TextBox& t = Tex_Spin.crea(84, &spin);
  t.move(0, 5, 40, 19);
  t.setAlignment(platform::Align::Center);
  // Three characters are enough for any width the spin allows; ValidaTextoSpin checks the value on
  // leaving.
  t.setMaxLength(3);
  t.onKeyPress = [this](int& k) { Tex_Spin_KeyPress(84, k); };
  t.onLostFocus = [this] { Tex_Spin_LostFocus(84); };

  Pic_BotImprimir.onClick = [this] { Pic_BotImprimir_Click(); };
  Pic_BotImprimir.onKeyPress = [this](int& k) { Pic_BotImprimir_KeyPress(k); };
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
  // Escape and the desktop close both act as the exit button.
  onEscape = [this] { Pic_BotSalir_MouseDown(); };

  onLoad = [this] { Form_Load(); };
  // The desktop's close is the exit button.
  onCloseRequest = [this] { Pic_BotSalir_MouseDown(); };
  onActivate = [this] { Form_Activate(); };
}

impresor::~impresor() = default;

void impresor::Form_Load() {
  setClientSize(kAncho, kAlto);
  VentanaMesa& mesa = Mesa();
  // Centred on the table window by outer sizes, with the integer division the VB layer uses.
  move(vb::intDiv(mesa.outerWidth() - outerWidth(), 2), vb::intDiv(mesa.outerHeight() - outerHeight(), 2));
  // In network play the analysis switch is forced off at each opening, matching the box its
  // handler shows.
  if (JugarEnRed) ImprimirAnalisisDeLaMano = vb::False;
  DibujaBordePanel(surface());
  DibujaObjetos();
}

void impresor::Form_Activate() { Pic_BotSalir.setFocus(); }

void impresor::DibujaObjetos() {
  for (int k = 0; k < 3; ++k) {
    const vb::Integer id = vb::fit16(60 + k);
    Pic_Buleano(id).move(60, kBuleanoY[k]);
    DibujaBuleano(Pic_Buleano(id), id, Interruptor(id));
    PoneCursor(Pic_Buleano(id), kCursorMano);
  }
  Pic_Spin(84).move(60, 220);
  DibujaSpin(Pic_Spin(84), Tex_Spin(84), 84, AnchoImpresion);
  // The print button is centred at (298 - 48) / 2 = 125, help at 14 and exit at 298 - 62 = 236,
  // all at y 303.
  PintaBotonIcono(Pic_BotImprimir, kCeldaImprimir, (kAncho - kLadoIcono) / 2, kAlto - 60,
                  QStringLiteral(" Imprimir los datos"));
  PintaBotonIcono(Pic_BotAyuda, kCeldaAyuda, 14, kAlto - 60, QStringLiteral(" Ayuda sobre Imprimir "));
  PintaBotonIcono(Pic_BotSalir, kCeldaSalir, kAncho - 62, kAlto - 60, QStringLiteral(" Salir de Imprimir "));
}

void impresor::Pic_Buleano_MouseDown(vb::Integer Index) {
  ReproduceSonido(0, SonidoPulsar);
  switch (Index) {
    case 60:
    case 61:
      // vb::toBool turns the C++ negation back into the vb::Boolean form the setting keeps.
      Interruptor(Index) = vb::toBool(!Interruptor(Index));
      break;
    case 62:
      // The analysis switch toggles only outside network play and outside ModoDeJuego 2; in those
      // two cases a box explains why and the setting is forced False.
      if (JugarEnRed) {
        MuestraMensaje(QStringLiteral("Selección intrascendente"),
                       QStringLiteral("La opción elegida en este selector no afecta al proceso de impresión.Los "
                                      "jugadores de una partida en red  no  pueden conocer los datos del Análisis "
                                      "de jugadas."),
                       4, kBotonesSalir, kAyudaImprimir);
        ImprimirAnalisisDeLaMano = vb::False;
      } else if (ModoDeJuego == 2) {
        MuestraMensaje(QStringLiteral("Selección intrascendente"),
                       QStringLiteral("La opción elegida en este selector no afecta al proceso de impresión. Sólo "
                                      "puede imprimir el Análisis de jugadas  en las  partidas que se juegan a "
                                      "parejas."),
                       4, kBotonesSalir, kAyudaImprimir);
        ImprimirAnalisisDeLaMano = vb::False;
      } else {
        ImprimirAnalisisDeLaMano = vb::toBool(!ImprimirAnalisisDeLaMano);
      }
      break;
    default:
      // An unknown id returns before the redraw, so Interruptor never throws here.
      return;
  }
  DibujaBuleano(Pic_Buleano(Index), Index, Interruptor(Index));
}

void impresor::Pic_Spin_MouseDown(vb::Integer Index, int, int, int X, int Y) {
  // Presses outside the spin's arrows are ignored.
  if (!EnFlechasSpin(Pic_Spin(Index), vb::fit16(X), vb::fit16(Y))) return;
  float valor = AnchoImpresion;
  PulsaSpin(Pic_Spin(Index), Tex_Spin(Index), Index, valor, vb::fit16(Y));
}

void impresor::Pic_Spin_MouseMove(vb::Integer Index, int, int, int X, int Y) {
  CompruebaRatonSpin(Pic_Spin(Index), vb::fit16(X), vb::fit16(Y));
}

void impresor::Pic_Spin_MouseUp(vb::Integer, int, int, int, int) { RepeticionSpin = vb::False; }

void impresor::Tex_Spin_KeyPress(vb::Integer, int& KeyAscii) {
  // Enter is swallowed and moves focus to the print button. The text box then loses focus, which
  // validates the typed width before a second Enter prints.
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  Pic_BotImprimir.setFocus();
}

void impresor::Tex_Spin_LostFocus(vb::Integer Index) { ValidaTextoSpin(Tex_Spin(Index), Index); }

void impresor::Pic_BotImprimir_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  Pic_BotImprimir_Click();
}

void impresor::Pic_BotImprimir_Click() {
  // The wait cursor covers the whole job and is restored before any message box.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ReproduceSonido(0, SonidoBoton);
  // An empty path sends the job to the installed printer; otherwise it goes to a new PDF file.
  platform::PagePrinter impresora(platform::PagePrinter::printerInstalled() ? QString() : FicheroImpresionPdf());
  SalidaImpresora salida(impresora);
  VentanaMesa& mesa = Mesa();
  // The analysis printed is the window's: that of the turn on the table, or none.
  RedactaAnalisisDelTurno();
  bool bien = ComponeImpresion(Pic_Imprimir, salida, mesa.surface(), mesa.Tex_Ana.text());
  // finish runs first in the expression, so it is called even when composing failed.
  bien = impresora.finish() && bien;
  QGuiApplication::restoreOverrideCursor();

  // Four outcomes. A failed PDF shows its path, and a failed printer job shows a generic error. A
  // successful PDF shows where it was saved, and a successful printer job shows nothing.
  if (!bien) {
    if (impresora.toPdf()) {
      int lineas = 0;
      const QString ruta = RutaEnLineas(impresora.pdfPath(), lineas);
      MuestraMensaje(QStringLiteral("Error de impresión"),
                     QStringLiteral("No hay ninguna impresora instalada y no se ha podido guardar la impresión "
                                    "en el fichero:") +
                         SaltoLinea + ruta,
                     vb::fit16(2 + lineas), kBotonesSalir, kAyudaImprimir);
    } else {
      MuestraMensaje(QStringLiteral("Error de impresión"),
                     QStringLiteral("La impresora ha informado de un error y la impresión no se ha completado. "
                                    "Compruebe la impresora y vuelva a intentarlo."),
                     3, kBotonesSalir, kAyudaImprimir);
    }
  } else if (impresora.toPdf()) {
    int lineas = 0;
    const QString ruta = RutaEnLineas(impresora.pdfPath(), lineas);
    MuestraMensaje(QStringLiteral("Impresión en fichero"),
                   QStringLiteral("No hay ninguna impresora instalada. La impresión se ha guardado en el "
                                  "fichero:") +
                       SaltoLinea + ruta,
                   vb::fit16(2 + lineas), kBotonesSalir, kAyudaImprimir);
  }
}

void impresor::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(&Mesa(), kAyudaImprimir);
}

void impresor::Pic_BotSalir_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  unload();
}

void ImprimirPantallaYDatos() {
  auto* v = new impresor;
  // The QPointer becomes null if the dialog was destroyed during the modal run, which avoids a
  // second delete. A dialog still loaded is unloaded before deletion.
  QPointer<impresor> guarda(v);
  v->showModal(&Mesa());
  if (guarda) {
    if (v->isLoaded()) v->unload();
    delete v;
  }
}

QString FicheroImpresionPdf() {
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The data folder is used when the documents location is empty or is not an existing folder.
  if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) carpeta = CarpetaDatos;
  if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  const QString base =
      QStringLiteral("Domino ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  QString ruta = carpeta + base + QStringLiteral(".pdf");
  // The first free name wins: "Domino <time>.pdf", then " (2)", " (3)" and so on, with the same
  // time stamp.
  for (int n = 2; QFileInfo::exists(ruta); ++n) ruta = carpeta + base + QStringLiteral(" (%1).pdf").arg(n);
  return ruta;
}
