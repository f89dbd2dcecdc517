// Review pictures of the personalisation dialog, drawn by the game's own code:
// off the network, as Administrador with a remote seat, as a Cliente before
// its connection is accepted, and with a seat off, the pause and the analysis
// groups closed and the other direction of play; then the table-cloth
// designer for each design type (plain colour, material, tinted material).
// One PNG per state.
//
//   review_personal <output-dir>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "codes.h"
#include "drawing_state.h"
#include "events.h"
#include "files_state.h"
#include "fonts.h"
#include "game_state.h"
#include "mesa.h"
#include "opciones.h"
#include "personal.h"
#include "records_state.h"
#include "settings.h"
#include "textos.h"

namespace {

// The baseline applied before every picture. Seat 4 gets control 1 and the others control 2.
// CaracterDelJugador 1 + p % 3 gives 2, 3, 1, 2, and NivelDelJuego gives 25, 50, 75, 100. The
// option texts are loaded last, after the settings they may depend on.
void Ajustes() {
  ReiniciaEstado();
  Velocidad = 60;
  Sonido = vb::True;
  NumeroJugadores = 4;
  const char* nombres[] = {"", "Ana", "Bruno", "Carmen", "Usted"};
  for (int p = 1; p <= 4; ++p) {
    EstadoDelJugador(p) = 1;
    ControlDelJuego(p) = p == 4 ? 1 : 2;
    FichasDelJugador(p) = p == 4 ? 2 : 1;
    CaracterDelJugador(p) = static_cast<vb::Integer>(1 + p % 3);
    NivelDelJuego(p) = static_cast<vb::Integer>(25 * p);
    NombresJugadores(p) = QString::fromUtf8(nombres[p]);
  }
  SentidoDelJuego = 1;
  ListaDeJugadas = 1;
  FichasVisiblesYaJugadas = 2;
  PausaEntreJugadas = vb::True;
  PararTambienSiPasa = vb::False;
  MostrarVentanaAnalisis = vb::True;
  PosicionDeLaVentana = 2;
  MostrarBotonTutorDeJuego = vb::True;
  MostrarBotonColorearFichas = vb::True;
  IPAdministrador = QStringLiteral("192.168.1.20");
  MiPuerto = 1;
  JugarEnRed = vb::False;
  ModoDeJuegoEnRed = 1;
  CodigoPartida = CodigoSinPartida;
  CargaTextosOpciones();
}

// Order matters: the baseline first, then the scenario's changes, then the dialog. Five event
// passes let it lay out and paint before the grab. The result is whether the PNG was written.
bool Guarda(const QString& carpeta, const char* nombre, const std::function<void()>& prepara) {
  Ajustes();
  prepara();
  personal d;
  d.show();
  for (int i = 0; i < 5; ++i) platform::doEvents();
  const bool ok = d.grab().toImage().save(QDir(carpeta).filePath(QString::fromUtf8(nombre) + ".png"));
  d.unload();
  return ok;
}

// The designer opened from push button 75 with design type Tipo.
bool GuardaPanelTapiz(const QString& carpeta, vb::Integer Tipo) {
  Ajustes();
  TipoDeDiseno = Tipo;
  TexturaTapiz = 5;
  ColorTapiz = platform::rgb(51, 102, 204);
  SaturacionDeColor = 40;
  personal d;
  d.show();
  for (int i = 0; i < 5; ++i) platform::doEvents();
  // Presses push button 75 at 5,5 to open the designer. Further event passes let it paint before
  // the grab. The file is named by type, for example personal_tapiz_2.png.
  d.Pic_Pulsador_MouseDown(75, 1, 0, 5, 5);
  for (int i = 0; i < 5; ++i) platform::doEvents();
  const QString nombre = QStringLiteral("personal_tapiz_%1.png").arg(Tipo);
  const bool ok = d.grab().toImage().save(QDir(carpeta).filePath(nombre));
  d.unload();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: review_personal <output-dir>\n");
    return 2;
  }
  QApplication app(argc, argv);
  platform::installFontSubstitutions();
  InicializaTextos();
  // Files the dialog writes go to a temporary folder, removed when datos goes out of scope at the
  // end of main.
  QTemporaryDir datos;
  CarpetaDatos = datos.path() + "/";
  SaltoLinea = QStringLiteral("\r\n");
  Mesa().move(0, 0, platform::screenWidth() + 2, platform::screenHeight() + 2);
  Mesa().show();
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(carpeta);
  bool ok = Guarda(carpeta, "personal_sin_red", [] {});
  // Seat 2 is made remote with control 3 and marked connected. The HooksRed stubs supply the local
  // address and that seat's address and port.
  ok = Guarda(carpeta, "personal_administrador", [] {
         JugarEnRed = vb::True;
         ControlDelJuego(2) = 3;
         HooksRed.DireccionLocal = [] { return QStringLiteral("192.168.1.5"); };
         FijaEstadoPuesto(2, EstadoPuesto::Conectado);
         HooksRed.DireccionPuesto = [](vb::Integer) { return QStringLiteral("192.168.1.33"); };
         HooksRed.PuertoPuesto = [](vb::Integer) { return vb::Long{49922}; };
       }) && ok;
  ok = Guarda(carpeta, "personal_cliente", [] {
         JugarEnRed = vb::True;
         ModoDeJuegoEnRed = 2;
         // Emptied first, so only the local address is set and no stub from the administrator
         // picture carries over.
         HooksRed = {};
         HooksRed.DireccionLocal = [] { return QStringLiteral("85.12.40.7"); };
       }) && ok;
  // Seat 3 is taken out of play (state 2), the pause and analysis options are turned off, and the
  // direction of play is reversed.
  ok = Guarda(carpeta, "personal_tres_jugadores", [] {
         HooksRed = {};
         EstadoDelJugador(3) = 2;
         PausaEntreJugadas = vb::False;
         MostrarVentanaAnalisis = vb::False;
         SentidoDelJuego = 2;
       }) && ok;
  // The call sits left of &&, so all three design types are attempted even after a failure.
  for (vb::Integer tipo = 1; tipo <= 3; ++tipo) ok = GuardaPanelTapiz(carpeta, tipo) && ok;
  LiberaMesa();
  return ok ? 0 : 1;
}
