#include "personal.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ayuda.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "botonera_state.h"
#include "botones_dialogo.h"
#include "choice.h"
#include "controles.h"
#include "conexion_red.h"
#include "controls_state.h"
#include "cursores.h"
#include "dibujo_manos.h"
#include "etiquetas.h"
#include "events.h"
#include "files_state.h"
#include "game_state.h"
#include "grabadora.h"
#include "hooks.h"
#include "identidad_red.h"
#include "kit_state.h"
#include "layout_state.h"
#include "marcos.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "partida.h"
#include "opciones.h"
#include "personal_reglas.h"
#include "red.h"
#include "red_state.h"
#include "reglas_modo.h"
#include "settings.h"
#include "settings_file.h"
#include "sonidos.h"
#include "texto_ana.h"
#include "ventana_analisis.h"

// The direction pictures are compiled into this static library; naming them
// here keeps the linker from dropping them. Must stay outside any namespace.
static void registraSentido() { Q_INIT_RESOURCE(personal); }

VR_HOOKS(HooksRedPersonal, HooksRed);
vb::Long ColorTapizInicial = 0;
vb::Integer TexturaTapizInicial = 0;
vb::Integer SaturacionDeColorInicial = 0;

namespace {

constexpr int kAncho = 799;
constexpr int kAlto = 589;
constexpr platform::Color kFondo = 0xC0C0C0;
constexpr platform::Color kGris = 0x808080;
constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kBanda = 0x759575;  // 117,149,117
constexpr platform::Color kRojo = 0x0000FF;   // BGR, as the kit's colours
constexpr platform::Color kVerde = 0x008000;
constexpr int kAyudaPersonal = 2111;
constexpr int kPuertoAdministrador = 49924;

constexpr vb::Integer kManual = 1, kAutomatico = 2, kRemoto = 3;
constexpr vb::Integer kOcultas = 1;
constexpr vb::Integer kActivado = 1, kDesactivado = 2;

QPointer<personal>& abierto() {
  static QPointer<personal> p;
  return p;
}

// The seats switched on in the dialog.
vb::Integer PuestosActivados() {
  vb::Integer n = 0;
  for (int p = 1; p <= 4; ++p)
    if (EstadoDelJugador(p) == kActivado) ++n;
  return n;
}
bool Aceptada() { return ConexionAceptada != vb::False; }

struct Tamano { vb::Integer id; int ancho, alto; };
const Tamano kSelectores[] = {
    {1, 147, 38},  {2, 178, 38},  {3, 178, 38},  {5, 178, 38},  {11, 148, 38}, {12, 148, 38}, {13, 148, 38},
    {14, 148, 38}, {20, 178, 38}, {21, 148, 38}, {22, 148, 38}, {23, 148, 38}, {24, 148, 38}, {25, 148, 38},
    {26, 148, 38}, {27, 148, 38}, {28, 148, 38}, {31, 148, 38}, {32, 148, 38}, {33, 148, 38}, {34, 148, 38},
    {35, 73, 38}};
const Tamano kBuleanos[] = {{51, 169, 23}, {52, 160, 23}, {53, 147, 23}, {54, 160, 23}, {55, 169, 23},
                            {56, 160, 23}, {57, 169, 23}, {58, 169, 23}, {59, 169, 23}};
constexpr vb::Integer kPotenciometros[] = {91, 92, 93, 94, 96};

vb::Boolean& Booleano(vb::Integer Id) {
  switch (Id) {
    case 51: return Sonido;
    case 52: return PausaEntreJugadas;
    case 53: return JugarEnRed;
    case 54: return MostrarVentanaAnalisis;
    case 55: return MostrarBotonColorearFichas;
    case 56: return PararTambienSiPasa;
    case 57: return IndicadorDePensada;
    case 58: return MostrarBotonTutorDeJuego;
    case 59: return ZoomSobreFichasPequenas;
    default: throw vb::Error(vb::kSubscriptOutOfRange);
  }
}

vb::Integer& Opcion(vb::Integer Id) {
  if (Id >= 11 && Id <= 14) return EstadoDelJugador(Id - 10);
  if (Id >= 21 && Id <= 24) return FichasDelJugador(Id - 20);
  if (Id >= 25 && Id <= 28) return ControlDelJuego(Id - 24);
  if (Id >= 31 && Id <= 34) return CaracterDelJugador(Id - 30);
  if (Id >= 91 && Id <= 94) return NivelDelJuego(Id - 90);
  switch (Id) {
    case 1: return ModoDeJuegoEnRed;
    case 2: return FichasVisiblesYaJugadas;
    case 3: return SentidoDelJuego;
    case 5: return ListaDeJugadas;
    case 20: return PosicionDeLaVentana;
    case 29: return TipoDeDiseno;
    case 35: return MiPuerto;
    case 95: return SaturacionDeColor;
    case 96: return Velocidad;
    default: throw vb::Error(vb::kSubscriptOutOfRange);
  }
}

// A box's events are other parts' too (a network frame, a lost connection):
// while it shows, the settings hold the match in play.
void Avisa(const char* titulo, const QString& texto, vb::Integer lineas, vb::Integer ayuda) {
  const personal::PartidaEnJuego enJuego(personal::Abierto());
  MuestraMensaje(QString::fromUtf8(titulo), texto, lineas, kBotonesSalir, ayuda);
}
void SoloAdministrador() {
  const personal::PartidaEnJuego enJuego(personal::Abierto());
  AvisaSoloAdministrador();
}
// An offer: true when accepted, or when its condition keeps it from showing.
bool Ofrece(bool mostrar, const char* titulo, const QString& texto, vb::Integer lineas, vb::Integer ayuda,
            vb::Integer botones = kBotonesAceptarCancelar) {
  RespuestaMensaje = vb::True;
  if (mostrar) {
    const personal::PartidaEnJuego enJuego(personal::Abierto());
    MuestraMensaje(QString::fromUtf8(titulo), texto, lineas, botones, ayuda);
  }
  return RespuestaMensaje != vb::False;
}

const QString kIntrascendenteAnalisis = QStringLiteral(
    "La opción elegida en este selector no afecta al desarrollo de esta partida. Los jugadores de una partida en "
    "red  no pueden utilizar la ventana de Análisis de jugadas.");

// An etched frame: white outline, a grey one a pixel right and down.
void Grabado(platform::Surface& s, int x1, int y1, int x2, int y2) {
  s.fillSolid = false;
  s.box(x1, y1, x2, y2, kBlanco, false);
  s.box(x1 + 1, y1 + 1, x2 + 1, y2 + 1, kGris, false);
}
void Relleno(platform::Surface& s, int x1, int y1, int x2, int y2, platform::Color c) {
  s.box(x1, y1, x2, y2, c, true);
}
void Imprime(platform::Surface& s, int x, int y, const QString& texto, platform::Color c) {
  s.currentX = x;
  s.currentY = y;
  s.foreColor = c;
  s.print(texto);
}

// This computer's first IPv4 address other than loopback; "" when there is none.
QString DireccionPropia() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QString();
}

}  // namespace

personal::Decididos personal::Decididos::Actuales() {
  Decididos d;
  d.red = JugarEnRed;
  d.modo = ModoDeJuegoEnRed;
  d.puerto = MiPuerto;
  d.direccion = IPAdministrador;
  for (int p = 1; p <= 4; ++p) {
    d.estado[p] = EstadoDelJugador(p);
    d.control[p] = ControlDelJuego(p);
    d.fichas[p] = FichasDelJugador(p);
  }
  return d;
}

void personal::Decididos::Pon() const {
  JugarEnRed = red;
  ModoDeJuegoEnRed = modo;
  MiPuerto = puerto;
  IPAdministrador = direccion;
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = estado[p];
    ControlDelJuego(p) = control[p];
    FichasDelJugador(p) = fichas[p];
  }
}

namespace {

// A setting another part changed while the match stood in it.
template <class T>
void TomaCambio(T& Eleccion, const T& Antes, const T& Ahora) {
  if (Ahora != Antes) Eleccion = Ahora;
}

}  // namespace

void personal::PonElecciones() {
  const Decididos ahora = Decididos::Actuales();
  // What another part changed meanwhile (a lost connection turns network play
  // off, gives a seat to the computer) the dialog shows too, as it always has.
  TomaCambio(elecciones_.red, partida_.red, ahora.red);
  TomaCambio(elecciones_.modo, partida_.modo, ahora.modo);
  TomaCambio(elecciones_.puerto, partida_.puerto, ahora.puerto);
  TomaCambio(elecciones_.direccion, partida_.direccion, ahora.direccion);
  for (int p = 1; p <= 4; ++p) {
    TomaCambio(elecciones_.estado[p], partida_.estado[p], ahora.estado[p]);
    TomaCambio(elecciones_.control[p], partida_.control[p], ahora.control[p]);
    TomaCambio(elecciones_.fichas[p], partida_.fichas[p], ahora.fichas[p]);
  }
  partida_ = ahora;
  elecciones_.Pon();
  lado_ = Lado::Dialogo;
}

void personal::PonPartida() {
  elecciones_ = Decididos::Actuales();
  // A local match played on locally takes who plays each seat, and the tiles
  // it shows, at once.
  if (!partida_.red && !elecciones_.red) {
    partida_.control = elecciones_.control;
    partida_.fichas = elecciones_.fichas;
  }
  partida_.Pon();
  lado_ = Lado::Partida;
}

void personal::Confirma() { lado_ = Lado::Cerrado; }

bool personal::RedEnJuego() const { return partida_.red != vb::False; }

bool personal::ClienteEnJuego() const {
  // With no network match in play (a Cliente's set-up still waits for its
  // seat) there is none of the Administrador's to keep: the role shown here
  // is the one the exit sets up.
  if (!PartidaDeRedEnJuego()) return EsCliente();
  return EsCliente(RedEnJuego(), partida_.modo);
}

void personal::PuestosDeLaPartida() {
  // The seats shown are the match's as the network play shown allows them
  // (DibujaControles normalises), not what an earlier switch made of them:
  // a switch turned back leaves the match as it was, the remote seats too.
  for (int p = 1; p <= 4; ++p) {
    ControlDelJuego(p) = partida_.control[p];
    FichasDelJugador(p) = partida_.fichas[p];
  }
}

class personal::Elecciones {
 public:
  explicit Elecciones(personal& d) : d_(d.lado_ == Lado::Partida ? &d : nullptr) {
    if (d_) d_->PonElecciones();
  }
  ~Elecciones() {
    if (d_ && d_->lado_ == Lado::Dialogo) d_->PonPartida();
  }
  Elecciones(const Elecciones&) = delete;
  Elecciones& operator=(const Elecciones&) = delete;

 private:
  QPointer<personal> d_;
};

personal::PartidaEnJuego::PartidaEnJuego(personal* d) : d_(d && d->lado_ == Lado::Dialogo ? d : nullptr) {
  if (d_) d_->PonPartida();
}

personal::PartidaEnJuego::~PartidaEnJuego() {
  if (d_ && d_->lado_ == Lado::Partida) d_->PonElecciones();
}

std::function<void(int, int, int, int)> personal::Propio(std::function<void(int, int, int, int)> Manejador) {
  return [this, Manejador = std::move(Manejador)](int b, int s, int x, int y) {
    const Elecciones e(*this);
    Manejador(b, s, x, y);
  };
}

std::function<void()> personal::Propio(std::function<void()> Manejador) {
  return [this, Manejador = std::move(Manejador)] {
    const Elecciones e(*this);
    Manejador();
  };
}

void personal::ConSusElecciones(const std::function<void()>& F) {
  const Elecciones e(*this);
  F();
}

personal::personal()
    : Pic_PanelTapiz(this),
      Pic_TapMuestra(&Pic_PanelTapiz),
      Lab_Original(&Pic_PanelTapiz, QStringLiteral("Material original")),
      Lab_Matizada(&Pic_PanelTapiz, QStringLiteral("Material matizado")),
      Pic_TapTextura(&Pic_PanelTapiz),
      Pic_TapTexSel(&Pic_TapTextura),
      Rec_MarcaTip(&Pic_TapTexSel.Interior),
      Pic_TapColor(&Pic_PanelTapiz),
      Pic_TapColSel(&Pic_TapColor),
      Pic_TapColMue(&Pic_TapColor),
      Pic_Progreso(&Pic_PanelTapiz),
      Pic_BotAyudaPanelTapiz(&Pic_PanelTapiz),
      Pic_BotSalirPanelTapiz(&Pic_PanelTapiz),
      Txt_IPAdmin(this),
      Pic_BotAyuda(this),
      Pic_BotSalir(this) {
  setObjectName(QStringLiteral("personal"));
  setBorderless(true);
  surface().setBackColor(kFondo);

  for (const Tamano& t : kSelectores) {
    platform::PictureBox& p = Pic_Selector.crea(t.id, this);
    p.move(0, 0, t.ancho, t.alto);
    const vb::Integer id = t.id;
    p.onMouseDown = Propio([this, id](int b, int s, int x, int y) { Pic_Selector_MouseDown(id, b, s, x, y); });
    p.onMouseMove = Propio([this, id](int b, int s, int x, int y) { Pic_Selector_MouseMove(id, b, s, x, y); });
  }
  for (const Tamano& t : kBuleanos) {
    platform::PictureBox& p = Pic_Buleano.crea(t.id, this);
    p.move(0, 0, t.ancho, t.alto);
    const vb::Integer id = t.id;
    p.onMouseDown = Propio([this, id](int b, int s, int x, int y) { Pic_Buleano_MouseDown(id, b, s, x, y); });
  }
  for (const vb::Integer id : kPotenciometros) {
    platform::PictureBox& p = Pic_Potenciometro.crea(id, this);
    p.move(0, 0, 131, 43);
    p.onMouseDown = Propio([this, id](int b, int s, int x, int y) { Pic_Potenciometro_MouseDown(id, b, s, x, y); });
    p.onMouseMove = Propio([this, id](int b, int s, int x, int y) { Pic_Potenciometro_MouseMove(id, b, s, x, y); });
    p.onMouseUp = Propio([this, id](int b, int s, int x, int y) { Pic_Potenciometro_MouseUp(id, b, s, x, y); });
  }
  platform::PictureBox& boton = Pic_Pulsador.crea(75, this);
  boton.onMouseDown = Propio([this](int b, int s, int x, int y) { Pic_Pulsador_MouseDown(75, b, s, x, y); });

  const platform::FontSpec letra{QStringLiteral("MS Sans Serif"), 8.25, true};
  for (vb::Integer puesto = 1; puesto <= 4; ++puesto) {
    platform::TextBox& t = Txt_Nombre.crea(puesto, this);
    t.move(0, 0, 83, 19);
    t.setMaxLength(kLargoNombre);
    t.setFont(letra);
    t.setVisible(false);
    t.onChange = Propio([this, puesto] { Txt_Nombre_Change(puesto); });
  }
  Txt_IPAdmin.move(0, 0, 101, 19);
  Txt_IPAdmin.setMaxLength(15);
  Txt_IPAdmin.setFont(letra);
  Txt_IPAdmin.setVisible(false);
  Txt_IPAdmin.onChange = Propio([this] { Txt_IPAdmin_Change(); });

  Pic_BotAyuda.move(0, 0, 48, 48);
  Pic_BotSalir.move(0, 0, 48, 48);
  Pic_BotAyuda.onMouseDown = Propio([this](int, int, int, int) { Pic_BotAyuda_MouseDown(); });
  Pic_BotSalir.onMouseDown = Propio([this](int, int, int, int) { Pic_BotSalir_MouseDown(); });
  // Esc leaves the cloth designer first, as its own exit button would.
  onEscape = Propio([this] {
    if (Pic_PanelTapiz.visible())
      platform::fire(Pic_BotSalirPanelTapiz.onMouseDown, 1, 0, 0, 0);
    else
      Pic_BotSalir_MouseDown();
  });

  registraSentido();
  const QImage sentido(QStringLiteral(":/sheets/BmpSentido.png"));
  Pic_BmpSentido.resize(sentido.width(), sentido.height());
  Pic_BmpSentido.setPicture(sentido);

  PreparaPanelTapiz();

  onLoad = [this] {
    Form_Load();
    if (lado_ == Lado::Dialogo) PonPartida();
  };
  // The desktop's close leaves the cloth designer first, when it shows, and
  // then the dialog, each by its own exit button.
  onCloseRequest = Propio([this] {
    if (Pic_PanelTapiz.visible()) Pic_BotSalirPanelTapiz_MouseDown(0, 0, 0, 0);
    Pic_BotSalir_MouseDown();
  });
  onUnload = [this](int&) { Form_Unload(); };
}

personal::~personal() { OlvidaPanelTapiz(); }

personal* personal::Abierto() { return abierto().data(); }

void personal::Form_Load() {
  abierto() = this;
  partida_ = elecciones_ = Decididos::Actuales();
  lado_ = Lado::Dialogo;
  setClientSize(kAncho, kAlto);
  move(vb::intDiv(platform::screenWidth() - kAncho, 2), vb::intDiv(platform::screenHeight() - kAlto, 2));
  for (int p = 1; p <= 4; ++p) {
    NombresJugadoresInicial[p] = NombresJugadores(p);
    EstadoDelJugadorInicial[p] = EstadoDelJugador(p);
    ControlDelJuegoInicial[p] = ControlDelJuego(p);
    FichasDelJugadorInicial[p] = FichasDelJugador(p);
    CaracterDelJugadorInicial[p] = CaracterDelJugador(p);
    NivelDelJuegoInicial[p] = NivelDelJuego(p);
  }
  IPAdministradorInicial = IPAdministrador;
  MiPuertoInicial = MiPuerto;
  JugarEnRedInicial = JugarEnRed;
  ModoDeJuegoEnRedInicial = ModoDeJuegoEnRed;
  SentidoDelJuegoInicial = SentidoDelJuego;
  TipoDeDisenoInicial = TipoDeDiseno;
  PausaEntreJugadasInicial = PausaEntreJugadas;
  PararTambienSiPasaInicial = PararTambienSiPasa;
  MostrarVentanaAnalisisInicial = MostrarVentanaAnalisis;
  // A network match left by a lost connection is no local match to come back to.
  // Over a deal nothing is written, as the history writes nothing: the file
  // keeps the match as last saved, never a hand with part of its tiles dealt,
  // nor a new match that nobody has played yet.
  if (!JugarEnRed && !PartidaRedPerdida) {
    if (!RepartoEnCurso()) GrabaPartida(CodigoPartida);
    CodigoRestauracion = CodigoPartida;
  }
  opcionesAlAbrir_ = OpcionesEscritas();
  DibujaControles();
  Mesa().setPointer(0);
}

void personal::TomaPerdidaDeRed() {
  // Called from the loss's handler: what it changed in the match in play
  // comes into the dialog's choices here.
  const Elecciones e(*this);
  if (!JugarEnRed) JugarEnRedInicial = vb::False;
  for (int p = 1; p <= 3; ++p)
    if (ControlDelJuegoInicial[p] == kRemoto && !PuestoConConexion(p)) ControlDelJuegoInicial[p] = ControlDelJuego(p);
  DibujaControles();
}

void personal::DibujaControles() {
  NormalizaPuestosRed(Aceptada());
  if (ManoEnCurso && !EsperaConexiones) {
    const PartidaEnJuego enJuego(this);
    for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
  }

  platform::Surface& s = surface();
  DibujaBordePanel(s);
  PanelJugadorX = {0, 19, 245, 468, 245};
  PanelJugadorY = {0, 189, 30, 189, 348};
  Relleno(s, 16, 186, 782, 346, kBanda);
  Relleno(s, 242, 27, 559, 505, kBanda);

  for (vb::Integer p = 1; p <= 4; ++p) {
    const int X = PanelJugadorX[p], Y = PanelJugadorY[p];
    Relleno(s, X, Y, X + 312, Y + 154, kFondo);
    s.box(X, Y, X + 312, Y + 154, kGris, false);
    s.box(X + 1, Y + 1, X + 311, Y + 153, kGris, false);
    s.line(X, Y, X + 312, Y, kBlanco);
    s.line(X + 1, Y + 1, X + 311, Y + 1, kBlanco);
    s.line(X, Y, X, Y + 154, kBlanco);
    s.line(X + 1, Y + 1, X + 1, Y + 153, kBlanco);

    escribiendoNombre_ = true;
    EnmarcaControl(*this, Txt_Nombre(p), vb::fit16(X + 7), vb::fit16(Y + 14), QStringLiteral(" Nombre del jugador  "),
                   146);
    Txt_Nombre(p).setText(NombresJugadores(p));
    escribiendoNombre_ = false;

    Pic_Selector(10 + p).move(X + 158, Y + 8);
    DibujaSelector(Pic_Selector(10 + p), vb::fit16(10 + p), EstadoDelJugador(p));
    Pic_Selector(10 + p).setVisible(true);

    platform::PictureBox& control = Pic_Selector(24 + p);
    platform::PictureBox& fichas = Pic_Selector(20 + p);
    platform::PictureBox& nivel = Pic_Potenciometro(90 + p);
    platform::PictureBox& caracter = Pic_Selector(30 + p);
    if (EstadoDelJugador(p) != kActivado) {
      for (platform::PictureBox* c : {&control, &fichas, &nivel, &caracter}) c->setVisible(false);
      continue;
    }
    control.move(X + 7, Y + 56);
    DibujaSelector(control, vb::fit16(24 + p), ControlDelJuego(p));
    control.setVisible(true);
    if (ControlDelJuego(p) == kRemoto || (JugarEnRed && p == 4)) {
      for (platform::PictureBox* c : {&fichas, &nivel, &caracter}) c->setVisible(false);
      if (p <= 3 && ModoDeJuegoEnRed == 1) {
        EscribeTextoRelieve(s, vb::fit16(X + 82), vb::fit16(Y + 106), QStringLiteral("Dirección IP.:"), vb::False);
        EscribeTextoRelieve(s, vb::fit16(X + 96), vb::fit16(Y + 126), QStringLiteral("Puerto IP.:"), vb::False);
        if (PuestoConConexion(p)) {
          // The values start past the end of their captions, measured in the font they are written in.
          const auto tras = [&s](int x, const char* rotulo) {
            return x + 1 + static_cast<int>(std::ceil(s.textWidth(QString::fromUtf8(rotulo)))) + 3;
          };
          Imprime(s, std::max(X + 149, tras(X + 82, "Dirección IP.:")), Y + 107,
                  platform::ask(HooksRed.DireccionPuesto, QString(), p), 0);
          Imprime(s, std::max(X + 147, tras(X + 96, "Puerto IP.:")), Y + 127,
                  QString::number(platform::ask(HooksRed.PuertoPuesto, 0, p)), 0);
        }
      }
    } else {
      fichas.move(X + 158, Y + 56);
      DibujaSelector(fichas, vb::fit16(20 + p), FichasDelJugador(p));
      nivel.move(X + 15, Y + 102);
      DibujaPotenciometro(nivel, vb::fit16(90 + p), NivelDelJuego(p));
      caracter.move(X + 158, Y + 104);
      DibujaSelector(caracter, vb::fit16(30 + p), CaracterDelJugador(p));
      for (platform::PictureBox* c : {&fichas, &nivel, &caracter}) c->setVisible(true);
    }
  }

  DibujaSentido();

  platform::PictureBox& boton = Pic_Pulsador(75);
  boton.move(338, 310, 123, 23);
  DibujaPulsador(boton, 75, vb::False, 0, 0);
  boton.setVisible(true);

  const int filas[][2] = {{3, 27}, {5, 80}, {2, 133}};
  for (const auto& f : filas) {
    Pic_Selector(f[0]).move(40, f[1]);
    DibujaSelector(Pic_Selector(f[0]), vb::fit16(f[0]), Opcion(f[0]));
    Pic_Selector(f[0]).setVisible(true);
  }

  // The network group.
  Relleno(s, 573, 30, 769, 176, kFondo);
  Txt_IPAdmin.setVisible(false);
  Pic_Selector(1).setVisible(false);
  Pic_Selector(35).setVisible(false);
  Pic_Buleano(53).move(598, 41);
  DibujaBuleano(Pic_Buleano(53), 53, JugarEnRed);
  Pic_Buleano(53).setVisible(true);
  PoneCursor(Pic_Buleano(53), 21);
  if (JugarEnRed) {
    Grabado(s, 573, 30, 768, 175);
    Pic_Selector(1).move(598, 68);
    DibujaSelector(Pic_Selector(1), 1, ModoDeJuegoEnRed);
    Pic_Selector(1).setVisible(true);
    DireccionLocal(ModoDeJuegoEnRed == 2 ? 112 : 121);
    if (ModoDeJuegoEnRed == 2) {
      EnmarcaControl(*this, Txt_IPAdmin, 579, 139, QStringLiteral(" IP del Administrador  "), 107);
      Txt_IPAdmin.setForeColor(Aceptada() ? kVerde : kRojo);
      Txt_IPAdmin.setText(IPAdministrador.trimmed());
      Pic_Selector(35).move(691, 133);
      DibujaSelector(Pic_Selector(35), 35, MiPuerto);
      Pic_Selector(35).setVisible(true);
    } else {
      EscribeTextoRelieve(s, 597, 146, QStringLiteral("Mi puerto..:"), vb::False);
      Imprime(s, 653, 147, QString::number(kPuertoAdministrador), 0);
    }
  }

  const int columna[][2] = {{58, 358}, {55, 389}, {57, 420}, {59, 451}, {51, 482}};
  for (const auto& c : columna) {
    platform::PictureBox& b = Pic_Buleano(c[0]);
    b.move(44, c[1]);
    DibujaBuleano(b, vb::fit16(c[0]), Booleano(c[0]));
    b.setVisible(true);
    PoneCursor(b, 21);
  }

  // The pause group.
  Relleno(s, 577, 356, 766, 420, kFondo);
  Pic_Buleano(52).move(592, 363);
  DibujaBuleano(Pic_Buleano(52), 52, PausaEntreJugadas);
  Pic_Buleano(52).setVisible(true);
  PoneCursor(Pic_Buleano(52), 21);
  Pic_Buleano(56).setVisible(false);
  if (PausaEntreJugadas) {
    Grabado(s, 577, 356, 765, 419);
    Pic_Buleano(56).move(592, 391);
    DibujaBuleano(Pic_Buleano(56), 56, PararTambienSiPasa);
    PoneCursor(Pic_Buleano(56), 21);
    Pic_Buleano(56).setVisible(true);
  }

  // The analysis group.
  Relleno(s, 577, 426, 766, 506, kFondo);
  Pic_Buleano(54).move(592, 433);
  DibujaBuleano(Pic_Buleano(54), 54, MostrarVentanaAnalisis);
  Pic_Buleano(54).setVisible(true);
  PoneCursor(Pic_Buleano(54), 21);
  Pic_Selector(20).setVisible(false);
  if (MostrarVentanaAnalisis) {
    Grabado(s, 577, 426, 765, 505);
    Pic_Selector(20).move(583, 462);
    DibujaSelector(Pic_Selector(20), 20, PosicionDeLaVentana);
    Pic_Selector(20).setVisible(true);
  }

  Pic_Potenciometro(96).move(336, 520);
  DibujaPotenciometro(Pic_Potenciometro(96), 96, Velocidad);
  Pic_Potenciometro(96).setVisible(true);

  PintaBotonIcono(Pic_BotAyuda, kCeldaAyuda, 17, kAlto - 62, QStringLiteral("Ayuda sobre Personalizar"));
  PintaBotonIcono(Pic_BotSalir, kCeldaSalir, kAncho - 66, kAlto - 62, QStringLiteral("Salir de Personalizar"));
}

void personal::DireccionLocal(int Y) {
  platform::Surface& s = surface();
  EscribeTextoRelieve(s, 597, vb::fit16(Y), QStringLiteral("Mi IP..:"), vb::False);
  const QString ip = HooksRed.DireccionLocal ? HooksRed.DireccionLocal() : DireccionPropia();
  s.fontTransparent = true;
  if (ip.isEmpty()) {
    Imprime(s, 633, Y + 1, QStringLiteral("sin red"), 0);
    return;
  }
  Imprime(s, 633, Y + 1, ip, 0);
  s.currentY = Y;
  const bool privada = EsIPPrivada(ip);
  s.foreColor = privada ? kRojo : 0;
  s.print(privada ? QStringLiteral("  (Privada)") : QStringLiteral("  (Pública)"));
  s.foreColor = 0;
}

void personal::DibujaSentido() {
  platform::bitBlt(surface(), 335, 203, 130, 98, Pic_BmpSentido, SentidoDelJuego == 1 ? 0 : 130, 0,
                   platform::RasterOp::SrcCopy);
  refresh();
}

void personal::Form_Unload() {
  // Closed without its exit's decision, the dialog leaves the match as it was.
  if (lado_ == Lado::Dialogo) PonPartida();
  lado_ = Lado::Cerrado;
  if (ManoEnCurso) DibujaRotulosJugadores();
  if (EsperaConexiones) Mesa().surface().clear();
  DibujaGrabadora();
}

void personal::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(&Mesa(), kAyudaPersonal);
}

void personal::AyudasDeLaPartidaEnJuego(bool Ventana) {
  const PartidaEnJuego enJuego(this);
  if (Ventana) ActualizaVentanaAnalisis();
  // Only at a turn of a hand in play that waits here: elsewhere the loop
  // keeps the bar hidden, and the count of plays is another turn's.
  bool tutor = false;
  vb::step([&] { tutor = EsperaLocalAbierta() && ManoEnCurso && !ManoFinalizada && BotoneraTutorVisible(); });
  Mesa().Pic_BotoneraTutor.setVisible(tutor);
}

void personal::Pic_Buleano_MouseDown(vb::Integer Index, int, int, int, int) {
  ReproduceSonido(0, SonidoPulsar);
  if ((Index == 52 || Index == 56) && ClienteEnJuego()) {
    SoloAdministrador();
    return;
  }
  vb::Boolean& valor = Booleano(Index);
  valor = valor ? vb::False : vb::True;
  DibujaBuleano(Pic_Buleano(Index), Index, valor);
  switch (Index) {
    case 52:
      DibujaControles();
      break;
    case 53:
      PuestosDeLaPartida();
      DibujaControles();
      break;
    case 54:
      DibujaControles();
      SituaVentanaAnalisis();
      AyudasDeLaPartidaEnJuego(true);
      if (RedEnJuego()) Avisa("Selección intrascendente", kIntrascendenteAnalisis, 4, 2129);
      if (MostrarVentanaAnalisis && ModoDeJuego == 2)
        Avisa("Ventana de Análisis",
              QStringLiteral("La ventana de Análisis sólo  se  muestra en pantalla cuando es una partida a Parejas, "
                             "y Usted tiene seleccionado  el  Modo de juego Individual en  la  ventana Normas de "
                             "juego."),
              4, 2129);
      break;
    case 55:
      Mesa().Pic_BotoneraColorear.setVisible(MostrarBotonColorearFichas != 0);
      break;
    case 58:
      AyudasDeLaPartidaEnJuego(false);
      if (RedEnJuego())
        Avisa("Selección intrascendente",
              QStringLiteral("La opción elegida en este selector no afecta al desarrollo de esta partida. Los "
                             "jugadores de una partida en red  no pueden utilizar el Tutor de juego."),
              4, 2122);
      break;
    default:
      break;
  }
}

void personal::Pic_Selector_MouseDown(vb::Integer Index, int, int, int X, int Y) {
  if (X < 4 || X > 33 || Y < 14 || Y > 34) return;
  auto pulsa = [this](vb::Integer id) { PulsaSelector(Pic_Selector(id), id, Opcion(id)); };
  // The same press as the user's, on another selector or this one again.
  auto simula = [this](vb::Integer id) { Pic_Selector_MouseDown(id, 0, 0, 5, 18); };

  if (Index == 1) {
    pulsa(1);
    PuestosDeLaPartida();
    DibujaControles();
  } else if (Index == 2) {
    pulsa(2);
    if (PartidaEnCurso) {
      const PartidaEnJuego enJuego(this);
      for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
    }
  } else if (Index == 3) {
    if (ClienteEnJuego()) {
      SoloAdministrador();
    } else if (NumeroJugada < 2) {
      // Whether a remote seat may have played under the direction as it is
      // is the match in play's to say, not the network play shown here.
      bool rehusada = false;
      {
        const PartidaEnJuego enJuego(this);
        rehusada = ReglaRehusadaEnRed(false);
      }
      if (rehusada) return;
      pulsa(3);
      IncrementoTurno = SentidoDelJuego == 1 ? 1 : -1;
      DibujaSentido();
    } else {
      Avisa("Selección improcedente",
            QStringLiteral("No puede cambiar el Sentido del juego durante el desarrollo  de  una mano.  Cuando "
                           "finalice la mano actual podrá realizar dicho cambio."),
            3, 2119);
    }
  } else if (Index == 5) {
    pulsa(5);
    if (RedEnJuego())
      Avisa("Selección intrascendente",
            QStringLiteral("La opción elegida en este selector no afecta al desarrollo de esta partida. Los "
                           "jugadores de una partida en red  no pueden utilizar la Grabadora de jugadas."),
            4, 2120);
  } else if (Index >= 11 && Index <= 14) {
    if (ClienteEnJuego()) {
      SoloAdministrador();
      return;
    }
    const vb::Integer puesto = Index - 10;
    pulsa(Index);
    if (EstadoDelJugador(puesto) == kDesactivado && EsAdministrador() && puesto == 4) {
      Avisa("Juego en Red",
            QStringLiteral("Si va a jugar en red como Administrador, este jugador no puede estar desactivado, ya "
                           "que es el que está asignado al  Administrador  de la partida."),
            4, 2113);
      EstadoDelJugador(puesto) = kActivado;
    }
    DibujaControles();
  } else if (Index == 20) {
    pulsa(20);
    if (RedEnJuego()) Avisa("Selección intrascendente", kIntrascendenteAnalisis, 4, 2130);
    Mesa().Pic_AnaBotSitu.setVisible(PosicionDeLaVentana == 1 && AnalisisMaximizada);
  } else if (Index >= 21 && Index <= 24) {
    if (RedEnJuego()) {
      Avisa("Juego en Red",
            QStringLiteral("Si está jugando en red, este selector  no se puede modificar ya que sólo estarán "
                           "Visibles las fichas del jugador  Sur  y  permanecerán Ocultas las de los restantes "
                           "jugadores."),
            4, 2115);
      return;
    }
    const vb::Integer puesto = Index - 20;
    pulsa(Index);
    if (EstadoDelJugadorInicial[puesto] == kActivado && PartidaEnCurso) {
      const PartidaEnJuego enJuego(this);
      DibujaMano(puesto);
    }
    if (FichasDelJugador(puesto) == kOcultas && ControlDelJuego(puesto) == kManual) {
      if (Ofrece(true, "Selecciones incompatibles",
                 QStringLiteral("Si elige 'Ocultas' en 'Fichas del jugador' no podrá continuar el  'Tipo de juego'  "
                                "de  este jugador seleccionado a 'Manual'.  Si pulsa el botón  Aceptar  se  "
                                "actualizará  el  'Tipo de juego'  a  'Automático'.  Si  pulsa  el botón Cancelar "
                                "no se modificará ningún valor."),
                 6, 2115))
        simula(Index + 4);
      else
        simula(Index);
    }
  } else if (Index >= 25 && Index <= 28) {
    if (ClienteEnJuego()) {
      SoloAdministrador();
      return;
    }
    const vb::Integer puesto = Index - 24;
    if (!JugarEnRed && ControlDelJuego(puesto) == kAutomatico) ControlDelJuego(puesto) = kRemoto;
    pulsa(Index);
    if (EsAdministrador()) {
      if (puesto <= 3 && ControlDelJuego(puesto) == kManual) ControlDelJuego(puesto) = kAutomatico;
      if (puesto == 4 && ControlDelJuego(puesto) == kAutomatico) ControlDelJuego(puesto) = kManual;
    }
    if (ControlDelJuego(puesto) == kManual && FichasDelJugador(puesto) == kOcultas) {
      if (Ofrece(true, "Selecciones incompatibles",
                 QStringLiteral("Para que pueda pasar a 'Manual' el  'Tipo de juego'  de  este  jugador,  las  "
                                "'Fichas del jugador' deben estar 'Visibles'. Si pulsa el botón Aceptar se "
                                "seleccionará dicho valor de forma automática. Si pulsa el botón Cancelar no se "
                                "modificará ningún valor."),
                 6, 2114))
        simula(Index - 4);
      else
        simula(Index);
    }
    DibujaControles();
  } else if (Index == 29) {
    pulsa(29);  // the designer's own selector
    DibujaPanelTapiz();
  } else if (Index >= 31 && Index <= 34) {
    if (ClienteEnJuego()) {
      SoloAdministrador();
      return;
    }
    pulsa(Index);
  } else if (Index == 35) {
    pulsa(35);
    Pic_Selector(35).setFocus();
  }
}

void personal::Pic_Selector_MouseMove(vb::Integer Index, int, int, int X, int Y) {
  CompruebaRatonSelector(Pic_Selector(Index), vb::fit16(X), vb::fit16(Y));
}

void personal::Pic_Potenciometro_MouseDown(vb::Integer Index, int, int, int X, int Y) {
  if (Index >= 91 && Index <= 94 && ClienteEnJuego()) {
    SoloAdministrador();
    return;
  }
  // Only a press on the thumb drags it, whatever pointer another hover left.
  if (!EnMandoPotenciometro(Opcion(Index), vb::fit16(X), vb::fit16(Y))) return;
  ArrastreInicioX = vb::fit16(X);
  PoneCursor(Pic_Potenciometro(Index), 26);
}

void personal::Pic_Potenciometro_MouseMove(vb::Integer Index, int, int, int X, int Y) {
  MuevePotenciometro(Pic_Potenciometro(Index), Opcion(Index), vb::fit16(X), vb::fit16(Y));
}

void personal::Pic_Potenciometro_MouseUp(vb::Integer Index, int, int, int, int) {
  PoneCursor(Pic_Potenciometro(Index), 0);
  DibujaTapizMuestra();
}

void personal::Pic_Pulsador_MouseDown(vb::Integer Index, int, int, int, int) {
  DibujaPulsador(Pic_Pulsador(Index), Index, vb::True, 1, 0);
  if (Index == 75) {
    ColorTapizInicial = ColorTapiz;
    TexturaTapizInicial = TexturaTapiz;
    SaturacionDeColorInicial = SaturacionDeColor;
    DibujaPanelTapiz();
  }
  DibujaPulsador(Pic_Pulsador(Index), Index, vb::False, 1, 0);
}

void personal::Txt_IPAdmin_Change() { IPAdministrador = Txt_IPAdmin.text().trimmed(); }

void personal::Txt_Nombre_Change(vb::Integer Index) {
  if (escribiendoNombre_) return;
  platform::TextBox& caja = Txt_Nombre(Index);
  const NombreEscrito n = CapitalizaNombre(caja.text(), caja.selStart());
  NombresJugadores(Index) = n.texto;
  if (caja.text() != n.texto) {
    escribiendoNombre_ = true;
    caja.setText(n.texto);
    escribiendoNombre_ = false;
  }
  caja.setSelStart(n.cursor);
}

// The exit's refusals, in their order, on the settings as they stand: fewer
// than two seats, an Administrador with no remote seat, an address the
// set-up cannot read. Shows the refusal's box and answers whether one applied.
bool personal::SalidaRechazada() {
  if (PuestosActivados() < 2) {
    Avisa("Número de Jugadores",
          QStringLiteral("Ha  modificado  los  jugadores  activados,  pero  debe haber como mínimo dos jugadores "
                         "activados para poder jugar una partida."),
          3, 2113);
    return true;
  }
  if (EsAdministrador()) {
    PuestosRemotos = 0;
    for (int p = 1; p <= 3; ++p)
      if (EstadoDelJugador(p) == kActivado && ControlDelJuego(p) == kRemoto) ++PuestosRemotos;
    if (PuestosRemotos == 0) {
      Avisa("Número de Jugadores en Red",
            QStringLiteral("Tiene activado el selector Jugar en Red y ha seleccionado Administrador en el de  Modo "
                           "de juego en red,  pero  no  ha  seleccionado el valor  Remoto  en el  Control  del  "
                           "Juego de ninguno de los jugadores.  Debe  haber  como  mínimo un jugador activado  en  "
                           "Remoto  para poder jugar una partida en Red."),
            7, 5100);
      return true;
    }
  }
  if (EsCliente()) {
    IPAdministrador = SinBlancos(IPAdministrador);
    if (DireccionDecimal(IPAdministrador).isEmpty()) {
      const AvisoDireccion a = AvisoDireccionIlegible();
      const PartidaEnJuego enJuego(this);
      MuestraMensaje(a.titulo, a.texto, vb::fit16(a.lineas), kBotonesSalir, vb::fit16(a.ayuda));
      return true;
    }
  }
  return false;
}

namespace {

// What the exit's offers may change or ask for, as it stands when taken: at
// the press, so that a refusal after them puts it all back and the next exit
// decides afresh; once decided, and as the match goes on with it, when a
// network match is left only after the plays it was sent.
struct EstadoDeLaSalida {
  vb::Boolean recargar = RecargarPartida, conectar = ConectarRed, nueva = ComenzarNuevaPartida;
  vb::Boolean desconexion = DesconexionVoluntaria;
  vb::Boolean red = JugarEnRed, analisis = MostrarVentanaAnalisis;
  vb::Integer modo = ModoDeJuegoEnRed, puerto = MiPuerto;
  QString direccion = IPAdministrador;
  vb::Integer jugadores = NumeroJugadores, fichas = FichasPorJugador, remanentes = RemanentesEnMonton;
  // A seat's tiles shown go with its control: one without the other can leave a pair the dialog refuses.
  std::array<vb::Integer, 5> estado{}, control{}, vistas{}, enMano{};

  EstadoDeLaSalida() {
    for (int p = 1; p <= 4; ++p) {
      estado[p] = EstadoDelJugador(p);
      control[p] = ControlDelJuego(p);
      vistas[p] = FichasDelJugador(p);
      enMano[p] = FichasEnMano(p);
    }
  }
  void Restaura() const {
    RecargarPartida = recargar;
    ConectarRed = conectar;
    ComenzarNuevaPartida = nueva;
    DesconexionVoluntaria = desconexion;
    JugarEnRed = red;
    MostrarVentanaAnalisis = analisis;
    ModoDeJuegoEnRed = modo;
    MiPuerto = puerto;
    IPAdministrador = direccion;
    NumeroJugadores = jugadores;
    FichasPorJugador = fichas;
    RemanentesEnMonton = remanentes;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = estado[p];
      ControlDelJuego(p) = control[p];
      FichasDelJugador(p) = vistas[p];
      FichasEnMano(p) = enMano[p];
    }
    FijaLimitesParametros();
  }
  // What the exit decided, carried out over the settings in force: each
  // value it changed from Dejado (the settings the match went on with) is
  // put where nothing has changed that setting since; a change since (a
  // dialog accepted meanwhile, a lost connection) is the later and stays.
  void PonSobre(const EstadoDeLaSalida& Dejado) const {
    EstadoDeLaSalida vigente;
    const auto sobre = [](auto& Vigente, const auto& Decidido, const auto& Antes) {
      if (Vigente == Antes) Vigente = Decidido;
    };
    sobre(vigente.recargar, recargar, Dejado.recargar);
    sobre(vigente.conectar, conectar, Dejado.conectar);
    sobre(vigente.nueva, nueva, Dejado.nueva);
    sobre(vigente.desconexion, desconexion, Dejado.desconexion);
    sobre(vigente.red, red, Dejado.red);
    sobre(vigente.analisis, analisis, Dejado.analisis);
    sobre(vigente.modo, modo, Dejado.modo);
    sobre(vigente.puerto, puerto, Dejado.puerto);
    sobre(vigente.direccion, direccion, Dejado.direccion);
    sobre(vigente.jugadores, jugadores, Dejado.jugadores);
    sobre(vigente.fichas, fichas, Dejado.fichas);
    sobre(vigente.remanentes, remanentes, Dejado.remanentes);
    for (int p = 1; p <= 4; ++p) {
      sobre(vigente.estado[p], estado[p], Dejado.estado[p]);
      // A seat's control and its tiles shown, as one.
      if (vigente.control[p] == Dejado.control[p] && vigente.vistas[p] == Dejado.vistas[p]) {
        vigente.control[p] = control[p];
        vigente.vistas[p] = vistas[p];
      }
      // The tiles in hand are the plays' since: a seat out of play holds none.
      if (vigente.estado[p] != kActivado) vigente.enMano[p] = 0;
    }
    vigente.Restaura();
  }
};

// 9. Fewer than four seats play individually.
void ModoDelNumeroDeJugadores() {
  if (NumeroJugadores == 4) return;
  ModoDeJuego = 2;
  // A pair's option in the two lists of ties and leads goes as Normas' mode selector moves it.
  AjustaReglasAlModo();
}

}  // namespace

void personal::Pic_BotSalir_MouseDown() {
  Mesa().setPointer(11);
  ReproduceSonido(0, SonidoBoton);
  auto cierra = [] {
    // A match the exit replaces shows nothing of its turn over the new one's first boxes.
    if (RecargarPartida || ConectarRed || ComenzarNuevaPartida) {
      OlvidaTextoAnalisis();
      Mesa().Pic_Analisis.setVisible(false);
    } else {
      ActualizaVentanaAnalisis();
    }
    Mesa().setPointer(0);
  };
  // Refused, the exit leaves the dialog open over the match in play, which
  // has none of its unconfirmed settings yet.
  auto rehusada = [this] {
    AyudasDeLaPartidaEnJuego(true);
    Mesa().setPointer(0);
  };
  const vb::Integer n = PuestosActivados();
  // Network play switched on hid the tiles of seats it gave to the computer:
  // they come back with the control, or a seat played by hand would keep them hidden.
  auto restauraControles = [this](int hasta) {
    for (int p = 1; p <= hasta; ++p) {
      ControlDelJuego(p) = ControlDelJuegoInicial[p];
      if (FichasDelJugador(p) == FichasDelJugadorInicial[p]) continue;
      FichasDelJugador(p) = FichasDelJugadorInicial[p];
      if (ManoEnCurso && !EsperaConexiones) {
        const PartidaEnJuego enJuego(this);
        DibujaMano(p);
      }
    }
  };

  // A network match its last hand decided ends under the rules and seats it
  // was played with as soon as an offer is accepted, before the exit changes
  // anything of it: every computer keeps it ended alike.
  auto terminaDecidida = [this] {
    const PartidaEnJuego enJuego(this);
    TerminaPartidaDecididaEnRed();
  };

  // 1, 2 and 7. Refused before anything is asked or changed.
  if (SalidaRechazada()) {
    rehusada();
    return;
  }
  const EstadoDeLaSalida antes;
  // A network match in play is left only once every play the other
  // computers sent has been taken: the offers decide here, and what they
  // decided is carried out then (SalidaDeLaRed).
  const bool redEnPartida = PartidaDeRedEnJuego();
  // 3. Network play switched on or off.
  if (JugarEnRed != JugarEnRedInicial) {
    if (Ofrece(true, "Jugar en red",
               QStringLiteral("Ha modificado el selector Jugar en red,  por lo  que  se  dará  por finalizada la "
                              "partida actual y comenzará una  nueva partida con el valor seleccionado.  Pulse el "
                              "botón  Aceptar para comenzar la nueva partida.  Si pulsa el botón  Cancelar  no se "
                              "modificará el valor y continuará la partida en juego."),
               7, 2134)) {
      terminaDecidida();
      if (!JugarEnRed) {
        if (!redEnPartida) {
          // Network play ends in the match in play itself.
          const PartidaEnJuego enJuego(this);
          vb::step([] { platform::fire(HooksBotonera.CierraConexiones); });
        }
        Ofrece(true, "Restaurar situación anterior",
               QStringLiteral("Ha terminado de jugar en red. ¿Desea volver a la  situación  que  había  antes de "
                              "entrar en red?. Pulse el botón Aceptar para volver a la situación anterior. Pulse  "
                              "Cancelar  si desea iniciar  una  nueva  partida  con los valores actuales."),
               6, 5100, kBotonesAceptarConserva);
        RecargarPartida = RespuestaMensaje ? vb::True : vb::False;
        ComenzarNuevaPartida = RespuestaMensaje ? vb::False : vb::True;
      } else {
        ConectarRed = vb::True;
      }
    } else {
      // The match goes on as it was: every seat, the local player's too,
      // whom network play gave the hand and the tiles face up.
      JugarEnRed = JugarEnRedInicial;
      ModoDeJuegoEnRed = ModoDeJuegoEnRedInicial;
      restauraControles(4);
      MostrarVentanaAnalisis = MostrarVentanaAnalisisInicial;
    }
  }
  // 4. Network role changed.
  if (JugarEnRed && ModoDeJuegoEnRed != ModoDeJuegoEnRedInicial) {
    if (Ofrece(!ConectarRed, "Modo de juego en red",
               QStringLiteral("Ha modificado el Modo de juego en red, por lo que se dará por finalizada la  partida "
                              "actual y  comenzará  una  nueva  partida con el modo actualmente  seleccionado.   "
                              "Pulse  el  botón Aceptar  para comenzar la nueva  partida.  Si pulsa  el  botón  "
                              "Cancelar  no  se modificará el  Modo  de  juego  en red  y  continuará la partida en "
                              "juego."),
               8, 2135)) {
      terminaDecidida();
      ConectarRed = vb::True;
      ComenzarNuevaPartida = vb::True;
    } else {
      ModoDeJuegoEnRed = ModoDeJuegoEnRedInicial;
      restauraControles(4);
    }
  }
  // 5. Remote seats changed by a running Administrador.
  if (EsAdministrador() && !ConectarRed) {
    bool nuevoRemoto = false;
    for (int p = 1; p <= 3; ++p) {
      if (EstadoDelJugadorInicial[p] != kActivado || ControlDelJuego(p) == ControlDelJuegoInicial[p]) continue;
      if (ControlDelJuego(p) == kRemoto) nuevoRemoto = true;
      else DesconexionVoluntaria = vb::True;
    }
    if (nuevoRemoto) {
      DesconexionVoluntaria = vb::False;
      if (Ofrece(PartidaConJugadas() && !ComenzarNuevaPartida, "Control del juego",
                 QStringLiteral("Ha modificado el  Control del juego  de algún jugador, por lo que se dará por "
                                "finalizada la partida actual  y comenzará una nueva partida con el valor "
                                "actualmente seleccionado.  Pulse el  botón  Aceptar   para  comenzar  la nueva "
                                "partida. Si  pulsa  el  botón  Cancelar no se modificará el  Control de juego  y "
                                "continuará la partida actual."),
                 8, 2114)) {
        terminaDecidida();
        ConectarRed = vb::True;
        ComenzarNuevaPartida = vb::True;
      } else {
        restauraControles(4);
      }
    } else if (DesconexionVoluntaria) {
      if (Ofrece(true, "Control del juego",
                 QStringLiteral("Ha cambiado el  Control  del  juego  de algún jugador pasándolo de Remoto a "
                                "Automático, por lo que se va a proceder a desconectarlo de la partida.   Pulse   el  "
                                " botón   Aceptar  para desconectar  al  jugador.  Si pulsa el  botón Cancelar no se "
                                "modificará el Control de juego y continuará la partida."),
                 7, 2114)) {
        terminaDecidida();
        std::vector<vb::Integer> sueltos;
        for (vb::Integer p = 1; p <= 3; ++p)
          if (ControlDelJuego(p) != ControlDelJuegoInicial[p] && ControlDelJuego(p) != kRemoto) sueltos.push_back(p);
        // Each seat goes to the computer in the match in play itself.
        const PartidaEnJuego enJuego(this);
        for (const vb::Integer p : sueltos) vb::step([p] { DesconectaPuesto(p); });
      } else {
        restauraControles(4);
      }
      DesconexionVoluntaria = vb::False;
    }
  }
  // 6. Active seats changed.
  bool estados = false;
  for (int p = 1; p <= 4; ++p) estados = estados || EstadoDelJugador(p) != EstadoDelJugadorInicial[p];
  if (estados) {
    // Read as it stands: a match an offer before this one ended has nothing left to lose.
    if (Ofrece(PartidaConJugadas() && !ComenzarNuevaPartida && !ConectarRed, "Jugadores Activados",
               QStringLiteral("Ha modificado los jugadores activados, por lo que se dará por finalizada  la partida "
                              "actual y comenzará  una   nueva   partida   con  los jugadores actualmente "
                              "seleccionados. Pulse el botón Aceptar para comenzar la nueva partida. Si pulsa el  "
                              "botón Cancelar no se modificarán los  jugadores  activados   y   continuará la "
                              "partida en juego."),
               8, 2113)) {
      terminaDecidida();
      for (int p = 1; p <= 4; ++p)
        if (EstadoDelJugador(p) != kActivado) FichasEnMano(p) = 0;
      NumeroJugadores = n;
      FichasPorJugador = 7;
      RemanentesEnMonton = vb::fit16(28 - 7 * n);
      FijaLimitesParametros();
      if (JugarEnRed) ConectarRed = vb::True;
      ComenzarNuevaPartida = vb::True;
    } else {
      for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = EstadoDelJugadorInicial[p];
      DibujaControles();
    }
  }
  // 7. An offer declined can bring back a role or seats the checks refuse
  // (an address typed since, a remote seat switched off): the exit then
  // leaves everything as it stood at the press.
  if (SalidaRechazada()) {
    antes.Restaura();
    DibujaControles();
    rehusada();
    return;
  }
  // 8. Port or address changed.
  if (JugarEnRed && (IPAdministrador.trimmed().compare(IPAdministradorInicial.trimmed(), Qt::CaseInsensitive) != 0 ||
                     MiPuerto != MiPuertoInicial)) {
    if (Ofrece(!ConectarRed, "Modo de juego en red",
               QStringLiteral("Ha modificado su Puerto de conexión  o la IP del Administrador,  por  lo  que se dará "
                              "por finalizada la partida actual y comenzará una partida con los nuevos datos. Pulse "
                              "el botón Aceptar  para comenzar la nueva partida.  Si pulsa el botón  Cancelar  no  "
                              "se  modificará ningún dato y continuará la partida en juego."),
               7, 2136)) {
      terminaDecidida();
      ConectarRed = vb::True;
      ComenzarNuevaPartida = vb::True;
    } else {
      IPAdministrador = IPAdministradorInicial;
      MiPuerto = MiPuertoInicial;
    }
  }
  // Decided: what the dialog shows is the match's from here on, or, leaving
  // a network match, once the plays it was sent have been taken; till then
  // the match stays as it is played.
  const bool aplazada = redEnPartida && (RecargarPartida || ConectarRed || ComenzarNuevaPartida);
  if (aplazada) {
    const EstadoDeLaSalida decidido;
    antes.Restaura();
    // The request carries only what the exit changed of the settings the
    // match goes on with: what is accepted meanwhile is not written back.
    const EstadoDeLaSalida dejado = [this] {
      const PartidaEnJuego enJuego(this);
      return EstadoDeLaSalida();
    }();
    SalidaDeLaRed = [decidido, dejado, alAbrir = opcionesAlAbrir_] {
      // Ended under the match's own settings, as without the dialog.
      TerminaPartidaDecididaEnRed();
      if (!decidido.red) platform::fire(HooksBotonera.CierraConexiones);
      decidido.PonSobre(dejado);
      ModoDelNumeroDeJugadores();
      if (OpcionesEscritas() != alAbrir) vb::step([] { GuardaOpcionesAceptadas(false); });
      OlvidaTextoAnalisis();
      Mesa().Pic_Analisis.setVisible(false);
    };
  } else {
    Confirma();
    ModoDelNumeroDeJugadores();
  }
  // 10, 11.
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = NombresJugadores(p).trimmed();
  // The button waiting for the user names the seat in turn: a new name shows at once.
  RotulaBotonContinuar();
  if (EsperaConexiones) Mesa().surface().clear();
  // 12. The Clientes learn what changed.
  if (EsAdministrador() && !aplazada && !ComenzarNuevaPartida) {
    bool cambio = SentidoDelJuego != SentidoDelJuegoInicial || PausaEntreJugadas != PausaEntreJugadasInicial ||
                  PararTambienSiPasa != PararTambienSiPasaInicial;
    for (int p = 1; p <= 4; ++p)
      cambio = cambio ||
               NombresJugadores(p).compare(NombresJugadoresInicial[p], Qt::CaseInsensitive) != 0 ||
               ControlDelJuego(p) != ControlDelJuegoInicial[p] || NivelDelJuego(p) != NivelDelJuegoInicial[p] ||
               CaracterDelJugador(p) != CaracterDelJugadorInicial[p];
    // Kept in the work file as they go out to a network match in play, as
    // the rules are: its Clientes write them at once, and a session ended
    // before the next play keeps them. Network play switched on here is no
    // such match: its set-up takes up the copies as they stand.
    if (cambio && PartidaDeRedEnJuego()) vb::step(GuardaReglasRed);
    if (cambio) platform::fire(Hooks.EnviaDatosGeneralesRed);
  }
  // What was accepted is kept now, not only at the exit: a kill loses none of it.
  if (!aplazada && OpcionesEscritas() != opcionesAlAbrir_)
    vb::step([] { GuardaOpcionesAceptadas(!RecargarPartida && !ConectarRed && !ComenzarNuevaPartida); });
  // Network play switched on over the network match played on here after its
  // last Cliente went: the set-up may take it up, from its work file, with
  // what was accepted here (the match's own file is not written for it).
  if (!aplazada && ConectarRed && !JugarEnRedInicial && !RecargarPartida && !ComenzarNuevaPartida)
    vb::step(CabeceraAlTrabajoRed);
  unload();
  cierra();
}

void MuestraPersonal() {
  auto* d = new personal;
  QPointer<personal> guarda(d);
  d->showModal(&Mesa());
  if (guarda) {
    if (d->isLoaded()) d->unload();
    delete d;
  }
  abierto() = nullptr;
}
