#include "records_setup.h"

#include "match_files.h"
#include "red_state.h"

#include <QFile>

#include <cerrno>

namespace {

TEST(MatchCodes, DateTextOfACode) {
  struct Case { const char* code; const char* text; };
  const QString blanks(17, ' ');
  for (const Case c : {Case{"200808141530", "14 Ago 2008 15:30"},
                       {"200801050905", "5 Ene 2008 09:05"},
                       {"200812312359", "31 Dic 2008 23:59"},
                       {"200802291200", "29 Feb 2008 12:00"},
                       {"200702291200", nullptr},   // not a leap year
                       {"200802301200", nullptr},   // 30 February
                       {"200804310000", nullptr},   // 31 April
                       {"200813011200", nullptr},   // month 13
                       {"200800011200", nullptr},   // month 0
                       {"200812002359", nullptr},   // day 0
                       {"200812312400", nullptr},   // hour 24
                       {"200812312360", nullptr},   // minute 60
                       {"000000000000", nullptr},
                       {"888888888888", nullptr},
                       {"20081231235", nullptr},    // eleven digits
                       {"2008123123590", nullptr},  // thirteen
                       {"../../etc/pw", nullptr},
                       {"2008-12-3123", nullptr},
                       {" 20081231235", nullptr}}) {
    EXPECT_EQ(FormateaFecha(QString::fromLatin1(c.code)), c.text ? QString::fromLatin1(c.text) : blanks) << c.code;
  }
  // Digits of other scripts are not the digits of a code.
  EXPECT_EQ(FormateaFecha(QString::fromUtf8("２００８０８１４１５３０")), blanks);
}

TEST(MatchCodes, OnlyDatesAndTheTwoReservedCodesNameAFile) {
  CarpetaDatos = "/datos/";
  EXPECT_EQ(RutaFicheroPartida("200808141530"), "/datos/200808141530.ddt");
  EXPECT_EQ(RutaFicheroPartida(CodigoSinPartida), "/datos/000000000000.ddt");
  EXPECT_EQ(RutaFicheroPartida(CodigoPartidaRed), "/datos/888888888888.ddt");
  for (const char* bad : {"200802301200", "../../etc/pw", "20080814153", "2008081415300", "200808141530/..", "",
                          "123456789012"})
    EXPECT_TRUE(RutaFicheroPartida(QString::fromLatin1(bad)).isEmpty()) << bad;
  CarpetaDatos.clear();
}

TEST(MatchCodes, CentredTitle) {
  EXPECT_EQ(CentraTitulo("     "), "");
  EXPECT_EQ(CentraTitulo(""), "");
  EXPECT_EQ(CentraTitulo("  Abcde "), QString(20, ' ') + "(Abcde)");
  EXPECT_EQ(CentraTitulo(QString(30, 'x')), QString(7, ' ') + "(" + QString(30, 'x') + ")");
  // A title too long for the 47 columns is not indented at all.
  EXPECT_EQ(CentraTitulo(QString(50, 'x')), "(" + QString(50, 'x') + ")");
}

class FreeCodeTest : public RecordsTest {
 protected:
  void Touch(const char* code) {
    QFile f(FilePath(QString::fromLatin1(code)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  static QDateTime At(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }
};

TEST_F(FreeCodeTest, SkipsTheMinutesThatHaveAFile) {
  EXPECT_EQ(HallaCodigoPartida(At(2008, 8, 14, 15, 30, 45)), "200808141530");
  Touch("200808141530");
  Touch("200808141531");
  EXPECT_EQ(HallaCodigoPartida(At(2008, 8, 14, 15, 30, 45)), "200808141532");
  Touch("200812312359");
  EXPECT_EQ(HallaCodigoPartida(At(2008, 12, 31, 23, 59, 0)), "200901010000");
  EXPECT_TRUE(EsCodigoFecha(HallaCodigoPartida()));
}

TEST_F(FreeCodeTest, AFileOfTheSameNameInAnotherCaseIsTaken) {
  QFile f(CarpetaDatos + QStringLiteral("200808141530.DDT"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(HallaCodigoPartida(At(2008, 8, 14, 15, 30, 45)), "200808141531");
}

// A match whose first save met a full disk has no file yet, but its code is
// taken: a match begun in the same minute would get its records.
TEST_F(FreeCodeTest, TheCodeOfAMatchNotYetWrittenIsTaken) {
  SetUpMatch(kMatchCases[0]);
  CarpetaDatos = dir.path() + "/";
  HooksRegistros.FalloEscritura = [](const QString&) { return ENOSPC; };
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(HallaCodigoPartida(At(2008, 8, 14, 15, 30, 45)), "200808141531");
  HooksRegistros.FalloEscritura = nullptr;
  GrabaPartida(CodigoPartida);
  QFile::remove(FilePath("200808141530"));
  EXPECT_EQ(HallaCodigoPartida(At(2008, 8, 14, 15, 30, 45)), "200808141530");
}

// A network match has no file of its own before a hand of it ends: the work
// file's header holds its code, and so does the match a lost connection left
// in memory; a local match begun in the same minute takes the next one.
TEST_F(FreeCodeTest, TheCodesOfTheWorkFileAndOfALostNetworkMatchAreTaken) {
  SetUpMatch(kMatchCases[0]);
  CarpetaDatos = dir.path() + "/";
  const QDateTime t = At(2008, 8, 14, 15, 30, 45);
  ASSERT_EQ(CodigoPartida, "200808141530");
  GrabaPartida(CodigoPartidaRed);
  EXPECT_EQ(HallaCodigoPartida(t), "200808141531");
  CodigoPartida = "200808141531";
  PartidaRedPerdida = vb::True;
  EXPECT_EQ(HallaCodigoPartida(t), "200808141532");
  PartidaRedPerdida = vb::False;
  EXPECT_EQ(HallaCodigoPartida(t), "200808141531");
  // A work file whose save met a full disk holds its code from memory.
  ASSERT_TRUE(QFile::remove(FilePath(CodigoPartidaRed)));
  EXPECT_EQ(HallaCodigoPartida(t), "200808141530");
  CodigoPartida = "200808141530";
  HooksRegistros.FalloEscritura = [](const QString&) { return ENOSPC; };
  GrabaPartida(CodigoPartidaRed);
  HooksRegistros.FalloEscritura = nullptr;
  EXPECT_EQ(HallaCodigoPartida(t), "200808141531");
}

}  // namespace
