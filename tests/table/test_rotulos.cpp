// The players' labels (compact boxes and strips, their places, colours and
// letters) and the grid of a manual deal.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "disposicion_manos.h"
#include "drawing_state.h"
#include "etiquetas.h"
#include "layout_state.h"
#include "mesa_prueba.h"
#include "primitivas.h"
#include "rejilla_reparto.h"
#include "reparto_state.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"

namespace {

using platform::Color;
using platform::Surface;
using prueba::Tabla;

constexpr Color kMarron = 0x4060C0;
constexpr Color kSalmon = 0x7C9CFC;
constexpr Color kMarronOscuro = 0x042484;
// The ground painted under the grid before drawing, so any cell centre that is no longer this
// colour afterwards was drawn over.
constexpr Color kMagenta = 0xFF00FF;

// Adds the absolute differences of the three low bytes, giving 0 to 765. Every channel is weighed
// the same, so byte order does not matter for telling whether a pixel is nearer the ink or the
// fill. For example, 0x000000 against 0x00FFFF gives 510.
int distancia(Color a, Color b) {
  int d = 0;
  for (int k = 0; k < 24; k += 8) d += std::abs(((a >> k) & 0xFF) - ((b >> k) & 0xFF));
  return d;
}

// Fixture for the label tests. Any test may call SetUp again to reset the four seats between cases
// within one test.
class Rotulos : public ::testing::Test {
 protected:
  // gtest runs this once for the whole suite, before the first SetUp.
  static void SetUpTestSuite() { InicializaTextos(); }
  // All four seats get the same state, tiles value and 7 hand slots, so any difference between
  // seats comes only from what a test changes afterwards. Slot 0 of the names is never read,
  // because seats count from 1.
  void SetUp() override {
    prueba::PreparaMesa();
    NumeroJugadores = 4;
    const char* nombres[5] = {"", "Marta", "Pedro", "Lucía", "Usted"};
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      FichasDelJugador(p) = 2;  // face up: no hand stands but seat 4's
      HuecosMano(p) = 7;
      NombresJugadores(p) = QString::fromUtf8(nombres[p]);
    }
  }
  // The 49 x 15 box each seat's label should occupy, placed from the layout globals that
  // CalculaDisposicionManos sets. Any seat other than 1 to 3 gets seat 4's box. With QRect(x, y,
  // w, h), right() is x + 48 and bottom() is y + 14.
  static QRect caja(int p) {
    switch (p) {
      case 1:
        return QRect(0, ManoOesteInicio - 28, 49, 15);
      case 2:
        return QRect(ManoNorteFin + 1, 13, 49, 15);
      case 3:
        return QRect(ManoEsteBorde, ManoEsteInicio - 28, 49, 15);
      default:
        return QRect(ManoSurFin + 8, AltoMesa - 28, 49, 15);
    }
  }
  // Pixels inside the box's frame that are not its fill: the name.
  static QRect letras(const QRect& c, Color fondo) {
    // Scans strictly inside the one-pixel frame and unions one-pixel rectangles. The result is the
    // bounding box of every pixel that differs from the fill, and it is empty if nothing was
    // written.
    QRect r;
    for (int y = c.top() + 1; y < c.bottom(); ++y)
      for (int x = c.left() + 1; x < c.right(); ++x)
        if (Tabla().point(x, y) != fondo) r |= QRect(x, y, 1, 1);
    return r;
  }
};

TEST_F(Rotulos, CompactBoxesBesideEachHand) {
  // Runs twice, with plain boxes and then with seat-coloured ones. The layout is recomputed and
  // the table cleared on each pass, so no pixel from the first pass can satisfy the second.
  for (bool colores : {false, true}) {
    ColorearFichas = vb::toBool(colores);
    CalculaDisposicionManos();
    ASSERT_TRUE(ManoDePie(4));  // seat 4 of four stands, and face up it takes a compact box
    Tabla().clear();
    DibujaRotulosJugadores();
    for (int p = 1; p <= 4; ++p) {
      const QRect c = caja(p);
      const Color fondo = colores ? static_cast<Color>(ColoresJugadores(p)) : kMarron;
      // These four samples require a dark top and left edge and a light right and bottom edge.
      // Each probe sits on one edge away from the other corners.
      EXPECT_EQ(Tabla().point(c.left(), c.top()), kMarronOscuro) << "seat " << p;
      EXPECT_EQ(Tabla().point(c.left(), c.bottom() - 1), kMarronOscuro) << "seat " << p;
      EXPECT_EQ(Tabla().point(c.right(), c.top() + 5), kSalmon) << "seat " << p;
      EXPECT_EQ(Tabla().point(c.left() + 30, c.bottom()), kSalmon) << "seat " << p;
      EXPECT_EQ(Tabla().point(c.left() + 1, c.top() + 1), fondo) << "seat " << p;
      const QRect nombre = letras(c, fondo);
      EXPECT_FALSE(nombre.isEmpty()) << "seat " << p;
      // Centred in the box: the margins differ by the rounding and the glyphs' bearings only.
      EXPECT_LE(std::abs((nombre.left() - c.left()) - (c.right() - nombre.right())), 3) << "seat " << p;
      int tinta = 0;  // yellow on brown, black on the seat colour: pixels nearer the ink than the fill
      const Color ink = colores ? 0x000000 : 0x00FFFF;
      for (int y = nombre.top(); y <= nombre.bottom(); ++y)
        for (int x = nombre.left(); x <= nombre.right(); ++x)
          tinta += distancia(Tabla().point(x, y), ink) < distancia(Tabla().point(x, y), fondo);
      EXPECT_GT(tinta, 3) << "seat " << p << (colores ? " coloured" : "");
    }
  }
  // Checked after both passes: the font left set on the table is the bold 9-point label font.
  EXPECT_EQ(Tabla().font, (platform::FontSpec{QStringLiteral("Arial"), 9, true}));
}

TEST_F(Rotulos, ALongNameIsCutToTheBoxAndASeatOutGetsNone) {
  // Seat 2's name cannot fit, seat 3's name is padded with spaces on both sides, and seat 1 is
  // given state 2, after which its box area is expected to look like bare cloth.
  NombresJugadores(2) = QStringLiteral("WWWWWWWWW");
  NombresJugadores(3) = QStringLiteral("   Al    ");
  EstadoDelJugador(1) = 2;
  CalculaDisposicionManos();
  Tabla().clear();
  DibujaRotulosJugadores();
  const QRect largo = letras(caja(2), kMarron);
  EXPECT_LE(largo.width(), 46);
  EXPECT_GE(largo.width(), 30) << "cut, not emptied";
  const QRect corto = letras(caja(3), kMarron);
  // This uses the same 3-pixel centring tolerance as the first test. If the padding spaces were
  // drawn, the visible letters would shift off centre and fail this check.
  EXPECT_LE(std::abs((corto.left() - caja(3).left()) - (caja(3).right() - corto.right())), 3)
      << "trimmed, then centred";
  EXPECT_TRUE(prueba::ComoTapiz(caja(1)));
}

// The default names fit their compact boxes whole, seat number included:
// drawn, each is as wide as "Jugador8" drawn alone, not as "Jugador".
TEST_F(Rotulos, TheDefaultNamesFitTheirBoxesWhole) {
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QStringLiteral("Jugador%1").arg(p);
  CalculaDisposicionManos();
  Tabla().clear();
  DibujaRotulosJugadores();
  // The reference width is measured by drawing the name on a scratch 100 x 20 surface with the
  // same ink and fill. Drawing starts at x = 10, so no glyph is clipped on the left. The width is
  // the span of every non-fill pixel.
  Surface muestra(100, 20);
  muestra.font = platform::FontSpec{QStringLiteral("Arial"), 8.25, false};
  muestra.foreColor = 0x00FFFF;
  muestra.backColor = kMarron;
  muestra.box(0, 0, 99, 19, kMarron, true);
  muestra.currentX = 10;
  muestra.currentY = 2;
  muestra.print(QStringLiteral("Jugador8"));
  QRect entero;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x)
      if (muestra.point(x, y) != kMarron) entero |= QRect(x, y, 1, 1);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(letras(caja(p), kMarron).width(), entero.width()) << "seat " << p;
}

// A strip drawn as the letters' rule gives: start is where the first cell begins.
void tira(Surface& s, int x0, int y0, bool vertical, int inicio, const QString& nombre) {
  // With inclusive box corners, a strip covers 18 x 124 pixels, or 124 x 18 when horizontal, which
  // matches the rectangle compared in the test. The dark lines are drawn last, so they overwrite
  // the light outline on the top and left edges.
  const int w = vertical ? 17 : 123, h = vertical ? 123 : 17;
  s.box(x0, y0, x0 + w, y0 + h, kMarron, true);
  s.box(x0, y0, x0 + w, y0 + h, kSalmon, false);
  s.line(x0, y0, x0 + w, y0, kMarronOscuro);
  s.line(x0, y0, x0, y0 + h, kMarronOscuro);
  s.font = platform::FontSpec{QStringLiteral("Arial"), 9, true};
  s.foreColor = 0x00FFFF;
  // Exactly nine 13-pixel cells are drawn. Letters past the ninth never appear, and mid returns an
  // empty string past the end of a shorter name.
  for (int k = 1; k <= 9; ++k) {
    const QString letra = nombre.mid(k - 1, 1);
    const double lw = s.textWidth(letra);
    if (vertical) {
      // A vertical cell centres the letter in a 10-pixel band that starts at x0 + 5. For example,
      // a 6-pixel letter gives (10 - 6) / 2 = 2, so it lands at x0 + 7. A letter wider than 10
      // pixels is pinned at x0 + 4.
      s.currentX = lw > 10 ? x0 + 4 : x0 + 5 + vb::cint(10 - lw) / 2;
      s.currentY = inicio + 13 * (k - 1);
    } else {
      // A horizontal cell's centre is 10 pixels past the cell start. For example, an 8-pixel
      // letter starts at cell start + 10 - 4 = cell start + 6.
      s.currentX = inicio + 13 * (k - 1) + 10 - vb::cint(lw) / 2;
      s.currentY = y0 + 1;
    }
    s.print(letra);
  }
}

TEST_F(Rotulos, StripsSpellTheNameCentredOnTheMiddleLine) {
  struct Caso {
    int jugador;
    const char* nombre;
    int antesDelCentro;  // where the first cell starts, before the centre line
  };
  const Caso casos[] = {
      {2, "Pedro", 34},                       // half of 5 x 13 = 32.5 goes to 32
      {4, "Ramiro A.", 60},                   // seat 4 hidden and standing: 58.5 goes to 58
      {1, "Mercedes", 54},   {3, "WiW", 22},  // a wide letter stands at the strip's left
      {2, "Bartolomeo", 67},                  // ten letters centred, but the tenth is not written
  };
  for (const Caso& c : casos) {
    SetUp();
    // A tiles value of 1 is what makes ManoDePie true here, as the assertion below checks. The
    // fixture's value of 2 gives compact boxes instead.
    FichasDelJugador(c.jugador) = 1;
    NombresJugadores(c.jugador) = QString::fromUtf8(c.nombre);
    CalculaDisposicionManos();
    ASSERT_TRUE(ManoDePie(c.jugador)) << c.nombre;
    Tabla().clear();
    DibujaRotulosJugadores();
    const bool vertical = c.jugador == 1 || c.jugador == 3;
    // Side strips sit 2 pixels from the left edge or 20 from the right edge. Top and bottom strips
    // sit at y 2 or AltoMesa - 19. Each strip spans 62 pixels on either side of the table's centre
    // line.
    const int x0 = c.jugador == 1 ? 2 : c.jugador == 3 ? AnchoMesa - 20 : CentroMesaX - 62;
    const int y0 = c.jugador == 2 ? 2 : c.jugador == 4 ? AltoMesa - 19 : CentroMesaY - 62;
    // For example, "Pedro" on seat 2 starts its first cell 34 pixels before CentroMesaX.
    const int inicio = (vertical ? CentroMesaY : CentroMesaX) - c.antesDelCentro;
    const QRect r(x0, y0, vertical ? 18 : 124, vertical ? 124 : 18);
    EXPECT_EQ(
        prueba::DiferenciasCon(r, [&](Surface& s) { tira(s, x0, y0, vertical, inicio, QString::fromUtf8(c.nombre)); }),
        0)
        << c.nombre;
  }
}

// ---------------------------------------------------------------- the manual-deal grid

class Rejilla : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::PreparaMesa();
    // Every tile with its high face h from 0 to 6 and low face l up to h is marked as still to
    // deal: 1 + 2 + ... + 7 = 28 tiles.
    RepartiendoManual = vb::True;
    for (int h = 0; h <= 6; ++h)
      for (int l = 0; l <= h; ++l) FichasPorRepartir(h, l) = vb::True;
  }
  // Rows are 57 pixels apart by high face and columns are 39 pixels apart by low face, so the
  // tiles form a lower triangle. The last cell ends at 6 * 39 + 25 = 259 by 6 * 57 + 49 = 391,
  // which is exactly what the magenta box of 258 by 390 with inclusive corners covers.
  static QRect celda(int h, int l) { return QRect(OrigenRepartoX + 39 * l, OrigenRepartoY + 57 * h, 25, 49); }
  static int diferenciasCelda(int h, int l, bool conFicha, bool marcada) {
    const QRect c = celda(h, l);
    // When conFicha is false, the reference draws nothing in the cell, so the drawn cell must
    // match the reference untouched.
    return prueba::DiferenciasCon(c, [&](Surface& s) {
      if (conFicha)
        DibujaFichaPequena(s, static_cast<vb::Integer>(h), static_cast<vb::Integer>(l), c.x(), c.y(), 2,
                           vb::toBool(marcada));
    });
  }
};

TEST_F(Rejilla, EveryTileInItsCellOfTheTriangle) {
  Tabla().box(OrigenRepartoX, OrigenRepartoY, OrigenRepartoX + 258, OrigenRepartoY + 390, kMagenta, true);
  DibujaFichasReparto(vb::False);
  for (int h = 0; h <= 6; ++h)
    for (int l = 0; l <= h; ++l) EXPECT_EQ(diferenciasCelda(h, l, true, false), 0) << h << "-" << l;
  // The cells above the diagonal are never touched.
  EXPECT_EQ(Tabla().point(celda(0, 1).center().x(), celda(0, 1).center().y()), kMagenta);
}

TEST_F(Rejilla, TakenMarkedAndCarriedTiles) {
  // Tile 6-6 is taken out of the deal, while tiles 5-2 and 3-0 are marked.
  FichasPorRepartir(6, 6) = vb::False;  // dealt into a hand
  FichaMarcadaReparto(HallaIndiceFicha(5, 2)) = vb::True;
  FichaMarcadaReparto(HallaIndiceFicha(3, 0)) = vb::True;
  DibujaFichasReparto(vb::False);
  EXPECT_EQ(diferenciasCelda(6, 6, false, false), 0) << "a dealt tile leaves its cell showing the cloth";
  EXPECT_EQ(diferenciasCelda(5, 2, true, true), 0) << "a marked tile in negative";

  // While a carry is in progress, every marked tile leaves its cell empty, and the unmarked
  // neighbour 3-1 is still drawn.
  ArrastrandoReparto = vb::True;
  DibujaFichasReparto(vb::False);
  EXPECT_EQ(diferenciasCelda(5, 2, false, false), 0) << "carried: the cell is empty";
  EXPECT_EQ(diferenciasCelda(3, 0, false, false), 0);
  EXPECT_EQ(diferenciasCelda(3, 1, true, false), 0);

  // The carry is cancelled and the marks cleared: drawn again, unmarked.
  ArrastrandoReparto = vb::False;
  FichaMarcadaReparto.fill(vb::False);
  DibujaFichasReparto(vb::False);
  EXPECT_EQ(diferenciasCelda(5, 2, true, false), 0);
}

TEST_F(Rejilla, WithSoundTheGridBuildsUpOneCellPerSound) {
  // A stub audio output. Each time it plays, it counts how many of the 28 cell centres have left
  // magenta, so the recorded list must read 1, 2, ..., 28.
  struct Escucha : SalidaAudio {
    std::function<void()> alSonar;
    void detiene() override {}
    void reproduce(const QByteArray&) override { alSonar(); }
  };
  Tabla().box(OrigenRepartoX, OrigenRepartoY, OrigenRepartoX + 258, OrigenRepartoY + 390, kMagenta, true);
  auto escucha = std::make_unique<Escucha>();
  std::vector<int> dibujadas;  // cells drawn over at each sound
  escucha->alSonar = [&] {
    int n = 0;
    for (vb::Integer t = 1; t <= 28; ++t) {
      const QPoint centro = celda(HallaCaraMayor(t), HallaCaraMenor(t)).center();
      n += Tabla().point(centro.x(), centro.y()) != kMagenta;
    }
    dibujadas.push_back(n);
  };
  // The stub's callback holds the local vector by reference. The output is reset to null before
  // the test returns, so nothing can reach that vector after it is gone.
  FijaSalidaAudio(std::move(escucha));
  Sonido = vb::True;
  {
    // The test clock exists only for the drawing call, inside this block.
    prueba::RelojDePrueba reloj;
    DibujaFichasReparto(vb::True);
  }
  FijaSalidaAudio(nullptr);
  std::vector<int> esperadas;
  for (int n = 1; n <= 28; ++n) esperadas.push_back(n);
  EXPECT_EQ(dibujadas, esperadas);
}

}  // namespace
