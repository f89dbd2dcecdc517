/*
 * Fills the caption, option-menu and seat-colour tables at start-up and resets run-time flags.
 * InicializaTextos runs each filling step through vb::step, so a step that fails is skipped and
 * the later steps still run. The turn direction is derived from SentidoDelJuego, and the chat log
 * is sized again on each run.
 */
#include "textos.h"

#include "game_state.h"
#include "opciones.h"
#include "settings.h"
#include "tiles.h"

// Only elements 1 to 6 are filled; elements 0 and 7 to 10 stay empty strings.
vb::Array<QString> TextosMenuOpciones(0, 10);
// Indices with no caption, such as 4, 37 to 50 or 63 to 70, stay empty.
vb::Array<QString> TitulosControles(0, 99);
vb::Array<vb::Long> ColoresJugadores(0, 4);
vb::Array<QString> MensajesRed;

namespace {

// The chat log is redimensioned to elements 1 to 50.
constexpr int kLineasChat = 50;

void llenaMenuOpciones() {
  TextosMenuOpciones(1) = QStringLiteral("Guardar esta partida");
  TextosMenuOpciones(2) = QStringLiteral("Imprimir pantalla + datos");
  TextosMenuOpciones(3) = QStringLiteral("Ordenar fichas manual");
  TextosMenuOpciones(4) = QStringLiteral("Ordenar fichas automático");
  TextosMenuOpciones(5) = QStringLiteral("Girar fichas");
  TextosMenuOpciones(6) = QStringLiteral("Intercambiar fichas");
}

// Blanks inside captions are part of the look of the controls: keep them.
void llenaTitulosControles() {
  auto& t = TitulosControles;
  t(1) = QStringLiteral("Modo de juego en red");
  t(2) = QStringLiteral("Fichas visibles ya jugadas");
  t(3) = QStringLiteral("Sentido del juego");
  t(5) = QStringLiteral("Lista de jugadas");
  t(6) = QStringLiteral("Jugador con N dobles");
  t(7) = QStringLiteral("Sistema de reparto");
  t(8) = QStringLiteral("Primera mano de la partida");
  t(9) = QStringLiteral("Sistema de anotación");
  t(10) = QStringLiteral("Puntos que se suman");
  // Each of the four seats gets the same caption in five ranges. For example, p = 2 fills 12, 22,
  // 26, 32 and 92. The ranges never overlap, and the fixed captions set after the loop (15 to 20,
  // 29, 35, 36) fall outside them.
  for (int p = 1; p <= 4; ++p) {
    t(10 + p) = QStringLiteral("Estado del jugador");
    t(20 + p) = QStringLiteral("Fichas del jugador");
    t(24 + p) = QStringLiteral("Control del juego");
    t(30 + p) = QStringLiteral("Carácter del jugador");
    t(90 + p) = QStringLiteral("Nivel del juego");
  }
  t(15) = QStringLiteral("Modo de juego");
  t(16) = QStringLiteral("Pareja que se anota los tantos");
  t(17) = QStringLiteral("Ganador si hay empate");
  t(18) = QStringLiteral("En caso de empate sale");
  t(19) = QStringLiteral("Turno de salida");
  t(20) = QStringLiteral("Posición de la ventana");
  t(29) = QStringLiteral("Tipo de diseño");
  t(35) = QStringLiteral("Mi puerto");
  t(36) = QStringLiteral("Puesto en la mesa");

  t(51) = QStringLiteral("Sonido");
  t(52) = QStringLiteral("Pausa entre jugadas");
  t(53) = QStringLiteral("  Jugar en red");
  t(54) = QStringLiteral("Mostrar ventana Análisis");
  t(55) = QStringLiteral("Mostrar botón Colorear fichas");
  t(56) = QStringLiteral("Parar también si pasa");
  t(57) = QStringLiteral("Indicador de pensada");
  t(58) = QStringLiteral("Mostrar botón Tutor de juego");
  t(59) = QStringLiteral("Zoom sobre fichas pequeñas");
  t(60) = QStringLiteral("  Imprimir Mesa de juego");
  t(61) = QStringLiteral(" Imprimir Desarrollo de la mano");
  t(62) = QStringLiteral(" Imprimir Análisis de la mano");

  t(71) = QStringLiteral("Antecedentes");
  t(72) = QStringLiteral("Opciones");
  t(73) = QStringLiteral("Conclusiones");
  t(74) = QStringLiteral("Resto de fichas al azar");
  t(75) = QStringLiteral("Cambiar fondo de mesa");

  t(81) = QStringLiteral("Tantos de la partida........:");
  t(82) = QStringLiteral("Fichas por jugador...........:");
  t(83) = QStringLiteral("Remanentes en montón..:");
  t(84) = QStringLiteral("  Ancho en mms. . . . . :");

  t(95) = QStringLiteral("Saturación de color");
  t(96) = QStringLiteral("Velocidad");
}

void llenaColores() {
  // Colours are read as &HBBGGRR. In 0x5050FF the red byte is FF, so the colour is light red.
  ColoresJugadores(1) = 0xFFFF80;  // Oeste, light cyan
  ColoresJugadores(2) = 0x5050FF;  // Norte, light red
  ColoresJugadores(3) = 0x80FF80;  // Este, light green
  ColoresJugadores(4) = 0x80FFFF;  // Sur, light yellow
}

}  // namespace

void InicializaTextos() {
  vb::step(AsignaParejas);
  // A SentidoDelJuego of 1 gives a turn step of +1, and any other value gives -1.
  vb::step([] { IncrementoTurno = static_cast<vb::Integer>(SentidoDelJuego == 1 ? 1 : -1); });
  vb::step(llenaMenuOpciones);
  vb::step(CargaTextosOpciones);
  vb::step(llenaTitulosControles);
  vb::step(FijaLimitesParametros);
  vb::step(llenaColores);

  JugarEnRed = vb::False;
  ModificandoPartida = vb::False;
  // Both match codes start as 12 blanks.
  CodigoNuevo = QString(12, QLatin1Char(' '));
  CodigoOriginal = QString(12, QLatin1Char(' '));
  MensajesRed.redim(1, kLineasChat);
  DialogoAbierto = vb::False;
  GrabadoraEncendida = vb::False;
}
