/*
 * Checks two rules of the player's analysis on the shared global tables. The first test fills
 * every table with a marker and runs AnalizaJugada. The per-analysis tallies must come back as
 * zero or false, while the situation tables must keep the marker. A hook on the situation step
 * shows that the clearing happens before that step runs. The second test writes numbered notes
 * with AnotaAntecedente, then checks the size the list reaches and that each note is stored as
 * written.
 */
#include "knowledge.h"
#include "turno.h"

namespace {

template <class T>
void Llena(vb::Array<T>& a, T v) { a.fill(v); }
template <class T>
void Llena(vb::Array2<T>& a, T v) { a.fill(v); }

// True when every element from lbound to ubound equals v; an array whose lbound is past its ubound
// also gives true.
template <class T>
bool Todo(const vb::Array<T>& a, T v) {
  for (int i = a.lbound(); i <= a.ubound(); ++i)
    if (a(i) != v) return false;
  return true;
}
template <class T>
bool Todo(const vb::Array2<T>& a, T v) {
  for (int i = a.lbound(1); i <= a.ubound(1); ++i)
    for (int j = a.lbound(2); j <= a.ubound(2); ++j)
      if (a(i, j) != v) return false;
  return true;
}

using KnowledgeTest = TurnoTest;

// Every analysis starts without the tallies of the last one, but keeps what
// only the situation step rewrites (the knowledge itself, the rankings, the
// known and possible counts), which that step then finds as it was left.
TEST_F(KnowledgeTest, EachAnalysisClearsTheTalliesAndKeepsWhatTheSituationStepRewrites) {
  // Any value other than 0 serves as a marker: a table still holding 5 after the analysis was not
  // cleared.
  const vb::Integer x = 5;
  Llena(FichasPorPalo, x);
  Llena(DoblesEnMano, x);
  Llena(PalosFallados, vb::True);
  Llena(PalosAmbasPuntas, vb::True);
  Llena(SinPensarExtremo, vb::True);
  Llena(TieneUltimaDelPalo, vb::True);
  Llena(JugadasPorPalo, x);
  Llena(FichaJugada, vb::True);
  Llena(PalosCubiertos, x);
  Llena(PalosAbiertosPareja, x);
  Llena(PalosAbiertos, x);
  Llena(PuntosPalo, x);
  // Twenty records with one note in the middle: the analysis must cut the list back to ten records
  // and wipe the note.
  NotasAntecedentes.redim(0, 20);
  NotasAntecedentes(3) = {2, 154, 1, 2};

  Llena(Conocimiento, x);
  Llena(PalosSinFichas, vb::True);
  Llena(FichasConocidasPorPalo, x);
  Llena(FichasPosiblesPorPalo, x);
  Llena(UltimaFichaConocida, x);
  Llena(UltimaFichaBloqueada, vb::True);
  Llena(OrdenPalosJugador, x);
  Llena(OrdenPalosPareja, x);
  Llena(OrdenPalos, x);
  Llena(PuntosOrdenPalo, x);
  Llena(OrdenRivales, x);

  // Both JugadorUltimoExtremo ends must report this first play's seat after the analysis.
  Jugadas(1).Jugador = 3;
  Turno(4, 6, {{4, 2}, {3, 1}}, 4, 3);
  bool limpioAlEntrar = false;
  // This runs at the situation step, so it shows the tallies were already cleared by then, not
  // only by the end of the analysis.
  PasosJugador.Situacion = [&] { limpioAlEntrar = Todo(PuntosPalo, vb::Integer{0}) && Todo(FichaJugada, vb::False); };

  AnalizaJugada();

  EXPECT_TRUE(limpioAlEntrar);
  EXPECT_TRUE(Todo(FichasPorPalo, vb::Integer{0}));
  EXPECT_TRUE(Todo(DoblesEnMano, vb::Integer{0}));
  EXPECT_TRUE(Todo(PalosFallados, vb::False));
  EXPECT_TRUE(Todo(PalosAmbasPuntas, vb::False));
  EXPECT_TRUE(Todo(SinPensarExtremo, vb::False));
  EXPECT_TRUE(Todo(TieneUltimaDelPalo, vb::False));
  EXPECT_TRUE(Todo(JugadasPorPalo, vb::Integer{0}));
  EXPECT_TRUE(Todo(PalosCubiertos, vb::Integer{0}));
  EXPECT_TRUE(Todo(PalosAbiertosPareja, vb::Integer{0}));
  EXPECT_TRUE(Todo(PalosAbiertos, vb::Integer{0}));
  EXPECT_EQ(NotasAntecedentes.ubound(), 10);
  EXPECT_TRUE(Todo(NotasAntecedentes, NotaAntecedente{}));
  EXPECT_EQ(JugadorUltimoExtremo(1), 3);
  EXPECT_EQ(JugadorUltimoExtremo(2), 3);

  EXPECT_TRUE(Todo(Conocimiento, x));
  EXPECT_TRUE(Todo(PalosSinFichas, vb::True));
  EXPECT_TRUE(Todo(FichasConocidasPorPalo, x));
  EXPECT_TRUE(Todo(FichasPosiblesPorPalo, x));
  EXPECT_TRUE(Todo(UltimaFichaConocida, x));
  EXPECT_TRUE(Todo(UltimaFichaBloqueada, vb::True));
  EXPECT_TRUE(Todo(OrdenPalosJugador, x));
  EXPECT_TRUE(Todo(OrdenPalosPareja, x));
  EXPECT_TRUE(Todo(OrdenPalos, x));
  EXPECT_TRUE(Todo(PuntosOrdenPalo, x));
  EXPECT_TRUE(Todo(OrdenRivales, x));
}

// A free record always follows the last note; the list grows by five when the
// first free record is the last one.
TEST_F(KnowledgeTest, NotesGrowByFiveAndAlwaysLeaveAFreeRecord) {
  struct Caso {
    int notas, ultimo;
  };
  // The list starts at ten records. With 9 notes, record 10 stays free. The 10th note fills record
  // 10, the last one, so the list grows to 15. Twelve notes fit in 15. With 31 notes, the list
  // grows at notes 10, 15, 20, 25 and 30, ending at 35.
  for (const Caso caso : {Caso{9, 10}, Caso{10, 15}, Caso{12, 15}, Caso{31, 35}}) {
    // The expected bounds need this call to restart the list for each case; otherwise the 12-note
    // case, coming after the 10-note one, would reach 25.
    AnalizaSituacion();
    for (int n = 1; n <= caso.notas; ++n) {
      // AnotaAntecedente takes the play's index from IndiceJugada and stores it as the note's
      // first field.
      IndiceJugada = static_cast<vb::Integer>(n + 1);
      AnotaAntecedente(static_cast<vb::Integer>(150 + n), static_cast<vb::Integer>(n), 6);
    }
    SCOPED_TRACE(caso.notas);
    EXPECT_EQ(NotasAntecedentes.ubound(), caso.ultimo);
    for (int n = 1; n <= caso.notas; ++n)
      EXPECT_EQ(NotasAntecedentes(n), (NotaAntecedente{static_cast<vb::Integer>(n + 1), static_cast<vb::Integer>(150 + n),
                                                        static_cast<vb::Integer>(n), 6}));
    EXPECT_EQ(NotasAntecedentes(caso.notas + 1), NotaAntecedente{});
  }
}

}  // namespace
