#include "records_setup.h"

#include <QFile>

#include "codes.h"
#include "match_files.h"
#include "red_state.h"

namespace {

// The Administrador's records of the pairs match in progress; the boneyard
// gets faces of its own so that its positions can be followed.
struct AdminRecords {
  QString header, hand;
};
AdminRecords Admin() {
  SetUpMatch(kMatchCases[0]);
  for (int j = 1; j <= kFichasMontonMax; ++j) {
    Monton(j, 1) = static_cast<vb::Integer>(j % 7);
    Monton(j, 2) = static_cast<vb::Integer>((j + 3) % 7);
  }
  CodificaDatosGenerales();
  CodificaDatosMano();
  return {RegistroGeneral, RegistroMano};
}

class NetworkTest : public RecordsTest {
 protected:
  // The Cliente: a state of its own, seat 2 on the Administrador.
  void SetUp() override {
    RecordsTest::SetUp();
    admin = Admin();
    ReiniciaEstado();
    CarpetaDatos = dir.path() + "/";
    GiroPuestos = 2;
    TituloPartida = Fixed("Partida del club", 30);
    NombresParejas(1) = Fixed("Nosotros", 30);
    ResumenesManos(1) = ResumenMano{1, 1, 2, 30};
    AnalisisIzquierda = 400;
    NumeroMano = 2;
    PartidaEnCurso = vb::True;
    SentidoDelJuego = 2;
    IncrementoTurno = -1;
    FichasPorJugador = 8;
  }
  AdminRecords admin;
};

TEST_F(NetworkTest, SeatRotationTable) {
  const int table[4][5] = {{0, 1, 2, 3, 4}, {0, 4, 1, 2, 3}, {0, 3, 4, 1, 2}, {0, 2, 3, 4, 1}};
  for (int giro = 0; giro <= 3; ++giro) {
    GiroPuestos = static_cast<vb::Integer>(giro);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(HallaPuesto(static_cast<vb::Integer>(p)), table[giro][p]) << giro << " " << p;
  }
}

TEST_F(NetworkTest, HeaderArrivesInTheClientsSeats) {
  const auto keep = [] {
    Picture p;
    Put(p, "TituloPartida", TituloPartida);
    Put(p, "NombresParejas(1)", NombresParejas(1));
    Put(p, "Resumen(1)", ResumenesManos(1).Puntos);
    Put(p, "AnalisisIzquierda", AnalisisIzquierda);
    Put(p, "NumeroMano", NumeroMano);
    Put(p, "PartidaEnCurso", PartidaEnCurso);
    Put(p, "GiroPuestos", GiroPuestos);
    Put(p, "FechaFinPartida", FechaFinPartida);
    return p;
  };
  const Picture before = keep();
  RegistroGeneral = admin.header;
  ASSERT_TRUE(CargaDatosGeneralesRed());
  EXPECT_TRUE(messages.empty());

  struct Seat { int q; const char* name; int level, control, fichas, character; };
  // Administrador seats 1, 2, 3, 4 arrive at 3, 4, 1, 2.
  for (const Seat s : {Seat{4, "Pedro", 50, 1, 2, 3}, {2, "José", 100, 3, 1, 2}, {3, "María Luz", 0, 2, 1, 2},
                       {1, "Ana", 99, 3, 1, 1}}) {
    EXPECT_EQ(NombresJugadores(s.q), QString::fromUtf8(s.name)) << s.q;
    EXPECT_EQ(NivelDelJuego(s.q), s.level) << s.q;
    EXPECT_EQ(ControlDelJuego(s.q), s.control) << s.q;
    EXPECT_EQ(FichasDelJugador(s.q), s.fichas) << s.q;
    EXPECT_EQ(CaracterDelJugador(s.q), s.character) << s.q;
    EXPECT_EQ(EstadoDelJugador(s.q), 1) << s.q;
  }
  EXPECT_EQ(CodigoPartida, "200808141530");
  EXPECT_EQ(SentidoDelJuego, 1);
  EXPECT_EQ(IncrementoTurno, 1);
  EXPECT_EQ(NumeroJugadores, 4);
  EXPECT_EQ(TantosDeLaPartida, 995);
  EXPECT_EQ(GanadorSiHayEmpate, 5);
  EXPECT_EQ(PausaEntreJugadas, vb::True);
  EXPECT_EQ(PararTambienSiPasa, vb::False);
  EXPECT_EQ(FichasPorJugador, 7);
  EXPECT_EQ(keep(), before);

  // A later header turns the direction of play round; a blank level is level 0.
  Patch(RegistroGeneral, 153, "2");
  Patch(RegistroGeneral, 13 + 31 * 3 + 9, "   ");
  ASSERT_TRUE(CargaDatosGeneralesRed());
  EXPECT_EQ(IncrementoTurno, -1);
  EXPECT_EQ(NivelDelJuego(2), 0);
}

TEST_F(NetworkTest, AReceivedCodeNeverNamesAMatchKeptHere) {
  // This computer keeps a match of its own under the Administrador's code.
  QFile propia(CarpetaDatos + "200808141530.ddt");
  ASSERT_TRUE(propia.open(QIODevice::WriteOnly));
  propia.write("mine");
  propia.close();
  RegistroGeneral = admin.header;
  ASSERT_TRUE(CargaDatosGeneralesRed());
  const QString local = CodigoPartida;
  EXPECT_TRUE(EsCodigoFecha(local)) << local.toStdString();
  EXPECT_NE(local, "200808141530");
  EXPECT_FALSE(QFile::exists(CarpetaDatos + local + ".ddt"));
  // Every later header of that match keeps the same local code.
  CodigoPartida = CodigoSinPartida;
  ASSERT_TRUE(CargaDatosGeneralesRed());
  EXPECT_EQ(CodigoPartida, local);
  // A match not kept here keeps the Administrador's code.
  Patch(RegistroGeneral, 1, "200901020304");
  ASSERT_TRUE(CargaDatosGeneralesRed());
  EXPECT_EQ(CodigoPartida, "200901020304");
  ASSERT_TRUE(propia.open(QIODevice::ReadOnly));
  EXPECT_EQ(propia.readAll(), "mine");
}

// The Cliente keeps the network match under a code of its own, but its work
// file names the match by the Administrador's code, which a resume compares.
// Taken up from there, the match goes on under its own code only while that
// code's file holds it; otherwise under the Administrador's, unless that
// code's file holds another match of this computer: then the user is told,
// once, and the match takes a new code of its own, copied whole from the
// work file.
TEST_F(NetworkTest, AClientesWorkFileNamesTheMatchByTheAdministradorsCodeWhateverCodeItIsKeptUnder) {
  const QString red = QStringLiteral("200808141530");
  ModoDeJuegoEnRed = 2;
  QFile propia(FilePath(red));
  ASSERT_TRUE(propia.open(QIODevice::WriteOnly));
  propia.write("mine");
  propia.close();
  RegistroGeneral = admin.header;
  ASSERT_TRUE(CargaDatosGeneralesRed());
  const QString local = CodigoPartida;
  ASSERT_NE(local, red);
  // Hand 1 kept in the match's own file at its end; hand 2 under way in the work file.
  NumeroMano = 1;
  GrabaPartida(local, vb::True);
  NumeroMano = 2;
  GrabaPartida(CodigoPartidaRed);
  const auto codigoEn = [this](const QString& c) {
    QFile f(FilePath(c));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.read(12)) : QString();
  };
  EXPECT_EQ(codigoEn(CodigoPartidaRed), red);
  EXPECT_EQ(codigoEn(local), local);
  EXPECT_EQ(CodigoPartida, local);

  enum class Propio { Suyo, Borrado, Otro };
  enum class Tras { Local, Nuevo, Red };  // the code the match goes on under
  const struct {
    const char* caso;
    Propio propio;
    bool sinAjena;  // the file of the Administrador's code is gone
    Tras tras;
  } casos[] = {
      {"its own file holds it", Propio::Suyo, false, Tras::Local},
      {"its own file is gone", Propio::Borrado, false, Tras::Nuevo},
      {"its own file holds another match", Propio::Otro, false, Tras::Nuevo},
      {"neither file holds another match", Propio::Otro, true, Tras::Red},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.propio == Propio::Borrado) ASSERT_TRUE(QFile::remove(FilePath(local)));
    if (c.sinAjena) {
      ASSERT_TRUE(propia.open(QIODevice::ReadOnly));
      EXPECT_EQ(propia.readAll(), "mine");
      propia.close();
      ASSERT_TRUE(QFile::remove(FilePath(red)));
    }
    if (c.propio == Propio::Otro) {
      CodigoPartida = local;
      NumeroMano = 1;
      ResumenesManos(1).Puntos = 5;
      GrabaPartida(local, vb::True);
    }
    CodigoRedRecibido = red;
    CodigoRedLocal = local;
    ASSERT_TRUE(AbrePartida(CodigoPartidaRed));
    ASSERT_EQ(CodigoPartida, red);
    CodigoAlReanudar();
    const QString tras = CodigoPartida;
    if (c.tras == Tras::Nuevo) {
      EXPECT_TRUE(EsCodigoFecha(tras)) << tras.toStdString();
      EXPECT_NE(tras, red);
      // Every hand played so far, under the new code.
      QFile copia(FilePath(tras)), trabajo(FilePath(CodigoPartidaRed));
      ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
      ASSERT_TRUE(trabajo.open(QIODevice::ReadOnly));
      const QByteArray a = copia.readAll(), b = trabajo.readAll();
      EXPECT_EQ(a.left(12), tras.toLatin1());
      EXPECT_EQ(a.mid(12), b.mid(12));
    } else {
      EXPECT_EQ(tras, c.tras == Tras::Local ? local : red);
    }
    // Its later headers and its work file keep to it.
    RegistroGeneral = admin.header;
    ASSERT_TRUE(CargaDatosGeneralesRed());
    EXPECT_EQ(CodigoPartida, tras);
    GrabaPartida(CodigoPartidaRed);
    EXPECT_EQ(codigoEn(CodigoPartidaRed), red);
  }
  // Told once, for the code whose file it leaves as it is.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Grabación de la partida en red");
  EXPECT_TRUE(messages[0].text.startsWith("El fichero de la partida " + red + ".ddt guarda otra partida"))
      << messages[0].text.toStdString();
}

TEST_F(NetworkTest, ADealIsCheckedWithoutBeingTaken) {
  const Picture before = WholePicture();
  const QString registro = RegistroMano;
  EXPECT_TRUE(RepartoRedAceptable(admin.hand));
  QString malo = admin.hand;
  Patch(malo, 70, "7");
  EXPECT_FALSE(RepartoRedAceptable(malo));
  EXPECT_FALSE(RepartoRedAceptable(admin.hand.left(100)));
  EXPECT_EQ(WholePicture(), before);
  EXPECT_EQ(RegistroMano, registro);
  EXPECT_TRUE(messages.empty());
}

TEST_F(NetworkTest, DealArrivesInTheClientsSeats) {
  RegistroMano = admin.hand;
  ASSERT_TRUE(CargaDatosManoRed());
  // The Administrador's seat 3 (4-4, 5-0 .. 5-5, 5-5 and nothing else played) is seat 1 here.
  const int seat3[7][3] = {{4, 4, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0}, {5, 5, 1}};
  for (int h = 1; h <= 7; ++h)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Manos(HallaPuesto(3), h, k), seat3[h - 1][k - 1]) << h << " " << k;
  EXPECT_EQ(HallaPuesto(3), 1);
  EXPECT_EQ(Manos(4, 1, 1), 3);  // the Administrador's seat 2 starts with 3-1
  for (int j = 1; j <= kFichasMontonMax; ++j) {
    EXPECT_EQ(Monton(j, 1), j % 7);
    EXPECT_EQ(Monton(j, 2), (j + 3) % 7);
  }
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(FichasEnMano(q), 8);
    EXPECT_EQ(HuecosMano(q), 8);
  }
}

TEST_F(NetworkTest, DamagedHeadersAreRefusedAndChangeNothing) {
  struct Case { const char* name; int column; QString text; };
  const Case cases[] = {
      {"code with a path", 1, "../../etc/pw"},
      {"code that is no date", 1, "200802301200"},
      {"the work file's code", 1, "888888888888"},
      {"the code of no match", 1, "000000000000"},
      {"level above 100", 22, "101"},
      {"letters in a level", 22, "9x9"},
      {"seat neither on nor off", 25, "3"},
      {"control out of range", 27, "4"},
      {"character missing", 28, " "},
      {"letters in a rule", 155, "x"},
      {"rule out of range", 157, "9"},
      {"Boolean missing", 164, "  "},
      {"points target out of range", 184, "997"},
      {"tiles per seat out of range", 187, "22"},
      {"one seat left", 56, "2"},
  };
  for (const Case& c : cases) {
    QString bad = admin.header;
    Patch(bad, c.column, c.text);
    if (QString(c.name) == "one seat left") {
      Patch(bad, 25, "2");
      Patch(bad, 87, "2");
    }
    RegistroGeneral = bad;
    const Picture before = WholePicture();
    messages.clear();
    EXPECT_FALSE(CargaDatosGeneralesRed()) << c.name;
    EXPECT_EQ(WholePicture(), before) << c.name;
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].title, "Error en Cliente de una partida en red");
  }
  RegistroGeneral = admin.header.left(3729);
  EXPECT_FALSE(CargaDatosGeneralesRed());
  RegistroGeneral = admin.header;
  GiroPuestos = 5;
  const Picture before = WholePicture();
  EXPECT_FALSE(CargaDatosGeneralesRed());
  EXPECT_EQ(WholePicture(), before);
}

TEST_F(NetworkTest, DamagedDealsAreRefusedAndChangeNothing) {
  struct Case { const char* name; int column; QString text; };
  const Case cases[] = {
      {"a face of 7", 70, "7"},
      {"a tile state of 5", 72, "5"},
      {"letters in a hand", 100, "a"},
      {"a blank face", 130, " "},
      {"a face of 8 in the boneyard", 349, "8"},
  };
  for (const Case& c : cases) {
    RegistroMano = admin.hand;
    Patch(RegistroMano, c.column, c.text);
    const Picture before = WholePicture();
    messages.clear();
    EXPECT_FALSE(CargaDatosManoRed()) << c.name;
    EXPECT_EQ(WholePicture(), before) << c.name;
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_TRUE(messages[0].text.startsWith("El reparto recibido del Administrador está dañado")) << c.name;
  }
  RegistroMano = admin.hand + "x";
  EXPECT_FALSE(CargaDatosManoRed());
}

}  // namespace
