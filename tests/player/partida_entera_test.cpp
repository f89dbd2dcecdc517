// Whole matches between four computer seats without a window, under each
// set of rules and at each level and character: every hand scored against a
// count of the pips of its own, the result boxes, the finished match
// reloaded from its file, one seed playing the same match twice, and a match
// stopped at a turn and taken up again from its file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "clock.h"
#include "corredor.h"
#include "decision.h"
#include "records_hooks.h"
#include "records_state.h"
#include "game_state.h"
#include "hand_record.h"
#include "mano_puntuada.h"
#include "match_files.h"
#include "partida.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "reglas_partida.h"
#include "settings.h"

namespace prueba {
void PrintTo(const Reglas& r, std::ostream* os) {
  *os << r.modo << "/" << r.jugadores << "/" << r.anotacion << "/" << r.puntosSuman << "/" << r.empate << "/" << r.tantos;
}

}  // namespace prueba

namespace {

using Caja = prueba::CajaMensaje;
using prueba::Reglas;

// One whole match under the rules given; each finished hand is checked
// against a count of its own, and its summary kept.
struct Partida {
  std::vector<Caja> cajas;
  std::vector<ResumenMano> resumenes;
  OpcionesCorredor o;

  Partida(const Reglas& r, const QString& carpeta) {
    o.Semilla = static_cast<std::uint32_t>(r.tantos + r.empate * 10 + r.jugadores * 100 + r.modo * 1000);
    o.Manos = 1000;
    o.Partidas = 1;
    o.CodigoPartida = QStringLiteral("202612130945");
    o.Reglas = [this, r, carpeta] {
      prueba::PoneReglas(r);
      for (int p = 1; p <= 4; ++p) {
        NivelDelJuego(p) = o.Niveles[p];
        CaracterDelJugador(p) = o.Caracteres[p];
      }
      CarpetaDatos = carpeta;
    };
    o.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer) {
      cajas.push_back({t, m, l, b});
    };
    o.AlTerminarMano = [this] {
      prueba::CompruebaManoPuntuada(cajas);
      resumenes.push_back(ResumenesManos(NumeroMano));
    };
  }

  int Cuenta(const QString& titulo) const {
    int n = 0;
    for (const Caja& c : cajas) n += c.titulo == titulo;
    return n;
  }

  // Kept in its file after each hand, as the program keeps it.
  void Graba() {
    o.GrabaPartida = [](const QString& c, vb::Boolean solo) {
      if (solo) {
        GrabaPartida(c, vb::True);
      } else {
        GrabaPartida(c);
      }
    };
  }
};

class PartidaEntera : public ::testing::TestWithParam<Reglas> {};

TEST_P(PartidaEntera, EndsScoredHandByHandAndReloadsFromItsFile) {
  const Reglas& r = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Partida partida(r, dir.path() + "/");
  std::vector<Caja>& cajas = partida.cajas;
  std::vector<ResumenMano>& resumenes = partida.resumenes;
  OpcionesCorredor& o = partida.o;
  partida.Graba();
  const ResultadoCorredor hecho = JuegaManosSinVentana(o);

  EXPECT_EQ(hecho.Partidas, 1);
  EXPECT_FALSE(PartidaEnCurso);
  ASSERT_FALSE(resumenes.empty());
  ASSERT_EQ(partida.Cuenta(QStringLiteral("Final de Partida")), 1);
  EXPECT_EQ(partida.Cuenta(QStringLiteral("Guardar los datos de la partida")), 1);
  // The winner named is the winner of the last hand.
  const ResumenMano ultima = resumenes.back();
  QString final;
  for (const Caja& c : cajas)
    if (c.titulo == QStringLiteral("Final de Partida")) final = c.texto;
  if (r.modo == 1) {
    EXPECT_EQ(final, ultima.ParejaGanadora == 1 ? QStringLiteral("Habéis ganado la partida \r\nJ2 y J4")
                                                : QStringLiteral("Han ganado la partida \r\nJ1 y J3"));
  } else {
    EXPECT_EQ(final, ultima.Ganador == 4 ? QStringLiteral("J4, has ganado la partida.")
                                         : QStringLiteral("Ha ganado la partida J%1").arg(ultima.Ganador));
  }

  // The kept file gives back the same hands and the end of the match.
  const QStringList ficheros = QDir(dir.path()).entryList({QStringLiteral("*.ddt")});
  ASSERT_EQ(ficheros.size(), 1);
  AbrePartida(ficheros.front().left(12));
  EXPECT_EQ(NumeroMano, static_cast<vb::Integer>(resumenes.size()));
  for (int h = 1; h <= NumeroMano; ++h) EXPECT_EQ(ResumenesManos(h), resumenes[h - 1]) << h;
  EXPECT_EQ(ParejaGanadoraPartida, r.modo == 1 ? ultima.ParejaGanadora : ultima.Ganador);
  EXPECT_NE(FechaFinPartida.trimmed(), QString());
  ReiniciaEstado();
}

// Mode, seats, scoring (1 tens), points added (2 the losers' pips), tie rule, target.
INSTANTIATE_TEST_SUITE_P(Reglas, PartidaEntera,
                         ::testing::Values(Reglas{1, 4, 1, 1, 1, 20}, Reglas{1, 4, 2, 2, 2, 60},
                                           Reglas{1, 4, 1, 1, 3, 20}, Reglas{1, 4, 1, 1, 4, 20},
                                           Reglas{1, 4, 1, 2, 5, 15}, Reglas{2, 4, 2, 1, 1, 60},
                                           Reglas{2, 3, 2, 1, 2, 60}, Reglas{2, 2, 1, 1, 3, 15}),
                         [](const ::testing::TestParamInfo<Reglas>& i) {
                           const Reglas& r = i.param;
                           return (r.modo == 1 ? std::string("Parejas") : "Individual" + std::to_string(r.jugadores)) +
                                  (r.anotacion == 1 ? "_Decenas" : "_Unidades") +
                                  (r.puntosSuman == 2 ? "_Perdedores" : "_Todos") + "_Empate" +
                                  std::to_string(r.empate);
                         });

// Every seat at one level, one seat of each character (the fourth "Medio"):
// the match runs to its end, and the same seed plays the same match again.
class PartidaPorNivel : public ::testing::TestWithParam<int> {};

TEST_P(PartidaPorNivel, EveryCharacterPlaysAWholeMatchAndASeedPlaysItAlikeTwice) {
  const vb::Integer nivel = static_cast<vb::Integer>(GetParam());
  ResultadoCorredor hechos[2];
  std::vector<ResumenMano> resumenes[2];
  for (int vez = 0; vez < 2; ++vez) {
    Partida partida({1, 4, 2, 1, 1, 200}, QString());
    partida.o.Semilla = static_cast<std::uint32_t>(70 + nivel);
    partida.o.Niveles = {0, nivel, nivel, nivel, nivel};
    partida.o.Caracteres = {0, 1, 2, 3, 2};
    hechos[vez] = JuegaManosSinVentana(partida.o);
    EXPECT_EQ(hechos[vez].Partidas, 1);
    EXPECT_EQ(partida.Cuenta(QStringLiteral("Final de Partida")), 1);
    resumenes[vez] = partida.resumenes;
  }
  ASSERT_GE(resumenes[0].size(), 3u);
  EXPECT_EQ(hechos[0].Firma, hechos[1].Firma);
  EXPECT_EQ(hechos[0].Jugadas, hechos[1].Jugadas);
  EXPECT_EQ(resumenes[0], resumenes[1]);
  ReiniciaEstado();
}

INSTANTIATE_TEST_SUITE_P(Niveles, PartidaPorNivel, ::testing::Values(0, 50, 85, 100),
                         [](const ::testing::TestParamInfo<int>& i) { return "Nivel" + std::to_string(i.param); });

// The program is left while a computer seat pauses: the match is saved as it
// stands. Taken up again from its file, it finishes as the same match played
// without the stop.
TEST(PartidaParada, AMatchStoppedAtATurnFinishesAsAnUninterruptedOne) {
  const Reglas reglas{1, 4, 2, 1, 2, 100};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString carpeta = dir.path() + "/";
  // Each hand dealt from a seed of its own, so a resumed hand is dealt alike.
  const auto siembra = [] { platform::seedRandom(static_cast<std::uint32_t>(7000 + NumeroMano)); };

  Partida seguida(reglas, carpeta);
  seguida.o.Siembra = siembra;
  JuegaManosSinVentana(seguida.o);
  ASSERT_GE(seguida.resumenes.size(), 2u);

  for (int parada : {3, 17, 40}) {
    SCOPED_TRACE(parada);
    Partida parte(reglas, carpeta);
    parte.o.Siembra = siembra;
    parte.Graba();
    int pausas = 0;
    parte.o.Espera = [&](vb::Integer ms) {
      if (ms == 500 && ++pausas == parada) {
        GrabaPartida(CodigoPartida);
        PartidaEnCurso = vb::False;
      }
    };
    JuegaManosSinVentana(parte.o);
    const QString codigo = CodigoPartida;
    ASSERT_GE(pausas, parada) << "the match ended before the stop";
    ASSERT_TRUE(QFile::exists(carpeta + codigo + ".ddt"));

    Partida resto(reglas, carpeta);
    resto.o.Siembra = siembra;
    resto.Graba();
    resto.o.Entrada = [codigo] {
      AbrePartida(codigo);
      ReanudaJuego();
    };
    JuegaManosSinVentana(resto.o);
    // The hands before the stop were checked in the first run; those after it in this one.
    std::vector<ResumenMano> todas;
    for (std::size_t h = 0; h + resto.resumenes.size() < seguida.resumenes.size(); ++h)
      todas.push_back(seguida.resumenes[h]);
    todas.insert(todas.end(), resto.resumenes.begin(), resto.resumenes.end());
    EXPECT_EQ(todas, seguida.resumenes);
    EXPECT_EQ(resto.Cuenta(QStringLiteral("Final de Partida")), 1);
    EXPECT_FALSE(PartidaEnCurso);
  }
  ReiniciaEstado();
}

// The disk is full at the end of some hands of a whole match and has room
// again at the next: each hand whose save failed goes with the next save that
// works, so the finished match reads back hand by hand, as the history reads
// it, with the points it was played with.
TEST(PartidaDiscoLleno, EveryHandReadsBackOnceThereIsRoomAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Partida partida({1, 4, 2, 1, 1, 200}, dir.path() + "/");
  partida.o.Semilla = 41;
  bool lleno = false;
  HooksRegistros.FalloEscritura = [&](const QString&) { return lleno ? ENOSPC : 0; };
  partida.o.GrabaPartida = [&](const QString& c, vb::Boolean solo) {
    // Full at the end of the first hand and of the third and fourth.
    lleno = !solo && (NumeroMano == 1 || NumeroMano == 3 || NumeroMano == 4);
    if (solo) {
      GrabaPartida(c, vb::True);
    } else {
      GrabaPartida(c);
    }
  };
  JuegaManosSinVentana(partida.o);
  ReiniciaHooksRegistros();
  ASSERT_GE(partida.resumenes.size(), 5u);
  EXPECT_EQ(partida.Cuenta(QStringLiteral("Disco lleno")), 2);

  AbrePartida(partida.o.CodigoPartida);
  EXPECT_EQ(NumeroMano, static_cast<vb::Integer>(partida.resumenes.size()));
  platform::RecordFile fichero(3730);
  ASSERT_TRUE(fichero.open(dir.path() + "/" + partida.o.CodigoPartida + ".ddt", platform::RecordFile::Mode::ReadOnly));
  for (int h = 1; h <= NumeroMano; ++h) {
    EXPECT_EQ(ResumenesManos(h), partida.resumenes[static_cast<std::size_t>(h - 1)]) << h;
    EXPECT_TRUE(LeeDatosMano(static_cast<vb::Integer>(h), fichero)) << h;
  }
  ReiniciaEstado();
}

// Each deciding analysis is made again for a seat played by hand with every
// section of the analysis ticked: the real dispatcher takes the prose, the
// conclusions end with their tail and the order of preference, and the
// prose never changes a play.
TEST(PartidaConTutor, TheConclusionsReachTheTextAndNeverChangeThePlay) {
  OpcionesCorredor o;
  o.Semilla = 31;
  o.Manos = 6;
  const std::uint64_t sinTutor = JuegaManosSinVentana(o).Firma;

  int conOrden = 0, explicadas = 0;
  std::vector<std::string> faltas;
  o.AlAnalizar = [&] {
    const vb::Integer J = JugadorEnTurno;
    const vb::Integer a = MovimientoElegido.A, b = MovimientoElegido.B, lado = MovimientoElegido.Lado;
    const vb::Integer control = ControlDelJuego(J);
    ControlDelJuego(J) = 1;
    HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
    const bool aconseja = PuedeAconsejar();
    AnalizaJugada();
    HooksAnalisis.ValorSeccionAnalisis = nullptr;
    ControlDelJuego(J) = control;
    if (MovimientoElegido.A != a || MovimientoElegido.B != b || MovimientoElegido.Lado != lado)
      faltas.push_back("play " + std::to_string(NumeroJugada) + ": another play when explained");
    if (!aconseja || NumeroJugada < 2 || NumeroJugadasPosibles < 1) return;
    ++explicadas;
    if (!TextoAnalisis.endsWith(QStringLiteral("\r\n\r\n")))
      faltas.push_back("play " + std::to_string(NumeroJugada) + ": no tail");
    const QString orden = QStringLiteral("  Orden de preferencia: %1/%2").arg(a).arg(b);
    if (NumeroJugadasPosibles > 2) {
      ++conOrden;
      if (!TextoAnalisis.contains(orden)) faltas.push_back("play " + std::to_string(NumeroJugada) + ": no order");
    }
  };
  EXPECT_EQ(JuegaManosSinVentana(o).Firma, sinTutor);
  EXPECT_TRUE(faltas.empty()) << faltas.front();
  EXPECT_GT(explicadas, 6 * 10);
  EXPECT_GT(conOrden, 0);
  ReiniciaHooksAnalisis();
  ReiniciaEstado();
}

}  // namespace
