#include "network_records.h"
#include "header_record.h"

#include "codes.h"
#include "game_state.h"
#include "match_files.h"
#include "record_fields.h"
#include "records_state.h"
#include "red_state.h"
#include "settings_table.h"

#include <QFile>

#include <array>
#include <optional>

using namespace registros;

namespace {

int ColumnaJugador(int p) { return 13 + 31 * (p - 1); }

// The Cliente's seats for the Administrador's seats 1..4, or nothing when the
// rotation does not give each seat its own place.
std::optional<std::array<vb::Integer, 5>> Puestos() {
  if (GiroPuestos < 0 || GiroPuestos > 3) return std::nullopt;
  std::array<vb::Integer, 5> q{};
  for (int p = 1; p <= 4; ++p) q[p] = HallaPuesto(static_cast<vb::Integer>(p));
  return q;
}

QString GiroNoValido() { return QStringLiteral("La numeración de los puestos (%1) no es válida.").arg(GiroPuestos); }

// The code under which this computer keeps the Administrador's match
// Codigo: the same code, unless a match of that code is kept here already
// (which the network match would write over at its end); then a fresh code
// of this computer's own, the same one for every header of that match.
QString CodigoLocalDe(const QString& Codigo) {
  if (Codigo == CodigoRedRecibido && !CodigoRedLocal.isEmpty()) return CodigoRedLocal;
  if (QFile::exists(RutaFicheroPartida(Codigo))) return HallaCodigoPartida();
  return Codigo;
}

std::optional<QString> DecodificaCabecera() {
  Lector l(RegistroGeneral);
  if (l.Danado()) return l.Detalle();
  const auto q = Puestos();
  if (!q) return GiroNoValido();

  // Only a date names the match: never a reserved code, never a path.
  const QString codigo = l.X(1, 12);
  if (!EsCodigoFecha(codigo))
    l.Falla(QStringLiteral("Columnas 1 a 12: el código de la partida no tiene el formato AAAAMMDDHHMM."));
  else
    CodigoPartida = CodigoLocalDe(codigo);

  for (int p = 1; p <= 4; ++p) {
    const int c = ColumnaJugador(p);
    const int s = (*q)[p];
    NombresJugadores(s) = LimpiaNombre(l.X(c, 9));
    // A blank level is level 0.
    vb::Integer nivel = 0;
    l.V(c + 9, 3, nivel);
    if (nivel < 0 || nivel > 100) l.Falla(QStringLiteral("Jugador %1: el nivel %2 no es válido.").arg(p).arg(nivel));
    NivelDelJuego(s) = nivel;
    l.Exige(c + 12, 1, EstadoDelJugador(s), 1, 2);
    l.Exige(c + 14, 1, ControlDelJuego(s), 1, 3);
    if (p == 4) ControlDelJuego(s) = 3;
    if (s == 4) {
      ControlDelJuego(s) = 1;
      FichasDelJugador(s) = 2;
    } else {
      FichasDelJugador(s) = 1;
    }
    l.Exige(c + 15, 1, CaracterDelJugador(s), 1, 3);
  }
  // The rules come whole, each within what the header reader would keep unrepaired.
  for (const Ajuste* a : AjustesDeLaCabecera()) {
    const ColumnasAjuste& c = a->cabecera;
    if (a->tipo == TipoAjuste::Booleano) {
      l.ExigeL(c.columna, c.ancho, *a->booleano);
    } else if (a->tipo == TipoAjuste::Entero) {
      const ReparacionAjuste& r = a->reparacion;
      l.Exige(c.columna, c.ancho, *a->entero, static_cast<int>(r.minimo), static_cast<int>(r.maximo));
    }
  }
  if (l.Danado()) return l.Detalle();

  IncrementoTurno = SentidoDelJuego == 1 ? 1 : -1;
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p)
    if (EstadoDelJugador(p) == 1) ++NumeroJugadores;
  if (NumeroJugadores < 2)
    return QStringLiteral("Hay %1 jugadores activados; una partida necesita al menos 2.").arg(NumeroJugadores);
  return std::nullopt;
}

std::optional<QString> DecodificaReparto() {
  Lector l(RegistroMano);
  if (l.Danado()) return l.Detalle();
  const auto q = Puestos();
  if (!q) return GiroNoValido();
  if (FichasPorJugador < 0 || FichasPorJugador > kHuecosPorMano)
    return QStringLiteral("El número de fichas por jugador (%1) no es válido.").arg(FichasPorJugador);

  for (int p = 1; p <= 4; ++p) {
    const int s = (*q)[p];
    for (int h = 1; h <= kHuecosPorMano; ++h) {
      const int c = 70 + 63 * (p - 1) + 3 * (h - 1);
      l.Exige(c, 1, Manos(s, h, 1), EsCaraOVacia);
      l.Exige(c + 1, 1, Manos(s, h, 2), EsCaraOVacia);
      l.Exige(c + 2, 1, Manos(s, h, 3), [](int v) { return v == 0 || v == 1 || v == 9; });
    }
    FichasEnMano(s) = FichasPorJugador;
    HuecosMano(s) = FichasPorJugador;
  }
  for (int j = 1; j <= kFichasMontonMax; ++j)
    for (int k = 1; k <= 2; ++k) l.Exige(322 + 2 * (j - 1) + (k - 1), 1, Monton(j, k), EsCaraOVacia);
  if (l.Danado()) return l.Detalle();
  return std::nullopt;
}

}  // namespace

vb::Integer HallaPuesto(vb::Integer Jugador) {
  int q = Jugador + 4 - GiroPuestos;
  if (q > 4) q -= 4;
  return static_cast<vb::Integer>(q);
}

bool CargaDatosGeneralesRed() {
  Respaldo r;
  GuardaCabecera(r);
  if (const auto fallo = DecodificaCabecera()) {
    r.Restaura();
    AvisaRegistroRechazado(kTituloRed,
                           QStringLiteral("Los datos generales de la partida recibidos del Administrador están dañados y no se han aplicado."),
                           *fallo);
    return false;
  }
  CodigoRedRecibido = RegistroGeneral.left(12);
  CodigoRedLocal = CodigoPartida;
  return true;
}

QString CodigoDeLaPartidaEnRed() {
  const bool propio = ModoDeJuegoEnRed == 2 && !CodigoRedLocal.isEmpty() && CodigoPartida == CodigoRedLocal;
  return propio ? CodigoRedRecibido : CodigoPartida;
}

void CodigoAlReanudar() {
  const QString red = CodigoPartida;
  if (red == CodigoRedRecibido && !CodigoRedLocal.isEmpty() && CodigoRedLocal != red) {
    // Its file may be gone, or hold a match that took the code since, when no
    // hand of this one had reached it.
    CodigoPartida = CodigoRedLocal;
    const QString cabecera = CabeceraGuardada(CodigoRedLocal);
    if (!cabecera.isEmpty() && CabeceraDeLaPartidaEnRed(cabecera)) return;
    CodigoPartida = red;
  }
  CodigoRedRecibido = CodigoRedLocal = red;
  // That code's file holds another match of this computer's (the code it kept
  // the match under was forgotten with a restart): the user is told now, and
  // the match takes a code of its own, copied whole from the work file, so
  // that no hand's end stops for it and every hand goes to that code's file.
  const vb::Boolean enRed = JugarEnRed;
  if (FicheroDeOtraPartida(red)) {
    // Network play ended while the user was told (the connection was lost):
    // the match is not played on here, so nothing of it is written.
    if (enRed && !JugarEnRed) return;
    TomaCodigoPropio();
    CodigoRedLocal = CodigoPartida;
  }
}

bool SoloDigitos(const QString& Texto) {
  if (Texto.isEmpty()) return false;
  for (QChar c : Texto)
    if (c.unicode() < u'0' || c.unicode() > u'9') return false;
  return true;
}

QString IdentidadDeRegistros(const QString& Cabecera, const QString& Mano) {
  const QString ninguna(18, QLatin1Char('9'));
  const QString manos = Cabecera.mid(192, 3);
  QString jugada = Mano.mid(5, 2);
  // A finished hand is taken up past its last play, a hand under way at it:
  // the two states a hand's last turn leaves never pass for one another.
  const QString enCurso = Mano.mid(9, 2).trimmed();
  if (SoloDigitos(jugada) && SoloDigitos(enCurso) && enCurso.toInt() == 0) {
    const int siguiente = jugada.toInt() + 1;
    if (siguiente > 99) return ninguna;
    jugada = QStringLiteral("%1").arg(siguiente, 2, 10, QLatin1Char('0'));
  }
  const QString identidad = Cabecera.left(12) + manos + jugada + Cabecera.mid(255, 1);
  return identidad.size() == 18 && SoloDigitos(identidad) ? identidad : ninguna;
}

int AvanceDeIdentidad(const QString& Identidad, const QString& Respecto) {
  // Hands and play counter, of fixed width: compared as text.
  return Identidad.mid(12, 5).compare(Respecto.mid(12, 5));
}

bool CargaDatosManoRed() {
  Respaldo r;
  r.Guarda(Manos);
  r.Guarda(Monton);
  r.Guarda(FichasEnMano);
  r.Guarda(HuecosMano);
  if (const auto fallo = DecodificaReparto()) {
    r.Restaura();
    AvisaRegistroRechazado(kTituloRed,
                           QStringLiteral("El reparto recibido del Administrador está dañado y no se ha aplicado."), *fallo);
    return false;
  }
  return true;
}

bool RepartoRedAceptable(const QString& Registro) {
  Respaldo r;
  r.Guarda(Manos);
  r.Guarda(Monton);
  r.Guarda(FichasEnMano);
  r.Guarda(HuecosMano);
  const QString anterior = RegistroMano;
  RegistroMano = Registro;
  const bool bueno = !DecodificaReparto().has_value();
  RegistroMano = anterior;
  r.Restaura();
  return bueno;
}
