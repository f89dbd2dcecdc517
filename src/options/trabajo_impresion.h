#pragma once
// The print job: the current match composed page by page on a hidden white
// surface as wide as the table (a header with the match data, the table as
// drawn, the list of plays of the hand and the analysis text), each page then
// handed whole to the printer, scaled to the chosen width.

#include <QImage>
#include <QRectF>
#include <QString>

#include "surface.h"

// Where the composed pages go.
class SalidaImpresion {
 public:
  virtual ~SalidaImpresion() = default;
  // The printable area: its width in whole millimetres, its extent in twips.
  virtual int AnchoImprimibleMm() = 0;
  virtual double AnchoPaginaTwips() = 0;
  virtual double AltoPaginaTwips() = 0;
  // One page drawn into Destino (twips of the printable area); false when it failed.
  virtual bool ImprimePagina(const QImage& Pagina, const QRectF& Destino) = 0;
};

// Margins of the picture on the page, in twips.
constexpr double kMargenIzquierdoTwips = 400;
constexpr double kMargenSuperiorTwips = 150;

// Composes the print on Pic_Imprimir (sized here) from the match state, the
// table surface (its top-left AnchoMesa x AltoMesa) and the analysis text, and
// sends each page to Salida. Stops at the first page that fails and returns
// false; the surface is left empty.
bool ComponeImpresion(platform::Surface& Pic_Imprimir, SalidaImpresion& Salida, const platform::Surface& Tabla,
                      const QString& TextoAnalisis);
