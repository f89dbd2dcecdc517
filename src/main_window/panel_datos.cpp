#include "panel_datos.h"

#include "blancos.h"
#include "codes.h"
#include "game_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "primitivas.h"

namespace {

constexpr platform::Color kVerde = 0x00FF00;
constexpr platform::Color kBlanco = 0xFFFFFF;
constexpr platform::Color kGrisClaro = 0xC0C0C0;
constexpr platform::Color kMarron = 0x4060C0;
constexpr platform::Color kMarronClaro = 0x4871CF;  // an empty title stands out
constexpr platform::Color kTituloEditandose = 0x42484;

void escribe(platform::Surface& s, double x, double y, const QString& texto, platform::Color color) {
  s.foreColor = color;
  s.currentX = x;
  s.currentY = y;
  s.print(texto);
}

}  // namespace

void DibujaDatosPartida() {
  VentanaMesa& mesa = Mesa();
  platform::Surface& s = mesa.Pic_DatosPartida.surface();
  platform::TextBox& titulo = mesa.Txt_DPTitulo;
  s.clear();
  DibujaMarcoRelieve(s);
  platform::bitBlt(s, 1, 9, 9, 27, mesa.Pic_BmpVario, PanelDatosDesplegado ? 287 : 297, 0,
                   platform::RasterOp::SrcCopy);

  if (PartidaEnCurso) {
    const bool copiaOImportada = ModificandoPartida || PartidaImportada;
    const int d = copiaOImportada ? 2 : 6;
    escribe(s, 56, d, FormateaFecha(CodigoPartida), kVerde);
    const QString texto = QuitaBlancos(TituloPartida);
    titulo.move(11, d + (copiaOImportada ? 13 : 16), 210, 13);
    titulo.setVisible(true);
    titulo.setBackColor(texto.isEmpty() ? kMarronClaro : kMarron);
    platform::FontSpec letra = titulo.fontSpec();
    letra.points = 8;
    titulo.setFont(letra);
    titulo.setText(texto);
    if (ModificandoPartida) {
      escribe(s, 12, 28, QStringLiteral("Modificando "), kBlanco);
      escribe(s, 97, 28, FormateaFecha(CodigoOriginal), kVerde);
    }
    if (PartidaImportada) escribe(s, 56, 58, QStringLiteral("Partida importada"), kGrisClaro);
  } else {
    titulo.setVisible(false);
    escribe(s, 11, 2, QStringLiteral("No hay ninguna partida activa."), kBlanco);
    escribe(s, 11, 15, QStringLiteral("Pulse el botón  Comenzar para"), kBlanco);
    escribe(s, 11, 28, QStringLiteral("iniciar una nueva partida."), kBlanco);
  }
}

bool TituloEnEdicion() {
  const platform::TextBox& titulo = Mesa().Txt_DPTitulo;
  return titulo.backColor() == kTituloEditandose || titulo.editorWidget()->hasFocus();
}
