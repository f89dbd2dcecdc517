#include "carro.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "table_state.h"

namespace {

enum Sentido { kIzquierda = 1, kArriba = 2, kDerecha = 3, kAbajo = 4 };

constexpr int kLargo = 97;   // a tile along its arm
constexpr int kAncho = 50;   // a tile across its arm; a double's length along it
constexpr int kMedio = 23;   // a double across sticks out this far on each side
constexpr int kCara = 47;    // from a tile's first face anchor to its second
constexpr int kSolape = 2;   // overlap that keeps a single border at the centre column
constexpr int kMargenCara = 4;  // faces of the blanks right of centre start 4 px in

// Tables this high or lower lay the line in rows: there the arms, run out to
// the edges and back as on larger tables, would come back over their own
// tiles long before the hand ends.
constexpr int kAltoMesaEnFilas = 600;
constexpr int kPasoFilas = kAncho + 4;  // from one row to the next: a row and a gap
constexpr int kProfundidad = 4;         // tiles looked ahead when the rows are used up
constexpr int kFichasJuego = 28;        // the whole set: no line holds more

struct Caja {
  int x, y, w, h;
};

bool seSolapan(const Caja& a, const Caja& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// How each end goes on a table laid in rows. Row 0 is the centre row, run as
// on any table; at its end the arm
// turns outwards by the usual corner and comes back along the next row, one
// row further out, and so on. Rows other than the centre one lay their
// doubles along them, so that the rows can lie close.
struct Fila {
  int numero = 0;        // 0 the centre row, then outwards
  bool girando = false;  // the corner out of a row is laid: the next tile starts the next row
  int linea = 0;         // the present row's top
  int sentido = 0;       // the present row's direction
  int paso = 0;          // from the present row's near edge to the next row's
  bool suelta = false;   // no row left: each tile goes where most room is left ahead
};

// A place of the snake: a tile of a row, or a corner down to the next row.
struct Hueco {
  Caja c;
  int sentido;  // the way end 1 goes through it; end 2 goes the other way
  int fila;     // its row, -1 a corner
};

struct Tendido {
  bool enFilas = false;
  int fuera[3] = {0, 0, 0};  // the direction in which each end's rows move outwards
  Fila filas[3];
  Caja zona{};                // the play area
  std::vector<Caja> ocupado;  // the tiles laid so far and the panels over the table
  int choque = 0;             // the first play the rows laid over a tile, a panel or out of the area
  // When the rows fail the whole line is laid again along one snake of rows
  // over the play area: end 1 on along it from the lead, end 2 back.
  bool enSerpiente = false;
  std::vector<Hueco> huecos;
  int salida = 0;             // the lead's place
  int hueco[3] = {0, 0, 0};   // the place of each end's last tile
  int puestas = 0;            // tiles laid so far
};

Tendido tendido;

void fijaLimites(int e, int izquierda, int arriba, int derecha, int abajo) {
  GeometriaRama(e, kIzquierda) = vb::fit16(izquierda);
  GeometriaRama(e, kArriba) = vb::fit16(arriba);
  GeometriaRama(e, kDerecha) = vb::fit16(derecha);
  GeometriaRama(e, kAbajo) = vb::fit16(abajo);
}

// The panels that lie over the play area on a small table: the recorder
// panel at the bottom left (wherever it may stand, list of five lines), the
// hint button's frame at the bottom right and, with fewer than four seats,
// the boneyard along the side of a seat that takes no part.
void anotaPaneles(std::vector<Caja>& v) {
  v.push_back({0, AltoMesa - 97, 48 + 166, 97});
  v.push_back({AnchoMesa - 80, AltoMesa - 68, 54, 54});
  if (NumeroJugadores >= 4) return;
  int lado = 4;
  if (EstadoDelJugador(3) == 2) {
    lado = 3;
  } else if (EstadoDelJugador(1) == 2) {
    lado = 1;
  } else if (EstadoDelJugador(2) == 2) {
    lado = 2;
  }
  const int n = 28 - FichasPorJugador * NumeroJugadores;
  const int filas = static_cast<int>(vb::intFloor((n + 1) / 2.0));
  if (filas <= 0) return;
  const int largo = filas * 49 + (filas - 1) * 5;
  switch (lado) {
    case 1: v.push_back({1, vb::cint((AltoMesa - largo) / 2.0), 56, largo + 1}); break;
    case 2: v.push_back({vb::cint((AnchoMesa - largo) / 2.0), 1, largo + 1, 56}); break;
    case 3: v.push_back({AnchoMesa - 56, vb::cint((AltoMesa - largo) / 2.0), 56, largo + 1}); break;
    default: v.push_back({vb::cint((AnchoMesa - largo) / 2.0), AltoMesa - 57, largo + 1, 56}); break;
  }
}

void iniciaFilas() {
  tendido = Tendido{};
  tendido.enFilas = AltoMesa <= kAltoMesaEnFilas;
  if (!tendido.enFilas) return;
  // End 1 keeps above the centre row and its rows climb; end 2's go down.
  tendido.fuera[1] = kArriba;
  tendido.fuera[2] = kAbajo;
  // Above the strip of seat 4 as high as it is while its hand stands, and
  // so above the panels at the bottom corners, whose rows the arms could not
  // go along: a row cut short there wasted a whole row.
  const int abajo = AltoMesa - 97;
  tendido.zona = {49, 49, AnchoMesa - 49 - 49, abajo - 49};
  anotaPaneles(tendido.ocupado);
  for (int e = 1; e <= 2; ++e) {
    Fila& f = tendido.filas[e];
    f.sentido = SentidoRama(e);
    f.linea = ExtremoRamaY(e);
  }
}

void iniciaRamas() {
  const int cx = CentroMesaX;
  const bool mesaBaja = AltoMesa <= kAltoMesaEnFilas;
  // Tables laid in rows centre the line between the same bounds as the rows.
  const int yc = 48 + vb::intDiv((AltoMesa - 49) - (ManoDePie(4) || mesaBaja ? 97 : 49), 2);
  const bool dobleInicial = Jugadas(1).Doble != 0;

  // Seats 2 and 4 start the line down the centre column, but not on tables
  // laid in rows: there each end would be kept to half the table's width.
  const bool vertical = (JugadorSalida == 2 || JugadorSalida == 4) && !mesaBaja;
  if (vertical) {
    SentidoRama(1) = kAbajo;
    SentidoRama(2) = kArriba;
  } else {
    SentidoRama(1) = kDerecha;
    SentidoRama(2) = kIzquierda;
  }

  int x = 0;
  int y = 0;
  if (!vertical) {
    x = (dobleInicial || mesaBaja) ? cx - 25 : cx - 48;
    y = yc - 25;
    // End 1 never comes back down past the centre row, end 2 never climbs back to it.
    fijaLimites(1, 73, 73, AnchoMesa - 74, yc - 49);
    fijaLimites(2, 73, yc + 49, AnchoMesa - 74, AltoMesa - 122);
  } else {
    x = cx - 25;
    y = !dobleInicial ? yc - 48 : yc - 25;
    // End 1 stays right of the centre column, end 2 left of it.
    fijaLimites(1, cx + 49, 73, AnchoMesa - 74, AltoMesa - 121);
    fijaLimites(2, 73, 73, cx - 49, AltoMesa - 122);
  }
  for (int e = 1; e <= 2; ++e) {
    ExtremoRamaX(e) = vb::fit16(x);
    ExtremoRamaY(e) = vb::fit16(y);
  }
  iniciaFilas();
}

// The arm of end e turns a quarter turn to its left before its next tile.
// px, py is the attach point, moved to the corner; atravesada is cleared when
// the corner has no room, so the tile goes lengthwise round it.
void giraRama(int e, const RectanguloCarro& anterior, int& px, int& py, bool& atravesada) {
  const int d = SentidoRama(e);
  const bool tras = anterior.Atravesada != 0;
  switch (d) {
    case kDerecha:  // turns up
      if (tras) {
        px -= kAncho;
        py -= kMedio;
      } else if (px + kAncho <= GeometriaRama(e, kDerecha)) {
        py += kAncho;
      } else {
        px -= kAncho;
        atravesada = false;
      }
      break;
    case kArriba:  // turns left
      if (tras) {
        px -= kMedio;
      } else if (py - kAncho >= GeometriaRama(e, kArriba)) {
        px += kAncho;
        py -= kAncho;
      } else {
        atravesada = false;
      }
      break;
    case kIzquierda:  // turns down
      if (tras) {
        py += kLargo - kMedio;
      } else if (px - kAncho >= GeometriaRama(e, kIzquierda)) {
        px -= kAncho;
      } else {
        py += kAncho;
        atravesada = false;
      }
      break;
    case kAbajo:  // turns right
      if (tras) {
        px += kLargo - kMedio;
        py -= kAncho;
      } else if (py + kAncho <= GeometriaRama(e, kAbajo)) {
        // the row runs right from below the column
      } else {
        px += kAncho;
        py -= kAncho;
        atravesada = false;
      }
      break;
    default:
      break;
  }
  SentidoRama(e) = d - 1 == 0 ? 4 : d - 1;
}

bool pasaLimite(int e, int px, int py, int largo) {
  const int g = GeometriaRama(e, SentidoRama(e));
  switch (SentidoRama(e)) {
    case kIzquierda: return px - largo < g;
    case kArriba: return py - largo < g;
    case kDerecha: return px + largo > g;
    case kAbajo: return py + largo > g;
    default: return false;
  }
}

// ---- Tables laid in rows ----

// The place of a tile laid from attach point px, py in direction d, before
// the shift at the centre column.
Caja cajaDe(int d, int px, int py, bool atravesada) {
  const int largo = atravesada ? kAncho : kLargo;
  Caja c{};
  switch (d) {
    case kDerecha: c = {px, atravesada ? py - kMedio : py, 0, 0}; break;
    case kIzquierda: c = {px - largo, atravesada ? py - kMedio : py, 0, 0}; break;
    case kAbajo: c = {atravesada ? px - kMedio : px, py, 0, 0}; break;
    default: c = {atravesada ? px - kMedio : px, py - largo, 0, 0}; break;
  }
  const bool tumbada = (d == kDerecha || d == kIzquierda) != atravesada;
  c.w = tumbada ? kLargo : kAncho;
  c.h = tumbada ? kAncho : kLargo;
  return c;
}

// The attach point past a tile laid in direction d from px, py.
void pasaFicha(int d, const Caja& c, int& px, int& py) {
  switch (d) {
    case kDerecha: px = c.x + c.w; break;
    case kIzquierda: px = c.x; break;
    case kAbajo: py = c.y + c.h; break;
    default: py = c.y; break;
  }
}

bool cabe(const Caja& c) {
  const Caja& z = tendido.zona;
  if (c.x < z.x || c.y < z.y || c.x + c.w > z.x + z.w || c.y + c.h > z.y + z.h) return false;
  return std::none_of(tendido.ocupado.begin(), tendido.ocupado.end(),
                      [&](const Caja& o) { return seSolapan(c, o); });
}

int giroIzquierda(int d) { return d == kIzquierda ? kAbajo : d - 1; }
int giroDerecha(int d) { return d == kAbajo ? kIzquierda : d + 1; }
int opuesto(int d) { return d <= 2 ? d + 2 : d - 2; }

// How far a run in direction d may go: the limit of the centre row as on any
// table, the play area beyond it.
int limiteFila(int e, int d) {
  if (tendido.filas[e].numero == 0) return GeometriaRama(e, d);
  const Caja& z = tendido.zona;
  switch (d) {
    case kIzquierda: return z.x;
    case kArriba: return z.y;
    case kDerecha: return z.x + z.w;
    default: return z.y + z.h;
  }
}

bool pasa(int d, int px, int py, int largo, int g) {
  switch (d) {
    case kIzquierda: return px - largo < g;
    case kArriba: return py - largo < g;
    case kDerecha: return px + largo > g;
    default: return py + largo > g;
  }
}

// The corner from direction d into direction nd, a quarter turn either way,
// from attach point px, py: from the side of a double laid across before it,
// else beside the last tile when there is room up to g, else over its last
// 50 px. Turning left these are the corners of any table; turning right,
// their mirror images. The tile of the corner lies lengthwise.
void esquina(int d, int nd, bool trasDoble, int g, int& px, int& py) {
  const bool izquierda = giroIzquierda(d) == nd;
  switch (d) {
    case kDerecha:
      if (trasDoble) {
        px -= kAncho;
        py += izquierda ? -kMedio : kLargo - kMedio;
      } else if (px + kAncho <= g) {
        if (izquierda) py += kAncho;
      } else {
        px -= kAncho;
        if (!izquierda) py += kAncho;
      }
      break;
    case kIzquierda:
      if (trasDoble) {
        py += izquierda ? kLargo - kMedio : -kMedio;
      } else if (px - kAncho >= g) {
        px -= kAncho;
        if (!izquierda) py += kAncho;
      } else if (izquierda) {
        py += kAncho;
      }
      break;
    case kAbajo:
      if (trasDoble) {
        px += izquierda ? kLargo - kMedio : -kMedio;
        py -= kAncho;
      } else if (py + kAncho <= g) {
        if (!izquierda) px += kAncho;
      } else {
        py -= kAncho;
        if (izquierda) px += kAncho;
      }
      break;
    default:  // up
      if (trasDoble) {
        px += izquierda ? -kMedio : kLargo - kMedio;
      } else if (py - kAncho >= g) {
        py -= kAncho;
        if (izquierda) px += kAncho;
      } else if (!izquierda) {
        px += kAncho;
      }
      break;
  }
}

// Where the arm of end e may go next from px, py in direction d: on along
// it, then every corner either way, in that order of preference.
struct Salida {
  int d, px, py;
};
std::vector<Salida> salidas(int d, bool trasDoble, int px, int py) {
  std::vector<Salida> v{{d, px, py}};
  for (int nd : {giroIzquierda(d), giroDerecha(d)}) {
    for (int g : {trasDoble ? 0 : (d == kDerecha || d == kAbajo ? 1 << 14 : -(1 << 14)),
                  d == kDerecha || d == kAbajo ? -(1 << 14) : 1 << 14}) {
      int x = px, y = py;
      esquina(d, nd, trasDoble, g, x, y);
      v.push_back({nd, x, y});
      if (trasDoble) break;
    }
  }
  return v;
}

// How many plain tiles could follow on from px, py, up to `n`.
int espacioDelante(int d, bool trasDoble, int px, int py, int n) {
  if (n == 0) return 0;
  int mejor = 0;
  for (const Salida& s : salidas(d, trasDoble, px, py)) {
    const Caja c = cajaDe(s.d, s.px, s.py, false);
    if (!cabe(c)) continue;
    int x = s.px, y = s.py;
    pasaFicha(s.d, c, x, y);
    tendido.ocupado.push_back(c);
    mejor = std::max(mejor, 1 + espacioDelante(s.d, false, x, y, n - 1));
    tendido.ocupado.pop_back();
    if (mejor == n) break;
  }
  return mejor;
}

// With no row left: the free place that leaves most room ahead, lengthwise.
// When there is none at all the table is full, and the tile goes on along
// the arm over what is there.
void eligeLibre(int e, bool trasDoble, int& px, int& py, bool& atravesada) {
  const int d = SentidoRama(e);
  atravesada = false;
  int mejor = -1;
  Salida elegida{d, px, py};
  for (const Salida& s : salidas(d, trasDoble, px, py)) {
    const Caja c = cajaDe(s.d, s.px, s.py, false);
    if (!cabe(c)) continue;
    int x = s.px, y = s.py;
    pasaFicha(s.d, c, x, y);
    tendido.ocupado.push_back(c);
    const int delante = espacioDelante(s.d, false, x, y, kProfundidad);
    tendido.ocupado.pop_back();
    if (delante > mejor) {
      mejor = delante;
      elegida = s;
    }
  }
  SentidoRama(e) = vb::fit16(elegida.d);
  px = elegida.px;
  py = elegida.py;
}

// The corner out of the present row into the next, from px, py after a tile
// laid as `ultima` (across or not).
// The corner the limit calls for comes first; when that place is taken, the
// other way round the last tile.
bool esquinaFuera(int e, int d, bool trasDoble, int& px, int& py) {
  const int nd = tendido.fuera[e];
  const int g = limiteFila(e, d);
  const bool haciaMas = d == kDerecha || d == kAbajo;
  for (int limite : {g, haciaMas ? -(1 << 14) : 1 << 14, haciaMas ? 1 << 14 : -(1 << 14)}) {
    int x = px, y = py;
    esquina(d, nd, trasDoble, limite, x, y);
    if (cabe(cajaDe(nd, x, y, false))) {
      px = x;
      py = y;
      return true;
    }
    if (trasDoble) break;
  }
  return false;
}

// Where the tile of end e goes on a table laid in rows: px, py, the arm's
// direction and whether the tile lies across are set for it.
void decideEnFilas(int e, const RectanguloCarro& anterior, int& px, int& py, bool& atravesada) {
  Fila& f = tendido.filas[e];
  const int d = SentidoRama(e);
  const bool trasDoble = anterior.Atravesada != 0;
  if (f.suelta) {
    eligeLibre(e, trasDoble, px, py, atravesada);
    return;
  }
  if (f.girando) {
    // Back the other way along the next row, beside the corner just laid.
    const int nd = opuesto(f.sentido);
    const bool haciaMas = tendido.fuera[e] == kDerecha || tendido.fuera[e] == kAbajo;
    const int linea = f.linea + (haciaMas ? f.paso : -f.paso);
    const int x = nd == kIzquierda ? anterior.X : anterior.X + anterior.Ancho;
    const int y = linea;
    f.girando = false;
    if (cabe(cajaDe(nd, x, y, false))) {
      f.numero += 1;
      f.linea = linea;
      f.sentido = nd;
      SentidoRama(e) = vb::fit16(nd);
      px = x;
      py = y;
      atravesada = false;
      return;
    }
    f.suelta = true;
    eligeLibre(e, trasDoble, px, py, atravesada);
    return;
  }
  // Doubles lie across the centre row where they fit, along the other rows.
  if (atravesada && (f.numero > 0 || !cabe(cajaDe(d, px, py, true)))) atravesada = false;
  const int limite = limiteFila(e, d);
  const Caja recta = cajaDe(d, px, py, atravesada);
  if (!pasa(d, px, py, atravesada ? kAncho : kLargo, limite) && cabe(recta)) {
    // On along the row only when the row can go on after the tile, or turn.
    int x = px, y = py;
    pasaFicha(d, recta, x, y);
    tendido.ocupado.push_back(recta);
    int ex = x, ey = y;
    const bool sigue = (!pasa(d, x, y, kLargo, limite) && cabe(cajaDe(d, x, y, false))) ||
                       esquinaFuera(e, d, atravesada, ex, ey);
    tendido.ocupado.pop_back();
    int ax = px, ay = py;
    if (sigue || !esquinaFuera(e, d, trasDoble, ax, ay)) return;
  }
  int x = px, y = py;
  if (esquinaFuera(e, d, trasDoble, x, y)) {
    // The next row clears the doubles across the centre row.
    f.paso = kPasoFilas + (f.numero == 0 ? kMedio : 0);
    f.girando = true;
    SentidoRama(e) = vb::fit16(tendido.fuera[e]);
    px = x;
    py = y;
    atravesada = false;
    return;
  }
  f.suelta = true;
  eligeLibre(e, trasDoble, px, py, atravesada);
}

// Whether a tile laid at c is clear of the play area's edges, the panels and
// the tiles laid, but the 2 px it shares with the tile before it across the
// centre column.
bool despejada(const Caja& c, const RectanguloCarro& anterior, int prev) {
  const Caja& z = tendido.zona;
  if (c.x < z.x || c.y < z.y || c.x + c.w > z.x + z.w || c.y + c.h > z.y + z.h) return false;
  const int cx = CentroMesaX;
  for (const Caja& o : tendido.ocupado) {
    if (!seSolapan(c, o)) continue;
    const bool esAnterior = prev != 0 && o.x == anterior.X && o.y == anterior.Y && o.w == anterior.Ancho &&
                            o.h == anterior.Alto;
    const int comun = std::min(c.x + c.w, o.x + o.w) - std::max(c.x, o.x);
    if (!esAnterior || comun != kSolape || (c.x < cx) == (o.x < cx)) return false;
  }
  return true;
}

// ---- The snake, when the rows fail ----

// The snake over the play area, less the edges the panels cut off: rows a
// gap apart, each a corner from the next at alternate ends, centred. With
// `choque` the first play the rows could not lay clear, the lead takes the
// place nearest the centre that leaves each end room for every tile still
// to come, so the snake never runs out while the line grows.
void iniciaSerpiente(int choque) {
  Tendido& t = tendido;
  t.enSerpiente = true;
  Caja u = t.zona;
  for (const Caja& o : t.ocupado) {
    if (!seSolapan(o, u)) continue;
    if (o.x <= u.x) {
      u.w -= o.x + o.w - u.x;
      u.x = o.x + o.w;
    } else if (o.x + o.w >= u.x + u.w) {
      u.w = o.x - u.x;
    } else if (o.y <= u.y) {
      u.h -= o.y + o.h - u.y;
      u.y = o.y + o.h;
    } else {
      u.h = o.y - u.y;
    }
  }
  const int filas = (u.h + kPasoFilas - kAncho) / kPasoFilas;
  const int porFila = std::max(0, (u.w - 2 * kAncho) / kLargo);
  const int x0 = u.x + (u.w - 2 * kAncho - porFila * kLargo) / 2;
  const int y0 = u.y + (u.h - (filas - 1) * kPasoFilas - kAncho) / 2;
  for (int r = 0; r < filas; ++r) {
    const int y = y0 + r * kPasoFilas;
    const bool derecha = r % 2 == 0;
    for (int j = 0; j < porFila; ++j) {
      const int x = x0 + kAncho + kLargo * (derecha ? j : porFila - 1 - j);
      t.huecos.push_back({{x, y, kLargo, kAncho}, derecha ? kDerecha : kIzquierda, r});
    }
    if (r + 1 == filas) break;
    const int xEsquina = derecha ? x0 + kAncho + porFila * kLargo : x0;
    t.huecos.push_back({{xEsquina, y, kAncho, kLargo}, kAbajo, -1});
  }

  int puestas = 0, fuera[3] = {0, 0, 0};
  for (int i = 1; i <= choque; ++i) {
    const int e = Jugadas(i).Lado;
    if (e != 1 && e != 2) continue;
    if (puestas++ > 0) ++fuera[e];
  }
  const int quedan = kFichasJuego - puestas;
  const int n = static_cast<int>(t.huecos.size());
  const int desde = fuera[2] + quedan, hasta = n - 1 - fuera[1] - quedan;
  t.salida = std::clamp((desde + hasta) / 2, 0, std::max(0, n - 1));
  int mejor = 1 << 30;
  for (int k = std::max(desde, 0); k <= std::min(hasta, n - 1); ++k) {
    const Caja& c = t.huecos[static_cast<std::size_t>(k)].c;
    const int lejos = std::abs(c.x + c.w / 2 - (t.zona.x + t.zona.w / 2)) +
                      std::abs(c.y + c.h / 2 - (t.zona.y + t.zona.h / 2)) +
                      (t.huecos[static_cast<std::size_t>(k)].fila < 0 ? 1 << 20 : 0);
    if (lejos < mejor) {
      mejor = lejos;
      t.salida = k;
    }
  }
}

// Where the tile of end e goes on the snake: the lead at its place, then
// each end one place further its own way, along the row from where the last
// tile ended (past the centre column's 2 px). Off either end of the snake,
// which no line reaches, it goes on along the arm.
void tomaHueco(int e, int prev, int& px, int& py) {
  Tendido& t = tendido;
  const int paso = e == 1 ? 1 : -1;
  const int k = t.puestas == 0 ? t.salida : t.hueco[e] + paso;
  if (k < 0 || k >= static_cast<int>(t.huecos.size())) return;
  const Hueco& h = t.huecos[static_cast<std::size_t>(k)];
  const int d = e == 1 ? h.sentido : opuesto(h.sentido);
  SentidoRama(e) = vb::fit16(d);
  const bool seguida = prev != 0 && h.fila >= 0 && t.huecos[static_cast<std::size_t>(k - paso)].fila == h.fila;
  if (t.puestas == 0) {
    t.hueco[1] = t.hueco[2] = k;
  } else {
    t.hueco[e] = k;
  }
  if (seguida) return;
  px = d == kIzquierda ? h.c.x + h.c.w : h.c.x;
  py = d == kArriba ? h.c.y + h.c.h : h.c.y;
}

void colocaFicha(int i, int e, int prev) {
  const RectanguloCarro anterior = RectangulosCarro(prev);
  int px = ExtremoRamaX(e);
  int py = ExtremoRamaY(e);
  FichaDoble = Jugadas(i).Doble;
  bool atravesada = FichaDoble != 0;
  if (tendido.enSerpiente) {
    tomaHueco(e, prev, px, py);
    atravesada = false;
  } else if (tendido.enFilas) {
    decideEnFilas(e, anterior, px, py, atravesada);
  } else if (pasaLimite(e, px, py, atravesada ? kAncho : kLargo)) {
    giraRama(e, anterior, px, py, atravesada);
  }

  const int d = SentidoRama(e);
  const int cx = CentroMesaX;
  int x = 0, y = 0;
  switch (d) {
    case kDerecha:
      x = px;
      y = atravesada ? py - kMedio : py;
      break;
    case kIzquierda:
      x = px - (atravesada ? kAncho : kLargo);
      y = atravesada ? py - kMedio : py;
      break;
    case kAbajo:
      x = atravesada ? px - kMedio : px;
      y = py;
      break;
    case kArriba:
      x = atravesada ? px - kMedio : px;
      y = py - (atravesada ? kAncho : kLargo);
      break;
    default:
      break;
  }
  const bool tumbada = (d == kDerecha || d == kIzquierda) != atravesada;
  const int ancho = tumbada ? kLargo : kAncho;
  const int alto = tumbada ? kAncho : kLargo;

  // Tiles left and right of the centre column carry their border on opposite
  // sides; where the arm crosses the column they overlap so one border shows.
  if (!tendido.enFilas) {
    if (d == kIzquierda && x < cx && anterior.X >= cx) x += kSolape;
    if (d == kDerecha && x >= cx && anterior.X < cx) x -= kSolape;
  } else if (prev != 0 && y < anterior.Y + anterior.Alto && anterior.Y < y + alto && (x < cx) != (anterior.X < cx)) {
    // Rows turn anywhere, so a corner too may stand beside a tile across the column.
    if (x == anterior.X + anterior.Ancho) x -= kSolape;
    if (x + ancho == anterior.X) x += kSolape;
  }
  if (tendido.enFilas && !tendido.enSerpiente && tendido.choque == 0 &&
      !despejada({x, y, ancho, alto}, anterior, prev))
    tendido.choque = i;

  // Faces: the first one meets the tile before, the second is the open end.
  int c1x = x, c1y = y, c2x = x, c2y = y;
  switch (d) {
    case kDerecha:
      if (atravesada) c2y = y + kCara; else c2x = x + kCara;
      px = x + ancho;
      break;
    case kIzquierda:
      if (atravesada) c2y = y + kCara; else c1x = x + kCara;
      px = x;
      break;
    case kAbajo:
      if (atravesada) c1x = x + kCara; else c2y = y + kCara;
      py = y + alto;
      break;
    case kArriba:
      if (atravesada) c1x = x + kCara; else c1y = y + kCara;
      py = y;
      break;
    default:
      break;
  }

  const int vertical = ancho > alto ? 0 : 1;
  int blanco = 0;
  if (x >= cx) {
    blanco = vertical == 0 ? 584 : 432;
    c1x += kMargenCara;
    c2x += kMargenCara;
  } else {
    blanco = vertical == 0 ? 485 : 380;
  }

  PuntoX = vb::fit16(px);
  PuntoY = vb::fit16(py);
  FichaDibujoX = vb::fit16(x);
  FichaDibujoY = vb::fit16(y);
  FichaDibujoAncho = vb::fit16(ancho);
  FichaDibujoAlto = vb::fit16(alto);
  FichaDibujoOrigenX = vb::fit16(blanco);
  FichaDibujoVertical = vb::fit16(vertical);
  CaraDibujo1X = vb::fit16(c1x);
  CaraDibujo1Y = vb::fit16(c1y);
  CaraDibujo2X = vb::fit16(c2x);
  CaraDibujo2Y = vb::fit16(c2y);

  ExtremoRamaX(e) = PuntoX;
  ExtremoRamaY(e) = PuntoY;
  if (tendido.enFilas) tendido.ocupado.push_back({x, y, ancho, alto});
  tendido.puestas += 1;
  RectangulosCarro(i) = {FichaDibujoX, FichaDibujoY,        FichaDibujoAncho, FichaDibujoAlto,
                         FichaDibujoOrigenX, CaraDibujo1X, CaraDibujo1Y,  CaraDibujo2X,
                         CaraDibujo2Y, FichaDibujoVertical, vb::toBool(atravesada)};
}

// Lays plays 1..hasta; false when the rows laid one over a tile, a panel or
// out of the play area, where they stop.
bool tiende(int hasta) {
  int ultima[3] = {0, 0, 0};  // the last play laid on each end so far
  for (int i = 1; i <= hasta; ++i) {
    const int e = Jugadas(i).Lado;
    if (e != 1 && e != 2) continue;
    colocaFicha(i, e, ultima[e]);
    ultima[e] = i;
    if (tendido.choque != 0) return false;
  }
  return true;
}

}  // namespace

void CalculaPosicionesCarro(vb::Integer HastaJugada) {
  iniciaRamas();
  if (tiende(HastaJugada)) return;
  // The rows first fail at the same play for every longer line, so a line
  // moves to the snake once, when it would first lay a tile over another,
  // and every tile keeps its place on it from then on.
  const int choque = tendido.choque;
  iniciaRamas();
  iniciaSerpiente(choque);
  tiende(HastaJugada);
}
