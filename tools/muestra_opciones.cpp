// The read-through of the frames of the options and the conclusions and of
// the comment on the suits of the tile, for muestra_redacciones: the titles,
// the sentence of a seat without a play, of a single candidate, the closing
// estimate, and code 301 on sample holdings at every band that chooses it.

#include <QString>
#include <QTextStream>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "cuerpos_opcion.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

namespace {

// Takes its argument by value, so the caller's string is untouched; a copy with each CR LF pair
// turned into a single LF is returned, which keeps multi-line headers from printing doubled line
// breaks.
QString Linea(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Tile A-B on end 1, the other end showing 2, one of two candidates.
void Candidato(int A, int B) {
  muestra::Candidato(A, B);
  // Set after muestra::Candidato, so a count of two is what the redaction sees when it runs.
  NumeroJugadasPosibles = 2;
}

// One sample holding for code 301. It carries the label printed before its lines, the hand string,
// the faces A/B, and three more fields that Comenta copies into the table. `todas` goes to
// CondicionAnalisis8, `jugoB` marks suit B open on end 1, and `jugadasB` is the count of plays of
// suit B.
struct Tenencia {
  const char* que;
  const char* mano;
  int A, B;
  bool todas, jugoB;
  int jugadasB;
};
// Each row is drafted at the seven die values of the loop in MuestraMarcosYPalosDeLaFicha. Rows
// that differ only in `todas`, `jugoB` or `jugadasB` share a hand, so the output isolates the
// effect of those flags.
const Tenencia kTenencias[] = {
    {"3 del palo libre", "64 43 42 61", 6, 4, false, false, 0},
    {"con la doble", "64 43 44 61", 6, 4, false, false, 0},
    {"5 del palo libre", "64 43 42 41 40 61", 6, 4, false, false, 0},
    {"todas las que quedan", "64 43 42 61", 6, 4, true, false, 4},
    {"todas las blancas", "40 30 20 41", 4, 0, true, false, 4},
    {"la última, ya jugado", "64 61 33", 6, 4, false, true, 0},
    {"la última blanca, ya jugada", "60 61 33", 6, 0, false, true, 0},
    {"la única", "64 61 33", 6, 4, false, false, 0},
    {"la única blanca", "60 61 33", 6, 0, false, false, 0},
    {"única de ambos palos", "64 33 21", 6, 4, false, false, 0},
    {"única del palo que cubre", "64 43 42", 6, 4, false, false, 0},
    {"la doble, única del palo y única doble", "55 61 32", 5, 5, false, false, 1},
};

// Rebuilds the whole table on every call, starting from muestra::Mesa, so nothing carries over
// from one die value to the next. The covering face comes from the parameter A, not from t.A,
// which lets the loops below vary it. The text is emptied just before RedactaAnalisis, so the
// returned string holds only the 301 comment.
QString Comenta(const Tenencia& t, int A, int dado) {
  muestra::Mesa();
  muestra::DaMano(t.mano);
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  Candidato(A, t.B);
  // Stores the number of plays already made in suit B, taken from the row.
  JugadasPorPalo(t.B) = static_cast<vb::Integer>(t.jugadasB);
  CondicionAnalisis8 = vb::toBool(t.todas);
  // Suit B is marked open on end 1 only for the rows whose tile was already played.
  PalosAbiertos(1, t.B) = t.jugoB ? 1 : 0;
  // Seat 2 is recorded as the last to play on end 1.
  JugadorUltimoExtremo(1) = 2;
  DadoMano = static_cast<vb::Integer>(dado);
  VaciaTextoAnalisis();
  RedactaAnalisis(cod::OpcionPalosFicha, 0, 0, 0, 0);
  return TextoAnalisis;
}

}  // namespace

// Sections are written in a fixed order, and not every one starts from muestra::Mesa. The closing
// estimate runs on the table left by the last 499 pass, with DadoMano at 80.
void MuestraMarcosYPalosDeLaFicha(QTextStream& out) {
  out << "\nOPCIONES: TÍTULO Y CABECERA (sin antecedentes)\n";
  muestra::Mesa();
  // Answers 0 for section 71 and 1 for every other section. It is installed before the header is
  // drafted, and this function never sets it back.
  HooksAnalisis.ValorSeccionAnalisis = [](int i) { return i == 71 ? 0 : 1; };
  Candidato(6, 4);
  RedactaAnalisis(cod::OpcionCabecera, 0, 0, 0, 0);
  out << Linea(TextoAnalisis) << "\n";

  out << "\n== 499 " << cod::NombreCodigo(cod::OpcionSinJugada) << "\n";
  // Each value is the lower edge of a band of 20, so one sentence is printed per band.
  for (int d : {0, 20, 40, 60, 80}) {
    muestra::Mesa();
    DadoMano = static_cast<vb::Integer>(d);
    RedactaAnalisis(cod::OpcionSinJugada, 0, 0, 0, 0);
    out << "dado desde " << d << ":" << TextoAnalisis << "\n";
  }

  // The two totals have fractional parts, 12.5 and 30.25, so the estimate is drafted from
  // non-whole points.
  out << "\n== Estimación de cierre (12.5 y 30.25)\n";
  // Emptied first so that only the estimate is printed; PuntosPareja is written on the table left
  // by the loop above.
  VaciaTextoAnalisis();
  PuntosPareja(1) = 12.5f;
  PuntosPareja(2) = 30.25f;
  AnadeEstimacionCierre();
  out << TextoAnalisis << "\n";

  out << "\n== 301 " << cod::NombreCodigo(cod::OpcionPalosFicha) << "\n";
  for (const Tenencia& t : kTenencias) {
    out << "-- " << QString::fromUtf8(t.que) << " [" << t.A << "/" << t.B << "] en " << t.mano << "\n";
    QString antes;
    // Besides the steps of 20, the values 33 and 66 are tried. A line is printed only when the
    // text differs from the previous die value's, so each printed line marks a change of wording.
    for (int d : {0, 20, 33, 40, 60, 66, 80}) {
      const QString s = Comenta(t, t.A, d);
      if (s != antes) out << "dado desde " << d << ": " << s << "\n";
      antes = s;
    }
  }
  out << "-- por la cara que cubre (todas las que quedan, 3 cuatros)\n";
  for (int A : {0, 1, 2, 3, 5, 6}) {
    const Tenencia t{"", "", A, 4, true, false, 4};
    // Example: A = 0 gives "04 43 42 01", and A = 1 gives "14 43 42 10". For A = 1 the last tile
    // takes 0 instead of 1, so it is not 1/1.
    const QString mano = QStringLiteral("%1%2 43 42 %1%3").arg(A).arg(4).arg(A == 1 ? 0 : 1);
    const QByteArray m = mano.toUtf8();
    Tenencia u = t;
    // u.mano points into m's buffer, so m must stay alive until Comenta returns. Both live to the
    // end of this iteration.
    u.mano = m.constData();
    out << "A " << A << ": " << Comenta(u, A, 0) << "\n";
  }
  out << "-- por la cara que cubre (única de ese palo)\n";
  for (int A : {0, 1, 2, 3, 4, 5}) {
    // Starts with the tile A/6 and adds the first two 6-tiles whose other face is not A; k counts
    // only the tiles added. Example: A = 0 gives "06 61 62", and A = 2 gives "26 60 61".
    QString mano = QString::number(A) + QStringLiteral("6");
    for (int x = 0, k = 0; k < 2; ++x)
      if (x != A) mano += QStringLiteral(" 6") + QString::number(x), ++k;
    const QByteArray m = mano.toUtf8();
    const Tenencia t{"", m.constData(), A, 6, false, false, 0};
    out << "A " << A << ": " << Comenta(t, A, 0) << "\n";
  }
  out << "-- por la cara libre (a fallo de ella)\n";
  for (int B = 0; B <= 6; ++B) {
    // A is 6 except when B is 6, so A and B always differ.
    const int A = B == 6 ? 5 : 6;
    // Example: B = 3 gives "63 61 22", and B = 1 gives "61 60 22". For B = 2 the last tile is 44,
    // so the hand holds no third 2.
    const QString mano = QStringLiteral("%1%2 %1%3 ").arg(A).arg(B).arg(B == 1 ? 0 : 1) +
                         (B == 2 ? QStringLiteral("44") : QStringLiteral("22"));
    const QByteArray m = mano.toUtf8();
    const Tenencia t{"", m.constData(), A, B, false, false, 0};
    out << "B " << B << ": " << Comenta(t, A, 0) << "\n";
  }

  out << "\nCONCLUSIONES: TÍTULO\n";
  muestra::Mesa();
  Candidato(6, 4);
  RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
  out << Linea(TextoAnalisis) << "\n";
  out << "\n== 501 " << cod::NombreCodigo(cod::ConclusionUnicaJugable) << "\n";
  // Roughly eighths of 100, so each band of the die gets one sentence.
  for (int d : {0, 12, 25, 37, 50, 62, 75, 87}) {
    muestra::Mesa();
    muestra::DaMano("64 33");
    Candidato(6, 4);
    // The header is drafted first so that 501 has text to follow. ContadorFrases is then set to 0
    // after it, and only the part after the header's length is printed.
    RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
    ContadorFrases = 0;
    DadoMano = static_cast<vb::Integer>(d);
    const auto antes = TextoAnalisis.size();
    RedactaAnalisis(cod::ConclusionUnicaJugable, 0, 0, 0, 0);
    out << "dado desde " << d << ": " << TextoAnalisis.mid(antes) << "\n";
  }
}

// The warnings against a candidate's close, on candidate 2 = 5/3 laid on a 5.
void MuestraRiesgoCierre(QTextStream& out) {
  // A case for code 691. A second criterion of 0 means none, because prepara writes criterio2 only
  // when it is non-zero.
  struct Caso {
    const char* que;
    int criterio, valor, criterio2, valor2;
  };
  const Caso casos[] = {
      {"la candidata cierra", crit::PuntuacionCierre, -800, 0, 0},
      {"da un cierre por el otro extremo", crit::CierreAjenoPaloOtroExtremo, -5, 0, 0},
      {"da un cierre a la cara libre", crit::CierreAjenoPaloLibre, -5, 0, 0},
      {"da entrada a una llave doble", crit::LlaveDoble, -5, crit::LlaveCierraMano, -1},
      {"gana un rival incierto", crit::LlaveDoble, -5, crit::GanadorInciertoLlave, -1},
      {"gana Íñigo", crit::LlaveDoble, -5, crit::JugadorLlave, 2},
  };
  // Pairs of our estimate against theirs: ahead by much, ahead by little, equal, and behind.
  const std::pair<int, int> margenes[] = {{40, 30}, {9, 7}, {20, 20}, {7, 9}};
  // Rebuilds the table for candidate 2, the 5/3, with the end it lands on showing 5
  // (ExtremosCarro(2) = 5). The two estimates, the case's criteria, the die and the seat with
  // fewest tiles are then set. It ends by drafting the conclusions header and resetting
  // ContadorFrases, so the following sentence counts as the first.
  const auto prepara = [](const Caso& c, int nuestros, int suyos, int dado, int menos) {
    muestra::Mesa();
    muestra::DaMano("64 53 11 22");
    SiguienteEnTurno = 2;
    CompaneroEnTurno = 4;
    JugadorMenosFichas = static_cast<vb::Integer>(menos);
    muestra::Candidato(4, 6);
    JugadasPosibles(2, 1) = 5;
    JugadasPosibles(2, 2) = 3;
    NumeroJugadasPosibles = 2;
    ExtremosCarro(2) = 5;
    EstimacionCandidato(2, 1) = static_cast<vb::Integer>(nuestros);
    EstimacionCandidato(2, 2) = static_cast<vb::Integer>(suyos);
    CriteriosJugada(2, c.criterio) = static_cast<vb::Integer>(c.valor);
    if (c.criterio2) CriteriosJugada(2, c.criterio2) = static_cast<vb::Integer>(c.valor2);
    DadoMano = static_cast<vb::Integer>(dado);
    RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
    ContadorFrases = 0;
  };
  // Passes 2 as the first parameter and P2 as the second. Only the text appended by this one call
  // is returned, found from the length before the call.
  const auto tras = [](int codigo, int P2) {
    const auto antes = TextoAnalisis.size();
    RedactaAnalisis(static_cast<vb::Integer>(codigo), 2, static_cast<vb::Integer>(P2), 0, 0);
    return TextoAnalisis.mid(antes);
  };
  out << "\n== 691 " << cod::NombreCodigo(cod::ConclusionEvitaCandidato) << " (candidata 5/3; margen por estimaciones)\n";
  for (const Caso& c : casos) {
    out << "-- " << QString::fromUtf8(c.que) << "\n";
    // Holds for the first four cases: three have no LlaveDoble, and the fourth pairs it with
    // LlaveCierraMano. The last two cases are shown by die band, with both estimates at zero.
    const bool porMargen = c.criterio != crit::LlaveDoble || c.criterio2 == crit::LlaveCierraMano;
    if (porMargen) {
      for (const auto& m : margenes) {
        prepara(c, m.first, m.second, 0, 2);
        out << m.first << " contra " << m.second << ": " << tras(cod::ConclusionEvitaCandidato, 1) << "\n";
      }
    } else {
      for (int d : {0, 33, 66}) {
        prepara(c, 0, 0, d, 2);
        out << "dado desde " << d << ": " << tras(cod::ConclusionEvitaCandidato, 1) << "\n";
      }
    }
  }
  out << "-- la segunda y la tercera de una pasada, y el mano actual\n";
  for (int d : {0, 33, 66}) {
    // Here the seat with fewest tiles is 1, not 2.
    prepara(casos[0], 40, 30, d, 1);
    // The three calls run without a reset in between, so their sentences build up in
    // TextoAnalisis. Only the text after the last CR LF is printed.
    tras(cod::ConclusionEvitaCandidato, 1);
    tras(cod::ConclusionEvitaCandidato, 2);
    tras(cod::ConclusionEvitaCandidato, 3);
    out << "dado desde " << d << ":" << TextoAnalisis.mid(TextoAnalisis.lastIndexOf(QStringLiteral("\r\n")) + 2)
        << "\n";
  }
  out << "-- el mano actual, que además se ahorcaría su doble\n";
  prepara(casos[0], 40, 30, 0, 1);
  // Added after prepara, so these two criteria sit alongside PuntuacionCierre. The owner is set to
  // the seat to play.
  CriteriosJugada(2, crit::AhorcaDoblePropio) = 1;
  CriteriosJugada(2, crit::PoseedorDobleAhorcado) = JugadorEnTurno;
  out << "dado desde 0: " << tras(cod::ConclusionEvitaCandidato, 1) << "\n";
  out << "\n== 692 " << cod::NombreCodigo(cod::ConclusionCierreGanableDescartado) << "\n";
  for (int d : {0, 33, 66}) {
    // Code 692 reuses the second case with both estimates at zero.
    prepara(casos[1], 0, 0, d, 2);
    out << "dado desde " << d << ": " << tras(cod::ConclusionCierreGanableDescartado, 1) << "\n";
  }
}

// The options of the middle game on doubles, closing threats and the last tile of a suit.
void MuestraDoblesYCierres(QTextStream& out) {
  const auto mesa = [] {
    muestra::Mesa();
    muestra::DaMano("53 11 22");
    SiguienteEnTurno = 2;
    CompaneroEnTurno = 4;
    PuntosPareja(1) = 10;
    PuntosPareja(2) = 20;
  };
  const auto comenta = [](int codigo, int A, int B, int V, int dado, int P1 = 0) {
    muestra::Candidato(A, B, V);
    DadoMano = static_cast<vb::Integer>(dado);
    // The marker is four characters long, and mid(5) drops it together with the one character
    // after it.
    TextoAnalisis = QStringLiteral("[x]:");
    RedactaAnalisis(static_cast<vb::Integer>(codigo), static_cast<vb::Integer>(P1), 0, 0, 0);
    return TextoAnalisis.mid(5);
  };
  for (int codigo : {cod::OpcionDobleHacePasar, cod::OpcionDobleAhorcable, cod::OpcionGuardaDoble,
                     cod::OpcionGanaConCierre, cod::OpcionCierraAntesDelDoble}) {
    out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << " (por "
        << (codigo == cod::OpcionCierraAntesDelDoble ? "A" : "B") << ")\n";
    for (int cara = 0; cara <= 6; ++cara) {
      mesa();
      const bool porA = codigo == cod::OpcionCierraAntesDelDoble;
      // For OpcionCierraAntesDelDoble, face A runs 0..6 against B = 5. For the other four codes A
      // is fixed at 2 and B runs 0..6. The value passed as V is always 3.
      out << cara << ": " << comenta(codigo, porA ? cara : 2, porA ? 5 : cara, 3, 0) << "\n";
    }
  }
  for (int codigo : {cod::OpcionDobleLibreAhorcadoPorForzado, cod::OpcionDobleLibreExpuesto}) {
    out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << " (2/5, el otro extremo en 3)\n";
    for (int P1 : {3, 2})
      for (int d : {0, 25, 50, 75}) {
        mesa();
        out << "dado desde " << d << ": " << comenta(codigo, 2, 5, 3, d, P1) << "\n";
        // For OpcionDobleLibreExpuesto with P1 = 2, only die 0 is printed.
        if (codigo == cod::OpcionDobleLibreExpuesto && P1 == 2) break;
      }
  }
  for (int codigo : {cod::OpcionCierreAjenoPaloOtroExtremo, cod::OpcionCierreAjenoPaloLibre}) {
    out << "\n== " << codigo << " " << cod::NombreCodigo(codigo) << " (5/3 cierra)\n";
    const char* casos[] = {"nadie sabido", "Íñigo o José", "Ana la tiene"};
    for (int caso = 0; caso < 3; ++caso)
      for (int d : {0, 25, 50, 75}) {
        mesa();
        const vb::Integer ficha = HallaIndiceFicha(5, 3);
        // Seats 2 and 4 always get 2 for the 5/3. Seat 3 gets 2, 0 or 3 depending on the case.
        Conocimiento(2, ficha) = Conocimiento(4, ficha) = 2;
        Conocimiento(3, ficha) = static_cast<vb::Integer>(caso == 0 ? 2 : caso == 2 ? 3 : 0);
        out << QString::fromUtf8(casos[caso]) << ", dado desde " << d << ": " << comenta(codigo, 2, 5, 3, d) << "\n";
      }
  }
  out << "\n== 490 " << cod::NombreCodigo(cod::OpcionUltimaDelPalo) << "\n";
  for (int jugadas : {6, 5})
    for (int B : {5, 0})
      for (int d : {0, 15, 30, 45, 60, 75, 90}) {
        mesa();
        // Set after mesa(), so this count is the one present when the 490 body is drafted.
        JugadasPorPalo(B) = static_cast<vb::Integer>(jugadas);
        out << jugadas << " jugadas de " << B << ", dado desde " << d << ": " << comenta(cod::OpcionUltimaDelPalo, 2, B, 3, d)
            << "\n";
      }
  out << "-- llave doble, por A\n";
  for (int A : {0, 2, 4, 6}) {
    mesa();
    JugadasPorPalo(5) = 6;
    // Besides the six plays of suit 5, CondicionAnalisis3 is switched on, and face A varies.
    CondicionAnalisis3 = vb::True;
    out << "A " << A << ": " << comenta(cod::OpcionUltimaDelPalo, A, 5, 3, 0) << "\n";
  }
  out << "-- la doble de A ahorcada, por B, y según quién la tenga\n";
  for (int B = 0; B <= 6; ++B) {
    // Skipped because the hand "2B 22" would hold the 2/2 twice.
    if (B == 2) continue;
    mesa();
    // Example: B = 4 gives "24 22".
    const QByteArray mano = (QStringLiteral("2") + QString::number(B) + QStringLiteral(" 22")).toUtf8();
    muestra::DaMano(mano.constData());
    JugadasPorPalo(B) = 6;
    JugadasPorPalo(2) = 5;
    out << "B " << B << ": " << comenta(cod::OpcionUltimaDelPalo, 2, B, 3, 0) << "\n";
  }
  for (int quien : {3, 2, 0}) {
    mesa();
    JugadasPorPalo(5) = 6;
    JugadasPorPalo(2) = 5;
    // With quien = 0 no knowledge entry is written, so that line shows the default.
    if (quien) Conocimiento(quien, HallaIndiceFicha(2)) = 3;
    out << "la tiene " << quien << ": " << comenta(cod::OpcionUltimaDelPalo, 2, 5, 3, 0) << "\n";
  }
  out << "-- la doble de B, por A\n";
  for (int A : {0, 3, 5})
    for (int caso : {3, -1, 1, 3 * 10, 2}) {
      mesa();
      JugadasPorPalo(5) = 6;
      // The value 30 is a marker only: it stores TipoCierre = 3 in place of an owner. Every other
      // value is stored as PoseedorDobleLibre of candidate 1.
      if (caso == 30) CriteriosJugada(1, crit::TipoCierre) = 3;
      else CriteriosJugada(1, crit::PoseedorDobleLibre) = static_cast<vb::Integer>(caso);
      out << "A " << A << (caso == 30 ? ", la llave y la doble" : ", dueño ") << (caso == 30 ? QString() : QString::number(caso))
          << ": " << comenta(cod::OpcionUltimaDelPalo, A, 5, 3, 0) << "\n";
    }
}
