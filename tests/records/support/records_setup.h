/*
 * Builds the fixtures the record tests share. SetUpMatch plays one of the four kMatchCases through
 * the engine's deal and play calls, then gives each header and hand variable a value of its own,
 * so a field that is dropped or swapped shows up. HeaderPicture, HandPicture and WholePicture turn
 * that global state into lists of name=value lines, so a test can take a picture before and after
 * a read and compare them line by line. RecordsTest resets the state and both hook sets before and
 * after each test, points the data folder at a fresh temporary directory and keeps every message
 * box in messages.
 */
#pragma once
// Matches for the record tests: a pairs match and an individual match, each
// in progress or finished, with every field of the header and of the hand
// set to a value of its own; pictures of the state the readers may change;
// and a message box that remembers what it was asked to show.

#include "codes.h"
#include "game_state.h"
#include "hand_record.h"
#include "header_record.h"
#include "hooks.h"
#include "network_records.h"
#include "record_fields.h"
#include "records_hooks.h"
#include "records_state.h"
#include "table_setup.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

using Picture = std::vector<std::string>;

// Readable failures: QString printed as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Converts a UTF-8 literal and hands it to vb::fixedText with the width, for the fixed-width text
// fields set in SetUpMatch.
inline QString Fixed(const char* utf8, int width) { return vb::fixedText(QString::fromUtf8(utf8), width); }

// Replaces the columns from `column` (1-based) with `text`.
inline void Patch(QString& record, int column, const QString& text) { record.replace(column - 1, text.size(), text); }
// Reads `width` characters from the 1-based `column`, so Cols(r, 13, 9) is r.mid(12, 9).
inline QString Cols(const QString& record, int column, int width) { return record.mid(column - 1, width); }

// name is what gtest prints for the parameter through the operator<< below, individual picks the
// two-seat deal, and finished plays the hand to its end.
struct MatchCase {
  const char* name;
  bool individual;
  bool finished;
};
inline std::ostream& operator<<(std::ostream& os, const MatchCase& c) { return os << c.name; }

inline const MatchCase kMatchCases[] = {
    {"PairsInProgress", false, false},
    {"PairsFinished", false, true},
    {"IndividualInProgress", true, false},
    {"IndividualFinished", true, true},
};

// Every stored field of play i beyond the seat, faces, kind, thought flag
// and boneyard count gets a digit of its own.
inline void MarkAnalysisFields(int i) {
  Jugada& r = Jugadas(i);
  // Fields 6 to 10 get (i + k) % 10 and fields 17 to 48 get (i * 3 + k) % 10, so neighbouring
  // fields and neighbouring plays differ: for play 2, field 6 gets 8 and field 17 gets 3.
  for (int k : {6, 7, 8, 9, 10})
    r.Campo(k) = static_cast<vb::Integer>((i + k) % 10);
  for (int k = 17; k <= 48; ++k) r.Campo(k) = static_cast<vb::Integer>((i * 3 + k) % 10);
}

// Pairs: all four seats, 7 tiles each, so every tile of the set is in a hand.
//   seat 1: 0-0 1-0 1-1 2-0 2-1 2-2 3-0   seat 2: 3-1 3-2 3-3 4-0 4-1 4-2 4-3
//   seat 3: 4-4 5-0 5-1 5-2 5-3 5-4 5-5   seat 4: 6-0 6-1 6-2 6-3 6-4 6-5 6-6
// Individual: seats 2 and 4 with 7 tiles each and 14 in the boneyard.
inline void SetUpMatch(const MatchCase& c) {
  // The deal empties the engine's hooks; the message box a test listens on stays.
  const auto caja = Hooks.MuestraMensaje;
  if (!c.individual) {
    Reparte({1, 2, 3, 4}, 7);
    Juega(4, 6, 6, 1);
    Pasa(1);
    Pasa(2);
    Pasa(3);
    Juega(4, 6, 5, 1);
    Pasa(1);
    Pasa(2);
    Juega(3, 5, 5, 1);
    Juega(4, 6, 4, 2);
    Pasa(1);
    Juega(2, 4, 3, 2);
    if (c.finished) {
      Juega(3, 5, 3, 1);
      Juega(4, 3, 6, 1);
    }
  } else {
    Reparte({2, 4}, 7);
    Juega(4, 3, 3, 1);
    Juega(2, 3, 0, 1);
    Juega(4, 3, 1, 2);
    Juega(2, 0, 0, 1);
    Juega(4, 0, 4, 1);
    Juega(2, 1, 1, 2);
    Juega(4, 4, 1, 1);
    Juega(2, 1, 0, 1);
    Roba(4);
    Roba(4);
    if (c.finished) {
      Juega(2, 0, 2, 1);
      Juega(4, 2, 3, 1);
      Juega(2, 1, 2, 2);
      Pasa(4);
    }
  }
  Hooks.MuestraMensaje = caja;
  // Runs after the plays and before the unfinished case raises NumeroJugada, so only recorded
  // plays are marked and the play being made keeps its fields.
  for (int i = 1; i <= NumeroJugada; ++i) MarkAnalysisFields(i);
  // Only plays 2 and 5 carry the thought flag, so the flag differs from play to play.
  Jugadas(2).Pensada = vb::True;
  Jugadas(5).Pensada = vb::True;
  // A finished hand is over and seat 4 won it; the winning pair is 1 in pairs and 0 in the
  // individual match.
  if (c.finished) {
    ManoEnCurso = vb::False;
    FinalMano = 1;
    GanadorMano = 4;
    ParejaGanadoraMano = c.individual ? 0 : 1;
  } else {
    // The next play is being made: counted, not recorded.
    NumeroJugada = static_cast<vb::Integer>(NumeroJugada + 1);
    JugadorEnTurno = 1;
    EsperaJugadorLocal = vb::True;
  }
  // UltimaJugada is taken after the increment above, so in both cases it is one below
  // NumeroJugada.
  UltimaJugada = static_cast<vb::Integer>(NumeroJugada - 1);
  ManoFinalizada = vb::toBool(!ManoEnCurso);
  JugadorSalida = 4;
  DadoMano = 42;
  SalidaCaraA = 6;
  SalidaCaraB = 6;

  // Each kind of match has its own code, and FilePath turns it into the name of that match's file.
  CodigoPartida = c.individual ? "200901050905" : "200808141530";
  const char* nombres[5] = {"", "María Luz", "Pedro", "Ana", "José"};
  for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromUtf8(nombres[p]);
  // Index 0 of these arrays is unused because seats run from 1 to 4; the levels include 0 and 100
  // and their neighbours 50 and 99.
  const int niveles[5] = {0, 0, 50, 99, 100};
  const int caracteres[5] = {0, 2, 3, 1, 2};
  for (int p = 1; p <= 4; ++p) {
    NivelDelJuego(p) = static_cast<vb::Integer>(niveles[p]);
    CaracterDelJugador(p) = static_cast<vb::Integer>(caracteres[p]);
    FichasDelJugador(p) = p == 4 ? 2 : 1;
    ControlDelJuego(p) = p == 4 ? 1 : (p == 3 ? 3 : 2);
  }
  // The individual match differs from the pairs one in direction, turn step and mode: 2, -1 and 2
  // against 1, 1 and 1.
  SentidoDelJuego = c.individual ? 2 : 1;
  IncrementoTurno = c.individual ? -1 : 1;
  ModoDeJuego = c.individual ? 2 : 1;
  SistemaDeReparto = 2;
  JugadorConNDobles = 3;
  TurnoDeSalida = 5;
  PrimeraManoDeLaPartida = 3;
  SistemaDeAnotacion = 2;
  PuntosQueSeSuman = 2;
  ParejaQueSeAnotaLosTantos = 2;
  GanadorSiHayEmpate = c.individual ? 3 : 5;
  EnCasoDeEmpateSale = 2;
  PausaEntreJugadas = vb::True;
  PararTambienSiPasa = vb::False;
  TantosDeLaPartida = 995;
  FichasPorJugador = 7;
  RemanentesEnMonton = c.individual ? 2 : 0;

  NumeroMano = 3;
  SalidaPrimeraMano = 2;
  // Hand 3 is filled only for a finished match; otherwise it stays an empty ResumenMano, which
  // HeaderPicture leaves out.
  ResumenesManos(1) = ResumenMano{2, 4, 1, 25};
  ResumenesManos(2) = ResumenMano{3, c.individual ? vb::Integer(2) : vb::Integer(0), c.individual ? vb::Integer(0) : vb::Integer(2), 130};
  ResumenesManos(3) = c.finished ? ResumenMano{4, 4, vb::Integer(c.individual ? 0 : 1), 999} : ResumenMano{};
  PartidaEnCurso = vb::toBool(!c.finished);
  ParejaGanadoraPartida = c.finished ? (c.individual ? 4 : 1) : 0;
  // An unfinished match keeps twelve spaces in this field, not an empty string.
  FechaFinPartida = c.finished ? QString("200901052359") : QString(12, ' ');
  PartidaImportada = vb::toBool(c.individual);
  AnalisisIzquierda = 50;
  AnalisisArriba = 61;
  AnalisisAncho = 320;
  AnalisisAlto = 1200;
  GiroPuestos = c.individual ? 2 : 0;
  TituloPartida = Fixed("Torneo de Otoño", 30);
  NumeroPartida = 12;
  NumeroMesa = 345;
  NombresParejas(1) = Fixed("Los de Cádiz", 30);
  NombresParejas(2) = Fixed("Las de Ávila", 30);
  for (int p = 1; p <= 4; ++p) {
    // Each description is the numbered club text padded to 40 characters; player numbers come out
    // as 17, 27, 37 and 47.
    DescripcionJugador(p) = Fixed(QString("Jugador número %1 del club").arg(p).toUtf8().constData(), 40);
    NumeroJugador(p) = static_cast<vb::Integer>(10 * p + 7);
  }
}

// Numbers are printed as name=value through std::to_string; the QString overload puts text in
// brackets, so padding spaces stay visible in a failure.
template <class T>
void Put(Picture& out, const std::string& name, const T& value) {
  out.push_back(name + "=" + std::to_string(value));
}
inline void Put(Picture& out, const std::string& name, const QString& value) {
  out.push_back(name + "=[" + value.toStdString() + "]");
}

// The variables the header readers decode or derive.
inline Picture HeaderPicture() {
  Picture out;
  Put(out, "CodigoPartida", CodigoPartida);
  for (int p = 1; p <= 4; ++p) {
    const std::string s = "(" + std::to_string(p) + ")";
    Put(out, "NombresJugadores" + s, NombresJugadores(p));
    Put(out, "NivelDelJuego" + s, NivelDelJuego(p));
    Put(out, "EstadoDelJugador" + s, EstadoDelJugador(p));
    Put(out, "FichasDelJugador" + s, FichasDelJugador(p));
    Put(out, "ControlDelJuego" + s, ControlDelJuego(p));
    Put(out, "CaracterDelJugador" + s, CaracterDelJugador(p));
    Put(out, "DescripcionJugador" + s, DescripcionJugador(p));
    Put(out, "NumeroJugador" + s, NumeroJugador(p));
  }
  Put(out, "SentidoDelJuego", SentidoDelJuego);
  Put(out, "ModoDeJuego", ModoDeJuego);
  Put(out, "SistemaDeReparto", SistemaDeReparto);
  Put(out, "JugadorConNDobles", JugadorConNDobles);
  Put(out, "TurnoDeSalida", TurnoDeSalida);
  Put(out, "PrimeraManoDeLaPartida", PrimeraManoDeLaPartida);
  Put(out, "SistemaDeAnotacion", SistemaDeAnotacion);
  Put(out, "PuntosQueSeSuman", PuntosQueSeSuman);
  Put(out, "ParejaQueSeAnotaLosTantos", ParejaQueSeAnotaLosTantos);
  Put(out, "GanadorSiHayEmpate", GanadorSiHayEmpate);
  Put(out, "EnCasoDeEmpateSale", EnCasoDeEmpateSale);
  Put(out, "PausaEntreJugadas", PausaEntreJugadas);
  Put(out, "PararTambienSiPasa", PararTambienSiPasa);
  Put(out, "TantosDeLaPartida", TantosDeLaPartida);
  Put(out, "FichasPorJugador", FichasPorJugador);
  Put(out, "RemanentesEnMonton", RemanentesEnMonton);
  Put(out, "PartidaEnCurso", PartidaEnCurso);
  Put(out, "NumeroMano", NumeroMano);
  Put(out, "SalidaPrimeraMano", SalidaPrimeraMano);
  Put(out, "ParejaGanadoraPartida", ParejaGanadoraPartida);
  Put(out, "FechaFinPartida", FechaFinPartida);
  Put(out, "PartidaImportada", PartidaImportada);
  Put(out, "AnalisisIzquierda", AnalisisIzquierda);
  Put(out, "AnalisisArriba", AnalisisArriba);
  Put(out, "AnalisisAncho", AnalisisAncho);
  Put(out, "AnalisisAlto", AnalisisAlto);
  Put(out, "GiroPuestos", GiroPuestos);
  Put(out, "TituloPartida", TituloPartida);
  Put(out, "NumeroPartida", NumeroPartida);
  Put(out, "NumeroMesa", NumeroMesa);
  Put(out, "NombresParejas(1)", NombresParejas(1));
  Put(out, "NombresParejas(2)", NombresParejas(2));
  // Empty summaries are skipped and the others are packed into one number, so hand 1, {2, 4, 1,
  // 25}, gives 2000000 + 40000 + 1000 + 25 = 2041025.
  for (int h = 1; h <= kMaximoManos; ++h) {
    const ResumenMano& r = ResumenesManos(h);
    if (r == ResumenMano{}) continue;
    Put(out, "ResumenesManos(" + std::to_string(h) + ")",
        r.Salida * 1000000 + r.Ganador * 10000 + r.ParejaGanadora * 1000 + r.Puntos);
  }
  Put(out, "IncrementoTurno", IncrementoTurno);
  Put(out, "NumeroJugadores", NumeroJugadores);
  return out;
}

// The hand as the hand record keeps it, and what follows from its plays.
inline Picture HandPicture() {
  Picture out;
  Put(out, "JugadorEnTurno", JugadorEnTurno);
  Put(out, "JugadorSalida", JugadorSalida);
  Put(out, "NumeroJugada", NumeroJugada);
  Put(out, "EsperaJugadorLocal", EsperaJugadorLocal);
  Put(out, "ManoEnCurso", ManoEnCurso);
  Put(out, "ParejaGanadoraMano", ParejaGanadoraMano);
  Put(out, "GanadorMano", GanadorMano);
  Put(out, "FichasEnMonton", FichasEnMonton);
  Put(out, "DadoMano", DadoMano);
  Put(out, "SalidaCaraA", SalidaCaraA);
  Put(out, "SalidaCaraB", SalidaCaraB);
  Put(out, "FinalMano", FinalMano);
  Put(out, "UltimaJugada", UltimaJugada);
  Put(out, "ManoFinalizada", ManoFinalizada);
  for (int p = 1; p <= 4; ++p) {
    const std::string s = "(" + std::to_string(p) + ")";
    Put(out, "HuecosMano" + s, HuecosMano(p));
    Put(out, "FichasEnMano" + s, FichasEnMano(p));
    std::string mano;
    // A hand becomes one string of digits, three values for each of the kHuecosPorMano slots.
    for (int h = 1; h <= kHuecosPorMano; ++h)
      for (int k = 1; k <= 3; ++k) mano += std::to_string(Manos(p, h, k));
    out.push_back("Manos" + s + "=" + mano);
  }
  std::string monton;
  // The boneyard is pictured the same way, both values of every slot up to kFichasMontonMax.
  for (int j = 1; j <= kFichasMontonMax; ++j) monton += std::to_string(Monton(j, 1)) + std::to_string(Monton(j, 2));
  out.push_back("Monton=" + monton);
  for (int s = 1; s <= 2; ++s) {
    Put(out, "ExtremosCarro(" + std::to_string(s) + ")", ExtremosCarro(s));
    Put(out, "FichasRama(" + std::to_string(s) + ")", FichasRama(s));
  }
  // Only plays kept in the hand record are pictured: while the hand is in progress, NumeroJugada
  // also counts the play being made, so that play is left out.
  const int guardadas = ManoEnCurso ? NumeroJugada - 1 : NumeroJugada;
  for (int i = 1; i <= guardadas; ++i) {
    std::string campos;
    for (int k = 1; k <= Jugada::kCampos; ++k) {
      if (k >= 11 && k <= 16) continue;  // derived, rebuilt after a read
      campos += std::to_string(Jugadas(i).Campo(k)) + ",";
    }
    out.push_back("Jugadas(" + std::to_string(i) + ")=" + campos);
  }
  return out;
}

// Everything a refused record must leave as it was.
inline Picture WholePicture() {
  // Adds the array bounds, and every slot from 0 to ubound with all its fields, 11 to 16 included,
  // so a refused record that resized Jugadas or touched slot 0 or a derived field is caught.
  Picture out = HeaderPicture();
  const Picture hand = HandPicture();
  out.insert(out.end(), hand.begin(), hand.end());
  Put(out, "Jugadas.ubound", Jugadas.ubound());
  Put(out, "RectangulosCarro.ubound", RectangulosCarro.ubound());
  for (int i = 0; i <= Jugadas.ubound(); ++i) {
    std::string campos;
    for (int k = 1; k <= Jugada::kCampos; ++k) campos += std::to_string(Jugadas(i).Campo(k)) + ",";
    out.push_back("Jugadas[" + std::to_string(i) + "]=" + campos);
  }
  Put(out, "IndiceJugada", IndiceJugada);
  Put(out, "RegistroGeneral", RegistroGeneral);
  Put(out, "RegistroMano", RegistroMano);
  return out;
}

// One call to the message box: title, text and the two numbers passed after them.
struct Message {
  QString title, text;
  int lines, buttons;
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // State and both hook sets are reset before the default message hook is replaced, and reset
    // again in TearDown so nothing carries into the next test.
    ReiniciaEstado();
    ReiniciaHooks();
    ReiniciaHooksRegistros();
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer) {
      messages.push_back({t, m, l, b});
    };
    // Stops the test if the temporary folder could not be made; CarpetaDatos gets a trailing
    // slash, as the start helper also gives it.
    ASSERT_TRUE(dir.isValid());
    CarpetaDatos = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaEstado();
    ReiniciaHooks();
    ReiniciaHooksRegistros();
  }
  // The match file is the match code plus .ddt in the temporary folder, so the pairs fixtures use
  // 200808141530.ddt.
  QString FilePath(const QString& code) const { return dir.path() + "/" + code + ".ddt"; }

  std::vector<Message> messages;
  QTemporaryDir dir;
};
