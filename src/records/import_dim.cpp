/*
 * Imports the fixed-column .dim game files of the data folder into match files at start-up.
 * ImportaPartidasDim asks the user once, saves the shared match variables with GuardaTrabajo, runs
 * ImportaArchivo on each file, and then restores them. ImportaArchivo decodes the bytes as CP1252
 * and splits them with Lineas. Importacion::Construye then fills the shared header and hand
 * variables column by column through Linea, and encodes one record per hand plus the header, which
 * EscribeRegistrosPartida writes. A failed check throws Rechazo, which ImportaArchivo shows with
 * Avisa, and the file is left in place.
 */
#include "import_dim.h"

#include "clock.h"
#include "codes.h"
#include "cp1252.h"
#include "data_files.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "kit_state.h"
#include "match_files.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"
#include "tiles.h"
#include "plays.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace {

// Columns read below reach up to 500: the CTVE mark sits at 497 to 500, so padding every line to
// this width lets any column be read on a short line.
constexpr int kColumnasLinea = 500;
// The file gives each seat this many tiles; Mano sets HuecosMano to it and fills the remaining
// slots up to kHuecosPorMano with 9.
constexpr int kFichasImportadas = 7;

// A check that failed, with the text the user is shown.
struct Rechazo {
  QString texto;
};

void Avisa(const QString& Texto) {
  AvisaUsuario(QStringLiteral("Error en los datos de importación"), Texto, 4, 1);
}

// The lines of the file; a line break at the very end starts no new line.
QStringList Lineas(const QString& texto) {
  QStringList lineas;
  QString actual;
  bool abierta = false;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // A CR LF pair counts as one break, and a lone CR or LF also ends a line: "a\r\nb\n" gives
      // "a","b", while "a\n\nb" gives "a","","b".
      if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\n')) ++i;
      lineas.append(actual);
      actual.clear();
      abierta = false;
    } else {
      actual.append(c);
      abierta = true;
    }
  }
  // abierta is true only when characters followed the last break, so a final break adds no empty
  // line and empty text gives an empty list.
  if (abierta) lineas.append(actual);
  return lineas;
}

// One line of a game file, padded with blanks to its 500 columns. Columns count from 1.
class Linea {
 public:
  explicit Linea(const QString& texto) : texto_(vb::fixedText(texto, kColumnasLinea)) {}
  // mid takes a 0-based start, hence columna - 1: Texto(497, 4) reads columns 497 to 500.
  QString Texto(int columna, int ancho) const { return texto_.mid(columna - 1, ancho); }
  std::optional<int> Numero(int columna, int ancho) const {
    const auto n = registros::NumeroEntero(Texto(columna, ancho));
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
  }
  // The value of the columns as a message shows it: the number, or what they hold.
  QString Mostrado(int columna, int ancho) const {
    // Used in messages, so a value of "07" is shown as 7 and one that is not a number is shown as
    // its trimmed text.
    if (const auto n = Numero(columna, ancho)) return QString::number(*n);
    return Texto(columna, ancho).trimmed();
  }
  // The number of the columns when it passes `valido`; otherwise the check fails with `texto`.
  int Exige(int columna, int ancho, const std::function<bool(int)>& valido,
            const std::function<QString(const QString&)>& texto) const {
    const auto n = Numero(columna, ancho);
    // A column that holds no number fails the same way as a number out of range; texto receives
    // the value as Mostrado shows it.
    if (!n || !valido(*n)) throw Rechazo{texto(Mostrado(columna, ancho))};
    return *n;
  }

 private:
  QString texto_;
};

bool Entre(int v, int a, int b) { return v >= a && v <= b; }

// The first code from the minute of Codigo on that no entry of the data folder bears, whatever its case.
QString CodigoLibre(const QString& Codigo) {
  QString codigo = Codigo;
  // Each pass moves the candidate on by one minute until no .ddt of that code exists; a free code
  // on the first test is returned unchanged.
  while (registros::ExisteEnDatos(codigo + QStringLiteral(".ddt"))) {
    // Minutes of the wall clock, as the codes count them.
    const QDateTime t(QDate(codigo.mid(0, 4).toInt(), codigo.mid(4, 2).toInt(), codigo.mid(6, 2).toInt()),
                      QTime(codigo.mid(8, 2).toInt(), codigo.mid(10, 2).toInt()), Qt::UTC);
    // The QDateTime arithmetic carries across hours and days, so minute 59 of an hour gives minute
    // 00 of the next.
    codigo = HallaCodigoPartida(t.addSecs(60));
  }
  return codigo;
}

class Importacion {
 public:
  Importacion(const QString& nombre, const QStringList& lineas) : nombre_(nombre), lineas_(lineas) {}

  // Builds the match from the file; the records (number, text) to write.
  QList<QPair<int, QString>> Construye() {
    if (lineas_.isEmpty())
      throw Rechazo{QStringLiteral("No se ha encontrado el registro de datos generales de la partida en el archivo ") +
                    nombre_ + QStringLiteral(".")};
    const Linea l(lineas_[0]);
    // This must come first: it sets NumeroMano, which bounds the hand loop, and it throws before
    // any hand is read.
    DatosGenerales(l);
    QList<QPair<int, QString>> registros;
    // Clears the summaries so that hands this file does not fill hold nothing from an earlier
    // import.
    ResumenesManos.fill(ResumenMano{});
    for (int h = 1; h <= NumeroMano; ++h) {
      // Line h holds hand h. Lines past NumeroMano are ignored, and a file with fewer lines fails
      // here.
      if (h >= lineas_.size())
        throw Rechazo{QStringLiteral("No se ha encontrado el registro de datos de la mano %1 en el archivo ").arg(h) +
                      nombre_ + QStringLiteral(".")};
      Mano(h, Linea(lineas_[h]));
      CodificaDatosMano();
      // Record 1 is the header, so hand h goes in record h + 1.
      registros.append({h + 1, RegistroMano});
    }
    // The free code is found only after every hand has passed its checks. The header is encoded
    // last, after Mano has filled each ResumenesManos(h), and is then put at the front of the
    // list.
    CodigoPartida = CodigoLibre(CodigoPartida);
    CodificaDatosGenerales();
    registros.prepend({1, RegistroGeneral});
    return registros;
  }

 private:
  QString En() const { return QStringLiteral("En el archivo ") + nombre_ + QStringLiteral(", "); }

  void DatosGenerales(const Linea& l) {
    // The mark is compared without regard to case; it only decides PuntosQueSeSuman just below (2
    // with it, 1 without).
    const bool ctve = l.Texto(497, 4).compare(QStringLiteral("CTVE"), Qt::CaseInsensitive) == 0;
    CodigoPartida = l.Texto(1, 12);
    if (!EsCodigoFecha(CodigoPartida))
      throw Rechazo{En() + QStringLiteral("el código de la partida no tiene el formato de fecha adecuado (") +
                    CodigoPartida + QStringLiteral("). Debe tener el formato AAAAMMDDHHMM.")};

    for (int p = 1; p <= 4; ++p) {
      // Nine columns per seat from column 13: seat 1 is 13 to 21 and seat 4 is 40 to 48. A blank
      // name becomes "Jugador p".
      QString nombre = l.Texto(13 + 9 * (p - 1), 9);
      while (nombre.startsWith(QLatin1Char(' '))) nombre.remove(0, 1);
      while (nombre.endsWith(QLatin1Char(' '))) nombre.chop(1);
      NombresJugadores(p) = nombre.isEmpty() ? QStringLiteral("Jugador %1").arg(p) : nombre;
      NivelDelJuego(p) = 100;
      EstadoDelJugador(p) = 1;
      FichasDelJugador(p) = p == 4 ? 2 : 1;
      ControlDelJuego(p) = p == 4 ? 1 : 2;
      CaracterDelJugador(p) = 3;
    }
    SentidoDelJuego = 2;
    ModoDeJuego = 1;
    SistemaDeReparto = 2;
    JugadorConNDobles = 1;
    TurnoDeSalida = 1;
    PrimeraManoDeLaPartida = 1;
    SistemaDeAnotacion = 2;
    PuntosQueSeSuman = ctve ? 2 : 1;
    ParejaQueSeAnotaLosTantos = 1;
    GanadorSiHayEmpate = 1;
    EnCasoDeEmpateSale = 2;
    const auto tantos = l.Numero(49, 3);
    // Columns 49 to 51. A value that is missing or outside 5 to 995 gives 150, and the result is
    // rounded down to a multiple of 5: 153 gives 150, 7 gives 5, and 999 gives 150.
    const int t = tantos && Entre(*tantos, 5, 995) ? *tantos : 150;
    TantosDeLaPartida = static_cast<vb::Integer>(t / 5 * 5);
    FichasPorJugador = kFichasImportadas;
    RemanentesEnMonton = 0;
    PartidaEnCurso = vb::False;

    // Columns 53 to 55 must hold 1 to 999; the count is then also held to kManosEnCabecera.
    NumeroMano = static_cast<vb::Integer>(l.Exige(53, 3, [](int v) { return Entre(v, 1, 999); }, [&](const QString& v) {
      return En() + QStringLiteral("el indicador de total de manos jugadas no es válido (") + v +
             QStringLiteral("). Debe tener un rango entre 1 y 999.");
    }));
    // The header keeps the results of this many hands; a longer match could not be read back.
    if (NumeroMano > kManosEnCabecera)
      throw Rechazo{En() + QStringLiteral("el indicador de total de manos jugadas (%1) supera el máximo de %2 manos "
                                          "que se pueden archivar de una partida.")
                               .arg(NumeroMano)
                               .arg(kManosEnCabecera)};
    // Column 52 holds the winning pair, 1 or 2.
    ParejaGanadoraPartida = static_cast<vb::Integer>(
        l.Exige(52, 1, [](int v) { return v == 1 || v == 2; }, [&](const QString& v) {
          return En() + QStringLiteral("la pareja ganadora de la partida no es válida (") + v +
                 QStringLiteral("). Debe tener un valor entre 1 y 2.");
        }));
    FechaFinPartida = QString(12, QLatin1Char(' '));
    PartidaImportada = vb::True;
    AnalisisIzquierda = 50;
    AnalisisArriba = 50;
    AnalisisAncho = 250;
    AnalisisAlto = 200;
    GiroPuestos = 1;
    // The title keeps its 30 columns as they are, blanks included; the pair names and descriptions
    // below are not trimmed either.
    TituloPartida = l.Texto(56, 30);
    // Columns without a check that hold no number give 0, never a value of another file.
    NumeroPartida = static_cast<vb::Integer>(l.Numero(86, 2).value_or(0));
    NumeroMesa = static_cast<vb::Integer>(l.Numero(88, 3).value_or(0));
    NombresParejas(1) = l.Texto(91, 30);
    NombresParejas(2) = l.Texto(121, 30);
    for (int p = 1; p <= 4; ++p) {
      // Descriptions take 40 columns each from 151, so seat 4 spans 271 to 310. The seat numbers
      // take 2 columns each at 311, 313, 315 and 317.
      DescripcionJugador(p) = l.Texto(151 + 40 * (p - 1), 40);
      NumeroJugador(p) = static_cast<vb::Integer>(l.Numero(311 + 2 * (p - 1), 2).value_or(0));
    }
    // A turn step of -1 matches SentidoDelJuego 2, just as ValoresPartidaNueva derives it for any
    // direction other than 1.
    IncrementoTurno = -1;
    NumeroJugadores = 4;
  }

  void Mano(int h, const Linea& l) {
    const QString enMano = QStringLiteral("en la mano %1, ").arg(h);
    // Columns 1 to 3 give the number of plays to read, from 1 to 56. LeeJugada may later lower
    // NumeroJugada when the line blocks.
    NumeroJugada = static_cast<vb::Integer>(l.Exige(1, 3, [](int v) { return Entre(v, 1, 56); }, [&](const QString& v) {
      return En() + QStringLiteral("el dato Total jugadas incluido en la mano %1 no es un valor válido (").arg(h) + v +
             QStringLiteral("). Debe tener un rango entre 1 y 56.");
    }));
    EsperaJugadorLocal = vb::False;
    ManoEnCurso = vb::False;
    // Column 4 accepts 0 to 2 for the hand's winning pair.
    ParejaGanadoraMano = static_cast<vb::Integer>(l.Exige(4, 1, [](int v) { return Entre(v, 0, 2); }, [&](const QString& v) {
      return En() + QStringLiteral("la pareja ganadora de la mano %1 no es válida (").arg(h) + v +
             QStringLiteral("). Debe tener un valor entre 1 y 2.");
    }));
    GanadorMano = 0;
    for (int p = 1; p <= 4; ++p) HuecosMano(p) = kFichasImportadas;
    FichasEnMonton = 0;
    // Random value scaled by 100.
    DadoMano = static_cast<vb::Integer>(platform::rnd() * 100);
    SalidaCaraA = 6;
    SalidaCaraB = 6;

    for (int p = 1; p <= 4; ++p) {
      for (int s = 1; s <= kFichasImportadas; ++s) {
        const QString ficha = QStringLiteral("jugador %1, ficha %2, ").arg(p).arg(s);
        for (int k = 1; k <= 3; ++k) {
          // Each seat takes 21 columns (7 tiles of 3) from column 8: two faces and then the played
          // flag. For example, seat 2, tile 3 is at 8 + 21 + 6 = 35, so faces 35 and 36 and flag
          // 37; seat 4, tile 7 ends at 91, just before the leader at 92.
          const int columna = 8 + 21 * (p - 1) + 3 * (s - 1) + (k - 1);
          if (k < 3) {
            Manos(p, s, k) = static_cast<vb::Integer>(l.Exige(columna, 1, [](int v) { return Entre(v, 0, 6); }, [&](const QString& v) {
              return En() + enMano + ficha + QStringLiteral("la cara %1 no es válida (").arg(k) + v +
                     QStringLiteral("). Debe tener un valor entre 0 y 6.");
            }));
          } else {
            Manos(p, s, k) = static_cast<vb::Integer>(l.Exige(columna, 1, [](int v) { return v == 0 || v == 1; }, [&](const QString& v) {
              return En() + enMano + ficha + QStringLiteral("el dato Ficha jugada no es válido (") + v +
                     QStringLiteral("). Debe tener un valor de 0 ó 1.");
            }));
          }
        }
      }
      // Slots the file does not fill are empty, not left from an earlier file.
      for (int s = kFichasImportadas + 1; s <= kHuecosPorMano; ++s)
        for (int k = 1; k <= 3; ++k) Manos(p, s, k) = 9;
    }
    // The boneyard is emptied to match FichasEnMonton = 0.
    for (int j = 1; j <= kFichasMontonMax; ++j) Monton(j, 1) = Monton(j, 2) = 0;

    // A seat that leads must be one of the four, or no play has a seat.
    JugadorSalida = static_cast<vb::Integer>(l.Exige(92, 1, [](int v) { return Entre(v, 1, 4); }, [&](const QString& v) {
      return En() + QStringLiteral("el jugador que sale en la mano %1 no es válido (").arg(h) + v +
             QStringLiteral("). Debe tener un valor entre 1 y 4.");
    }));
    JugadorEnTurno = JugadorSalida;
    // The match keeps the leader of its first hand.
    if (h == 1) SalidaPrimeraMano = JugadorSalida;

    // A copy of the count: the loop reads and checks every play of the file even after LeeJugada
    // cuts NumeroJugada at a block.
    const int leidas = NumeroJugada;
    CreaListasJugadas(leidas);
    // porPalo counts the tiles laid of each suit 0 to 6; a double counts once in its suit.
    int porPalo[7] = {0, 0, 0, 0, 0, 0, 0};
    // Both ends start at 0; the first play sets both of them.
    ExtremosCarro(1) = 0;
    ExtremosCarro(2) = 0;
    for (int i = 1; i <= leidas; ++i) LeeJugada(h, i, l, porPalo);

    // By now JugadorEnTurno has moved one seat past each play read.
    HallaJugadorAnterior(JugadorEnTurno);
    RecalculaJugadas();
    // More tiles laid than dealt would make a hand record that cannot be read back.
    for (int p = 1; p <= 4; ++p)
      if (FichasEnMano(p) < 0)
        throw Rechazo{En() + enMano + QStringLiteral("el jugador %1 pone más fichas de las %2 que tiene.")
                                          .arg(p)
                                          .arg(kFichasImportadas)};

    ResumenMano& resumen = ResumenesManos(h);
    resumen.Salida = JugadorSalida;
    resumen.Ganador = 0;
    resumen.ParejaGanadora = ParejaGanadoraMano;
    resumen.Puntos = static_cast<vb::Integer>(
        l.Exige(5, 3, [](int v) { return v == 0 || Entre(v, 3, 129); }, [&](const QString& v) {
          return En() + QStringLiteral("la puntuación de la mano %1 no es válida (").arg(h) + v +
                 QStringLiteral("). Debe tener un valor de 0 o entre 3 y 129.");
        }));
  }

  void LeeJugada(int h, int i, const Linea& l, int (&porPalo)[7]) {
    // Each play takes 5 columns from 93: the cutting face, the opening face, the pensada flag and
    // a two-column value. Play 56 therefore spans 368 to 372.
    const int c = 93 + 5 * (i - 1);
    Jugada& j = Jugadas(i);
    // The file names no seat, so each play goes to the seat in turn, pass or not.
    j.Jugador = JugadorEnTurno;
    const auto a = l.Numero(c, 1);
    const auto b = l.Numero(c + 1, 1);
    const auto pensada = l.Numero(c + 2, 1);
    j.ValorImportado = static_cast<vb::Integer>(l.Numero(c + 3, 2).value_or(0));

    // A 9 in either face marks a pass, but only from play 2 on; a 9 in play 1 fails the range
    // checks below.
    const bool pase = i > 1 && (a == 9 || b == 9);
    if (i == 1) {
      j.Lado = 1;
    } else if (pase) {
      j.Lado = 9;
    } else if (a && *a == ExtremosCarro(1)) {
      j.Lado = 1;
    } else if (a && *a == ExtremosCarro(2)) {
      j.Lado = 2;
    } else {
      throw Rechazo{En() + QStringLiteral("el palo que corta (") + l.Mostrado(c, 1) +
                    QStringLiteral(") la ficha de la jugada %1 de la mano %2 no coincide con ninguno de los dos "
                                   "extremos del carro. Debería ser un %3 o un %4.")
                        .arg(i)
                        .arg(h)
                        .arg(ExtremosCarro(1))
                        .arg(ExtremosCarro(2))};
    }
    if (!pase) {
      // Only play 1 needs its cutting face range-checked: a later one has just matched an end, and
      // every end came from a face already checked.
      if (i == 1 && !(a && Entre(*a, 0, 6)))
        throw Rechazo{En() + QStringLiteral("el palo que corta la ficha de la jugada 1 de la mano %1 no es un valor "
                                            "válido (").arg(h) +
                      l.Mostrado(c, 1) + QStringLiteral("). Debería tener un rango entre 0 y 6.")};
      if (!(b && Entre(*b, 0, 6)))
        throw Rechazo{En() + QStringLiteral("el palo que abre la ficha de la jugada %1 de la mano %2 no es un valor "
                                            "válido (").arg(i).arg(h) +
                      l.Mostrado(c + 1, 1) + QStringLiteral("). Debería tener un rango entre 0 y 6.")};
    }
    // A pass is checked like a play: its record must read back.
    if (!(pensada && (*pensada == 0 || *pensada == 1 || *pensada == 9)))
      throw Rechazo{En() + QStringLiteral("el indicador de la pensada en la jugada %1 de la mano %2 (").arg(i).arg(h) +
                    l.Mostrado(c + 2, 1) + QStringLiteral(") no es válido. Debería ser un 0 o un 1.")};
    // A 9 takes the flag from the imported value: more than 5 gives 1, so 12 gives 1 and 05 gives
    // 0. A blank value reads as 0 and gives 0.
    j.Pensada = static_cast<vb::Integer>(*pensada == 9 ? (j.ValorImportado > 5 ? 1 : 0) : *pensada);
    // A pass lays no tile: both faces are 9, as in the plays the game records.
    j.ValorA = static_cast<vb::Integer>(pase ? 9 : *a);
    j.ValorB = static_cast<vb::Integer>(pase ? 9 : *b);

    // The turn moves on after a pass too.
    HallaJugadorSiguiente(JugadorEnTurno);
    if (pase) return;
    // The opening face becomes the open end on the side played. For play 1 the cutting face is the
    // other end, so 3 then 5 leaves end 1 at 5 and end 2 at 3.
    ExtremosCarro(j.Lado) = j.ValorB;
    if (i == 1) ExtremosCarro(2) = j.ValorA;
    ++porPalo[j.ValorA];
    // A double adds to its suit only once.
    if (j.ValorB != j.ValorA) ++porPalo[j.ValorB];
    // The seven tiles of the suit are out with it at both ends: the line is blocked here.
    if (porPalo[j.ValorB] == 7) NumeroJugada = static_cast<vb::Integer>(i);
  }

  QString nombre_;
  QStringList lineas_;
};

void ImportaArchivo(const QString& Nombre) {
  QByteArray bytes;
  // A file that cannot be read is reported and left in place for the next start-up.
  if (const int error = registros::LeeFichero(CarpetaDatos + Nombre, bytes)) {
    Avisa(QStringLiteral("No se ha podido abrir el archivo ") + Nombre + QStringLiteral(". Error %1.").arg(error));
    return;
  }
  QList<QPair<int, QString>> registros;
  try {
    Importacion importacion(Nombre, Lineas(platform::fromCp1252(bytes)));
    registros = importacion.Construye();
  } catch (const Rechazo& r) {
    Avisa(r.texto);
    return;
  } catch (const vb::Error& e) {
    Avisa(QStringLiteral("No se ha podido importar el archivo ") + Nombre + QStringLiteral(". Error %1.").arg(e.number()));
    return;
  }
  // CodigoPartida holds the free code that Construye chose.
  if (const int error = EscribeRegistrosPartida(CodigoPartida, registros)) {
    Avisa(QStringLiteral("No se ha podido grabar la partida del archivo ") + Nombre +
          QStringLiteral(". Error %1.").arg(error));
    return;
  }
  // The file is deleted only after its records were written. If the deletion fails, the next
  // start-up lists it again and imports it under another free code.
  if (const int error = registros::BorraFichero(CarpetaDatos + Nombre)) {
    Avisa(QStringLiteral("La partida del archivo ") + Nombre +
          QStringLiteral(" se ha importado, pero no se ha podido eliminar el archivo. Error %1.").arg(error));
  }
}

// Every shared variable the import works in, so that none of them outlives it:
// the start-up goes on with the values it had, whether or not a match is opened next.
void GuardaTrabajo(registros::Respaldo& r) {
  registros::GuardaCabecera(r);
  for (vb::Integer* v : {&JugadorEnTurno, &JugadorSalida, &NumeroJugada, &ParejaGanadoraMano, &GanadorMano,
                         &FichasEnMonton, &DadoMano, &SalidaCaraA, &SalidaCaraB, &IndiceJugada})
    r.Guarda(*v);
  r.Guarda(EsperaJugadorLocal);
  r.Guarda(ManoEnCurso);
  r.Guarda(RegistroGeneral);
  r.Guarda(RegistroMano);
  r.Guarda(HuecosMano);
  r.Guarda(FichasEnMano);
  r.Guarda(Manos);
  r.Guarda(Monton);
  r.Guarda(Jugadas);
  r.Guarda(RectangulosCarro);
  r.Guarda(ExtremosCarro);
  r.Guarda(FichasRama);
}

}  // namespace

void ImportaPartidasDim() {
  const QStringList archivos = registros::ListaDatos(QStringLiteral("*.dim"));
  if (archivos.isEmpty()) return;
  platform::fire(HooksRegistros.DescargaCareta);
  // Cleared first, so the import runs only if the box sets it.
  RespuestaMensaje = vb::False;
  AvisaUsuario(QStringLiteral("Importar archivos de partidas"),
               QStringLiteral("Se ha/n encontrado  %1  archivo/s .dim para importación de partidas.  Si  pulsa el "
                              "botón Aceptar se importarán todas las partidas, se archivarán en el  Histórico  y se "
                              "eliminarán todos los archivos de importación.  Si pulsa el  botón  Cancelar  no se "
                              "importará ninguna partida y podrá hacerlo posteriormente.")
                   .arg(archivos.size()),
               7, kBotonesAceptarCancelar, 5110);
  if (!RespuestaMensaje) return;
  registros::Respaldo trabajo;
  // Saved before the first file and restored after the last. ImportaArchivo catches each Rechazo
  // and vb::Error itself, so a file that fails does not skip the restore.
  GuardaTrabajo(trabajo);
  for (const QString& nombre : archivos) ImportaArchivo(nombre);
  trabajo.Restaura();
}
