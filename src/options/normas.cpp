#include "normas.h"

#include <QPointer>

#include "ayuda.h"
#include "botonera_state.h"
#include "boton_continuar.h"
#include "botones_dialogo.h"
#include "conexion_red.h"
#include "controles.h"
#include "controls_state.h"
#include "cursores.h"
#include "events.h"
#include "game_state.h"
#include "hook.h"
#include "hooks.h"
#include "kit_state.h"
#include "marcos.h"
#include "mensajes.h"
#include "mesa.h"
#include "opciones.h"
#include "red.h"
#include "reglas_modo.h"
#include "settings.h"
#include "settings_file.h"
#include "sonidos.h"
#include "tanteo.h"
#include "tiles.h"
#include "ventana_analisis.h"

namespace {

constexpr int kAncho = 705;
constexpr int kAlto = 378;
constexpr platform::Color kFondo = 0xC0C0C0;
constexpr int kAyudaNormas = 2141;

QPointer<normas>& abierto() {
  static QPointer<normas> n;
  return n;
}

// The setting each control edits.
vb::Integer& Ajuste(vb::Integer Id) {
  switch (Id) {
    case 6: return JugadorConNDobles;
    case 7: return SistemaDeReparto;
    case 8: return PrimeraManoDeLaPartida;
    case 9: return SistemaDeAnotacion;
    case 10: return PuntosQueSeSuman;
    case 15: return ModoDeJuego;
    case 16: return ParejaQueSeAnotaLosTantos;
    case 17: return GanadorSiHayEmpate;
    case 18: return EnCasoDeEmpateSale;
    case 19: return TurnoDeSalida;
    case 81: return TantosDeLaPartida;
    case 82: return FichasPorJugador;
    case 83: return RemanentesEnMonton;
    default: throw vb::Error(vb::kSubscriptOutOfRange);
  }
}

// The thirteen rules in the order of ReglasIniciales.
constexpr std::array<vb::Integer, 13> kOrdenReglas = {7, 15, 6, 8, 9, 10, 16, 17, 18, 19, 81, 82, 83};

int PosicionRegla(vb::Integer Id) {
  for (size_t i = 0; i < kOrdenReglas.size(); ++i)
    if (kOrdenReglas[i] == Id) return static_cast<int>(i);
  return -1;
}

struct Marco {
  int x, y, ancho, alto;
  const char* titulo;
  std::array<vb::Integer, 3> selectores;  // 0: none
};
const Marco kMarcos[] = {
    {22, 25, 205, 71, " Modalidad de juego  ", {15, 0, 0}},
    {22, 118, 205, 126, " Reparto de fichas  ", {7, 6, 0}},
    {249, 25, 205, 126, " Salidas  ", {8, 19, 0}},
    {249, 173, 205, 181, " Anotación de puntos  ", {9, 10, 16}},
    {476, 25, 205, 126, " Cierres  ", {17, 18, 0}},
};
constexpr int kBajaSelector[] = {20, 75, 130};

constexpr std::array<vb::Integer, 3> kSpins = {81, 82, 83};
constexpr int kSpinX = 484;
constexpr int kSpinY[] = {173, 213, 253};

const QString kTextoRecomienda = QStringLiteral(
    "Si modifica el valor de este selector estando una partida en juego,  se recomienda comenzar una  nueva  "
    "partida  para  que este cambio se aplique  de  forma  homogénea  en  todos  los juegos de la misma.");
const QString kTextoSoloParejas = QStringLiteral(
    "La opción que  se selecciona en este selector solo tiene trascendencia si el selector 'Modo de juego' tiene "
    "activada la opción 'Parejas'.");

bool PartidaEnJuego() { return PartidaEnCurso && NumeroMano >= 2; }

// The rules a hand is counted and the match ended by, which each computer
// of a network match applies on its own.
bool ReglaDeAnotacion(vb::Integer Id) { return Id == 10 || Id == 15 || Id == 16 || Id == 17 || Id == 81; }
// Rules a Cliente applies to the hand in play too: the lead and its check,
// and the count of hand 1 (once a hand is counted its own box refuses it).
bool ReglaDeLaMano(vb::Integer Id) { return Id == 8 || Id == 9 || Id == 19; }

// Refuses, with its box, a change of Id a network Cliente would apply at
// another point of the hand than this computer (ReglaFijadaEnRed).
bool ReglaRehusada(vb::Integer Id) {
  if (!ReglaDeAnotacion(Id) && !ReglaDeLaMano(Id)) return false;
  return ReglaRehusadaEnRed(ReglaDeAnotacion(Id));
}

void Avisa(const char* titulo, const QString& texto, vb::Integer lineas, vb::Integer ayuda) {
  MuestraMensaje(QString::fromUtf8(titulo), texto, lineas, kBotonesSalir, ayuda);
}

// The thirteen rules, in the order of ReglasIniciales.
std::array<vb::Integer, 13> LeeReglas() {
  std::array<vb::Integer, 13> r{};
  for (size_t i = 0; i < kOrdenReglas.size(); ++i) r[i] = Ajuste(kOrdenReglas[i]);
  return r;
}
void PonReglas(const std::array<vb::Integer, 13>& Reglas) {
  for (size_t i = 0; i < kOrdenReglas.size(); ++i) Ajuste(kOrdenReglas[i]) = Reglas[i];
}
// Runs Accion under Reglas, then puts back the rules that stood.
void BajoReglas(const std::array<vb::Integer, 13>& Reglas, const std::function<void()>& Accion) {
  const std::array<vb::Integer, 13> vigentes = LeeReglas();
  PonReglas(Reglas);
  vb::step(Accion);
  PonReglas(vigentes);
}

// Aceptadas, the rules an exit accepted over Iniciales (those it opened
// with), put over Vigentes, the rules in force: each rule it changed, where
// nothing has changed that rule since; a change since (a dialog accepted
// meanwhile) is the later and stays.
std::array<vb::Integer, 13> ReglasSobre(std::array<vb::Integer, 13> Vigentes,
                                        const std::array<vb::Integer, 13>& Aceptadas,
                                        const std::array<vb::Integer, 13>& Iniciales) {
  for (size_t i = 0; i < Vigentes.size(); ++i)
    if (Vigentes[i] == Iniciales[i]) Vigentes[i] = Aceptadas[i];
  return Vigentes;
}

// The rules accepted at the exit applied over those the match was played
// with (Previas): a match already decided ends first under them, the
// Clientes learn the new ones, a new match is announced, and what changed is
// kept. An individual match shows no analysis window, unless (not
// AnalisisDelModo) its switch was accepted since the exit: the later stands.
void AplicaReglasAceptadas(const std::array<vb::Integer, 13>& Previas, const QString& OpcionesAlAbrir,
                           bool AnalisisDelModo = true) {
  if (EsAdministrador() && ComenzarNuevaPartida) BajoReglas(Previas, TerminaPartidaDecididaEnRed);
  if (EsAdministrador()) {
    const bool cambio = LeeReglas() != Previas;
    // Kept in the work file as they are accepted: a session ended before the next play keeps them.
    // A new match writes its own.
    if (cambio && !ComenzarNuevaPartida) vb::step(GuardaReglasRed);
    if (cambio) platform::fire(Hooks.EnviaDatosGeneralesRed);
    if (ComenzarNuevaPartida) platform::fire(Hooks.EnviaATodos, QStringLiteral("VRT3508"));
  }

  if (ModoDeJuego == 2 && AnalisisDelModo) MostrarVentanaAnalisis = vb::False;
  ActualizaVentanaAnalisis();
  DibujaTanteo();

  // What was accepted is kept now, not only at the exit: a kill loses none of it.
  if (OpcionesEscritas() != OpcionesAlAbrir)
    vb::step([] { GuardaOpcionesAceptadas(!ComenzarNuevaPartida); });
}

}  // namespace

normas::normas() : Pic_BotAyuda(this), Pic_BotSalir(this) {
  setObjectName(QStringLiteral("normas"));
  setBorderless(true);
  surface().setBackColor(kFondo);

  for (const Marco& m : kMarcos)
    for (const vb::Integer id : m.selectores) {
      if (id == 0) continue;
      platform::PictureBox& p = Pic_Selector.crea(id, this);
      p.move(0, 0, 190, 38);
      p.onMouseDown = [this, id](int b, int s, int x, int y) { Pic_Selector_MouseDown(id, b, s, x, y); };
      p.onMouseMove = [this, id](int b, int s, int x, int y) { Pic_Selector_MouseMove(id, b, s, x, y); };
    }
  for (const vb::Integer id : kSpins) {
    platform::PictureBox& p = Pic_Spin.crea(id, this);
    p.move(0, 0, 192, 29);
    p.setVisible(false);
    p.onMouseDown = [this, id](int b, int s, int x, int y) { Pic_Spin_MouseDown(id, b, s, x, y); };
    p.onMouseMove = [this, id](int b, int s, int x, int y) { Pic_Spin_MouseMove(id, b, s, x, y); };
    p.onMouseUp = [this, id](int b, int s, int x, int y) { Pic_Spin_MouseUp(id, b, s, x, y); };
    platform::TextBox& t = Tex_Spin.crea(id, &p);
    t.move(0, 5, 40, 19);
    t.setAlignment(platform::Align::Center);
    t.setMaxLength(id == 81 ? 3 : 2);
    t.onKeyPress = [this, id](int& k) { Tex_Spin_KeyPress(id, k); };
    t.onLostFocus = [this, id] { Tex_Spin_LostFocus(id); };
  }
  Pic_BotAyuda.move(0, 0, 48, 48);
  Pic_BotSalir.move(0, 0, 48, 48);
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
  onEscape = [this] { Pic_BotSalir_MouseDown(); };

  onLoad = [this] { Form_Load(); };
  // The desktop's close is the exit button, with its checks.
  onCloseRequest = [this] { Pic_BotSalir_MouseDown(); };
  onActivate = [this] { Form_Activate(); };
}

normas::~normas() = default;

normas* normas::Abierto() { return abierto().data(); }

void normas::Form_Load() {
  abierto() = this;
  setClientSize(kAncho, kAlto);
  move(vb::intDiv(platform::screenWidth() - kAncho, 2), vb::intDiv(platform::screenHeight() - kAlto, 2));
  // A pair's option a file kept for an individual match shows as the option the match plays by.
  AjustaReglasAlModo();
  ReglasIniciales = LeeReglas();
  opcionesAlAbrir_ = OpcionesEscritas();
  // The tie and lead lists read differently in each mode, and the mode may
  // have changed since they were last loaded (a seat switched off): load them
  // before they are drawn.
  CargaTextosOpciones();
  // The spins' limits are those of the match in memory, whose seats and
  // tiles a load may have changed since they were set: an untouched value
  // is never clamped to another match's.
  FijaLimitesParametros();
  DibujaNormas();
  if (EsCliente())
    for (const vb::Integer id : kSpins) Tex_Spin(id).setEnabled(false);
  if (ReglaFijadaEnRed(true) != 0) Tex_Spin(81).setEnabled(false);
  Mesa().setPointer(0);
}

void normas::Form_Activate() { Pic_BotAyuda.setFocus(); }

void normas::DibujaNormas() {
  DibujaBordePanel(surface());
  for (const Marco& m : kMarcos) {
    DibujaMarcoTitulo(surface(), m.x, m.y, m.ancho, m.alto, QString::fromUtf8(m.titulo));
    for (int k = 0; k < 3; ++k) {
      const vb::Integer id = m.selectores[k];
      if (id == 0) continue;
      Pic_Selector(id).move(m.x + 9, m.y + kBajaSelector[k]);
      DibujaSelector(Pic_Selector(id), id, Ajuste(id));
    }
  }
  for (int k = 0; k < 3; ++k) {
    const vb::Integer id = kSpins[k];
    Pic_Spin(id).move(kSpinX, kSpinY[k]);
    Pic_Spin(id).setVisible(true);
    DibujaSpin(Pic_Spin(id), Tex_Spin(id), id, Ajuste(id));
  }
  PintaBotonIcono(Pic_BotAyuda, kCeldaAyuda, 14, kAlto - 60, QStringLiteral("Ayuda sobre Normas de juego"));
  PintaBotonIcono(Pic_BotSalir, kCeldaSalir, kAncho - 62, kAlto - 60, QStringLiteral("Salir de Normas de juego"));
}

void normas::Pic_Selector_MouseDown(vb::Integer Index, int, int, int X, int Y) {
  if (X < 4 || X > 33 || Y < 14 || Y > 34) return;
  if (EsCliente()) {
    AvisaSoloAdministrador();
    return;
  }
  if (ReglaRehusada(Index)) return;
  platform::PictureBox& pic = Pic_Selector(Index);
  switch (Index) {
    case 15:
      if (ModoDeJuego == 2 && NumeroJugadores != 4) {
        Avisa("Selección improcedente",
              QStringLiteral("Sólo se puede seleccionar  el  modo  Parejas cuando están activados los cuatro "
                             "jugadores. Actualmente sólo hay en juego ") +
                  vb::format(NumeroJugadores, QStringLiteral("0")) + QStringLiteral(" jugadores."),
              3, 2142);
        return;
      }
      if (PartidaEnJuego()) Avisa("Selector 'Modo de juego'", kTextoRecomienda, 5, 2142);
      PulsaSelector(pic, 15, ModoDeJuego);
      DibujaTanteo();
      CargaTextosOpciones();
      AjustaReglasAlModo();
      // Each list shows its press landing on the value the new mode keeps.
      for (const vb::Integer id : {vb::Integer{17}, vb::Integer{19}}) {
        Ajuste(id) = vb::fit16(Ajuste(id) - 1);
        PulsaSelector(Pic_Selector(id), id, Ajuste(id));
      }
      break;
    case 9:
      if (PartidaEnCurso && NumeroMano != 0 && !(NumeroMano == 1 && ManoEnCurso)) {
        Avisa("Selección improcedente",
              QStringLiteral("No se puede modificar  el  valor del selector 'Sistema de anotación'  si  ya se han "
                             "anotado los puntos de algún juego. Cuando finalice la partida actual podrá realizar "
                             "dicho cambio."),
              4, 2149);
        return;
      }
      PulsaSelector(pic, 9, SistemaDeAnotacion);
      DibujaTanteo();
      break;
    case 10:
      if (ModoDeJuego == 2) {
        Avisa("Selección intrascendente", kTextoSoloParejas, 3, 2150);
      } else if (PartidaEnJuego()) {
        Avisa("Selector 'Puntos que se suman'", kTextoRecomienda, 5, 2150);
      }
      PulsaSelector(pic, 10, PuntosQueSeSuman);
      break;
    case 16:
      if (ModoDeJuego == 2) {
        Avisa("Selección intrascendente", kTextoSoloParejas, 3, 2151);
      } else if (PartidaEnJuego()) {
        Avisa("Selector 'Pareja que se anota...'",
              QStringLiteral("Si modifica el valor de este selector  cuando hay  una  partida  en  juego,  se  "
                             "recomienda comenzar  una  nueva  partida  para  que este cambio se aplique de forma "
                             "homogénea en todos los juegos de la misma."),
              5, 2151);
      }
      PulsaSelector(pic, 16, ParejaQueSeAnotaLosTantos);
      break;
    case 18:
      if (GanadorSiHayEmpate != 1)
        Avisa("Selección intrascendente",
              QStringLiteral("La opción que se selecciona en este selector solo tiene trascendencia si en  el  "
                             "selector 'Ganador si hay empate'  tiene  activada  la opción 'Nadie se anota los "
                             "puntos'."),
              4, 2148);
      PulsaSelector(pic, 18, EnCasoDeEmpateSale);
      break;
    default:  // 6, 7, 8, 17, 19
      PulsaSelector(pic, Index, Ajuste(Index));
      break;
  }
}

void normas::Pic_Selector_MouseMove(vb::Integer Index, int, int, int X, int Y) {
  CompruebaRatonSelector(Pic_Selector(Index), vb::fit16(X), vb::fit16(Y));
}

void normas::Pic_Spin_MouseDown(vb::Integer Index, int, int, int X, int Y) {
  if (EsCliente()) {
    AvisaSoloAdministrador();
    return;
  }
  if (!EnFlechasSpin(Pic_Spin(Index), vb::fit16(X), vb::fit16(Y))) return;
  if (ReglaRehusada(Index)) return;
  float valor = Ajuste(Index);
  PulsaSpin(Pic_Spin(Index), Tex_Spin(Index), Index, valor, vb::fit16(Y));
}

void normas::Pic_Spin_MouseMove(vb::Integer Index, int, int, int X, int Y) {
  CompruebaRatonSpin(Pic_Spin(Index), vb::fit16(X), vb::fit16(Y));
}

void normas::Pic_Spin_MouseUp(vb::Integer, int, int, int, int) { RepeticionSpin = vb::False; }

void normas::Tex_Spin_KeyPress(vb::Integer Index, int& KeyAscii) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  Tex_Spin(Index == 81 ? 82 : Index == 82 ? 83 : 81).setFocus();
}

void normas::Tex_Spin_LostFocus(vb::Integer Index) { ValidaTextoSpin(Tex_Spin(Index), Index); }

void normas::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(&Mesa(), kAyudaNormas);
}

void normas::Pic_BotSalir_MouseDown() {
  Mesa().setPointer(11);
  ReproduceSonido(0, SonidoBoton);
  if (!JugarEnRed)
    for (const vb::Integer id : kSpins) Tex_Spin_LostFocus(id);

  auto inicial = [this](vb::Integer id) { return ReglasIniciales[PosicionRegla(id)]; };
  const bool hayJugadas = PartidaConJugadas();
  if (FichasPorJugador != inicial(82)) {
    RespuestaMensaje = vb::True;
    if (hayJugadas)
      MuestraMensaje(
          QStringLiteral("Fichas por jugador"),
          QStringLiteral("Ha modificado las fichas que se  reparten  a cada  jugador,  por  lo  que  finalizará  la "
                         "partida actual y dará comienzo una nueva con la cantidad actualmente seleccionada.  Pulse "
                         "el  botón  Aceptar  para  comenzar  la nueva partida. Si  pulsa  el  botón Cancelar no se "
                         "modificarán las fichas por jugador  y  podrá continuar la partida en juego."),
          8, kBotonesAceptarCancelar, 2153);
    if (RespuestaMensaje) {
      ComenzarNuevaPartida = vb::True;
    } else {
      FichasPorJugador = inicial(82);
      FijaParametroNumerico(82, FichasPorJugador);
      // The match goes on as it was dealt: the reserve the new count lowered
      // (or one typed with it) would change the hand under way.
      RemanentesEnMonton = inicial(83);
      FijaLimitesParametros();
    }
  } else if (RemanentesEnMonton != inicial(83)) {
    RespuestaMensaje = vb::True;
    if (hayJugadas)
      MuestraMensaje(
          QStringLiteral("Remanentes en montón"),
          QStringLiteral("Ha modificado las fichas  que  deben  quedar remanentes  en  el  montón,   por   lo   que "
                         "finalizará la partida actual y dará comienzo una  nueva  con   la   cantidad  actualmente "
                         "seleccionada.  Pulse el botón  Aceptar  para comenzar la nueva partida. Si pulsa el botón "
                         "Cancelar  no se modificará este dato y podrá continuar la partida en juego."),
          8, kBotonesAceptarCancelar, 2154);
    if (RespuestaMensaje) {
      ComenzarNuevaPartida = vb::True;
    } else {
      RemanentesEnMonton = inicial(83);
      FijaLimitesParametros();
    }
  }

  // A new opening rule moves the first turn of hand 1, while nothing is played,
  // to the holder of the opening tile (when a hand holds it). Not in network
  // play: the other computers learn the rules, not the turn, and would wait on
  // the leader they dealt; the rule holds from the next match there.
  if (PrimeraManoDeLaPartida != inicial(8) && !JugarEnRed) {
    vb::Integer h = 0;
    vb::step([&] { h = HallaPoseedorFicha(SalidaCaraA, SalidaCaraB); });
    if (h >= 1 && h <= 4 && h != JugadorEnTurno && NumeroMano == 1 && NumeroJugada == 1 &&
        (PrimeraManoDeLaPartida == 1 || PrimeraManoDeLaPartida == 3)) {
      JugadorEnTurno = h;
      JugadorSalida = h;
      // The new leader's analysis, and with it the hint's bar, comes with the
      // window's below.
      DibujaBotonContinuar(1);
    }
  }

  // From here what its user changed is accepted: the match's, or the next one's.
  aceptadas_ = true;
  const std::array<vb::Integer, 13> iniciales = ReglasIniciales;
  // The network match in play is left for the new one only once every play
  // its Clientes sent has been taken, under the rules it is played with.
  if (EsAdministrador() && ComenzarNuevaPartida && PartidaDeRedEnJuego()) {
    const std::array<vb::Integer, 13> aceptadas = LeeReglas();
    PonReglas(iniciales);
    FijaLimitesParametros();
    ComenzarNuevaPartida = vb::False;
    SalidaDeLaRed = [aceptadas, iniciales, alAbrir = opcionesAlAbrir_, analisis = MostrarVentanaAnalisis] {
      // The match's rules as they stand now, with what was accepted since.
      std::array<vb::Integer, 13> previas{};
      ConReglasDeLaPartida([&] { previas = LeeReglas(); });
      PonReglas(ReglasSobre(previas, aceptadas, iniciales));
      FijaLimitesParametros();
      ComenzarNuevaPartida = vb::True;
      AplicaReglasAceptadas(previas, alAbrir, MostrarVentanaAnalisis == analisis);
    };
  } else {
    AplicaReglasAceptadas(iniciales, opcionesAlAbrir_);
  }
  unload();
  Mesa().setPointer(0);
}

void MuestraNormas() {
  auto* n = new normas;
  QPointer<normas> guarda(n);
  n->showModal(&Mesa());
  if (guarda) {
    if (n->isLoaded()) n->unload();
    delete n;
  }
  abierto() = nullptr;
}

void ConReglasDeLaPartida(const std::function<void()>& Accion) {
  normas* n = normas::Abierto();
  if (!n || !n->isLoaded() || n->Aceptadas()) {
    vb::step(Accion);
    return;
  }
  BajoReglas(n->ReglasIniciales, Accion);
}

void RedibujaSpinRemanentesNormas() {
  normas* n = normas::Abierto();
  if (!n || !n->isLoaded()) return;
  DibujaSpin(n->Pic_Spin(83), n->Tex_Spin(83), 83, RemanentesEnMonton);
}
