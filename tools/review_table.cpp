// Pictures of whole tables for review, drawn by the game's own code on the
// table window laid out for a screen of the size given: a few positions of
// play on different cloths, the manual-deal grid and a notice.
//
//   review_table <folder>                 at 800 x 600 and 1920 x 1080
//   review_table <folder> 1024x768 ...    at the sizes given
//
// Each size runs in a process of its own on an offscreen screen of that
// size. Writes <folder>/mesa_<width>x<height>_<position>.png.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "avisos.h"
#include "clock.h"
#include "dibujo_manos.h"
#include "dispone_mesa.h"
#include "drawing_state.h"
#include "events.h"
#include "files_state.h"
#include "fonts.h"
#include "game_state.h"
#include "kit_state.h"
#include "layout_state.h"
#include "mesa.h"
#include "partidas_ejemplo.h"
#include "refresca_mesa.h"
#include "rejilla_reparto.h"
#include "reparto_state.h"
#include "settings.h"
#include "table_state.h"
#include "tapiz_mesa.h"
#include "textos.h"
#include "tiles.h"
#include "turno.h"

namespace {

struct Cloth {
  int tipo;  // 1 plain colour, 2 material, 3 tinted material
  int textura;
  platform::Color color;
  int saturacion;
};

// Back to a fresh program with the window laid out and the cloth painted.
void nuevaMesa(const Cloth& c) {
  ReiniciaEstado();
  Velocidad = 100;
  Sonido = vb::False;
  FichasVisiblesYaJugadas = 2;
  MostrarBotonColorearFichas = vb::True;
  TipoDeDiseno = static_cast<vb::Integer>(c.tipo);
  TexturaTapiz = static_cast<vb::Integer>(c.textura);
  ColorTapiz = c.color;
  SaturacionDeColor = static_cast<vb::Integer>(c.saturacion);
  VentanaMesa& mesa = Mesa();
  for (platform::Control* panel : std::initializer_list<platform::Control*>{
           &mesa.Pic_Info, &mesa.Pic_TexTurno, &mesa.Pic_BotContinuar, &mesa.Pic_Grabadora, &mesa.Pic_Pulsador(74)}) {
    panel->setVisible(false);
  }
  DisponeMesa();
  DibujaTapizMesa();
}

void guarda(const QString& carpeta, const QString& nombre) {
  VentanaMesa& mesa = Mesa();
  // The recorder panel is drawn by the recorder, which the redraw reaches
  // through a hook that is still empty here: it would show as a blank box.
  mesa.Pic_Grabadora.setVisible(false);
  platform::doEvents();
  const QImage imagen = mesa.grab().toImage();
  const QString ruta = QStringLiteral("%1/mesa_%2x%3_%4.png")
                           .arg(carpeta)
                           .arg(platform::screenWidth())
                           .arg(platform::screenHeight())
                           .arg(nombre);
  if (!imagen.save(ruta)) std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
  else std::printf("%s\n", qPrintable(ruta));
}

// Four seats in pairs a few plays after the lead, on green felt.
void salida(const QString& carpeta) {
  nuevaMesa({2, 0, 0, 0});
  ejemplo::Reparte({1, 2, 3, 4}, 7, 11);
  TituloPartida = QStringLiteral("Liga del jueves");
  ejemplo::JuegaTurnos(5);
  RefrescaMesa();
  guarda(carpeta, QStringLiteral("salida"));
}

// A long line turning at both ends, tiles coloured by seat, on light wood;
// the local user's play is awaited in a network match.
void lineaLarga(const QString& carpeta) {
  nuevaMesa({2, 3, 0, 0});
  ejemplo::Reparte({1, 2, 3, 4}, 7, 5);
  ColorearFichas = vb::True;
  for (int p = 1; p <= 4; ++p) Tanteo(p) = 0;
  NumeroMano = 3;
  ResumenesManos(1) = {1, 2, 1, 37};
  ResumenesManos(2) = {2, 3, 2, 24};
  SistemaDeAnotacion = 2;
  PuntosQueSeSuman = 1;
  ParejaQueSeAnotaLosTantos = 1;
  // On the smallest table a longer line would run back over the lead's row.
  ejemplo::JuegaTurnos(platform::screenHeight() <= 600 ? 19 : 60);
  JugadorEnTurno = 4;
  JugarEnRed = vb::True;
  RefrescaMesa();
  // The local user's panel is blank for the first fifth of every second: catch it lit.
  float ahora = platform::secondsSinceMidnight();
  while (ahora - static_cast<int>(ahora) < 0.3f || ahora - static_cast<int>(ahora) > 0.9f) {
    ahora = platform::secondsSinceMidnight();
  }
  InicioEspera = ahora - 75.5f;
  DibujaTurno();
  guarda(carpeta, QStringLiteral("linea_larga"));
}

// Three seats each for itself with a boneyard, seat 4 lying face up, on
// marble tinted blue; a modified copy of an archived match.
void individual(const QString& carpeta) {
  nuevaMesa({3, 6, platform::rgb(40, 70, 150), 35});
  ejemplo::Reparte({1, 2, 4}, 7, 3, 2);
  ModificandoPartida = vb::True;
  CodigoOriginal = QStringLiteral("202311041745");
  TituloPartida = QStringLiteral("Revancha");
  PanelDatosDesplegado = vb::True;
  DisponeMesa();
  ejemplo::JuegaTurnos(9);
  RefrescaMesa();
  guarda(carpeta, QStringLiteral("individual"));
}

// Two seats with long hands after many draws, on blue felt.
void dosJugadores(const QString& carpeta) {
  nuevaMesa({2, 1, 0, 0});
  ejemplo::Reparte({2, 4}, 7, 8, 2);
  FichasDelJugador(2) = 2;
  ejemplo::JuegaTurnos(14);
  RefrescaMesa();
  guarda(carpeta, QStringLiteral("dos_jugadores"));
}

// A manual deal under way: some tiles already in the hands, one marked.
void repartoManual(const QString& carpeta) {
  nuevaMesa({2, 9, 0, 0});
  ejemplo::Reparte({1, 2, 3, 4}, 7, 2);
  ManoEnCurso = vb::False;
  RepartiendoManual = vb::True;
  for (int h = 0; h <= 6; ++h)
    for (int l = 0; l <= h; ++l) FichasPorRepartir(h, l) = vb::True;
  for (int p = 1; p <= 4; ++p) {
    const int dadas = p;
    HuecosMano(p) = 7;
    FichasEnMano(p) = static_cast<vb::Integer>(dadas);
    for (int h = 1; h <= 7; ++h) {
      if (h > dadas) {
        for (int k = 1; k <= 3; ++k) Manos(p, h, k) = 9;
      } else {
        FichasPorRepartir(Manos(p, h, 1), Manos(p, h, 2)) = vb::False;
      }
    }
  }
  FichaMarcadaReparto(HallaIndiceFicha(5, 2)) = vb::True;
  FichasPorRepartir(5, 2) = vb::True;
  Mesa().surface().clear();
  for (int p = 1; p <= 4; ++p) DibujaMano(static_cast<vb::Integer>(p));
  DibujaFichasReparto(vb::False);
  RefrescaMesa();
  Mesa().Pic_Pulsador(74).setVisible(true);
  guarda(carpeta, QStringLiteral("reparto_manual"));
}

// No match: the table waits for a network deal with its notice.
void aviso(const QString& carpeta) {
  nuevaMesa({1, 0, platform::rgb(20, 90, 60), 0});
  ModoDeJuego = 1;
  PanelDatosDesplegado = vb::True;
  DisponeMesa();
  PartidaEnCurso = vb::False;
  RefrescaMesa();
  InicioEspera = platform::secondsSinceMidnight() - 64.5f;
  SegundosEspera = -1;
  QString mensaje = QStringLiteral(
                        "Está pendiente de la comunicación del Administrador informando del reparto inicial de "
                        "fichas. Permanezca a la espera.") +
                    SaltoLinea;
  MuestraAviso(QStringLiteral("Juego en red"), mensaje, 5);
  guarda(carpeta, QStringLiteral("aviso"));
}

int dibuja(const QString& carpeta) {
  InicializaTextos();
  VentanaMesa& mesa = Mesa();
  mesa.move(0, 0, platform::screenWidth() + 2, platform::screenHeight() + 2);
  mesa.show();
  salida(carpeta);
  lineaLarga(carpeta);
  individual(carpeta);
  dosJugadores(carpeta);
  repartoManual(carpeta);
  aviso(carpeta);
  LiberaMesa();
  return 0;
}

// Runs this program again for one screen size on an offscreen screen of that size.
int otroTamano(const char* programa, const std::string& carpeta, int ancho, int alto) {
  const std::string config = carpeta + "/pantalla_" + std::to_string(ancho) + "x" + std::to_string(alto) + ".json";
  if (FILE* f = std::fopen(config.c_str(), "w")) {
    std::fprintf(f,
                 "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%d,\"height\":%d,\"logicalDpi\":96,"
                 "\"logicalBaseDpi\":96,\"dpr\":1}]}\n",
                 ancho, alto);
    std::fclose(f);
  }
  const std::string tamano = std::to_string(ancho) + "x" + std::to_string(alto);
  const pid_t hijo = fork();
  if (hijo == 0) {
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    execl(programa, programa, carpeta.c_str(), "--dibuja", tamano.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  std::remove(config.c_str());
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: review_table <folder> [WIDTHxHEIGHT ...]\n");
    return 2;
  }
  const std::string carpeta = argv[1];
  if (argc == 4 && std::string(argv[2]) == "--dibuja") {
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    return dibuja(QString::fromStdString(carpeta));
  }
  QDir().mkpath(QString::fromStdString(carpeta));
  std::vector<std::pair<int, int>> tamanos;
  for (int i = 2; i < argc; ++i) {
    int w = 0, h = 0;
    if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w < 800 || h < 600) {
      std::fprintf(stderr, "not a screen size of at least 800x600: %s\n", argv[i]);
      return 2;
    }
    tamanos.emplace_back(w, h);
  }
  if (tamanos.empty()) tamanos = {{800, 600}, {1920, 1080}};
  int fallos = 0;
  for (auto [w, h] : tamanos) fallos += otroTamano(argv[0], carpeta, w, h) != 0;
  return fallos == 0 ? 0 : 1;
}
