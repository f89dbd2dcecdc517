#include "mensajes.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>

#include "ayuda.h"
#include "cursores.h"
#include "kit_state.h"
#include "marcos.h"
#include "recursos.h"
#include "settings.h"
#include "sonidos.h"
#include "surface.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr platform::Color kFondo = 0xC0C0C0;
constexpr int kAncho = 400;
constexpr int kAnchoTexto = 365;  // the labels' width in a box of kAncho
constexpr int kLado = 48;       // icon buttons are square
constexpr int kFilaIconos = 49;  // their row in the icon sheet

// Key codes as the forms deliver them.
constexpr int kTeclaIntro = 13;  // Return and keypad Enter
constexpr int kTeclaEsc = 27;
constexpr int kTeclaEspacio = 32;

QPointer<platform::Form>& ventanaPrincipal() {
  static QPointer<platform::Form> mesa;
  return mesa;
}

QPointer<mensajes>& cajaAbierta() {
  static QPointer<mensajes> caja;
  return caja;
}

// What waits for the box up to be answered, each with its owner.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& trasLaCaja() {
  static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> v;
  return v;
}

bool& cedeLaProxima() {
  static bool cede = false;
  return cede;
}

QObject* Publicador() {
  static QObject* o = new QObject;
  return o;
}

// One at a time, each from a posted call once no box is up: what one does
// may show a box, and the rest wait for its answer in turn.
void PublicaTrasLaCaja() {
  static bool enCamino = false;
  if (enCamino || trasLaCaja().empty()) return;
  enCamino = true;
  QMetaObject::invokeMethod(
      Publicador(),
      [] {
        enCamino = false;
        if (CajaEnPantalla() || trasLaCaja().empty()) return;  // published again as that box closes
        auto [dueno, accion] = std::move(trasLaCaja().front());
        trasLaCaja().erase(trasLaCaja().begin());
        if (dueno) accion();
        PublicaTrasLaCaja();
      },
      Qt::QueuedConnection);
}

void punteroPrincipalNormal() {
  if (ventanaPrincipal()) ventanaPrincipal()->setPointer(0);
}

// One 48 x 48 cell of the second row of the icon-button sheet.
QImage icono(int x) {
  static const QImage hoja = [] {
    InicializaRecursosKit();
    return platform::loadPicture(QStringLiteral(":/sheets/BmpBoton.png"));
  }();
  return hoja.copy(x, kFilaIconos, kLado, kLado);
}

// A sunken frame about a label, on the window's own drawing.
void enmarcaEtiqueta(platform::Surface& s, const platform::Label& l) {
  const int x = l.left(), y = l.top(), w = l.width(), h = l.height();
  s.box(x - 6, y - 1, x + w, y + h, 0xEAEAEA, false);
  s.line(x - 6, y - 1, x + w + 1, y - 1, 0x808080);
  s.line(x - 6, y - 1, x - 6, y + h + 1, 0x808080);
}

void muestraBoton(platform::PictureBox& b, int celdaX, int x, int y) {
  b.surface().setPicture(icono(celdaX));
  b.move(x, y);
  b.setVisible(true);
  PoneCursor(b, 21);
}

}  // namespace

mensajes::mensajes()
    : Tex_Titulo(this),
      Tex_Mensaje(this),
      Pic_BotAceptar(this),
      Pic_BotCancelar(this),
      Pic_BotGuardar(this),
      Pic_BotBorrar(this),
      Pic_BotSalir(this),
      Pic_BotAyuda(this) {
  setObjectName(QStringLiteral("mensajes"));
  setBorderless(true);
  setKeyPreview(true);
  surface().setBackColor(kFondo);

  Tex_Titulo.setFont({QStringLiteral("Courier New"), 12.0, true});
  Tex_Titulo.setForeColor(0x800000);
  Tex_Titulo.setBackColor(kFondo);
  Tex_Mensaje.setFont({QStringLiteral("Courier New"), 9.75, false});
  Tex_Mensaje.setForeColor(0x000000);
  Tex_Mensaje.setBackColor(kFondo);

  const struct {
    platform::PictureBox* boton;
    const char* consejo;
    void (mensajes::*alPulsar)();
  } botones[] = {
      {&Pic_BotAceptar, "Aceptar", &mensajes::Pic_BotAceptar_MouseDown},
      {&Pic_BotCancelar, "Cancelar", &mensajes::Pic_BotCancelar_MouseDown},
      {&Pic_BotGuardar, "Guardar la partida", &mensajes::Pic_BotGuardar_MouseDown},
      {&Pic_BotBorrar, "Borrar la partida", &mensajes::Pic_BotBorrar_MouseDown},
      {&Pic_BotSalir, "Salir", &mensajes::Pic_BotSalir_MouseDown},
      {&Pic_BotAyuda, "Ayuda", &mensajes::Pic_BotAyuda_MouseDown},
  };
  for (const auto& b : botones) {
    b.boton->move(0, 0, kLado, kLado);
    b.boton->setToolTip(QString::fromUtf8(b.consejo));
    b.boton->setVisible(false);
    b.boton->onMouseDown = [this, f = b.alPulsar](int, int, int, int) { (this->*f)(); };
  }

  onLoad = [this] { Form_Load(); };
  // The desktop's close takes the answer that keeps things as they are, as Escape does, without a sound.
  onCloseRequest = [this] {
    respondeSinElegir();
    unload();
    punteroPrincipalNormal();
  };
  onKeyDown = [this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); };
}

void mensajes::Form_Load() {
  punteroPrincipalNormal();

  // The box grows to its text, measured with its fonts: as wide as the title
  // on one line or the longest word (a file name is never broken), never
  // past the screen, and as high as the lines the text takes at that width.
  const int margen = kAncho - kAnchoTexto;
  const int maximo = std::max(kAnchoTexto, platform::screenWidth() - margen - 20);
  const int texto = std::clamp(std::max({kAnchoTexto, Tex_Titulo.captionExtent(maximo).width() + 1,
                                         Tex_Mensaje.captionExtent(1).width() + 1}),
                               kAnchoTexto, maximo);
  const int necesarias = (Tex_Mensaje.captionExtent(texto).height() - 3 + 15) / 16;
  const int lineas = std::max<int>(LineasMensaje, necesarias);
  const int ancho = texto + margen;
  const int dx = ancho - kAncho;

  const int alto = lineas * 16 + 128;
  setClientSize(ancho, alto);
  int referencia = DialogoAbierto != vb::False ? AnchoVentana : AnchoMesa;
  if (referencia == 0) {
    referencia = 800;
    if (AltoMesa == 0) AltoMesa = 600;
  }
  move(static_cast<int>(vb::roundHalfEven((referencia - ancho) / 2.0)),
       static_cast<int>(vb::roundHalfEven((AltoMesa - alto) / 2.0)));

  DibujaBordePanel(surface());

  Tex_Titulo.move(20, 16, texto, 19);
  Tex_Mensaje.move(20, 49, texto, lineas * 16 + 3);
  enmarcaEtiqueta(surface(), Tex_Titulo);
  enmarcaEtiqueta(surface(), Tex_Mensaje);

  const int y = Tex_Mensaje.top() + Tex_Mensaje.height() + 16;
  if (AyudaMensaje != 0) muestraBoton(Pic_BotAyuda, 294, 15, y);
  botones_ = BotonesMensaje;
  switch (botones_) {
    case kBotonesSalir:
      responde(vb::True);
      muestraBoton(Pic_BotSalir, 343, 336 + dx, y);
      break;
    case kBotonesAceptarCancelar:
    case kBotonesAceptarConserva:
      // Until an answer comes, the one that keeps things.
      responde(respuestaQueConserva());
      muestraBoton(Pic_BotAceptar, 0, 171 + dx, y);
      muestraBoton(Pic_BotCancelar, 49, 332 + dx, y);
      break;
    case kBotonesGuardarBorrar:
      responde(vb::False);
      muestraBoton(Pic_BotGuardar, 147, 171 + dx, y);
      muestraBoton(Pic_BotBorrar, 196, 332 + dx, y);
      break;
    default:
      break;
  }
}

// A question is answered by a key only on purpose: a modifier, Tab or a
// letter pressed by mistake must not delete, abandon or quit.
void mensajes::Form_KeyDown(int& KeyCode, int) {
  if (botones_ == kBotonesSalir) {
    unload();
    punteroPrincipalNormal();
    return;
  }
  if (!esPregunta()) return;
  if (KeyCode == kTeclaIntro || KeyCode == kTeclaEspacio) cierraCon(vb::True);
  if (KeyCode == kTeclaEsc) cierraCon(respuestaQueConserva());
}

void mensajes::responde(vb::Boolean respuesta) {
  if (Respuesta) *Respuesta = respuesta;
  RespuestaMensaje = respuesta;
}

vb::Boolean mensajes::respuestaQueConserva() const {
  return botones_ == kBotonesAceptarCancelar ? vb::False : vb::True;
}

bool mensajes::esPregunta() const {
  return botones_ == kBotonesAceptarCancelar || botones_ == kBotonesAceptarConserva ||
         botones_ == kBotonesGuardarBorrar;
}

void mensajes::respondeSinElegir() {
  if (esPregunta()) responde(respuestaQueConserva());
}

void mensajes::Abandona() {
  respondeSinElegir();
  unload();
}

void mensajes::cierraCon(vb::Boolean respuesta) {
  ReproduceSonido(0, SonidoBoton);
  responde(respuesta);
  unload();
}

void mensajes::Pic_BotAceptar_MouseDown() { cierraCon(vb::True); }
void mensajes::Pic_BotGuardar_MouseDown() { cierraCon(vb::True); }
void mensajes::Pic_BotCancelar_MouseDown() { cierraCon(vb::False); }
void mensajes::Pic_BotBorrar_MouseDown() { cierraCon(vb::False); }

void mensajes::Pic_BotSalir_MouseDown() {
  if (botones_ != kBotonesSalir) return;
  ReproduceSonido(0, SonidoBoton);
  unload();
}

void mensajes::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(ventanaPrincipal().data(), AyudaMensaje);
}

void RegistraVentanaPrincipal(platform::Form* mesa) { ventanaPrincipal() = mesa; }

platform::Form* VentanaPrincipal() { return ventanaPrincipal().data(); }

bool CajaEnPantalla() { return cajaAbierta() && !cajaAbierta()->cede; }

CajaQueCede::CajaQueCede() { cedeLaProxima() = true; }

CajaQueCede::~CajaQueCede() { cedeLaProxima() = false; }

void TrasLaCaja(QObject* Dueno, std::function<void()> Accion) {
  trasLaCaja().emplace_back(Dueno, std::move(Accion));
  if (!CajaEnPantalla()) PublicaTrasLaCaja();
}

void MuestraMensaje(const QString& Titulo, const QString& Mensaje, vb::Integer Lineas, vb::Integer Botones,
                    vb::Integer Ayuda) {
  if (MensajesSinRespuesta) {
    cedeLaProxima() = false;
    RespuestaMensaje = vb::True;
    return;
  }
  LineasMensaje = Lineas;
  BotonesMensaje = Botones;
  if (mensajes* anterior = cajaAbierta()) {
    // It may still be waiting in its own modal show further down the stack.
    anterior->Abandona();
    anterior->deleteLater();
  }
  AyudaMensaje = Ayuda;

  QPointer<mensajes> caja = new mensajes;
  caja->cede = std::exchange(cedeLaProxima(), false);
  cajaAbierta() = caja;
  vb::Boolean respuesta = vb::False;
  caja->Respuesta = &respuesta;
  // The layout measures the texts.
  caja->Tex_Titulo.setCaption(Titulo);
  caja->Tex_Mensaje.setCaption(Mensaje);
  caja->load();
  caja->showModal(ventanaPrincipal().data());
  if (cajaAbierta() == caja) cajaAbierta() = nullptr;
  if (caja) caja->Respuesta = nullptr;
  delete caja.data();
  if (!cajaAbierta()) PublicaTrasLaCaja();
  // A box shown by a handler while this one was up has answered for itself.
  RespuestaMensaje = respuesta;
}
