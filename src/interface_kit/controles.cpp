#include "controles.h"

#include <algorithm>
#include <cmath>

#include "controls.h"
#include "controls_state.h"
#include "cursores.h"
#include "espera.h"
#include "events.h"
#include "kit_state.h"
#include "marcos.h"
#include "opciones.h"
#include "sonidos.h"
#include "textos.h"

platform::Surface Pic_BmpContr;

namespace {

using platform::RasterOp;

constexpr int kCursorMano = 21;
constexpr int kCursorManoCerrada = 26;
constexpr int kCursorManoAbierta = 27;

void copia(platform::Surface& destino, int x, int y, int ancho, int alto, int hojaX, int hojaY) {
  platform::bitBlt(destino, x, y, ancho, alto, Pic_BmpContr, hojaX, hojaY, RasterOp::SrcCopy);
}

// A number as text, the way a single-precision value prints: whole numbers in
// plain digits, others with up to seven significant digits.
QString textoNumero(float v) {
  if (v == std::floor(v) && std::fabs(v) < 1e7f) return QString::number(static_cast<long long>(v));
  return QString::number(static_cast<double>(v), 'g', 7);
}

// The number at the start of a text: an optional sign, digits and one decimal
// point, as far as they go; 0 when the text does not start with a number.
double numeroInicial(const QString& texto) {
  int i = 0;
  if (i < texto.size() && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) ++i;
  bool punto = false;
  while (i < texto.size() && (texto[i].isDigit() || (texto[i] == QLatin1Char('.') && !punto))) {
    if (texto[i] == QLatin1Char('.')) punto = true;
    ++i;
  }
  bool ok = false;
  const double v = texto.left(i).toDouble(&ok);
  return ok ? v : 0.0;
}

// A text laid out with a display pattern. '@' and '&' stand for characters,
// filled from the right: '@' shows a blank where the text has run out, '&'
// nothing, and characters beyond the pattern show in full on the left. A digit
// pattern formats a text that is a number and leaves any other text as it is.
QString formateaTexto(const QString& texto, const QString& formato) {
  if (formato.contains(QLatin1Char('@')) || formato.contains(QLatin1Char('&'))) {
    QString salida;
    qsizetype resto = texto.size();
    for (qsizetype i = formato.size() - 1; i >= 0; --i) {
      const QChar c = formato[i];
      if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
        if (resto > 0) salida.prepend(texto[--resto]);
        else if (c == QLatin1Char('@')) salida.prepend(QLatin1Char(' '));
      } else {
        salida.prepend(c);
      }
    }
    return texto.left(resto) + salida;
  }
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok ? vb::format(v, formato) : texto;
}

}  // namespace

// ---------------------------------------------------------------- switch and push button

void DibujaBuleano(platform::PictureBox& Pic, vb::Integer Id, vb::Boolean Valor) {
  // A caption wider than the switch widens it to the right, no more than it needs.
  const int necesario = 24 + 1 + static_cast<int>(std::ceil(Pic.surface().textWidth(TitulosControles(Id)))) + 3;
  if (Pic.width() < necesario) Pic.setWidth(necesario);
  DibujaFondoControl(Pic, QString());
  copia(Pic.surface(), 4, 3, 17, 17, Valor ? 120 : 102, 24);
  EscribeTextoRelieve(Pic.surface(), 24, 4, TitulosControles(Id), vb::False);
  PoneCursor(Pic, kCursorMano);
  Pic.refresh();
}

void DibujaPulsador(platform::PictureBox& Pic, vb::Integer Id, vb::Boolean Pulsado, vb::Integer ConSonido,
                    vb::Integer Orientacion) {
  {
    // A caption wider than the button widens it about its centre, no more than it needs.
    double t = 0;
    for (const QChar c : TitulosControles(Id)) t += Pic.surface().textWidth(QString(c));
    const int necesario = static_cast<int>(std::ceil(t)) + 4;  // a pixel clear of each edge, the relief's included
    if (Pic.width() < necesario) {
      const int crece = necesario - Pic.width();
      Pic.move(Pic.left() - crece / 2, Pic.top(), necesario, Pic.height());
    }
  }
  platform::Surface& s = Pic.surface();
  const int w = s.width();
  const int fila = Pulsado ? 70 : 46;
  if (w > 131) {
    copia(s, 0, 0, 129, 23, 0, fila);
    for (int x = 27; x <= w - 3; ++x) copia(s, x, 0, 1, 23, 127, fila);
  } else {
    copia(s, 0, 0, 131, 23, 0, fila);
  }
  copia(s, w - 2, 0, 2, 23, 129, fila);
  vb::Long tope = 6;
  if (Id >= kPrimerPulsadorSeccion && Id <= kUltimoPulsadorSeccion)
    for (vb::Integer k = kPrimerPulsadorSeccion; k <= kUltimoPulsadorSeccion; ++k)
      tope = std::min(tope, HuecoEspaciado(s, TitulosControles(k)));
  EscribeTextoEspaciado(s, TitulosControles(Id), tope);
  Pic.refresh();
  PoneCursor(Pic, kCursorMano);
  if (ConSonido != 0) ReproduceSonido(0, Pulsado ? SonidoPulsar : SonidoSoltar);
  if (Pulsado) Espera(210);
}

vb::Long HuecoEspaciado(const platform::Surface& Pic, const QString& Texto) {
  const int n = static_cast<int>(Texto.size());
  double t = 0;
  for (const QChar c : Texto) t += Pic.textWidth(QString(c));
  return vb::intDiv(Pic.width() - t, n + 3);
}

void EscribeTextoEspaciado(platform::Surface& Pic, const QString& Texto, vb::Long HuecoMaximo) {
  const int n = static_cast<int>(Texto.size());
  const double w = Pic.width();
  double t = 0;
  for (const QChar c : Texto) t += Pic.textWidth(QString(c));
  vb::Long hueco = HuecoEspaciado(Pic, Texto);
  if (hueco > std::min<vb::Long>(6, HuecoMaximo)) hueco = std::min<vb::Long>(6, HuecoMaximo);
  if (hueco < 0) hueco = 0;
  const vb::Long x0 = vb::intDiv(w - t - static_cast<double>(n - 1) * hueco, 2) - 1;
  for (int pasada = 0; pasada <= 1; ++pasada) {
    Pic.foreColor = pasada == 0 ? 0xFFFFFF : 0xFF0000;
    double x = x0;
    for (const QChar c : Texto) {
      Pic.currentX = x + pasada;
      Pic.currentY = 4 + pasada;
      Pic.print(QString(c));
      x += Pic.textWidth(QString(c)) + hueco;
    }
  }
}

// ---------------------------------------------------------------- selector

void DibujaSelector(platform::PictureBox& Pic, vb::Integer Id, vb::Integer Valor) {
  platform::Surface& s = Pic.surface();
  DibujaFondoControl(Pic, TitulosControles(Id));
  copia(s, 4, 14, 29, 20, 0, 24);
  DibujaVisorSelector(Pic);
  TextoTrabajo = TextosOpciones(Id, Valor).trimmed();
  const int x = static_cast<int>(vb::roundHalfEven(35 + ((s.width() - 37) - s.textWidth(TextoTrabajo)) / 2));
  s.foreColor = 0x759575;
  s.currentX = x + 1;
  s.currentY = 20;
  s.print(TextoTrabajo);
  s.foreColor = 0x000000;
  s.currentX = x;
  s.currentY = 19;
  s.print(TextoTrabajo);
}

void PulsaSelector(platform::PictureBox& Pic, vb::Integer Id, vb::Integer& Valor) {
  Valor = vb::fit16(Valor + 1);
  if (TextosOpciones(Id, Valor).trimmed().isEmpty()) Valor = 1;
  ReproduceSonido(0, SonidoPulsar);
  copia(Pic.surface(), 4, 14, 29, 20, 30, 24);
  DibujaVisorSelector(Pic);
  Pic.refresh();
  Espera(280);
  DibujaSelector(Pic, Id, Valor);
  ReproduceSonido(0, SonidoSoltar);
}

void CompruebaRatonSelector(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y) {
  if (X >= 4 && X < 34 && Y >= 14 && Y < 35) {
    if (Pic.pointer() == 0) PoneCursor(Pic, kCursorMano);
  } else if (Pic.pointer() != 0) {
    PoneCursor(Pic, 0);
  }
}

void DibujaVisorSelector(platform::PictureBox& Pic) {
  platform::Surface& s = Pic.surface();
  copia(s, 35, 14, 5, 20, 60, 24);
  for (int x = 40; x <= s.width() - 5; ++x) copia(s, x, 14, 1, 20, 64, 24);
}

// ---------------------------------------------------------------- spin box

void DibujaSpin(platform::PictureBox& Pic, platform::TextBox& Tex, vb::Integer Id, double Valor) {
  platform::Surface& s = Pic.surface();
  const int w = s.width();
  DibujaFondoControl(Pic, QString());
  copia(s, w - 22, 4, 17, 21, 66, 24);
  EscribeTextoRelieve(s, 3, 7, TitulosControles(Id), vb::False);
  const int ancho = 7 * static_cast<int>(RangosParametros(Id).Formato.size()) + 12;
  Tex.setWidth(ancho);
  Tex.move(w - ancho - 25, 5);
  Tex.setText(FormateaValorSpin(Id, static_cast<float>(Valor)));
}

QString FormateaValorSpin(vb::Integer Id, float Valor) {
  return formateaTexto(textoNumero(Valor), RangosParametros(Id).Formato);
}

void PulsaSpin(platform::PictureBox& Pic, platform::TextBox& Tex, vb::Integer Id, float& Valor, vb::Integer Y) {
  platform::Surface& s = Pic.surface();
  const int w = s.width();
  // Called for a press on the arrows: the press itself starts the repeat.
  RepeticionSpin = vb::True;
  const bool sube = Y <= vb::intDiv(s.height(), 2);
  // The lit and the normal half of the arrows: rows 0..9 point up, 10..19 down.
  const int mitadY = sube ? 0 : 10;
  for (;;) {
    const RangoParametro r = RangosParametros(Id);
    if (r.SinLimites == 0 && (sube ? Valor >= r.Maximo : Valor <= r.Minimo)) break;
    if (!RepeticionSpin) break;
    copia(s, w - 22, 4 + mitadY, 17, 10, 84, 24 + mitadY);
    Pic.refresh();
    Valor = sube ? Valor + r.Paso : Valor - r.Paso;
    if (r.SinLimites == 0) {
      if (sube && Valor > r.Maximo) Valor = r.Maximo;
      if (!sube && Valor < r.Minimo) Valor = r.Minimo;
    }
    Tex.setText(FormateaValorSpin(Id, Valor));
    Tex.refresh();
    ReproduceSonido(0, SonidoTic);
    Espera(30);
    copia(s, w - 22, 4 + mitadY, 17, 10, 66, 24 + mitadY);
    Pic.refresh();
    Espera(70);
    platform::doEvents();
  }
  FijaParametroNumerico(Id, Valor);
}

bool EnFlechasSpin(const platform::PictureBox& Pic, vb::Integer X, vb::Integer Y) {
  const int w = Pic.surface().width();
  return X >= w - 21 && X <= w - 6 && Y >= 4 && Y < 24;
}

void CompruebaRatonSpin(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y) {
  if (EnFlechasSpin(Pic, X, Y)) {
    if (Pic.pointer() == 0) PoneCursor(Pic, kCursorMano);
  } else {
    if (Pic.pointer() != 0) PoneCursor(Pic, 0);
    CursorActual = 0;
    RepeticionSpin = vb::False;
  }
}

void ValidaTextoSpin(platform::TextBox& Tex, vb::Integer Id) {
  const RangoParametro r = RangosParametros(Id);
  QString texto = Tex.text().toUpper();
  double numero = numeroInicial(texto);
  if (numero > r.Maximo) {
    texto = textoNumero(r.Maximo);
  } else if (numero < r.Minimo) {
    texto = textoNumero(r.Minimo);
  }
  numero = numeroInicial(texto);
  // A number its setting cannot keep as typed shows as kept: what is shown is what is played.
  const vb::Integer guardado = ValorGuardado(Id, numero);
  if (guardado != vb::cint(numero)) texto = textoNumero(guardado);
  Tex.setText(formateaTexto(texto, r.Formato));
  FijaParametroNumerico(Id, numero);
}

// ---------------------------------------------------------------- slider

void DibujaPotenciometro(platform::PictureBox& Pic, vb::Integer Id, vb::Integer Valor) {
  DibujaFondoControl(Pic, TitulosControles(Id));
  copia(Pic.surface(), 5, 15, 121, 23, 0, 0);
  DibujaMandoPotenciometro(Pic, vb::fit16(Valor + 8), 17);
}

void DibujaMandoPotenciometro(platform::PictureBox& Pic, vb::Integer X, vb::Integer Y) {
  platform::Surface& s = Pic.surface();
  platform::stretchBlt(s, X, Y, 13, 19, Pic_BmpContr, X - 3, 2, 11, 19);
  s.box(X, Y, X + 12, Y + 18, 0xFFFFFF, false);
  s.line(X + 12, Y, X + 12, Y + 19, 0x808080);
  s.line(X, Y + 18, X + 12, Y + 18, 0x808080);
  s.line(X + 6, Y + 1, X + 6, Y + 17, 0x0000FF);
  Pic.refresh();
}

bool EnMandoPotenciometro(vb::Integer Valor, vb::Integer X, vb::Integer Y) {
  return X >= Valor + 8 && X <= Valor + 20 && Y >= 17 && Y <= 35;
}

void MuevePotenciometro(platform::PictureBox& Pic, vb::Integer& Valor, vb::Integer X, vb::Integer Y) {
  if (CursorActual == kCursorManoCerrada) {
    int d = X - ArrastreInicioX;
    if (Valor + d < 0) d = -Valor;
    if (Valor + d > 100) d = 100 - Valor;
    // Only the old and the new thumb are drawn: the scale under the old one comes back.
    copia(Pic.surface(), Valor + 8, 17, 13, 19, Valor + 3, 2);
    Valor = vb::fit16(Valor + d);
    DibujaMandoPotenciometro(Pic, vb::fit16(Valor + 8), 17);
    ArrastreInicioX = X;
  }
  if (EnMandoPotenciometro(Valor, X, Y)) {
    if (CursorActual == 0) PoneCursor(Pic, kCursorManoAbierta);
  } else if (CursorActual != 0) {
    PoneCursor(Pic, 0);
  }
}
