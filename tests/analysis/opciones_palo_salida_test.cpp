// The options on the leader's lead suit (356, 357): the subject, the suits
// and the family of 356, the reason of 357 with the held tiles before the
// played ones, and a sweep over the faces, the die bands and the leads.

#include "mesa_opciones.h"

namespace {

using namespace prueba;

// --- 356 and 357 ---

struct Repite {
  const char* caso;
  bool tercera;           // the partner led (play 3), else an opponent (play 4)
  int s1, s2, r1, r2;     // the lead and PalosReferencia
  int b, otro;            // the candidate's open face and the other end
  const char* esperado;
  int sabe = 2;           // what the seat in turn knows of the leader's tile: 2 may hold it, 3 holds it
};

// The lead suit the tile would join: the first reference suit, else the second.
int r(const Repite& c) { return c.r1 != 99 ? c.r1 : c.r2; }

TEST(OpcionesPaloSalida, LeaderMayRepeatOrSquare) {
  const Repite casos[] = {
      {"one suit showing at the other end: squaring", true, 5, 2, 5, 99, 0, 5,
       " Permitiría que tu compañero pudiera igualar el juego a cincos, uno de sus palos de salida, si tuviera el "
       "0/5."},
      {"two suits: repeating", false, 6, 2, 6, 2, 0, 4,
       " Permitiría que el jugador que salió pudiera repetir el juego a seises y a doses, sus palos de salida."},
      {"two suits, one at the other end: still repeating", false, 6, 2, 6, 2, 0, 6,
       " Permitiría que el jugador que salió pudiera repetir el juego a seises y a doses, sus palos de salida."},
      {"the second suit alone", true, 6, 2, 99, 2, 0, 4,
       " Permitiría que tu compañero pudiera repetir el juego a doses, uno de sus palos de salida, si tuviera el "
       "0/2."},
      {"a double lead: its one suit", true, 4, 4, 4, 99, 0, 3,
       " Permitiría que tu compañero pudiera repetir el juego a cuatros, su palo de salida, si tuviera el 0/4."},
      {"squaring, face 3: no suit list", true, 5, 2, 5, 99, 3, 5,
       " Con esta ficha, tu compañero podría igualar las dos puntas a uno de sus palos de salida, si tuviera el "
       "3/5."},
      {"squaring, face 4: no tile clause", true, 5, 2, 5, 99, 4, 5,
       " Tu compañero tendría la posibilidad de igualar a uno de sus palos de salida, a cincos."},
      {"repeating, face 4: the suits in brackets", false, 6, 2, 6, 2, 4, 3,
       " El jugador que salió podría salir de nuevo a sus palos de salida (a seises y a doses)."},
      {"face 6 after 'a': contracted", false, 6, 2, 6, 99, 6, 3,
       " Permitiría al jugador que salió volver a abrir el juego a seises, uno de sus palos de salida, si tuviera "
       "el 6/6."},
      {"the tile known to be the leader's: no hedge", true, 5, 2, 5, 99, 0, 5,
       " Permitiría que tu compañero pudiera igualar el juego a cincos, uno de sus palos de salida, con el 0/5, "
       "que tiene.",
       3},
      {"the tile known not to be the leader's: not named", true, 5, 2, 5, 99, 0, 5,
       " Permitiría que tu compañero pudiera igualar el juego a cincos, uno de sus palos de salida.", 0},
  };
  for (const Repite& c : casos) {
    SCOPED_TRACE(c.caso);
    Candidato cand{1, c.b, c.otro};
    if (c.tercera) Tercera(c.s1, c.s2, cand);
    else Cuarta(c.s1, c.s2, cand);
    PalosReferencia(1) = static_cast<vb::Integer>(c.r1);
    PalosReferencia(2) = static_cast<vb::Integer>(c.r2);
    Conocimiento(JugadorSalida, HallaIndiceFicha(static_cast<vb::Integer>(c.b), static_cast<vb::Integer>(r(c))))
        = static_cast<vb::Integer>(c.sabe);
    EXPECT_EQ(Opcion(cod::OpcionSalidorRepite, c.tercera ? 3 : 2), QString::fromUtf8(c.esperado));
  }
}

struct Cierra {
  const char* caso;
  int s1, s2;
  std::set<int> tenidas;  // lead suits whose tile B-s the seat holds
  std::set<int> puestas;  // lead suits whose tile B-s is played
  int dado;
  const char* razon;      // what follows "... de salida" (the first sentence at B = 0)
};

TEST(OpcionesPaloSalida, NoRepeatGivesHeldTilesBeforePlayedOnes) {
  const Cierra casos[] = {
      {"no reason", 5, 3, {}, {}, 0, "."},
      {"one held", 5, 3, {5}, {}, 0, " porque tú tienes el 0/5."},
      {"only the second suit's tile held", 5, 3, {3}, {}, 0, " porque tú tienes el 0/3."},
      {"one played", 5, 3, {}, {3}, 0, " porque ya está puesto el 0/3."},
      {"one held, one played", 5, 3, {5}, {3}, 0, " porque tú tienes el 0/5 y ya está puesto el 0/3."},
      {"both held", 5, 3, {5, 3}, {}, 0, " porque tú tienes el 0/5 y el 0/3."},
      {"both played", 5, 3, {}, {5, 3}, 0, " porque ya está puesto el 0/5 y el 0/3."},
      {"a double lead, held", 4, 4, {4}, {}, 0, " porque eres tú quien tienes el 0/4."},
      {"a double lead, played", 4, 4, {}, {4}, 32, " porque ya se ha jugado el 0/4."},
  };
  for (const Cierra& c : casos) {
    SCOPED_TRACE(c.caso);
    Tercera(c.s1, c.s2, {1, 0, 2});
    for (int s : c.tenidas) respuestas.insert({1, s});
    for (int s : c.puestas) FichaJugada(HallaIndiceFicha(0, static_cast<vb::Integer>(s))) = vb::True;
    DadoMano = static_cast<vb::Integer>(c.dado);
    const QString palos = c.s1 == c.s2 ? QStringLiteral("su palo") : QStringLiteral("ninguno de sus palos");
    EXPECT_EQ(Opcion(cod::OpcionSalidorNoRepite),
              QStringLiteral(" Tu compañero no podría jugar nuevamente por este lado ") + palos +
                  QStringLiteral(" de salida") + QString::fromUtf8(c.razon));
  }
}

TEST(OpcionesPaloSalida, NoRepeatAfterADoubleLeadNeverSaysItsOwnDoubleIsPlayed) {
  // B is the lead's own suit: the tile B-s1 is the double already on the table.
  Cuarta(4, 4, {4, 4, 2});
  FichaJugada(HallaIndiceFicha(4, 4)) = vb::True;
  const QString t = Opcion(cod::OpcionSalidorNoRepite);
  EXPECT_FALSE(t.contains(QStringLiteral("porque"))) << t.toStdString();
  EXPECT_TRUE(t.startsWith(QStringLiteral(" El jugador que salió"))) << t.toStdString();
}

TEST(OpcionesBarrido, LeadSuitBodiesOverFacesDiceAndLeads) {
  // A mixed lead, a double lead and one with the blank; the partner's pass turns with the die.
  const std::pair<int, int> salidas[] = {{5, 3}, {4, 4}, {0, 2}};
  for (const auto& salida : salidas)
    for (int b = 0; b <= 6; ++b)
      for (int dado : kDados) {
        const int s1 = salida.first, s2 = salida.second;
        const bool pasa = dado % 2 == 0;
        const std::string donde = "lead " + std::to_string(s1) + "/" + std::to_string(s2) + " B " +
                                  std::to_string(b) + " die " + std::to_string(dado);
        auto prepara = [&](Candidato c) {
          Cuarta(s1, s2, c, pasa);
          DadoMano = static_cast<vb::Integer>(dado);
        };
        // 356 with one and two reference suits, squaring or not, led by the partner or an opponent.
        for (int refs = 1; refs <= 2; ++refs)
          for (int otro : {s1, (s1 + 1) % 7})
            for (int lider : {2, 3}) {
              prepara({1, b, otro});
              PalosReferencia(1) = static_cast<vb::Integer>(s1);
              if (refs == 2 && s1 != s2) PalosReferencia(2) = static_cast<vb::Integer>(s2);
              Limpio(356, Opcion(cod::OpcionSalidorRepite, lider), donde + " 356");
            }
        // 357 with nothing, and with every tile held and played.
        for (bool todo : {false, true}) {
          prepara({1, b, 2});
          if (todo)
            for (int s : {s1, s2}) {
              respuestas.insert({1, s});
              FichaJugada(HallaIndiceFicha(static_cast<vb::Integer>(b), static_cast<vb::Integer>(s))) = vb::True;
            }
          Limpio(357, Opcion(cod::OpcionSalidorNoRepite), donde + " 357");
        }
      }
}

}  // namespace
