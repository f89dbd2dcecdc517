#include "header_record.h"

#include "codes.h"
#include "record_fields.h"
#include "records_state.h"
#include "settings_table.h"

#include <algorithm>
#include <cstdlib>

using namespace registros;

namespace {

int ColumnaJugador(int p) { return 13 + 31 * (p - 1); }
int ColumnaDescripcion(int p) { return 366 + 42 * (p - 1); }
int ColumnaResumen(int h) { return 599 + 6 * (h - 1); }

// First letter and every letter after a blank upper case, the rest lower case.
QString Recapitaliza(const QString& nombre) {
  QString s = nombre;
  for (qsizetype i = 0; i < s.size(); ++i)
    s[i] = (i == 0 || s[i - 1] == QLatin1Char(' ')) ? s[i].toUpper() : s[i].toLower();
  return s;
}

// A setting of the header: the seats' numbers read leniently (a blank block
// is all zeros), the rules strictly (a blank keeps the value in memory).
void LeeAjuste(Lector& l, const Ajuste& a) {
  const ColumnasAjuste& c = a.cabecera;
  switch (a.tipo) {
    case TipoAjuste::Booleano:
      l.L(c.columna, c.ancho, *a.booleano);
      break;
    case TipoAjuste::DePuesto:
      l.V(c.columna, c.ancho, *a.Entero());
      break;
    case TipoAjuste::Entero:
      l.N(c.columna, c.ancho, *a.Entero());
      break;
    case TipoAjuste::Largo:
    case TipoAjuste::SeccionAnalisis:
      break;  // the header keeps none
  }
}

void EscribeAjuste(QString& r, const Ajuste& a) {
  const ColumnasAjuste& c = a.cabecera;
  if (a.tipo == TipoAjuste::Booleano)
    EscribeB(r, c.columna, c.ancho, *a.booleano);
  else
    EscribeD(r, c.columna, c.ancho, a.Valor());
}


// Decodes RegistroGeneral into the shared variables; the description of the
// first field that does not hold together, or nothing.
std::optional<QString> Decodifica() {
  Lector l(RegistroGeneral);
  if (l.Danado()) return l.Detalle();

  const QString codigo = l.X(1, 12);
  if (!EsCodigoDeDoceCifras(codigo)) {
    l.Falla(QStringLiteral("Columnas 1 a 12: el código de la partida no tiene el formato AAAAMMDDHHMM."));
  } else {
    CodigoPartida = codigo;
  }

  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = LimpiaNombre(l.X(ColumnaJugador(p), 9));
  for (const Ajuste* a : AjustesDeLaCabecera()) LeeAjuste(l, *a);
  l.L(191, 2, PartidaEnCurso);
  vb::Integer manos = NumeroMano;
  l.Exige(193, 3, manos, 0, 999);
  if (manos > kManosEnCabecera && !l.Danado()) {
    l.Falla(QStringLiteral("La partida tiene %1 manos y el registro solo guarda los resultados de %2.")
                .arg(manos)
                .arg(kManosEnCabecera));
  }
  NumeroMano = manos;
  l.Exige(196, 1, SalidaPrimeraMano, 0, 4);
  l.Exige(197, 1, ParejaGanadoraPartida, 0, 4);
  FechaFinPartida = l.X(198, 12);
  l.L(215, 2, PartidaImportada);
  l.N(240, 4, AnalisisIzquierda);
  l.N(244, 4, AnalisisArriba);
  l.N(248, 4, AnalisisAncho);
  l.N(252, 4, AnalisisAlto);
  l.Exige(256, 1, GiroPuestos, 0, 3);
  TituloPartida = l.X(270, 30);
  l.N(300, 2, NumeroPartida);
  l.N(302, 3, NumeroMesa);
  NombresParejas(1) = l.X(305, 30);
  NombresParejas(2) = l.X(335, 30);
  for (int p = 1; p <= 4; ++p) {
    DescripcionJugador(p) = l.X(ColumnaDescripcion(p), 40);
    l.N(ColumnaDescripcion(p) + 40, 2, NumeroJugador(p));
  }
  if (l.Danado()) return l.Detalle();

  for (int h = 1; h <= NumeroMano; ++h) {
    const int c = ColumnaResumen(h);
    ResumenMano& r = ResumenesManos(h);
    l.Exige(c, 1, r.Salida, 0, 4);
    l.Exige(c + 1, 1, r.ParejaGanadora, 0, 2);
    l.Exige(c + 2, 1, r.Ganador, 0, 4);
    l.Exige(c + 3, 3, r.Puntos, 0, 999);
  }
  if (l.Danado()) return l.Detalle();
  // No hand after the last has a result: none read from another match stays behind.
  for (int h = NumeroMano + 1; h <= ResumenesManos.ubound(); ++h) ResumenesManos(h) = ResumenMano{};

  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = Recapitaliza(NombresJugadores(p));
  for (const Ajuste* a : AjustesDeLaCabecera()) a->Repara();

  AnalisisIzquierda = std::max<vb::Integer>(AnalisisIzquierda, 50);
  AnalisisArriba = std::max<vb::Integer>(AnalisisArriba, 50);
  AnalisisAncho = std::max<vb::Integer>(AnalisisAncho, 320);
  AnalisisAlto = std::max<vb::Integer>(AnalisisAlto, 240);

  IncrementoTurno = SentidoDelJuego == 1 ? 1 : -1;
  NumeroJugadores = 0;
  for (int p = 1; p <= 4; ++p)
    if (EstadoDelJugador(p) == 1) ++NumeroJugadores;
  // The turn passes only between seats that take part: fewer than two is no match.
  if (NumeroJugadores < 2)
    return QStringLiteral("Hay %1 jugadores activados; una partida necesita al menos 2.").arg(NumeroJugadores);

  // A code of twelve digits that is no date (30 February) is replaced by a fresh one.
  if (CodigoPartida != CodigoSinPartida && !EsCodigoFecha(CodigoPartida)) CodigoPartida = HallaCodigoPartida();
  return std::nullopt;
}

}  // namespace

namespace registros {

void GuardaCabecera(Respaldo& r) {
  r.Guarda(CodigoPartida);
  r.Guarda(NombresJugadores);
  for (const Ajuste* a : AjustesDeLaCabecera()) {
    if (a->booleano) r.Guarda(*a->booleano);
    if (vb::Integer* v = a->Entero()) r.Guarda(*v);
  }
  r.Guarda(PartidaEnCurso);
  r.Guarda(NumeroMano);
  r.Guarda(SalidaPrimeraMano);
  r.Guarda(ParejaGanadoraPartida);
  r.Guarda(FechaFinPartida);
  r.Guarda(PartidaImportada);
  r.Guarda(AnalisisIzquierda);
  r.Guarda(AnalisisArriba);
  r.Guarda(AnalisisAncho);
  r.Guarda(AnalisisAlto);
  r.Guarda(GiroPuestos);
  r.Guarda(TituloPartida);
  r.Guarda(NumeroPartida);
  r.Guarda(NumeroMesa);
  r.Guarda(NombresParejas);
  r.Guarda(DescripcionJugador);
  r.Guarda(NumeroJugador);
  r.Guarda(ResumenesManos);
  r.Guarda(IncrementoTurno);
  r.Guarda(NumeroJugadores);
}

}  // namespace registros

QString RegistroDeLaPartida(QString& Registro, bool (*Codifica)()) {
  const QString registro = Registro;
  bool codificado = false;
  try {
    codificado = Codifica();
  } catch (const vb::Error&) {
  }
  const QString propio = Registro;
  Registro = registro;
  return codificado ? propio : QString();
}

namespace {

QString CabeceraPropia() { return RegistroDeLaPartida(RegistroGeneral, CodificaDatosGenerales); }

// Cabecera names the match in memory and counts Manos hands before the one
// it stands at (1 or more), each ended with the summary the match keeps for it.
bool ManosDeLaPartida(const QString& Cabecera, const QString& Propia, int Manos) {
  if (Propia.isEmpty() || Cabecera.size() < kLongitudRegistro || Cabecera.left(12) != Propia.left(12)) return false;
  for (int h = 1; h <= Manos; ++h) {
    const int c = ColumnaResumen(h) - 1;
    // A hand with no leader on record had not ended when it was saved.
    if (Cabecera.at(c) == QLatin1Char('0') || Cabecera.mid(c, 6) != Propia.mid(c, 6)) return false;
  }
  return true;
}

}  // namespace

bool CabeceraDeLaPartidaEnRed(const QString& Cabecera) {
  const QString propia = CabeceraPropia();
  bool numero = false;
  const int manos = Cabecera.mid(192, 3).toInt(&numero);
  if (!numero || manos < 1 || manos > std::min<int>(NumeroMano, kManosEnCabecera)) return false;
  return ManosDeLaPartida(Cabecera, propia, manos);
}

bool CabeceraDeLaManoEnCurso(const QString& Cabecera) {
  const QString propia = CabeceraPropia();
  bool numero = false;
  const int manos = Cabecera.mid(192, 3).toInt(&numero);
  if (!numero || manos < 1 || manos != NumeroMano || manos > kManosEnCabecera) return false;
  if (!ManosDeLaPartida(Cabecera, propia, manos - 1) || Cabecera.at(ColumnaResumen(manos) - 1) != QLatin1Char('0'))
    return false;
  // What names the match, which neither play nor its user changes: its code,
  // the seat it is played from, the texts an import gave it. The players'
  // names, the seats, the rules, the title and the analysis window's place
  // are the match's to change, and name no other match.
  QString a = Cabecera.left(ColumnaResumen(1) - 1), b = propia.left(ColumnaResumen(1) - 1);
  const auto blanco = [&](int Columna, int Ancho) {
    a.replace(Columna - 1, Ancho, QString(Ancho, QLatin1Char(' ')));
    b.replace(Columna - 1, Ancho, QString(Ancho, QLatin1Char(' ')));
  };
  for (int p = 1; p <= 4; ++p) blanco(ColumnaJugador(p), 9);
  for (const Ajuste* x : AjustesDeLaCabecera()) blanco(x->cabecera.columna, x->cabecera.ancho);
  blanco(191, 26);  // in progress, hands, first lead, the end
  blanco(240, 16);  // the analysis window
  blanco(270, 30);  // the title, typed at the table or in the history
  return a == b;
}

bool CodificaDatosGenerales() {
  QString& r = RegistroGeneral;
  r = RegistroEnBlanco();
  vb::step([&] { EscribeT(r, 1, 12, CodigoPartida); });
  for (int p = 1; p <= 4; ++p) vb::step([&] { EscribeT(r, ColumnaJugador(p), 9, NombresJugadores(p)); });
  for (const Ajuste* a : AjustesDeLaCabecera()) vb::step([&] { EscribeAjuste(r, *a); });
  EscribeB(r, 191, 2, PartidaEnCurso);
  EscribeD(r, 193, 3, NumeroMano);
  EscribeD(r, 196, 1, SalidaPrimeraMano);
  EscribeD(r, 197, 1, ParejaGanadoraPartida);
  EscribeT(r, 198, 12, FechaFinPartida);
  EscribeB(r, 215, 2, PartidaImportada);
  EscribeD(r, 240, 4, std::abs(AnalisisIzquierda));
  EscribeD(r, 244, 4, std::abs(AnalisisArriba));
  EscribeD(r, 248, 4, std::abs(AnalisisAncho));
  EscribeD(r, 252, 4, std::abs(AnalisisAlto));
  EscribeD(r, 256, 1, GiroPuestos);
  EscribeT(r, 270, 30, TituloPartida);
  EscribeD(r, 300, 2, NumeroPartida);
  EscribeD(r, 302, 3, NumeroMesa);
  vb::step([&] { EscribeT(r, 305, 30, NombresParejas(1)); });
  vb::step([&] { EscribeT(r, 335, 30, NombresParejas(2)); });
  for (int p = 1; p <= 4; ++p) {
    vb::step([&] { EscribeT(r, ColumnaDescripcion(p), 40, DescripcionJugador(p)); });
    vb::step([&] { EscribeD(r, ColumnaDescripcion(p) + 40, 2, NumeroJugador(p)); });
  }
  const int manos = std::min<int>(NumeroMano, kManosEnCabecera);
  for (int h = 1; h <= manos; ++h) {
    vb::step([&] {
      const ResumenMano& m = ResumenesManos(h);
      const int c = ColumnaResumen(h);
      EscribeD(r, c, 1, m.Salida);
      EscribeD(r, c + 1, 1, m.ParejaGanadora);
      EscribeD(r, c + 2, 1, m.Ganador);
      EscribeD(r, c + 3, 3, m.Puntos);
    });
  }
  return NumeroMano <= kManosEnCabecera;
}

bool DecodificaDatosGenerales() {
  Respaldo respaldo;
  GuardaCabecera(respaldo);
  if (const auto fallo = Decodifica()) {
    respaldo.Restaura();
    AvisaRegistroRechazado(kTituloPartida,
                           QStringLiteral("El registro de datos generales de la partida está dañado y no se ha cargado."),
                           *fallo);
    return false;
  }
  return true;
}

bool LeeDatosGenerales(platform::RecordFile& Fichero) {
  const QString anterior = RegistroGeneral;
  if (!Fichero.read(1, RegistroGeneral)) {
    AvisaRegistroRechazado(kTituloPartida,
                           QStringLiteral("No se ha podido leer el registro de datos generales de la partida."),
                           QStringLiteral("El fichero de la partida no contiene ese registro completo."));
    return false;
  }
  if (!DecodificaDatosGenerales()) {
    RegistroGeneral = anterior;
    return false;
  }
  return true;
}
