#include "carro.h"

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

void fijaLimites(int e, int izquierda, int arriba, int derecha, int abajo) {
  GeometriaRama(e, kIzquierda) = vb::fit16(izquierda);
  GeometriaRama(e, kArriba) = vb::fit16(arriba);
  GeometriaRama(e, kDerecha) = vb::fit16(derecha);
  GeometriaRama(e, kAbajo) = vb::fit16(abajo);
}

void iniciaRamas() {
  const int cx = CentroMesaX;
  const int yc = 48 + vb::intDiv((AltoMesa - 49) - (ManoDePie(4) ? 97 : 49), 2);
  const bool dobleInicial = Jugadas(1).Doble != 0;
  const bool mesaBaja = AltoMesa <= 600;

  if (JugadorSalida == 2 || JugadorSalida == 4) {
    SentidoRama(1) = kAbajo;
    SentidoRama(2) = kArriba;
  } else {
    SentidoRama(1) = kDerecha;
    SentidoRama(2) = kIzquierda;
  }

  int x = 0;
  int y = 0;
  if (JugadorSalida == 1 || JugadorSalida == 3) {
    x = (dobleInicial || mesaBaja) ? cx - 25 : cx - 48;
    y = yc - 25;
    // End 1 never comes back down past the centre row, end 2 never climbs back to it.
    fijaLimites(1, 73, 73, AnchoMesa - 74, yc - 49);
    fijaLimites(2, 73, yc + 49, AnchoMesa - 74, AltoMesa - 122);
  } else {
    x = cx - 25;
    y = !dobleInicial ? yc - 48 : (mesaBaja ? yc : yc - 25);
    // End 1 stays right of the centre column, end 2 left of it.
    fijaLimites(1, cx + 49, 73, AnchoMesa - 74, AltoMesa - 121);
    fijaLimites(2, 73, 73, cx - 49, AltoMesa - 122);
  }
  for (int e = 1; e <= 2; ++e) {
    ExtremoRamaX(e) = vb::fit16(x);
    ExtremoRamaY(e) = vb::fit16(y);
  }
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

void colocaFicha(int i, int e, int prev) {
  const RectanguloCarro anterior = RectangulosCarro(prev);
  int px = ExtremoRamaX(e);
  int py = ExtremoRamaY(e);
  FichaDoble = Jugadas(i).Doble;
  bool atravesada = FichaDoble != 0;
  if (pasaLimite(e, px, py, atravesada ? kAncho : kLargo)) giraRama(e, anterior, px, py, atravesada);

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
  if (d == kIzquierda && x < cx && anterior.X >= cx) x += kSolape;
  if (d == kDerecha && x >= cx && anterior.X < cx) x -= kSolape;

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
  RectangulosCarro(i) = {FichaDibujoX, FichaDibujoY,        FichaDibujoAncho, FichaDibujoAlto,
                         FichaDibujoOrigenX, CaraDibujo1X, CaraDibujo1Y,  CaraDibujo2X,
                         CaraDibujo2Y, FichaDibujoVertical, vb::toBool(atravesada)};
}

}  // namespace

void CalculaPosicionesCarro(vb::Integer HastaJugada) {
  iniciaRamas();
  int ultima[3] = {0, 0, 0};  // the last play laid on each end so far
  for (int i = 1; i <= HastaJugada; ++i) {
    const int e = Jugadas(i).Lado;
    if (e != 1 && e != 2) continue;
    colocaFicha(i, e, ultima[e]);
    ultima[e] = i;
  }
}
