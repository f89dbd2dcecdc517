/*
 * Checks the 3730-character hand record: the columns CodificaDatosMano writes, how
 * DecodificaDatosMano reads them back, and the refusal of damaged or impossible records with one
 * message and no change to the state WholePicture captures. Each test starts from a SetUpMatch
 * case and uses Cols (1-based) to read columns and Patch to overwrite them. The layout is 370
 * columns of hand data, then up to 56 play blocks of 60 columns: 370 + 56 × 60 = 3730.
 */
#include "records_setup.h"

namespace {

using HandTest = RecordsTest;

// Gives play 2 a distinct value in each analysis field so the column test can find it.
// ValorImportado fills block columns 7-8. After seven blanks, the rest follow from block column 20
// in the order set here, in one column each except PosibilitaEntradaFicha, CortaRamaFicha (8 as
// 08) and QuedaFirmeDato, which take two.
void SetPlayTwoFields() {
  Jugada& r = Jugadas(2);
  r.ValorImportado = 12;
  r.JugadorMenosFichas = 3;
  r.LiderPareja = 4;
  r.LiderContrarios = 1;
  r.UltimoOtroExtremo = 2;
  r.DejaFirme = 1;
  r.TerceraSobreSalida = 0;
  r.Criterio203 = 5;
  r.AhorcaDoble = 1;
  r.LlaveCierre = 6;
  r.LlaveCierre2 = 1;
  r.Cierre = 0;
  r.EntradaLlaveDoble = 1;
  r.SigueRamaDoblada = 0;
  r.OtraRama = 1;
  r.PosibilitaEntrada = 3;
  r.PosibilitaEntradaFicha = 27;
  r.PosibilitaEntradaDato = 4;
  r.CortaRama = 2;
  r.CortaRamaFicha = 8;
  r.QuedaFirme = 1;
  r.QuedaFirmeDato = 15;
  r.NuevoLiderPareja = 1;
  r.NuevoMenosFichas = 0;
  r.NuevoMenosFichasDato = 3;
  r.IgualaExtremos = 1;
  r.Criterio133 = 0;
  r.Criterio135Negativo = 1;
  r.CortaPalo = 0;
  r.PalosContrarios1 = 6;
  r.PalosContrarios2 = 5;
  r.PalosContrarios3 = 4;
  r.PalosContrarios4 = 3;
  r.PrimeraVezPalo = 1;
  r.SegundaVezPalo = 0;
  r.PoneDeCara = 2;
  r.PoneDeCaraDato = 7;
}

TEST_F(HandTest, ColumnsAndPlayBlocks) {
  SetUpMatch(kMatchCases[0]);  // pairs, at play 12 of hand 3
  SetPlayTwoFields();
  ASSERT_TRUE(CodificaDatosMano());
  const QString& r = RegistroMano;
  ASSERT_EQ(r.size(), 3730);
  struct Case { int column; const char* text; };
  for (const Case c : {Case{1, "0031412-1-10007070707  00"},
                       {26, "                    42660                   "},
                       {70, "000100110200210220300"},  // seat 1 holds 0-0 .. 3-0
                       {91, "999"},                    // slot 8 is empty
                       {70 + 63 * 3 + 12, "641651661"},  // seat 4 has played 6-4, 6-5, 6-6
                       {322, "9999999999999999999999999999"}, {350, "                     "},
                       // play 1: seat 4 leads 6-6 at end 1, no choice
                       {371, "46610 "},
                       // play 2: a pass with every stored field of its own
                       {431, "1999-1123412       1051610101327420811510310106543102700    "}}) {
    const QString expected = QString::fromLatin1(c.text);
    EXPECT_EQ(Cols(r, c.column, expected.size()), expected) << "column " << c.column;
  }
  // Plays 1..11 are stored; play 12 is being made.
  EXPECT_NE(Cols(r, 371 + 60 * 10, 4), "    ");
  EXPECT_EQ(r.mid(370 + 60 * 11), QString(3730 - 370 - 60 * 11, ' '));
}

// Columns 12-13 hold the hand's own result: none while it is not begun (a
// deal under way, a match never begun), though memory still holds the last
// hand's for the next lead.
TEST_F(HandTest, AHandNotBegunIsWrittenWithNoResult) {
  // Only counter 0 writes 00. Counter 1 in progress and counter 12 finished both write pair 1 and
  // seat 4 as 14, and the two variables keep their values through encoding.
  struct Case { int numero; bool enCurso; const char* result; };
  for (const Case c : {Case{0, false, "00"}, {1, true, "14"}, {12, false, "14"}}) {
    SetUpMatch(kMatchCases[0]);
    NumeroJugada = static_cast<vb::Integer>(c.numero);
    ManoEnCurso = vb::toBool(c.enCurso);
    ParejaGanadoraMano = 1;
    GanadorMano = 4;
    CodificaDatosMano();
    EXPECT_EQ(Cols(RegistroMano, 12, 2), c.result) << c.numero;
    EXPECT_EQ(ParejaGanadoraMano, 1);
    EXPECT_EQ(GanadorMano, 4);
  }
}

TEST_F(HandTest, DrawsKeepTheBoneyardAndTheTileDrawn) {
  SetUpMatch(kMatchCases[3]);  // individual, seats 2 and 4, two draws at plays 9 and 10
  CodificaDatosMano();
  // The boneyard keeps all 14 tiles, 4-4 to 6-6, drawn ones included. Play 9 is seat 4 drawing 6-6
  // (kind 8) with a boneyard count of 14 in block columns 55-56, and play 10 draws 6-5 with 13.
  // Seat 4's slot count is 09, against seat 2's 07.
  EXPECT_EQ(Cols(RegistroMano, 322, 28), "4450515253545560616263646566");
  EXPECT_EQ(Cols(RegistroMano, 371 + 60 * 8, 4), "4668");
  EXPECT_EQ(Cols(RegistroMano, 371 + 60 * 8 + 54, 2), "14");
  EXPECT_EQ(Cols(RegistroMano, 371 + 60 * 9, 4), "4658");
  EXPECT_EQ(Cols(RegistroMano, 371 + 60 * 9 + 54, 2), "13");
  EXPECT_EQ(Cols(RegistroMano, 14, 8), "00070009");
}

TEST_F(HandTest, StoredPlaysFollowTheCounterAndTheRecordSize) {
  SetUpMatch(kMatchCases[1]);
  struct Case { int numero; bool enCurso; int stored; bool fits; };
  // The plays stored are the counter, less one while the hand is in progress, up to 56. Counter 5
  // in progress stores 4, and 57 in progress stores 56 and fits. 58 finished would need 58 blocks,
  // so CodificaDatosMano returns false.
  for (const Case c : {Case{0, false, 0, true}, {1, true, 0, true}, {5, true, 4, true},
                       {56, false, 56, true}, {57, true, 56, true}, {58, false, 56, false}}) {
    NumeroJugada = static_cast<vb::Integer>(c.numero);
    ManoEnCurso = vb::toBool(c.enCurso);
    while (Jugadas.ubound() < 58) AmpliaListasJugadas();
    // Fills every empty play with a pass of seat 1, so each stored block has content and the check
    // on its first column can hold.
    for (int i = 1; i <= 58; ++i)
      if (Jugadas(i).Lado == 0) {
        Jugadas(i).Jugador = 1;
        Jugadas(i).ValorA = Jugadas(i).ValorB = Jugadas(i).Lado = 9;
      }
    EXPECT_EQ(CodificaDatosMano(), c.fits) << c.numero;
    const int end = 370 + 60 * c.stored;
    EXPECT_EQ(RegistroMano.mid(end), QString(3730 - end, ' ')) << c.numero;
    if (c.stored > 0) {
      EXPECT_NE(Cols(RegistroMano, end - 59, 1), " ") << c.numero;
    }
  }
}

TEST_F(HandTest, ReadingBackAtPlayFive) {
  SetUpMatch(kMatchCases[0]);
  NumeroJugada = 5;
  ManoEnCurso = vb::True;
  CodificaDatosMano();
  NumeroMano = 3;
  Patch(RegistroMano, 1, "999");  // another hand number in the record changes nothing
  ASSERT_TRUE(DecodificaDatosMano(3));
  EXPECT_EQ(NumeroMano, 3);
  // 4 is the counter 5 less the play still being made. Both lists are sized to that play plus
  // kMargenJugadas.
  EXPECT_EQ(UltimaJugada, 4);
  EXPECT_EQ(ManoFinalizada, vb::False);
  EXPECT_EQ(Jugadas.ubound(), 5 + kMargenJugadas);
  EXPECT_EQ(RectangulosCarro.ubound(), 5 + kMargenJugadas);
  EXPECT_EQ(Jugadas(5), Jugada{});
  EXPECT_EQ(Jugadas(2).Pensada, vb::True);
  EXPECT_EQ(Jugadas(1).Pensada, vb::False);
  EXPECT_EQ(FichasEnMano(4), 6);
  EXPECT_EQ(ExtremosCarro(1), 6);
  EXPECT_EQ(Jugadas(1).Doble, vb::True);
}

// A valid block for play i: seat, faces, kind, thought flag, boneyard count.
QString Block(const char* start, const char* monton = "00") {
  // Block("16680 ") is the six given columns, 48 zeros up to column 54, the boneyard count in
  // 55-56 and four blanks: 60 columns in all.
  QString b = QString::fromLatin1(start);
  b += QString(54 - b.size(), '0');
  b += QString::fromLatin1(monton);
  return b + "    ";
}

TEST_F(HandTest, DamagedHandsAreRefusedAndChangeNothing) {
  struct Case { const char* name; int column; QString text; };
  // Block 3 starts at column 371 + 120. Its column 1 is the seat, 2-3 the faces, 4 the kind (an
  // end, 9 for a pass, 8 for a draw), 5-6 the thought flag and 55-56 the boneyard count.
  const int play3 = 371 + 60 * 2;
  const Case cases[] = {
      {"letters in the seat in turn", 4, "a"},
      {"seat in turn out of range", 4, "5"},
      {"letters in the play counter", 6, "1x"},
      {"play counter missing", 6, "  "},
      {"a Boolean with letters", 10, "-y"},
      {"slots beyond the hand", 14, "22"},
      {"boneyard count out of range", 24, "15"},
      {"a face of 7 in a hand", 70, "7"},
      {"a tile state of 2", 72, "2"},
      {"a face of 8 in the boneyard", 322, "8"},
      {"NUL in a hand", 71, QString(QChar(u'\0'))},
      {"a play without a seat", play3, "0"},
      {"a play of seat 5", play3, "5"},
      {"a kind of play 3", play3 + 3, "3"},
      {"a laid tile with no face", play3, "4961"},
      {"a drawn tile with no face", play3, "4998"},
      {"thought flag -2", play3 + 4, "-2"},
      {"letters in an analysis field", play3 + 21, "x"},
      {"play boneyard count out of range", play3 + 54, "15"},
      {"plays beyond the record", 6, "60"},
  };
  for (const Case& c : cases) {
    SetUpMatch(kMatchCases[0]);
    CodificaDatosMano();
    QString bad = RegistroMano;
    Patch(bad, c.column, c.text);
    ManoEnCurso = vb::False;  // memory holds some other state of the hand
    RegistroMano = bad;
    const Picture before = WholePicture();
    messages.clear();
    EXPECT_FALSE(DecodificaDatosMano(3)) << c.name;
    EXPECT_EQ(WholePicture(), before) << c.name;
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].title, "Error en el registro de la partida");
    EXPECT_TRUE(messages[0].text.startsWith("El registro de la mano 3 de la partida está dañado")) << c.name;
  }
}

TEST_F(HandTest, PlaysThatCannotHappenAreRefused) {
  // Seat 1 draws fifteen times: 7 + 15 tiles do not fit in 21 slots.
  SetUpMatch(kMatchCases[0]);
  CodificaDatosMano();
  QString r = RegistroMano;
  // The counter becomes 15 and the Boolean at column 10 false. Fifteen blocks of seat 1 drawing
  // 6-6 would give it 7 + 15 = 22 tiles, and the message names that count.
  Patch(r, 6, "15");
  Patch(r, 10, "0 ");
  for (int i = 1; i <= 15; ++i) Patch(r, 371 + 60 * (i - 1), Block("16680 "));
  RegistroMano = r;
  const Picture before = WholePicture();
  EXPECT_FALSE(DecodificaDatosMano(3));
  EXPECT_EQ(WholePicture(), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("22 fichas")) << messages[0].text.toStdString();

  messages.clear();
  // The same record is refused again when asked for as hand 0, still with one message and no
  // change.
  EXPECT_FALSE(DecodificaDatosMano(0));
  EXPECT_EQ(WholePicture(), before);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(HandTest, AFailedReadNeverDecodesTheEarlierRecord) {
  SetUpMatch(kMatchCases[0]);
  CodificaDatosMano();
  // Record 1 is blank and record 2 holds the good hand. Hand 3 is read from record 4, which this
  // two-record file lacks, so the read must fail rather than decode RegistroMano.
  platform::RecordFile f(3730);
  ASSERT_TRUE(f.open(FilePath("200808141530")));
  ASSERT_TRUE(f.write(1, QString(3730, ' ')));
  ASSERT_TRUE(f.write(2, RegistroMano));
  // The buffer holds a good record of hand 3 and the memory another state.
  NumeroJugada = 2;
  ManoEnCurso = vb::False;
  const Picture before = WholePicture();
  EXPECT_FALSE(LeeDatosMano(3, f));  // the file ends after hand 1
  EXPECT_EQ(WholePicture(), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("No se ha podido leer el registro de la mano 3"));

  // A record of blanks is no hand either.
  messages.clear();
  RegistroMano = QString(3730, 'x');
  const Picture blankBefore = WholePicture();
  // With record 4 present, the refusal now comes from the record of blanks itself.
  ASSERT_TRUE(f.write(4, QString(3730, ' ')));
  EXPECT_FALSE(LeeDatosMano(3, f));
  EXPECT_EQ(WholePicture(), blankBefore);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
