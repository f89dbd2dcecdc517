/*
 * Checks the 3730-character match header: the columns CodificaDatosGenerales writes, the silent
 * repairs DecodificaDatosGenerales makes to out-of-range settings, and the records it refuses with
 * one message and no change to the state WholePicture captures. Most tests encode the pairs match
 * through EncodedHeader, alter columns with Patch and decode again. The layout is a 12-column
 * code, four 31-column seats from column 13, rules from 153, the window from 240, names from 270
 * and six-column hand summaries from 599 to the end.
 */
#include "records_setup.h"

namespace {

using HeaderTest = RecordsTest;

// Pairs match in progress, hand 3, as written.
QString EncodedHeader() {
  SetUpMatch(kMatchCases[0]);
  CodificaDatosGenerales();
  return RegistroGeneral;
}

TEST_F(HeaderTest, ColumnsAndEncodings) {
  const QString r = EncodedHeader();
  ASSERT_EQ(r.size(), 3730);
  struct Case { int column; const char* text; };
  // Each seat is a 9-column name, a 3-digit level and four single digits. From 184 come match
  // points 995, tiles per player 07, remainder 00, a Boolean, hand count 003 and the leader of
  // hand 1. The window reads left 50, top 61, width 320 and height 1200. Each player row is 40
  // columns of name and 2 of number.
  for (const Case c : {Case{1, "200808141530"},
                       {13, "María Luz0001122"}, {29, "               "},
                       {44, "Pedro    0501123"},
                       {75, "Ana      0991131"},
                       {106, "José     1001212"},
                       {137, "                "},
                       {153, "11235322252"},
                       {164, "-10 "},  // true, then false with its second column blank
                       {168, "                "},
                       {184, "9950700-10032"}, {197, "0"},
                       {198, "                 "},  // end date blank while unfinished, then 5 blanks
                       {215, "0 "}, {217, "                       "},
                       {240, "0050006103201200"}, {256, "0"}, {257, "             "},
                       {270, "Torneo de Otoño               "},
                       {300, "12345"},
                       {305, "Los de Cádiz                  Las de Ávila                   "},
                       {366, "Jugador número 1 del club               17"},
                       {492, "Jugador número 4 del club               47"},
                       // pair before seat in each summary; hand 3 is still being played
                       {599, "214025320130000000"}}) {
    const QString expected = QString::fromUtf8(c.text);
    EXPECT_EQ(Cols(r, c.column, expected.size()), expected) << "column " << c.column;
  }
  EXPECT_EQ(Cols(r, 534, 65), QString(65, ' '));
  EXPECT_EQ(r.mid(616), QString(3730 - 616, ' '));
}

TEST_F(HeaderTest, SummariesStopAtTheEndOfTheRecord) {
  SetUpMatch(kMatchCases[0]);
  NumeroMano = 0;
  // With no hands, the record is blank from column 599, where the summaries begin.
  EXPECT_TRUE(CodificaDatosGenerales());
  EXPECT_EQ(RegistroGeneral.mid(598), QString(3730 - 598, ' '));

  for (int h = 1; h <= kMaximoManos; ++h) ResumenesManos(h) = ResumenMano{1, 3, 2, static_cast<vb::Integer>(h)};
  NumeroMano = kManosEnCabecera;
  EXPECT_TRUE(CodificaDatosGenerales());
  EXPECT_EQ(RegistroGeneral.size(), 3730);
  // 598 + 6 × 522 = 3730, so the last summary fills columns 3725-3730. ResumenMano{1, 3, 2, 522}
  // comes out as 1, 2, 3 and 522, with its second and third members in swapped order.
  EXPECT_EQ(Cols(RegistroGeneral, 3725, 6), "123522");
  const QString full = RegistroGeneral;

  // One more hand than there is room for: the writer says so rather than drop it quietly.
  NumeroMano = kManosEnCabecera + 1;
  EXPECT_FALSE(CodificaDatosGenerales());
  EXPECT_EQ(RegistroGeneral.mid(598), full.mid(598));
}

TEST_F(HeaderTest, RepairsOutOfRangeSettings) {
  struct Case { int column; const char* text; vb::Integer* variable; int expected; };
  // Each case alters one field of a good header and expects the decode to succeed with the
  // repaired value. A blank level keeps the 0 written for seat 1. Points of 997 or 004 fall back
  // to 30, while 033 and 994 come down to 30 and 990. Window values rise to 50, 50, 320 and 240.
  const Case cases[] = {
      {22, "101", &NivelDelJuego(1), 50}, {22, "-5 ", &NivelDelJuego(1), 50}, {22, "   ", &NivelDelJuego(1), 0},
      {25, "3", &EstadoDelJugador(1), 1}, {25, " ", &EstadoDelJugador(1), 1},
      {26, "0", &FichasDelJugador(1), 1}, {27, "4", &ControlDelJuego(1), 2}, {27, " ", &ControlDelJuego(1), 2},
      {28, "9", &CaracterDelJugador(1), 2},
      {153, "3", &SentidoDelJuego, 2}, {154, "0", &ModoDeJuego, 1}, {155, "9", &SistemaDeReparto, 2},
      {156, "5", &JugadorConNDobles, 1}, {157, "6", &TurnoDeSalida, 1}, {158, "4", &PrimeraManoDeLaPartida, 1},
      {159, "3", &SistemaDeAnotacion, 1}, {160, "0", &PuntosQueSeSuman, 1},
      {161, "3", &ParejaQueSeAnotaLosTantos, 1}, {162, "6", &GanadorSiHayEmpate, 1},
      {163, "0", &EnCasoDeEmpateSale, 1},
      {184, "997", &TantosDeLaPartida, 30}, {184, "004", &TantosDeLaPartida, 30},
      {184, "033", &TantosDeLaPartida, 30}, {184, "994", &TantosDeLaPartida, 990},
      {184, "005", &TantosDeLaPartida, 5},
      {187, "06", &FichasPorJugador, 7}, {187, "15", &FichasPorJugador, 7}, {187, "14", &FichasPorJugador, 14},
      {189, "15", &RemanentesEnMonton, 0}, {189, "-1", &RemanentesEnMonton, 0},
      {240, "0030", &AnalisisIzquierda, 50}, {244, "0049", &AnalisisArriba, 50},
      {248, "0319", &AnalisisAncho, 320}, {252, "0000", &AnalisisAlto, 240},
  };
  for (const Case& c : cases) {
    RegistroGeneral = EncodedHeader();
    Patch(RegistroGeneral, c.column, QString::fromLatin1(c.text));
    EXPECT_TRUE(DecodificaDatosGenerales()) << c.column << " [" << c.text << "]";
    EXPECT_EQ(*c.variable, c.expected) << c.column << " [" << c.text << "]";
  }
  // No repair raises a message.
  EXPECT_TRUE(messages.empty());
}

TEST_F(HeaderTest, WindowValuesAreStoredWithoutSignAndRaisedToTheirMinimum) {
  SetUpMatch(kMatchCases[0]);
  AnalisisIzquierda = -120;
  AnalisisArriba = -30;
  CodificaDatosGenerales();
  // The signs are dropped in writing, so -120 becomes 0120 and -30 becomes 0030. These read back
  // as 120 and, since 30 is under 50, as 50.
  EXPECT_EQ(Cols(RegistroGeneral, 240, 8), "01200030");
  ASSERT_TRUE(DecodificaDatosGenerales());
  EXPECT_EQ(AnalisisIzquierda, 120);
  EXPECT_EQ(AnalisisArriba, 50);
}

TEST_F(HeaderTest, BlankFieldKeepsThePreviousValueThenTheRepairApplies) {
  RegistroGeneral = EncodedHeader();
  Patch(RegistroGeneral, 153, " ");
  // A blank rule column leaves SentidoDelJuego as memory had it. A kept 7 is then repaired to 2
  // like a written one, and IncrementoTurno follows the repaired value: -1 for 2.
  SentidoDelJuego = 1;
  ASSERT_TRUE(DecodificaDatosGenerales());
  EXPECT_EQ(SentidoDelJuego, 1);
  EXPECT_EQ(IncrementoTurno, 1);
  SentidoDelJuego = 7;
  ASSERT_TRUE(DecodificaDatosGenerales());
  EXPECT_EQ(SentidoDelJuego, 2);
  EXPECT_EQ(IncrementoTurno, -1);
}

TEST_F(HeaderTest, NamesAreTrimmedRecasedAndLoseControlCharacters) {
  struct Case { QString field; QString name; };
  // Seat 2's name is 9 columns at 44. Names are trimmed, each word gets a capital and the rest
  // lower case, and inner spaces stay. CR, LF and NUL are dropped, so "Eva", a NUL and "Ro" make
  // the single word Evaro.
  const Case cases[] = {{" ana  luz", "Ana  Luz"},
                        {"mARÍA luz", "María Luz"},
                        {"JOSÉ     ", "José"},
                        {QString("\r\nEva") + QChar(u'\0') + "Ro\n", "Evaro"},
                        {"         ", ""}};
  for (const Case& c : cases) {
    RegistroGeneral = EncodedHeader();
    ASSERT_EQ(c.field.size(), 9);
    Patch(RegistroGeneral, 44, c.field);
    ASSERT_TRUE(DecodificaDatosGenerales()) << c.name.toStdString();
    EXPECT_EQ(NombresJugadores(2), c.name);
  }
}

TEST_F(HeaderTest, ACodeThatIsNoDateGetsAFreshOne) {
  RegistroGeneral = EncodedHeader();
  // The 30th of February is no date, so the decoder puts in its place a code that EsCodigoFecha
  // accepts. The no-match code is kept as it is.
  Patch(RegistroGeneral, 1, "200802301200");
  ASSERT_TRUE(DecodificaDatosGenerales());
  EXPECT_TRUE(EsCodigoFecha(CodigoPartida)) << CodigoPartida.toStdString();

  Patch(RegistroGeneral, 1, CodigoSinPartida);
  ASSERT_TRUE(DecodificaDatosGenerales());
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
}

TEST_F(HeaderTest, DamagedHeadersAreRefusedAndChangeNothing) {
  struct Case { const char* name; int column; QString text; };
  // Memory is first set to other values so that any write during a refused decode would show. The
  // case of 523 hands is one more than the 522 summaries the record holds.
  const Case cases[] = {
      {"code with a path", 1, "../../etc/pw"},
      {"code with a separator", 1, "20080814/530"},
      {"blank code", 1, "            "},
      {"letters in a level", 22, "1a0"},
      {"letters in a rule", 153, "x"},
      {"letters in a Boolean", 164, "-x"},
      {"a control character in a number", 187, QString("0") + QChar(u'\0')},
      {"letters in the hand count", 193, "abc"},
      {"hand count missing", 193, "   "},
      {"more hands than summaries", 193, "523"},
      {"negative hand count", 193, "-01"},
      {"leader of hand 1 out of range", 196, "5"},
      {"match winner out of range", 197, "7"},
      {"seat rotation out of range", 256, "4"},
      {"summary leader out of range", 599, "9"},
      {"summary pair out of range", 600, "3"},
      {"summary points negative", 602, "-12"},
      {"summary points with letters", 602, "1x5"},
      {"summary missing", 611, "      "},
      {"letters in the window", 240, "12a4"},
      {"letters in a player number", 406, "x7"},
  };
  for (const Case& c : cases) {
    const QString good = EncodedHeader();
    RegistroGeneral = good;
    QString bad = good;
    Patch(bad, c.column, c.text);
    // The state in memory is some other match; the buffer holds the damaged record.
    SentidoDelJuego = 1;
    NumeroMano = 9;
    RegistroGeneral = bad;
    const Picture before = WholePicture();
    messages.clear();
    EXPECT_FALSE(DecodificaDatosGenerales()) << c.name;
    EXPECT_EQ(WholePicture(), before) << c.name;
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].title, "Error en el registro de la partida");
    EXPECT_EQ(messages[0].buttons, 1);
    EXPECT_TRUE(messages[0].text.startsWith("El registro de datos generales de la partida está dañado")) << c.name;
  }
}

TEST_F(HeaderTest, TooFewSeatsTakingPartIsRefused) {
  RegistroGeneral = EncodedHeader();
  // Column 12 of each seat's 31 is its state, the one repaired at 25. Setting 2 for seats 1 to 3
  // leaves only seat 4 taking part.
  for (int p : {1, 2, 3}) Patch(RegistroGeneral, 13 + 31 * (p - 1) + 12, "2");
  const Picture before = WholePicture();
  EXPECT_FALSE(DecodificaDatosGenerales());
  EXPECT_EQ(WholePicture(), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("al menos 2"));
}

TEST_F(HeaderTest, TruncatedOrUnreadableRecordsAreNeverDecoded) {
  RegistroGeneral = EncodedHeader();
  RegistroGeneral.chop(1);
  const Picture before = WholePicture();
  EXPECT_FALSE(DecodificaDatosGenerales());
  EXPECT_EQ(WholePicture(), before);

  // A file too short for record 1: the buffer still holds an earlier good
  // header, and that must not be taken for this one.
  {
    QFile raw(FilePath("200808141530"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    // 3729 bytes are one short of record 1. The read must fail while RegistroGeneral still holds a
    // good header, and NumeroMano is set to 77 so that any decode of that header would show.
    raw.write(QByteArray(3729, ' '));
  }
  RegistroGeneral = EncodedHeader();
  NumeroMano = 77;
  platform::RecordFile f(3730);
  ASSERT_TRUE(f.open(FilePath("200808141530")));
  const Picture earlier = WholePicture();
  messages.clear();
  EXPECT_FALSE(LeeDatosGenerales(f));
  EXPECT_EQ(WholePicture(), earlier);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("No se ha podido leer el registro de datos generales"));
}

}  // namespace
