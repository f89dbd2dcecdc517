// The analysis window after each change made outside the match loop that
// shows it, in a real match on the table window driven with the mouse:
// Normas' mode switched Parejas -> Individual -> Parejas, Personalizar's
// switch "Mostrar ventana Análisis" and its exit, a seat's control switched
// at its paused turn, a new match's first turn of the seat played by hand,
// an exchange of tiles at that seat's turn, and the full redraw. Each time
// the window shows the analysis of the turn on the table, as a section box
// writes it for that same turn, or none where no analysis is made for it;
// and the tutor's hint, which shows the window too, points at a tile of that
// hand, the one the window advises. Each case first lets the window show an
// earlier turn's analysis, which is what must not come back. Personalizar,
// Normas and the history opened by a click made while the own play is shown
// (taken as the next turn begins, before its analysis) show the window of
// that next turn, or none, for as long as they stay open.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "botonera.h"
#include "codes.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "dialogo_prueba.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "game_state.h"
#include "historic.h"
#include "hooks.h"
#include "kit_state.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_mostrada.h"
#include "normas.h"
#include "partida.h"
#include "personal.h"
#include "plazo_partida.h"
#include "player_state.h"
#include "puntero_state.h"
#include "records_state.h"
#include "refresca_mesa.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "settings.h"
#include "textos.h"
#include "tiles.h"
#include "usuario_raton.h"

namespace {

using prueba::UsuarioRaton;

constexpr QPoint kBotonSelector{15, 20};
constexpr QPoint kBotonInterruptor{8, 8};
constexpr int kModoDeJuego = 15;
constexpr int kMostrarVentana = 54;
constexpr int kControlSur = 28;  // Personalizar's selector "Control del juego" of seat 4

template <class T>
T* Abierta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

// A click on a control of the table window, sent at once through the window.
void ClicMesa(QWidget& control, QPoint p) {
  VentanaMesa& mesa = Mesa();
  const QPointF q = QPointF(control.mapTo(&mesa, p));
  for (auto [tipo, boton, botones] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
                                      std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                                      std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent e(tipo, q, q, mesa.mapToGlobal(q), boton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(mesa.windowHandle(), &e);
  }
}

// The turn of the seat played by hand, with a choice to make and a play behind it.
bool TurnoSurConEleccion() {
  return ManoEnCurso && !ManoFinalizada && JugadorEnTurno == 4 && NumeroJugada > 1 && FichasEnMano(4) > 1 &&
         NumeroJugadasPosibles > 1;
}

class AnalisisDelTurno;

// One step of a case, taken at the first wait of the local user where
// `cuando` holds: it queues what the user does there.
struct Etapa {
  std::function<bool(const AnalisisDelTurno&)> cuando;
  std::function<void(AnalisisDelTurno&)> hace;
};

struct Caso {
  const char* nombre;
  std::function<void()> prepara;  // the settings before the match
  std::vector<Etapa> etapas;      // the last one checks
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class AnalisisDelTurno : public ::testing::TestWithParam<Caso> {
 public:
  // What the user does, one thing at a time, once no message box shows.
  using Gesto = std::function<bool()>;
  std::deque<Gesto> gestos;
  UsuarioRaton raton;
  int turnosSur = 0;                // waits seen at different turns of seat 4
  int turnosSurMarca = 0;           // ... when the last step was taken
  QString anterior;                 // the analysis an earlier turn showed
  unsigned partidaMarca = 0;        // the match in memory when the last step was taken
  int pulsaTrasJugada = 0;          // the bar's button pressed while seat 4's next play is shown
  std::function<void()> trasPulsar; // ... and what is done in its dialog
  bool comprobado = false;
  std::vector<std::string> fallos;

  // The bar's button Indice, then gestures while its dialog is open, then its close.
  void Abre(int Indice) {
    gestos.push_back([this, Indice] {
      raton.PulsaBoton(Indice);
      return true;
    });
  }
  template <class T>
  void En(std::function<void(T&)> f) {
    gestos.push_back([f] {
      T* d = Abierta<T>();
      if (!d) return false;
      f(*d);
      return true;
    });
  }
  template <class T>
  void Cierra() {
    En<T>([](T& d) { prueba::Clic(d.Pic_BotSalir); });
    gestos.push_back([] { return Abierta<T>() == nullptr; });
  }
  void CambiaModo() {
    Abre(3);
    En<normas>([](normas& n) { prueba::Clic(n.Pic_Selector(kModoDeJuego), kBotonSelector); });
    Cierra<normas>();
  }
  void Personaliza(std::function<void(personal&)> f, std::function<void()> trasCambio = nullptr) {
    Abre(2);
    En<personal>(std::move(f));
    if (trasCambio) gestos.push_back([trasCambio] {
      trasCambio();
      return true;
    });
    Cierra<personal>();
  }
  void Marca() {
    turnosSurMarca = turnosSur;
    partidaMarca = PartidaEnMemoria();
  }
  // The analysis the window shows now, noted as an earlier turn's.
  void NotaAnterior() {
    anterior = Mesa().Tex_Ana.text();
    if (!Mesa().Pic_Analisis.isVisible() || anterior.trimmed().isEmpty())
      fallos.push_back("the earlier turn showed no analysis");
  }
  // The window, its text and the hint, at the wait of the turn on the table.
  void Comprueba(bool muestra, const QString& enElInterruptor);
  // The window under a dialog opened between seat 4's play and the next turn's analysis.
  void CompruebaBajoDialogo();

 protected:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::MuestraMesa(dir.path());
    ConectaHooksOpciones();
    ConectaHooksHistoria();
    // A click made while seat 4's play is shown waits in the queue, as a
    // user's would, until the loop next takes events.
    Hooks.MuestraJugada = [this, muestra = Hooks.MuestraJugada](const Movimiento& m) {
      platform::fire(muestra, m);
      if (m.Jugador != 4 || !m.EsFicha() || pulsaTrasJugada == 0) return;
      raton.PulsaBoton(std::exchange(pulsaTrasJugada, 0));
      if (trasPulsar) std::exchange(trasPulsar, nullptr)();
    };
    CodigoPartida = CodigoSinPartida;
    HooksBotonera.TerminaPrograma = [] {};
    HooksBotonera.CierraConexiones = [] {};
    prueba::ReglasParejas();
    for (int p = 1; p <= 4; ++p) FichasDelJugador(p) = 2;
    ControlDelJuego(4) = 1;
    MostrarVentanaAnalisis = vb::True;
    MostrarBotonTutorDeJuego = vb::True;
    PosicionDeLaVentana = 2;
    for (int i = 71; i <= 73; ++i) Mesa().Chk_AnaActivar(i).setValue(1);
    FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(61 + NumeroMano)); });
    QObject::connect(&mano, &QTimer::timeout, &mano, [this] {
      if (gestos.empty() || Abierta<mensajes>()) return;
      if (gestos.front()()) gestos.pop_front();
    });
  }

  void TearDown() override {
    raton.Para();
    mano.stop();
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooksBotonera();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  QTemporaryDir dir;
  QTimer mano;
};

void AnalisisDelTurno::Comprueba(bool muestra, const QString& enElInterruptor) {
  comprobado = true;
  VentanaMesa& mesa = Mesa();
  const bool visible = mesa.Pic_Analisis.isVisible();
  const QString texto = mesa.Tex_Ana.text();
  if (!muestra) {
    EXPECT_FALSE(visible);
    EXPECT_TRUE(texto.isEmpty()) << "no analysis is made for this turn, yet the window holds:\n" << texto.toStdString();
  } else {
    ASSERT_TRUE(visible);
    // A section box switched off and on writes the analysis of this turn anew.
    ClicMesa(*mesa.Chk_AnaActivar(72).buttonWidget(), {7, 7});
    ClicMesa(*mesa.Chk_AnaActivar(72).buttonWidget(), {7, 7});
    ASSERT_EQ(mesa.Chk_AnaActivar(72).value(), 1);
    const QString delTurno = mesa.Tex_Ana.text();
    EXPECT_TRUE(texto == delTurno) << "shown:\n" << texto.toStdString() << "\nthis turn's:\n" << delTurno.toStdString();
    EXPECT_TRUE(texto != anterior) << "an earlier turn's analysis, word for word";
    if (!enElInterruptor.isNull())
      EXPECT_TRUE(enElInterruptor == delTurno) << "behind Personalizar, at its switch:\n" << enElInterruptor.toStdString();
  }

  // The hint, offered where there is a choice: the window it shows, and the
  // tile it points at.
  ASSERT_EQ(mesa.Pic_BotoneraTutor.isVisible(), NumeroJugadasPosibles > 1);
  if (NumeroJugadasPosibles <= 1) return;
  const QString antes = mesa.Tex_Ana.text();
  ClicMesa(mesa.Pic_Boton(4), mesa.Pic_Boton(4).rect().center());
  EXPECT_EQ(mesa.Pic_Analisis.isVisible(), muestra);
  EXPECT_TRUE(mesa.Tex_Ana.text() == antes) << "the hint changed the window's text";
  const Movimiento consejo = MovimientoElegido;
  ASSERT_TRUE(consejo.EsFicha());
  const vb::Integer hueco = BuscaFichaMano(consejo.A, consejo.B, JugadorEnTurno);
  ASSERT_GT(hueco, 0) << consejo.A << "/" << consejo.B << " is not in the hand";
  EXPECT_EQ(Manos(JugadorEnTurno, hueco, 3), 0);
  if (muestra) {
    // The window advises the same tile: the conclusions name it.
    const QString conclusiones = antes.mid(antes.indexOf(QString::fromUtf8("CONCLUSIONES DEL ANÁLISIS")));
    const QString ab = QStringLiteral("%1/%2").arg(consejo.A).arg(consejo.B);
    const QString ba = QStringLiteral("%1/%2").arg(consejo.B).arg(consejo.A);
    EXPECT_TRUE(conclusiones.contains(ab) || conclusiones.contains(ba))
        << ab.toStdString() << " in " << conclusiones.toStdString();
  }
}

void AnalisisDelTurno::CompruebaBajoDialogo() {
  comprobado = true;
  ASSERT_NE(JugadorEnTurno, 4) << "the dialog opened before seat 4's play";
  ASSERT_EQ(Jugadas(NumeroJugada - 1).Jugador, 4);
  VentanaMesa& mesa = Mesa();
  if (!mesa.Pic_Analisis.isVisible()) return;
  const QString texto = mesa.Tex_Ana.text();
  // The dialog takes the clicks: the section box is switched off and on by program.
  mesa.Chk_AnaActivar(72).setValue(0);
  mesa.Chk_AnaActivar(72).setValue(1);
  const QString delTurno = mesa.Tex_Ana.text();
  EXPECT_TRUE(texto == delTurno) << "shown:\n" << texto.toStdString() << "\nthis turn's:\n" << delTurno.toStdString();
  EXPECT_TRUE(texto != anterior) << "the analysis of the turn just played";
}

TEST_P(AnalisisDelTurno, TheWindowShowsTheAnalysisOfTheTurnOnTheTableOrNone) {
  if (platform::screenWidth() < 800) GTEST_SKIP();
  const Caso& c = GetParam();
  if (c.prepara) c.prepara();
  std::size_t etapa = 0;
  int manoVista = -1, jugadaVista = -1;
  raton.enEspera = [&](UsuarioRaton&) {
    if (JugadorEnTurno == 4 && ManoEnCurso && (NumeroMano != manoVista || NumeroJugada != jugadaVista)) {
      manoVista = NumeroMano;
      jugadaVista = NumeroJugada;
      ++turnosSur;
    }
    // Armed for a press while its play is shown: seat 4 plays.
    if (pulsaTrasJugada != 0) return false;
    if (!gestos.empty()) return true;
    if (etapa == c.etapas.size()) {
      // Done: the match is left.
      AbandonaPartida();
      return true;
    }
    if (!c.etapas[etapa].cuando(*this)) return false;
    c.etapas[etapa++].hace(*this);
    Marca();
    return true;
  };
  mano.start(5);
  raton.Empieza();
  prueba::PlazoPartida plazo([&] { return std::string(c.nombre) + ", step " + std::to_string(etapa) + ", " + raton.Momento(); });
  raton.PulsaBoton(1);
  const bool hecho = plazo.Espera([&] { return (etapa == c.etapas.size() && gestos.empty() && comprobado) || !fallos.empty(); });
  raton.Para();
  mano.stop();
  ASSERT_TRUE(hecho);
  EXPECT_EQ(fallos, std::vector<std::string>());
  EXPECT_TRUE(comprobado);
}

// A point inside slot s of seat j.
QPoint EnHueco(int j, int s) {
  HallaPosicionFicha(static_cast<vb::Integer>(j), static_cast<vb::Integer>(s));
  return {PuntoX + 10, PuntoY + 10};
}

// The first slot of seat j with a tile in hand that no window covers; 0 none.
int HuecoLibre(int j) {
  for (int s = 1; s <= HuecosMano(j); ++s)
    if (Manos(j, s, 3) == 0 && !Mesa().childAt(EnHueco(j, s))) return s;
  return 0;
}

// A seat other than 4, its hand face up, that has not played in this hand
// and shows a tile in hand; 0 when none.
int SinJugarAun() {
  for (int j = 1; j <= 3; ++j) {
    bool jugo = false;
    for (int k = 1; k < NumeroJugada; ++k) jugo = jugo || Jugadas(k).Jugador == j;
    if (!jugo && EstadoDelJugador(j) == 1 && FichasDelJugador(j) == 2 && HuecoLibre(j) != 0) return j;
  }
  return 0;
}

void RatonMesa(QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
  VentanaMesa& mesa = Mesa();
  QMouseEvent e(tipo, QPointF(p), QPointF(p), mesa.mapToGlobal(QPointF(p)), boton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(mesa.windowHandle(), &e);
}

// A later turn of seat 4 than the last step's, with a choice to make.
bool OtroTurnoSur(const AnalisisDelTurno& t) { return TurnoSurConEleccion() && t.turnosSur > t.turnosSurMarca; }
bool TurnoSurEnParejas(const AnalisisDelTurno&) { return TurnoSurConEleccion() && ModoDeJuego == 1; }

// The check as a step of its own, taken when its dialogs have closed.
void CompruebaAlFinal(AnalisisDelTurno& t, bool muestra, const QString* enElInterruptor = nullptr) {
  t.gestos.push_back([&t, muestra, enElInterruptor] {
    t.Comprueba(muestra, enElInterruptor ? *enElInterruptor : QString());
    return true;
  });
}

QString textoEnElInterruptor;

// Seat 4 plays with tiles to spare, the window showing its analysis; bar
// button Indice is clicked while the play is shown, and its dialog T checked
// and closed.
bool TurnoSurQueSigue(const AnalisisDelTurno& t) { return TurnoSurEnParejas(t) && FichasEnMano(4) > 2; }
template <class T>
void PulsaTrasJugada(AnalisisDelTurno& t, int Indice) {
  t.NotaAnterior();
  t.pulsaTrasJugada = Indice;
  t.trasPulsar = [&t] {
    t.En<T>([&t](T&) { t.CompruebaBajoDialogo(); });
    t.Cierra<T>();
  };
}

const Caso kCasos[] = {
    // Parejas -> Individual, one own play, the window switched on again, Individual -> Parejas.
    {"normas_modo",
     nullptr,
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         t.CambiaModo();
       }},
      {OtroTurnoSur,
       [](AnalisisDelTurno& t) {
         t.Personaliza([](personal& d) { prueba::Clic(d.Pic_Buleano(kMostrarVentana), kBotonInterruptor); });
         t.CambiaModo();
         CompruebaAlFinal(t, true);
       }}}},
    // The same with the window off when Parejas comes back: its switch shows it.
    {"personalizar_interruptor",
     nullptr,
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         t.CambiaModo();
       }},
      {OtroTurnoSur,
       [](AnalisisDelTurno& t) {
         t.CambiaModo();
         textoEnElInterruptor = QString();
         t.Personaliza([](personal& d) { prueba::Clic(d.Pic_Buleano(kMostrarVentana), kBotonInterruptor); },
                       [] {
                         textoEnElInterruptor =
                             Mesa().Pic_Analisis.isVisible() ? Mesa().Tex_Ana.text() : QStringLiteral("(hidden)");
                       });
         CompruebaAlFinal(t, true, &textoEnElInterruptor);
       }}}},
    // Seat 4 handed to the computer, then taken back by hand at its own paused turn.
    {"control_en_su_pausa",
     [] { PausaEntreJugadas = vb::True; },
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         t.Personaliza([](personal& d) { prueba::Clic(d.Pic_Selector(kControlSur), kBotonSelector); });
       }},
      {OtroTurnoSur,
       [](AnalisisDelTurno& t) {
         t.Personaliza([](personal& d) { prueba::Clic(d.Pic_Selector(kControlSur), kBotonSelector); });
         CompruebaAlFinal(t, true);
       }}}},
    // A new match begun in Individual; at seat 4's first turn in it, the window
    // switched on and Parejas again.
    {"partida_nueva",
     nullptr,
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         t.CambiaModo();
       }},
      {[](const AnalisisDelTurno&) { return true; }, [](AnalisisDelTurno& t) { t.Abre(1); }},
      {[](const AnalisisDelTurno& t) { return PartidaSustituida(t.partidaMarca) && TurnoSurConEleccion(); },
       [](AnalisisDelTurno& t) {
         t.Personaliza([](personal& d) { prueba::Clic(d.Pic_Buleano(kMostrarVentana), kBotonInterruptor); });
         t.CambiaModo();
         CompruebaAlFinal(t, true);
       }}}},
    // Seat 4's tile exchanged with a seat that has not played yet, at seat 4's turn.
    {"intercambio",
     nullptr,
     {{[](const AnalisisDelTurno&) { return TurnoSurConEleccion() && ModoDeJuego == 1 && SinJugarAun() != 0; },
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         const int j = SinJugarAun(), sj = HuecoLibre(j), s4 = HuecoLibre(4);
         ASSERT_NE(s4, 0);
         const QPoint suya = EnHueco(j, sj);
         // The table's pop-up over that hand, its fourth row: "intercambiar fichas".
         RatonMesa(QEvent::MouseMove, suya, Qt::NoButton, Qt::NoButton);
         RatonMesa(QEvent::MouseButtonPress, suya, Qt::RightButton, Qt::RightButton);
         RatonMesa(QEvent::MouseButtonRelease, suya, Qt::RightButton, Qt::NoButton);
         platform::PictureBox& pop = Mesa().Pic_SelOpciones;
         ASSERT_TRUE(pop.isVisible());
         const QPoint fila4 = pop.mapTo(&Mesa(), QPoint(40, 18 * 3 + 10));
         RatonMesa(QEvent::MouseMove, fila4, Qt::NoButton, Qt::NoButton);
         RatonMesa(QEvent::MouseButtonPress, fila4, Qt::LeftButton, Qt::LeftButton);
         RatonMesa(QEvent::MouseButtonRelease, fila4, Qt::LeftButton, Qt::NoButton);
         ASSERT_TRUE(IntercambiandoFichas);
         const int a = Manos(4, s4, 1), b = Manos(4, s4, 2);
         const QPoint mia = EnHueco(4, s4);
         RatonMesa(QEvent::MouseMove, mia, Qt::NoButton, Qt::NoButton);
         RatonMesa(QEvent::MouseButtonPress, mia, Qt::LeftButton, Qt::LeftButton);
         RatonMesa(QEvent::MouseMove, suya, Qt::NoButton, Qt::LeftButton);
         RatonMesa(QEvent::MouseButtonRelease, suya, Qt::LeftButton, Qt::NoButton);
         ASSERT_EQ(Manos(j, sj, 1), a) << "the exchange was not made";
         ASSERT_EQ(Manos(j, sj, 2), b);
         CompruebaAlFinal(t, true);
       }}}},
    // The full redraw of the table (a closed window, a match taken up): this
    // turn's analysis stays; once another match is in memory, none.
    {"redibujo",
     nullptr,
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         RefrescaMesa();
         EXPECT_TRUE(Mesa().Pic_Analisis.isVisible());
         EXPECT_TRUE(Mesa().Tex_Ana.text() == t.anterior);
         SustituyePartida();
         RefrescaMesa();
         EXPECT_FALSE(Mesa().Pic_Analisis.isVisible());
         EXPECT_TRUE(Mesa().Tex_Ana.text().isEmpty()) << Mesa().Tex_Ana.text().toStdString();
         t.comprobado = true;
       }}}},
    // Parejas -> Individual: the tutor does not advise this turn.
    {"normas_individual",
     nullptr,
     {{TurnoSurEnParejas,
       [](AnalisisDelTurno& t) {
         t.NotaAnterior();
         t.CambiaModo();
         CompruebaAlFinal(t, false);
       }}}},
    // Each dialog opened by a click made while seat 4's play is shown; the
    // next seat is the computer's, and then one played by hand too.
    {"tras_jugada_personalizar", nullptr, {{TurnoSurQueSigue, [](AnalisisDelTurno& t) { PulsaTrasJugada<personal>(t, 2); }}}},
    {"tras_jugada_personalizar_a_mano",
     [] { ControlDelJuego(1) = 1; },
     {{TurnoSurQueSigue, [](AnalisisDelTurno& t) { PulsaTrasJugada<personal>(t, 2); }}}},
    {"tras_jugada_normas", nullptr, {{TurnoSurQueSigue, [](AnalisisDelTurno& t) { PulsaTrasJugada<normas>(t, 3); }}}},
    {"tras_jugada_historico", nullptr, {{TurnoSurQueSigue, [](AnalisisDelTurno& t) { PulsaTrasJugada<historic>(t, 7); }}}},
};

INSTANTIATE_TEST_SUITE_P(Caminos, AnalisisDelTurno, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
