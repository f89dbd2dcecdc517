#include "files_setup.h"

#include "drawing_state.h"
#include "red_state.h"
#include "fin_mano.h"
#include "tiles.h"
#include "totals.h"

#include "cp1252.h"
#include "record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using MatchOperationsTest = FilesTest;

// The first byte at which two files differ; -1 when they are the same.
qsizetype Diferencia(const QByteArray& a, const QByteArray& b) {
  for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return i;
  return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

class SavedMatchTest : public FilesTest, public ::testing::WithParamInterface<MatchCase> {};

// The match saved as it goes (hand 1, then hand 3) and reopened gives back
// every variable; the record of hand 1 stays as it was last written.
TEST_P(SavedMatchTest, SavedAsItGoesAndReopenedIdentical) {
  Match(GetParam());
  NumeroMano = 1;
  GrabaPartida(CodigoPartida);
  const QByteArray first = Read(CodigoPartida + ".ddt");
  ASSERT_EQ(first.size(), 2 * 3730);
  NumeroMano = 3;
  GrabaPartida(CodigoPartida);
  const QByteArray bytes = Read(CodigoPartida + ".ddt");
  ASSERT_EQ(bytes.size(), 4 * 3730);
  EXPECT_EQ(bytes.mid(3730, 3730), first.mid(3730, 3730));
  EXPECT_EQ(bytes.mid(2 * 3730, 3730), QByteArray(3730, ' '));
  const Picture header = HeaderPicture(), hand = HandPicture();

  const QString code = CodigoPartida;
  Restart();
  AbrePartida(code);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(HeaderPicture(), header);
  EXPECT_EQ(HandPicture(), hand);
  EXPECT_EQ(Entries(), QStringList{code + ".ddt"});
}

INSTANTIATE_TEST_SUITE_P(Matches, SavedMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchOperationsTest, OpeningAMatchWithNoFileSetsUpANewOne) {
  AbrePartida("201001011200");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ErrorFichero, 53);
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);  // stored as no match
  EXPECT_EQ(NombresJugadores(1), "Jugador1");
  EXPECT_EQ(NivelDelJuego(4), 100);
  EXPECT_EQ(ControlDelJuego(4), 1);
  EXPECT_EQ(CaracterDelJugador(3), 1);
  EXPECT_EQ(ManoDePie(4), vb::True);
  EXPECT_EQ(IncrementoTurno, -1);
  EXPECT_EQ(TantosDeLaPartida, 30);
  EXPECT_EQ(NumeroMano, 1);
  EXPECT_EQ(HuecosMano(2), 7);
  EXPECT_EQ(ManoFinalizada, vb::True);
  EXPECT_EQ(AnalisisAncho, 320);
  EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
  EXPECT_EQ(Read("000000000000.ddt").size(), 3730);
  EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
}

TEST_F(MatchOperationsTest, NoMatchFileHoldsOnlyTheHeaderAndOpensWithoutAHand) {
  Match(kMatchCases[0]);
  CodigoPartida = CodigoSinPartida;
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Read("000000000000.ddt").size(), 3730);
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida, vb::False);  // given, whatever its value
  EXPECT_EQ(Read("200808141530.ddt").size(), 3730);

  Match(kMatchCases[2]);
  const Picture hand = HandPicture();
  AbrePartida("200808141530", vb::False);
  EXPECT_EQ(TantosDeLaPartida, 995);
  EXPECT_EQ(ModoDeJuego, 1);
  EXPECT_EQ(HandPicture(), hand);  // header only

  AbrePartida(CodigoSinPartida);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(ManoFinalizada, vb::True);
  EXPECT_EQ(ResumenesManos(1), ResumenMano{});
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(MatchOperationsTest, SavingMakesAMissingDataFolderAndOneSpellingOfTheName) {
  Match(kMatchCases[0]);
  CarpetaDatos = dir.path() + "/Datos/";
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(QDir(CarpetaDatos).entryList(QDir::Files), QStringList{"200808141530.ddt"});

  CarpetaDatos = dir.path() + "/";
  Write("200808141530.DDT", QByteArray(3730, ' '));
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Entries(), (QStringList{"200808141530.ddt", "Datos"}));
  EXPECT_EQ(Read("200808141530.ddt").size(), 4 * 3730);
}

TEST_F(MatchOperationsTest, FoundWhateverTheCaseOfItsName) {
  Match(kMatchCases[1]);
  GrabaPartida(CodigoPartida);
  ASSERT_TRUE(QFile::rename(Path("200808141530.ddt"), Path("200808141530.DdT")));
  const Picture header = HeaderPicture();
  Restart();
  AbrePartida("200808141530");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(HeaderPicture(), header);
}

TEST_F(MatchOperationsTest, MissingDataFolderOnOpening) {
  CarpetaDatos = dir.path() + "/Datos/";
  AbrePartida("200808141530");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Error FC en la carga de la partida");
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("FC ERROR 76: No existe el fichero de inicialización de la partida"));
  EXPECT_EQ(boxes[0].lines, 3);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(ErrorFichero, 76);
  EXPECT_EQ(NombresJugadores(2), "Jugador2");
}

TEST_F(MatchOperationsTest, DamagedHeaderIsKeptAndANewMatchSetUp) {
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  QByteArray bytes = Read("200808141530.ddt");
  bytes.replace(192, 3, "x12");  // the hand count
  Write("200808141530.ddt", bytes);
  Restart();
  AbrePartida("200808141530");
  ASSERT_EQ(messages.size(), 1u);  // the header's own refusal
  EXPECT_EQ(NombresJugadores(1), "Jugador1");
  EXPECT_EQ(Read("200808141530.ddt"), bytes);
  EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
}

TEST_F(MatchOperationsTest, DamagedHandLeavesAnEmptyHand) {
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  QByteArray bytes = Read("200808141530.ddt");
  bytes.truncate(3 * 3730);  // hand 3 missing
  Write("200808141530.ddt", bytes);
  Restart();
  AbrePartida("200808141530");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(NumeroMano, 3);
  EXPECT_EQ(PartidaEnCurso, vb::True);
  EXPECT_EQ(ManoFinalizada, vb::True);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(Jugadas.ubound(), -1);
}

// A refused record: before anything can write over the file, a copy is kept
// beside it under a name never read as a match, and one message says so and
// what becomes of the match. A refused hand leaves no deal on record, which
// is saved and read back without a message, and saves the same bytes however
// often the match is opened and saved again.
TEST_F(MatchOperationsTest, ARefusedRecordKeepsTheFileAsideAndTheMatchGoesOnFromItsLastGoodState) {
  struct Caso {
    const char* nombre;
    bool cabecera, manoTerminada;
    const char* sigue;
  };
  const Caso casos[] = {
      {"hand in progress", false, false, "La mano 3 se repartirá de nuevo."},
      {"finished hand", false, true, "La partida continuará con la mano siguiente."},
      {"header", true, false, "La partida no se puede recuperar y se prepara una nueva."},
  };
  const QString copia = QString::fromUtf8("200808141530.ddt.dañado");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const QString& e : Entries()) QFile::remove(Path(e));
    Match(kMatchCases[0]);
    if (c.manoTerminada) ResumenesManos(3) = ResumenMano{4, 4, 1, 30};
    GrabaPartida(CodigoPartida);
    QByteArray bytes = Read("200808141530.ddt");
    if (c.cabecera) {
      bytes.replace(192, 3, "x12");  // the hand count
    } else {
      bytes.replace(3 * 3730 + 5, 2, "x1");  // the play number of hand 3
    }
    Write("200808141530.ddt", bytes);
    Restart();
    messages.clear();
    AbrePartida("200808141530");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error en el registro de la partida");
    EXPECT_TRUE(messages[0].text.endsWith(
        "\r\n\r\nSe ha guardado una copia del fichero original con el nombre " + copia + ". " + QString::fromUtf8(c.sigue)))
        << messages[0].text.toStdString();
    EXPECT_EQ(Read(copia), bytes);
    EXPECT_EQ(registros::ListaDatos("*.ddt").filter("200808141530").size(), 1);
    if (c.cabecera) continue;

    EXPECT_EQ(PartidaEnCurso, vb::True);
    EXPECT_EQ(NumeroMano, 3);
    EXPECT_EQ(NumeroJugada, 0) << "no deal on record";
    EXPECT_EQ(ManoEnCurso, vb::False);
    // Saved as it stands and opened again: nothing refused, and no second copy.
    GrabaPartida(CodigoPartida);
    const QByteArray guardado = Read("200808141530.ddt");
    EXPECT_EQ(guardado.mid(3 * 3730 + 13, 8), "00000000") << "no slots in use";
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      Restart();
      messages.clear();
      AbrePartida("200808141530");
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(NumeroMano, 3);
      EXPECT_EQ(NumeroJugada, 0);
      EXPECT_EQ(HuecosMano(2), 0);
      GrabaPartida(CodigoPartida);
      EXPECT_EQ(Diferencia(Read("200808141530.ddt"), guardado), -1);
    }
    EXPECT_EQ(Read(copia), bytes);
    EXPECT_EQ(Entries().filter(QString::fromUtf8("dañado")).size(), 1);
  }
}

// Whether a file would be taken up whole is read as the match is opened: a
// refused record says so as the reader does, and nothing else follows. The
// match in memory, the file and the data folder stay as they were. Asked to
// keep a refused file aside, it does so as the open does, and its box names
// the copy but not what becomes of the match: the caller says that.
TEST_F(MatchOperationsTest, AFileCheckedWholeShowsWhatItsReaderRefusesAndChangesNothing) {
  const struct {
    const char* nombre;
    qsizetype columna;  // where the damage goes, from 0; negative: none
    const char* dano;
    const char* rechazo;  // the reader's own words; empty: read whole
    bool aparta;          // a refused file is kept aside
    qsizetype largo;      // the file cut to this many bytes; negative: whole
  } casos[] = {
      {"whole", -1, "", "", false, -1},
      {"hand", 3 * 3730 + 4, "X", "El registro de la mano 3 de la partida está dañado y no se ha cargado.", false, -1},
      {"header", 192, "x12", "El registro de datos generales de la partida está dañado y no se ha cargado.", false, -1},
      {"whole, kept aside if refused", -1, "", "", true, -1},
      {"header, kept aside", 192, "x12", "El registro de datos generales de la partida está dañado y no se ha cargado.",
       true, -1},
      {"cut inside the last record, kept aside", -1, "", "No se ha podido leer el registro de la mano 3 de la partida.",
       true, 3 * 3730 + 100},
  };
  const QString copia = QString::fromUtf8("200808141530.ddt.dañado");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const QString& e : Entries()) QFile::remove(Path(e));
    Match(kMatchCases[0]);
    GrabaPartida(CodigoPartida);
    QByteArray bytes = Read("200808141530.ddt");
    if (c.columna >= 0) bytes.replace(c.columna, qsizetype(std::strlen(c.dano)), c.dano);
    if (c.largo >= 0) bytes.truncate(c.largo);
    Write("200808141530.ddt", bytes);
    // Another match in memory, as a set-up begun in the middle of one finds it.
    Match(kMatchCases[2]);
    CodigoPartida = QStringLiteral("201101011200");
    const Picture cabecera = HeaderPicture(), mano = HandPicture();
    const QStringList entradas = Entries();
    messages.clear();
    const bool apartada = c.aparta && *c.rechazo != '\0';
    EXPECT_EQ(PartidaSeLeeEntera(QStringLiteral("200808141530"), c.aparta), *c.rechazo == '\0');
    if (*c.rechazo == '\0') {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].title, "Error en el registro de la partida");
      EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8(c.rechazo) + "\r\n\r\n")) << messages[0].text.toStdString();
      if (apartada) {
        EXPECT_TRUE(messages[0].text.endsWith("\r\n\r\nSe ha guardado una copia del fichero original con el nombre " +
                                              copia + "."))
            << messages[0].text.toStdString();
      } else {
        EXPECT_FALSE(messages[0].text.contains("Se ha guardado una copia")) << "nothing is kept aside";
      }
    }
    EXPECT_EQ(HeaderPicture(), cabecera);
    EXPECT_EQ(HandPicture(), mano);
    EXPECT_EQ(CodigoPartida, "201101011200");
    QStringList ahora = Entries();
    EXPECT_EQ(ahora.removeAll(copia), apartada ? 1 : 0);
    EXPECT_EQ(ahora, entradas);
    if (apartada) EXPECT_EQ(Read(copia), bytes);
    EXPECT_EQ(Read("200808141530.ddt"), bytes);
  }
}

// Matches an earlier build saved with their last hand scored as a block
// before any tile was laid: the header holds a result for a hand whose record
// is not under way with no tile on the line. Read, that hand has not begun:
// it counts nothing, is saved so, and the take-up deals it again.
TEST_F(MatchOperationsTest, AHandWithNoTileLaidHasNotBegunWhateverResultItWasSavedWith) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    int mano;
    bool pasa;  // the record holds one play: a pass at the lead
  };
  const Caso casos[] = {
      {"hand 1 at play 0", "202612142147", 1, false},
      {"hand 7 at play 0", "202612142210", 7, false},
      {"hand 1 with a pass at the lead", "202612142147", 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const QString& e : Entries()) QFile::remove(Path(e));
    QFile muestra(QStringLiteral(VR_DATOS_REGISTROS "/%1.ddt").arg(QString::fromLatin1(c.codigo)));
    ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
    QByteArray bytes = muestra.readAll();
    const qsizetype registro = static_cast<qsizetype>(c.mano) * 3730;
    ASSERT_EQ(bytes.mid(registro + 5, 2), "00");
    if (c.pasa) {
      bytes.replace(registro + 5, 2, "01");
      bytes.replace(registro + 370, 6, "3999 0");
      bytes.replace(registro + 370 + 54, 2, "00");
    }
    const QString fichero = QString::fromLatin1(c.codigo) + ".ddt";
    Write(fichero, bytes);
    Restart();
    messages.clear();
    ASSERT_TRUE(AbrePartida(QString::fromLatin1(c.codigo)));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(NumeroMano, c.mano);
    EXPECT_EQ(PartidaEnCurso, vb::True);
    EXPECT_EQ(ResumenesManos(c.mano), ResumenMano{});
    const auto antes = TotalesHastaMano(static_cast<vb::Integer>(c.mano - 1));
    EXPECT_EQ(TotalesHastaMano(NumeroMano), antes) << "no points from it";

    GrabaPartida(CodigoPartida);
    const QByteArray guardado = Read(fichero);
    EXPECT_EQ(guardado.mid(598 + 6 * (c.mano - 1), 6), "000000");
    EXPECT_EQ(guardado.mid(registro + 5, 2), "00") << "no play";
    EXPECT_EQ(guardado.mid(registro + 11, 2), "00") << "no result";

    // Taken up as the start does a hand with no deal on record, the computers at every seat.
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
    SistemaDeReparto = 2;
    ASSERT_TRUE(SigueSinRegistroDeMano());
    EXPECT_EQ(NumeroMano, c.mano) << "the same hand dealt again";
    EXPECT_EQ(ManoEnCurso, vb::True);
    EXPECT_EQ(ResumenesManos(c.mano), ResumenMano{});
    EXPECT_EQ(TotalesHastaMano(NumeroMano), antes);
  }
}

// A match taken up at a finished hand whose result in the header does not
// agree with the hand's record and plays (a digit of the pair or of the
// points changed, a hand record copied in from another match) has that hand
// counted again from its plays: its end keeps the record's winner and the
// points its plays give, never the damaged result. A result that agrees is
// kept as it was counted.
TEST_F(MatchOperationsTest, AResultThatDoesNotAgreeWithItsHandIsCountedAgainFromItsPlays) {
  QFile muestra(QStringLiteral(VR_DATOS_REGISTROS "/202612141746.ddt"));
  ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
  const QByteArray danado = muestra.readAll();
  QFile otra(QStringLiteral(VR_DATOS_REGISTROS "/202612142210.ddt"));
  ASSERT_TRUE(otra.open(QIODevice::ReadOnly));
  const QByteArray ajena = otra.readAll().mid(3730, 3730);
  ASSERT_EQ(danado.mid(598, 6), "311024");
  ASSERT_EQ(danado.mid(3730 + 11, 2), "21") << "the record: pair 2, seat 1";
  const struct {
    const char* nombre;
    const char* resultado;
    bool ajena;  // hand 1's record from another match, whose own result is 312021
    const char* contado;
  } casos[] = {
      {"the pair", "311024", false, "321024"},
      {"the points", "321099", false, "321024"},
      {"a record from another match", "321024", true, "312021"},
      {"as counted", "321024", false, "321024"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const QString& e : Entries()) QFile::remove(Path(e));
    QByteArray bytes = danado;
    bytes.replace(598, 6, c.resultado);
    if (c.ajena) bytes.replace(3730, 3730, ajena);
    Write("202612141746.ddt", bytes);
    Restart();
    ASSERT_TRUE(AbrePartida(QStringLiteral("202612141746")));
    ASSERT_EQ(NumeroMano, 1);
    ASSERT_TRUE(ManoFinalizada);
    const vb::Integer pareja = ParejaGanadoraMano, ganador = GanadorMano;
    // Its end passed again, as the take-up does, every seat a computer's.
    AsignaParejas();
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
    SistemaDeReparto = 2;
    ASSERT_TRUE(FinDeMano(false, false, true));
    const QByteArray contado(c.contado);
    const ResumenMano esperado{static_cast<vb::Integer>(contado[0] - '0'), static_cast<vb::Integer>(contado[2] - '0'),
                               static_cast<vb::Integer>(contado[1] - '0'),
                               static_cast<vb::Integer>(contado.mid(3).toInt())};
    EXPECT_EQ(ResumenesManos(1), esperado);
    EXPECT_EQ(esperado.ParejaGanadora, pareja) << "the record's winner";
    EXPECT_EQ(esperado.Ganador, ganador);
    EXPECT_EQ(NumeroMano, 2) << "the next hand dealt";
    GrabaPartida(CodigoPartida);
    const QByteArray guardado = Read("202612141746.ddt");
    EXPECT_EQ(guardado.mid(598, 6), contado);
    EXPECT_EQ(guardado.mid(3730, 3730), bytes.mid(3730, 3730)) << "hand 1's record as it was";
  }
}

// A two-seat match an earlier build saved at the end of its first hand,
// blocked after the lead 6-6 alone with 29 pips each under "El jugador que
// cerró": it found no seat that closed and counted the 58 points to nobody
// (200058, the hand's record naming nobody either). Taken up, whatever the
// tie rule became at that end, the hand is its closer's, the leader: the
// boxes name it, the slot and the totals give it the points.
TEST_F(MatchOperationsTest, ALoneLeadDoublesPointsKeptForNobodyGoToTheSeatThatClosed) {
  QFile muestra(QStringLiteral(VR_DATOS_REGISTROS "/202612151000.ddt"));
  ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
  const QByteArray antiguo = muestra.readAll();
  ASSERT_EQ(antiguo.mid(598, 6), "200058");
  const struct {
    int empate;  // GanadorSiHayEmpate at the take-up
    const char* linea;
  } casos[] = {
      {3, "EMPATE -> Gana el jugador que cerró."},
      {2, "EMPATE -> Gana el jugador que salió."},
      {1, "EMPATE -> Gana el jugador que salió."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.empate);
    for (const QString& e : Entries()) QFile::remove(Path(e));
    Write("202612151000.ddt", antiguo);
    Restart();
    ASSERT_TRUE(AbrePartida(QStringLiteral("202612151000")));
    ASSERT_EQ(NumeroMano, 1);
    ASSERT_TRUE(ManoFinalizada);
    ASSERT_EQ(NumeroJugada, 1);
    GanadorSiHayEmpate = static_cast<vb::Integer>(c.empate);
    AsignaParejas();
    for (int p = 1; p <= 4; ++p) ControlDelJuego(p) = 2;
    boxes.clear();
    ASSERT_TRUE(FinDeMano(false, false, true));
    EXPECT_EQ(ResumenesManos(1), (ResumenMano{2, 2, 0, 58}));
    std::vector<QString> textos;
    for (const Box& b : boxes)
      if (b.title == QStringLiteral("C i e r r e") || b.title == QStringLiteral("Final de este juego"))
        textos.push_back(b.text);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_TRUE(textos[0].endsWith(QStringLiteral("\r\n") + QString::fromUtf8(c.linea))) << textos[0].toStdString();
    EXPECT_EQ(textos[1].toStdString(), "Puntos: 58\r\nHa ganado el juego Jugador2");
    EXPECT_EQ(Tanteo(2), 58);
    EXPECT_EQ(Tanteo(4), 0);
    EXPECT_EQ(NumeroMano, 2) << "the next hand dealt";
    GrabaPartida(CodigoPartida);
    EXPECT_EQ(Read("202612151000.ddt").mid(598, 6), "202058");
  }
}

// A match saved while its hand was being dealt (no play yet, the hand not
// under way) reads back with the hands as dealt and saves the same bytes.
TEST_F(MatchOperationsTest, AHandSavedDuringItsDealReadsBackAsSaved) {
  Match(kMatchCases[0]);
  NumeroJugada = 0;
  ManoEnCurso = vb::False;
  for (int p = 1; p <= 4; ++p) {
    for (int h = 1; h <= HuecosMano(p); ++h) Manos(p, h, 3) = 0;
    FichasEnMano(p) = HuecosMano(p);
  }
  // The last slot of seat 1 not dealt yet.
  Manos(1, 7, 1) = Manos(1, 7, 2) = Manos(1, 7, 3) = 9;
  FichasEnMano(1) = 6;
  GrabaPartida(CodigoPartida);
  const QByteArray guardado = Read("200808141530.ddt");
  Restart();
  AbrePartida("200808141530");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(HuecosMano(1), 7);
  EXPECT_EQ(FichasEnMano(1), 6);
  EXPECT_EQ(FichasEnMano(4), 7);
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Diferencia(Read("200808141530.ddt"), guardado), -1);
}

// The first hand of a match set up and never begun, saved under a real code
// as earlier versions saved the start with no match (play 1, not under way,
// no play stored), reads back without a message as a hand with no deal on
// record, and saves the same bytes from then on.
TEST_F(MatchOperationsTest, AFirstHandNeverBegunAsEarlierVersionsSavedItReadsBackWithNoDeal) {
  AbrePartida(QStringLiteral("201001011200"));  // no file: the new match's defaults
  ASSERT_EQ(NumeroJugada, 1);
  CodigoPartida = QStringLiteral("200808141530");
  GrabaPartida(CodigoPartida);
  const QByteArray antiguo = Read("200808141530.ddt");
  ASSERT_EQ(antiguo.size(), 2 * 3730);
  ASSERT_EQ(antiguo.mid(3730 + 5, 2), "01");
  Restart();
  messages.clear();
  AbrePartida(QStringLiteral("200808141530"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(NumeroMano, 1);
  EXPECT_EQ(NumeroJugada, 0);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(Entries().filter(QString::fromUtf8("dañado")).size(), 0);
  GrabaPartida(CodigoPartida);
  const QByteArray guardado = Read("200808141530.ddt");
  Restart();
  AbrePartida(QStringLiteral("200808141530"));
  EXPECT_TRUE(messages.empty());
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Diferencia(Read("200808141530.ddt"), guardado), -1);
}

// The same damage opened twice makes one copy; a different one finds the next free name.
TEST_F(MatchOperationsTest, EachDifferentDamagedFileGetsItsOwnCopy) {
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  QByteArray bytes = Read("200808141530.ddt");
  for (const char* dano : {"x1", "x1", "y2"}) {
    bytes.replace(3 * 3730 + 5, 2, dano);
    Write("200808141530.ddt", bytes);
    Restart();
    AbrePartida("200808141530");
  }
  EXPECT_EQ(Entries().filter(QString::fromUtf8("dañado")),
            (QStringList{QString::fromUtf8("200808141530.ddt.dañado"), QString::fromUtf8("200808141530.ddt.dañado2")}));
  EXPECT_EQ(Read(QString::fromUtf8("200808141530.ddt.dañado2")), bytes);
}

// What the box of a failed save of the match in play adds: play goes on unsaved.
const QString kDesdeAhora = QStringLiteral(
    "\r\n\r\nLo que juegue a partir de ahora no se guardará hasta que se pueda grabar de nuevo.");

// A header that could not be read back is never written: the file keeps the
// match as it was last saved.
TEST_F(MatchOperationsTest, AHeaderPastTheHandsItKeepsIsNotWrittenOverTheGoodFile) {
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  const QByteArray guardado = Read("200808141530.ddt");
  NumeroMano = 523;
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Read("200808141530.ddt"), guardado);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "FC ERROR 6: No se ha podido grabar el fichero de la partida 200808141530.ddt" +
                               kDesdeAhora);
}

// A save removes the temporary files a killed writer left, but not one that a
// live writer (another copy of the program) still holds.
TEST_F(MatchOperationsTest, OnlyTemporaryFilesNoLiveWriterHoldsAreRemoved) {
  Match(kMatchCases[0]);
  Write(".200808141530.ddt.AbCdEf", "de un proceso muerto");
  Write(".200808141530.ddt.GhIjKl", "de un proceso vivo");
  const int vivo = ::open(QFile::encodeName(Path(".200808141530.ddt.GhIjKl")).constData(), O_RDONLY);
  ASSERT_GE(vivo, 0);
  ASSERT_EQ(::flock(vivo, LOCK_EX), 0);
  GrabaPartida(CodigoPartida);
  ::close(vivo);
  EXPECT_EQ(Entries(), (QStringList{".200808141530.ddt.GhIjKl", "200808141530.ddt"}));
}

TEST_F(MatchOperationsTest, FailedSaveIsReportedAndTheOldFileStays) {
  Match(kMatchCases[0]);
  ASSERT_TRUE(QDir(dir.path()).mkdir("200808141530.ddt"));
  GrabaPartida(CodigoPartida);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QString::fromUtf8("Error FC en la grabación de la partida"));
  EXPECT_EQ(boxes[0].text, "FC ERROR 75: No se ha podido grabar el fichero de la partida 200808141530.ddt" +
                               kDesdeAhora);
  EXPECT_EQ(Entries(), QStringList{"200808141530.ddt"});
  // Saved at every play, the same failure is told once until a save goes through.
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(boxes.size(), 1u);
  ASSERT_TRUE(QDir(dir.path()).rmdir("200808141530.ddt"));
  GrabaPartida(CodigoPartida);
  ASSERT_TRUE(QFile::remove(Path("200808141530.ddt")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("200808141530.ddt"));
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(boxes.size(), 2u);
}

// A save of the match in play that fails other than for lack of room: one box
// with the failure and what becomes of the plays from then on. A dated copy
// whose own file fails while the match is saved says only what failed.
TEST_F(MatchOperationsTest, AFailedSaveSaysThatPlayIsNotKeptUntilASaveGoesThrough) {
  struct Caso {
    int errno_, numero;
    bool copia;
  };
  for (const Caso c : {Caso{EIO, 57, false}, Caso{EACCES, 70, false}, Caso{EIO, 57, true}}) {
    SCOPED_TRACE(c.numero);
    SCOPED_TRACE(c.copia);
    Match(kMatchCases[0]);
    boxes.clear();
    FalloAvisado.clear();
    const QString nuevo = QStringLiteral("200901021530");
    HooksRegistros.FalloEscritura = [&](const QString& ruta) {
      return !c.copia || ruta.endsWith(nuevo + ".ddt") ? c.errno_ : 0;
    };
    if (c.copia) {
      CopiaPartidaFechada(CodigoPartida, nuevo);
    } else {
      GrabaPartida(CodigoPartida);
    }
    HooksRegistros.FalloEscritura = nullptr;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Error FC en la grabación de la partida"));
    const QString fichero = c.copia ? nuevo : CodigoPartida;
    EXPECT_EQ(boxes[0].text.toStdString(),
              (QStringLiteral("FC ERROR %1: No se ha podido grabar el fichero de la partida %2.ddt")
                   .arg(c.numero)
                   .arg(fichero) +
               (c.copia ? QString() : kDesdeAhora))
                  .toStdString());
    EXPECT_EQ(boxes[0].lines, c.copia ? 3 : 6);
  }
}

// A disk that fills up: every save keeps the last good file, and the player
// is told once, in plain words, until a save goes through and the disk fills again.
TEST_F(MatchOperationsTest, AFullDiskIsToldOnceAndTheLastGoodFilesStay) {
  Match(kMatchCases[0]);
  NumeroMano = 1;
  GuardaDatosIniciales();
  const QStringList antes = Entries();
  const QByteArray partida = Read("200808141530.ddt"), ajustes = Read("VrTes35.ini");
  bool lleno = true;
  HooksRegistros.FalloEscritura = [&](const QString&) { return lleno ? ENOSPC : 0; };
  NumeroMano = 2;
  GrabaPartida(CodigoPartida);
  GuardaDatosIniciales();
  GrabaPartida(CodigoPartida);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Disco lleno"));
  EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("No queda espacio libre en el disco de la carpeta de datos")));
  EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("ERROR")));
  EXPECT_EQ(Entries(), antes);
  EXPECT_EQ(Read("200808141530.ddt"), partida);
  EXPECT_EQ(Read("VrTes35.ini"), ajustes);

  lleno = false;
  GrabaPartida(CodigoPartida);
  lleno = true;
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(boxes.size(), 2u);
}

// A match archived for a new one while the disk is full: the save of the new
// match that goes through once there is room writes the archived one as it
// was left, though no save of its own comes again.
TEST_F(MatchOperationsTest, AMatchArchivedOnAFullDiskIsWrittenByTheNextSaveThatGoesThrough) {
  Match(kMatchCases[1]);
  PartidaEnCurso = vb::True;
  NumeroMano = 1;
  GrabaPartida(CodigoPartida);
  const QString archivada = CodigoPartida;
  bool lleno = true;
  HooksRegistros.FalloEscritura = [&](const QString&) { return lleno ? ENOSPC : 0; };
  NumeroMano = 2;
  ResumenesManos(1) = ResumenMano{1, 4, 1, 25};
  GrabaPartida(archivada);
  const QByteArray cabecera = platform::toCp1252(RegistroGeneral), mano = platform::toCp1252(RegistroMano);
  CodigoPartida = QStringLiteral("201001011200");
  NumeroMano = 1;
  ResumenesManos.fill(ResumenMano{});
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Read(archivada + ".ddt").size(), 2 * 3730);
  lleno = false;
  GrabaPartida(CodigoPartida);
  const QByteArray fichero = Read(archivada + ".ddt");
  ASSERT_EQ(fichero.size(), 3 * 3730);
  EXPECT_EQ(fichero.left(3730), cabecera);
  EXPECT_EQ(fichero.mid(2 * 3730), mano);
  EXPECT_TRUE(RegistrosSinGrabar.isEmpty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Disco lleno"));
}

// How the save at the end of a hand meets the disk: free, full before it
// writes (kLleno), or running out at that byte of the new file (above 0).
constexpr qint64 kLleno = -1;
struct DiscoAlFinal {
  const char* name;
  std::array<qint64, 5> manos;  // the save at the end of hands 1..5
  bool cabecera;                // then the match's end saves its header alone
  bool reabre = false;          // each failed save followed by the history's close, which reopens the match
};

inline std::ostream& operator<<(std::ostream& os, const DiscoAlFinal& c) { return os << c.name; }

// The size a file of this process may grow to, cut for one save and given
// back after it; the signal of a file grown past it becomes the write's own
// failure, as a full disk's.
class LimiteFichero {
 public:
  LimiteFichero() : senal_(std::signal(SIGXFSZ, SIG_IGN)) { ::getrlimit(RLIMIT_FSIZE, &antes_); }
  ~LimiteFichero() {
    Devuelve();
    std::signal(SIGXFSZ, senal_);
  }
  LimiteFichero(const LimiteFichero&) = delete;
  LimiteFichero& operator=(const LimiteFichero&) = delete;
  void Corta(qint64 Bytes) {
    const rlimit corto{static_cast<rlim_t>(Bytes), antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &corto);
  }
  void Devuelve() { ::setrlimit(RLIMIT_FSIZE, &antes_); }

 private:
  void (*senal_)(int);
  rlimit antes_{};
};

class FullDiskTest : public FilesTest, public ::testing::WithParamInterface<DiscoAlFinal> {};

// A full disk at a hand's end, then room again: the hands whose saves failed
// go with the next save that works, so every hand the header counts reads
// back with its points, and after every save the file holds only records the
// loader reads, the hands it counts and no more. A disk running out in the
// middle of a record leaves the last good file; a match reopened while its
// saves fail comes back as last saved.
TEST_P(FullDiskTest, EveryHandReadsBackOnceThereIsRoom) {
  const DiscoAlFinal& caso = GetParam();
  Match(kMatchCases[1]);
  PartidaEnCurso = vb::True;
  ParejaGanadoraPartida = 0;
  FechaFinPartida = QString(12, ' ');
  const QString codigo = CodigoPartida;
  // How the save running now meets the disk.
  qint64 corte = 0;
  LimiteFichero limite;
  HooksRegistros.FalloEscritura = [&](const QString&) {
    if (corte == kLleno) return ENOSPC;
    if (corte > 0) limite.Corta(corte);
    return 0;
  };
  std::vector<QByteArray> registros{QByteArray()};
  int enDisco = 0;
  for (int h = 1; h <= 5; ++h) {
    SCOPED_TRACE(h);
    NumeroMano = static_cast<vb::Integer>(h);
    DadoMano = static_cast<vb::Integer>(h);
    ResumenesManos(h) = ResumenMano{static_cast<vb::Integer>((h - 1) % 4 + 1), 4, 1, static_cast<vb::Integer>(10 * h)};
    corte = caso.manos[static_cast<std::size_t>(h - 1)];
    GrabaPartida(codigo);
    limite.Devuelve();
    registros.push_back(platform::toCp1252(RegistroMano));
    if (corte == 0) enDisco = h;
    if (corte != 0 && caso.reabre) {
      // Back as last saved, though not yet written.
      ASSERT_TRUE(AbrePartida(codigo));
      EXPECT_EQ(NumeroMano, h);
      EXPECT_EQ(DadoMano, h);
      EXPECT_EQ(ResumenesManos(h).Puntos, 10 * h);
    }
    const QByteArray fichero = Read(codigo + ".ddt");
    ASSERT_EQ(fichero.size(), enDisco == 0 ? 0 : (enDisco + 1) * 3730);
    for (int m = 1; m <= enDisco; ++m) EXPECT_EQ(fichero.mid(m * 3730, 3730), registros[m]) << m;
  }
  corte = 0;
  if (caso.cabecera) GrabaPartida(codigo, vb::True);
  for (const Box& b : boxes) EXPECT_EQ(b.title, QStringLiteral("Disco lleno"));
  EXPECT_FALSE(boxes.empty());
  EXPECT_EQ(Entries(), QStringList{codigo + ".ddt"});

  Restart();
  messages.clear();
  ASSERT_TRUE(AbrePartida(codigo));
  EXPECT_EQ(NumeroMano, 5);
  platform::RecordFile fichero(3730);
  ASSERT_TRUE(fichero.open(FilePath(codigo), platform::RecordFile::Mode::ReadOnly));
  for (int h = 1; h <= 5; ++h) {
    EXPECT_EQ(ResumenesManos(h).Puntos, 10 * h) << h;
    ASSERT_TRUE(LeeDatosMano(static_cast<vb::Integer>(h), fichero)) << h;
    EXPECT_EQ(DadoMano, h);
  }
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Disco, FullDiskTest,
    ::testing::Values(DiscoAlFinal{"FirstHand", {kLleno, 0, 0, 0, 0}, false},
                      DiscoAlFinal{"MiddleHand", {0, 0, kLleno, 0, 0}, false},
                      DiscoAlFinal{"TwoHandsInARow", {0, kLleno, kLleno, 0, 0}, false},
                      DiscoAlFinal{"LastHandThenTheHeaderAlone", {0, 0, 0, 0, kLleno}, true},
                      DiscoAlFinal{"NextSaveCutInTheHeader", {0, kLleno, 1000, 0, 0}, false},
                      DiscoAlFinal{"NextSaveCutInTheHandItCarries", {0, kLleno, 2 * 3730 + 1800, 0, 0}, false},
                      DiscoAlFinal{"CutInTheLastRecord", {0, 0, 0, 4 * 3730 + 3000, 0}, false},
                      DiscoAlFinal{"ReopenedWhileFull", {0, kLleno, kLleno, 0, 0}, false, true},
                      DiscoAlFinal{"ReopenedBeforeItsFirstSave", {kLleno, kLleno, 0, 0, 0}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The dated copy goes the way of every save: a failure leaves no file behind,
// hidden or visible, and a name already taken is never written over.
TEST_F(MatchOperationsTest, TheDatedCopyIsSavedAsEverySave) {
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  const QString nuevo = QStringLiteral("200901021530");
  HooksRegistros.FalloEscritura = [&](const QString& ruta) { return ruta.endsWith(nuevo + ".ddt") ? EIO : 0; };
  EXPECT_EQ(CopiaPartidaFechada(CodigoPartida, nuevo), 57);
  EXPECT_EQ(Entries(), QStringList{"200808141530.ddt"});
  HooksRegistros.FalloEscritura = nullptr;
  Write("200901021530.DDT", "ajeno");
  EXPECT_EQ(CopiaPartidaFechada(CodigoPartida, nuevo), 58);
  EXPECT_EQ(Read("200901021530.DDT"), "ajeno");
  QFile::remove(Path("200901021530.DDT"));
  EXPECT_EQ(CopiaPartidaFechada(CodigoPartida, nuevo), 0);
  EXPECT_EQ(Entries(), (QStringList{"200808141530.ddt", "200901021530.ddt"}));
  EXPECT_EQ(Read("200901021530.ddt").mid(3730), Read("200808141530.ddt").mid(3730));
}

TEST_F(MatchOperationsTest, ClosingLeavesNoMatchAndWritesNothing) {
  Match(kMatchCases[0]);
  ModoGrabadora = 3;
  CierraPartida();
  EXPECT_EQ(ModoGrabadora, 1);
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(PartidaEnCurso, vb::False);
  EXPECT_EQ(ManoEnCurso, vb::False);
  EXPECT_EQ(NumeroMano, 0);
  EXPECT_EQ(NumeroJugada, 0);
  EXPECT_EQ(ResumenesManos(2), ResumenMano{});
  EXPECT_EQ(TantosDeLaPartida, 995);
  EXPECT_EQ(tableCleared, 1);
  EXPECT_TRUE(Entries().isEmpty());
}

// A modified copy of an archived match: the copy of 14 August 2008 made from the match of 5 January 2009.
class ModifiedCopyTest : public FilesTest {
 protected:
  void SetUpCopy(bool modified) {
    Match(kMatchCases[1]);
    ModificandoPartida = vb::True;
    PartidaModificada = vb::toBool(modified);
    CodigoOriginal = "200901050905";
    CodigoNuevo = CodigoPartida;
  }
};

TEST_F(ModifiedCopyTest, ModifiedCopyKeptRewritesOnlyItsHeader) {
  SetUpCopy(true);
  GrabaPartida(CodigoPartida);
  const QByteArray before = Read("200808141530.ddt");
  NombresJugadores(2) = "Luis";
  answers = {true};
  GuardaPartidaModificada();
  ASSERT_EQ(boxes.size(), 1u);
  const QString sl = "\r\n", b14(14, ' ');
  EXPECT_EQ(boxes[0].title, "Modificar partida archivada");
  EXPECT_EQ(boxes[0].text,
            QString::fromUtf8("Ha modificado una partida que está archivada en el Histórico con el código") + sl + sl +
                b14 + "5 Ene 2009 09:05" + sl + QString(15, ' ') + QString::fromUtf8("(Torneo de Otoño)") + sl + sl +
                QString::fromUtf8("Si pulsa el botón  Aceptar  se guardará esta partida modificada con el nuevo código") +
                sl + sl + b14 + "14 Ago 2008 15:30" + sl + sl +
                QString::fromUtf8("Si pulsa el botón  Cancelar, no se guardarán los cambios."));
  EXPECT_EQ(boxes[0].lines, 13);
  EXPECT_EQ(boxes[0].buttons, kBotonesAceptarConserva);
  EXPECT_EQ(boxes[0].help, 2171);
  EXPECT_EQ(RespuestaMensaje, vb::True);
  const QByteArray after = Read("200808141530.ddt");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after.left(3730), before.left(3730));
  EXPECT_EQ(after.mid(3730), before.mid(3730));
  EXPECT_EQ(ModificandoPartida, vb::False);
  EXPECT_EQ(CodigoOriginal, QString(12, ' '));
  EXPECT_EQ(CodigoNuevo, QString(12, ' '));
}

TEST_F(ModifiedCopyTest, ModifiedCopyDeletedOnCancelOrWhenUnplayed) {
  for (bool modified : {true, false}) {
    SetUpCopy(modified);
    GrabaPartida(CodigoPartida);
    boxes.clear();
    answers = {false};
    GuardaPartidaModificada();
    EXPECT_EQ(boxes.size(), modified ? 1u : 0u);
    EXPECT_EQ(RespuestaMensaje, vb::False);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(ModificandoPartida, vb::False);
  }
  // A copy whose file is already gone is no fault.
  SetUpCopy(false);
  boxes.clear();
  GuardaPartidaModificada();
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ModifiedCopyTest, ExitWithADiscardedCopyStoresNoMatch) {
  SetUpCopy(true);
  PartidaEnCurso = vb::True;
  GrabaPartida(CodigoPartida);
  answers = {false};
  GuardaDatosIniciales();
  EXPECT_EQ(tableCleared, 1);
  EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
  EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
}

// A network match played on here after its last Cliente went (the work file
// holds it, from this seat), its own file saved at its hand under way. What
// its user may change of it since (a player's name, a rule, a seat's level,
// the title) leaves that file its match's; a file of its code with another
// deal holds another match: the user is told so once, and the file is not
// written over.
TEST_F(MatchOperationsTest, ANetworkMatchsOwnFileIsThatMatchWhateverItsPlayersOrRulesBecameAndNotWithAnotherDeal) {
  struct Caso {
    const char* nombre;
    std::function<void()> cambia;
    bool otra;
  };
  const Caso casos[] = {
      {"nombre", [] { NombresJugadores(2) = QStringLiteral("Luis"); }, false},
      {"reglas",
       [] {
         EnCasoDeEmpateSale = 1;
         TantosDeLaPartida = 100;
         NivelDelJuego(1) = 10;
         CaracterDelJugador(3) = 3;
         PausaEntreJugadas = vb::False;
       },
       false},
      // Tiles reordered in a hand are the same deal.
      {"orden",
       [] {
         for (int k = 1; k <= 3; ++k) std::swap(Manos(1, 1, k), Manos(1, 2, k));
       },
       false},
      // Seats 1 and 3 were dealt each other's first tile, neither laid.
      {"otroReparto",
       [] {
         for (int k = 1; k <= 3; ++k) std::swap(Manos(1, 1, k), Manos(3, 1, k));
       },
       true},
      {"titulo", [] { TituloPartida = QStringLiteral("Final"); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Restart();
    boxes.clear();
    Match(kMatchCases[0]);
    ASSERT_EQ(Manos(1, 1, 3), 0);
    ASSERT_EQ(Manos(3, 1, 3), 0);
    GrabaPartida(CodigoPartidaRed);
    GrabaPartida(CodigoPartida);
    const QByteArray propio = Read(CodigoPartida + ".ddt");
    c.cambia();
    EXPECT_EQ(FicheroDeOtraPartida(CodigoPartida), c.otra);
    EXPECT_EQ(boxes.size(), c.otra ? 1u : 0u);
    if (c.otra) EXPECT_EQ(boxes[0].title, QString::fromUtf8("Grabación de la partida en red"));
    EXPECT_EQ(Read(CodigoPartida + ".ddt"), propio);
    ASSERT_TRUE(QFile::remove(Path(CodigoPartida + ".ddt")));
    ASSERT_TRUE(QFile::remove(Path("888888888888.ddt")));
  }
}

// The work file holds the match in memory at a later play (a copy of it kept
// here from before is in memory, taken up by a start, the history or the way
// back): a save leaves the work file as it is, header and hands. At the same
// or an earlier play, and over another match's work file or one kept from
// another seat, it writes as ever.
TEST_F(MatchOperationsTest, NoSaveMovesTheWorkFileBackBehindAPlayItHoldsOfTheMatch) {
  struct Caso {
    const char* nombre;
    std::function<void()> antes;  // memory as the work file is saved, put back after
    bool escrita;
  };
  const Caso casos[] = {
      {"jugadaPosterior", [] { ++NumeroJugada; }, false},
      {"manoPosterior", [] { ++NumeroMano; }, false},
      {"mismaJugada", [] {}, true},
      {"jugadaAnterior", [] { --NumeroJugada; }, true},
      {"otraPartida",
       [] {
         ++NumeroJugada;
         CodigoPartida = QStringLiteral("200101010101");
       },
       true},
      {"otroPuesto",
       [] {
         ++NumeroJugada;
         GiroPuestos = 2;
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Restart();
    Match(kMatchCases[0]);
    const vb::Integer mano = NumeroMano, jugada = NumeroJugada, giro = GiroPuestos;
    const QString codigo = CodigoPartida;
    c.antes();
    GrabaPartida(CodigoPartidaRed);
    NumeroMano = mano;
    NumeroJugada = jugada;
    GiroPuestos = giro;
    CodigoPartida = codigo;
    const QByteArray trabajo = Read("888888888888.ddt");
    NombresJugadores(2) = QStringLiteral("Luis");
    GrabaPartida(CodigoPartidaRed);
    const QByteArray ahora = Read("888888888888.ddt");
    if (c.escrita) {
      EXPECT_TRUE(ahora.left(3730).contains("Luis"));
      EXPECT_EQ(ahora.mid(192, 3), QByteArray::number(mano).rightJustified(3, '0'));
    } else {
      EXPECT_EQ(ahora, trabajo);
    }
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(QFile::remove(Path("888888888888.ddt")));
  }
}

// The same match played on here: a save of its own file (a dialog's exit, the
// program's, a new match's "Guardar") also writes its header to the work
// file while that stands at the play the match stands at, so that a take-up
// reads what its user accepted; the hand there stays as saved. Not when the
// work file is at another play, in network play (where its own saves keep
// it), nor for a network match a lost connection left here.
TEST_F(MatchOperationsTest, ASaveOfTheNetworkMatchPlayedOnHereWritesItsHeaderToTheWorkFileAtTheSamePlay) {
  struct Caso {
    const char* nombre;
    std::function<void()> antes;
    bool escrita;
  };
  const Caso casos[] = {
      {"mismaJugada", [] {}, true},
      // The play counter of the hand it stands at (record 4, hand 3).
      {"otraJugada",
       [this] {
         QByteArray trabajo = Read("888888888888.ddt");
         trabajo.replace(3 * 3730 + 5, 2, "03");
         Write("888888888888.ddt", trabajo);
       },
       false},
      {"enRed", [] { JugarEnRed = vb::True; }, false},
      {"perdida", [] { PartidaRedPerdida = vb::True; }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Restart();
    Match(kMatchCases[0]);
    GrabaPartida(CodigoPartidaRed);
    c.antes();
    const QByteArray trabajo = Read("888888888888.ddt");
    NombresJugadores(2) = QStringLiteral("Luis");
    EnCasoDeEmpateSale = 1;
    GrabaPartida(CodigoPartida);
    const QByteArray ahora = Read("888888888888.ddt");
    ASSERT_EQ(ahora.size(), trabajo.size());
    EXPECT_EQ(ahora.mid(3730), trabajo.mid(3730)) << "the hands stay";
    if (c.escrita) {
      EXPECT_EQ(ahora.left(3730), Read(CodigoPartida + ".ddt").left(3730));
      EXPECT_TRUE(ahora.left(3730).contains("Luis"));
    } else {
      EXPECT_EQ(ahora, trabajo);
    }
    JugarEnRed = PartidaRedPerdida = vb::False;
    ASSERT_TRUE(QFile::remove(Path(CodigoPartida + ".ddt")));
    ASSERT_TRUE(QFile::remove(Path("888888888888.ddt")));
  }
}

}  // namespace
