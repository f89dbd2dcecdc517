// The deal by hand under every control the table leaves usable over it: the
// recorder's buttons, the turn button, "Comenzar", the history,
// Personalizar, and a restart with the deal under way. The match runs in
// the real window with the program's own wiring; the user deals the rest of
// the tiles at random with "Resto de fichas al azar". Whatever was pressed,
// no hand is scored before its lead, and the lead is a tile laid as play 1.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "botonera.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "grabadora.h"
#include "historic.h"
#include "hooks.h"
#include "kit_state.h"
#include "match_files.h"
#include "mensajes.h"
#include "mesa.h"
#include "mesa_mostrada.h"
#include "mesa_prueba.h"
#include "partida.h"
#include "personal.h"
#include "plazo_partida.h"
#include "player_hooks.h"
#include "records_hooks.h"
#include "reasoning.h"
#include "records_state.h"
#include "reglas_partida.h"
#include "reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "settings_file.h"
#include "table_state.h"
#include "textos.h"
#include "tiles.h"

namespace {

// Input goes through the window, as the window system delivers it.
constexpr auto envia = prueba::EnviaAlControl;

// A move onto (x, y) of control, then a press there.
void pulsaEn(QWidget& control, int x, int y) {
  QWidget* top = control.window();
  const QPointF p = QPointF(control.mapTo(top, QPoint(x, y)));
  const auto envia = [&](QEvent::Type tipo, Qt::MouseButton boton, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, p, p, top->mapToGlobal(p), boton, botones, Qt::NoModifier);
    QCoreApplication::sendEvent(top->windowHandle(), &e);
  };
  envia(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  envia(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  envia(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void pulsa(QWidget& control) {
  envia(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  envia(control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  envia(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void teclaEnMesa(Qt::Key k, const QString& texto) {
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(Mesa().windowHandle(), &e);
  }
}

template <class T>
T* abierta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

std::map<QString, QByteArray> carpeta() {
  std::map<QString, QByteArray> r;
  const QDir d(CarpetaDatos);
  for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
    QFile f(d.filePath(n));
    if (f.open(QIODevice::ReadOnly)) r[n] = f.readAll();
  }
  return r;
}

int fichasEnRejilla() {
  int n = 0;
  for (int h = 0; h <= 6; ++h)
    for (int l = 0; l <= h; ++l) n += FichasPorRepartir(h, l) ? 1 : 0;
  return n;
}

struct Caso {
  const char* nombre;
  int mano;                     // the hand whose deal by hand is under way
  std::function<void()> accion;  // done over the deal, once
  bool nadaEscrito = true;      // the control writes no file over the deal
  bool reinicio = false;        // a kill follows, and the program is started again
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class RepartoPorMano : public ::testing::TestWithParam<Caso> {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    prueba::MuestraMesa(dir.path());
    ConectaHooksHistoria();
    ConectaHooksOpciones();
    CodigoPartida = CodigoSinPartida;
    HooksBotonera.TerminaPrograma = [] {};
    HooksBotonera.CierraConexiones = [] {};
    // Every box is noted and answered with its first button; the history and
    // Personalizar are left by their exit buttons as soon as they show.
    QObject::connect(&usuario, &QTimer::timeout, &dueno, [this] {
      if (mensajes* m = abierta<mensajes>()) {
        cajas.push_back(m->Tex_Titulo.caption());
        manosCajas.push_back(NumeroMano);
        if (m->Pic_BotAceptar.isVisible()) pulsa(m->Pic_BotAceptar);
        else if (m->Pic_BotGuardar.isVisible()) pulsa(m->Pic_BotGuardar);
        else pulsa(m->Pic_BotSalir);
        return;
      }
      if (historic* h = abierta<historic>()) {
        if (!enHistorico || !enHistorico(*h)) pulsa(h->Pic_BotSalir);
        return;
      }
      if (personal* p = abierta<personal>()) pulsa(p->Pic_BotSalir);
    });
    usuario.start(10);
    Velocidad = 100;
    Sonido = vb::False;
    prueba::ReglasParejas();
    for (int p = 1; p <= 4; ++p) {
      NivelDelJuego(p) = 50;
      ControlDelJuego(p) = 2;
      FichasDelJugador(p) = 2;
    }
    PausaEntreJugadas = vb::False;
  }

  void TearDown() override {
    usuario.stop();
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooksBotonera();
    ReiniciaHooksRegistros();
    ReiniciaPasosJugador();
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // Whether a hand from Mano on was scored: an earlier one's end may be shown
  // again where a restart takes the match up.
  bool Puntuada(int Mano) const {
    for (std::size_t i = 0; i < cajas.size(); ++i) {
      const QString& t = cajas[i];
      if (manosCajas[i] >= Mano && (t == QStringLiteral("C i e r r e") || t == QStringLiteral("Final de este juego")))
        return true;
    }
    return false;
  }

  QTemporaryDir dir;
  QObject dueno;
  QTimer usuario;
  std::vector<QString> cajas;
  std::vector<int> manosCajas;  // the hand of each box
  // What the user does in the history instead of leaving it; false: leave it.
  std::function<bool(historic&)> enHistorico;
};

TEST_P(RepartoPorMano, NoHandIsScoredBeforeItsLeadWhateverIsPressedOverTheDeal) {
  const Caso& c = GetParam();
  // Hand 1 dealt at random when the deal by hand is for hand 2.
  SistemaDeReparto = c.mano == 1 ? 1 : 2;
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(515 + NumeroMano)); });

  int fase = 0;  // 0 before the control, 1 after it, 2 the lead laid
  int manoReparto = 0;
  bool muerto = false;
  struct Visto {
    bool finalizada, grabadora, resultado;
    int rejilla;
  } durante{};
  std::vector<int> salida;  // hand, play, seat, whether it was the leader, whether a tile
  std::map<QString, QByteArray> ficherosAntes, ficherosTras;

  const auto senala = Hooks.SenalaJugada;
  Hooks.SenalaJugada = [&, senala](const Movimiento& m) {
    if (senala) senala(m);
    if (fase != 1 || NumeroMano != manoReparto) return;
    fase = 2;
    salida = {NumeroMano, NumeroJugada, m.Jugador, m.Jugador == JugadorSalida ? 1 : 0, m.EsFicha() ? 1 : 0};
    PartidaEnCurso = vb::False;  // nothing more to see
  };
  const auto pase = Hooks.SenalaPase;
  Hooks.SenalaPase = [&, pase] {
    if (pase) pase();
    if (fase == 1 && NumeroMano == manoReparto && NumeroJugada == 1) {
      fase = 2;
      salida = {NumeroMano, NumeroJugada, JugadorEnTurno, 1, 0};
      PartidaEnCurso = vb::False;
    }
  };
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (fase == 0 && !RepartiendoManual && ManoFinalizada && !ManoEnCurso && c.mano == 2) {
      // The end of hand 1: the next one is dealt by hand.
      SistemaDeReparto = 1;
    }
    if (RepartiendoManual && fase == 0 && NumeroMano == c.mano) {
      fase = 1;
      manoReparto = NumeroMano;
      cajas.clear();  // those of hand 1's end
      manosCajas.clear();
      ficherosAntes = carpeta();
      c.accion();
      ficherosTras = carpeta();
      if (c.reinicio) {
        // What a kill leaves: the files as they are; the start follows below.
        muerto = true;
        AbandonaPartida();
        return;
      }
    }
    if (RepartiendoManual && fase == 1) {
      if (manoReparto != NumeroMano) manoReparto = NumeroMano;  // a new match: its own first deal
      durante = {ManoFinalizada != 0, Mesa().Pic_Grabadora.isVisible(),
                 ResumenesManos(NumeroMano).Salida != 0, fichasEnRejilla()};
      // The rest of the tiles at random.
      pulsa(Mesa().Pic_Pulsador(74));
      return;
    }
    // Every other wait of the local user goes on as "Continuar" would.
    EsperaJugadorLocal = vb::False;
  };

  prueba::PlazoPartida plazo([&] { return std::string(c.nombre) + ", phase " + std::to_string(fase); });
  pulsa(Mesa().Pic_Boton(1));
  if (muerto) {
    ASSERT_EQ(fase, 1);
    // The start after the kill, as the program makes it: the table laid out, the settings read.
    prueba::PreparaMesa();
    CarpetaDatos = dir.path() + "/";
    AsignaParejas();
    CargaDatosIniciales();
    ASSERT_TRUE(PartidaEnCurso) << "the settings name the match";
    Velocidad = 100;
    Sonido = vb::False;
    CalculaDisposicionManos();
    if (ManoEnCurso) {
      RetrocedeTurno();
      EjecutaPartida(JuegaPartida);
    } else {
      EjecutaPartida(ReanudaJuego);
    }
  }
  EXPECT_TRUE(plazo.Espera([] { return true; }));

  EXPECT_FALSE(durante.finalizada) << "the deal is no hand ended";
  EXPECT_FALSE(durante.grabadora) << "the recorder strip is not offered over the deal";
  EXPECT_FALSE(durante.resultado);
  EXPECT_GT(durante.rejilla, 0) << "the deal was still to be made";
  EXPECT_FALSE(Puntuada(c.mano)) << [&] {
    std::string t;
    for (const QString& x : cajas) t += x.toStdString() + " | ";
    return t;
  }();
  if (c.nadaEscrito) {
    EXPECT_EQ(ficherosTras, ficherosAntes) << "nothing is written over the deal";
  }
  ASSERT_EQ(fase, 2);
  ASSERT_EQ(salida.size(), 5u);
  EXPECT_EQ(salida[0], c.mano) << "the hand dealt by hand";
  EXPECT_EQ(salida[1], 1) << "its first play";
  EXPECT_EQ(salida[3], 1) << "by its leader";
  EXPECT_EQ(salida[4], 1) << "a tile";
  EXPECT_EQ(ResumenesManos(c.mano), ResumenMano{});
}

const Caso kCasos[] = {
    {"grabadora_encender", 1, [] { PulsaBotonGrabadora(BotonGrabadora::Encender); }},
    {"grabadora_retroceder", 1, [] { PulsaBotonGrabadora(BotonGrabadora::Retroceder); }},
    {"grabadora_retroceso_continuo", 1, [] { PulsaBotonGrabadora(BotonGrabadora::RetrocesoContinuo); }},
    {"grabadora_avanzar", 1, [] { PulsaBotonGrabadora(BotonGrabadora::Avanzar); }},
    {"grabadora_avance_continuo", 1, [] { PulsaBotonGrabadora(BotonGrabadora::AvanceContinuo); }},
    {"grabadora_restaurar", 1, [] { PulsaBotonGrabadora(BotonGrabadora::Restaurar); }},
    // The turn button, and a key on the table, which presses it.
    {"continuar",
     1,
     [] {
       if (Mesa().Pic_BotContinuar.isVisible()) pulsa(Mesa().Pic_BotContinuar);
       teclaEnMesa(Qt::Key_Space, QStringLiteral(" "));
     }},
    // A new match in place of this one: it is saved, and its own deal waits.
    {"comenzar", 1, [] { pulsa(Mesa().Pic_Boton(1)); }, false},
    {"historico", 1, [] { pulsa(Mesa().Pic_Boton(7)); }},
    {"historico_mano_2", 2, [] { pulsa(Mesa().Pic_Boton(7)); }},
    // Personalizar over a new match's first deal and over a later one.
    {"personalizar", 1, [] { pulsa(Mesa().Pic_Boton(2)); }},
    {"personalizar_mano_2", 2, [] { pulsa(Mesa().Pic_Boton(2)); }},
    // ... and then the program is killed: the start takes the match up at
    // hand 1's end, as last saved, and deals hand 2 again.
    {"reinicio", 2, [] { pulsa(Mesa().Pic_Boton(2)); }, true, true},
};

INSTANTIATE_TEST_SUITE_P(Controles, RepartoPorMano, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

class RepartoDejado : public RepartoPorMano {};

TEST_F(RepartoDejado, TheRestAtRandomButtonGoesWithADealLeftForAHandOpenedFromTheHistory) {
  // Hand 1 dealt at random, hand 2 by hand.
  SistemaDeReparto = 2;
  FijaSiembraRepartoParaPruebas([] { platform::seedRandom(static_cast<std::uint32_t>(515 + NumeroMano)); });
  // Over hand 2's deal the user opens this match's hand list and loads hand 1.
  enHistorico = [](historic& h) {
    if (h.VistaPartidas) pulsaEn(h.Pic_Dat, 530, 46);
    else if (h.VistaManos) pulsaEn(h.Pic_Dat, 570, 115);
    return true;
  };
  int fase = 0;  // 0 before the deal by hand, 1 the history left, 2 the next wait seen
  bool visible = false, repartiendo = true, antes = false;
  Hooks.ProcesaEventos = [&] {
    platform::doEvents();
    if (fase == 0 && !RepartiendoManual && ManoFinalizada && !ManoEnCurso) SistemaDeReparto = 1;
    if (fase == 0 && RepartiendoManual && NumeroMano == 2) {
      antes = Mesa().Pic_Pulsador(74).isVisible();
      pulsa(Mesa().Pic_Boton(7));
      fase = 1;
      return;
    }
    if (fase == 1) {
      // The first wait after the deal was left: hand 1's end, taken up again.
      fase = 2;
      repartiendo = RepartiendoManual != vb::False;
      visible = Mesa().Pic_Pulsador(74).isVisible();
      AbandonaPartida();
      return;
    }
    EsperaJugadorLocal = vb::False;
  };

  prueba::PlazoPartida plazo([&] { return "phase " + std::to_string(fase); });
  pulsa(Mesa().Pic_Boton(1));
  EXPECT_TRUE(plazo.Espera([] { return true; }));
  ASSERT_EQ(fase, 2);
  EXPECT_TRUE(antes) << "the button showed over the deal";
  EXPECT_EQ(NumeroMano, 1) << "hand 1 loaded";
  EXPECT_FALSE(repartiendo);
  EXPECT_FALSE(visible) << "no button of a deal left behind";
}

}  // namespace
