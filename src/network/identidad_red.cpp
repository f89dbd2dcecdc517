/*
 * Reads the identity of this computer's unfinished network match from its work file, checks
 * identity strings, and turns the typed Administrador address into a plain dotted-decimal form.
 * LeeIdentidadPartida reads header record 1, takes the hand count from it, reads the record that
 * count points to and passes both records to IdentidadDeRegistros. Any failure on the way gives
 * kNinguna.
 */
#include "identidad_red.h"

#include <QFileInfo>
#include <QStringList>

#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "network_records.h"
#include "record_file.h"
#include "records_state.h"
#include "tramas.h"

namespace {

const QString kNinguna(18, QLatin1Char('9'));

}  // namespace

bool IdentidadValida(const QString& Identidad) { return Identidad.size() == 18 && SoloDigitos(Identidad); }

bool IdentidadDePartida(const QString& Identidad) { return IdentidadValida(Identidad) && Identidad != kNinguna; }

QString LeeIdentidadPartida() {
  const QString ruta = CarpetaDatos + QStringLiteral("888888888888.ddt");
  if (!QFileInfo(ruta).isFile()) return kNinguna;
  platform::RecordFile fichero(red::kLargoRegistro);
  if (!fichero.open(ruta, platform::RecordFile::Mode::ReadOnly)) return kNinguna;
  QString cabecera, mano;
  if (!fichero.read(1, cabecera)) return kNinguna;
  // QString::mid is 0-based, so position 192 is header column 193. A count with blanks or other
  // non-digits gives no identity.
  const QString manos = cabecera.mid(192, 3);
  if (!SoloDigitos(manos)) return kNinguna;
  // The header takes record 1, so a count of "007" reads record 8.
  if (!fichero.read(manos.toInt() + 1, mano)) return kNinguna;
  return IdentidadDeRegistros(cabecera, mano);
}

QString DireccionDecimal(const QString& Texto) {
  QString limpio;
  for (QChar c : Texto)
    if (c != QLatin1Char(' ')) limpio += c;
  const QStringList grupos = limpio.split(QLatin1Char('.'));
  if (grupos.size() != 4) return {};
  QStringList salida;
  for (const QString& g : grupos) {
    // Groups like "0255" fail on length even though their value fits.
    if (g.size() > 3 || !SoloDigitos(g)) return {};
    // Base 10 is given explicitly, so "010" reads as 10.
    const int v = g.toInt(nullptr, 10);
    if (v > 255) return {};
    salida << QString::number(v);
  }
  return salida.join(QLatin1Char('.'));
}

AvisoDireccion AvisoDireccionIlegible() {
  return {QStringLiteral("Dirección IP"),
          QStringLiteral("La Dirección IP  del Administrador no tiene el formato previsto.\r\n\r\nEl número IP se "
                         "forma con cuatro cifras  de  3  dígitos como máximo cada una y separadas por puntos.  "
                         "Ninguna  de  las cuatro cifras puede superar el número 255."),
          8, 2136};
}
