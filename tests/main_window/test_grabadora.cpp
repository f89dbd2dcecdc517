// The move recorder and its panel, driven with real mouse events on the
// offscreen table window: hands of four seats with five tiles each (draws and
// passes come early) played up to a wait of the match loop, then walked back
// and forth; and whole matches where the recorder takes the match over.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boton_continuar.h"
#include "botonera.h"
#include "clock.h"
#include "conexiones.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "events.h"
#include "game_state.h"
#include "grabadora.h"
#include "hooks.h"
#include "identificadores.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mano_puntuada.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "panel_datos.h"
#include "partida.h"
#include "partidas_ejemplo.h"
#include "puntero_state.h"
#include "raton_mesa.h"
#include "movimiento.h"
#include "muestra_jugada.h"
#include "reasoning.h"
#include "records_state.h"
#include "refresca_mesa.h"
#include "reglas_modo.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "settings_file.h"
#include "table_state.h"
#include "textos.h"
#include "tiles.h"

namespace {

// ---- The mouse ----

void Raton(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons pulsados) {
  VentanaMesa& mesa = Mesa();
  QMouseEvent e(tipo, QPointF(p), QPointF(p), mesa.mapToGlobal(QPointF(p)), boton, pulsados, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}
// A press posted to be seen by the next processing of events (inside a run).
void PulsacionDiferida(QPoint p) {
  VentanaMesa& mesa = Mesa();
  QCoreApplication::postEvent(mesa.windowHandle(),
                              new QMouseEvent(QEvent::MouseButtonPress, QPointF(p), QPointF(p),
                                              mesa.mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                                              Qt::NoModifier));
  QCoreApplication::postEvent(mesa.windowHandle(),
                              new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p), QPointF(p),
                                              mesa.mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::NoButton,
                                              Qt::NoModifier));
}

platform::PictureBox& Panel() { return Mesa().Pic_Grabadora; }
int Alto() { return Panel().height(); }
QPoint EnPanel(int x, int y) { return {Panel().x() + x, Panel().y() + y}; }
void Sobre(int x, int y) { Raton(QEvent::MouseMove, EnPanel(x, y), Qt::NoButton, Qt::NoButton); }
void Clic(int x, int y) {
  const QPoint p = EnPanel(x, y);
  Raton(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
  Raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// A press and release with no move before it: the pointer stays whatever it was.
void SoloPulsa(int x, int y) {
  const QPoint p = EnPanel(x, y);
  Raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

enum Boton { kEncender, kRetrocesoContinuo, kRetroceder, kAvanzar, kAvanceContinuo, kRestaurar };
constexpr int kCentroX[6] = {18, 49, 72, 95, 118, 147};
QPoint CentroBoton(int k) { return {kCentroX[k], Alto() - 19}; }
void Pulsa(int k) { Clic(kCentroX[k], Alto() - 19); }
void SoloPulsa(int k) { SoloPulsa(kCentroX[k], Alto() - 19); }
constexpr int kReloj = 11;  // the hourglass the match loop and the dialogs set on the window
// Whether a hover over button k finds it active.
bool Activo(int k) {
  Sobre(kCentroX[k], Alto() - 19);
  return Mesa().pointer() == CursorManoIndice;
}

void Tecla() {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(&Mesa(), &e);
}

// ---- The state a step must restore ----

struct Estado {
  std::vector<int> manos;
  std::array<int, 5> huecos{}, enMano{};
  std::array<int, 3> extremos{}, rama{};
  int monton = 0;
  bool operator==(const Estado&) const = default;
};

Estado Foto() {
  Estado e;
  for (int p = 1; p <= 4; ++p) {
    e.huecos[p] = HuecosMano(p);
    e.enMano[p] = FichasEnMano(p);
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) e.manos.push_back(Manos(p, h, k));
  }
  for (int s = 1; s <= 2; ++s) {
    e.extremos[s] = ExtremosCarro(s);
    e.rama[s] = FichasRama(s);
  }
  e.monton = FichasEnMonton;
  return e;
}

void PrintTo(const Estado& e, std::ostream* os) {
  *os << "ends " << e.extremos[1] << "," << e.extremos[2] << " boneyard " << e.monton << " slots";
  for (int p = 1; p <= 4; ++p) *os << " " << e.huecos[p] << "/" << e.enMano[p];
}

bool HayJugada(int lado, int hasta) {
  for (int i = 1; i <= hasta; ++i)
    if (Jugadas(i).Lado == lado) return true;
  return false;
}

// ---- A hand at a wait of the match loop, without the loop ----

class Grabadora : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    prueba::PreparaMesa();
    Mesa().show();
    ReiniciaHooks();
    ConectaHooksMesa();
    Hooks.ProcesaEventos = platform::doEvents;
    ListaDeJugadas = 1;
  }
  void TearDown() override {
    ReiniciaHooks();
    ReiniciaHooksRaton();
    ReiniciaEstado();
  }

  void Juega(int p, int A, int B, int lado) {
    fotos[NumeroJugada + 1] = Foto();
    ejemplo::Juega(p, A, B, lado);
  }
  // As ejemplo::JuegaTurno, with the state before each play kept.
  bool Turno() {
    const int p = JugadorEnTurno;
    int A = 0, B = 0, lado = 0;
    while (!ejemplo::Elige(p, A, B, lado) && FichasEnMonton > RemanentesEnMonton) Juega(p, 9, 9, 8);
    if (ejemplo::Elige(p, A, B, lado)) {
      Juega(p, A, B, lado);
    } else {
      Juega(p, 9, 9, 9);
    }
    if (FichasEnMano(p) == 0) return false;
    HallaJugadorSiguiente(JugadorEnTurno);
    return true;
  }
  // Deals, plays `turnos` turns and leaves the table as the loop's wait for
  // the next play has it, "Continuar" drawn.
  void Mano(int turnos, std::uint32_t semilla = 13) {
    ejemplo::Reparte({1, 2, 3, 4}, 5, semilla);
    fotos.clear();
    for (int i = 0; i < turnos && Turno(); ++i) {
    }
    NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
    fotos[NumeroJugada] = Foto();
    presente = NumeroJugada;
    enTurno = JugadorEnTurno;
    UltimaJugada = static_cast<vb::Integer>(NumeroJugada - 1);  // the last play made
    PausaEntreJugadas = vb::True;
    RefrescaMesa();
    DibujaBotonContinuar(1);
  }
  // The state at the position matches the one the hand had there.
  void CompruebaPosicion() {
    SCOPED_TRACE(NumeroJugada);
    ASSERT_TRUE(fotos.count(NumeroJugada));
    EXPECT_EQ(Foto(), fotos[NumeroJugada]);
    EXPECT_EQ(JugadorEnTurno, NumeroJugada <= UltimaJugada ? Jugadas(NumeroJugada).Jugador : enTurno);
  }

  std::map<int, Estado> fotos;
  int presente = 0, enTurno = 0;
};

TEST_F(Grabadora, SingleStepsBackToPlayOneAndForwardRestoreEveryPosition) {
  Mano(16);
  ASSERT_TRUE(HayJugada(8, presente - 1));
  ASSERT_TRUE(HayJugada(9, presente - 1));
  ASSERT_TRUE(Panel().isVisible());
  Pulsa(kEncender);
  ASSERT_TRUE(GrabadoraEncendida);
  EXPECT_EQ(UltimaJugada, presente - 1);
  EXPECT_EQ(ModoGrabadora, 2);
  while (NumeroJugada > 1) {
    ASSERT_TRUE(Activo(kRetroceder));
    const int antes = NumeroJugada;
    Pulsa(kRetroceder);
    ASSERT_EQ(NumeroJugada, antes - 1);
    CompruebaPosicion();
    // The loop keeps waiting: "Continuar" is drawn again and refuses.
    EXPECT_TRUE(EsperaJugadorLocal);
  }
  EXPECT_FALSE(Activo(kRetroceder));
  EXPECT_FALSE(Activo(kRetrocesoContinuo));
  while (NumeroJugada <= UltimaJugada) {
    ASSERT_TRUE(Activo(kAvanzar));
    Pulsa(kAvanzar);
    CompruebaPosicion();
  }
  EXPECT_EQ(NumeroJugada, presente);
  EXPECT_FALSE(Activo(kAvanzar));
  EXPECT_FALSE(Activo(kRestaurar));
  Pulsa(kEncender);
  EXPECT_FALSE(GrabadoraEncendida);
  CompruebaPosicion();
  EXPECT_TRUE(EsperaJugadorLocal);
}

TEST_F(Grabadora, PowerGoesBackToThePresentReplayingEveryPlay) {
  Mano(16);
  Pulsa(kEncender);
  for (int i = 0; i < 6; ++i) Pulsa(kRetroceder);
  ASSERT_EQ(NumeroJugada, presente - 6);
  Pulsa(kEncender);
  EXPECT_FALSE(GrabadoraEncendida);
  EXPECT_EQ(NumeroJugada, presente);
  EXPECT_EQ(UltimaJugada, presente - 1);
  CompruebaPosicion();
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().pointer(), 0);
}

// Power with the recorder off does nothing at play 1 or when the loop is not
// waiting; nor in a network match, which the other computers play on at once,
// even on a panel left showing: no button there answers, its hover neither.
TEST_F(Grabadora, PowerIsRefusedAtPlayOneAndOutsideTheWait) {
  Mano(0);
  ASSERT_EQ(NumeroJugada, 1);
  Panel().setVisible(true);
  Pulsa(kEncender);
  EXPECT_FALSE(GrabadoraEncendida);
  Mano(6);
  EsperaJugadorLocal = vb::False;
  Pulsa(kEncender);
  EXPECT_FALSE(GrabadoraEncendida);
  Mano(6);
  JugarEnRed = vb::True;
  Panel().setVisible(true);
  EXPECT_FALSE(Activo(kEncender));
  for (const int k : {kEncender, kRetroceder, kRetrocesoContinuo}) Pulsa(k);
  EXPECT_FALSE(GrabadoraEncendida);
  EXPECT_EQ(NumeroJugada, presente);
  CompruebaPosicion();
  JugarEnRed = vb::False;
}

TEST_F(Grabadora, ContinuousRunsStopByThemselvesOnASecondPressAndOnPower) {
  Mano(16);
  Pulsa(kEncender);
  Pulsa(kRetrocesoContinuo);
  EXPECT_EQ(NumeroJugada, 1);
  EXPECT_FALSE(RetrocesoContinuo);
  CompruebaPosicion();
  Pulsa(kAvanceContinuo);
  EXPECT_EQ(NumeroJugada, UltimaJugada + 1);
  EXPECT_FALSE(AvanceContinuo);
  CompruebaPosicion();

  // A second press on the running button, seen between two steps.
  const int parada = presente - 4;
  bool enviada = false;
  prueba::RelojDePrueba reloj([&] {
    if (RetrocesoContinuo && NumeroJugada == parada && !enviada) {
      enviada = true;
      PulsacionDiferida(EnPanel(CentroBoton(kRetrocesoContinuo).x(), CentroBoton(kRetrocesoContinuo).y()));
    }
  });
  Pulsa(kRetrocesoContinuo);
  EXPECT_TRUE(enviada);
  EXPECT_EQ(NumeroJugada, parada);
  EXPECT_FALSE(RetrocesoContinuo);
  EXPECT_TRUE(GrabadoraEncendida);
  CompruebaPosicion();

  // Power during a run: back to the present, the run ends with the recorder off.
  enviada = false;
  const int desde = NumeroJugada;
  prueba::RelojDePrueba reloj2([&] {
    if (RetrocesoContinuo && NumeroJugada == desde - 3 && !enviada) {
      enviada = true;
      PulsacionDiferida(EnPanel(CentroBoton(kEncender).x(), CentroBoton(kEncender).y()));
    }
  });
  Pulsa(kRetrocesoContinuo);
  EXPECT_TRUE(enviada);
  EXPECT_FALSE(GrabadoraEncendida);
  EXPECT_FALSE(RetrocesoContinuo);
  EXPECT_EQ(NumeroJugada, presente);
  CompruebaPosicion();
}

TEST_F(Grabadora, TheDirectJumpStepsBackForReal) {
  Mano(16);
  Pulsa(kEncender);
  int k = 5;
  while (Jugadas(k).Lado > 2) ++k;  // a tile on the line
  const RectanguloCarro r = RectangulosCarro(k);
  const QPoint p(r.X + r.Ancho / 2, r.Y + r.Alto / 2 - 2);
  Raton(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
  ASSERT_EQ(Mesa().pointer(), CursorIrDirecto);
  Raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(NumeroJugada, k + 1);
  EXPECT_EQ(JugadaDestino, 0);
  CompruebaPosicion();
  while (NumeroJugada <= UltimaJugada) Pulsa(kAvanzar);
  CompruebaPosicion();
}

// While the recorder is on, "Continuar", a key and the tiles of a hand seat refuse.
TEST_F(Grabadora, TheWaitHoldsWhileTheRecorderIsOn) {
  Mano(16);
  ControlDelJuego(enTurno) = 1;
  Pulsa(kEncender);
  Pulsa(kRetroceder);
  Tecla();
  EXPECT_TRUE(EsperaJugadorLocal);
  Pic_BotContinuar_MouseDown(1, 0, 0, 0);
  EXPECT_TRUE(EsperaJugadorLocal);
  EXPECT_EQ(Mesa().Pic_BotContinuar.pointer(), 12);
  // Over the hand of the seat in turn no tile offers itself.
  HallaPosicionFicha(JugadorEnTurno, 1);
  Raton(QEvent::MouseMove, QPoint(PuntoX + 5, PuntoY + 5), Qt::NoButton, Qt::NoButton);
  EXPECT_NE(Mesa().pointer(), CursorManoVerde);
  // The bar refuses a new match, the personalisation, the rules, the hint and the colouring.
  for (int i : {1, 2, 3, 4, 5}) EXPECT_TRUE(BotonRechazado(static_cast<vb::Integer>(i))) << i;
  platform::PictureBox& nueva = Mesa().Pic_Boton(1);
  Raton(QEvent::MouseMove, nueva.mapTo(&Mesa(), nueva.rect().center()), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(nueva.pointer(), 12);
  Pulsa(kEncender);
  EXPECT_FALSE(BotonRechazado(1));
}

// ---- Other controls that once acted on the pointer a hover left ----

// A point of a control of the table window, in the window's pixels.
QPoint EnControl(QWidget& control, int x, int y) { return control.mapTo(&Mesa(), QPoint(x, y)); }
// A press and release at p with no move before it, as after a hover elsewhere
// or a control that moved away from under a still pointer.
void SoloPulsaEn(QPoint p) {
  Raton(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Raton(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Each control decides at the press from its own rule: a pointer or cursor
// left by a hover that no longer holds (or by another control) makes no
// press act, and a press where the rule holds acts with no hover before it.
TEST_F(Grabadora, EachControlDecidesAtThePress) {
  VentanaMesa& mesa = Mesa();
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;  // the state, then the pointer left behind
    std::function<void()> pulsa;
    std::function<bool()> actuo;
    bool debeActuar;
  };
  bool colorear = false, desplegado = false;
  int numero = 0, destino = 0;
  auto colores = [&] {
    mesa.Pic_Grabadora.setVisible(false);  // it lies over the colouring switch
    mesa.Pic_BotoneraColorear.setVisible(true);
    colorear = ColorearFichas != 0;
  };
  auto panelAbierto = [&] {
    PanelDatosDesplegado = vb::True;
    mesa.Pic_DatosPartida.move(mesa.Pic_Botonera.left() - 221, 0);
    desplegado = true;
  };
  // A tile of the line, and a playable slot of the seat in turn.
  auto tileDeLaLinea = [&] {
    destino = 5;
    while (Jugadas(destino).Lado > 2) ++destino;
    const RectanguloCarro r = RectangulosCarro(destino);
    return QPoint(r.X + r.Ancho / 2, r.Y + r.Alto / 2 - 2);
  };
  auto huecoJugable = [] {
    for (int h = 1; h <= HuecosMano(JugadorEnTurno); ++h)
      if (Manos(JugadorEnTurno, h, 3) == 0 && EsHuecoJugable(JugadorEnTurno, h)) return h;
    return 0;
  };
  const std::vector<Caso> casos = {
      {"bar: hovered usable, refused at the press",
       [&] {
         colores();
         Raton(QEvent::MouseMove, EnControl(mesa.Pic_Boton(11), 20, 20), Qt::NoButton, Qt::NoButton);
         ASSERT_NE(mesa.Pic_Boton(11).pointer(), 12);
         PartidaEnCurso = vb::False;
       },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_Boton(11), 20, 20)); },
       [&] { return (ColorearFichas != 0) != colorear; }, false},
      {"bar: hovered refused, usable at the press",
       [&] {
         colores();
         PartidaEnCurso = vb::False;
         Raton(QEvent::MouseMove, EnControl(mesa.Pic_Boton(11), 20, 20), Qt::NoButton, Qt::NoButton);
         ASSERT_EQ(mesa.Pic_Boton(11).pointer(), 12);
         PartidaEnCurso = vb::True;
       },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_Boton(11), 20, 20)); },
       [&] { return (ColorearFichas != 0) != colorear; }, true},
      {"data panel: the table's hand pointer, a press off the strip",
       [&] {
         panelAbierto();
         CursorDeseado = CursorManoIndice;
       },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_DatosPartida, 100, 20)); },
       [&] { return (PanelDatosDesplegado != 0) != desplegado; }, false},
      {"data panel: the strip, with no hover",
       [&] {
         panelAbierto();
         CursorDeseado = 0;
       },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_DatosPartida, 4, 20)); },
       [&] { return (PanelDatosDesplegado != 0) != desplegado; }, true},
      {"Continuar: the no-drop pointer the recorder left, waiting",
       [&] { mesa.Pic_BotContinuar.setPointer(12); },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_BotContinuar, 40, 18)); },
       [&] { return !EsperaJugadorLocal; }, true},
      {"Continuar: its hand pointer, not waiting",
       [&] { EsperaJugadorLocal = vb::False; },
       [&] { SoloPulsaEn(EnControl(mesa.Pic_BotContinuar, 40, 18)); },
       [&] { return Mesa().Pic_BotContinuar.pointer() != CursorManoIndice || EsperaJugadorLocal; }, false},
      {"direct jump: the cursor left with the recorder off",
       [&] {
         numero = NumeroJugada;
         tileDeLaLinea();
         CursorActual = CursorIrDirecto;
         JugadaDestino = static_cast<vb::Integer>(destino);
       },
       [&] { SoloPulsaEn(tileDeLaLinea()); },
       [&] { return NumeroJugada != numero; }, false},
      {"direct jump: recorder on, no hover",
       [&] {
         Pulsa(kEncender);
         CursorActual = 0;
         JugadaDestino = 0;
       },
       [&] { SoloPulsaEn(tileDeLaLinea()); },
       [&] { return NumeroJugada == destino + 1; }, true},
      {"a tile: the green hand left at a computer's turn",
       [&] {
         ControlDelJuego(JugadorEnTurno) = 2;
         FichaBajoRaton = static_cast<vb::Integer>(huecoJugable());
         ASSERT_NE(FichaBajoRaton, 0);
         JugadorBajoRaton = JugadorEnTurno;
         CursorActual = CursorManoVerde;
         FichaPulsada = vb::False;
       },
       [&] {
         HallaPosicionFicha(JugadorEnTurno, FichaBajoRaton);
         SoloPulsaEn(QPoint(PuntoX + 5, PuntoY + 5));
       },
       [&] { return FichaPulsada != 0; }, false},
      {"a tile: the user's turn, the pointer still since a computer's turn",
       [&] {
         ControlDelJuego(JugadorEnTurno) = 1;
         FichaBajoRaton = 0;
         JugadorBajoRaton = 0;
         CursorActual = 0;
         FichaPulsada = vb::False;
       },
       [&] {
         const auto hueco = static_cast<vb::Integer>(huecoJugable());
         ASSERT_NE(hueco, 0);
         HallaPosicionFicha(JugadorEnTurno, hueco);
         SoloPulsaEn(QPoint(PuntoX + 5, PuntoY + 5));
       },
       [&] { return FichaPulsada != 0 && FichaElegida == FichaBajoRaton; }, true},
      {"the leader: another control's hand pointer, a click on the cloth",
       [&] {
         EsperaEleccionSalida = vb::True;
         TurnoDeSalida = 2;
         for (int p = 1; p <= 4; ++p) PuedeSalir(p) = vb::True;
         CursorActual = CursorManoIndice;
       },
       [&] { SoloPulsaEn(QPoint(CentroMesaX, CentroMesaY)); },
       [&] { return !EsperaEleccionSalida; }, false},
      {"the leader: a seat that may lead, no hover",
       [&] {
         EsperaEleccionSalida = vb::True;
         TurnoDeSalida = 2;
         for (int p = 1; p <= 4; ++p) PuedeSalir(p) = vb::toBool(p == 1);
         CursorActual = 0;
       },
       [&] {
         HallaPosicionFicha(1, 1);
         SoloPulsaEn(QPoint(PuntoX + 5, PuntoY + 5));
       },
       [&] { return !EsperaEleccionSalida && JugadorBajoRaton == 1; }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mano(16);
    c.prepara();
    if (HasFatalFailure()) return;
    c.pulsa();
    EXPECT_EQ(c.actuo(), c.debeActuar);
    GrabadoraEncendida = vb::False;
    EsperaEleccionSalida = vb::False;
  }
}

// ---- The panel ----

// Pointer and tip over places of the panel: discs, their corners, the gaps.
TEST_F(Grabadora, OnlyTheDiscsOfActiveButtonsAnswerTheHover) {
  Mano(16);
  Pulsa(kEncender);
  Pulsa(kRetroceder);
  const int A = Alto();
  struct Caso {
    int x, y;
    const char* tip;  // empty: the default pointer and no tip
  };
  const Caso casos[] = {
      {18, A - 19, " Encender/Apagar Grabadora "},
      {49, A - 19, " Retroceso continuo "},
      {72, A - 19, " Retroceder 1 jugada "},
      {95, A - 19, " Avanzar 1 jugada "},
      {118, A - 19, " Avance continuo "},
      {147, A - 19, " Restaurar partida a situación actual "},
      {8, A - 29, ""},    // the corner of the power button's square
      {28, A - 9, ""},    // the opposite corner
      {8, A - 19, " Encender/Apagar Grabadora "},  // the disc's leftmost pixel
      {60, A - 19, ""},   // between two discs
      {34, A - 19, ""},   // between power and continuous back
      {132, A - 19, ""},  // between continuous forward and take over
      {18, A - 30, ""},   // just above the row
      {147, 20, ""},      // the list's right column, away from its keys
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Sobre(c.x, c.y);
    const QString tip = QString::fromUtf8(c.tip).trimmed();
    EXPECT_EQ(Mesa().pointer(), tip.isEmpty() ? 0 : CursorManoIndice);
    EXPECT_EQ(Panel().toolTip().trimmed(), tip);
  }
  // A press where the hover left the default pointer does nothing.
  const int n = NumeroJugada;
  Clic(60, A - 19);
  Clic(63, A - 29);
  EXPECT_EQ(NumeroJugada, n);
  EXPECT_TRUE(GrabadoraEncendida);
}

TEST_F(Grabadora, ButtonsAreActiveOnlyWhenTheirActionIsPossible) {
  Mano(16);
  EsperaExtremo = vb::True;
  EXPECT_FALSE(Activo(kEncender));
  EsperaExtremo = vb::False;
  EXPECT_TRUE(Activo(kEncender));
  for (int k = kRetrocesoContinuo; k <= kRestaurar; ++k) EXPECT_FALSE(Activo(k)) << k;
  Pulsa(kEncender);
  // At the present: back only.
  EXPECT_TRUE(Activo(kRetrocesoContinuo));
  EXPECT_TRUE(Activo(kRetroceder));
  EXPECT_FALSE(Activo(kAvanzar));
  EXPECT_FALSE(Activo(kAvanceContinuo));
  EXPECT_FALSE(Activo(kRestaurar));
  Pulsa(kRetroceder);
  for (int k = kEncender; k <= kRestaurar; ++k) EXPECT_TRUE(Activo(k)) << k;
  // A continuous run leaves only power and its own button.
  AvanceContinuo = vb::True;
  EXPECT_TRUE(Activo(kEncender));
  EXPECT_FALSE(Activo(kRetrocesoContinuo));
  EXPECT_FALSE(Activo(kRetroceder));
  EXPECT_FALSE(Activo(kAvanzar));
  EXPECT_TRUE(Activo(kAvanceContinuo));
  EXPECT_FALSE(Activo(kRestaurar));
  AvanceContinuo = vb::False;
}

TEST_F(Grabadora, ModesFollowTheSettingTheRecorderAndTheLengthenButton) {
  Mano(16);
  const int ultima = UltimaJugada;
  ASSERT_GT(ultima, 5);
  ListaDeJugadas = 2;
  DibujaGrabadora();
  EXPECT_EQ(ModoGrabadora, 1);
  EXPECT_EQ(Alto(), 37);
  Pulsa(kEncender);
  EXPECT_EQ(ModoGrabadora, 2);
  EXPECT_EQ(Alto(), 97);
  // Lengthen: the panel grows upwards, one line per play up to the present.
  Sobre(147, 10);
  EXPECT_EQ(Panel().toolTip(), QStringLiteral(" Extender la lista "));
  Clic(147, 10);
  EXPECT_EQ(ModoGrabadora, 3);
  EXPECT_EQ(Alto(), 11 * UltimaJugada + 42);
  EXPECT_EQ(Panel().y() + Alto(), AltoMesa);
  // The arrows are drawn but never active in mode 3.
  Sobre(147, Alto() - 61);
  EXPECT_EQ(Mesa().pointer(), 0);
  Sobre(147, 10);
  EXPECT_EQ(Panel().toolTip(), QStringLiteral(" Comprimir la lista "));
  Clic(147, 10);
  EXPECT_EQ(ModoGrabadora, 2);
  // Off again with "Al conectar grabadora": the bar alone.
  Pulsa(kEncender);
  EXPECT_EQ(ModoGrabadora, 1);
  EXPECT_EQ(Alto(), 37);
  ListaDeJugadas = 1;
  DibujaGrabadora();
  EXPECT_EQ(ModoGrabadora, 2);
  // No lengthen button while five plays or fewer are made.
  Mano(1);
  ASSERT_LE(UltimaJugada, 5);
  DibujaGrabadora();
  Sobre(147, 10);
  EXPECT_EQ(Mesa().pointer(), 0);
}

TEST_F(Grabadora, TheListKeepsThePlayShownInViewAndScrollsWhileAnArrowIsHeld) {
  Mano(16);
  DibujaGrabadora();
  EXPECT_EQ(PrimeraJugadaLista, UltimaJugada - 4);
  Pulsa(kEncender);
  EXPECT_EQ(PrimeraJugadaLista, UltimaJugada - 4);
  for (int i = 0; i < 7; ++i) Pulsa(kRetroceder);
  // The last play on the table is the first line once it is above the list.
  EXPECT_EQ(PrimeraJugadaLista, NumeroJugada - 1);
  while (NumeroJugada > 1) Pulsa(kRetroceder);
  EXPECT_EQ(PrimeraJugadaLista, 1);
  // The down arrow, held until three lines have passed.
  const int A = Alto();
  Sobre(147, A - 44);
  EXPECT_EQ(Panel().toolTip(), QStringLiteral(" Jugadas posteriores "));
  int redibujos = 0;
  prueba::RelojDePrueba reloj([&] {
    if (BajandoLista && PrimeraJugadaLista == 4 && redibujos++ == 0) {
      QCoreApplication::postEvent(Mesa().windowHandle(),
                                  new QMouseEvent(QEvent::MouseButtonRelease, QPointF(EnPanel(147, A - 44)),
                                                  QPointF(EnPanel(147, A - 44)),
                                                  Mesa().mapToGlobal(QPointF(EnPanel(147, A - 44))),
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
  });
  Raton(QEvent::MouseButtonPress, EnPanel(147, A - 44), Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(BajandoLista);
  EXPECT_EQ(PrimeraJugadaLista, 4);
  // The next redraw without an arrow held puts the list back.
  DibujaGrabadora();
  EXPECT_EQ(PrimeraJugadaLista, 1);
  // The up arrow is not active at the top.
  Sobre(147, A - 61);
  EXPECT_EQ(Mesa().pointer(), 0);
}

TEST_F(Grabadora, LineTexts) {
  Mano(16);
  NombresJugadores(1) = QStringLiteral("Marta");
  int ficha = 0, robo = 0, pase = 0;
  for (int j = 1; j < presente; ++j) {
    if (Jugadas(j).Lado == 8 && robo == 0) robo = j;
    if (Jugadas(j).Lado == 9 && pase == 0) pase = j;
    if (Jugadas(j).Lado <= 2 && Jugadas(j).Jugador == 1 && ficha == 0) ficha = j;
  }
  ASSERT_TRUE(ficha && robo && pase);
  Jugadas(ficha).Pensada = 1;
  const Jugada f = Jugadas(ficha);
  EXPECT_EQ(TextoJugadaLista(ficha), QStringLiteral("%1 Marta     %2-%3 ?")
                                         .arg(ficha, 2, 10, QChar(' '))
                                         .arg(f.ValorA)
                                         .arg(f.ValorB));
  EXPECT_TRUE(TextoJugadaLista(robo).endsWith(QStringLiteral(" Roba  ")));
  EXPECT_TRUE(TextoJugadaLista(pase).endsWith(QStringLiteral(" Pasa  ")));
  EXPECT_EQ(TextoJugadaLista(robo).size(), 2 + 1 + 9 + 1 + 4 + 2);
  EXPECT_EQ(TextoJugadaLista(UltimaJugada + 1), QString());
  ManoFinalizada = vb::True;
  EXPECT_EQ(TextoJugadaLista(UltimaJugada + 1), QStringLiteral("Final de la mano"));
  EXPECT_EQ(TextoJugadaLista(UltimaJugada + 2), QString());
}

// Whether line k of the list has pixels of the colour of text c (the
// glyphs are smoothed: pixels near c, far from the list's background).
bool EnLinea(int k, platform::Color c) {
  const platform::Surface& s = Panel().surface();
  auto canal = [](platform::Color v, int i) { return static_cast<int>((v >> (8 * i)) & 0xFF); };
  for (int y = 6 + 11 * k; y < 16 + 11 * k; ++y)
    for (int x = 7; x <= 132; ++x) {
      const platform::Color p = s.point(x, y);
      int d = 0;
      for (int i = 0; i < 3; ++i) d += std::abs(canal(p, i) - canal(c, i));
      if (d < 30) return true;
    }
  return false;
}

TEST_F(Grabadora, PlaysNotOnTheTableYetAreDarkRed) {
  Mano(16);
  const platform::Color amarillo = platform::rgb(255, 255, 0), rojo = platform::rgb(128, 0, 0);
  DibujaGrabadora();
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(EnLinea(k, amarillo)) << k;
    EXPECT_FALSE(EnLinea(k, rojo)) << k;
  }
  Pulsa(kEncender);
  Pulsa(kRetroceder);
  Pulsa(kRetroceder);
  // Lines 0..2 shown on the table, 3 and 4 still to come.
  ASSERT_EQ(PrimeraJugadaLista, UltimaJugada - 4);
  for (int k = 0; k < 5; ++k) {
    const bool mostrada = PrimeraJugadaLista + k <= NumeroJugada - 1;
    EXPECT_EQ(EnLinea(k, amarillo), mostrada) << k;
    EXPECT_EQ(EnLinea(k, rojo), !mostrada) << k;
  }
  // The lit power button and the frame's colours come from the sheet and the panel's own colours.
  const int A = Alto();
  EXPECT_EQ(Panel().surface().point(6, 6), platform::rgb(207, 113, 72));
  EXPECT_EQ(Panel().surface().point(5, 20), platform::rgb(132, 36, 4));
  const platform::Surface& hoja = Mesa().Pic_BmpGraba;
  EXPECT_EQ(Panel().surface().point(18, A - 19), hoja.point(18, 144));
  EXPECT_NE(hoja.point(18, 144), hoja.point(18, 122));
}

TEST_F(Grabadora, ThePanelStandsLeftOfTheBottomHandOrAtTheEdgeWithFewerSeats) {
  Mano(16);
  DibujaGrabadora();
  const int x = std::min(static_cast<int>(vb::roundHalfEven((ManoSurInicio - 166) / 2.0)), static_cast<int>(ManoOesteBorde));
  EXPECT_EQ(Panel().x(), x);
  EXPECT_EQ(Panel().y(), AltoMesa - Alto());
  EXPECT_EQ(Panel().width(), 166);
  // The rounded corners show the cloth.
  EXPECT_EQ(Panel().surface().point(0, Alto() - 1), Pic_Marmol->surface().point(x, AltoMesa - 1));
  NumeroJugadores = 3;
  DibujaGrabadora();
  EXPECT_EQ(Panel().x(), 0);
  // A bottom hand that starts left of the panel's width: the panel keeps
  // clear of its tiles and reaches past the table's left edge.
  NumeroJugadores = 4;
  ManoSurInicio = 120;
  DibujaGrabadora();
  EXPECT_EQ(Panel().x(), -23);
}

// The first play of a hand shows the panel, except in network play.
TEST_F(Grabadora, ThePanelShowsAfterTheFirstPlayOutsideNetworkPlay) {
  for (const bool enRed : {false, true}) {
    SCOPED_TRACE(enRed);
    Mano(0);
    ASSERT_FALSE(Panel().isVisible());
    JugarEnRed = vb::toBool(enRed);
    int A = 0, B = 0, lado = 0;
    NumeroJugada = 0;  // as ejemplo counts: the plays made
    ASSERT_TRUE(ejemplo::Elige(JugadorEnTurno, A, B, lado));
    NumeroJugada = 1;
    RealizaMovimiento({JugadorEnTurno, static_cast<vb::Integer>(A), static_cast<vb::Integer>(B),
                       static_cast<vb::Integer>(lado)});
    EXPECT_EQ(Panel().isVisible(), !enRed);
    JugarEnRed = vb::False;
  }
}

// ---- The recorder inside the match loop, on the window ----

class GrabadoraPartida : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InicializaTextos();
    Mesa();
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::PreparaMesa();
    Mesa().show();
    ReiniciaHooks();
    ConectaHooksMesa();
    SaltoLinea = QStringLiteral("\r\n");
    CarpetaDatos = dir.path() + "/";
    ReiniciaPasosJugador();
    FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(3000 + NumeroMano)); });
    Hooks.MuestraMensaje = [this](const QString& t, const QString&, vb::Integer, vb::Integer b, vb::Integer) {
      cajas.push_back({NumeroMano, t});
      RespuestaMensaje = vb::toBool(b == 1);
    };
    // Three seats each for themselves: seven tiles in the boneyard.
    prueba::PoneReglas({2, 3, 1, 1, 1, 10});
    ListaDeJugadas = 1;
    Hooks.ProcesaEventos = [this] {
      platform::doEvents();
      if (!EsperaJugadorLocal) return;
      if (ManoFinalizada && !GrabadoraEncendida && NumeroJugada == UltimaJugada)
        finales.push_back({NumeroMano, UltimaJugada, ResumenesManos(NumeroMano)});
      if (enEspera && enEspera()) return;
      if (ManoFinalizada && !GrabadoraEncendida && basta && basta()) {
        PartidaEnCurso = vb::False;
        EsperaJugadorLocal = vb::False;
        return;
      }
      Tecla();
    };
  }
  void TearDown() override {
    ReiniciaPasosJugador();
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooks();
    ReiniciaHooksRaton();
    ReiniciaEstado();
  }

  struct Final {
    int mano, jugadas;
    ResumenMano resumen;
  };
  QTemporaryDir dir;
  // At each wait for the local user; true when it answered the wait itself.
  std::function<bool()> enEspera;
  // At the end of a hand, whether what the test shows is done: the match is
  // then left there, as a whole match would prove nothing more.
  std::function<bool()> basta;
  std::vector<Final> finales;
  // The title of every box shown, with the hand it was shown in.
  std::vector<std::pair<int, QString>> cajas;

  // The boxes of the result of hand `mano`.
  int Resultados(int mano) const {
    int n = 0;
    for (const auto& [m, t] : cajas)
      n += m == mano && (t == QStringLiteral("Final de este juego") || t == QStringLiteral("C i e r r e"));
    return n;
  }

  // What a press that does nothing leaves as it was: the position and the
  // plays, the table's pixels and every file of the data folder.
 public:
  struct Situacion {
    int numero = 0, ultima = 0, turno = 0;
    bool encendida = false;
    Estado estado;
    std::vector<std::array<int, 4>> jugadas;
    QImage mesa;
    std::map<QString, QByteArray> ficheros;
    bool operator==(const Situacion&) const = default;
  };

 protected:
  Situacion Toma() const {
    Situacion s{NumeroJugada, UltimaJugada, JugadorEnTurno, GrabadoraEncendida != 0, Foto(), {}, Mesa().surface().image(), {}};
    for (int j = 1; j <= std::max<int>(NumeroJugada, UltimaJugada); ++j)
      s.jugadas.push_back({Jugadas(j).Jugador, Jugadas(j).ValorA, Jugadas(j).ValorB, Jugadas(j).Lado});
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) {
      QFile fichero(dir.filePath(f));
      if (fichero.open(QIODevice::ReadOnly)) s.ficheros[f] = fichero.readAll();
    }
    return s;
  }
};

void PrintTo(const GrabadoraPartida::Situacion& s, std::ostream* os) {
  *os << "play " << s.numero << " present " << s.ultima << " seat " << s.turno << " recorder " << s.encendida
      << " files " << s.ficheros.size();
}

// With the recorder off only power answers, and outside a wait for the local
// user it has nothing to switch on. During the computers' turns the match
// loop shows the hourglass on the window: a press on any button there,
// hovered at an earlier turn or never, leaves the match, the table and the
// saved file as they were.
TEST_F(GrabadoraPartida, PressesDuringTheComputersTurnsLeaveTheMatchAlone) {
  const int orden[] = {kRetroceder, kRetrocesoContinuo, kRestaurar, kAvanzar, kAvanceContinuo, kEncender};
  int paso = 0, pulsadas = 0;
  bool sobre = false;
  Hooks.ProcesaEventosPendientes = [&] {
    platform::doEvents();
    if (paso >= 12 || !ManoEnCurso || NumeroJugada < 3 || GrabadoraEncendida || !Panel().isVisible()) return;
    ASSERT_EQ(Mesa().pointer(), kReloj);
    const int k = orden[paso / 2];
    if (paso % 2 == 0) {
      // The hover at one turn, the press at the next: the loop has set the hourglass again between them.
      Sobre(kCentroX[k], Alto() - 19);
      sobre = true;
    } else {
      const Situacion antes = Toma();
      ASSERT_FALSE(antes.ficheros.empty());
      SoloPulsa(k);
      EXPECT_EQ(Toma(), antes) << k;
      // And once more without any hover.
      Mesa().setPointer(kReloj);
      SoloPulsa(k);
      EXPECT_EQ(Toma(), antes) << k;
      ++pulsadas;
    }
    ++paso;
  };
  basta = [&] { return paso >= 12; };
  IniciaPartida();
  EXPECT_TRUE(sobre);
  EXPECT_EQ(pulsadas, 6);
  // Nothing was taken back: every play of the hand was made once, in order.
  ASSERT_FALSE(finales.empty());
  EXPECT_EQ(finales[0].mano, 1);
  EXPECT_NE(finales[0].resumen.Salida, 0);
}

// At a wait for the local user a dialog shows the hourglass (the rules and
// personalisation dialogs do while they close): the step buttons of a
// recorder that is off do nothing, power switches it on, and then the same
// presses step, none of them after a hover.
TEST_F(GrabadoraPartida, UnderADialogsHourglassOnlyWhatIsOnAnswers) {
  ControlDelJuego(4) = 1;
  bool hecho = false;
  enEspera = [&] {
    if (hecho || !ManoEnCurso || JugadorEnTurno != 4 || NumeroJugada < 6) return false;
    hecho = true;
    Mesa().setPointer(kReloj);
    const Situacion antes = Toma();
    for (int k : {kRetroceder, kRetrocesoContinuo, kAvanzar, kAvanceContinuo, kRestaurar}) {
      SoloPulsa(k);
      EXPECT_EQ(Toma(), antes) << k;
    }
    const int presente = NumeroJugada;
    SoloPulsa(kEncender);
    EXPECT_TRUE(GrabadoraEncendida);
    Mesa().setPointer(kReloj);
    SoloPulsa(kRetroceder);
    EXPECT_EQ(NumeroJugada, presente - 1);
    Mesa().setPointer(kReloj);
    SoloPulsa(kAvanzar);
    EXPECT_EQ(NumeroJugada, presente);
    Mesa().setPointer(kReloj);
    SoloPulsa(kRetrocesoContinuo);
    EXPECT_EQ(NumeroJugada, 1);
    Mesa().setPointer(kReloj);
    SoloPulsa(kEncender);
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(NumeroJugada, presente);
    EXPECT_EQ(Foto(), antes.estado);
    return false;
  };
  basta = [&] { return hecho; };
  IniciaPartida();
  EXPECT_TRUE(hecho);
}

// Taken over at a tile, the match goes on from there: the plays after it are
// given up and the next play at that number is recorded afresh. With the
// seat in turn automatic and no pause the loop goes on at once.
TEST_F(GrabadoraPartida, TakingOverAtATileGoesOnFromThere) {
  ControlDelJuego(4) = 1;
  bool hecho = false;
  int posicion = 0, seat = 0, retomada = 0;
  enEspera = [&] {
    if (hecho || !ManoEnCurso || JugadorEnTurno != 4 || NumeroJugada < 9) return false;
    hecho = true;
    EXPECT_TRUE(Panel().isVisible());
    Pulsa(kEncender);
    // Back to a tile played by an automatic seat.
    do {
      Pulsa(kRetroceder);
    } while (NumeroJugada > 1 && (Jugadas(NumeroJugada).Lado > 2 || ControlDelJuego(JugadorEnTurno) != 2));
    posicion = NumeroJugada;
    seat = JugadorEnTurno;
    Pulsa(kRestaurar);
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(UltimaJugada, posicion - 1);
    EXPECT_FALSE(EsperaJugadorLocal);  // the loop goes on at once
    return true;
  };
  basta = [&] { return hecho; };
  Hooks.SenalaJugada = [&](const Movimiento& m) {
    if (hecho && retomada == 0) {
      retomada = NumeroJugada;
      EXPECT_EQ(JugadorEnTurno, seat);
    }
    SenalaJugada(m);
  };
  IniciaPartida();
  ASSERT_TRUE(hecho);
  EXPECT_EQ(retomada, posicion);
  EXPECT_FALSE(PartidaEnCurso);
}

// Taken over at a draw, the seat completes its draws first, then plays.
TEST_F(GrabadoraPartida, TakingOverAtADrawReplaysTheDrawsFirst) {
  PausaEntreJugadas = vb::True;
  bool hecho = false;
  enEspera = [&] {
    if (hecho || !ManoEnCurso || !HayJugada(8, NumeroJugada - 1)) return false;
    hecho = true;
    Pulsa(kEncender);
    while (Jugadas(NumeroJugada - 1).Lado != 8) Pulsa(kRetroceder);
    // Back to the first of that seat's draws.
    while (NumeroJugada > 1 && Jugadas(NumeroJugada - 1).Lado == 8) Pulsa(kRetroceder);
    const int seat = JugadorEnTurno, ultima = UltimaJugada;
    Pulsa(kRestaurar);
    EXPECT_FALSE(GrabadoraEncendida);
    EXPECT_EQ(Jugadas(NumeroJugada - 1).Lado, 8);
    EXPECT_NE(Jugadas(NumeroJugada).Lado, 8);
    EXPECT_LE(NumeroJugada, ultima + 1);
    EXPECT_EQ(JugadorEnTurno, seat);
    EXPECT_EQ(UltimaJugada, NumeroJugada - 1);
    EXPECT_TRUE(EsperaJugadorLocal);  // with the pause the loop keeps waiting
    return false;
  };
  basta = [&] { return hecho; };
  IniciaPartida();
  ASSERT_TRUE(hecho);
  EXPECT_FALSE(PartidaEnCurso);
}

// At the end of a hand power reopens it under the recorder; taken over a few
// plays back, the hand goes on and is scored again when it ends.
TEST_F(GrabadoraPartida, TakingOverAFinishedHandScoresItAgain) {
  int fase = 0, ultima = 0;
  enEspera = [&] {
    if (fase == 0 && ManoFinalizada && !GrabadoraEncendida && NumeroMano == 1) {
      fase = 1;
      ultima = UltimaJugada;
      Pulsa(kEncender);
      EXPECT_TRUE(GrabadoraEncendida);
      EXPECT_FALSE(EsperaJugadorLocal);  // released: the loop reopens the hand
      return true;
    }
    if (fase == 1 && GrabadoraEncendida) {
      fase = 2;
      EXPECT_TRUE(ManoFinalizada);
      EXPECT_EQ(UltimaJugada, ultima);
      EXPECT_EQ(ResumenesManos(1), ResumenMano{});  // the result is withdrawn
      for (int i = 0; i < 3; ++i) Pulsa(kRetroceder);
      Pulsa(kRestaurar);
      EXPECT_FALSE(ManoFinalizada);
      EXPECT_FALSE(GrabadoraEncendida);
      EXPECT_EQ(UltimaJugada, ultima - 3);
      return false;
    }
    return false;
  };
  basta = [&] { return finales.size() >= 2; };
  IniciaPartida();
  ASSERT_EQ(fase, 2);
  ASSERT_GE(finales.size(), 2u);
  EXPECT_EQ(finales[0].mano, 1);
  EXPECT_EQ(finales[1].mano, 1);
  EXPECT_NE(finales[1].resumen.Salida, 0);
  // The hand played on from there reached an end of its own, which is shown.
  EXPECT_GE(Resultados(1), 2);
  EXPECT_FALSE(PartidaEnCurso);
}

// Power at the end of a hand and again at once: the hand is scored again unchanged.
TEST_F(GrabadoraPartida, ReopenedAndClosedAgainAHandKeepsItsResult) {
  int fase = 0;
  enEspera = [&] {
    if (fase == 0 && ManoFinalizada && NumeroMano == 1) {
      fase = 1;
      Pulsa(kEncender);
      return true;
    }
    if (fase == 1 && GrabadoraEncendida) {
      fase = 2;
      Pulsa(kRetrocesoContinuo);
      EXPECT_EQ(NumeroJugada, 1);
      Pulsa(kEncender);
      EXPECT_FALSE(GrabadoraEncendida);
      EXPECT_FALSE(EsperaJugadorLocal);
      return true;
    }
    return false;
  };
  basta = [&] { return finales.size() >= 2; };
  IniciaPartida();
  ASSERT_EQ(fase, 2);
  ASSERT_GE(finales.size(), 2u);
  EXPECT_EQ(finales[0].mano, 1);
  EXPECT_EQ(finales[1].mano, 1);
  EXPECT_EQ(finales[1].jugadas, finales[0].jugadas);
  EXPECT_EQ(finales[1].resumen, finales[0].resumen);
}

// Switched on at the end of a hand, stepped back and forward and switched off
// there, twice: the hand is back at the end it had, with the same result kept
// once, and neither its result nor its victory is shown again.
TEST_F(GrabadoraPartida, SwitchedOffAtTheEndItDoesNotShowTheResultAgain) {
  int fase = 0, victorias = 0, victoriasAlFinal = 0;
  std::vector<Estado> alFinal;
  Hooks.DibujaMarcaVictoria = [&](vb::Integer) { ++victorias; };
  enEspera = [&] {
    if (NumeroMano != 1 || !ManoFinalizada) return false;
    if (!GrabadoraEncendida && fase % 2 == 0 && fase < 4) {
      if (fase == 0) victoriasAlFinal = victorias;
      alFinal.push_back(Foto());
      ++fase;
      Pulsa(kEncender);
      return true;
    }
    if (GrabadoraEncendida && fase % 2 == 1) {
      ++fase;
      for (int i = 0; i < 2; ++i) Pulsa(kRetroceder);
      for (int i = 0; i < 2; ++i) Pulsa(kAvanzar);
      Pulsa(kEncender);
      EXPECT_FALSE(GrabadoraEncendida);
      EXPECT_FALSE(EsperaJugadorLocal);  // released: the loop goes back to the end
      return true;
    }
    return false;
  };
  basta = [&] { return fase == 4; };
  IniciaPartida();
  ASSERT_EQ(fase, 4);
  ASSERT_EQ(finales.size(), 3u);
  for (const Final& f : finales) {
    EXPECT_EQ(f.mano, 1);
    EXPECT_EQ(f.jugadas, finales[0].jugadas);
    EXPECT_EQ(f.resumen, finales[0].resumen);
  }
  EXPECT_NE(finales[0].resumen.Salida, 0);
  EXPECT_EQ(Resultados(1), 1);
  EXPECT_EQ(victorias, victoriasAlFinal);
  alFinal.push_back(Foto());
  for (const Estado& e : alFinal) EXPECT_EQ(e, alFinal[0]);
  EXPECT_TRUE(ManoFinalizada);
  EXPECT_FALSE(ManoEnCurso);
}


// The mode the rules take at a hand's "Continuar" counts from the next hand:
// the end passed again, by the recorder switched on and off or by the next
// start taking the match up there, keeps the winner and points it was
// counted with, in memory, in the header's summary and in the hand record.
// A summary the kill left damaged in its pair or its points is not kept: the
// hand is counted again from its plays, in the mode its record names, which
// gives the same result and never writes the damage over the record.
struct CasoModo {
  const char* nombre;
  int antes, despues;  // ModoDeJuego at the end and from its "Continuar"
  bool reinicio;       // taken up by a new start instead of the recorder
  enum Dano { Ninguno, Pareja, Puntos } dano = Ninguno;  // to the summary the kill left
};

void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nombre; }

class ResultadoContado : public GrabadoraPartida, public ::testing::WithParamInterface<CasoModo> {
 protected:
  // The header's summary of hand 1 and columns 12-13 of its record, as saved.
  static QByteArray Guardado(const QString& carpeta) {
    QFile f(carpeta + "/" + CodigoPartida + ".ddt");
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray d = f.readAll();
    return d.mid(598, 6) + " " + d.mid(3730 + 11, 2);
  }
};

TEST_P(ResultadoContado, AFinishedHandKeepsItsResultWhateverModeTheRulesTookAtItsEnd) {
  const CasoModo& c = GetParam();
  prueba::PoneReglas({c.antes, 4, 1, 1, 1, 100});
  QTemporaryDir alMatar;
  ASSERT_TRUE(alMatar.isValid());
  QByteArray alFinal;
  ResumenMano resumen;
  int fase = 0;
  const auto compruebaFinal = [&](const QString& carpeta) {
    EXPECT_EQ(ResumenesManos(1), resumen);
    EXPECT_EQ(Guardado(carpeta).toStdString(), alFinal.toStdString());
    EXPECT_EQ(ModoDeJuego, c.despues);
    fase = 9;
    PartidaEnCurso = vb::False;
    EsperaJugadorLocal = vb::False;
  };
  enEspera = [&] {
    if (NumeroMano != 1 || !ManoFinalizada) return false;
    if (fase == 0 && !GrabadoraEncendida) {
      fase = 1;
      resumen = ResumenesManos(1);
      alFinal = Guardado(dir.path());
      // Normas at "Continuar": the other mode, accepted and saved.
      ModoDeJuego = static_cast<vb::Integer>(c.despues);
      AjustaReglasAlModo();
      GuardaOpcionesAceptadas(true);
      if (c.reinicio) {
        // Killed here.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
          QFile::copy(dir.filePath(f), alMatar.filePath(f));
        PartidaEnCurso = vb::False;
        EsperaJugadorLocal = vb::False;
      } else {
        Pulsa(kEncender);
      }
      return true;
    }
    if (fase == 1 && GrabadoraEncendida) {
      fase = 2;
      Pulsa(kEncender);
      return true;
    }
    if (fase == 2 && !GrabadoraEncendida) {
      compruebaFinal(dir.path());
      return true;
    }
    return false;
  };
  IniciaPartida();
  ASSERT_EQ(fase, c.reinicio ? 1 : 9);
  ASSERT_NE(resumen.Ganador, 0) << "a hand somebody scored";
  EXPECT_EQ(alFinal.right(2), c.antes == 1 ? QByteArray::number(resumen.ParejaGanadora * 10 + resumen.Ganador)
                                           : "0" + QByteArray::number(resumen.Ganador));
  if (!c.reinicio) return;

  // The next start, on what the kill left: the match is taken up at the end of hand 1.
  if (c.dano != CasoModo::Ninguno) {
    QFile f(alMatar.filePath(CodigoPartida + ".ddt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray d = f.readAll();
    if (c.dano == CasoModo::Pareja) {
      d[599] = static_cast<char>('0' + 3 - resumen.ParejaGanadora);
    } else {
      d.replace(601, 3, resumen.Puntos == 99 ? "098" : "099");
    }
    f.seek(0);
    f.write(d);
  }
  prueba::PreparaMesa();
  InicializaTextos();
  SaltoLinea = QStringLiteral("\r\n");
  CarpetaDatos = alMatar.path() + "/";
  CargaDatosIniciales();
  ASSERT_TRUE(PartidaEnCurso);
  ASSERT_FALSE(ManoEnCurso);
  ASSERT_EQ(NumeroMano, 1);
  fase = 2;
  enEspera = [&] {
    if (fase == 2 && NumeroMano == 1 && ManoFinalizada) {
      compruebaFinal(alMatar.path());
      return true;
    }
    return false;
  };
  EjecutaPartida(ReanudaJuego);
  EXPECT_EQ(fase, 9);
}

INSTANTIATE_TEST_SUITE_P(Casos, ResultadoContado,
                         ::testing::Values(CasoModo{"IndividualToPairsRecorder", 2, 1, false},
                                           CasoModo{"IndividualToPairsRestart", 2, 1, true},
                                           CasoModo{"PairsToIndividualRecorder", 1, 2, false},
                                           CasoModo{"PairsToIndividualRestart", 1, 2, true},
                                           CasoModo{"PairsDamagedPairRestart", 1, 1, true, CasoModo::Pareja},
                                           CasoModo{"PairsDamagedPointsRestart", 1, 1, true, CasoModo::Puntos},
                                           CasoModo{"PairsToIndividualDamagedPairRestart", 1, 2, true,
                                                    CasoModo::Pareja}),
                         [](const ::testing::TestParamInfo<CasoModo>& i) { return std::string(i.param.nombre); });

// Counts one kind of input reaching the object it watches.
class CuentaEntradas : public QObject {
 public:
  explicit CuentaEntradas(QEvent::Type tipo) : tipo_(tipo) {}
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == tipo_) ++n;
    return false;
  }

 private:
  QEvent::Type tipo_;
};

// What a press between two waits must leave as it was.
struct Visto {
  GrabadoraPartida::Situacion situacion;
  bool espera, continuar;
  bool operator==(const Visto&) const = default;
};

void PrintTo(const Visto& v, std::ostream* os) {
  PrintTo(v.situacion, os);
  *os << " waiting " << v.espera << " Continuar " << v.continuar;
}

// The second press of a quick double press, queued while the first one
// releases a wait, is seen when the loop next processes events, before its
// next wait has begun: there it acts on nothing. At a hand's end power
// reopens the hand under the recorder once, and switched off the hand is
// back as it ended, its result and its file unchanged.
TEST_F(GrabadoraPartida, TheSecondPressOfADoublePressBetweenTwoWaitsActsOnNothing) {
  auto continuar = [] { return EnControl(Mesa().Pic_BotContinuar, 20, 15); };
  auto boton = [](int k) { return EnPanel(CentroBoton(k).x(), CentroBoton(k).y()); };
  auto alFinal = [] { return ManoFinalizada && !GrabadoraEncendida && NumeroMano == 1; };
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    std::function<bool()> cuando;
    std::function<void()> primera, segunda;
    bool reabre = false;  // the hand is reopened under the recorder
    bool entreEsperas = true;  // the second press is seen between the waits
  };
  const std::vector<Caso> casos = {
      {"power at a hand's end", [] {}, alFinal, [] { Pulsa(kEncender); },
       [&] { PulsacionDiferida(boton(kEncender)); }, true},
      {"power twice in one pass of the wait", [] {}, alFinal,
       [&] {
         PulsacionDiferida(boton(kEncender));
         PulsacionDiferida(boton(kEncender));
         platform::doEvents();
       },
       [] {}, true, false},
      {"Continuar at a hand's end", [] {}, alFinal, [&] { SoloPulsaEn(continuar()); },
       [&] { PulsacionDiferida(continuar()); }},
      {"a key at a hand's end", [] {}, alFinal, [] { Tecla(); },
       [] {
         QCoreApplication::postEvent(&Mesa(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                                            QStringLiteral(" ")));
       }},
      {"Continuar at a computer's pause", [] { PausaEntreJugadas = vb::True; },
       [] { return ManoEnCurso && !ManoFinalizada && !GrabadoraEncendida && NumeroJugada >= 4; },
       [&] { SoloPulsaEn(continuar()); }, [&] { PulsacionDiferida(continuar()); }},
      {"a take-over the loop goes on from at once", [] { ControlDelJuego(4) = 1; },
       [] { return ManoEnCurso && !GrabadoraEncendida && JugadorEnTurno == 4 && NumeroJugada >= 9; },
       [] {
         Pulsa(kEncender);
         do {
           Pulsa(kRetroceder);
         } while (NumeroJugada > 1 && (Jugadas(NumeroJugada).Lado > 2 || ControlDelJuego(JugadorEnTurno) != 2));
         Pulsa(kRestaurar);
       },
       [&] { PulsacionDiferida(boton(kRestaurar)); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TearDown();
    SetUp();
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
    finales.clear();
    caso.prepara();
    CuentaEntradas pulsaciones(QEvent::MouseButtonPress), teclas(QEvent::KeyPress);
    Mesa().windowHandle()->installEventFilter(&pulsaciones);
    Mesa().installEventFilter(&teclas);
    auto mira = [&] { return Visto{Toma(), EsperaJugadorLocal != 0, Mesa().Pic_BotContinuar.isVisible()}; };
    int fase = 0;
    bool bajoGrabadora = false;
    std::map<QString, QByteArray> ficheros;
    ResumenMano resumen;
    enEspera = [&] {
      if (fase == 0 && caso.cuando()) {
        fase = 1;
        ficheros = Toma().ficheros;
        resumen = ResumenesManos(NumeroMano);
        caso.primera();
        pulsaciones.n = teclas.n = 0;
        caso.segunda();
        return true;
      }
      // Left under the recorder, it is switched off with one press.
      if (fase == 2 && GrabadoraEncendida) {
        bajoGrabadora = true;
        EXPECT_TRUE(ManoFinalizada);
        EXPECT_EQ(Toma().ficheros, ficheros);
        Pulsa(kEncender);
        return true;
      }
      return false;
    };
    Hooks.ProcesaEventosPendientes = [&] {
      if (fase != 1) {
        platform::doEvents();
        return;
      }
      fase = 2;
      const Visto antes = mira();
      platform::doEvents();
      if (!caso.entreEsperas) return;
      EXPECT_EQ(pulsaciones.n + teclas.n, 1);  // the second press was seen here
      EXPECT_EQ(mira(), antes);
    };
    basta = [&] { return fase == 2; };
    IniciaPartida();
    Mesa().windowHandle()->removeEventFilter(&pulsaciones);
    Mesa().removeEventFilter(&teclas);
    ASSERT_EQ(fase, 2);
    if (caso.reabre) {
      EXPECT_TRUE(bajoGrabadora);
      // Switched off, the hand is back as it ended, its file as it was.
      ASSERT_FALSE(finales.empty());
      EXPECT_EQ(finales.back().mano, 1);
      EXPECT_EQ(finales.back().resumen, resumen);
      EXPECT_NE(resumen.Salida, 0);
      EXPECT_EQ(Toma().ficheros, ficheros);
    }
  }
}

}  // namespace
