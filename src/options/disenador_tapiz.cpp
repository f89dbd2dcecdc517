// The table-cloth designer of the personalisation dialog: a panel over the
// whole dialog with the design type, twelve material thumbnails, a palette of
// 216 plain colours, the strength of the tint and a sample with a tile lying
// on it. Leaving the panel repaints the table's cloth when it changed.

#include <algorithm>

#include "ayuda.h"
#include "botones_dialogo.h"
#include "controles.h"
#include "files_state.h"
#include "cursores.h"
#include "hojas.h"
#include "marcos.h"
#include "mesa.h"
#include "personal.h"
#include "primitivas.h"
#include "refresca_mesa.h"
#include "settings.h"
#include "sonidos.h"
#include "tapiz.h"
#include "tapiz_mesa.h"

namespace {

// The panel colours; the last four, with kGris, paint the two-pixel sunken edges in DibujaHundido.
constexpr platform::Color kFondo = 0xC0C0C0;
constexpr platform::Color kGris = 0x808080;
constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kSombra = 0x404040;
constexpr platform::Color kLuz = 0xDFDFDF;
constexpr platform::Color kNegro = 0x000000;
constexpr int kAyudaTapiz = 2133;

// Values of TipoDeDiseno. Plain colour shows only the colours frame, material only the materials
// frame, and the tinted type both plus the strength control.
constexpr vb::Integer kColorPlano = 1, kMaterial = 2, kMatizado = 3;
// Side of the square sample in pixels; it is also the area MatizaTextura tints in it.
constexpr int kLadoMuestra = 240;
constexpr int kLadoMiniatura = 42;
// Thumbnail pitch: a 42-pixel thumbnail plus a 5-pixel gap.
constexpr int kPasoMiniaturas = 47;
constexpr int kLadoCuadro = 8;  // a square of the palette

// The lying blank tile of the tile sheet, its mask below it, and the two faces
// the sample shows on it.
constexpr int kFichaX = 584, kFichaY = 0, kMascaraY = 100, kFichaAncho = 97, kFichaAlto = 50;
// Where the tile lies in the sample; its two faces are drawn at x 74 and 121, 4 pixels into each
// 48-pixel half (70 + 4, 70 + 51).
constexpr int kMuestraFichaX = 70, kMuestraFichaY = 97;

using Letra = decltype(platform::Surface::font);
// Set both when the panel is prepared and on each redraw, so the frame title is always drawn in
// it.
Letra LetraPanel() {
  Letra l;
  l.name = QStringLiteral("Arial");
  l.points = 10;
  return l;
}

// Six thumbnails per row from (5, 5). For example, k = 7 gives (52, 52) and k = 11 gives (240,
// 52). The last one ends at 282 x 94, inside the 287 x 98 interior of its sunken box.
QPoint LugarMiniatura(int k) { return {(k % 6) * kPasoMiniaturas + 5, (k / 6) * kPasoMiniaturas + 5}; }

// Sunken: shadow on the top and left edges, light on the bottom and right.
void DibujaHundido(platform::Surface& s) {
  const int w = s.width(), h = s.height();
  // Below 4 pixels the two-pixel edges of opposite sides would overlap, so nothing is drawn.
  if (w < 4 || h < 4) return;
  s.line(0, 0, w - 1, 0, kGris);
  s.line(0, 0, 0, h - 1, kGris);
  s.line(1, 1, w - 2, 1, kSombra);
  s.line(1, 1, 1, h - 2, kSombra);
  // The white and light lines are drawn after the grey and shadow ones, so they win at the corners
  // where they cross.
  s.line(0, h - 1, w, h - 1, kBlanco);
  s.line(w - 1, 0, w - 1, h, kBlanco);
  s.line(1, h - 2, w - 1, h - 2, kLuz);
  s.line(w - 2, 1, w - 2, h - 1, kLuz);
}

}  // namespace

// A box with a two-pixel sunken edge and an Interior inset by 2 on every side. Each resize
// repaints the background and edge at the new size. std::max keeps a box under 4 pixels from
// giving Interior a negative size.
CajaHundida::CajaHundida(QWidget* parent) : platform::PictureBox(parent), Interior(this) {
  surface().setBackColor(kFondo);
  Interior.surface().setBackColor(kFondo);
  onResize = [this] {
    surface().setBackColor(kFondo);
    DibujaHundido(surface());
    Interior.move(2, 2, std::max(0, width() - 4), std::max(0, height() - 4));
  };
}

// Builds the panel's controls once, hidden and at their sizes. DibujaPanelTapiz later places and
// paints them. Indices 29 and 95 route the shared selector and potentiometer handlers to these two
// controls.
void personal::PreparaPanelTapiz() {
  Pic_PanelTapiz.setVisible(false);
  Pic_PanelTapiz.surface().setBackColor(kFondo);
  Pic_PanelTapiz.surface().font = LetraPanel();

  platform::PictureBox& tipo = Pic_Selector.crea(29, &Pic_PanelTapiz);
  tipo.move(0, 0, 250, 38);
  tipo.onMouseDown = Propio([this](int b, int s, int x, int y) { Pic_Selector_MouseDown(29, b, s, x, y); });
  tipo.onMouseMove = Propio([this](int b, int s, int x, int y) { Pic_Selector_MouseMove(29, b, s, x, y); });

  platform::PictureBox& saturacion = Pic_Potenciometro.crea(95, &Pic_PanelTapiz);
  saturacion.move(0, 0, 131, 43);
  saturacion.onMouseDown = Propio([this](int b, int s, int x, int y) { Pic_Potenciometro_MouseDown(95, b, s, x, y); });
  saturacion.onMouseMove = Propio([this](int b, int s, int x, int y) { Pic_Potenciometro_MouseMove(95, b, s, x, y); });
  saturacion.onMouseUp = Propio([this](int b, int s, int x, int y) { Pic_Potenciometro_MouseUp(95, b, s, x, y); });

  Pic_TapMuestra.move(0, 0, kLadoMuestra, kLadoMuestra);
  Letra letra;
  letra.name = QStringLiteral("MS Sans Serif");
  letra.points = 8.25;
  // The captions stay hidden until the tinted type shows them.
  for (platform::Label* l : {&Lab_Original, &Lab_Matizada}) {
    l->setFont(letra);
    l->setTransparent(true);
    l->resize(120, 16);
    l->setVisible(false);
  }

  Pic_TapTextura.move(0, 0, 311, 131);
  Pic_TapTexSel.move(10, 18, 291, 102);
  // The marker is 4 pixels larger than a thumbnail, so moving it to a thumbnail's left - 2, top -
  // 2 frames it with its black outline.
  Rec_MarcaTip.move(0, 0, kLadoMiniatura + 4, kLadoMiniatura + 4);
  Rec_MarcaTip.surface().setBackColor(kFondo);
  Rec_MarcaTip.surface().box(0, 0, kLadoMiniatura + 3, kLadoMiniatura + 3, kNegro, false);
  // The thumbnails live in the Interior of the materials box. Each handler captures its own index,
  // which becomes TexturaTapiz when pressed.
  for (int k = 0; k <= 11; ++k) {
    platform::PictureBox& t = Pic_TapTex.crea(k, &Pic_TapTexSel.Interior);
    const QPoint p = LugarMiniatura(k);
    t.move(p.x(), p.y(), kLadoMiniatura, kLadoMiniatura);
    const vb::Integer indice = static_cast<vb::Integer>(k);
    t.onMouseDown = Propio([this, indice](int b, int s, int x, int y) { Pic_TapTex_MouseDown(indice, b, s, x, y); });
    t.onMouseMove = Propio([this, indice](int b, int s, int x, int y) { Pic_TapTex_MouseMove(indice, b, s, x, y); });
  }
  // The marker goes beneath the thumbnails, so only its rim shows around the chosen one.
  Rec_MarcaTip.zOrder(1);

  Pic_TapColor.move(0, 0, 311, 119);
  Pic_TapColSel.move(10, 18, 292, 52);
  Pic_TapColMue.move(10, 74, 292, 34);
  Pic_TapColSel.Interior.onMouseDown =
      Propio([this](int b, int s, int x, int y) { Pic_TapColSel_MouseDown(b, s, x, y); });

  Pic_Progreso.move(228, 509, 341, 50);
  Pic_Progreso.setVisible(false);
  ::Pic_Progreso = &Pic_Progreso;

  Pic_BotAyudaPanelTapiz.move(0, 0, kLadoIcono, kLadoIcono);
  Pic_BotSalirPanelTapiz.move(0, 0, kLadoIcono, kLadoIcono);
  Pic_BotAyudaPanelTapiz.onClick = Propio([this] { Pic_BotAyudaPanelTapiz_Click(); });
  Pic_BotSalirPanelTapiz.onMouseDown =
      Propio([this](int b, int s, int x, int y) { Pic_BotSalirPanelTapiz_MouseDown(b, s, x, y); });
}

void personal::OlvidaPanelTapiz() {
  if (::Pic_Progreso == &Pic_Progreso) ::Pic_Progreso = nullptr;
}

// Places and paints every part of the panel for the current TipoDeDiseno. Parts of other types are
// hidden, so calling it again after the type changes relays the panel.
void personal::DibujaPanelTapiz() {
  const int W = clientWidth(), H = clientHeight();
  const bool matizado = TipoDeDiseno == kMatizado;

  // 1, 2. The panel and its titled frame.
  Pic_PanelTapiz.move(0, 0, W, H);
  platform::Surface& s = Pic_PanelTapiz.surface();
  s.setBackColor(kFondo);
  s.backColor = kFondo;
  DibujaBordePanel(s);
  s.font = LetraPanel();
  // The frame is inset 35 pixels on each side, and its height leaves 140 for the bottom buttons.
  // For example, an 800 x 600 client gives 730 x 460.
  DibujaMarcoTitulo(s, 35, 35, vb::fit16(W - 70), vb::fit16(H - 140),
                    QStringLiteral(" Dibujo de fondo de la mesa de juego "));

  // 3. The design type.
  platform::PictureBox& tipo = Pic_Selector(29);
  tipo.move(275, 70);
  DibujaSelector(tipo, 29, TipoDeDiseno);
  tipo.setVisible(true);

  // 4, 5. The sample and its two captions.
  Pic_TapMuestra.resize(kLadoMuestra, kLadoMuestra);
  DibujaTapizMuestra();
  // For the tinted type the sample rises 22 pixels, leaving room for its captions and the strength
  // control below.
  Pic_TapMuestra.move(465, matizado ? 152 : 174);
  Pic_TapMuestra.setVisible(true);
  Lab_Original.move(468, 136);
  Lab_Matizada.move(620, 393);
  Lab_Original.setVisible(matizado);
  Lab_Matizada.setVisible(matizado);

  // 6. The materials.
  if (TipoDeDiseno != kColorPlano) {
    // The tinted type stacks the materials frame above the colours frame at 318. A single frame
    // sits lower, near mid-panel.
    Pic_TapTextura.move(95, matizado ? 147 : 225);
    DibujaFondoControl(Pic_TapTextura, QStringLiteral("  M a t e r i a l e s  "));
    Pic_TapTexSel.move(10, 18);
    for (int k = 0; k <= 11; ++k) {
      const QPoint p = LugarMiniatura(k);
      Pic_TapTex(k).move(p.x(), p.y());
      Pic_TapTex(k).surface().setPicture(Mesa().Ima_TexturaMesa(k).picture());
    }
    const platform::PictureBox& elegida = Pic_TapTex(TexturaTapiz);
    // The marker follows the current TexturaTapiz, not only a click.
    Rec_MarcaTip.move(elegida.left() - 2, elegida.top() - 2);
  }
  Pic_TapTextura.setVisible(TipoDeDiseno != kColorPlano);

  // 7. The plain colours.
  if (TipoDeDiseno != kMaterial) {
    Pic_TapColor.move(95, matizado ? 318 : 230);
    DibujaFondoControl(Pic_TapColor, QStringLiteral("  C o l o r e s   p l a n o s  "));
    Pic_TapColSel.move(10, 18);
    // Blue falls block by block from left to right, red within a block from
    // left to right, green from top to bottom.
    platform::Surface& paleta = Pic_TapColSel.Interior.surface();
    // Trace: for each blue, a block of six rows of eight-pixel squares. After each red row x has
    // moved 48; it goes back 48 unless green is 0, so the next block starts where this one ended.
    // Blue 255 fills x 0..47 with white at (0, 0), and blue 0 fills x 240..287 with black at (280,
    // 40). That is 216 squares in 288 x 48.
    int x = 0, y = 0;
    for (int azul = 255; azul >= 0; azul -= 51) {
      for (int verde = 255; verde >= 0; verde -= 51) {
        for (int rojo = 255; rojo >= 0; rojo -= 51) {
          paleta.box(x, y, x + kLadoCuadro - 1, y + kLadoCuadro - 1, platform::rgb(rojo, verde, azul), true);
          x += kLadoCuadro;
        }
        y += kLadoCuadro;
        if (verde != 0) x -= 6 * kLadoCuadro;
      }
      y = 0;
    }
    PoneCursor(Pic_TapColSel.Interior, 21);
    Pic_TapColMue.move(10, 74);
    // The strip below the palette shows the colour now chosen.
    Pic_TapColMue.Interior.surface().setBackColor(static_cast<platform::Color>(ColorTapiz));
  }
  Pic_TapColor.setVisible(TipoDeDiseno != kMaterial);

  // 8. The strength of the tint.
  platform::PictureBox& saturacion = Pic_Potenciometro(95);
  // The strength control is placed and drawn only for the tinted type, and hidden otherwise.
  if (matizado) {
    saturacion.move(519, 420);
    DibujaPotenciometro(saturacion, 95, SaturacionDeColor);
  }
  saturacion.setVisible(matizado);

  // 9, 10.
  PintaBotonIcono(Pic_BotAyudaPanelTapiz, kCeldaAyuda, 34, H - 75,
                  QStringLiteral("Ayuda sobre Diseño de fondo de la mesa de juego"));
  PintaBotonIcono(Pic_BotSalirPanelTapiz, kCeldaSalir, W - 82, H - 75,
                  QStringLiteral("Salir de Diseño de fondo de la mesa de juego"));
  Pic_Progreso.setVisible(false);
  // The panel is brought in front of the dialog's other controls before it is shown and focused.
  Pic_PanelTapiz.zOrder(0);
  Pic_PanelTapiz.setVisible(true);
  Pic_PanelTapiz.setFocus();
}

// Redraws the sample from the settings: the plain colour, or the material, tinted for the tinted
// type. Then the blank tile and faces 4 and 5 go on top, and the border is drawn last. Each choice
// in the panel calls it.
void personal::DibujaTapizMuestra() {
  platform::Surface& s = Pic_TapMuestra.surface();
  // Without clearing, a material shown earlier would stay over a plain colour.
  s.clearPicture();
  if (TipoDeDiseno == kColorPlano) {
    s.setBackColor(static_cast<platform::Color>(ColorTapiz));
  } else {
    const VentanaMesa& mesa = Mesa();
    // A missing material leaves the sample's background colour under the tile.
    if (mesa.Ima_TexturaMesa.existe(TexturaTapiz)) s.setPicture(mesa.Ima_TexturaMesa(TexturaTapiz).picture());
    if (TipoDeDiseno == kMatizado) MatizaTextura(s, kLadoMuestra, kLadoMuestra, true);
  }
  // The tile is drawn through its mask, taken 100 pixels below it in the sheet, so the cloth shows
  // around its corners.
  DibujaEnmascarado(s, kMuestraFichaX, kMuestraFichaY, kFichaAncho, kFichaAlto, Pic_Fichas, kFichaX, kFichaY, kFichaX,
                    kMascaraY);
  DibujaCara(s, 4, 74, kMuestraFichaY, 0);
  DibujaCara(s, 5, 121, kMuestraFichaY, 0);
  DibujaBordePanel(s);
}

void personal::Pic_TapColSel_MouseDown(int, int, int X, int Y) {
  ReproduceSonido(0, SonidoPulsar);
  // The colour is read back from the painted palette, so the setting is always one of its 216
  // squares.
  const platform::Color c = Pic_TapColSel.Interior.surface().point(X, Y);
  if (c < 0) return;  // off the palette: only a press dragged outside can say so
  ColorTapiz = c;
  Pic_TapColMue.Interior.surface().setBackColor(c);
  DibujaTapizMuestra();
}

void personal::Pic_TapTex_MouseDown(vb::Integer Index, int, int, int, int) {
  // Pressing the chosen thumbnail again is silent but still redraws the sample.
  if (Index != TexturaTapiz) ReproduceSonido(0, SonidoPulsar);
  TexturaTapiz = Index;
  const platform::PictureBox& t = Pic_TapTex(Index);
  Rec_MarcaTip.move(t.left() - 2, t.top() - 2);
  // The chosen thumbnail loses the hand; Pic_TapTex_MouseMove gives it back to an unchosen
  // thumbnail that has pointer 0.
  PoneCursor(Pic_TapTex(Index), 0);
  DibujaTapizMuestra();
}

void personal::Pic_TapTex_MouseMove(vb::Integer Index, int, int, int, int) {
  // A thumbnail left behind by a new choice regains the hand when the pointer next moves over it.
  if (Pic_TapTex(Index).pointer() == 0 && Index != TexturaTapiz) PoneCursor(Pic_TapTex(Index), 21);
}

void personal::Pic_BotAyudaPanelTapiz_Click() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(&Mesa(), kAyudaTapiz);
}

void personal::Pic_BotSalirPanelTapiz_MouseDown(int, int, int, int) {
  // A new strength of the tint shows on the table too, not only after a restart.
  const bool cambio = ColorTapiz != ColorTapizInicial || TexturaTapiz != TexturaTapizInicial ||
                      TipoDeDiseno != TipoDeDisenoInicial ||
                      (TipoDeDiseno == kMatizado && SaturacionDeColor != SaturacionDeColorInicial);
  if (cambio) {
    // The bar is shown and refreshed at once, so it appears before the slow repaint of the cloth.
    Pic_Progreso.move(228, 509);
    DibujaFondoControl(Pic_Progreso, QStringLiteral("Matizando el material de la mesa de juego"));
    Pic_Progreso.setVisible(true);
    Pic_Progreso.refresh();
    {
      // The table is the match in play's, whatever this dialog shows unconfirmed.
      const PartidaEnJuego enJuego(this);
      DibujaTapizMesa();
      RefrescaMesa();
    }
    Pic_Progreso.setVisible(false);
  }
  DibujaSentido();
  Pic_PanelTapiz.setVisible(false);
}
