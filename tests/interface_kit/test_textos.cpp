/*
 * Checks what the game's text and limit routines leave in the shared global state: the control
 * captions, the menu, tile, month and seat-colour tables, the selector lists that change with the
 * game mode, the partner and pair mapping, and the spin-box ranges and values for tiles, reserve,
 * points and print width. The fixture's ajustes stands in for a loaded settings file and match.
 * InicializaTextos, CargaTextosOpciones, FijaLimitesParametros or FijaParametroNumerico then run
 * on that state, and the tests read the tables back. Each test starts and ends from
 * ReiniciaEstado, so no global set here reaches another test.
 */
#include "cp1252.h"
#include "game_state.h"
#include "opciones.h"
#include "settings.h"
#include "settings_table.h"
#include "textos.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Builds the expected texts from UTF-8 literals, so accented captions such as "Análisis" compare
// exactly with the tables.
QString u(const char* s) { return QString::fromUtf8(s); }

class TextosTest : public ::testing::Test {
 protected:
  // Clearing in both SetUp and TearDown keeps state from flowing into or out of any test, whatever
  // order gtest runs them in.
  void SetUp() override { limpia(); }
  void TearDown() override { limpia(); }
  static void limpia() {
    ReiniciaEstado();
    // One test installs a hook that captures its locals by reference, so the hook must be dropped
    // before that test's frame is gone.
    RedibujaSpinRemanentes = nullptr;
  }
  // The settings as they stand after the settings file and a match were loaded.
  static void ajustes(int modo, int jugadores, int fichas) {
    // SentidoDelJuego is fixed at 1 so the turn step is +1 unless a test sets it after this call.
    ModoDeJuego = static_cast<vb::Integer>(modo);
    NumeroJugadores = static_cast<vb::Integer>(jugadores);
    FichasPorJugador = static_cast<vb::Integer>(fichas);
    SentidoDelJuego = 1;
  }
};

TEST_F(TextosTest, ControlCaptionsByNumberExactlyWithTheirBlanks) {
  // Leading blanks, as in 53, 60 to 62 and 84, are part of the captions and are compared exactly.
  std::map<int, QString> esperado = {
      {1, u("Modo de juego en red")},
      {2, u("Fichas visibles ya jugadas")},
      {3, u("Sentido del juego")},
      {5, u("Lista de jugadas")},
      {6, u("Jugador con N dobles")},
      {7, u("Sistema de reparto")},
      {8, u("Primera mano de la partida")},
      {9, u("Sistema de anotación")},
      {10, u("Puntos que se suman")},
      {15, u("Modo de juego")},
      {16, u("Pareja que se anota los tantos")},
      {17, u("Ganador si hay empate")},
      {18, u("En caso de empate sale")},
      {19, u("Turno de salida")},
      {20, u("Posición de la ventana")},
      {29, u("Tipo de diseño")},
      {35, u("Mi puerto")},
      {36, u("Puesto en la mesa")},
      {51, u("Sonido")},
      {52, u("Pausa entre jugadas")},
      {53, u("  Jugar en red")},
      {54, u("Mostrar ventana Análisis")},
      {55, u("Mostrar botón Colorear fichas")},
      {56, u("Parar también si pasa")},
      {57, u("Indicador de pensada")},
      {58, u("Mostrar botón Tutor de juego")},
      {59, u("Zoom sobre fichas pequeñas")},
      {60, u("  Imprimir Mesa de juego")},
      {61, u(" Imprimir Desarrollo de la mano")},
      {62, u(" Imprimir Análisis de la mano")},
      {71, u("Antecedentes")},
      {72, u("Opciones")},
      {73, u("Conclusiones")},
      {74, u("Resto de fichas al azar")},
      {75, u("Cambiar fondo de mesa")},
      {81, u("Tantos de la partida........:")},
      {82, u("Fichas por jugador...........:")},
      {83, u("Remanentes en montón..:")},
      {84, u("  Ancho en mms. . . . . :")},
      {95, u("Saturación de color")},
      {96, u("Velocidad")},
  };
  // Adds the per-seat captions: p from 1 to 4 fills 11 to 14, 21 to 24, 25 to 28, 31 to 34 and 91
  // to 94.
  for (int p = 1; p <= 4; ++p) {
    esperado[10 + p] = u("Estado del jugador");
    esperado[20 + p] = u("Fichas del jugador");
    esperado[24 + p] = u("Control del juego");
    esperado[30 + p] = u("Carácter del jugador");
    esperado[90 + p] = u("Nivel del juego");
  }

  InicializaTextos();

  // The bounds are asserted first, so the loop's indexing of 0 to 99 stays inside the array.
  ASSERT_EQ(TitulosControles.lbound(), 0);
  ASSERT_EQ(TitulosControles.ubound(), 99);
  for (int id = 0; id <= 99; ++id) {
    auto it = esperado.find(id);
    // Unused numbers (0, 4, 30, 37..50, ...) stay empty strings.
    EXPECT_EQ(TitulosControles(id), it == esperado.end() ? QString() : it->second) << "IdControl " << id;
  }
}

TEST_F(TextosTest, NameTablesMenuAndSeatColours) {
  InicializaTextos();

  // Index 0 and indices 7 to 10 of the menu table are expected to be empty.
  const std::vector<QString> menu = {QString(),
                                     u("Guardar esta partida"),
                                     u("Imprimir pantalla + datos"),
                                     u("Ordenar fichas manual"),
                                     u("Ordenar fichas automático"),
                                     u("Girar fichas"),
                                     u("Intercambiar fichas"),
                                     QString(), QString(), QString(), QString()};
  ASSERT_EQ(TextosMenuOpciones.ubound(), 10);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(TextosMenuOpciones(i), menu[i]) << i;

  // Both name tables are indexed by pip value, from 0 for the blank to 6.
  const char* numeros[] = {"blanca", "uno", "dos", "tres", "cuatro", "cinco", "seis"};
  const char* palos[] = {"blancas", "unos", "doses", "treses", "cuatros", "cincos", "seises"};
  ASSERT_EQ(NombresNumeros.ubound(), 6);
  ASSERT_EQ(NombresPalos.ubound(), 6);
  for (int v = 0; v <= 6; ++v) {
    EXPECT_EQ(NombresNumeros(v), u(numeros[v]));
    EXPECT_EQ(NombresPalos(v), u(palos[v]));
  }

  // Index 0 is empty, so a month number indexes its name directly.
  const char* meses[] = {"", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                         "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  ASSERT_EQ(NombresMeses.ubound(), 12);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(NombresMeses(m), u(meses[m])) << m;

  // &HBBGGRR: Oeste light cyan, Norte light red, Este light green, Sur light yellow.
  const vb::Long colores[] = {0, 0xFFFF80, 0x5050FF, 0x80FF80, 0x80FFFF};
  // Index 0 holds no seat and is expected to be 0.
  ASSERT_EQ(ColoresJugadores.ubound(), 4);
  for (int p = 0; p <= 4; ++p) EXPECT_EQ(ColoresJugadores(p), colores[p]) << p;
}

TEST_F(TextosTest, PartnersPairsAndDirectionOfPlay) {
  // Direction 1 must give a turn step of +1 and direction 2 a step of -1; each pass starts from a
  // reset state.
  for (auto [sentido, paso] : {std::pair{1, 1}, std::pair{2, -1}}) {
    ReiniciaEstado();
    SentidoDelJuego = static_cast<vb::Integer>(sentido);
    InicializaTextos();
    EXPECT_EQ(IncrementoTurno, paso) << "SentidoDelJuego " << sentido;
  }
  // Seats 1 and 3 are partners and so are 2 and 4; seats 2 and 4 form pair 1, and seats 1 and 3
  // pair 2. The loop also checks that the mapping is its own inverse and that partners share a
  // pair.
  const int companero[] = {0, 3, 4, 1, 2};
  const int pareja[] = {0, 2, 1, 2, 1};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(Companero(p), companero[p]);
    EXPECT_EQ(ParejaJugador(p), pareja[p]);
    EXPECT_EQ(Companero(Companero(p)), p);
    EXPECT_EQ(ParejaJugador(Companero(p)), ParejaJugador(p));
  }
}

TEST_F(TextosTest, SecondCallEmptiesChatResetsFlagsAndFollowsLoadedSettings) {
  ajustes(1, 4, 7);
  InicializaTextos();

  // What a session changes between the two calls.
  MensajesRed.redimPreserve(60);
  MensajesRed(1) = u("Hola");
  MensajesRed(60) = u("Adiós");
  JugarEnRed = vb::True;
  ModificandoPartida = vb::True;
  DialogoAbierto = vb::True;
  GrabadoraEncendida = vb::True;
  CodigoNuevo = u("202401011200");
  CodigoOriginal = u("202312312359");
  // The second call must follow these newer settings: individual mode with 3 players of 7 tiles.
  ajustes(2, 3, 7);
  SentidoDelJuego = 2;

  InicializaTextos();

  // The chat grown to 60 entries must come back as 1 to 50 and empty.
  ASSERT_EQ(MensajesRed.lbound(), 1);
  ASSERT_EQ(MensajesRed.ubound(), 50);
  for (int i = 1; i <= 50; ++i) EXPECT_TRUE(MensajesRed(i).isEmpty()) << i;
  EXPECT_EQ(JugarEnRed, vb::False);
  EXPECT_EQ(ModificandoPartida, vb::False);
  EXPECT_EQ(DialogoAbierto, vb::False);
  EXPECT_EQ(GrabadoraEncendida, vb::False);
  // The codes are reset to twelve blanks, not to an empty string.
  EXPECT_EQ(CodigoNuevo, QString(12, ' '));
  EXPECT_EQ(CodigoOriginal, QString(12, ' '));
  EXPECT_EQ(IncrementoTurno, -1);
  // Row 17 must now hold the individual-mode list, and the limits must match the three-player case
  // in the spin-limit test.
  EXPECT_EQ(TextosOpciones(17, 2).trimmed(), u("El jugador que salió"));
  EXPECT_EQ(RangosParametros(82).Maximo, 9.0f);
  EXPECT_EQ(RangosParametros(83).Maximo, 7.0f);
}

// Expected selector lists; lists 17 and 19 depend on the mode.
std::map<int, std::vector<const char*>> listasEsperadas(bool parejas) {
  // Entries are listed from value 1; value 0 and any value past a list's end are expected blank.
  std::map<int, std::vector<const char*>> l = {
      {1, {"Administrador", "Cliente"}},
      {2, {"Desaparecen", "Cambian de color"}},
      {3, {"Directo", "Inverso"}},
      {5, {"Siempre visible", "Al conectar grabadora"}},
      {6, {"Debe jugar con sus fichas", "Puede cambiar con 4 dobles", "Puede cambiar con 5 dobles",
           "Puede cambiar con 6 dobles"}},
      {7, {"Manual", "Aleatorio"}},
      {8, {"Se sale con el Seis Doble", "Se sortea el jugador que sale", "El Seis Doble elige ficha"}},
      {9, {"Por decenas", "Por unidades"}},
      {10, {"De todos los jugadores", "De la pareja perdedora"}},
      {15, {"Parejas", "Individual"}},
      {16, {"La pareja ganadora", "La pareja perdedora"}},
      {18, {"El mismo jugador", "Se pasa el turno"}},
      {20, {"Ajustarla manualmente", "Ajuste automático"}},
      {28, {"Manual", "Automático"}},
      {29, {"Aplicar el color plano seleccionado", "Aplicar el material seleccionado",
            "Matizar el material con un color plano"}},
      {35, {"49921", "49922", "49923"}},
  };
  for (int p = 1; p <= 4; ++p) {
    l[10 + p] = {"Activado", "Desactivado"};
    l[20 + p] = {"Ocultas", "Visibles"};
    l[30 + p] = {"Conservador", "Medio", "Agresivo"};
    // Rows 25 to 27 get three choices, while row 28 keeps the two-entry list from the initializer
    // above.
    if (p < 4) l[24 + p] = {"Manual", "Automático", "Remoto"};
  }
  if (parejas) {
    l[17] = {"Nadie se anota los puntos", "La pareja que salió", "La pareja que cerró", "La pareja que no salió",
             "La pareja que no cerró"};
    l[19] = {"Turno rotatorio", "Elegir en cada juego", "Jugador ganador", "Pareja ganadora", "Pareja perdedora"};
  } else {
    l[17] = {"Nadie se anota los puntos", "El jugador que salió", "El jugador que cerró"};
    l[19] = {"Turno rotatorio", "Elegir en cada juego", "Jugador ganador"};
  }
  return l;
}

// Values a selector cycles over: up to the first blank entry after 1.
int valoresSelector(int id) {
  // Counts from value 1 up to at most 6 and stops at the first entry that is blank once its
  // padding is trimmed. Example: row 17 in individual mode holds 3 texts, so the count is 3.
  int n = 0;
  while (n + 1 <= 6 && !TextosOpciones(id, n + 1).trimmed().isEmpty()) ++n;
  return n;
}

TEST_F(TextosTest, OptionTextsFollowTheModeAndArePaddedFields) {
  // Mode 0 expects the same lists as mode 2, since only mode 1 selects the pairs lists.
  for (int modo : {1, 2, 0}) {
    SCOPED_TRACE(modo);
    // Leftovers from an earlier fill or from the network code (row 36) must go.
    for (int id = 1; id <= 36; ++id)
      for (int v = 0; v <= 6; ++v) TextosOpciones(id, v) = u("x");
    ModoDeJuego = static_cast<vb::Integer>(modo);
    CargaTextosOpciones();

    const auto listas = listasEsperadas(modo == 1);
    for (int id = 0; id <= 36; ++id) {
      const auto it = listas.find(id);
      for (int v = 0; v <= 6; ++v) {
        QString texto;
        // Each cell, blank or not, must be padded with spaces to exactly kLargoTextoOpcion
        // characters.
        if (it != listas.end() && v >= 1 && v <= static_cast<int>(it->second.size())) texto = u(it->second[v - 1]);
        EXPECT_EQ(TextosOpciones(id, v), texto.leftJustified(kLargoTextoOpcion, ' '))
            << "IdControl " << id << " value " << v;
      }
    }
    EXPECT_EQ(valoresSelector(17), modo == 1 ? 5 : 3);
    EXPECT_EQ(valoresSelector(19), modo == 1 ? 5 : 3);
    EXPECT_EQ(valoresSelector(28), 2);  // the local seat cannot be remote
    EXPECT_EQ(valoresSelector(36), 0);
  }
}

TEST_F(TextosTest, SpinLimitsFollowPlayersAndTilesPerPlayer) {
  struct Caso {
    int jugadores, fichas;
    float maxFichas, maxRemanentes;
  };
  // The cases fit a tile maximum of 28 divided by players, rounded down, and a reserve maximum of
  // 28 minus players times tiles. Example: 3 players with 9 tiles gives 9 and 28 - 27 = 1.
  const Caso casos[] = {{4, 7, 7, 0}, {3, 7, 9, 7}, {2, 14, 14, 0}, {2, 7, 14, 14}, {3, 9, 9, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.jugadores << " players, " << c.fichas << " tiles");
    ajustes(1, c.jugadores, c.fichas);
    FijaLimitesParametros();
    // Only ids 81 to 84 get ranges, and only 82 and 83 depend on players and tiles.
    EXPECT_EQ(RangosParametros(81), (RangoParametro{5, 995, 5, u("&&@"), 0}));
    EXPECT_EQ(RangosParametros(82), (RangoParametro{7, c.maxFichas, 1, u("&@"), 0}));
    EXPECT_EQ(RangosParametros(83), (RangoParametro{0, c.maxRemanentes, 1, u("&@"), 0}));
    EXPECT_EQ(RangosParametros(84), (RangoParametro{100, 190, 5, u("##0"), 0}));
  }
  // Every other id must keep a default-built range.
  for (int id = 0; id <= 99; ++id) {
    if (id >= 81 && id <= 84) continue;
    EXPECT_EQ(RangosParametros(id), RangoParametro{}) << id;
  }
}

TEST_F(TextosTest, NoPlayersYetSkipsOnlyTheTileLimit) {
  // At the first start-up call the settings are not loaded: no players yet.
  ajustes(1, 4, 7);
  // Sets 82 to 7..7 first, so the check below can see that a call with no players leaves that
  // maximum as it was.
  FijaLimitesParametros();
  NumeroJugadores = 0;

  InicializaTextos();

  EXPECT_EQ(RangosParametros(82), (RangoParametro{7, 7, 1, u("&@"), 0}));  // maximum kept
  // With no players the reserve maximum is 28 - 0 × 7 = 28.
  EXPECT_EQ(RangosParametros(83).Maximo, 28.0f);
  EXPECT_EQ(RangosParametros(84).Formato, u("##0"));
  EXPECT_EQ(NombresMeses(12), u("Diciembre"));
  EXPECT_EQ(MensajesRed.ubound(), 50);
}

TEST_F(TextosTest, SpinNumbersReachTheirSettingsRoundedHalfToEven) {
  struct Caso {
    int parametro;
    double valor;
    vb::Integer* ajuste;
    int esperado;
  };
  // For 81, 15.5 rounds to 16 and then falls to 15. For 84, 187.5 rounds to 188 and stays there,
  // so only 81 drops to its step here.
  const Caso casos[] = {
      // A target then falls to its step: 14.5 is 14, then 10.
      {81, 14.5, &TantosDeLaPartida, 10}, {81, 15.5, &TantosDeLaPartida, 15},
      {83, 2.4, &RemanentesEnMonton, 2},  {84, 187.5, &AnchoImpresion, 188},
      {84, 100.5, &AnchoImpresion, 100},
  };
  for (const Caso& c : casos) {
    FijaParametroNumerico(static_cast<vb::Integer>(c.parametro), c.valor);
    EXPECT_EQ(*c.ajuste, c.esperado) << c.parametro << " <- " << c.valor;
  }

  // Known values, so the calls below can be shown to change none of these four settings.
  TantosDeLaPartida = 100;
  RemanentesEnMonton = 3;
  AnchoImpresion = 150;
  FichasPorJugador = 7;
  // Ids that have no setting must leave all four untouched.
  for (int otro : {0, 80, 85, 96}) FijaParametroNumerico(static_cast<vb::Integer>(otro), 50);
  // A number beyond 16 bits is a fault of the caller's step, never a wrapped value.
  EXPECT_THROW(FijaParametroNumerico(81, 40000), vb::Error);
  EXPECT_EQ(TantosDeLaPartida, 100);
  EXPECT_EQ(RemanentesEnMonton, 3);
  EXPECT_EQ(AnchoImpresion, 150);
  EXPECT_EQ(FichasPorJugador, 7);
}

TEST_F(TextosTest, NewTileCountBoundsTheReserveAndRedrawsItsSpinBox) {
  // Records how many times the hook runs and what reserve it sees when it does.
  int redibujos = 0;
  int remanentesAlRedibujar = -1;
  RedibujaSpinRemanentes = [&] {
    ++redibujos;
    remanentesAlRedibujar = RemanentesEnMonton;
  };

  // With 3 players, moving from 7 to 9 tiles makes the reserve maximum 28 - 27 = 1. The reserve of
  // 5 is cut to 1 before the hook runs, so the hook sees 1.
  ajustes(1, 3, 7);
  RemanentesEnMonton = 5;
  FijaParametroNumerico(82, 9);
  EXPECT_EQ(FichasPorJugador, 9);
  EXPECT_EQ(RemanentesEnMonton, 1);
  EXPECT_EQ(RangosParametros(83).Maximo, 1.0f);
  EXPECT_EQ(redibujos, 1);
  EXPECT_EQ(remanentesAlRedibujar, 1);

  // A reserve within the new limit stays.
  RemanentesEnMonton = 0;
  // With 8 tiles the maximum is 28 - 24 = 4; the reserve of 0 already fits, yet the hook still
  // runs a second time.
  FijaParametroNumerico(82, 8);
  EXPECT_EQ(RemanentesEnMonton, 0);
  EXPECT_EQ(RangosParametros(83).Maximo, 4.0f);
  EXPECT_EQ(redibujos, 2);
}

// Each setting control of the kit has its row in the settings table, and the
// values that row starts with or repairs to are values its selector offers.
TEST_F(TextosTest, EverySettingControlHasItsRowAndOffersItsValues) {
  ajustes(1, 4, 7);
  InicializaTextos();
  // A control has a settings row exactly when it is a selector, boolean, spin or slider control
  // and has a caption.
  for (int id = 1; id <= 99; ++id) {
    const TipoControl tipo = TipoDeControl(id);
    const bool ajuste = tipo == TipoControl::Selector || tipo == TipoControl::Buleano || tipo == TipoControl::Spin ||
                        tipo == TipoControl::Potenciometro;
    EXPECT_EQ(AjusteDeControl(id) != nullptr, ajuste && !TitulosControles(id).isEmpty()) << "IdControl " << id;
  }
  // Both modes are checked because lists 17 and 19 differ in length between them.
  for (int modo : {1, 2}) {
    ModoDeJuego = static_cast<vb::Integer>(modo);
    CargaTextosOpciones();
    for (const Ajuste& a : TablaAjustes()) {
      // The free seats for a network player are written when one comes in.
      if (a.limites.tipo != LimitesAjuste::Opciones || a.IdControl == 36) continue;
      const int valores = valoresSelector(a.IdControl);
      SCOPED_TRACE(testing::Message() << a.nombre << ", mode " << modo << ", " << valores << " values");
      EXPECT_GE(valores, 2);
      // The default value and a substitute repair value must each be within the count of texts the
      // selector offers.
      EXPECT_LE(a.defecto, valores);
      if (a.reparacion.tipo == ReparacionAjuste::Sustituye) {
        EXPECT_LE(a.reparacion.valor, valores);
      }
    }
  }
}

TEST_F(TextosTest, EveryTextSurvivesWindows1252) {
  ajustes(1, 4, 7);
  InicializaTextos();
  std::vector<QString> textos;
  for (int id = 0; id <= 99; ++id) textos.push_back(TitulosControles(id));
  for (int i = 0; i <= 10; ++i) textos.push_back(TextosMenuOpciones(i));
  for (int v = 0; v <= 6; ++v) {
    textos.push_back(NombresNumeros(v));
    textos.push_back(NombresPalos(v));
  }
  for (int m = 0; m <= 12; ++m) textos.push_back(NombresMeses(m));
  // Option texts are gathered in both modes, since each mode writes different lists.
  for (int modo : {1, 2}) {
    ModoDeJuego = static_cast<vb::Integer>(modo);
    CargaTextosOpciones();
    for (int id = 0; id <= 36; ++id)
      for (int v = 0; v <= 6; ++v) textos.push_back(TextosOpciones(id, v));
  }
  for (const QString& t : textos) {
    const QByteArray bytes = platform::toCp1252(t);
    // Equal lengths mean every character maps to a single Windows-1252 byte, and the round trip
    // must give back the same text.
    EXPECT_EQ(bytes.size(), t.size()) << t.toStdString();
    EXPECT_EQ(platform::fromCp1252(bytes), t) << t.toStdString();
  }
}

}  // namespace
