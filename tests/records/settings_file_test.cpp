#include "files_setup.h"

#include <QDateTime>
#include <QFileInfo>

#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using SettingsFileTest = FilesTest;

const QString kTitle = QString::fromUtf8("Incidencia en la carga de datos iniciales");

// The line written with every default, no match in progress and the sections ticked.
QByteArray DefaultLine() {
  return QByteArray("\"") + "000000000000" + "-1" + "    " + "-1" + "-1" + "0 " + "-1" + "0 " + "-1" + "0 " +
         "0 " + "190" + QByteArray(13, ' ') + "1" + "2" + "2" + "2" + "1" + "1" + "01" + "08388608" + "   " +
         "050" + "050" + "0 " + "-1" + "111" + "000.000.000.000" + QByteArray(23, ' ') + "\"\r\n";
}

// The settings line with `text` put at `column`.
QByteArray LineWith(int column, const char* text) {
  QByteArray line = DefaultLine();
  line.replace(column, static_cast<qsizetype>(strlen(text)), text);
  return line;
}

TEST_F(SettingsFileTest, FirstRunWritesTheDefaultsAndTheNextRunIsSilent) {
  CargaDatosIniciales();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, kTitle);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("IDC 53: No se encuentra el fichero  de inicialización VRTES35.INI. Se ha "
                                             "creado automáticamente con los valores establecidos por defecto."));
  EXPECT_EQ(boxes[0].lines, 3);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(Read("VrTes35.ini"), DefaultLine());
  EXPECT_EQ(Read("000000000000.ddt").size(), 3730);
  // The code made up for the missing match names no file: it is dropped, as the settings were stored.
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(tableCleared, 1);
  EXPECT_EQ(Sonido, vb::True);
  EXPECT_EQ(MostrarBotonColorearFichas, vb::False);
  EXPECT_EQ(AnchoImpresion, 190);
  EXPECT_EQ(ColorTapiz, 8388608);
  EXPECT_EQ(IPAdministrador, "000.000.000.000");
  EXPECT_EQ(sections, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(NombresJugadores(4), "Jugador4");
  EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));

  Restart();
  sections = {0, 0, 0};
  boxes.clear();
  messages.clear();
  tableCleared = 0;
  CargaDatosIniciales();
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(tableCleared, 1);
  EXPECT_EQ(TantosDeLaPartida, 30);  // the rules of the last match, from its header
  EXPECT_EQ(sections, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(SettingsFileTest, WrittenAndReadBackColumnForColumn) {
  Match(kMatchCases[0]);
  Sonido = vb::False;
  MostrarVentanaAnalisis = vb::True;
  IndicadorDePensada = vb::False;
  MostrarBotonColorearFichas = vb::True;
  MostrarBotonTutorDeJuego = vb::False;
  ZoomSobreFichasPequenas = vb::True;
  ImprimirMesaDeJuego = vb::False;
  ImprimirDesarrolloDeLaMano = vb::True;
  ImprimirAnalisisDeLaMano = vb::True;
  AnchoImpresion = 123;
  FichasVisiblesYaJugadas = 2;
  ListaDeJugadas = 1;
  PosicionDeLaVentana = 1;
  ModoDeJuegoEnRed = 1;
  MiPuerto = 3;
  TipoDeDiseno = 2;
  TexturaTapiz = 0;  // the first material, kept as "00"
  ColorTapiz = 12345678;
  SaturacionDeColor = 100;
  Velocidad = 0;
  ColorearFichas = vb::True;
  PanelDatosDesplegado = vb::False;
  IPAdministrador = "10.0.0.1";
  sections = {0, 2, 1};
  GuardaDatosIniciales();
  const QString written = RegistroIni;
  EXPECT_EQ(Read("VrTes35.ini"), QByteArray("\"") + "200808141530" + "0 " + "    " + "-1" + "0 " + "-1" + "0 " + "-1" +
                                     "0 " + "-1" + "-1" + "123" + QByteArray(13, ' ') + "2111320012345678" + "   " +
                                     "100000" + "-1" + "0 " + "021" + "10.0.0.1       " + QByteArray(23, ' ') + "\"\r\n");

  Restart();
  sections = {1, 1, 1};
  CargaDatosIniciales();
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CodigoPartida, "200808141530");
  EXPECT_EQ(NumeroMano, 3);  // the match in progress was reopened
  EXPECT_EQ(ManoEnCurso, vb::True);
  EXPECT_EQ(RegistroIni, written);
  EXPECT_EQ(IPAdministrador, "10.0.0.1       ");
  EXPECT_EQ(TexturaTapiz, 0);
  EXPECT_EQ(sections, (std::array<int, 3>{0, 2, 1}));
  // Written again, the same line.
  GuardaDatosIniciales();
  EXPECT_EQ(RegistroIni, written);
}

struct Repair {
  int column;
  const char* text;
  std::function<long long()> variable;
  long long expected;
  const char* message;  // nullptr: none
};

TEST_F(SettingsFileTest, EveryColumnRepair) {
  const Repair cases[] = {
      {35, "095", [] { return AnchoImpresion; }, 100, nullptr},
      {35, "250", [] { return AnchoImpresion; }, 190, nullptr},
      // Nothing to convert: the first-start value, never what was there before the read.
      {35, "   ", [] { return AnchoImpresion; }, 190, "AnchoImpresion"},
      {51, "0", [] { return FichasVisiblesYaJugadas; }, 2, nullptr},
      {51, "3", [] { return FichasVisiblesYaJugadas; }, 2, nullptr},
      {52, "0", [] { return ListaDeJugadas; }, 2, nullptr},
      {53, "3", [] { return PosicionDeLaVentana; }, 2, nullptr},
      {54, "9", [] { return ModoDeJuegoEnRed; }, 2, nullptr},
      {55, "4", [] { return MiPuerto; }, 1, nullptr},
      {55, "0", [] { return MiPuerto; }, 1, nullptr},
      {56, "4", [] { return TipoDeDiseno; }, 1, nullptr},
      {57, "00", [] { return TexturaTapiz; }, 0, nullptr},
      {57, "11", [] { return TexturaTapiz; }, 11, nullptr},
      {57, "12", [] { return TexturaTapiz; }, 1, nullptr},
      {57, "13", [] { return TexturaTapiz; }, 1, nullptr},
      {70, "101", [] { return SaturacionDeColor; }, 50, nullptr},
      {73, "101", [] { return Velocidad; }, 50, nullptr},
      {73, "x1 ", [] { return Velocidad; }, 50, "Velocidad"},
      {73, "000", [] { return Velocidad; }, 0, nullptr},
      {13, "1 ", [] { return Sonido; }, vb::True, nullptr},
      {13, "5 ", [] { return Sonido; }, vb::True, nullptr},
      {13, " 0", [] { return Sonido; }, vb::False, nullptr},
      {23, "- ", [] { return MostrarBotonColorearFichas; }, vb::False, "MostrarBotonColorearFichas"},
      {59, "-0000001", [] { return ColorTapiz; }, -1, nullptr},
      {81, "5", [this] { return sections[1]; }, 1, "380: "},
  };
  for (const Repair& c : cases) {
    Restart();
    boxes.clear();
    sections = {0, 0, 0};
    Velocidad = 17;
    Write("VrTes35.ini", LineWith(c.column, c.text));
    CargaDatosIniciales();
    EXPECT_EQ(c.variable(), c.expected) << "column " << c.column << " [" << c.text << "]";
    // A damaged field is named in the one message; a value out of range is repaired without a word.
    if (c.message) {
      ASSERT_EQ(Texts().size(), 1u) << "column " << c.column;
      EXPECT_TRUE(Texts()[0].contains(QString::fromLatin1(c.message))) << Texts()[0].toStdString();
    } else {
      EXPECT_TRUE(Texts().empty()) << "column " << c.column << " [" << c.text << "]";
    }
  }
}

// A settings file with nothing to take from it (empty, blank, an empty field,
// or one that cannot be read) gives one box, as a damaged line does, and the
// first-start values; the match file the folder saved last is taken up when
// it is in progress (the network work file is no match), else no match is.
TEST_F(SettingsFileTest, ASettingsFileWithNothingToReadGivesOneBoxAndTheMatchInProgressGoesOn) {
  const QString vacio = QString::fromUtf8(
      "IDC ERROR 62: El fichero de inicialización VRTES35.INI está vacío. Se toman los valores establecidos por "
      "defecto.");
  struct Fichero {
    const char* nombre;
    std::function<void()> estropea;
    QString texto;
  };
  const Fichero ficheros[] = {
      {"empty", [this] { Write("VrTes35.ini", ""); }, vacio},
      {"blank", [this] { Write("VrTes35.ini", "   \r\n"); }, vacio},
      {"empty field", [this] { Write("VrTes35.ini", "\"\"\r\n"); }, vacio},
      {"unreadable",
       [this] {
         QFile::remove(Path("VrTes35.ini"));
         QDir().mkdir(Path("VrTes35.ini"));
       },
       QString::fromUtf8("IDC ERROR 75: No se puede leer el fichero de inicialización VRTES35.INI\r\n") + Path("VrTes35.ini") +
           QString::fromUtf8("\r\n\r\nNo es un fichero que se pueda leer. Se toman los valores establecidos por "
                             "defecto, y los ajustes de esta sesión no se guardarán, para no borrar los de ese "
                             "fichero.")},
  };
  const auto Vacia = [this] {
    for (const QString& e : Entries())
      if (!QFile::remove(Path(e))) QDir(Path(e)).removeRecursively();
  };
  const auto fecha = [this](const QString& nombre, int segundos) {
    QFile f(Path(nombre));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
  };
  // A match in progress at the exit, and one finished before it.
  for (const MatchCase& partida : {kMatchCases[0], kMatchCases[1]}) {
    for (const Fichero& f : ficheros) {
      SCOPED_TRACE(std::string(partida.name) + ", " + f.nombre);
      Vacia();
      Match(kMatchCases[0]);
      Velocidad = 17;
      GuardaDatosIniciales();
      // Then finished: the settings and "000000000000" are saved last, naming no match.
      if (partida.finished) {
        Match(partida);
        GuardaDatosIniciales();
      }
      // Older files of other matches, and the network work file written since.
      for (const char* otro : {"209901011200.ddt", "000000000000.ddt", "888888888888.ddt"}) {
        if (!QFile::exists(Path(otro))) ASSERT_TRUE(QFile::copy(Path("200808141530.ddt"), Path(otro)));
      }
      fecha("200808141530.ddt", -60);
      fecha("209901011200.ddt", -86400);
      fecha("000000000000.ddt", partida.finished ? -30 : -86400);
      f.estropea();

      Restart();
      boxes.clear();
      tableCleared = 0;
      CargaDatosIniciales();
      ASSERT_EQ(Texts(), std::vector<QString>{f.texto});
      EXPECT_EQ(boxes[0].title, kTitle);
      EXPECT_EQ(Velocidad, 50);
      EXPECT_EQ(ColorTapiz, 8388608);
      EXPECT_EQ(IPAdministrador, QStringLiteral("000.000.000.000"));
      EXPECT_EQ(sections, (std::array<int, 3>{1, 1, 1}));
      if (partida.finished) {
        EXPECT_EQ(CodigoPartida, CodigoSinPartida);
        EXPECT_EQ(PartidaEnCurso, vb::False);
        EXPECT_EQ(tableCleared, 1);
      } else {
        EXPECT_EQ(CodigoPartida, "200808141530");
        EXPECT_EQ(PartidaEnCurso, vb::True);
        EXPECT_EQ(NumeroMano, 3);
        EXPECT_EQ(ManoEnCurso, vb::True);
        EXPECT_EQ(tableCleared, 0);
      }
    }
  }

  // With no match in the folder, a new one is set up, as with no settings file.
  Vacia();
  Restart();
  boxes.clear();
  Write("VrTes35.ini", "");
  CargaDatosIniciales();
  EXPECT_EQ(Texts(), std::vector<QString>{vacio});
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(PartidaEnCurso, vb::False);
  EXPECT_EQ(Read("VrTes35.ini"), DefaultLine()) << "written again with the first-start values";
}

// Settings that name no match: a match still in progress is taken up
// although a finished match file was saved after it.
TEST_F(SettingsFileTest, AnOlderMatchInProgressIsTakenUpPastAFinishedOneSavedLater) {
  Match(kMatchCases[1]);
  GrabaPartida(CodigoPartida);
  ASSERT_TRUE(QFile::rename(Path(CodigoPartida + ".ddt"), Path("209901011200.ddt")));
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  const QString codigo = CodigoPartida;
  for (const auto& [nombre, segundos] :
       {std::pair{codigo + ".ddt", -3600}, std::pair{QStringLiteral("209901011200.ddt"), -60}}) {
    QFile f(Path(nombre));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
  }
  Write("VrTes35.ini", "");
  Restart();
  CargaDatosIniciales();
  EXPECT_EQ(CodigoPartida, codigo);
  EXPECT_EQ(PartidaEnCurso, vb::True);
}

// A line damaged in several fields: one message names them all as the player
// knows them (a control's caption, given by the window's wiring), each takes its
// first-start value and the fields that read well keep theirs.
TEST_F(SettingsFileTest, ADamagedLineGivesOneMessageNamingEveryDamagedField) {
  QByteArray linea = LineWith(59, "xxxxxxxx");  // ColorTapiz
  linea.replace(70, 3, "abc");                    // SaturacionDeColor
  linea.replace(73, 3, "042");                    // Velocidad reads well
  linea.replace(83, 15, QByteArray(15, ' '));     // the address
  Write("VrTes35.ini", linea);
  HooksRegistros.TituloControl = [](int id) { return QStringLiteral("Control %1 . . :").arg(id); };
  CargaDatosIniciales();
  ASSERT_EQ(Texts().size(), 1u);
  const QString texto = Texts()[0];  // a copy: Texts() gives a temporary vector
  EXPECT_EQ(texto, QStringLiteral("IDC ERROR 13: El fichero de inicialización VRTES35.INI tiene datos dañados en: "
                                  "Color del fondo de la mesa, Control 95. Se toman los valores establecidos por "
                                  "defecto."));
  EXPECT_EQ(ColorTapiz, 8388608);
  EXPECT_EQ(SaturacionDeColor, 50);
  EXPECT_EQ(Velocidad, 42);
  EXPECT_EQ(IPAdministrador, QStringLiteral("000.000.000.000"));
}

// A negative number keeps its sign and every digit that its columns can hold.
TEST_F(SettingsFileTest, ANegativeNumberReadsBackAsItWasSaved) {
  for (const vb::Long color : {-1, -188608, -9999999}) {
    ColorTapiz = color;
    GuardaDatosIniciales();
    Restart();
    CargaDatosIniciales();
    EXPECT_EQ(ColorTapiz, color) << Read("VrTes35.ini").mid(59, 8).toStdString();
  }
}

TEST_F(SettingsFileTest, NamesAreFoundWhateverTheirCaseAndWrittenInOne) {
  Write("VRTES35.INI", LineWith(73, "077"));
  CargaDatosIniciales();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Velocidad, 77);
  GuardaDatosIniciales();
  EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
  EXPECT_EQ(Read("VrTes35.ini").mid(73, 3), "077");
}

TEST_F(SettingsFileTest, MissingDataFolder) {
  CarpetaDatos = dir.path() + "/Datos/";
  CargaDatosIniciales();
  EXPECT_EQ(Texts(), (std::vector<QString>{QString::fromUtf8("IDC 76: No existe el fichero de inicialización VRTES35.INI"),
                                           QString::fromUtf8("FC ERROR 76: No existe el fichero de inicialización de la partida")}));
  EXPECT_EQ(boxes[1].title, "Error FC en la carga de la partida");
  EXPECT_EQ(ErrorFichero, 76);
  // Saving the new match made the folder, and the settings went with it.
  EXPECT_EQ(QDir(CarpetaDatos).entryList(QDir::Files), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
}

TEST_F(SettingsFileTest, FailedWriteIsReportedAndLeavesNothingHalfWritten) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("VrTes35.ini"));
  GuardaDatosIniciales();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QString::fromUtf8("Incidencia en la grabación de datos iniciales"));
  EXPECT_EQ(boxes[0].text,
            QString::fromUtf8("IDC ERROR 75: No se ha podido guardar el fichero de inicialización VRTES35.INI"));
  // No temporary file stays behind; the match was still saved.
  EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
}

TEST_F(SettingsFileTest, AMatchInProgressIsReopenedAndNoMatchIsClosed) {
  Match(kMatchCases[1]);  // finished: stored as no match
  GuardaDatosIniciales();
  EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
  EXPECT_EQ(Read("000000000000.ddt").size(), 3730);
  Restart();
  CargaDatosIniciales();
  EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  EXPECT_EQ(tableCleared, 1);
  EXPECT_EQ(NumeroMano, 0);
  EXPECT_EQ(NombresJugadores(1), QString::fromUtf8("María Luz"));
}

// A session that ends without the exit keeps its match: the settings name it,
// with its file, as soon as it begins; once named, a turn writes nothing and
// a counted hand saves the match file alone; an archived match being modified
// is written nowhere; once the match has ended the settings name none.
TEST_F(SettingsFileTest, TheMatchInProgressIsNamedAsItBeginsAndItsHandsSavedAsTheyEnd) {
  Match(kMatchCases[0]);
  const QString code = CodigoPartida;
  ModificandoPartida = vb::True;
  GuardaPartidaEnCurso(true);
  EXPECT_EQ(Entries(), QStringList());
  ModificandoPartida = vb::False;

  GuardaPartidaEnCurso(false);
  const QByteArray settings = Read("VrTes35.ini");
  EXPECT_EQ(settings.mid(1, 12), code.toLatin1());
  const QByteArray saved = Read(code + ".ddt");
  ASSERT_EQ(saved.size(), (NumeroMano + 1) * 3730);

  // A mark in place of the settings shows whether they are written again.
  Write("VrTes35.ini", "mark");
  TituloPartida = vb::fixedText(QStringLiteral("Otra"), 30);
  GuardaPartidaEnCurso(false);
  EXPECT_EQ(Read(code + ".ddt"), saved);
  GuardaPartidaEnCurso(true);
  EXPECT_NE(Read(code + ".ddt"), saved);
  EXPECT_EQ(Read("VrTes35.ini"), "mark");

  // What the next start reads back: the match in progress as last saved.
  Write("VrTes35.ini", settings);
  Restart();
  CargaDatosIniciales();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(CodigoPartida, code);
  EXPECT_EQ(PartidaEnCurso, vb::True);
  EXPECT_EQ(TituloPartida.trimmed(), QStringLiteral("Otra"));

  CierraPartida();
  GuardaPartidaEnCurso(false);
  EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
  EXPECT_FALSE(QFile::exists(Path("000000000000.ddt")));
  EXPECT_TRUE(boxes.empty());
}

// Settings that name a match whose file is missing, or refused for its
// header, name no match once the start has read them: the code is dropped.
// The options window's save and the exit then write nothing under it, so the
// history gets no match that was not played, and the refused file stays
// beside its copy as it was. A match begun later under that code is kept.
TEST_F(SettingsFileTest, ACodeWhoseMatchFileIsMissingOrRefusedIsDroppedAndNothingIsWrittenUnderIt) {
  for (const bool rechazado : {false, true}) {
    SCOPED_TRACE(rechazado ? "refused" : "missing");
    for (const QString& e : Entries()) QFile::remove(Path(e));
    Match(kMatchCases[0]);
    GuardaDatosIniciales();
    QByteArray danado;
    if (rechazado) {
      danado = Read("200808141530.ddt");
      danado.replace(192, 3, "x12");  // the hand count
      Write("200808141530.ddt", danado);
    } else {
      ASSERT_TRUE(QFile::remove(Path("200808141530.ddt")));
    }

    Restart();
    boxes.clear();
    tableCleared = 0;
    CargaDatosIniciales();
    EXPECT_EQ(boxes.size(), rechazado ? 1u : 0u);
    EXPECT_EQ(CodigoPartida, CodigoSinPartida);
    EXPECT_EQ(PartidaEnCurso, vb::False);
    EXPECT_EQ(tableCleared, 1);
    EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
    // The options window saves the match as it stands; any caller that still
    // has the code saves nothing under it; then the exit.
    GrabaPartida(CodigoPartida);
    GrabaPartida(QStringLiteral("200808141530"));
    GuardaDatosIniciales();
    EXPECT_EQ(Read("VrTes35.ini").mid(1, 12), "000000000000");
    const QString copia = QString::fromUtf8("200808141530.ddt.dañado");
    if (rechazado) {
      EXPECT_EQ(Read("200808141530.ddt"), danado);
      EXPECT_EQ(Read(copia), danado);
      EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "200808141530.ddt", copia, "VrTes35.ini"}));
    } else {
      EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "VrTes35.ini"}));
    }
    EXPECT_EQ(Read("000000000000.ddt").size(), 3730);

    // The next start finds no match and says nothing.
    Restart();
    boxes.clear();
    CargaDatosIniciales();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(CodigoPartida, CodigoSinPartida);
  }
  // A match begun under the dropped code is saved as any other.
  Match(kMatchCases[0]);
  GrabaPartida(CodigoPartida);
  EXPECT_EQ(Read("200808141530.ddt").size(), 4 * 3730);
}

// A settings file, or the file of the match it names, that is there but
// cannot be read (a folder under its name, which even root cannot read) is
// never written over: the box names the file and the cause and says once
// that the settings will not be kept; the copy plays with the default
// settings, or a new match, and the exit writes no settings and reports no
// failure. A match that can be read goes on and is saved.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const QString sl = QStringLiteral("\r\n");
  struct Caso {
    const char* nombre;
    QString ilegible;
    QString caja;
  };
  const Caso casos[] = {
      {"settings", "VrTes35.ini",
       QString::fromUtf8("IDC ERROR 75: No se puede leer el fichero de inicialización VRTES35.INI") + sl +
           Path("VrTes35.ini") + sl + sl +
           QString::fromUtf8("No es un fichero que se pueda leer. Se toman los valores establecidos por defecto, y "
                             "los ajustes de esta sesión no se guardarán, para no borrar los de ese fichero.")},
      {"match", "200808141530.ddt",
       QStringLiteral("FC ERROR 75: No se puede leer el fichero de la partida") + sl + Path("200808141530.ddt") + sl +
           sl +
           QString::fromUtf8("No es un fichero que se pueda leer. Se prepara una partida nueva y ese fichero se deja "
                             "como está. Los ajustes de esta sesión no se guardarán, para que el fichero de "
                             "inicialización siga ofreciendo esa partida.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const QString& e : Entries())
      if (!QFile::remove(Path(e))) QDir(Path(e)).removeRecursively();
    Match(kMatchCases[0]);
    Velocidad = 17;
    GuardaDatosIniciales();
    const QByteArray linea = Read("VrTes35.ini"), partida = Read("200808141530.ddt");
    ASSERT_TRUE(QFile::remove(Path(c.ilegible)));
    ASSERT_TRUE(QDir().mkdir(Path(c.ilegible)));
    const bool ajustes = c.ilegible == "VrTes35.ini";

    Restart();
    boxes.clear();
    CargaDatosIniciales();
    EXPECT_EQ(Texts(), std::vector<QString>{c.caja});
    EXPECT_EQ(Velocidad, ajustes ? 50 : 17);
    EXPECT_EQ(CodigoPartida, ajustes ? QStringLiteral("200808141530") : CodigoSinPartida);
    boxes.clear();
    Velocidad = 33;
    GuardaDatosIniciales();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(QFileInfo(Path(c.ilegible)).isDir());
    if (ajustes) {
      EXPECT_EQ(Read("200808141530.ddt"), partida);
      EXPECT_EQ(Entries(), (QStringList{"200808141530.ddt", "VrTes35.ini"}));
    } else {
      EXPECT_EQ(Read("VrTes35.ini"), linea);
      // Only the rules of the new match are kept, in a file of their own.
      EXPECT_EQ(Entries(), (QStringList{"000000000000.ddt", "200808141530.ddt", "VrTes35.ini"}));
    }
  }
}

// Another user starts the program on a shared data folder (the folder open
// to all, the owner's settings or match readable by the owner only, as a
// umask of 077 leaves them): the start says, in one box, which files it
// cannot read, why, and that the settings will not be kept, and leaves them
// as they were.
TEST_F(SettingsFileTest, AnotherUsersStartLeavesTheSettingsAndTheMatchItCannotReadAsTheyWere) {
  const bool root = ::geteuid() == 0;
  Match(kMatchCases[0]);
  GuardaDatosIniciales();
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
  const QByteArray linea = Read("VrTes35.ini"), partida = Read("200808141530.ddt");
  const QString causa = QString::fromUtf8("Su usuario no tiene permiso para leerlo.");
  const struct {
    bool ajustes, partida;  // which of the two cannot be read
    QString caja;
  } casos[] = {
      {true, true,
       QString::fromUtf8("Incidencia en la carga de datos iniciales: IDC ERROR 70: No se pueden leer el fichero de "
                         "inicialización VRTES35.INI ni el de la partida.||") +
           Path("VrTes35.ini") + "|" + causa + "||" + Path("200808141530.ddt") + "|" + causa + "||" +
           QString::fromUtf8("Se toman los valores establecidos por defecto y se prepara una partida nueva. Los dos "
                             "ficheros se dejan como están, y los ajustes de esta sesión no se guardarán, para no "
                             "borrar los del fichero de inicialización.")},
      {false, true,
       QString::fromUtf8("Error FC en la carga de la partida: FC ERROR 70: No se puede leer el fichero de la "
                         "partida|") +
           Path("200808141530.ddt") + "||" + causa +
           QString::fromUtf8(" Se prepara una partida nueva y ese fichero se deja como está. Los ajustes de esta "
                             "sesión no se guardarán, para que el fichero de inicialización siga ofreciendo esa "
                             "partida.")},
      {true, false,
       QString::fromUtf8("Incidencia en la carga de datos iniciales: IDC ERROR 70: No se puede leer el fichero de "
                         "inicialización VRTES35.INI|") +
           Path("VrTes35.ini") + "||" + causa +
           QString::fromUtf8(" Se toman los valores establecidos por defecto, y los ajustes de esta sesión no se "
                             "guardarán, para no borrar los de ese fichero.")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ajustes ? "settings " : "") + (c.partida ? "match" : ""));
    // Root reads everything: there the start runs as a real second user.
    for (const auto& [f, ilegible] : {std::pair{"VrTes35.ini", c.ajustes}, std::pair{"200808141530.ddt", c.partida}})
      ASSERT_EQ(::chmod(QFile::encodeName(Path(f)).constData(), ilegible ? (root ? 0600 : 0) : 0644), 0);

    int salida[2];
    ASSERT_EQ(::pipe(salida), 0);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, salida[0]);
    const QByteArray carpeta = QFile::encodeName(dir.path());
    std::vector<char*> args = {const_cast<char*>(START_HELPER), const_cast<char*>(carpeta.constData())};
    char usuario[] = "65534";
    if (root) args.push_back(usuario);
    args.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, START_HELPER, &acciones, nullptr, args.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acciones);
    ::close(salida[1]);
    QByteArray dicho;
    char bloque[4096];
    for (ssize_t n; (n = ::read(salida[0], bloque, sizeof bloque)) > 0;) dicho.append(bloque, n);
    ::close(salida[0]);
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;

    const QStringList cajas = QString::fromUtf8(dicho).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(cajas.size(), 1) << dicho.toStdString();
    EXPECT_EQ(cajas[0], c.caja);
    for (const char* f : {"VrTes35.ini", "200808141530.ddt"})
      ASSERT_EQ(::chmod(QFile::encodeName(Path(f)).constData(), 0600), 0);
    EXPECT_EQ(Read("VrTes35.ini"), linea);
    if (c.partida) EXPECT_EQ(Read("200808141530.ddt"), partida);
  }
}

}  // namespace
