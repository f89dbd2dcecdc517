// The panels of the table: the score box in both layouts, the turn box with
// its clock and blink, the game-data panel and its title box, the notice
// panel with its waiting time, and the full redraw of the table.

#include <gtest/gtest.h>

#include <cmath>

#include "avisos.h"
#include "carro.h"
#include "clock.h"
#include "dibujo_carro.h"
#include "dibujo_manos.h"
#include "disposicion_manos.h"
#include "drawing_state.h"
#include "hooks.h"
#include "layout_state.h"
#include "mesa_prueba.h"
#include "panel_datos.h"
#include "partidas_ejemplo.h"
#include "refresca_mesa.h"
#include "reparto_state.h"
#include "table_state.h"
#include "tanteo.h"
#include "turno.h"

namespace {

using platform::Color;
using platform::Surface;

// Black with every channel zero; the turn panel's top and left frame lines are checked against it.
constexpr Color kNegro = 0x000000;

// Box of the pixels of r that differ from `fondo` and that `es` takes for ink.
QRect Tinta(const Surface& s, const Surface& fondo, const QRect& r, const std::function<bool(Color)>& es) {
  // The null QRect grows by union to the bounding box of the ink, so a region without ink comes
  // back empty for isEmpty. Comparing each pixel with `fondo` at the same place keeps the bare
  // button face from counting even when `es` accepts its colour.
  QRect caja;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const Color c = s.point(x, y);
      if (c != fondo.point(x, y) && es(c)) caja |= QRect(x, y, 1, 1);
    }
  return caja;
}

// Red sits in the low byte and blue in bits 16 to 23, so the channel order of a Color literal is
// blue, green, red from the left.
int rojo(Color c) { return c & 0xFF; }
int verde(Color c) { return (c >> 8) & 0xFF; }
int azul(Color c) { return (c >> 16) & 0xFF; }
// Antialiased text: the ink's own hue, whatever its strength.
bool Azulado(Color c) { return azul(c) - std::max(rojo(c), verde(c)) > 60; }
// Pixels that pass Azulado are excluded so that the dark edges of blue digits are not taken for
// black letters.
bool Oscuro(Color c) { return std::max({rojo(c), verde(c), azul(c)}) < 110 && !Azulado(c); }
// The same margin test as Azulado, applied to the green channel; the date text on the data panel
// is found with it.
bool Verdoso(Color c) { return verde(c) - std::max(rojo(c), azul(c)) > 60; }
// Every channel must be above 150, so both white and pale antialiased pixels count.
bool Blanquecino(Color c) { return std::min({rojo(c), verde(c), azul(c)}) > 150; }

// The texts are set up once for the suite. Hooks are cleared before and after each test, so a
// lambda that captures a test's locals is never called after that test ends.
class Paneles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InicializaTextos(); }
  void SetUp() override {
    prueba::PreparaMesa();
    ReiniciaHooks();
  }
  void TearDown() override { ReiniciaHooks(); }
};

// ---------------------------------------------------------------- score box

TEST_F(Paneles, ScoreBoxForPairsCountsOnlyFinishedHands) {
  // The blank button face from the sheet at x 245 is the background that Tinta subtracts, so only
  // what DibujaTanteo painted counts as ink.
  Surface cara(48, 48);
  platform::bitBlt(cara, 0, 0, 48, 48, Mesa().Pic_BmpBoton, 245, 0, platform::RasterOp::SrcCopy);
  const Surface& boton = Mesa().Pic_Boton(6).surface();
  ModoDeJuego = 1;
  SistemaDeAnotacion = 2;
  ParejaQueSeAnotaLosTantos = 1;
  // The third field chooses which total the fourth adds to: pair 1 gets 7 and later 7 + 95 = 102,
  // and pair 2 gets 12.
  ResumenesManos(1) = {1, 2, 1, 7};
  ResumenesManos(2) = {2, 1, 2, 12};
  ResumenesManos(3) = {3, 4, 1, 95};  // the hand in progress
  NumeroMano = 3;
  ManoEnCurso = vb::True;
  DibujaTanteo();
  // While ManoEnCurso is set, hand 3 is skipped, so only the finished hands make up the totals.
  EXPECT_EQ(Tanteo(1), 7);
  EXPECT_EQ(Tanteo(2), 12);
  const QRect azules = Tinta(boton, cara, QRect(0, 0, 48, 48), Azulado);
  const QRect izquierda = Tinta(boton, cara, QRect(0, 0, 22, 48), Azulado);
  const QRect derecha = Tinta(boton, cara, QRect(22, 0, 26, 48), Azulado);
  // The blue totals lie from row 28 down and sit side by side, centred near x 13 and x 30. The
  // dark label lies between rows 10 and 28.
  EXPECT_GE(azules.top(), 28);
  EXPECT_NEAR((izquierda.left() + izquierda.right() + 1) / 2.0, 13, 1.5);
  EXPECT_NEAR((derecha.left() + derecha.right() + 1) / 2.0, 30, 1.5);
  const QRect negro = Tinta(boton, cara, QRect(0, 0, 48, 48), Oscuro);
  EXPECT_GE(negro.top(), 10);
  EXPECT_LT(negro.bottom(), 28);
  // The pairs layout uses bold Arial 9; the seats layout further on uses the same font without
  // bold.
  EXPECT_EQ(boton.font, (platform::FontSpec{QStringLiteral("Arial"), 9, true}));

  // Once the hand is over it counts, and 107 turns both totals into two lines.
  ManoEnCurso = vb::False;
  DibujaTanteo();
  // Once the hand is over, 7 + 95 = 102 is counted for pair 1.
  EXPECT_EQ(Tanteo(1), 102);
  // At rows 11 and 27 each total starts near x 17, with its dark label wholly to the left, between
  // x 5 and 17.
  for (int linea : {11, 27}) {
    const QRect numero = Tinta(boton, cara, QRect(0, linea, 48, 14), Azulado);
    const QRect letra = Tinta(boton, cara, QRect(0, linea, 48, 14), Oscuro);
    EXPECT_NEAR(numero.left(), 17, 1) << "line " << linea;
    EXPECT_GE(letra.left(), 5) << "line " << linea;
    EXPECT_LT(letra.right(), 17) << "line " << linea;
  }
}

// In mode 2 each seat gets a slot: seat 2 at the top, seat 1 on the left, seat 4 at the bottom.
// Seat 3's slot on the right is left without digits.
TEST_F(Paneles, ScoreBoxForSeatsMirrorsTheTable) {
  Surface cara(48, 48);
  platform::bitBlt(cara, 0, 0, 48, 48, Mesa().Pic_BmpBoton, 245, 0, platform::RasterOp::SrcCopy);
  const Surface& boton = Mesa().Pic_Boton(6).surface();
  ModoDeJuego = 2;
  SistemaDeAnotacion = 2;
  for (int p : {1, 2, 4}) EstadoDelJugador(p) = 1;
  EstadoDelJugador(3) = 2;
  ResumenesManos(1) = {1, 4, 0, 120};
  ResumenesManos(2) = {2, 1, 0, 3};
  NumeroMano = 2;
  DibujaTanteo();
  struct Lugar {
    int jugador;
    QRect zona;
    double centro;
  };
  // Each zone's blue ink must exist and be centred within 1.5 px of the given x: 22 for the top
  // and bottom seats, 11 for the left one.
  for (const Lugar& l :
       {Lugar{2, QRect(0, 4, 48, 11), 22}, Lugar{1, QRect(0, 18, 20, 9), 11}, Lugar{4, QRect(0, 34, 48, 14), 22}}) {
    const QRect n = Tinta(boton, cara, l.zona, Azulado);
    ASSERT_FALSE(n.isEmpty()) << "seat " << l.jugador;
    EXPECT_NEAR((n.left() + n.right() + 1) / 2.0, l.centro, 1.5) << "seat " << l.jugador;
  }
  EXPECT_TRUE(Tinta(boton, cara, QRect(26, 24, 22, 10), Azulado).isEmpty()) << "seat 3 takes no part";
  EXPECT_EQ(boton.font, (platform::FontSpec{QStringLiteral("Arial"), 9, false}));
}

// ---------------------------------------------------------------- turn box

// The panel's rows y..y+14 as a centred text in the panel's font would show them.
bool MuestraTexto(int y, const QString& texto, Color fondo) {
  // The expected image is a fresh 79 x 66 surface in the panel's font, with the text centred by
  // integer division. Only columns 2 to 76 are compared, which keeps the frame out of the check.
  const Surface& panel = Mesa().Pic_TexTurno.surface();
  Surface esperado(79, 66, fondo);
  esperado.font = panel.font;
  esperado.foreColor = 0x00FFFF;
  esperado.currentX = (79 - esperado.textWidth(texto)) / 2;
  esperado.currentY = y;
  esperado.print(texto);
  for (int j = y; j < y + 15; ++j)
    for (int x = 2; x < 77; ++x)
      if (panel.point(x, j) != esperado.point(x, j)) return false;
  return true;
}

// t - floor(t) gives the fractional part, which stays in [0, 1) for negative t too.
float fraccion(float t) { return t - std::floor(t); }

// Waits until the clock's fraction of a second lies in [desde, hasta).
void esperaFraccion(float desde, float hasta) {
  // The blink phase depends on the fraction of the current second, so drawing must start inside a
  // known window. This busy-waits on the real clock with no timeout.
  while (fraccion(platform::secondsSinceMidnight()) < desde || fraccion(platform::secondsSinceMidnight()) >= hasta) {
  }
}

// An elapsed time of 75.5 s shows as "1:15", 600.5 s as "10:00" and 5.5 s as "0:05", with seconds
// always two digits. A start 100 s in the future shows "0:00". The half second keeps truncation
// away from a second boundary.
TEST_F(Paneles, TurnBoxSaysWhoIsAwaitedAndForHowLong) {
  VentanaMesa& mesa = Mesa();
  // With no match in progress the panel is hidden.
  DibujaTurno();
  EXPECT_FALSE(mesa.Pic_TexTurno.visible()) << "no match in progress";

  PartidaEnCurso = vb::True;
  // The padded name is shown trimmed as "Ana".
  NombresJugadores(3) = QStringLiteral("  Ana    ");
  JugadorEnTurno = 3;
  struct Caso {
    float hace;
    const char* texto;
  };
  for (const Caso& c : {Caso{75.5f, "1:15"}, Caso{5.5f, "0:05"}, Caso{600.5f, "10:00"}, Caso{-100, "0:00"}}) {
    esperaFraccion(0.0f, 0.1f);  // seats other than 4 never blink
    // InicioEspera is set just after the wait, so the elapsed time is c.hace while the clock is
    // still early in its second.
    InicioEspera = platform::secondsSinceMidnight() - c.hace;
    DibujaTurno();
    EXPECT_TRUE(MuestraTexto(47, QString::fromUtf8(c.texto), 0x800000)) << c.texto;
  }
  EXPECT_TRUE(MuestraTexto(32, QStringLiteral("Ana"), 0x800000));
  EXPECT_TRUE(mesa.Pic_TexTurno.visible());
  // The panel sits at x 6, 15 px above the continue button, 79 x 66 in size. AnchoArea and
  // AltoArea are left holding that size.
  EXPECT_EQ(
      QRect(mesa.Pic_TexTurno.left(), mesa.Pic_TexTurno.top(), mesa.Pic_TexTurno.width(), mesa.Pic_TexTurno.height()),
      QRect(6, mesa.Pic_BotContinuar.top() - 15, 79, 66));
  EXPECT_EQ(AnchoArea, 79);
  EXPECT_EQ(AltoArea, 66);
  const Surface& s = mesa.Pic_TexTurno.surface();
  // The corner just inside the frame takes the background, the right and bottom edges get a light
  // line, and the top and left edges are black.
  EXPECT_EQ(s.point(76, 63), 0x800000);
  EXPECT_EQ(s.point(78, 30), 0xFFFF00);
  EXPECT_EQ(s.point(30, 65), 0xFFFF00);
  EXPECT_EQ(s.point(30, 0), kNegro);
  EXPECT_EQ(s.point(0, 30), kNegro);

  // Seat 4: green tones, and the texts vanish for the first fifth of every second.
  JugadorEnTurno = 4;
  NombresJugadores(4) = QStringLiteral("Usted");
  InicioEspera = platform::secondsSinceMidnight();
  // Between 0.3 and 0.8 of a second the texts are shown; the 0.0 to 0.15 window further on falls
  // inside the blank fifth.
  esperaFraccion(0.3f, 0.8f);
  DibujaTurno();
  EXPECT_EQ(s.point(76, 63), 0x008000);
  EXPECT_EQ(s.point(78, 30), 0x00FF00);
  EXPECT_TRUE(MuestraTexto(32, QStringLiteral("Usted"), 0x008000));
  esperaFraccion(0.0f, 0.15f);
  DibujaTurno();
  // In the blank phase the whole interior, from (1, 1) at 77 x 64, is expected to hold the seat-4
  // background.
  EXPECT_EQ(prueba::Caja(s, QRect(1, 1, 77, 64), 0x008000), QRect(1, 1, 77, 64)) << "blank panel";
}

// ---------------------------------------------------------------- game-data panel

TEST_F(Paneles, DataPanelForEachKindOfMatch) {
  VentanaMesa& mesa = Mesa();
  const Surface& panel = mesa.Pic_DatosPartida.surface();
  platform::TextBox& titulo = mesa.Txt_DPTitulo;
  // This compares the 9 x 27 arrow drawn at (1, 9) with the sheet cell at x. The cell at 297 means
  // closed and the one at 287 means open.
  auto flecha = [&](int x) {
    Surface hoja(9, 27);
    platform::bitBlt(hoja, 0, 0, 9, 27, mesa.Pic_BmpVario, x, 0, platform::RasterOp::SrcCopy);
    for (int j = 0; j < 27; ++j)
      for (int i = 0; i < 9; ++i)
        if (panel.point(1 + i, 9 + j) != hoja.point(i, j)) return false;
    return true;
  };
  // The background is a plain surface in the panel colour, so Tinta finds the green date digits in
  // an 11-row band starting at y. Its left edge shows where the date begins.
  auto fecha = [&](int y) { return Tinta(panel, Surface(231, 45, 0x4060C0), QRect(11, y, 219, 11), Verdoso); };

  // With no match, the title box stays hidden and whitish text still fills the rows at y 2, 15 and
  // 28.
  DibujaDatosPartida();
  EXPECT_FALSE(titulo.visible());
  EXPECT_TRUE(flecha(297)) << "closed";
  for (int y : {2, 15, 28})
    EXPECT_FALSE(Tinta(panel, Surface(231, 45, 0x4060C0), QRect(11, y, 200, 11), Blanquecino).isEmpty());

  PartidaEnCurso = vb::True;
  PanelDatosDesplegado = vb::True;
  CodigoPartida = QStringLiteral("202406151930");
  // A title of 30 blanks gives empty text. The box then takes a colour unlike the panel's, while a
  // real title further on gets the panel colour 0x4060C0.
  TituloPartida = QString(30, QLatin1Char(' '));
  DibujaDatosPartida();
  EXPECT_TRUE(flecha(287)) << "open";
  EXPECT_TRUE(titulo.visible());
  EXPECT_EQ(QRect(titulo.left(), titulo.top(), titulo.width(), titulo.height()), QRect(11, 22, 210, 13));
  EXPECT_EQ(titulo.backColor(), 0x4871CF);
  EXPECT_EQ(titulo.text(), QString());
  EXPECT_EQ(titulo.fontSpec().points, 8);
  EXPECT_NEAR(fecha(6).left(), 56, 1);

  // Spaces are trimmed from both ends of the padded title.
  TituloPartida = QStringLiteral("  Liga del jueves").leftJustified(30);
  DibujaDatosPartida();
  EXPECT_EQ(titulo.text(), QStringLiteral("Liga del jueves"));
  EXPECT_EQ(titulo.backColor(), 0x4060C0);

  // While a match is being modified, the title moves up to y 15. The current date uses row 2, and
  // the archived date uses row 28, starting near x 97 after a whitish label from x 12.
  ModificandoPartida = vb::True;
  CodigoOriginal = QStringLiteral("202311041745");
  DibujaDatosPartida();
  EXPECT_EQ(titulo.top(), 15);
  EXPECT_NEAR(fecha(2).left(), 56, 1);
  EXPECT_NEAR(fecha(28).left(), 97, 1) << "the archived match's date";
  EXPECT_NEAR(Tinta(panel, Surface(231, 45, 0x4060C0), QRect(0, 28, 96, 11), Blanquecino).left(), 12, 1);

  // An imported match moves up too; a code that is no date shows blanks.
  ModificandoPartida = vb::False;
  PartidaImportada = vb::True;
  // A code that reads as no date leaves the date row with no green ink at all.
  CodigoPartida = QStringLiteral("000000000000");
  DibujaDatosPartida();
  EXPECT_EQ(titulo.top(), 15);
  EXPECT_TRUE(fecha(2).isEmpty());
}

// ---------------------------------------------------------------- notice panel

TEST_F(Paneles, NoticeShowsTheWaitingTimeOncePerSecond) {
  // A wait of 60.5 s gives "1 minuto y 0 segundos." in the singular. A start 100 s ahead is taken
  // as begun the day before: 86400 - 100 = 86300 = 1438 × 60 + 20.
  VentanaMesa& mesa = Mesa();
  struct Caso {
    float hace;
    const char* linea;
  };
  for (const Caso& c : {Caso{0.2f, "0 segundos."}, Caso{9.5f, "9 segundos."}, Caso{60.5f, "1 minuto y 0 segundos."},
                        Caso{125.5f, "2 minutos y 5 segundos."},
                        Caso{-100, "1438 minutos y 20 segundos."}}) {  // begun before midnight: 86300 s
    mesa.Pic_Info.setVisible(false);
    // SegundosEspera at -1 forces a redraw. Without it, a call in the same second as the last
    // shown one is skipped.
    SegundosEspera = -1;
    InicioEspera = platform::secondsSinceMidnight() - c.hace;
    QString mensaje = QStringLiteral("Espere.");
    MuestraAviso(QStringLiteral("Juego en red"), mensaje, 5);
    // MuestraAviso appends the waiting line to the caller's message in place, after CRLF and an
    // indent, and shows that same text.
    EXPECT_EQ(mensaje, QStringLiteral("Espere.\r\n            Tiempo de espera: ") + QString::fromUtf8(c.linea));
    EXPECT_EQ(mesa.Tex_Mensaje.caption(), mensaje);
    EXPECT_TRUE(mesa.Pic_Info.visible());
  }

  // Within the same second nothing changes, not even the caller's message.
  QString otro = QStringLiteral("Otro");
  // This relies on running within the same second as the last loop pass; nothing is redrawn and
  // the message argument is left as it was.
  MuestraAviso(QStringLiteral("Otro título"), otro, 2);
  EXPECT_EQ(otro, QStringLiteral("Otro"));
  EXPECT_EQ(mesa.Tex_Titulo.caption(), QStringLiteral("Juego en red"));
}

TEST_F(Paneles, NoticeIsLaidOutOnItsFirstShowingOnly) {
  VentanaMesa& mesa = Mesa();
  SegundosEspera = -1;
  InicioEspera = platform::secondsSinceMidnight();
  QString mensaje = QStringLiteral("Espere.");
  MuestraAviso(QStringLiteral("Primero"), mensaje, 5);
  const platform::PictureBox& panel = mesa.Pic_Info;
  // The panel is centred by rounding with cint, e.g. (934 - 440) / 2 = 247.
  const QRect lugar(vb::cint((AnchoMesa - 440) / 2.0), vb::cint((AltoMesa - 149) / 2.0), 440, 149);
  EXPECT_EQ(QRect(panel.left(), panel.top(), panel.width(), panel.height()), lugar);
  EXPECT_EQ(QRect(mesa.Tex_Titulo.left(), mesa.Tex_Titulo.top(), mesa.Tex_Titulo.width(), mesa.Tex_Titulo.height()),
            QRect(20, 15, 400, 22));
  EXPECT_EQ(QRect(mesa.Tex_Mensaje.left(), mesa.Tex_Mensaje.top(), mesa.Tex_Mensaje.width(), mesa.Tex_Mensaje.height()),
            QRect(20, 50, 400, 83));
  const Surface& s = panel.surface();
  // The outer frame is raised. Each text box's frame is sunken: grey at top and left, white at
  // bottom and right.
  EXPECT_EQ(s.point(1, 70), 0xFFFFFF);  // raised: white left and top
  EXPECT_EQ(s.point(200, 1), 0xFFFFFF);
  EXPECT_EQ(s.point(439, 70), 0x808080);  // grey right and bottom
  EXPECT_EQ(s.point(200, 148), 0x808080);
  EXPECT_EQ(s.point(14, 20), 0x808080);  // the title's sunken frame, (14, 14) to (425, 38)
  EXPECT_EQ(s.point(200, 14), 0x808080);
  EXPECT_EQ(s.point(200, 38), 0xFFFFFF);
  EXPECT_EQ(s.point(425, 20), 0xFFFFFF);
  EXPECT_EQ(s.point(14, 100), 0x808080);  // the message's, (14, 49) to (425, 134)
  EXPECT_EQ(s.point(200, 134), 0xFFFFFF);

  // Shown again with other lines and title: the place stays, the texts change.
  SegundosEspera = -1;
  QString otro = QStringLiteral("Otro");
  MuestraAviso(QStringLiteral("Segundo"), otro, 2);
  EXPECT_EQ(QRect(panel.left(), panel.top(), panel.width(), panel.height()), lugar);
  EXPECT_EQ(mesa.Tex_Titulo.caption(), QStringLiteral("Segundo"));
}

// ---------------------------------------------------------------- full redraw

TEST_F(Paneles, FullRedrawWithoutAHand) {
  VentanaMesa& mesa = Mesa();
  int grabadora = 0;
  // The hook counts the calls and checks that ModoGrabadora is already 2 when the recorder is
  // drawn.
  Hooks.DibujaGrabadora = [&] {
    ++grabadora;
    EXPECT_EQ(ModoGrabadora, 2);
  };
  Hooks.DecideVentanaAnalisis = [] { return vb::True; };
  mesa.Ima_FlechaIzq.setVisible(true);
  mesa.Ima_FlechaDer.setVisible(true);
  mesa.Txt_DPTitulo.setVisible(true);
  MostrarBotonColorearFichas = vb::True;
  ModoDeJuego = 1;
  NumeroJugada = 5;
  RefrescaMesa();
  EXPECT_TRUE(prueba::ComoTapiz(QRect(0, 0, AnchoMesa, AltoMesa))) << "no tile, hand or boneyard";
  EXPECT_FALSE(mesa.Pic_Grabadora.visible());
  EXPECT_EQ(grabadora, 1);
  EXPECT_TRUE(mesa.Pic_Analisis.visible());
  EXPECT_FALSE(mesa.Ima_FlechaIzq.visible());
  EXPECT_FALSE(mesa.Ima_FlechaDer.visible());
  EXPECT_FALSE(mesa.Txt_DPTitulo.visible()) << "the data panel drawn for no match";
  EXPECT_TRUE(mesa.Pic_BotoneraColorear.visible());
  // Counting the pixels that differ from the blank face at x 245 shows the score box was painted
  // even without a hand.
  int tanteo = 0;  // the score box was drawn on the blank face
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      tanteo += mesa.Pic_Boton(6).surface().point(x, y) != mesa.Pic_BmpBoton.point(245 + x, y);
  EXPECT_GT(tanteo, 20);

  // Without the analysis hook and the colouring option, both panels are hidden again.
  MostrarBotonColorearFichas = vb::False;
  Hooks.DecideVentanaAnalisis = nullptr;
  RefrescaMesa();
  EXPECT_FALSE(mesa.Pic_BotoneraColorear.visible());
  EXPECT_FALSE(mesa.Pic_Analisis.visible());
}

TEST_F(Paneles, FullRedrawOfAHandInProgress) {
  VentanaMesa& mesa = Mesa();
  ejemplo::Reparte({1, 2, 4}, 7, 6);
  FichasDelJugador(2) = 2;
  NumeroJugada = 1;  // the lead is to come
  Hooks.DibujaGrabadora = [] {};
  RefrescaMesa();
  EXPECT_FALSE(mesa.Pic_Grabadora.visible()) << "no play made yet";
  // HallaZonaMano leaves seat 2's hand area in OrigenX, OrigenY, AnchoArea and AltoArea, which the
  // next check reads.
  HallaZonaMano(2);
  EXPECT_FALSE(prueba::ComoTapiz(QRect(OrigenX, OrigenY, AnchoArea, AltoArea))) << "seat 2's hand";
  EXPECT_FALSE(prueba::ComoTapiz(QRect(PosicionesMonton(1).X, PosicionesMonton(1).Y, 25, 49))) << "the boneyard";

  // The table picture is cleared, so whatever is not cloth afterwards was painted by RefrescaMesa.
  prueba::Tabla().clear();
  NumeroJugada = 0;
  ejemplo::JuegaTurnos(3);
  RefrescaMesa();
  EXPECT_TRUE(mesa.Pic_Grabadora.visible());
  const RectanguloCarro r = RectangulosCarro(1);
  EXPECT_FALSE(prueba::ComoTapiz(QRect(r.X, r.Y, r.Ancho, r.Alto))) << "the lead";
  EXPECT_TRUE(prueba::ComoTapiz(QRect(ManoEsteBorde, ManoNorteBorde + 1, 49, 40))) << "seat 3 takes no part";

  // Every tile drawn: the boneyard is left alone.
  FichasEnMonton = 0;
  prueba::Tabla().clear();
  RefrescaMesa();
  EXPECT_TRUE(prueba::ComoTapiz(QRect(PosicionesMonton(1).X, PosicionesMonton(1).Y, 25, 49)));

  JugarEnRed = vb::True;
  RefrescaMesa();
  EXPECT_FALSE(mesa.Pic_Grabadora.visible()) << "never in a network match";
}

// The full redraw draws the players' labels once, with the last hand, yet the
// table comes out as when every hand draws them all: with tile colouring on,
// hands standing and lying, hidden and shown.
TEST_F(Paneles, FullRedrawShowsTheLabelsAsEveryHandDrawingThemWould) {
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  FichasDelJugador(1) = 2;
  FichasDelJugador(3) = 1;
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
  ColorearFichas = vb::True;
  ejemplo::JuegaTurnos(9);
  Hooks.DibujaGrabadora = [] {};
  prueba::Tabla().clear();
  RefrescaMesa();
  // This is the image of one full redraw. Drawing the played tiles (NumeroJugada - 1 of them) and
  // every hand by hand must give the same image, pixel for pixel.
  const QImage unaVez = prueba::Tabla().image().copy();

  prueba::Tabla().clear();
  CalculaPosicionesCarro(static_cast<vb::Integer>(NumeroJugada - 1));
  DibujaFichasMesa(static_cast<vb::Integer>(NumeroJugada - 1));
  for (vb::Integer p = 1; p <= 4; ++p) DibujaMano(p);
  EXPECT_TRUE(prueba::Tabla().image() == unaVez);
}

}  // namespace
