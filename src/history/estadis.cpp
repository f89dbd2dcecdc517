/*
 * Draws a modal window with the statistics of the hand in play, all printed on one picture in a
 * fixed grid of 7-pixel characters. Estadisticas recounts everything from Jugadas, up to the last
 * play made, and from Manos. It lays out six tables whose sizes set PosX and PosY. DibujaFondo
 * then sizes and centres the window from those values, so it must run after them. Lookups of
 * shared state run inside vb::step, and seats are listed in play order from the leader by
 * AsientosDesde.
 */
#include "estadis.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

#include "ayuda.h"
#include "cursores.h"
#include "game_state.h"
#include "identificadores.h"
#include "marcos.h"
#include "recursos.h"
#include "sonidos.h"
#include "table_state.h"
#include "tiles.h"
#include "ventana_mesa.h"

namespace {

constexpr int kTemaAyuda = 2161;
constexpr int kAnchoLetra = 7;  // Courier New 8.25 pt, a whole 7 px a character

constexpr platform::Color kNegro = 0;
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);
constexpr platform::Color kRojo = platform::rgb(255, 0, 0);
constexpr platform::Color kVerde = platform::rgb(0, 128, 0);
constexpr platform::Color kPurpura = platform::rgb(208, 0, 208);
constexpr platform::Color kMagenta = platform::rgb(255, 0, 255);
constexpr platform::Color kGris = platform::rgb(128, 128, 128);
constexpr platform::Color kGrisClaro = platform::rgb(234, 234, 234);

// Text whose top-left corner is at (x, y), one character every 7 px whatever
// the font's own advance, on a transparent ground.
void texto(platform::Surface& s, int x, int y, const QString& t, platform::Color c) {
  s.foreColor = c;
  s.fontTransparent = true;
  // Each character is placed by its index, so columns line up as on a grid; blanks are skipped and
  // leave the ground as it is.
  for (int i = 0; i < t.size(); ++i) {
    if (t.at(i) == QLatin1Char(' ')) continue;
    s.currentX = x + kAnchoLetra * i;
    s.currentY = y;
    s.print(t.mid(i, 1));
  }
}

// A line of blanks with v written from position p (1-based) on.
void ponDesde(QString& linea, int p, const QString& v) {
  // Positions are 1-based, and characters that fall outside the line are dropped. ponHasta
  // right-aligns: ponHasta(linea, 14, "27") writes at positions 13 and 14.
  for (int i = 0; i < v.size(); ++i)
    if (p - 1 + i >= 0 && p - 1 + i < linea.size()) linea[p - 1 + i] = v.at(i);
}
// ... and with its last character at position p.
void ponHasta(QString& linea, int p, const QString& v) { ponDesde(linea, p - static_cast<int>(v.size()) + 1, v); }

QString numero(int v) { return QString::number(v); }
// Zero gives an empty string, so that empty counts leave their column blank.
QString siNoCero(int v) { return v == 0 ? QString() : QString::number(v); }
// "#0.0", to the nearest tenth, with the decimal separator of the user's locale.
QString decimal(double v) {
  QString s = vb::format(v, QStringLiteral("#0.0"));
  // The point the pattern writes is replaced by the locale's separator: 0.5 reads 0,5 where the
  // separator is a comma.
  return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

platform::Color colorAsiento(vb::Integer asiento) {
  if (ModoDeJuego == 2) return kNegro;
  // In pairs, seats 1 and 3 (pair 2) are green and seats 2 and 4 (pair 1) are purple; individual
  // play has no pair colours.
  return asiento == 1 || asiento == 3 ? kVerde : kPurpura;
}

// A tile as the tables write it: a short blue bar, face a above it and b below.
void ficha(platform::Surface& s, int x, int y, int a, int b, platform::Color color) {
  s.line(x, y, x + 7, y, kAzul);
  texto(s, x, y - 13, numero(a), color);
  texto(s, x, y - 1, numero(b), color);
}

QImage iconoBoton(int x) {
  // The sheet is loaded once, after the resources are registered, and each button copies a
  // 48-pixel square starting at row 49.
  static const QImage hoja = [] {
    InicializaRecursosKit();
    return platform::loadPicture(QStringLiteral(":/sheets/BmpBoton.png"));
  }();
  return hoja.copy(x, 49, 48, 48);
}

void PunteroMesaNormal() {
  // FormMesa may be null, and the table's pointer is reset only when it exists.
  if (FormMesa) FormMesa->setPointer(0);
}

}  // namespace

std::vector<vb::Integer> AsientosDesde(vb::Integer Inicio) {
  std::vector<vb::Integer> asientos;
  auto activo = [](vb::Integer s) {
    bool a = false;
    // If the step does not finish, a stays false and the seat counts as not taking part.
    vb::step([&] { a = EstadoDelJugador(s) == 1; });
    return a;
  };
  // A start that is no seat taking part gives way to the next one that is.
  vb::Integer s = Inicio;
  if (!activo(s)) {
    bool movido = false;
    vb::step([&] {
      HallaJugadorSiguiente(s);
      movido = true;
    });
    // movido is set only once the step returns; when it does not, there is no seat to list.
    if (!movido) return asientos;
  }
  const vb::Integer primero = s;
  // The loop takes at most four steps, stops on returning to the first seat and never lists a seat
  // twice. Starting from 3, with seats 1 to 3 taking part and IncrementoTurno 1, the order is 3,
  // 1, 2.
  for (int paso = 0; paso < 4; ++paso) {
    if (activo(s) && std::find(asientos.begin(), asientos.end(), s) == asientos.end()) asientos.push_back(s);
    bool sigue = false;
    vb::step([&] {
      HallaJugadorSiguiente(s);
      sigue = s != primero;
    });
    if (!sigue) break;
  }
  return asientos;
}

estadis::estadis() : Texto(this), Pic_BotAyuda(this), Pic_BotSalir(this) {
  setObjectName(QStringLiteral("estadis"));
  platform::setHelpContextID(this, kTemaAyuda);  // the window and its controls
  setBorderless(true);
  // Key preview lets any key reach Form_KeyPress, which closes the window.
  setKeyPreview(true);
  surface().setBackColor(0xC0C0C0);
  setClientSize(798, 598);

  Texto.move(7, 5, 787, 532);
  Texto.surface().setBackColor(0xFFFFFF);
  Texto.surface().font = {QStringLiteral("Courier New"), 8.25, false, false};
  Pic_BotAyuda.move(14, 540, 48, 48);
  Pic_BotSalir.move(734, 540, 48, 48);
  for (platform::PictureBox* b : {&Pic_BotAyuda, &Pic_BotSalir}) b->surface().setBackColor(kGris);
  Pic_BotAyuda.setToolTip(QStringLiteral("Ayuda sobre Estadísticas"));
  Pic_BotSalir.setToolTip(QStringLiteral("Salir de Estadísticas"));

  onLoad = [this] { Form_Load(); };
  // The desktop's close leaves as the exit button does, without its sound.
  onCloseRequest = [this] {
    unload();
    PunteroMesaNormal();
  };
  onKeyPress = [this](int& k) { Form_KeyPress(k); };
  Pic_BotAyuda.onMouseDown = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
  Pic_BotSalir.onMouseDown = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
}

void estadis::Form_Load() {
  PunteroMesaNormal();
  centerOnScreen();
  // With no hand to show (no match, or a deal by hand in progress), the window keeps its design
  // layout and nothing is drawn.
  if (PartidaEnCurso != vb::False && RepartiendoManual == vb::False) Estadisticas();
}

void estadis::DibujaFondo() {
  // PosX and PosY come from Estadisticas, which calls this last. The window is 118 pixels taller
  // than the content and centred on the screen.
  const int ancho = PosX, alto = PosY + 118;
  move((platform::screenWidth() - ancho) / 2, (platform::screenHeight() - alto) / 2, ancho, alto);
  Texto.move(10, 10, PosX - 22, PosY + 30);
  platform::Surface& s = surface();
  DibujaBordePanel(s);
  const int L = Texto.left(), T = Texto.top(), W = Texto.width(), H = Texto.height();
  s.drawWidth = 1;
  s.box(L - 1, T - 1, L + W, T + H, kGrisClaro, false);
  s.line(L - 1, T - 1, L + W + 1, T - 1, kGris);
  s.line(L - 1, T - 1, L - 1, T + H + 1, kGris);
  Pic_BotAyuda.move(14, clientHeight() - 60);
  // Sheet offsets 294 and 343 pick the icons of the help and exit buttons.
  Pic_BotAyuda.surface().setPicture(iconoBoton(294));
  PoneCursor(Pic_BotAyuda, CursorManoIndice);
  Pic_BotSalir.move(clientWidth() - 62, clientHeight() - 60);
  Pic_BotSalir.surface().setPicture(iconoBoton(343));
  PoneCursor(Pic_BotSalir, CursorManoIndice);
}

void estadis::Estadisticas() {
  platform::Surface& t = Texto.surface();
  vb::Array2<vb::Integer> PalosCortados(0, 4, 0, 6), PalosDeCara(0, 4, 0, 6), PalosPasados(0, 4, 0, 6);
  vb::Array<vb::Integer> ColocadasPorPalo(0, 6);
  int FichasColocadas = 0, PuntosColocados = 0, MaximoX = 0;

  // A hand in progress has made the plays before the one to come; a finished
  // hand, every play up to its last, which is the one that ended it.
  const bool terminada = ManoEnCurso == vb::False && ManoFinalizada != vb::False;
  // With NumeroJugada 5, a hand in play has made plays 1 to 4, and a finished hand plays 1 to 5.
  const int hechas = terminada ? NumeroJugada : NumeroJugada - 1;
  // The tiles laid in those plays, counted here: the player's own flags are
  // left from its last analysis, before the play that ended a hand.
  vb::Array<vb::Boolean> colocada(0, 28);
  for (int i = 1; i <= hechas; ++i)
    vb::step([&] {
      const Jugada& J = Jugadas(i);
      // Lado 1 or 2 marks a tile laid on a side; draws and passes lay none.
      if (J.Lado == 1 || J.Lado == 2) colocada(HallaIndiceFicha(J.ValorA, J.ValorB)) = vb::True;
    });

  // Every table lists the seats from the hand's leader, in the order of play.
  const std::vector<vb::Integer> asientos = AsientosDesde(JugadorSalida);
  const int n = static_cast<int>(asientos.size());
  auto nombre = [](vb::Integer asiento) {
    QString s;
    vb::step([&] { s = NombresJugadores(asiento); });
    return s;
  };

  // 1. The tiles each seat has laid, and the counts of the other tables.
  texto(t, 20, 17, QStringLiteral("            Fichas"), kNegro);
  texto(t, 20, 28, QStringLiteral(" Jugador    jugadas"), kNegro);
  for (int k = 1; k <= n; ++k) {
    const vb::Integer asiento = asientos[k - 1];
    // Rows are 28 pixels apart, and the tiles of a row go every 15 pixels from x 95.
    const int y = 29 + 28 * k;
    texto(t, 20, y - 8, nombre(asiento), colorAsiento(asiento));
    int j = 0;
    for (int i = 1; i <= hechas; ++i) {
      Jugada J;
      bool hay = false;
      vb::step([&] {
        J = Jugadas(i);
        hay = true;
      });
      // Plays the step did not finish reading are skipped, as are plays of other seats.
      if (!hay || J.Jugador != asiento) continue;
      const int A = J.ValorA, B = J.ValorB;
      if (J.Lado == 1 || J.Lado == 2) {
        ++j;
        ficha(t, 80 + 15 * j, y, A, B, kAzul);
        // Face A of every non-double laid after the lead counts as cut for that seat.
        if (i > 1 && A != B) vb::step([&] { ++PalosCortados(asiento, A); });
        // A lead the rules imposed shows no suit of the leader's choosing.
        const bool salidaForzada = i == 1 && SalidaObligadaMano;
        // Face B counts as shown, and so do both faces of a non-double lead; doubles laid after
        // the lead show nothing.
        if (!salidaForzada && !(A == B && i > 1)) {
          vb::step([&] { ++PalosDeCara(asiento, B); });
          if (i == 1 && A != B) vb::step([&] { ++PalosDeCara(asiento, A); });
        }
        // A double counts once in its suit, so each suit reaches at most 7 laid tiles.
        vb::step([&] { ++ColocadasPorPalo(A); });
        if (B != A) vb::step([&] { ++ColocadasPorPalo(B); });
        ++FichasColocadas;
        PuntosColocados += A + B;
      } else if (i > 1) {  // a draw or a pass: the suits that showed then are out of the seat's hand
        // Both ends at the moment of a draw or pass are marked 1, and an X shows them.
        vb::step([&] { PalosPasados(asiento, J.Extremos(1)) = 1; });
        vb::step([&] { PalosPasados(asiento, J.Extremos(2)) = 1; });
      }
    }
    MaximoX = std::max(MaximoX, 80 + 15 * j);
  }
  // The tile column is at least 145 pixels wide, so the next table starts at least at x 170.
  MaximoX = std::max(MaximoX, 145);

  // 2. Suits cut, shown and passed, per seat.
  const int x0 = MaximoX + 25;
  for (int c = 0; c <= 44; c += 2) {
    // Stripes sit behind each digit column: c = 2s draws at x0 + 7 + 14s, the position of digit s.
    // Values 14 and 30 are the gaps between the three groups of seven.
    if (c == 14 || c == 30) continue;
    t.box(x0 + 7 + 7 * c, 32, x0 + 13 + 7 * c, 42 + 28 * n, kGrisClaro, true);
  }
  texto(t, x0, 17, QStringLiteral("Palos cortados   Palos de cara     Ha pasado"), kNegro);
  texto(t, x0, 30, QStringLiteral(" 0 1 2 3 4 5 6   0 1 2 3 4 5 6   0 1 2 3 4 5 6"), kNegro);
  for (int k = 1; k <= n; ++k) {
    const vb::Integer asiento = asientos[k - 1];
    QString linea(51, QLatin1Char(' '));
    for (int s = 0; s <= 6; ++s) {
      vb::step([&] {
        // Only the last digit fits the one-character column, so 12 cuts shows as 2.
        if (PalosCortados(asiento, s) > 0) ponDesde(linea, 2 * s + 2, numero(PalosCortados(asiento, s)).right(1));
        if (PalosDeCara(asiento, s) > 0) ponDesde(linea, 2 * s + 18, numero(PalosDeCara(asiento, s)).right(1));
        if (PalosPasados(asiento, s) == 1) ponDesde(linea, 2 * s + 34, QStringLiteral("X"));
      });
    }
    texto(t, x0, 22 + 28 * k, linea, kAzul);
  }
  t.box(17, 17, MaximoX + 355, 43 + 28 * n, kGris, false);
  t.line(MaximoX + 20, 31, MaximoX + 356, 31, kGris);
  t.line(17, 43, MaximoX + 355, 43, kGris);
  for (int j = 1; j <= n - 1; ++j) t.line(17, 43 + 28 * j, MaximoX + 355, 43 + 28 * j, kGris);
  for (int x : {88, MaximoX + 20, MaximoX + 133, MaximoX + 246}) t.line(x, 17, x, 43 + 28 * n, kGris);

  // 3. The chart of the 28 tiles, laid or not.
  const int A = 72 + 28 * n;  // ArribaCuadro
  t.box(17, A, 164, A + 202, kGris, false);
  t.line(17, A + 34, 164, A + 34, kGris);
  for (int k = 1; k <= 6; ++k) t.line(18, A + 34 + 24 * k, 18 + 21 * (k + 1), A + 34 + 24 * k, kGris);
  for (int k = 1; k <= 6; ++k) t.line(17 + 21 * k, A + 11 + 24 * k, 17 + 21 * k, A + 202, kGris);
  texto(t, 29, A + 3, QStringLiteral("Cuadro de fichas"), kNegro);
  texto(t, 24, A + 17, QStringLiteral("Jugadas"), kRojo);
  texto(t, 75, A + 17, QStringLiteral("/"), kNegro);
  texto(t, 86, A + 17, QStringLiteral("No jugadas"), kVerde);
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; b <= a; ++b) {
      // Row a, column b, with b up to a: the 28 tiles form a triangle, each drawn in red when
      // laid.
      const int x = 24 + 21 * b, y = A + 46 + 24 * a;
      bool jugada = false;
      vb::step([&] { jugada = colocada(HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b))); });
      const platform::Color c = jugada ? kRojo : kVerde;
      t.line(x, y, x + 8, y, c);
      texto(t, x, y - 13, numero(a), c);
      texto(t, x, y - 1, numero(b), c);
    }

  // 4. Laid and unlaid tiles per suit, with their totals and averages.
  for (int c = 1; c <= 13; c += 2) t.box(273 + 7 * c, A + 16, 279 + 7 * c, A + 64, kGrisClaro, true);
  t.box(273, A, 558, A + 64, kGris, false);
  t.box(196, A + 28, 558, A + 64, kGris, false);
  t.line(273, A + 16, 491, A + 16, kGris);
  t.line(196, A + 46, 558, A + 46, kGris);
  t.line(377, A, 377, A + 64, kGris);
  t.line(434, A + 16, 434, A + 64, kGris);
  t.line(490, A, 490, A + 64, kGris);
  texto(t, 203, A + 1, QStringLiteral("              P a l o        T o t a l    Promedio"), kNegro);
  texto(t, 203, A + 15, QStringLiteral("           0 1 2 3 4 5 6  Fichas  Puntos   Puntos"), kNegro);
  texto(t, 200, A + 30, QStringLiteral("Jugadas"), kNegro);
  QString palos(28, QLatin1Char(' ')), restan(28, QLatin1Char(' '));
  for (int s = 0; s <= 6; ++s) {
    ponDesde(palos, 2 * s + 12, siNoCero(ColocadasPorPalo(s)));
    // Each suit has 7 tiles, so 7 minus those laid remain; zero counts stay blank.
    ponDesde(restan, 2 * s + 12, siNoCero(7 - ColocadasPorPalo(s)));
  }
  texto(t, 203, A + 30, palos, kAzul);
  texto(t, 200, A + 48, QStringLiteral("No jugadas"), kNegro);
  texto(t, 203, A + 48, restan, kAzul);
  QString totales(37, QLatin1Char(' '));
  ponHasta(totales, 14, numero(FichasColocadas));
  ponHasta(totales, 22, numero(PuntosColocados));
  ponHasta(totales, 32,
           FichasColocadas > 0 ? decimal(static_cast<float>(PuntosColocados) / static_cast<float>(FichasColocadas))
                               : QStringLiteral("0"));
  texto(t, 315, A + 30, totales, kAzul);
  totales.fill(QLatin1Char(' '));
  ponHasta(totales, 14, numero(28 - FichasColocadas));
  // 168 is the sum of the faces of all 28 tiles, since each face from 0 to 6 appears eight times.
  ponHasta(totales, 22, numero(168 - PuntosColocados));
  // With all 28 tiles laid there is no average of the rest, and the column stays blank.
  if (FichasColocadas < 28)
    ponHasta(totales, 32,
             decimal(static_cast<float>(168 - PuntosColocados) / static_cast<float>(28 - FichasColocadas)));
  texto(t, 315, A + 48, totales, kAzul);

  // 5. The seats' average points: dealt, laid, still held; and the points they hold.
  const int B = A + 98;
  t.box(257, B - 2, 401, B + 14, kGris, false);
  t.box(401, B - 2, 452, B + 28, kGris, false);
  texto(t, 190, B - 1, QStringLiteral("           Promedio de puntos  Puntos"), kNegro);
  t.box(186, B + 14, 401, B + 28, kGris, false);
  for (int x : {257, 305, 353, 401}) t.line(x, B + 14, x, B + 14 + 14 * (NumeroJugadores + 1), kGris);
  texto(t, 190, B + 14, QStringLiteral(" Jugador  Inicio Jgdos. Pdtes. Pdtes."), kNegro);
  for (int k = 1; k <= n; ++k) {
    const vb::Integer asiento = asientos[k - 1];
    const int y = B + 14 + 14 * k;
    t.box(186, y, 452, y + 14, kGris, false);
    texto(t, 190, y, nombre(asiento), colorAsiento(asiento));
    int total = 0, jugadas = 0, puntosJugados = 0, huecos = 0;
    bool visibles = false;
    vb::step([&] {
      huecos = HuecosMano(asiento);
      // A finished hand lies face up on the table.
      visibles = FichasDelJugador(asiento) == 2 || terminada;
    });
    for (int h = 1; h <= huecos; ++h)
      vb::step([&] {
        const int caras = Manos(asiento, h, 1) + Manos(asiento, h, 2);
        total += caras;
        if (Manos(asiento, h, 3) == 1) {
          ++jugadas;
          puntosJugados += caras;
        }
      });
    QString linea(25, QLatin1Char(' '));
    // The dealt average and the points still held need the hand to be visible. The laid average
    // always shows, since laid tiles are on the table.
    if (visibles && huecos > 0) ponHasta(linea, 3, decimal(static_cast<float>(total) / static_cast<float>(huecos)));
    ponHasta(linea, 10,
             decimal(jugadas > 0 ? static_cast<float>(puntosJugados) / static_cast<float>(jugadas) : 0.0f));
    if (visibles) {
      const int quedan = huecos - jugadas;
      // The held average is (total - laid points) / tiles left, and 0 when none remain.
      ponHasta(linea, 17,
               decimal(quedan > 0 ? static_cast<float>(total - puntosJugados) / static_cast<float>(quedan) : 0.0f));
      ponHasta(linea, 23, numero(total - puntosJugados));
    }
    texto(t, 273, y, linea, kAzul);
  }

  // 6. The tiles still to be laid that fit each open end.
  const int C = A + 96;
  texto(t, 501, C, QStringLiteral("Fichas"), kNegro);
  texto(t, 494, C + 12, QStringLiteral("posibles"), kNegro);
  int yFila = C + 15;
  // Before any play there are no ends, and the box stays empty.
  if (hechas >= 1) {
    std::vector<vb::Integer> valores;
    vb::step([&] {
      valores.push_back(ExtremosCarro(1));
      // Equal ends give a single row.
      if (ExtremosCarro(2) != ExtremosCarro(1)) valores.push_back(ExtremosCarro(2));
    });
    for (std::size_t r = 1; r <= valores.size(); ++r) {
      const vb::Integer V = valores[r - 1];
      yFila = C + 15 + 28 * static_cast<int>(r);
      int j = 0;
      for (vb::Integer s = 0; s <= 6; ++s)
        vb::step([&] {
          // Tiles already laid are skipped; those that JugadorEnTurno holds unplayed show in
          // magenta.
          if (colocada(HallaIndiceFicha(V, s)) != vb::False) return;
          ++j;
          const bool suya = HallaPoseedorFicha(V, s) == JugadorEnTurno;
          ficha(t, 466 + 15 * j, yFila, V, s, suya ? kMagenta : kAzul);
        });
    }
  }
  t.box(475, C, 568, yFila + 15, kGris, false);
  t.line(475, C + 27, 568, C + 27, kGris);

  // The content is at least 614 pixels wide and tall enough for the chart below the seats table.
  PosX = static_cast<vb::Integer>(std::max(MaximoX + 397, 614));
  PosY = static_cast<vb::Integer>(A + 189);
  DibujaFondo();
}

void estadis::Form_KeyPress(int&) {
  // Any key closes the window and restores the table's pointer.
  unload();
  PunteroMesaNormal();
}

void estadis::Pic_BotAyuda_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  AbreAyuda(FormMesa, kTemaAyuda);
}

void estadis::Pic_BotSalir_MouseDown() {
  ReproduceSonido(0, SonidoBoton);
  // The exit button plays the button sound before closing.
  unload();
}

void MuestraEstadis() {
  QPointer<estadis> ventana = new estadis;
  // showModal returns when the window closes, and the window is deleted then.
  ventana->showModal(FormMesa);
  // The QPointer is null if the window was destroyed while shown, and deleting null does nothing.
  delete ventana.data();
}
