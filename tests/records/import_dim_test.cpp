/*
 * Drives the import of .dim text files into match files from end to end. Each test writes .dim
 * files into the data folder, answers the confirming question through ImportTest, then checks the
 * boxes shown, the files left behind and, by reading a written match back, the state it sets.
 * ValidDim builds a valid two-hand file from fixed columns, and each rejection case patches one
 * column of it to trip one check. A hook on unloading the splash counts that step and can run a
 * test's own action there, after the files are found and before they are read.
 */
#include "files_setup.h"

#include "cp1252.h"

namespace {

class ImportTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // Counts each unload of the splash and, when a test has set onSplash, runs it at that moment.
    HooksRegistros.DescargaCareta = [this] {
      ++splashUnloaded;
      if (onSplash) onSplash();
    };
  }
  void WriteDim(const QString& name, const QStringList& lines) {
    // Lines are joined with CRLF, ended by one more CRLF and stored as Cp1252 bytes.
    Write(name, platform::toCp1252(lines.join("\r\n") + "\r\n"));
  }
  // Imports with "Aceptar" and returns the texts shown after the question.
  std::vector<QString> Import() {
    // The first entry of Texts() is the question itself, so only what follows it is returned.
    answers = {true};
    ImportaPartidasDim();
    std::vector<QString> out = Texts();
    if (!out.empty()) out.erase(out.begin());
    return out;
  }
  // Opens the imported match at hand h.
  void OpenHand(const QString& code, int h) {
    // 3730 is the record length of a match file: record 1 holds the header and record h+1 holds
    // hand h.
    platform::RecordFile f(3730);
    ASSERT_TRUE(f.open(Path(code + ".ddt"), platform::RecordFile::Mode::ReadOnly));
    ASSERT_TRUE(LeeDatosGenerales(f));
    ASSERT_TRUE(LeeDatosMano(static_cast<vb::Integer>(h), f));
  }

  int splashUnloaded = 0;
  std::function<void()> onSplash;
};

QString Blank(int n) { return QString(n, ' '); }

// Seat 1: 0-0 1-0 1-1 2-0 2-1 2-2 3-0, seat 2: 3-1 .. 4-3, seat 3: 4-4 .. 5-5, seat 4: 6-0 .. 6-6; none played.
const char* kDeal =
    "000100110200210220300"
    "310320330400410420430"
    "440500510520530540550"
    "600610620630640650660";

QString HandLine(const char* head, const char* leader, const QString& plays) {
  // The line is wide enough for the plays that start at column 92 + 1. The hand head at column 1
  // holds the play count (3), the winning pair (1) and the points (3). The deal at column 8 gives
  // each seat seven tiles of three characters each. The leader sits at column 92.
  QString l = Blank(92 + plays.size());
  Patch(l, 1, head);
  Patch(l, 8, kDeal);
  Patch(l, 92, leader);
  Patch(l, 93, plays);
  return l;
}

// Two hands. Hand 1, led by seat 4 (seats then 3, 2, 1): 6-6 thought-flag 9
// with 05, three passes, 6-5 thought, 5-5 flag 9 with 06, two passes, 6-4 on
// end 2, 5-4 on end 1. Hand 2, led by seat 1: 0-0, three passes, 0-1.
QStringList ValidDim(const char* code = "200805101830") {
  // The header spans 500 columns. Columns 49-55 "1232002" hold a points target of 123, match
  // winner pair 2 and 002 hands. Columns 86-90 "07012" hold match 7 and table 12.
  QString l1 = Blank(500);
  Patch(l1, 1, code);
  // Names are nine columns wide. The blank seat 2 reads back as "Jugador 2", and "  Ana" loses its
  // leading blanks.
  Patch(l1, 13, Fixed("  Ana", 9) + Blank(9) + Fixed("Pedro", 9) + Fixed("José", 9));
  Patch(l1, 49, "1232002");
  Patch(l1, 56, "Open de Sevilla, final");  // a comma, kept with what follows it
  Patch(l1, 86, "07012");
  Patch(l1, 91, "Los de arriba");
  Patch(l1, 121, "Los de abajo");
  Patch(l1, 231, "Tercero en la mesa");
  Patch(l1, 311, "01020304");
  Patch(l1, 497, "ctve");
  // Each play takes five columns: the face that cuts, the face left open, the thought flag and two
  // more. Play 5 of hand 1 therefore starts at column 93 + 4·5 = 113.
  return {l1, HandLine("010145", "4", "66905990009900099000651065590699000990006400054000"),
          HandLine("005000", "1", "0000099900990009900001000")};
}

TEST_F(ImportTest, NoGameFilesNoQuestion) {
  Write("a.txt", "x");
  ImportaPartidasDim();
  // No .dim file means no question and no splash unload.
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(splashUnloaded, 0);
}

TEST_F(ImportTest, CancelReadsAndDeletesNothing) {
  WriteDim("a.dim", ValidDim());
  // The extension is matched whatever its case, so both files are counted and the question says 2.
  WriteDim("b.DIM", {"x"});
  answers = {false};
  ImportaPartidasDim();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Importar archivos de partidas");
  EXPECT_EQ(boxes[0].text,
            QString::fromUtf8("Se ha/n encontrado  2  archivo/s .dim para importación de partidas.  Si  pulsa el botón "
                              "Aceptar se importarán todas las partidas, se archivarán en el  Histórico  y se "
                              "eliminarán todos los archivos de importación.  Si pulsa el  botón  Cancelar  no se "
                              "importará ninguna partida y podrá hacerlo posteriormente."));
  EXPECT_EQ(boxes[0].lines, 7);
  EXPECT_EQ(boxes[0].buttons, 2);
  EXPECT_EQ(boxes[0].help, 5110);
  // The splash is unloaded before the question, and a cancel leaves both files in place.
  EXPECT_EQ(splashUnloaded, 1);
  EXPECT_EQ(Entries(), (QStringList{"a.dim", "b.DIM"}));
}

TEST_F(ImportTest, ValidFilesBecomeFinishedMatchesAndGo) {
  QStringList bad = ValidDim();
  // Columns 5-8 hold the month and day, so the code becomes "2008    1830" and fails the date
  // check.
  Patch(bad[0], 5, "    ");  // not a date
  WriteDim("a.dim", bad);
  WriteDim("B.DIM", ValidDim());
  QStringList other = ValidDim("200912312359");
  // A blank tag at column 497 makes this match count PuntosQueSeSuman as 1.
  Patch(other[0], 497, "    ");
  WriteDim("c.Dim", other);
  // A match set up in memory beforehand must come through the import unchanged.
  Match(kMatchCases[2]);
  const Picture before = WholePicture();
  EXPECT_EQ(Import(), std::vector<QString>{QString::fromUtf8(
                          "En el archivo a.dim, el código de la partida no tiene el formato de fecha adecuado "
                          "(2008    1830). Debe tener el formato AAAAMMDDHHMM.")});
  EXPECT_EQ(boxes[1].title, QString::fromUtf8("Error en los datos de importación"));
  EXPECT_EQ(boxes[1].lines, 4);
  EXPECT_EQ(boxes[1].buttons, 1);
  // The valid files are deleted and their matches written under their codes. The rejected a.dim
  // stays.
  EXPECT_EQ(Entries(), (QStringList{"200805101830.ddt", "200912312359.ddt", "a.dim"}));
  // The header record plus one record for each of the two hands.
  EXPECT_EQ(Read("200805101830.ddt").size(), 3 * 3730);
  EXPECT_EQ(WholePicture(), before);  // the match in memory is left as it was

  OpenHand("200912312359", 2);
  EXPECT_EQ(PuntosQueSeSuman, 1);  // no tag

  Restart();
  const size_t shown = messages.size();
  OpenHand("200805101830", 1);
  EXPECT_EQ(messages.size(), shown);
  EXPECT_EQ(CodigoPartida, "200805101830");
  const char* names[] = {"Ana", "Jugador 2", "Pedro", "José"};
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(NombresJugadores(p), QString::fromUtf8(names[p - 1]));
  EXPECT_EQ(NivelDelJuego(1), 100);
  EXPECT_EQ(ControlDelJuego(4), 1);
  EXPECT_EQ(FichasDelJugador(4), 2);
  EXPECT_EQ(CaracterDelJugador(2), 3);
  EXPECT_EQ(TantosDeLaPartida, 120);
  EXPECT_EQ(PuntosQueSeSuman, 2);  // "ctve" counts as "CTVE"
  EXPECT_EQ(SistemaDeAnotacion, 2);
  EXPECT_EQ(EnCasoDeEmpateSale, 2);
  EXPECT_EQ(ParejaGanadoraPartida, 2);
  EXPECT_EQ(NumeroMano, 2);
  EXPECT_EQ(PartidaEnCurso, vb::False);
  EXPECT_EQ(PartidaImportada, vb::True);
  EXPECT_EQ(GiroPuestos, 1);
  // The title keeps its full 30 columns, from 56 to 85, trailing blanks included.
  EXPECT_EQ(TituloPartida, "Open de Sevilla, final        ");
  EXPECT_EQ(NumeroPartida, 7);
  EXPECT_EQ(NumeroMesa, 12);
  EXPECT_EQ(NombresParejas(2), Fixed("Los de abajo", 30));
  EXPECT_EQ(DescripcionJugador(3), Fixed("Tercero en la mesa", 40));
  EXPECT_EQ(NumeroJugador(3), 3);
  EXPECT_EQ(SalidaPrimeraMano, 4);
  EXPECT_EQ(ResumenesManos(1), (ResumenMano{4, 0, 1, 45}));
  EXPECT_EQ(ResumenesManos(2), (ResumenMano{1, 0, 0, 0}));

  // Hand 1: the seats follow 4, 3, 2, 1; a pass moves the turn and touches no end.
  ASSERT_EQ(NumeroJugada, 10);
  const int seat[] = {4, 3, 2, 1, 4, 3, 2, 1, 4, 3};
  // Side 9 marks a pass; sides 1 and 2 are the ends of the line a tile went to.
  const int side[] = {1, 9, 9, 9, 1, 1, 9, 9, 2, 1};
  const int thought[] = {0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Jugadas(i).Jugador, seat[i - 1]) << i;
    EXPECT_EQ(Jugadas(i).Lado, side[i - 1]) << i;
    EXPECT_EQ(Jugadas(i).Pensada, thought[i - 1]) << i;
  }
  EXPECT_EQ(Jugadas(2).ValorA, 9);
  EXPECT_EQ(Jugadas(6).ValorImportado, 6);
  EXPECT_EQ(ExtremosCarro(1), 4);
  EXPECT_EQ(ExtremosCarro(2), 4);
  EXPECT_EQ(JugadorEnTurno, 3);  // the seat of the last play
  EXPECT_EQ(ParejaGanadoraMano, 1);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(SalidaCaraA, 6);
  // Slot 1 of seat 2 holds the 3-1, and slot 8, past the seven dealt, holds 9.
  EXPECT_EQ(Manos(2, 1, 1), 3);
  EXPECT_EQ(Manos(2, 8, 1), 9);
}

struct Rejection {
  const char* name;
  std::function<void(QStringList&)> edit;
  const char* text;  // after "En el archivo a.dim, "
};

TEST_F(ImportTest, EveryCheckRejectsTheFileAndWritesNoMatch) {
  // Seat 4 lays eight tiles in a row while the others pass.
  QString eight;
  // Each tile is followed by three passes except the last, giving 8 + 7·3 = 29 plays, which is the
  // "029" of its head.
  for (const char* t : {"66", "65", "54", "43", "32", "21", "10", "00"}) eight += QString(t) + "000" + (QString(t) == "00" ? "" : "990009900099000");
  const Rejection cases[] = {
      {"NotADate", [](QStringList& l) { Patch(l[0], 1, "200802301830"); },
       "el código de la partida no tiene el formato de fecha adecuado (200802301830). Debe tener el formato AAAAMMDDHHMM."},
      {"NoHands", [](QStringList& l) { Patch(l[0], 53, "000"); },
       "el indicador de total de manos jugadas no es válido (0). Debe tener un rango entre 1 y 999."},
      {"MoreHandsThanAMatchKeeps", [](QStringList& l) { Patch(l[0], 53, "523"); },
       "el indicador de total de manos jugadas (523) supera el máximo de 522 manos que se pueden archivar de una "
       "partida."},
      {"MatchWinner", [](QStringList& l) { Patch(l[0], 52, "3"); },
       "la pareja ganadora de la partida no es válida (3). Debe tener un valor entre 1 y 2."},
      {"PlaysOfTheLastHand", [](QStringList& l) { Patch(l[2], 1, "057"); },
       "el dato Total jugadas incluido en la mano 2 no es un valor válido (57). Debe tener un rango entre 1 y 56."},
      {"HandWinner", [](QStringList& l) { Patch(l[1], 4, "3"); },
       "la pareja ganadora de la mano 1 no es válida (3). Debe tener un valor entre 1 y 2."},
      {"Face", [](QStringList& l) { Patch(l[1], 36, "7"); },
       "en la mano 1, jugador 2, ficha 3, la cara 2 no es válida (7). Debe tener un valor entre 0 y 6."},
      {"FaceThatIsNoNumber", [](QStringList& l) { Patch(l[1], 8, " "); },
       "en la mano 1, jugador 1, ficha 1, la cara 1 no es válida (). Debe tener un valor entre 0 y 6."},
      {"PlayedFlag", [](QStringList& l) { Patch(l[1], 91, "2"); },
       "en la mano 1, jugador 4, ficha 7, el dato Ficha jugada no es válido (2). Debe tener un valor de 0 ó 1."},
      {"Leader", [](QStringList& l) { Patch(l[1], 92, "0"); },
       "el jugador que sale en la mano 1 no es válido (0). Debe tener un valor entre 1 y 4."},
      {"FirstFaceOfTheLead", [](QStringList& l) { Patch(l[1], 93, "7"); },
       "el palo que corta la ficha de la jugada 1 de la mano 1 no es un valor válido (7). Debería tener un rango entre "
       "0 y 6."},
      {"FaceMeetingNoEnd", [](QStringList& l) { Patch(l[1], 133, "3"); },
       "el palo que corta (3) la ficha de la jugada 9 de la mano 1 no coincide con ninguno de los dos extremos del "
       "carro. Debería ser un 5 o un 6."},
      {"FaceLeftOpen", [](QStringList& l) { Patch(l[1], 114, "7"); },
       "el palo que abre la ficha de la jugada 5 de la mano 1 no es un valor válido (7). Debería tener un rango entre "
       "0 y 6."},
      {"ThoughtFlag", [](QStringList& l) { Patch(l[1], 115, "5"); },
       "el indicador de la pensada en la jugada 5 de la mano 1 (5) no es válido. Debería ser un 0 o un 1."},
      {"Points", [](QStringList& l) { Patch(l[1], 5, "002"); },
       "la puntuación de la mano 1 no es válida (2). Debe tener un valor de 0 o entre 3 y 129."},
      {"EightTilesFromSeven", [&eight](QStringList& l) { l[2] = HandLine("029000", "4", eight); },
       "en la mano 2, el jugador 4 pone más fichas de las 7 que tiene."},
  };
  for (const Rejection& c : cases) {
    // Each case edits a fresh valid file, so exactly one check fails.
    QStringList lines = ValidDim();
    c.edit(lines);
    WriteDim("a.dim", lines);
    // With the earlier boxes cleared, Import's list holds only this file's error.
    boxes.clear();
    EXPECT_EQ(Import(), std::vector<QString>{QString::fromUtf8("En el archivo a.dim, ") + QString::fromUtf8(c.text)})
        << c.name;
    // A refused file is kept and no match file is written for it.
    EXPECT_EQ(Entries(), QStringList{"a.dim"}) << c.name;
  }
}

TEST_F(ImportTest, MissingLinesAndUnreadableFiles) {
  QStringList three = ValidDim();
  // The header claims three hands but only two hand lines follow.
  Patch(three[0], 53, "003");
  WriteDim("a.dim", three);
  Write("b.dim", "");
  WriteDim("c.dim", ValidDim());
  // c.dim is removed after it is listed but before it is opened, so its open fails with error 53.
  onSplash = [this] { QFile::remove(Path("c.dim")); };
  EXPECT_EQ(Import(), (std::vector<QString>{
                          "No se ha encontrado el registro de datos de la mano 3 en el archivo a.dim.",
                          "No se ha encontrado el registro de datos generales de la partida en el archivo b.dim.",
                          "No se ha podido abrir el archivo c.dim. Error 53."}));
  // Files that could not be imported stay; c.dim is already gone.
  EXPECT_EQ(Entries(), (QStringList{"a.dim", "b.dim"}));
}

TEST_F(ImportTest, PointsTargetRepairs) {
  // The worked results are: 4 and 998 become 150, 123 becomes 120, and 7 stays 5.
  const std::pair<const char*, int> cases[] = {{"004", 150}, {"998", 150}, {"123", 120}, {"007", 5}};
  for (const auto& [text, target] : cases) {
    QStringList lines = ValidDim();
    Patch(lines[0], 49, text);
    WriteDim("a.dim", lines);
    boxes.clear();
    EXPECT_TRUE(Import().empty());
    OpenHand("200805101830", 1);
    EXPECT_EQ(TantosDeLaPartida, target) << text;
    // Removing the file keeps the next case from finding its code taken and moving to the next
    // minute.
    QFile::remove(Path("200805101830.ddt"));
  }
}

TEST_F(ImportTest, AHandEndsWhereItsSuitRunsOut) {
  // The seventh six leaves six open at both ends at play 10 of 12.
  QStringList lines = ValidDim();
  // The head claims 12 plays, but the reader stops at play 10, where both ends show a six.
  lines[1] = HandLine("012145", "4", "660006500050000060006400041000160006300032000260009900099000");
  WriteDim("a.dim", lines);
  EXPECT_TRUE(Import().empty());
  OpenHand("200805101830", 1);
  EXPECT_EQ(NumeroJugada, 10);
  EXPECT_EQ(ExtremosCarro(1), 6);
  EXPECT_EQ(ExtremosCarro(2), 6);
}

TEST_F(ImportTest, ATakenCodeGivesTheNextFreeMinute) {
  const QByteArray other(3730, 'x');
  // A match file with this code under an upper-case extension still counts as taken.
  Write("200805101830.DDT", other);
  WriteDim("a.dim", ValidDim());
  EXPECT_TRUE(Import().empty());
  EXPECT_EQ(Entries(), (QStringList{"200805101830.DDT", "200805101831.ddt"}));
  EXPECT_EQ(Read("200805101830.DDT"), other);
  OpenHand("200805101831", 2);
  EXPECT_EQ(CodigoPartida, "200805101831");
}

}  // namespace
