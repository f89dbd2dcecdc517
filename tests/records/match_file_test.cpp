/*
 * For each kMatchCases entry, checks that the header and hand records encoded from a match survive
 * a round trip. They are written into a file of 3730-byte records, read back into a reset state,
 * and must restore every variable and encode to the same text again.
 */
#include "records_setup.h"

#include "cp1252.h"

#include <QFile>

namespace {

class MatchFileTest : public RecordsTest, public ::testing::WithParamInterface<MatchCase> {};

// Both records written to a match file and read back into a fresh state give
// every variable back, and writing them again gives the same bytes.
TEST_P(MatchFileTest, RecordsRoundTripByteForByte) {
  SetUpMatch(GetParam());
  ASSERT_TRUE(CodificaDatosGenerales());
  ASSERT_TRUE(CodificaDatosMano());
  const QString header = RegistroGeneral, hand = RegistroMano;
  const Picture headerBefore = HeaderPicture(), handBefore = HandPicture();

  const QString path = FilePath(CodigoPartida);
  {
    platform::RecordFile f(3730);
    ASSERT_TRUE(f.open(path));
    ASSERT_TRUE(f.write(1, header));
    ASSERT_TRUE(f.write(NumeroMano + 1, hand));
  }
  QFile raw(path);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QByteArray bytes = raw.readAll();
  // Four records means hand 3, so the record between the header and the hand is left as padding.
  ASSERT_EQ(bytes.size(), 4 * 3730);
  EXPECT_EQ(bytes.left(3730), platform::toCp1252(header));
  EXPECT_EQ(bytes.mid(3 * 3730), platform::toCp1252(hand));

  ReiniciaEstado();
  platform::RecordFile f(3730);
  ASSERT_TRUE(f.open(path, platform::RecordFile::Mode::ReadOnly));
  ASSERT_TRUE(LeeDatosGenerales(f));
  ASSERT_TRUE(LeeDatosMano(NumeroMano, f));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(HeaderPicture(), headerBefore);
  EXPECT_EQ(HandPicture(), handBefore);

  // Encoding the restored state must reproduce the text first written.
  CodificaDatosGenerales();
  CodificaDatosMano();
  EXPECT_EQ(RegistroGeneral, header);
  EXPECT_EQ(RegistroMano, hand);
}

INSTANTIATE_TEST_SUITE_P(Matches, MatchFileTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
