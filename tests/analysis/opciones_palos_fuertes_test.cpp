// The options on strong suits and doubles (359 to 380) and on the suit a
// mixed tile cuts at the fourth play (388, 392): the pinned first wordings,
// the choices each body makes, and a sweep over the faces, the die bands and
// the hand's shapes.

#include "mesa_opciones.h"

namespace {

using namespace prueba;

// --- 359 to 380 ---

TEST(OpcionesPalosFuertes, StrongSuitByFaceB) {
  // Each pair gives face B and the exact text option 359 must produce when the seat holds four
  // tiles of B. Faces 1, 2, 4 and 5 cover three sentence shapes: faces 2 and 4 share one shape and
  // differ only in the suit name.
  const std::pair<int, const char*> casos[] = {
      {1, " Como tienes 4 unos podrías hacerle daño con este palo fuerte a tu compañero en su segunda jugada."},
      {2, " Tienes 4 doses y con este palo fuerte podrías hacer pasar a tu compañero en su próximo turno."},
      {4, " Tienes 4 cuatros y con este palo fuerte podrías hacer pasar a tu compañero en su próximo turno."},
      {5, " El palo que abre esta ficha podría perjudicar a tu compañero, porque tienes 4 cincos."},
  };
  for (const auto& [b, esperado] : casos) {
    // The candidate 6/B covers the 6 of a 6-3 lead, so B is the face it leaves open. Setting
    // FichasPorPalo(1, b) to 4 supplies the count that the sentence reads back as "Tienes 4 ...".
    Tercera(6, 3, {6, b, 3});
    FichasPorPalo(1, b) = 4;
    EXPECT_EQ(Opcion(cod::OpcionPaloLibreLargoTercera, 4), QString::fromUtf8(esperado));
  }
}

// The count of the double's suit picks both the hedge ("muy pocas", "pocas", "algunas", or none at
// 4) and the reason. At 1 the reason names only the double itself, and at 5 the option returns an
// empty string.
TEST(OpcionesPalosFuertes, HangedDoubleByCount) {
  const std::pair<int, const char*> casos[] = {
      {1, " Tienes muy pocas posibilidades de que te la ahorquen porque tienes sólo esta doble de ese palo."},
      {2, " Tienes pocas posibilidades de que te la ahorquen porque tienes 2 fichas de ese palo."},
      {3, " Tienes algunas posibilidades de que te la ahorquen porque tienes 3 fichas de ese palo."},
      {4, " Tienes posibilidades de que te la ahorquen porque tienes 4 fichas de ese palo."},
      {5, ""},  // never sent with five: nothing to say
  };
  for (const auto& [n, esperado] : casos) {
    // The candidate is the 5/5 with 3 at the other end, so FichasPorPalo(1, 5) is the count the
    // sentence reports.
    Cuarta(6, 3, {5, 5, 3});
    FichasPorPalo(1, 5) = static_cast<vb::Integer>(n);
    EXPECT_EQ(Opcion(cod::OpcionDobleEnRiesgo), QString::fromUtf8(esperado));
  }
}

TEST(OpcionesPalosFuertes, TileOfBothEndsAndThePartnersRepeat) {
  // With 3 showing at the other end, the seat's own 5/3 is the tile that would square both ends at
  // threes, and the expected text names it in brackets.
  Cuarta(6, 3, {5, 5, 3});
  EXPECT_EQ(Opcion(cod::OpcionTieneFichaDePuntas),
            QString::fromUtf8(" Evitaría que los oponentes igualaran a treses porque tienes la ficha que cuadraría "
                              "la cadena a ese palo (5/3)."));
  // The 1/1 goes in with 4 at the other end, so the partner could repeat fours only with the 1/4,
  // and the sentence hedges on it.
  Cuarta(6, 3, {1, 1, 4});
  // Its own blank after the frame's: two blanks before it.
  EXPECT_EQ(Opcion(cod::OpcionCompaneroPuedeRepetir, 4),
            QString::fromUtf8(" Le darías la entrada a tu compañero para que pudiera repetir a cuatros, "
                              "palo que jugó anteriormente, si tuviera el 1/4."));
  // The partner known to hold the tile: no hedge.
  Cuarta(6, 3, {1, 1, 4});
  // A knowledge value of 3 means the tile is held. Setting it for the partner of the seat in turn
  // on the 1/4 drops "si tuviera" and switches to the "que tiene" wording.
  Conocimiento(Companero(JugadorEnTurno), HallaIndiceFicha(1, 4)) = 3;
  EXPECT_EQ(Opcion(cod::OpcionCompaneroPuedeRepetir, 4),
            QString::fromUtf8("  Le darías la entrada a tu compañero para que repitiera a cuatros, el palo que jugó "
                              "antes, con el 1/4, que tiene."));
}

// The candidate 0 over the 6 of a 6-3 lead leaves the double of the blank alone. The die and face
// B choose the wording.
TEST(OpcionesPalosFuertes, DoubleLeftAloneByDieWithTheBlankAgreeing) {
  Cuarta(6, 3, {6, 0, 3});
  // Die 24 picks the wording that names the suit ("del palo de blancas") before the double.
  DadoMano = 24;
  EXPECT_EQ(Opcion(cod::OpcionDobleLibreQuedaSolo),
            QString::fromUtf8(" Si la juegas, del palo de blancas te quedarías sólo con la doble."));
  // Die 25 picks the other wording, which names the double by its face.
  DadoMano = 25;
  EXPECT_EQ(Opcion(cod::OpcionDobleLibreQuedaSolo),
            QString::fromUtf8(" Si la juegas, te quedarías sólo con la blanca doble de ese palo."));
  // The die stays at 25, so only the face changes. The blank takes the feminine "la blanca doble",
  // while face 2 gives "el dos doble".
  FichaAnalizadaB = 2;
  EXPECT_EQ(Opcion(cod::OpcionDobleLibreQuedaSolo),
            QString::fromUtf8(" Si la juegas, te quedarías sólo con el dos doble de ese palo."));
}

// --- 388 ---

TEST(OpcionesCorte, PartnersOtherEndCutPhraseAndItsClauses) {
  // One row of option 388. Seat 2 in p1 gives "la salida del contrario" and seat 4 gives "el palo
  // del contrario". c86, c89 and c90 are the values given to the three criteria below.
  struct Caso {
    const char* caso;
    int p1;  // who laid the tile the candidate covers
    bool pasaAna;
    int c86, c89, c90;
    int dado;
    const char* esperado;
  };
  // The rows show that 90 adds its clause only when 89 is set, and that die 66 moves both clauses
  // to the upper-band wording.
  const Caso casos[] = {
      {"the leader's tile", 2, false, 0, 0, 0, 0, " Buena elección porque cortas la salida del contrario."},
      {"another's tile", 4, false, 0, 0, 0, 0, " Buena elección porque cortas el palo del contrario."},
      {"86, the partner passed", 2, true, 4, 0, 0, 0,
       " Buena elección porque cortas la salida del contrario, y tu compañero falla a ese palo porque pasó en su "
       "turno de juego."},
      {"86, the partner played", 2, false, 4, 0, 0, 0,
       " Buena elección porque cortas la salida del contrario, y tu compañero falla a ese palo porque no pensó "
       "cuando jugó el 3/0."},
      {"89", 4, false, 0, 4, 0, 0,
       " Buena elección porque cortas el palo del contrario, además de cuadrar la cadena al palo de unos que jugó "
       "anteriormente tu compañero."},
      {"89 and 90", 4, false, 0, 4, 6, 0,
       " Buena elección porque cortas el palo del contrario, además de cuadrar la cadena al palo de unos que jugó "
       "anteriormente tu compañero y que no pudo continuar José, que tuvo que cortar la salida de su pareja."},
      {"90 without 89: nothing of it", 4, false, 0, 0, 6, 0, " Buena elección porque cortas el palo del contrario."},
      {"89 and 90, upper bands", 4, false, 0, 4, 6, 66,
       " Buena elección porque cortas el palo del contrario y, además, dejas la cadena cuadrada a unos, palo que "
       "había jugado tu compañero y que José rehusó jugar, que tuvo que cortar la salida de su pareja."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // pasaAna decides between the two reasons for criterion 86. Either the partner passed, or it
    // played the 3/0 "sin pensar".
    Cuarta(6, 3, {0, 1, 1}, c.pasaAna);
    // Each of the three criteria is set on every row, zero included, so no row carries over
    // another row's values.
    Criterio(crit::TapaSalidaSinCompanero, c.c86);
    Criterio(crit::IgualaPaloCompanero, c.c89);
    Criterio(crit::IgualaTrasTerceraCruzada, c.c90);
    DadoMano = static_cast<vb::Integer>(c.dado);
    EXPECT_EQ(Opcion(cod::OpcionOtroExtremoCompanero, c.p1), QString::fromUtf8(c.esperado));
  }
}

// --- 392 ---

struct Contrario {
  // One row of option 392. Field j picks the case by who laid the covered tile: 2 the leader, 3
  // the partner, 4 the leader's partner.
  const char* caso;
  int j;                  // who laid the tile the candidate covers
  int b, otro;            // open face, other end
  bool pasaAna;
  bool respaldo;          // CondicionDobles
  // These are the values for CierraPaloSalidor, IgualaPuntas and TerceraCruzadaContraria. The rows
  // use 2 for 93, +3 and -3 for 94 and -6 for 95.
  int c93, c94, c95;
  // This goes to SinPensarExtremo(1) and adds the "por obligación" clause only in the
  // partner's-tile case.
  bool sinPensar;
  const char* esperado;
};

TEST(OpcionesCorte, OpponentsOtherEndCasesInOrder) {
  // The rows follow the body's order. The leader's case ignores the pass. The partner's case takes
  // 95 and the forced clause. The leader's partner's case takes the pass, 93, and finally
  // squaring, where b and otro are both 1, with 94 backed or not.
  const Contrario casos[] = {
      {"the leader's tile", 2, 1, 4, false, false, 0, 0, 0, false,
       " Con esta ficha cortas el palo de salida de Íñigo."},
      {"the leader's tile, the partner passed: no pass clause", 2, 1, 4, true, false, 0, 0, 0, false,
       " Con esta ficha cortas el palo de salida de Íñigo."},
      {"the partner's tile", 3, 1, 4, false, false, 0, 0, 0, false,
       " Con esta ficha tapas el palo abierto por tu compañero."},
      {"the partner's tile, 95 and the third play mixed", 3, 1, 4, false, false, 0, 0, -6, false,
       " Con esta ficha tapas el palo abierto por tu compañero, palo que rehusó jugar José, que tuvo que tapar la "
       "salida de su pareja."},
      {"the partner's tile, forced", 3, 1, 4, false, false, 0, 0, 0, true,
       " Con esta ficha tapas el palo abierto por tu compañero, aunque Ana lo hizo por obligación, puesto que no pensó la "
       "jugada."},
      {"the leader's partner's tile", 4, 1, 4, false, false, 0, 0, 0, false,
       " Con esta ficha cortas el palo que puso de cara José pero dejarías abierto el palo de salida."},
      {"the partner passed", 4, 1, 4, true, false, 0, 0, 0, false,
       " Con esta ficha cortas el palo que puso de cara José pero dejarías abierto el palo de salida, además de "
       "que tu compañero pasó a los dos palos de la salida."},
      {"93", 4, 1, 4, false, false, 2, 0, 0, false,
       " Con esta ficha cortas el palo que puso de cara José pero dejarías abierto el palo de salida, pero como "
       "tienes sólo una ficha para tapar la salida, tienes un buen juego de unos y no pueden igualar al palo de "
       "salida, no sería una mala elección."},
      {"squared, 94 backed", 4, 1, 1, false, true, 0, 3, 0, false,
       " Con esta ficha cortas el palo que puso de cara José pero dejarías abierto el palo de salida. Además, "
       "cuadras la mano a unos, palo de salida de los contrarios. Esta jugada es bastante arriesgada, aunque "
       "estaría apoyada por un buen juego."},
      {"squared, 94 not backed", 4, 1, 1, false, false, 0, -3, 0, false,
       " Con esta ficha cortas el palo que puso de cara José pero dejarías abierto el palo de salida. Además, "
       "cuadras la mano a unos, palo de salida de los contrarios. Esta jugada arriesgada no estaría apoyada por un "
       "buen juego, por tanto, es una mala opción."},
  };
  for (const Contrario& c : casos) {
    SCOPED_TRACE(c.caso);
    // Giving b and otro the same value squares the ends. This is what brings in the "cuadras la
    // mano a unos" sentence of the last two rows.
    Cuarta(6, 3, {1, c.b, c.otro}, c.pasaAna);
    JugadorUltimoExtremo(1) = static_cast<vb::Integer>(c.j);
    JugadorUltimoExtremo(2) = 2;  // the leader's number still shows at the other end
    CondicionDobles = vb::toBool(c.respaldo);
    SinPensarExtremo(1) = vb::toBool(c.sinPensar);
    OrdenPalos(1) = 1;
    Criterio(crit::CierraPaloSalidor, c.c93);
    Criterio(crit::IgualaPuntas, c.c94);
    Criterio(crit::TerceraCruzadaContraria, c.c95);
    const QString t = Opcion(cod::OpcionOtroExtremoContrario);
    EXPECT_EQ(t, QString::fromUtf8(c.esperado));
  }
}

// B is 3, one of the lead's suits 6-3, covering a tile laid by seat 4. The lead-suit risk sentence
// appears with or without backing, and CondicionDobles changes only the closing sentence.
TEST(OpcionesCorte, ALeadSuitOpenedAlwaysBringsItsRisk) {
  for (bool respaldo : {false, true}) {
    Cuarta(6, 3, {5, 3, 4});
    JugadorUltimoExtremo(1) = 4;
    CondicionDobles = vb::toBool(respaldo);
    const QString t = Opcion(cod::OpcionOtroExtremoContrario);
    EXPECT_TRUE(t.contains(QStringLiteral(" abierto y, además, abres el juego al palo al que ha salido la pareja contraria.")))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(respaldo ? QString::fromUtf8(" Es una jugada arriesgada, pero la respalda un buen juego.")
                                    : QString::fromUtf8(" Es una jugada arriesgada que tu juego no respalda lo bastante "
                                                        "para ganar la mano, así que es una mala opción.")))
        << t.toStdString();
  }
}

TEST(OpcionesBarrido, StrongSuitAndCutBodiesOverFacesDiceAndShapes) {
  // A mixed lead, a double lead and one with the blank; CondicionDobles, the
  // partner's pass and the joining face of 392 turn with the die.
  const std::pair<int, int> salidas[] = {{5, 3}, {4, 4}, {0, 2}};
  for (const auto& salida : salidas)
    for (int b = 0; b <= 6; ++b)
      for (int dado : kDados) {
        const int s1 = salida.first, s2 = salida.second;
        // Bit 0 of the die sets CondicionDobles and bit 1 sets the pass, so the four combinations
        // spread over the die values. For example, die 5 gives no backing and a pass.
        const bool respaldo = dado % 2 == 0, pasa = (dado / 2) % 2 == 0;
        const std::string donde = "lead " + std::to_string(s1) + "/" + std::to_string(s2) + " B " +
                                  std::to_string(b) + " die " + std::to_string(dado);
        // Every body calls prepara first. It sets the same die, CondicionDobles, OrdenPalos and
        // four tiles of B before making that body's own edits.
        auto prepara = [&](Candidato c) {
          Cuarta(s1, s2, c, pasa);
          DadoMano = static_cast<vb::Integer>(dado);
          CondicionDobles = vb::toBool(respaldo);
          OrdenPalos(1) = 0;
          FichasPorPalo(1, b) = 4;
        };
        prepara({6, b, 2});
        Limpio(359, Opcion(cod::OpcionPaloLibreLargoTercera, 4), donde + " 359");
        // The count stops at 4 because HangedDoubleByCount shows that 5 yields no text.
        for (int n = 1; n <= 4; ++n) {
          prepara({b, b, 2});
          FichasPorPalo(1, b) = static_cast<vb::Integer>(n);
          Limpio(362, Opcion(cod::OpcionDobleEnRiesgo), donde + " 362");
        }
        prepara({b, b, 2});
        Limpio(367, Opcion(cod::OpcionTieneFichaDePuntas), donde + " 367");
        // 376 reuses the B/B candidate prepared for 367 just above.
        Limpio(376, Opcion(cod::OpcionCompaneroPuedeRepetir, 2), donde + " 376");
        prepara({1, b, 2});
        Limpio(380, Opcion(cod::OpcionDobleLibreQuedaSolo), donde + " 380");
        // 388 with every clause, and 392 in its three cases with every part.
        for (int otro : {b, (b + 1) % 7}) {
          prepara({1, b, otro});
          Criterio(crit::TapaSalidaSinCompanero, 4);
          Criterio(crit::IgualaPaloCompanero, 4);
          Criterio(crit::IgualaTrasTerceraCruzada, 6);
          for (int p1 : {2, 4}) Limpio(388, Opcion(cod::OpcionOtroExtremoCompanero, p1), donde + " 388");
          for (int j : {2, 3, 4})
            for (int c : {crit::CierraPaloSalidor, crit::IgualaPuntas}) {
              // The joining face (b + dado) % 7 turns with the die. For example, b 3 with die 5
              // joins on 1.
              prepara({(b + dado) % 7, b, otro});
              JugadorUltimoExtremo(1) = static_cast<vb::Integer>(j);
              SinPensarExtremo(1) = vb::True;
              // -6 matches the "95 and the third play mixed" row, so the j = 3 text carries its
              // clause in every pass.
              Criterio(crit::TerceraCruzadaContraria, -6);
              // c alternates between 93 and 94 at value 2, so each case is read once with each
              // criterion.
              Criterio(c, 2);
              Limpio(392, Opcion(cod::OpcionOtroExtremoContrario), donde + " 392");
            }
        }
      }
}

}  // namespace
