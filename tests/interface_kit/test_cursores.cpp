/*
 * Checks that PoneCursor turns a cursor number into a bitmap cursor on a control or window, and
 * records the number both in CursorActual and in the widget's pointer(). Each parameter row pairs
 * a number with its resource image name and expected hot spot. The cursor's pixmap must match that
 * 32 x 32 image pixel for pixel once both are in one format. ReiniciaEstado runs first so
 * CursorActual starts from a known value.
 */
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "controls.h"
#include "cursores.h"
#include "form.h"
#include "game_state.h"
#include "kit_state.h"
#include "recursos.h"

namespace {

// One expected cursor: the number passed to PoneCursor, the base name of its resource image, and
// its hot spot.
struct Cursor {
  int id;
  const char* nombre;
  int x, y;
};

class CursorPropio : public ::testing::TestWithParam<Cursor> {};

// Both images go to premultiplied ARGB so that a pixmap read back from the cursor and a PNG loaded
// from resources compare equal even when they were stored in different formats.
QImage comparable(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST_P(CursorPropio, DaSuDibujoYSuPuntoActivo) {
  const Cursor c = GetParam();
  ReiniciaEstado();
  platform::Form f;
  platform::PictureBox pic(&f);
  PoneCursor(pic, static_cast<vb::Integer>(c.id));

  EXPECT_EQ(CursorActual, c.id);
  EXPECT_EQ(pic.pointer(), c.id);
  const QCursor cursor = pic.cursor();
  ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(c.x, c.y));
  // Runs before the resource image is loaded; a null image stops the test at the assert rather
  // than comparing empty images.
  InicializaRecursosKit();
  const QImage esperado(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(c.nombre)));
  ASSERT_FALSE(esperado.isNull());
  EXPECT_EQ(esperado.size(), QSize(32, 32));
  EXPECT_EQ(comparable(cursor.pixmap().toImage()), comparable(esperado));
}

INSTANTIATE_TEST_SUITE_P(Todos, CursorPropio,
                         ::testing::Values(Cursor{21, "ManoIndice", 13, 1}, Cursor{22, "ManoVerde", 13, 1},
                                           Cursor{23, "ManoRoja", 13, 1}, Cursor{25, "Girar", 13, 1},
                                           Cursor{26, "ManoCerrada", 15, 6}, Cursor{27, "ManoAbierta", 15, 1},
                                           Cursor{30, "ManCerCa", 8, 0}, Cursor{31, "ManRojCa", 8, 0},
                                           Cursor{32, "ManVerCa", 8, 0}, Cursor{33, "IrDirecto", 8, 0}));

// A standard pointer is recorded too, so a later hover test for 21 sets the
// named cursor again; windows take pointers as controls do.
TEST(PoneCursor, UnPunteroEstandarTambienQuedaEnCursorActual) {
  ReiniciaEstado();
  platform::Form f;
  PoneCursor(f, 26);
  EXPECT_EQ(f.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(f.cursor().hotSpot(), QPoint(15, 6));
  // Setting 0 after a bitmap cursor checks that the standard arrow replaces it and that 0 is
  // recorded like any other number.
  PoneCursor(f, 0);
  EXPECT_EQ(CursorActual, 0);
  EXPECT_EQ(f.pointer(), 0);
  EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
