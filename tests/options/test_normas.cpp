// The rules dialog driven with real mouse and key events: each selector with
// its refusals and advice, the spin boxes typed and stepped, the exit's offers
// and what it sends and writes, the Cliente lock, and button 3 of the bar
// opening it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "botonera.h"
#include "botonera_state.h"
#include "codes.h"
#include "conexiones.h"
#include "conexiones_opciones.h"
#include "controls_state.h"
#include "dialogo_prueba.h"
#include "drawing_state.h"
#include "game_state.h"
#include "hooks.h"
#include "controles.h"
#include "identidad_red.h"
#include "kit_state.h"
#include "match_files.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "normas.h"
#include "opciones.h"
#include "reasoning.h"
#include "records_state.h"
#include "red_state.h"
#include "reglas_partida.h"
#include "settings.h"
#include "settings_file.h"
#include "settings_table.h"
#include "textos.h"

namespace {

using prueba::Clic;

constexpr QPoint kBotonSelector{15, 20};
constexpr QPoint kFlechaArriba{178, 8};
constexpr QPoint kFlechaAbajo{178, 20};

const QString kTextoRecomienda = QStringLiteral(
    "Si modifica el valor de este selector estando una partida en juego,  se recomienda comenzar una  nueva  "
    "partida  para  que este cambio se aplique  de  forma  homogénea  en  todos  los juegos de la misma.");

class Normas : public ::testing::Test {
 protected:
  // Three seats, every one for itself: 7 to 9 tiles each, a reserve of up to 28 - 3 x tiles.
  static void TresPuestos() {
    prueba::PoneReglas({2, 3, 1, 1, 1, 100});
    NumeroJugadores = 3;
    CargaTextosOpciones();
    FijaLimitesParametros();
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    Mesa().show();
    ReiniciaHooks();
    InicializaTextos();
    // What the exit accepts is written to the data folder.
    CarpetaDatos = dir.path() + "/";
    SaltoLinea = QStringLiteral("\r\n");
    prueba::ReglasParejas();
    NumeroJugadores = 4;
    CargaTextosOpciones();
    FijaLimitesParametros();
    Hooks.EnviaDatosGeneralesRed = [this] { ++cabeceras; };
    Hooks.EnviaATodos = [this](const QString& m) { tramas.push_back(m); };
    ConectaHooksOpciones();
  }

  void TearDown() override {
    if (dialogo && dialogo->isLoaded()) dialogo->unload();
    dialogo.reset();
    ReiniciaHooks();
    ReiniciaHooksBotonera();
    RedibujaSpinRemanentes = nullptr;
    ReiniciaEstado();
  }

  normas& Abre() {
    dialogo = std::make_unique<normas>();
    dialogo->show();
    EXPECT_TRUE(prueba::Hasta([this] { return dialogo->isActiveWindow(); }));
    return *dialogo;
  }
  void PulsaSelector(vb::Integer id) { Clic(dialogo->Pic_Selector(id), kBotonSelector); }
  // A press on an arrow, held until the release waiting in the queue comes.
  void PulsaFlecha(vb::Integer id, QPoint flecha) { Clic(dialogo->Pic_Spin(id), flecha, true); }
  void Sal() { Clic(dialogo->Pic_BotSalir); }
  // A value typed into box id, which is then left.
  void Escribe(vb::Integer id, const QString& texto) {
    platform::TextBox& t = dialogo->Tex_Spin(id);
    t.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
    t.setText(QString());
    prueba::Teclea(*dialogo, texto);
    dialogo->Pic_BotAyuda.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return !t.editorWidget()->hasFocus(); }));
  }
  std::vector<QString> Titulos() const {
    std::vector<QString> t;
    for (const auto& c : contesta.cajas) t.push_back(c.titulo);
    return t;
  }

  // Each file of the data folder with what it holds.
  std::map<QString, QByteArray> Ficheros() const {
    std::map<QString, QByteArray> m;
    for (const QString& n : QDir(dir.path()).entryList(QDir::Files)) {
      QFile f(dir.path() + "/" + n);
      if (f.open(QIODevice::ReadOnly)) m[n] = f.readAll();
    }
    return m;
  }

  QTemporaryDir dir;
  std::unique_ptr<normas> dialogo;
  prueba::Contestador contesta;
  int cabeceras = 0;
  std::vector<QString> tramas;
};

// A spin box decides at the press from where it falls: the hand another
// control's hover left (a selector's) and the spin's own pointer from an
// earlier hover make no press off the arrows step; a press on an arrow steps
// with no hover before it.
TEST_F(Normas, ElSpinDecideAlPulsar) {
  normas& n = Abre();
  platform::PictureBox& spin = n.Pic_Spin(81);
  struct Caso {
    const char* nombre;
    bool antesSobreFlechas;  // the spin's pointer left as the hand by an earlier hover
    QPoint pulsacion;
    int tantos;
  };
  const Caso casos[] = {
      {"off the arrows, pointers left by hovers", true, {40, 15}, 30},
      {"on the upper arrow, no hover", false, kFlechaArriba, 35},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TantosDeLaPartida = 30;
    DibujaSpin(spin, n.Tex_Spin(81), 81, TantosDeLaPartida);
    if (c.antesSobreFlechas) {
      prueba::Pasa(spin, kFlechaArriba);
      prueba::Pasa(n.Pic_Selector(7), kBotonSelector);  // another control's hand
      ASSERT_EQ(CursorActual, 21);
      ASSERT_NE(spin.pointer(), 0);
    } else {
      spin.setPointer(0);
      CursorActual = 0;
    }
    // The release waits in the queue: a held arrow sees it after its first step.
    prueba::Raton(spin, QEvent::MouseButtonRelease, c.pulsacion, Qt::LeftButton, Qt::NoButton, true);
    prueba::Raton(spin, QEvent::MouseButtonPress, c.pulsacion, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) platform::doEvents();
    EXPECT_EQ(TantosDeLaPartida, c.tantos);
  }
}

TEST_F(Normas, SeDibujaConSusMarcosYSusRangos) {
  normas& n = Abre();
  EXPECT_EQ(n.clientWidth(), 705);
  EXPECT_EQ(n.clientHeight(), 378);
  struct Caso { vb::Integer id; int x, y; };
  for (const Caso c : {Caso{15, 31, 45}, {7, 31, 138}, {6, 31, 193}, {8, 258, 45}, {19, 258, 100}, {9, 258, 193},
                       {10, 258, 248}, {16, 258, 303}, {17, 485, 45}, {18, 485, 100}}) {
    EXPECT_EQ(n.Pic_Selector(c.id).pos(), QPoint(c.x, c.y)) << c.id;
    EXPECT_EQ(n.Pic_Selector(c.id).size(), QSize(190, 38)) << c.id;
  }
  for (const auto& [id, y] : {std::pair{81, 173}, {82, 213}, {83, 253}}) {
    EXPECT_EQ(n.Pic_Spin(id).geometry(), QRect(484, y, 192, 29)) << id;
    EXPECT_TRUE(n.Pic_Spin(id).isVisible());
  }
  EXPECT_EQ(n.Tex_Spin(81).text().trimmed(), QStringLiteral("100"));
  EXPECT_EQ(n.Pic_BotAyuda.geometry(), QRect(14, 318, 48, 48));
  EXPECT_EQ(n.Pic_BotSalir.geometry(), QRect(643, 318, 48, 48));
  EXPECT_EQ(n.Pic_BotSalir.pointer(), 21);
  EXPECT_TRUE(n.Pic_BotAyuda.hasFocus());
}

// With no match in progress each selector just moves on to its next option.
TEST_F(Normas, CadaSelectorAvanzaSuRegla) {
  struct Caso { vb::Integer id; vb::Integer* regla; vb::Integer desde, hasta; };
  const Caso casos[] = {
      {6, &JugadorConNDobles, 4, 1},      {7, &SistemaDeReparto, 2, 1},   {8, &PrimeraManoDeLaPartida, 1, 2},
      {9, &SistemaDeAnotacion, 1, 2},     {10, &PuntosQueSeSuman, 1, 2},  {16, &ParejaQueSeAnotaLosTantos, 2, 1},
      {17, &GanadorSiHayEmpate, 5, 1},    {18, &EnCasoDeEmpateSale, 1, 2}, {19, &TurnoDeSalida, 3, 4},
      {15, &ModoDeJuego, 1, 2},
  };
  for (const Caso& c : casos) {
    *c.regla = c.desde;
    Abre();
    PulsaSelector(c.id);
    EXPECT_EQ(*c.regla, c.hasta) << c.id;
    if (c.id != 15) EXPECT_EQ(TextoTrabajo, TextosOpciones(c.id, c.hasta).trimmed()) << c.id;
    dialogo->unload();
  }
  EXPECT_TRUE(contesta.cajas.empty());
  // a press beside the selector's key does nothing
  Abre();
  Clic(dialogo->Pic_Selector(7), {100, 20});
  EXPECT_EQ(SistemaDeReparto, 1);
}

TEST_F(Normas, UnClienteNoCambiaNinguna) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 2;
  normas& n = Abre();
  for (const vb::Integer id : {81, 82, 83}) EXPECT_FALSE(n.Tex_Spin(id).isEnabled()) << id;
  const auto antes = n.ReglasIniciales;
  for (const vb::Integer id : {6, 7, 8, 9, 10, 15, 16, 17, 18, 19}) PulsaSelector(id);
  for (const vb::Integer id : {81, 82, 83}) PulsaFlecha(id, kFlechaArriba);
  ASSERT_EQ(contesta.cajas.size(), 13u);
  for (const auto& c : contesta.cajas) {
    EXPECT_EQ(c.titulo, QStringLiteral("Juego en Red"));
    EXPECT_EQ(c.texto, QStringLiteral("En las partidas en red, este  parámetro solo puede modificarlo  el  "
                                      "Administrador  de  la partida y Usted  tiene  seleccionado el modo Cliente."));
    EXPECT_EQ(c.lineas, 4);
    EXPECT_EQ(c.botones, 1);
    EXPECT_EQ(c.ayuda, 5100);
  }
  Sal();
  EXPECT_EQ(n.ReglasIniciales, antes);
  EXPECT_EQ(FichasPorJugador, 7);
  EXPECT_EQ(TantosDeLaPartida, 100);
  EXPECT_EQ(contesta.cajas.size(), 13u);  // the exit asks nothing
  EXPECT_EQ(cabeceras, 0);
  EXPECT_TRUE(tramas.empty());
  EXPECT_FALSE(ComenzarNuevaPartida);
}

TEST_F(Normas, ParejasNecesitaLosCuatroPuestos) {
  prueba::PoneReglas({2, 3, 1, 1, 1, 100});
  NumeroJugadores = 3;
  Abre();
  PulsaSelector(15);
  ASSERT_EQ(contesta.cajas.size(), 1u);
  EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Selección improcedente"));
  EXPECT_EQ(contesta.cajas[0].texto,
            QStringLiteral("Sólo se puede seleccionar  el  modo  Parejas cuando están activados los cuatro jugadores. "
                           "Actualmente sólo hay en juego 3 jugadores."));
  EXPECT_EQ(contesta.cajas[0].lineas, 3);
  EXPECT_EQ(contesta.cajas[0].ayuda, 2142);
  EXPECT_EQ(ModoDeJuego, 2);
}

// The change of mode presses selectors 17 and 19 again: a value whose option
// the new mode lacks goes back to 1, the others stay.
TEST_F(Normas, ElCambioDeModoRepasaLosSelectores17y19) {
  struct Caso { vb::Integer modo, empate, turno, empateLuego, turnoLuego; };
  for (const Caso c : {Caso{1, 4, 5, 1, 1}, {1, 2, 3, 2, 3}, {1, 5, 4, 1, 1}, {2, 3, 2, 3, 2}, {2, 1, 1, 1, 1}}) {
    ModoDeJuego = c.modo;
    GanadorSiHayEmpate = c.empate;
    TurnoDeSalida = c.turno;
    CargaTextosOpciones();
    Abre();
    PulsaSelector(15);
    EXPECT_EQ(ModoDeJuego, 3 - c.modo);
    EXPECT_EQ(GanadorSiHayEmpate, c.empateLuego) << c.modo << "/" << c.empate;
    EXPECT_EQ(TurnoDeSalida, c.turnoLuego) << c.modo << "/" << c.turno;
    dialogo->unload();
  }
  // In a match in play the change is advised first, and still made.
  ModoDeJuego = 1;
  CargaTextosOpciones();
  PartidaEnCurso = vb::True;
  NumeroMano = 2;
  Abre();
  PulsaSelector(15);
  ASSERT_EQ(Titulos(), std::vector<QString>{QStringLiteral("Selector 'Modo de juego'")});
  EXPECT_EQ(contesta.cajas[0].texto, kTextoRecomienda);
  EXPECT_EQ(contesta.cajas[0].lineas, 5);
  EXPECT_EQ(ModoDeJuego, 2);
}

// An individual match whose file kept a pair's option in either list (an
// older or damaged one) shows that list at its first option, drawn as that
// option is, and the selector goes on from there.
TEST_F(Normas, UnaOpcionDeParejasEnUnaPartidaIndividualSeMuestraComoLaPrimera) {
  TresPuestos();
  auto visores = [this] {
    return std::vector<QImage>{dialogo->Pic_Selector(17).surface().image(),
                               dialogo->Pic_Selector(19).surface().image()};
  };
  GanadorSiHayEmpate = TurnoDeSalida = 1;
  Abre();
  const std::vector<QImage> primeras = visores();
  dialogo->unload();
  GanadorSiHayEmpate = 4;
  TurnoDeSalida = 5;
  Abre();
  EXPECT_EQ(GanadorSiHayEmpate, 1);
  EXPECT_EQ(TurnoDeSalida, 1);
  EXPECT_TRUE(visores() == primeras);
  PulsaSelector(17);
  EXPECT_EQ(GanadorSiHayEmpate, 2);
  EXPECT_EQ(TextoTrabajo, QStringLiteral("El jugador que salió"));
  Sal();
  EXPECT_TRUE(contesta.cajas.empty());
}

// The scoring system is free until the points of a hand are scored.
TEST_F(Normas, SistemaDeAnotacionSoloAntesDeAnotar) {
  struct Caso { bool enCurso; vb::Integer mano; bool manoEnCurso; bool cambia; };
  for (const Caso c : {Caso{false, 5, false, true}, {true, 0, false, true}, {true, 1, true, true},
                       {true, 1, false, false}, {true, 2, true, false}}) {
    PartidaEnCurso = vb::toBool(c.enCurso);
    NumeroMano = c.mano;
    ManoEnCurso = vb::toBool(c.manoEnCurso);
    SistemaDeAnotacion = 1;
    contesta.cajas.clear();
    Abre();
    PulsaSelector(9);
    EXPECT_EQ(SistemaDeAnotacion, c.cambia ? 2 : 1) << c.enCurso << " " << c.mano << " " << c.manoEnCurso;
    if (c.cambia) {
      EXPECT_TRUE(contesta.cajas.empty());
    } else {
      ASSERT_EQ(contesta.cajas.size(), 1u);
      EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Selección improcedente"));
      EXPECT_EQ(contesta.cajas[0].ayuda, 2149);
      EXPECT_EQ(contesta.cajas[0].lineas, 4);
    }
    dialogo->unload();
  }
}

// Advice only informs: the selector still moves on once the box is closed.
TEST_F(Normas, LosAvisosInformanYElSelectorAvanza) {
  struct Caso { vb::Integer id; vb::Integer modo; bool enJuego; vb::Integer empate; const char* titulo; int ayuda; };
  const Caso casos[] = {
      {10, 1, true, 1, "Selector 'Puntos que se suman'", 2150},
      {10, 2, false, 1, "Selección intrascendente", 2150},
      {10, 1, false, 1, nullptr, 0},
      {16, 1, true, 1, "Selector 'Pareja que se anota...'", 2151},
      {16, 2, true, 1, "Selección intrascendente", 2151},
      {18, 1, false, 3, "Selección intrascendente", 2148},
      {18, 1, true, 1, nullptr, 0},
  };
  for (const Caso& c : casos) {
    ModoDeJuego = c.modo;
    CargaTextosOpciones();
    GanadorSiHayEmpate = c.empate;
    PartidaEnCurso = vb::toBool(c.enJuego);
    NumeroMano = c.enJuego ? 3 : 0;
    PuntosQueSeSuman = ParejaQueSeAnotaLosTantos = EnCasoDeEmpateSale = 1;
    contesta.cajas.clear();
    Abre();
    PulsaSelector(c.id);
    const vb::Integer valor = c.id == 10 ? PuntosQueSeSuman : c.id == 16 ? ParejaQueSeAnotaLosTantos : EnCasoDeEmpateSale;
    EXPECT_EQ(valor, 2) << c.id;
    if (c.titulo) {
      ASSERT_EQ(contesta.cajas.size(), 1u) << c.id;
      EXPECT_EQ(contesta.cajas[0].titulo, QString::fromUtf8(c.titulo));
      EXPECT_EQ(contesta.cajas[0].ayuda, c.ayuda);
      EXPECT_EQ(contesta.cajas[0].botones, 1);
    } else {
      EXPECT_TRUE(contesta.cajas.empty()) << c.id;
    }
    dialogo->unload();
  }
}

// Typed values are brought within the limits when the box loses the focus,
// a target off the step down to it, as every reading of the files lowers it;
// Enter goes on to the next box, from 83 back to 81.
TEST_F(Normas, LasCajasTecleadasSeAjustanASusLimites) {
  struct Caso { vb::Integer id; const char* tecleado; const char* mostrado; vb::Integer valor; };
  const Caso casos[] = {
      {81, "33", "30", 30}, {81, "12", "10", 10}, {81, "8", "5", 5},   {81, "30", "30", 30},
      {81, "999", "995", 995}, {81, "", "5", 5},  {81, "x", "5", 5},   {82, "9", "7", 7},
      {82, "", "7", 7},     {83, "0", "0", 0},    {83, "5", "0", 0},
  };
  normas& n = Abre();
  for (const Caso& c : casos) {
    platform::TextBox& t = n.Tex_Spin(c.id);
    t.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
    t.setText(QString());
    prueba::Teclea(n, QString::fromLatin1(c.tecleado));
    prueba::Intro(n);
    const vb::Integer siguiente = c.id == 83 ? 81 : c.id + 1;
    ASSERT_TRUE(prueba::Hasta([&] { return n.Tex_Spin(siguiente).editorWidget()->hasFocus(); })) << c.id;
    EXPECT_EQ(t.text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
    const vb::Integer v = c.id == 81 ? TantosDeLaPartida : c.id == 82 ? FichasPorJugador : RemanentesEnMonton;
    EXPECT_EQ(v, c.valor) << c.id << " " << c.tecleado;
  }
}

// An arrow steps the value while held, and stops at the limits.
TEST_F(Normas, LasFlechasDanPasosHastaLosLimites) {
  TresPuestos();
  TantosDeLaPartida = 100;
  FichasPorJugador = 8;
  FijaLimitesParametros();
  normas& n = Abre();
  PulsaFlecha(81, kFlechaArriba);
  EXPECT_GT(TantosDeLaPartida, 100);
  EXPECT_EQ(TantosDeLaPartida % 5, 0);
  EXPECT_EQ(n.Tex_Spin(81).text().toInt(), TantosDeLaPartida);
  PulsaFlecha(82, kFlechaArriba);
  EXPECT_EQ(FichasPorJugador, 9);  // 28 \ 3
  PulsaFlecha(82, kFlechaArriba);
  EXPECT_EQ(FichasPorJugador, 9);
  PulsaFlecha(83, kFlechaAbajo);
  EXPECT_EQ(RemanentesEnMonton, 0);
  // fewer tiles dealt: the reserve may grow, and its box shows it
  PulsaFlecha(82, kFlechaAbajo);
  EXPECT_LT(FichasPorJugador, 9);
  PulsaFlecha(83, kFlechaArriba);
  EXPECT_GT(RemanentesEnMonton, 1);
  EXPECT_LE(RemanentesEnMonton, 28 - 3 * FichasPorJugador);
  EXPECT_EQ(n.Tex_Spin(83).text().trimmed().toInt(), RemanentesEnMonton);
  // back up to 9 tiles: the reserve is lowered to the one tile left, and its box redrawn
  FijaParametroNumerico(82, 9);
  EXPECT_EQ(RemanentesEnMonton, 1);
  EXPECT_EQ(n.Tex_Spin(83).text().trimmed(), QStringLiteral("1"));
  // the pointer off the arrows: a press does nothing
  const vb::Integer antes = TantosDeLaPartida;
  Clic(n.Pic_Spin(81), {40, 15});
  EXPECT_EQ(TantosDeLaPartida, antes);
}

// The exit asks before a new count ends a match with plays; a declined offer
// restores the count it names, and a declined tile count the reserve too,
// which it may have lowered: the match goes on as it was dealt.
TEST_F(Normas, LaSalidaOfreceUnaPartidaNuevaYRestaura) {
  struct Caso {
    const char* nombre;
    const char* fichas;  // typed before leaving (nullptr: left as it was)
    const char* remanentes;
    bool conJugadas, partida;
    std::vector<bool> respuestas;
    std::vector<QString> titulos;
    bool nueva;
    vb::Integer fichasLuego, remanentesLuego;
    vb::Integer remanentesAntes = 0;
    vb::Integer mano = 1;
  };
  const QString kF = QStringLiteral("Fichas por jugador"), kR = QStringLiteral("Remanentes en montón");
  const Caso casos[] = {
      {"sin partida", "8", nullptr, false, false, {}, {}, true, 8, 0},
      {"primera jugada", "8", nullptr, false, true, {}, {}, true, 8, 0},
      // A hand of the match is counted already: the match is not ended unasked.
      {"primera jugada de la tercera mano", "8", nullptr, false, true, {false}, {kF}, false, 7, 0, 0, 3},
      {"fichas aceptado", "8", nullptr, true, true, {true}, {kF}, true, 8, 0},
      {"fichas cancelado", "8", nullptr, true, true, {false}, {kF}, false, 7, 0},
      {"fichas cancelado, el montón que bajaba", "8", nullptr, true, true, {false}, {kF}, false, 7, 7, 7},
      {"ambos aceptado", "8", "3", true, true, {true}, {kF}, true, 8, 3},
      {"ambos, fichas cancelado", "9", "1", true, true, {false}, {kF}, false, 7, 0},
      {"remanentes aceptado", nullptr, "4", true, true, {true}, {kR}, true, 7, 4},
      {"remanentes cancelado", nullptr, "4", true, true, {false}, {kR}, false, 7, 0},
      {"nada cambiado", nullptr, nullptr, true, true, {}, {}, false, 7, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TresPuestos();
    FichasPorJugador = 7;
    RemanentesEnMonton = c.remanentesAntes;
    FijaLimitesParametros();
    PartidaEnCurso = vb::toBool(c.partida);
    NumeroJugada = c.conJugadas ? 5 : 1;
    NumeroMano = c.mano;
    ComenzarNuevaPartida = vb::False;
    contesta.cajas.clear();
    contesta.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
    normas& n = Abre();
    if (c.fichas) Escribe(82, QString::fromLatin1(c.fichas));
    if (c.remanentes) Escribe(83, QString::fromLatin1(c.remanentes));
    Sal();
    EXPECT_EQ(Titulos(), c.titulos);
    if (!contesta.cajas.empty()) {
      EXPECT_EQ(contesta.cajas[0].botones, 2);
      EXPECT_EQ(contesta.cajas[0].lineas, 8);
      EXPECT_EQ(contesta.cajas[0].ayuda, contesta.cajas[0].titulo == kF ? 2153 : 2154);
    }
    EXPECT_EQ(ComenzarNuevaPartida != 0, c.nueva);
    EXPECT_EQ(FichasPorJugador, c.fichasLuego);
    EXPECT_EQ(RemanentesEnMonton, c.remanentesLuego);
    EXPECT_EQ(RangosParametros(83).Maximo, 28 - 3 * FichasPorJugador);
    EXPECT_FALSE(n.isLoaded());
  }
}

// Normas closed untouched over a match of two seats and nine tiles each,
// opened (as the history does) where one of four seats and seven tiles set
// the limits: its spins hold the match's own counts, nothing is asked and
// nothing changes, in memory or in the data folder.
TEST_F(Normas, CerradaSinTocarSobreUnaPartidaCargadaNoPreguntaNiCambiaNada) {
  const QString codigo = QStringLiteral("201201011200");
  prueba::PoneReglas({2, 2, 1, 1, 1, 100});
  NumeroJugadores = 2;
  FichasPorJugador = 9;
  RemanentesEnMonton = 4;
  CodigoPartida = codigo;
  PartidaEnCurso = vb::True;
  NumeroMano = 1;
  GrabaPartida(codigo, vb::True);
  // The match of four seats and seven tiles the limits were set for.
  prueba::ReglasParejas();
  NumeroJugadores = 4;
  FijaLimitesParametros();
  AbrePartida(codigo, vb::True);
  ASSERT_EQ(NumeroJugadores, 2);
  ASSERT_EQ(FichasPorJugador, 9);
  NumeroJugada = 5;
  const auto ficheros = Ficheros();
  ComenzarNuevaPartida = vb::False;
  normas& n = Abre();
  EXPECT_EQ(n.Tex_Spin(82).text().trimmed(), QStringLiteral("9"));
  Sal();
  EXPECT_TRUE(Titulos().empty());
  EXPECT_FALSE(ComenzarNuevaPartida);
  EXPECT_EQ(FichasPorJugador, 9);
  EXPECT_EQ(RemanentesEnMonton, 4);
  EXPECT_EQ(RangosParametros(82).Maximo, 14);
  EXPECT_EQ(Ficheros(), ficheros);
}

// What the exit accepts is in the data folder at once, as the program's exit
// would leave it: the rules in the file of the match in progress (or of no
// match) and the settings naming it, so that a start after a kill finds them.
// A change declined at the exit's offer, or none, writes nothing.
struct CasoNormasAceptadas {
  const char* nombre;
  bool partida;
  const char* tantos;  // typed before leaving (nullptr: left as it was)
  const char* fichas;  // typed, with plays made, and the offer declined
  vb::Integer meta = 0;  // the target shown, kept and read back for what was typed
};
void PrintTo(const CasoNormasAceptadas& c, std::ostream* os) { *os << c.nombre; }

class NormasAceptadas : public Normas, public ::testing::WithParamInterface<CasoNormasAceptadas> {};

TEST_P(NormasAceptadas, QuedanEnLosFicherosAlSalir) {
  const CasoNormasAceptadas& c = GetParam();
  const QString kCodigo = QStringLiteral("202612140330");
  if (c.fichas) {
    TresPuestos();
    // As the individual mode leaves it.
    MostrarVentanaAnalisis = vb::False;
  }
  if (c.partida) {
    // A match begun, its first hand not dealt yet.
    CodigoPartida = kCodigo;
    PartidaEnCurso = vb::True;
    NumeroMano = 0;
    ManoEnCurso = vb::False;
    ManoFinalizada = vb::True;
  }
  // The files as the saves of play left them.
  GuardaDatosIniciales();
  const auto antes = Ficheros();
  ASSERT_FALSE(antes.empty());
  const vb::Integer tantos = TantosDeLaPartida;
  if (c.fichas) NumeroJugada = 5;
  contesta.respuestas = {false};
  Abre();
  if (c.tantos) Escribe(81, QString::fromLatin1(c.tantos));
  if (c.fichas) Escribe(82, QString::fromLatin1(c.fichas));
  const QString mostrados = c.tantos ? dialogo->Tex_Spin(81).text() : QString();
  Sal();
  ASSERT_FALSE(dialogo->isLoaded());
  if (!c.tantos) {
    EXPECT_EQ(Ficheros(), antes);
    return;
  }
  EXPECT_EQ(mostrados, QString::number(c.meta));
  EXPECT_EQ(TantosDeLaPartida, c.meta);
  // A start after a kill.
  ReiniciaEstado();
  CarpetaDatos = dir.path() + "/";
  SaltoLinea = QStringLiteral("\r\n");
  CargaDatosIniciales();
  EXPECT_EQ(TantosDeLaPartida, c.meta);
  EXPECT_NE(TantosDeLaPartida, tantos);
  EXPECT_EQ(CodigoPartida, c.partida ? kCodigo : CodigoSinPartida);
  EXPECT_EQ(PartidaEnCurso != vb::False, c.partida);
}

INSTANTIATE_TEST_SUITE_P(Casos, NormasAceptadas,
                         ::testing::Values(CasoNormasAceptadas{"ConPartida", true, "150", nullptr, 150},
                                           CasoNormasAceptadas{"SinPartida", false, "150", nullptr, 150},
                                           CasoNormasAceptadas{"FueraDelPaso", true, "12", nullptr, 10},
                                           CasoNormasAceptadas{"Rehusada", true, nullptr, "8"},
                                           CasoNormasAceptadas{"SinCambios", true, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<CasoNormasAceptadas>& i) {
                           return std::string(i.param.nombre);
                         });

// A new opening rule before the first play of hand 1 gives the turn to the
// seat that holds the opening tile.
TEST_F(Normas, LaPrimeraManoSaleQuienTieneLaFicha) {
  // In network play the others dealt that hand and wait on its leader: the
  // turn stays, and the rule holds from the next match.
  struct Caso { vb::Integer desde; vb::Integer jugada; vb::Integer turnoLuego; bool red = false; };
  for (const Caso c : {Caso{2, 1, 3}, {1, 1, 2}, {2, 4, 2}, {2, 1, 2, true}}) {
    JugarEnRed = vb::toBool(c.red);
    ModoDeJuegoEnRed = c.red ? 1 : 0;
    PartidaEnCurso = ManoEnCurso = vb::True;
    NumeroMano = 1;
    NumeroJugada = c.jugada;
    JugadorEnTurno = JugadorSalida = 2;
    SalidaCaraA = SalidaCaraB = 6;
    for (int p = 1; p <= 4; ++p) {
      HuecosMano(p) = 1;
      Manos(p, 1, 1) = static_cast<vb::Integer>(p - 1);
      Manos(p, 1, 2) = 0;
      Manos(p, 1, 3) = 0;
    }
    Manos(3, 1, 1) = Manos(3, 1, 2) = 6;
    PrimeraManoDeLaPartida = c.desde;
    Abre();
    PulsaSelector(8);  // 2 -> 3 "El Seis Doble elige ficha"; 1 -> 2 "Se sortea"
    Sal();
    EXPECT_EQ(JugadorEnTurno, c.turnoLuego) << c.desde << "/" << c.jugada;
    EXPECT_EQ(JugadorSalida, c.turnoLuego);
    EXPECT_EQ(PrimeraManoDeLaPartida, c.desde + 1);
  }
  EXPECT_TRUE(EsperaJugadorLocal);  // the "Continuar" button is up for the new seat
}

// The Administrador sends the new rules (11) and, when a new match follows, 08.
TEST_F(Normas, ElAdministradorEnviaLasNormas) {
  JugarEnRed = vb::True;
  ModoDeJuegoEnRed = 1;
  Abre();
  Sal();
  EXPECT_EQ(cabeceras, 0);
  EXPECT_TRUE(tramas.empty());

  Abre();
  PulsaSelector(18);
  Sal();
  EXPECT_EQ(cabeceras, 1);
  EXPECT_TRUE(tramas.empty());

  TresPuestos();
  PartidaEnCurso = vb::True;
  NumeroJugada = 6;
  contesta.respuestas = {true};
  Abre();
  Escribe(82, QStringLiteral("8"));  // typed values of a network match are taken when the box is left
  EXPECT_EQ(FichasPorJugador, 8);
  Sal();
  EXPECT_EQ(cabeceras, 2);
  EXPECT_EQ(tramas, std::vector<QString>{QStringLiteral("VRT3508")});
  EXPECT_TRUE(ComenzarNuevaPartida);
}

// A rule the Administrador accepts mid-hand is in the work file at once: its
// header alone, the hand left at the turn it was saved at. Nothing is written
// for a match that is not the work file's at its hand (another match in
// memory, as in the set-up; a deal under way), for one a lost connection left
// here, when a new match follows, nor by a Cliente.
TEST_F(Normas, LaRegladelAdministradorVaAlFicheroDeTrabajoSiEsDeLaPartida) {
  const QString ruta = CarpetaDatos + CodigoPartidaRed + QStringLiteral(".ddt");
  const auto fichero = [&] {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const int columna = AjusteDeControl(19)->cabecera.columna;
  Hooks.GrabaPartida = [](const QString& c, vb::Boolean solo) {
    if (solo) {
      GrabaPartida(c, vb::True);
    } else {
      GrabaPartida(c);
    }
  };
  enum class Caso { DeLaPartida, OtraPartida, Repartiendo, Perdida, NuevaPartida, Cliente };
  const struct {
    Caso caso;
    const char* nombre;
  } casos[] = {{Caso::DeLaPartida, "the work file's match"}, {Caso::OtraPartida, "another match in memory"},
               {Caso::Repartiendo, "a deal under way"},       {Caso::Perdida, "a match a lost connection left"},
               {Caso::NuevaPartida, "a new match follows"},   {Caso::Cliente, "a Cliente"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.caso == Caso::NuevaPartida) {
      TresPuestos();  // room for more tiles each
    } else {
      prueba::ReglasParejas();
      NumeroJugadores = 4;
      CargaTextosOpciones();
      FijaLimitesParametros();
    }
    TurnoDeSalida = 1;
    JugarEnRed = vb::True;
    ModoDeJuegoEnRed = 1;
    PartidaRedPerdida = vb::False;
    ComenzarNuevaPartida = vb::False;
    // The network match in the middle of its second hand, as its last turn saved it.
    CodigoPartida = QStringLiteral("202603041510");
    PartidaEnCurso = ManoEnCurso = vb::True;
    ManoFinalizada = vb::False;
    NumeroMano = 2;
    NumeroJugada = 5;
    GrabaPartida(CodigoPartidaRed);
    const QByteArray antes = fichero();
    const QString identidad = LeeIdentidadPartida();
    ASSERT_NE(identidad, QString(18, QLatin1Char('9')));
    ASSERT_EQ(antes.at(columna - 1), '1');
    switch (c.caso) {
      case Caso::OtraPartida: CodigoPartida = QStringLiteral("202603041200"); break;
      case Caso::Repartiendo: ManoEnCurso = vb::False; break;
      case Caso::Perdida: PartidaRedPerdida = vb::True; break;
      case Caso::Cliente: ModoDeJuegoEnRed = 2; break;
      default: break;
    }
    const vb::Integer jugada = NumeroJugada;
    NumeroJugada = 9;  // what memory holds past the save is not written
    contesta.respuestas = {true};
    Abre();
    PulsaSelector(19);
    if (c.caso == Caso::NuevaPartida) Escribe(82, QStringLiteral("8"));  // accepted: a new match
    Sal();
    EXPECT_EQ(ComenzarNuevaPartida, c.caso == Caso::NuevaPartida ? vb::True : vb::False);
    NumeroJugada = jugada;
    const QByteArray despues = fichero();
    if (c.caso != Caso::DeLaPartida) {
      EXPECT_EQ(despues, antes);
      continue;
    }
    EXPECT_EQ(TurnoDeSalida, 2);
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_EQ(despues.at(columna - 1), '2');
    // Only the rule's column of the header changed; the hand is as it was saved.
    QByteArray sinRegla = despues;
    sinRegla[columna - 1] = '1';
    EXPECT_EQ(sinRegla, antes);
    EXPECT_EQ(LeeIdentidadPartida(), identidad);
  }
}

TEST_F(Normas, ElModoIndividualApagaLaVentanaDeAnalisis) {
  MostrarVentanaAnalisis = vb::True;
  Abre();
  PulsaSelector(15);
  Sal();
  EXPECT_EQ(ModoDeJuego, 2);
  EXPECT_FALSE(MostrarVentanaAnalisis);
  EXPECT_FALSE(Mesa().Pic_Analisis.isVisible());
}

// Button 3 of the bar opens the dialog with DialogoAbierto set, and a new
// match follows when the dialog asks for one.
TEST_F(Normas, ElBoton3AbreElDialogo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  CarpetaDatos = dir.path() + "/";
  SaltoLinea = QStringLiteral("\r\n");
  CodigoPartida = CodigoSinPartida;
  ConectaHooksMesa();
  ConectaHooksOpciones();
  // The new match runs until seat 4, played by hand, is to play; it stops there.
  for (int p = 1; p <= 4; ++p) NivelDelJuego(p) = 50;
  ControlDelJuego(4) = 1;
  FichasDelJugador(4) = 2;
  ReiniciaPasosJugador();
  Hooks.ProcesaEventos = [] {
    platform::doEvents();
    if (EsperaJugadorLocal && PartidaEnCurso && JugadorEnTurno == 4) {
      PartidaEnCurso = vb::False;
      EsperaJugadorLocal = vb::False;
    }
  };
  int partidas = 0;
  Hooks.HallaCodigoPartida = [&] {
    ++partidas;
    return HallaCodigoPartida();
  };
  bool abiertoConBandera = false;
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    normas* n = normas::Abierto();
    if (!n || !n->isVisible()) return;
    abiertoConBandera = DialogoAbierto != 0 && n->isShownModal();
    Clic(n->Pic_BotSalir);
  });
  mano.start(5);
  // A count outside its limits, brought back to 7 by the exit: a new match follows.
  FichasPorJugador = 6;
  Clic(Mesa().Pic_Boton(3));
  mano.stop();
  EXPECT_TRUE(abiertoConBandera);
  EXPECT_FALSE(DialogoAbierto);
  EXPECT_EQ(FichasPorJugador, 7);
  EXPECT_EQ(partidas, 1);
  ReiniciaPasosJugador();
}

// The help of the rules, opened by its "?" button over the modal dialog,
// closes with Escape: at once, and after a click in the page, which then
// holds the keys. The dialog stays open under it.
TEST_F(Normas, EscapeCierraLaAyuda) {
  const auto ayuda = []() -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("ayuda") && w->isVisible()) return w;
    return nullptr;
  };
  std::vector<std::string> pasos;
  int fase = 0;
  QTimer mano;
  QObject::connect(&mano, &QTimer::timeout, [&] {
    normas* n = normas::Abierto();
    if (!n || !n->isVisible()) return;
    if (fase == 2) {
      Clic(n->Pic_BotSalir);
      return;
    }
    QWidget* v = ayuda();
    if (!v) {
      Clic(n->Pic_BotAyuda);
      if (!ayuda()) ADD_FAILURE() << "the help did not open";
      return;
    }
    auto* pagina = v->findChild<QTextBrowser*>();
    ASSERT_NE(pagina, nullptr);
    if (fase == 1) {
      // Only the active window's page takes the keys, and the platform makes
      // the help active in its own time: the click waits for that.
      if (!v->isActiveWindow()) {
        v->activateWindow();
        return;
      }
      prueba::Clic(*pagina->viewport(), QPoint(20, 20));
      if (!pagina->hasFocus()) ADD_FAILURE() << "the click left the page without the keys";
    }
    prueba::Tecla(*v, Qt::Key_Escape, QStringLiteral("\x1b"));
    pasos.push_back(std::string(fase == 1 ? "after a click: " : "at once: ") + (ayuda() ? "open" : "closed") +
                    (n->isVisible() ? ", rules open" : ", rules closed"));
    if (ayuda()) ayuda()->close();
    ++fase;
  });
  mano.start(5);
  Clic(Mesa().Pic_Boton(3));
  mano.stop();
  EXPECT_EQ(pasos, (std::vector<std::string>{"at once: closed, rules open", "after a click: closed, rules open"}));
}

}  // namespace

// In network play the Administrador changes a rule every Cliente applies to
// the hand in play by itself only where every Cliente will apply it at the
// same point of the hand: the rules of the count are refused from a hand's
// end until the next hand is dealt (each Cliente decides the end at its own
// "Continuar"), and they and the rules of the lead while a remote seat is in
// turn (its Cliente may have played already); each refusal with its box.
// Before and after, and off the network, they change.
TEST_F(Normas, ElAdministradorSoloCambiaLasReglasDeLaManoDondeTodosLasAplicanIgual) {
  const QString entreJuegos = QStringLiteral(
      "En una partida en red  no se puede modificar este parámetro entre el final de un  juego y el  reparto  del  "
      "siguiente.  Podrá  hacerlo cuando comience el próximo juego.");
  const QString remoto = QStringLiteral(
      "En una partida en red  no se puede modificar este  parámetro  mientras  juega  un jugador remoto.  Podrá  "
      "hacerlo   cuando  juegue  un jugador de este ordenador.");
  struct Caso {
    const char* nombre;
    vb::Boolean red;
    vb::Integer mano, jugada, turno;
    vb::Boolean enCurso, finalizada;
    int motivo;  // 0 changes, 1 between two hands, 2 a remote seat in turn
  };
  const Caso casos[] = {
      {"fin del juego", vb::True, 1, 20, 4, vb::False, vb::True, 1},
      {"reparto del juego siguiente", vb::True, 2, 0, 4, vb::False, vb::False, 1},
      {"turno propio", vb::True, 2, 3, 4, vb::True, vb::False, 0},
      {"turno de un remoto", vb::True, 2, 3, 1, vb::True, vb::False, 2},
      {"salida de un remoto", vb::True, 1, 0, 4, vb::True, vb::False, 2},
      {"primer reparto", vb::True, 1, 0, 4, vb::False, vb::False, 0},
      {"fin del juego sin red", vb::False, 1, 20, 4, vb::False, vb::True, 0},
      {"turno de un remoto sin red", vb::False, 2, 3, 1, vb::True, vb::False, 0},
  };
  const vb::Integer anotacion[] = {10, 15, 16, 17};
  const vb::Integer posiciones[] = {5, 1, 6, 7, 10, 3, 9};  // of 10, 15, 16, 17, 81, 8 and 19 in ReglasIniciales
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::ReglasParejas();
    JugarEnRed = c.red;
    ModoDeJuegoEnRed = 1;
    ControlDelJuego(1) = 3;
    ControlDelJuego(4) = 1;
    PartidaEnCurso = vb::True;
    NumeroMano = c.mano;
    NumeroJugada = c.jugada;
    JugadorEnTurno = c.turno;
    JugadorSalida = 1;  // the leader of a hand whose first play is still to come
    ManoEnCurso = c.enCurso;
    ManoFinalizada = c.finalizada;
    normas& n = Abre();
    EXPECT_EQ(n.Tex_Spin(81).isEnabled(), c.motivo == 0);
    const auto antes = n.ReglasIniciales;
    const vb::Integer empateSale = EnCasoDeEmpateSale;
    contesta.cajas.clear();
    for (const vb::Integer id : anotacion) PulsaSelector(id);
    PulsaFlecha(81, kFlechaArriba);
    PulsaSelector(8);
    PulsaSelector(19);
    PulsaSelector(18);  // a rule no Cliente applies by itself
    EXPECT_NE(EnCasoDeEmpateSale, empateSale);
    int rehusos = 0;
    for (const auto& k : contesta.cajas) {
      if (k.texto != entreJuegos && k.texto != remoto) continue;
      ++rehusos;
      EXPECT_EQ(k.texto, c.motivo == 1 ? entreJuegos : remoto);
      EXPECT_EQ(k.titulo, QStringLiteral("Selección improcedente"));
      EXPECT_EQ(k.lineas, 4);
      EXPECT_EQ(k.botones, 1);
      EXPECT_EQ(k.ayuda, 5100);
    }
    EXPECT_EQ(rehusos, c.motivo == 0 ? 0 : c.motivo == 1 ? 5 : 7);
    const vb::Integer ahora[] = {PuntosQueSeSuman, ModoDeJuego,    ParejaQueSeAnotaLosTantos, GanadorSiHayEmpate,
                                 TantosDeLaPartida, PrimeraManoDeLaPartida, TurnoDeSalida};
    for (int k = 0; k < 7; ++k) {
      const bool rehusada = k < 5 ? c.motivo != 0 : c.motivo == 2;
      EXPECT_EQ(ahora[k] == antes[static_cast<size_t>(posiciones[k])], rehusada) << k;
    }
    Sal();
    dialogo.reset();
  }
}
