#include "trabajo_impresion.h"

#include <algorithm>

#include "codes.h"
#include "game_state.h"
#include "kit_state.h"
#include "lineas_impresion.h"
#include "settings.h"
#include "tiles.h"

namespace {

constexpr platform::Color kNegro = platform::rgb(0, 0, 0);
constexpr platform::Color kRojo = platform::rgb(255, 0, 0);
constexpr platform::Color kVerde = platform::rgb(0, 128, 0);
constexpr platform::Color kAzul = platform::rgb(0, 0, 255);

// Lines of the list and of the analysis keep this far from the page's foot.
constexpr int kPieListado = 25;
constexpr int kPieAnalisis = 110;

class Compositor {
 public:
  Compositor(platform::Surface& pic, SalidaImpresion& salida) : s_(pic), salida_(salida) {}

  // Text at the pen in colour c, staying on the line.
  void escribe(const QString& texto, platform::Color c) {
    s_.foreColor = c;
    s_.print(texto);
  }
  // Text in colour c, then a new line.
  void linea(const QString& texto, platform::Color c) {
    escribe(texto, c);
    nuevaLinea();
  }
  void nuevaLinea() {
    s_.currentX = 0;
    s_.currentY += s_.textHeight();
  }
  void en(double x) { s_.currentX = x; }

  // Sends the page composed so far when the pen has passed alto - pie.
  void saltaSiPasa(int pie) {
    if (s_.currentY > s_.height() - pie) imprimePagina();
  }

  void imprimePagina() {
    if (fallo_) return;
    const QRectF destino(kMargenIzquierdoTwips, kMargenSuperiorTwips, salida_.AnchoPaginaTwips() * escala,
                         salida_.AltoPaginaTwips());
    if (!salida_.ImprimePagina(s_.image(), destino)) fallo_ = true;
    s_.clear();
    s_.currentX = 0;
    s_.currentY = 0;
  }

  bool fallo() const { return fallo_; }
  platform::Surface& s() { return s_; }
  double escala = 1;

 private:
  platform::Surface& s_;
  SalidaImpresion& salida_;
  bool fallo_ = false;
};

QString sinBlancos(const QString& t) { return t.trimmed(); }

void cabecera(Compositor& c) {
  c.nuevaLinea();
  c.en(3);
  c.escribe(QStringLiteral("Título..: "), kNegro);
  c.linea(TituloPartida, kRojo);
  c.en(3);
  c.escribe(QStringLiteral("Comienza: "), kNegro);
  c.linea(FormateaFecha(CodigoPartida), kVerde);
  c.en(3);
  c.escribe(QStringLiteral("Finaliza: "), kNegro);
  c.linea(PartidaEnCurso ? QStringLiteral("Sin finalizar") : FormateaFecha(FechaFinPartida), kVerde);

  if (!PartidaImportada) return;
  if (NumeroPartida != 0) {
    c.en(3);
    c.escribe(QStringLiteral("Partida.: "), kNegro);
    c.escribe(QString::number(NumeroPartida) + QStringLiteral("    "), kAzul);
  }
  if (NumeroMesa != 0) {
    c.escribe(QStringLiteral("Mesa: "), kNegro);
    c.linea(QString::number(NumeroMesa), kAzul);
  }
  if (sinBlancos(DescripcionJugador(1)).isEmpty()) return;
  // The pair that led hand 1, leader first, then the other pair. Bad seats
  // in an imported header leave the pair lines out.
  vb::step([&] {
    vb::Integer s = SalidaPrimeraMano;
    for (int pasada = 0; pasada < 2; ++pasada) {
      QString d = sinBlancos(DescripcionJugador(s));
      if (NumeroJugador(s) != 0) d += QStringLiteral(" (") + QString::number(NumeroJugador(s)) + QLatin1Char(')');
      s = Companero(s);
      d += QStringLiteral(" y ") + sinBlancos(DescripcionJugador(s));
      d += NumeroJugador(s) != 0 ? QStringLiteral(" (") + QString::number(NumeroJugador(s)) + QLatin1Char(')')
                                 : QStringLiteral(" ");
      c.escribe(d, kAzul);
      c.linea(QStringLiteral(" (") + sinBlancos(NombresParejas(ParejaJugador(s))) + QLatin1Char(')'), kVerde);
      HallaJugadorAnterior(s);
    }
  });
}

void desarrollo(Compositor& c) {
  c.en(3);
  c.linea(QStringLiteral(" Jugador  Ficha Piensa"), kNegro);
  c.linea(QStringLiteral("========= ===== ======"), kNegro);
  c.s().foreColor = kAzul;
  // The play in progress is not listed.
  const int ultima = NumeroJugada - (ManoEnCurso ? 1 : 0);
  for (int i = 1; i <= ultima && !c.fallo(); ++i) {
    c.saltaSiPasa(kPieListado);
    const Jugada& j = Jugadas(i);
    QString nombre;
    vb::step([&] { nombre = NombresJugadores(j.Jugador); });
    c.linea(LineaDesarrollo(nombre, j.Lado, j.ValorA, j.ValorB, j.Pensada), kAzul);
  }
  c.nuevaLinea();
}

void analisis(Compositor& c, const QString& texto) {
  // A table narrower than 95 characters (the smaller screens) would cut the
  // lines at the picture's edge: they are broken where they still fit.
  const int caben = static_cast<int>(c.s().width() / c.s().textWidth(QStringLiteral("0")));
  for (const QString& l : LineasAnalisis(texto, std::clamp(caben, 1, kAnchoLineaAnalisis))) {
    if (c.fallo()) return;
    c.saltaSiPasa(kPieAnalisis);
    c.linea(l, kNegro);
  }
}

}  // namespace

bool ComponeImpresion(platform::Surface& Pic, SalidaImpresion& Salida, const platform::Surface& Tabla,
                      const QString& TextoAnalisis) {
  Compositor c(Pic, Salida);
  const int horz = Salida.AnchoImprimibleMm();
  c.escala = horz > 0 ? static_cast<float>(AnchoImpresion) / static_cast<float>(horz) : 1.0;

  // A page as wide as the table and as tall as the printed proportion allows.
  const int ancho = AnchoMesa > 0 ? AnchoMesa : 1;
  double alto = ancho * 1.41;
  if (c.escala < 1) alto /= c.escala;
  Pic.clearPicture();
  Pic.backColor = 0xFFFFFF;
  Pic.resize(ancho, static_cast<int>(vb::roundHalfEven(alto)));
  Pic.clear();
  Pic.fontTransparent = true;
  Pic.currentX = 0;
  Pic.currentY = 0;
  Pic.font = {QStringLiteral("Courier New"), 13, true};

  cabecera(c);

  double y = vb::roundHalfEven(Pic.currentY + 22);
  if (ImprimirMesaDeJuego) {
    platform::bitBlt(Pic, 0, static_cast<int>(y), AnchoMesa, AltoMesa, Tabla, 0, 0, platform::RasterOp::SrcCopy);
    y += AltoMesa;
  }
  Pic.font.bold = false;
  Pic.currentX = 0;
  Pic.currentY = y + 28;

  if (ImprimirDesarrolloDeLaMano) desarrollo(c);
  if (ImprimirAnalisisDeLaMano && !c.fallo()) analisis(c, TextoAnalisis);

  if (Pic.currentY != 0 && !c.fallo()) c.imprimePagina();
  Pic.clear();
  return !c.fallo();
}
