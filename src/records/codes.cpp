#include "codes.h"

#include "clock.h"
#include "data_files.h"
#include "game_state.h"
#include "match_files.h"
#include "records_state.h"
#include "red_state.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace {

// The first three letters of the month names of the text tables, fixed here
// so that the records need no window library.
const char* const kMeses[13] = {"",    "Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

int cifras(const QString& c, int desde, int cuantas) { return c.mid(desde, cuantas).toInt(); }

QString recortaBlancos(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == QLatin1Char(' ')) ++a;
  while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

}  // namespace

QString HallaCodigoPartida() { return HallaCodigoPartida(platform::now()); }

QString HallaCodigoPartida(const QDateTime& Desde) {
  // Minutes are counted on the wall clock, without daylight-saving jumps.
  QDateTime t(Desde.date(), QTime(Desde.time().hour(), Desde.time().minute()), Qt::UTC);
  // A network match may have no file of its own yet: its code is held by the
  // work file's header, and by the match in memory when its connection was lost.
  const QString red = CabeceraGuardada(CodigoPartidaRed).left(12);
  const QString perdida = PartidaRedPerdida ? CodigoPartida : QString();
  for (;;) {
    const QString codigo = t.toString(QStringLiteral("yyyyMMddHHmm"));
    // Taken whatever the case of its name, and even when it cannot be read,
    // or when a match whose first save failed holds it.
    if (!registros::ExisteEnDatos(codigo + QStringLiteral(".ddt")) && !RegistrosSinGrabar.contains(codigo) &&
        codigo != red && codigo != perdida)
      return codigo;
    t = t.addSecs(60);
  }
}

bool EsCodigoDeDoceCifras(const QString& Codigo) {
  return Codigo.size() == 12 &&
         std::all_of(Codigo.begin(), Codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool EsCodigoFecha(const QString& Codigo) {
  if (!EsCodigoDeDoceCifras(Codigo)) return false;
  const QDate fecha(cifras(Codigo, 0, 4), cifras(Codigo, 4, 2), cifras(Codigo, 6, 2));
  return fecha.isValid() && fecha.year() >= 1 && cifras(Codigo, 8, 2) <= 23 && cifras(Codigo, 10, 2) <= 59;
}

bool EsCodigoPartidaValido(const QString& Codigo) {
  return Codigo == CodigoSinPartida || Codigo == CodigoPartidaRed || EsCodigoFecha(Codigo);
}

QString RutaFicheroPartida(const QString& Codigo) {
  if (!EsCodigoPartidaValido(Codigo)) return {};
  return CarpetaDatos + Codigo + QStringLiteral(".ddt");
}

QString FormateaFecha(const QString& Codigo) {
  if (!EsCodigoFecha(Codigo)) return QString(17, QLatin1Char(' '));
  return QString::number(cifras(Codigo, 6, 2)) + QLatin1Char(' ') +
         QLatin1String(kMeses[cifras(Codigo, 4, 2)]) + QLatin1Char(' ') + Codigo.mid(0, 4) +
         QLatin1Char(' ') + Codigo.mid(8, 2) + QLatin1Char(':') + Codigo.mid(10, 2);
}

QString CentraTitulo(const QString& Titulo) {
  const QString t = recortaBlancos(Titulo);
  if (t.isEmpty()) return {};
  const QString s = QLatin1Char('(') + t + QLatin1Char(')');
  const qsizetype blancos = std::max<qsizetype>(0, (47 - s.size()) / 2);
  return QString(blancos, QLatin1Char(' ')) + s;
}
