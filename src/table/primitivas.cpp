/*
 * Draws tiles from the sprite sheets. A large face is copied from Pic_PunNeg, and a small tile is
 * a masked blank from Pic_Puntitos with two faces copied over it. A tile back is built from boxes
 * and lines. The small tile's geometry comes from three shapes chosen by seat, and drawing one
 * also records its size in shared values.
 */
#include "primitivas.h"

#include "controls.h"
#include "hojas.h"
#include "table_state.h"

platform::PictureBox* Pic_Mover = nullptr;

namespace {

constexpr int kLadoCara = 38;
constexpr int kLadoCaraPequena = 19;

// Geometry of a small tile per seat orientation.
struct FormaFichaPequena {
  int ancho, alto;
  int blancoX, blancoY, mascaraX, mascaraY;
  int dx;                       // face offset from X
  int segundaX, segundaY;       // second face, relative to (X + dx, Y + 2)
  int filaCaras;                // y of the face row in Pic_Puntitos
};

constexpr FormaFichaPequena kTumbadaSombraDerecha{49, 25, 0, 40, 0, 66, 2, 24, 0, 0};
constexpr FormaFichaPequena kTumbadaSombraIzquierda{49, 25, 50, 40, 50, 66, 4, 24, 0, 0};
constexpr FormaFichaPequena kDePie{25, 49, 115, 0, 115, 50, 3, 0, 24, 20};

// Seats 2 and 4 share the standing shape. Seats 1 and 3 differ only in their blank cell and face
// offset.
const FormaFichaPequena* formaPara(int lado) {
  switch (lado) {
    case 1: return &kTumbadaSombraDerecha;
    case 2: return &kDePie;
    case 3: return &kTumbadaSombraIzquierda;
    case 4: return &kDePie;
    default: return nullptr;
  }
}

}  // namespace

void DibujaCara(platform::Surface& hDC, vb::Integer Puntos, vb::Integer X, vb::Integer Y, vb::Integer Fila) {
  if (Puntos <= 0) return;
  // Faces lie in 38 px cells ordered by pip count, so 3 pips in the standing row come from (76,
  // 38).
  platform::bitBlt(hDC, X + 4, Y + 4, kLadoCara, kLadoCara, Pic_PunNeg, (Puntos - 1) * kLadoCara,
                   Fila * kLadoCara, platform::RasterOp::SrcCopy);
}

void DibujaFichaPequena(platform::Surface& Superficie, vb::Integer CaraA, vb::Integer CaraB, vb::Integer X,
                        vb::Integer Y, vb::Integer Lado, vb::Boolean Marcada) {
  const FormaFichaPequena* f = formaPara(Lado);
  if (f == nullptr) return;  // callers pass a seat 1..4
  FichaDibujoAncho = static_cast<vb::Integer>(f->ancho);
  FichaDibujoAlto = static_cast<vb::Integer>(f->alto);
  FichaDibujoOrigenX = static_cast<vb::Integer>(f->blancoX);

  // During a manual deal the moving picture keeps the size of what it carries.
  if (Pic_Mover != nullptr && &Pic_Mover->surface() == &Superficie && !RepartiendoManual) {
    Pic_Mover->resize(f->ancho, f->alto);
  }

  DibujaEnmascarado(Superficie, X, Y, f->ancho, f->alto, Pic_Puntitos, f->blancoX, f->blancoY, f->mascaraX,
                    f->mascaraY);
  // Faces start dx px in and 2 px down. A lying tile at X = 100 with dx 2 puts its faces at 102
  // and 126. A standing tile puts the second face 24 px below the first and takes its faces from
  // row 20.
  const int caraX = X + f->dx, caraY = Y + 2;
  if (CaraA > 0) {
    platform::bitBlt(Superficie, caraX, caraY, kLadoCaraPequena, kLadoCaraPequena, Pic_Puntitos,
                     (CaraA - 1) * kLadoCaraPequena, f->filaCaras, platform::RasterOp::SrcCopy);
  }
  if (CaraB > 0) {
    platform::bitBlt(Superficie, caraX + f->segundaX, caraY + f->segundaY, kLadoCaraPequena, kLadoCaraPequena,
                     Pic_Puntitos, (CaraB - 1) * kLadoCaraPequena, f->filaCaras, platform::RasterOp::SrcCopy);
  }
  if (Marcada) {
    // The negative covers the tile less a 2 px margin, starting 2 px left of the first face. For a
    // lying tile with dx 2 at X, it runs from X to X + 46.
    platform::bitBlt(Superficie, caraX - 2, Y, f->ancho - 2, f->alto - 2, Superficie, 0, 0,
                     platform::RasterOp::DstInvert);
  }
}

void DibujaContornoFicha(platform::Surface& Superficie, vb::Integer Lado, vb::Integer X, vb::Integer Y,
                         vb::Integer Vertical) {
  const int w = Vertical == 0 ? 49 : 25;
  const int h = Vertical == 0 ? 26 : 49;
  AnchoArea = static_cast<vb::Integer>(w);
  AltoArea = static_cast<vb::Integer>(h);
  constexpr platform::Color negro = 0x000000, blanco = 0xFFFFFF;
  // For a lying back at (0, 0), the black body spans x 1..47 and y 0..24, and the white bottom
  // line lies at y 25.
  Superficie.box(X + 1, Y, X + w - 2, Y + h - 2, negro, true);
  Superficie.line(X + w - 1, Y + 1, X + w - 1, Y + h - 1, negro);
  Superficie.line(X, Y + 1, X, Y + h - 1, negro);
  Superficie.line(X + 1, Y + h - 1, X + w - 1, Y + h - 1, blanco);
  if (Lado == 1) Superficie.line(X + w - 1, Y + 1, X + w - 1, Y + h - 1, blanco);
  if (Lado == 3) Superficie.line(X, Y + 1, X, Y + h - 1, blanco);
}

void DibujaMarcoRelieve(platform::Surface& Pic) {
  const int w = Pic.width(), h = Pic.height();
  Pic.box(0, 0, w - 1, h - 1, platform::rgb(132, 36, 4), false);
  Pic.line(0, 0, w, 0, platform::rgb(252, 156, 124));
  Pic.line(0, 0, 0, h, platform::rgb(252, 156, 124));
}
