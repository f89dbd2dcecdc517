// The print dialog driven with real mouse and key events, and the print job:
// its pages composed and broken where they fill, and, with no printer, the
// pages of a print in one PDF file, rendered back with pdftoppm and looked at.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "dialogo_prueba.h"
#include "drawing_state.h"
#include "game_state.h"
#include "hooks.h"
#include "impresor.h"
#include "kit_state.h"
#include "mesa.h"
#include "mesa_prueba.h"
#include "opciones.h"
#include "printer.h"
#include "records_state.h"
#include "reglas_partida.h"
#include "settings.h"
#include "textos.h"
#include "trabajo_impresion.h"

namespace {

using prueba::Clic;

constexpr double kMmPorPulgada = 25.4;
constexpr double kTwipsPorMm = 1440 / kMmPorPulgada;

// Kinds of ink on a white page.
bool Azul(QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60; }
bool Negro(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }
bool Rojo(QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; }
bool Verde(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }
bool Tinta(QRgb p) { return qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235; }

// Rows [top, bottom] of each band of rows that hold ink of a kind.
std::vector<std::pair<int, int>> Franjas(const QImage& img, bool (*tinta)(QRgb), int x0 = 0, int x1 = -1) {
  if (x1 < 0) x1 = img.width() - 1;
  std::vector<std::pair<int, int>> f;
  bool dentro = false;
  for (int y = 0; y < img.height(); ++y) {
    bool hay = false;
    for (int x = x0; x <= x1 && !hay; ++x) hay = tinta(img.pixel(x, y));
    if (hay && !dentro) f.push_back({y, y});
    if (hay) f.back().second = y;
    dentro = hay;
  }
  return f;
}

// The pages as the job hands them over, on a page of 200 x 287 mm.
class Captura final : public SalidaImpresion {
 public:
  int AnchoImprimibleMm() override { return 200; }
  double AnchoPaginaTwips() override { return 200 * kTwipsPorMm; }
  double AltoPaginaTwips() override { return 287 * kTwipsPorMm; }
  bool ImprimePagina(const QImage& Pagina, const QRectF& Destino) override {
    paginas.push_back(Pagina.copy());
    destinos.push_back(Destino);
    return static_cast<int>(paginas.size()) != fallaEn;
  }
  std::vector<QImage> paginas;
  std::vector<QRectF> destinos;
  int fallaEn = -1;
};

class Impresion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(casa.isValid());
    if (!Mesa().isLoaded()) Mesa().load();
    prueba::PreparaMesa();
    Mesa().show();
    ReiniciaHooks();
    InicializaTextos();
    FijaLimitesParametros();
    prueba::ReglasParejas();
    SaltoLinea = QStringLiteral("\r\n");
    // Something on the table to know it by: boxes of four colours.
    platform::Surface& t = Mesa().surface();
    t.box(40, 40, 200, 160, platform::rgb(200, 30, 30), true);
    t.box(AnchoMesa - 220, 60, AnchoMesa - 60, 200, platform::rgb(30, 30, 200), true);
    t.box(100, AltoMesa - 200, 330, AltoMesa - 90, platform::rgb(240, 220, 20), true);
    t.box(AnchoMesa / 2 - 30, AltoMesa / 2 - 30, AnchoMesa / 2 + 30, AltoMesa / 2 + 30, 0xFFFFFF, true);
    ImprimirMesaDeJuego = ImprimirDesarrolloDeLaMano = ImprimirAnalisisDeLaMano = vb::True;
    AnchoImpresion = 150;
    // The user's folders live in a folder of the test's own.
    qputenv("HOME", casa.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa.path() + "/.config").toLocal8Bit());
    QDir(casa.path()).mkpath(QStringLiteral("Documents"));
    CarpetaDatos = casa.path() + "/Datos/";
    platform::setPrinterInstalledForTests(false);
  }

  void TearDown() override {
    if (dialogo && dialogo->isLoaded()) dialogo->unload();
    dialogo.reset();
    platform::setPrinterInstalledForTests(std::nullopt);
    Mesa().Tex_Ana.setText(QString());
    ReiniciaHooks();
    ReiniciaEstado();
  }

  // A match in progress with its title, players and plays of every kind.
  static void Partida(int jugadas, bool manoEnCurso = false) {
    const char* nombres[] = {"", "Ana", "Luis", "Eva", "Pablo"};
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromLatin1(nombres[p]);
    TituloPartida = QStringLiteral("Partida de prueba").leftJustified(30);
    CodigoPartida = QStringLiteral("202612131030");
    PartidaEnCurso = vb::True;
    NumeroMano = 1;
    CreaListasJugadas(jugadas + 10);
    for (int i = 1; i <= jugadas + 1; ++i) {
      Jugada& j = Jugadas(i);
      j.Jugador = static_cast<vb::Integer>((i - 1) % 4 + 1);
      j.Lado = static_cast<vb::Integer>(i % 7 == 0 ? 9 : i % 5 == 0 ? 8 : 1 + i % 2);
      j.ValorA = static_cast<vb::Integer>(i % 7);
      j.ValorB = static_cast<vb::Integer>((i * 3) % 7);
      j.Pensada = i % 3 == 0 ? vb::True : vb::False;
    }
    ManoEnCurso = vb::toBool(manoEnCurso);
    NumeroJugada = static_cast<vb::Integer>(jugadas + (manoEnCurso ? 1 : 0));
  }

  static QString Analisis(int parrafos) {
    QString t;
    for (int i = 0; i < parrafos; ++i)
      t += QStringLiteral("La jugada %1 deja el palo libre al compañero y obliga a los rivales a descubrir "
                          "sus fichas antes de tiempo.\r\n")
               .arg(i);
    return t;
  }

  impresor& Abre() {
    dialogo = std::make_unique<impresor>();
    dialogo->show();
    EXPECT_TRUE(prueba::Hasta([this] { return dialogo->isActiveWindow(); }));
    return *dialogo;
  }

  // The PDF files in the documents folder.
  QStringList Pdfs(const QString& carpeta) const {
    return QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  }

  // The pages of a PDF file rendered at 127 dots an inch (5 to the millimetre).
  std::vector<QImage> Renderiza(const QString& pdf) {
    std::vector<QImage> paginas;
    const QString prefijo = casa.path() + "/pagina";
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "127", "-png", pdf, prefijo});
    EXPECT_EQ(rc, 0) << "pdftoppm (poppler-utils) renders the printed pages";
    QDir d(casa.path());
    for (const QString& f : d.entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name)) {
      paginas.push_back(QImage(d.filePath(f)).convertToFormat(QImage::Format_RGB32));
      d.remove(f);
    }
    return paginas;
  }

  QTemporaryDir casa;
  std::unique_ptr<impresor> dialogo;
  prueba::Contestador contesta;
};

// ---------------------------------------------------------------- the dialog

TEST_F(Impresion, ElDialogoColocaSusControles) {
  impresor& d = Abre();
  EXPECT_EQ(d.clientWidth(), 298);
  EXPECT_EQ(d.clientHeight(), 363);
  // A switch whose caption is wider than its 184 px grows to the right as far as the caption needs.
  for (const auto& [id, y] : {std::pair{60, 50}, {61, 100}, {62, 150}}) {
    const platform::PictureBox& b = d.Pic_Buleano(id);
    const int texto = static_cast<int>(std::ceil(b.surface().textWidth(TitulosControles(vb::fit16(id)))));
    EXPECT_EQ(b.geometry(), QRect(60, y, std::max(184, 24 + 1 + texto + 3), 23)) << id;
    EXPECT_LE(b.geometry().right(), d.clientWidth() - 1) << id;
  }
  EXPECT_EQ(d.Pic_Spin(84).geometry(), QRect(60, 220, 184, 29));
  EXPECT_EQ(d.Pic_BotImprimir.geometry(), QRect(125, 303, 48, 48));
  EXPECT_EQ(d.Pic_BotAyuda.geometry(), QRect(14, 303, 48, 48));
  EXPECT_EQ(d.Pic_BotSalir.geometry(), QRect(236, 303, 48, 48));
  EXPECT_EQ(d.Pic_BotImprimir.toolTip(), QStringLiteral(" Imprimir los datos"));
  EXPECT_TRUE(d.Pic_BotSalir.hasFocus());
  Clic(d.Pic_BotSalir);
  EXPECT_FALSE(d.isLoaded());
}

TEST_F(Impresion, LosInterruptoresCambianSusAjustes) {
  struct Caso { const char* nombre; bool red; vb::Integer modo; vb::Integer id; bool antes, despues; const char* aviso; };
  const char* kRed = "La opción elegida en este selector no afecta al proceso de impresión.Los jugadores de una partida "
                     "en red  no  pueden conocer los datos del Análisis de jugadas.";
  const char* kParejas = "La opción elegida en este selector no afecta al proceso de impresión. Sólo puede imprimir el "
                         "Análisis de jugadas  en las  partidas que se juegan a parejas.";
  const Caso casos[] = {
      {"mesa", false, 1, 60, true, false, nullptr},       {"mesa otra vez", false, 1, 60, false, true, nullptr},
      {"desarrollo", false, 1, 61, true, false, nullptr}, {"analisis", false, 1, 62, false, true, nullptr},
      {"analisis en red", true, 1, 62, true, false, kRed}, {"analisis individual", false, 2, 62, true, false, kParejas},
      {"mesa en red", true, 1, 60, true, false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    JugarEnRed = vb::toBool(c.red);
    ModoDeJuego = c.modo;
    vb::Boolean& ajuste = c.id == 60 ? ImprimirMesaDeJuego : c.id == 61 ? ImprimirDesarrolloDeLaMano : ImprimirAnalisisDeLaMano;
    ajuste = vb::toBool(c.antes);
    contesta.cajas.clear();
    impresor& d = Abre();
    // a network match turns the analysis off as the dialog opens
    if (c.red) EXPECT_FALSE(ImprimirAnalisisDeLaMano);
    Clic(d.Pic_Buleano(c.id), {100, 12});
    EXPECT_EQ(ajuste != 0, c.despues);
    if (c.aviso) {
      ASSERT_EQ(contesta.cajas.size(), 1u);
      EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Selección intrascendente"));
      EXPECT_EQ(contesta.cajas[0].texto, QString::fromUtf8(c.aviso));
      EXPECT_EQ(contesta.cajas[0].ayuda, 2620);
      EXPECT_EQ(contesta.cajas[0].lineas, 4);
    } else {
      EXPECT_TRUE(contesta.cajas.empty());
    }
    dialogo->unload();
  }
}

TEST_F(Impresion, ElAnchoTecleadoYConFlechas) {
  impresor& d = Abre();
  platform::TextBox& t = d.Tex_Spin(84);
  struct Caso { const char* tecleado; const char* mostrado; vb::Integer valor; };
  for (const Caso c : {Caso{"250", "190", 190}, {"7", "100", 100}, {"123", "123", 123}}) {
    t.setFocus();
    ASSERT_TRUE(prueba::Hasta([&] { return t.editorWidget()->hasFocus(); }));
    t.setText(QString());
    prueba::Teclea(d, QString::fromLatin1(c.tecleado));
    // Enter goes on to the print button, and the typed width is taken.
    prueba::Intro(d);
    ASSERT_TRUE(prueba::Hasta([&] { return d.Pic_BotImprimir.hasFocus(); }));
    EXPECT_EQ(t.text(), QString::fromLatin1(c.mostrado));
    EXPECT_EQ(AnchoImpresion, c.valor);
  }
  AnchoImpresion = 185;
  d.DibujaObjetos();
  Clic(d.Pic_Spin(84), {167, 8}, true);
  EXPECT_EQ(AnchoImpresion, 190);
  Clic(d.Pic_Spin(84), {167, 20}, true);
  EXPECT_LT(AnchoImpresion, 190);
  EXPECT_EQ(AnchoImpresion % 5, 0);
}

// ---------------------------------------------------------------- the pages

// Every list line is printed once, none below the page's foot, and a page
// that follows begins at its top; a narrower print holds more lines a page.
TEST_F(Impresion, LasPaginasSeRompenDondeSeLlenan) {
  ImprimirMesaDeJuego = vb::False;
  struct Caso { int jugadas; int parrafos; vb::Integer ancho; bool varias; };
  std::vector<size_t> paginasPorAncho;
  for (const Caso c : {Caso{3, 0, 190, false}, {120, 0, 190, true}, {120, 0, 100, true}, {10, 120, 150, true},
                       {0, 1, 190, false}}) {
    Partida(c.jugadas);
    ImprimirAnalisisDeLaMano = vb::toBool(c.parrafos > 0);
    AnchoImpresion = c.ancho;
    Captura salida;
    platform::Surface pic;
    ASSERT_TRUE(ComponeImpresion(pic, salida, Mesa().surface(), Analisis(c.parrafos)));
    EXPECT_EQ(salida.paginas.size() > 1, c.varias) << c.jugadas << " " << c.ancho;
    const double escala = c.ancho / 200.0;
    pic.font = {QStringLiteral("Courier New"), 13, false};
    const int alto = static_cast<int>(pic.textHeight());
    int lineasAzules = 0;
    for (size_t n = 0; n < salida.paginas.size(); ++n) {
      const QImage& p = salida.paginas[n];
      EXPECT_EQ(p.width(), AnchoMesa);
      EXPECT_NEAR(p.height(), AnchoMesa * 1.41 / std::min(1.0, escala), 1.0);
      EXPECT_EQ(salida.destinos[n].topLeft(), QPointF(400, 150));
      EXPECT_NEAR(salida.destinos[n].width(), 200 * kTwipsPorMm * escala, 0.01);
      EXPECT_NEAR(salida.destinos[n].height(), 287 * kTwipsPorMm, 0.01);
      const auto azules = Franjas(p, Azul);
      lineasAzules += static_cast<int>(azules.size());
      for (const auto& f : azules) EXPECT_LE(f.first, p.height() - 25 + 1) << "page " << n;
      for (const auto& f : Franjas(p, Negro))
        if (n > 0) EXPECT_LE(f.first, p.height() - 110 + 1) << "page " << n;
      // no line runs off the picture's right edge
      EXPECT_TRUE(Franjas(p, Tinta, p.width() - 3, p.width() - 1).empty()) << "page " << n;
      if (n > 0) {
        const auto tinta = Franjas(p, Tinta);
        ASSERT_FALSE(tinta.empty());
        EXPECT_LT(tinta.front().first, alto) << "page " << n << " starts at its top";
      }
    }
    EXPECT_EQ(lineasAzules, c.jugadas);
    if (c.jugadas == 120) paginasPorAncho.push_back(salida.paginas.size());
  }
  ASSERT_EQ(paginasPorAncho.size(), 2u);
  EXPECT_LT(paginasPorAncho[1], paginasPorAncho[0]);
}

TEST_F(Impresion, LaJugadaEnCursoNoSeLista) {
  ImprimirMesaDeJuego = ImprimirAnalisisDeLaMano = vb::False;
  for (const bool enCurso : {true, false}) {
    Partida(9, enCurso);
    Captura salida;
    platform::Surface pic;
    ASSERT_TRUE(ComponeImpresion(pic, salida, Mesa().surface(), QString()));
    ASSERT_EQ(salida.paginas.size(), 1u);
    EXPECT_EQ(Franjas(salida.paginas[0], Azul).size(), 9u) << enCurso;
  }
}

TEST_F(Impresion, UnaPaginaQueFallaParaElTrabajo) {
  ImprimirMesaDeJuego = vb::False;
  Partida(300);
  Captura salida;
  salida.fallaEn = 1;
  platform::Surface pic;
  EXPECT_FALSE(ComponeImpresion(pic, salida, Mesa().surface(), QString()));
  EXPECT_EQ(salida.paginas.size(), 1u);
}

// ---------------------------------------------------------------- to PDF

// A match printed with every part on: one PDF file in the documents folder,
// named in a message, with the pages the job composes; the picture at its
// margins, as wide as asked, showing the table as drawn; the header's
// coloured lines in place.
TEST_F(Impresion, SinImpresoraLasPaginasVanAUnPdf) {
  Partida(150);
  Mesa().Tex_Ana.setText(Analisis(30));
  Captura compuesta;
  {
    platform::Surface pic;
    ASSERT_TRUE(ComponeImpresion(pic, compuesta, Mesa().surface(), Analisis(30)));
  }
  ASSERT_GT(compuesta.paginas.size(), 1u);

  impresor& d = Abre();
  Clic(d.Pic_BotImprimir);
  const QString documentos = casa.path() + "/Documents";
  const QStringList pdfs = Pdfs(documentos);
  ASSERT_EQ(pdfs.size(), 1);
  ASSERT_EQ(contesta.cajas.size(), 1u);
  EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Impresión en fichero"));
  // The file name stands whole on a line of its own, below its folder; its blanks do not break.
  const QStringList lineas = QString(contesta.cajas[0].texto).split(QStringLiteral("\r\n"));
  ASSERT_GE(lineas.size(), 2);
  EXPECT_EQ(lineas[lineas.size() - 2], documentos + "/");
  EXPECT_EQ(lineas.back(), QString(pdfs[0]).replace(QLatin1Char(' '), QChar(0x00A0)));
  EXPECT_TRUE(d.isLoaded());  // printing leaves the dialog open

  const std::vector<QImage> paginas = Renderiza(documentos + "/" + pdfs[0]);
  ASSERT_EQ(paginas.size(), compuesta.paginas.size());
  const QImage& p = paginas[0];
  EXPECT_NEAR(p.width(), 210 * 5, 2);
  // The table: its rows are those where ink runs the picture's whole width.
  const double izquierda = (5 + 400 / kTwipsPorMm) * 5;  // margin of the printable area, then 400 twips
  const double ancho = AnchoImpresion * 5.0;
  // The page's picture is the whole surface drawn into the page's height, so
  // it stretches down a little more than across (1.41 against 287 / 200).
  const double escala = ancho / AnchoMesa;
  const double escalaY = 287 * 5.0 / std::round(AnchoMesa * 1.41 / (AnchoImpresion / 200.0));
  int x0 = -1, x1 = -1, y0 = -1;
  for (int y = 0; y < p.height() && y0 < 0; ++y) {
    int n = 0, a = -1, b = -1;
    for (int x = 0; x < p.width(); ++x)
      if (Tinta(p.pixel(x, y))) {
        ++n;
        if (a < 0) a = x;
        b = x;
      }
    if (n > ancho * 0.6) {
      y0 = y;
      x0 = a;
      x1 = b;
    }
  }
  ASSERT_GE(y0, 0);
  EXPECT_NEAR(x0, izquierda, 2.5);
  EXPECT_NEAR(x1 - x0 + 1, ancho, 3.0);
  // The picture matches the table block by block.
  const platform::Surface& tabla = Mesa().surface();
  int malos = 0;
  constexpr int kBloques = 8;
  for (int by = 0; by < kBloques; ++by)
    for (int bx = 0; bx < kBloques; ++bx) {
      const QRect r(bx * AnchoMesa / kBloques, by * AltoMesa / kBloques, AnchoMesa / kBloques, AltoMesa / kBloques);
      double m[3] = {0, 0, 0}, t[3] = {0, 0, 0};
      int nm = 0, nt = 0;
      for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
        for (int x = r.left() + 2; x < r.right() - 2; ++x) {
          const QRgb c = platform::toQRgb(tabla.point(x, y));
          m[0] += qRed(c), m[1] += qGreen(c), m[2] += qBlue(c), ++nm;
        }
      for (int y = static_cast<int>((r.top() + 2) * escalaY); y < (r.bottom() - 2) * escalaY; ++y)
        for (int x = static_cast<int>((r.left() + 2) * escala); x < (r.right() - 2) * escala; ++x) {
          const QRgb c = p.pixel(x0 + x, y0 + y);
          t[0] += qRed(c), t[1] += qGreen(c), t[2] += qBlue(c), ++nt;
        }
      for (int k = 0; k < 3; ++k)
        if (std::abs(m[k] / nm - t[k] / nt) > 12) ++malos;
    }
  EXPECT_EQ(malos, 0);
  // The header above the table: the red title, then the two green dates.
  const double arriba = (5 + 150 / kTwipsPorMm) * 5;
  platform::Surface medida;
  medida.font = {QStringLiteral("Courier New"), 13, true};
  const double linea = medida.textHeight() * escalaY;
  const auto rojas = Franjas(p.copy(0, 0, p.width(), y0), Rojo);
  const auto verdes = Franjas(p.copy(0, 0, p.width(), y0), Verde);
  ASSERT_EQ(rojas.size(), 1u);
  ASSERT_EQ(verdes.size(), 2u);
  EXPECT_NEAR(rojas[0].first, arriba + linea, linea * 0.5);
  EXPECT_NEAR(verdes[0].first, arriba + 2 * linea, linea * 0.5);
  EXPECT_NEAR(verdes[1].first, arriba + 3 * linea, linea * 0.5);
  int rojoX = p.width();
  for (int y = rojas[0].first; y <= rojas[0].second; ++y)
    for (int x = 0; x < p.width(); ++x)
      if (Rojo(p.pixel(x, y))) rojoX = std::min(rojoX, x);
  EXPECT_NEAR(rojoX, izquierda + (3 + medida.textWidth(QStringLiteral("Título..: "))) * escala, 3 * escala + 2);
  // The list follows the table, in blue.
  EXPECT_FALSE(Franjas(p.copy(0, y0 + static_cast<int>(AltoMesa * escalaY), p.width(), p.height() / 2), Azul).empty());
}

TEST_F(Impresion, ConTodoApagadoUnaPaginaSoloConLaCabecera) {
  Partida(30);
  ImprimirMesaDeJuego = ImprimirDesarrolloDeLaMano = ImprimirAnalisisDeLaMano = vb::False;
  impresor& d = Abre();
  // Enter in the width box goes to the print button, Enter there prints.
  d.Tex_Spin(84).setFocus();
  ASSERT_TRUE(prueba::Hasta([&] { return d.Tex_Spin(84).editorWidget()->hasFocus(); }));
  prueba::Intro(d);
  ASSERT_TRUE(prueba::Hasta([&] { return d.Pic_BotImprimir.hasFocus(); }));
  prueba::Intro(d);
  const QStringList pdfs = Pdfs(casa.path() + "/Documents");
  ASSERT_EQ(pdfs.size(), 1);
  const std::vector<QImage> paginas = Renderiza(casa.path() + "/Documents/" + pdfs[0]);
  ASSERT_EQ(paginas.size(), 1u);
  const auto tinta = Franjas(paginas[0], Tinta);
  ASSERT_FALSE(tinta.empty());
  platform::Surface medida;
  medida.font = {QStringLiteral("Courier New"), 13, true};
  const double linea = medida.textHeight() * AnchoImpresion * 5.0 / AnchoMesa;
  EXPECT_LT(tinta.back().second, (5 + 150 / kTwipsPorMm) * 5 + 5 * linea);
  EXPECT_EQ(Franjas(paginas[0], Rojo).size(), 1u);
  EXPECT_EQ(Franjas(paginas[0], Verde).size(), 2u);
}

// With no documents folder the file goes to the data folder; a file that
// cannot be written is reported as a failure.
TEST_F(Impresion, SinCarpetaDeDocumentosYConFallo) {
  QDir(casa.path() + "/Documents").removeRecursively();
  QDir().mkpath(CarpetaDatos);
  Partida(5);
  impresor& d = Abre();
  Clic(d.Pic_BotImprimir);
  EXPECT_EQ(Pdfs(CarpetaDatos).size(), 1);
  ASSERT_EQ(contesta.cajas.size(), 1u);
  EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Impresión en fichero"));

  CarpetaDatos = casa.path() + "/no/existe/";
  contesta.cajas.clear();
  Clic(d.Pic_BotImprimir);
  ASSERT_EQ(contesta.cajas.size(), 1u);
  EXPECT_EQ(contesta.cajas[0].titulo, QStringLiteral("Error de impresión"));
  EXPECT_EQ(contesta.cajas[0].ayuda, 2620);
  EXPECT_FALSE(QDir(CarpetaDatos).exists());
}

// The analysis printed is the window's: that of the turn on the table,
// written anew for it, whatever the box held before; none where no turn
// stands on the table, though the box still holds an earlier turn's text.
// The pages are pictures: each text is known by the pages it takes.
TEST_F(Impresion, ElAnalisisImpresoEsElDelTurnoEnLaMesa) {
  const QString otro = Analisis(120);
  const QString este = Analisis(45);
  // Standing in for the analysis of the turn, as a section box runs it.
  Hooks.AnalizaJugada = [este] { Mesa().Tex_Ana.setText(este); };
  Partida(9, true);
  const auto paginas = [](const QString& analisis) {
    Captura c;
    platform::Surface pic;
    EXPECT_TRUE(ComponeImpresion(pic, c, Mesa().surface(), analisis));
    return static_cast<int>(c.paginas.size());
  };
  const int conOtro = paginas(otro), conEste = paginas(este), sinAnalisis = paginas(QString());
  ASSERT_LT(sinAnalisis, conEste);
  ASSERT_LT(conEste, conOtro);
  struct Caso {
    const char* que;
    void (*pon)();
    bool imprimeEste;
  };
  const Caso casos[] = {
      {"a turn of a hand in play", [] {}, true},
      {"the recorder on", [] { GrabadoraEncendida = vb::True; }, false},
      {"the hand over",
       [] {
         ManoEnCurso = vb::False;
         ManoFinalizada = vb::True;
       },
       false},
      {"no match",
       [] {
         PartidaEnCurso = vb::False;
         ManoEnCurso = vb::False;
       },
       false},
  };
  impresor& d = Abre();
  const QString documentos = casa.path() + "/Documents";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Partida(9, true);
    GrabadoraEncendida = ManoFinalizada = vb::False;
    c.pon();
    Mesa().Tex_Ana.setText(otro);
    for (const QString& f : Pdfs(documentos)) QFile::remove(documentos + "/" + f);
    Clic(d.Pic_BotImprimir);
    const QStringList pdfs = Pdfs(documentos);
    ASSERT_EQ(pdfs.size(), 1);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {documentos + "/" + pdfs[0]});
    ASSERT_TRUE(info.waitForFinished(prueba::kPlazoMs)) << "pdfinfo (poppler-utils) counts the printed pages";
    const QString salida = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype en = salida.indexOf(QStringLiteral("Pages:"));
    ASSERT_GE(en, 0) << salida.toStdString();
    const int impresas = salida.mid(en + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    EXPECT_EQ(impresas, c.imprimeEste ? conEste : sinAnalisis);
  }
}

}  // namespace
