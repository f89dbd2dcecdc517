#include "guiones.h"
#include "respuesta.h"

#include <string>

namespace {

using RespuestaTest = ManoGuionada;

struct Caso {
  std::string nombre;
  const Guion* guion;
  Cara candidato;
  int jugador, valor;
  bool responde;
};

// Whether a seat can answer the number a candidate leaves open with the
// tile of it and a given value, before a seat that plays earlier must cover
// that number itself.
TEST_F(RespuestaTest, ASeatAnswersUnlessAnEarlierSeatMustCoverTheNumberFirst) {
  const std::vector<Caso> casos = {
      {"the open number itself would be the double", &guion::kPaseSeisDos, {0, 1}, 4, 1, false},
      {"the joining face would be the candidate itself", &guion::kPaseSeisDos, {0, 1}, 4, 0, false},
      {"the next seat may hold 1-5", &guion::kPaseSeisDos, {0, 1}, 1, 5, true},
      {"the next seat passed on six: not 1-6", &guion::kPaseSeisDos, {0, 1}, 1, 6, false},
      {"seat 1, void in two, must cover the one before seat 2 can lay 1-6", &guion::kPaseSeisDos, {0, 1}, 2, 6,
       false},
      {"seat 1 may answer with 1-5 itself, so seat 2 may too", &guion::kPaseSeisDos, {0, 1}, 2, 5, true},
      {"seats 1 and 2 can follow the blank: seat 3 may lay 5-3", &guion::kPaseSeisDos, {2, 5}, 3, 3, true},
      {"the seat in turn comes last and holds 5-0", &guion::kDosJugadores, {6, 5}, 1, 0, true},
      {"the seat in turn holds 0-5, but seat 3 must cover the blank first", &guion::kDosJugadores, {3, 0}, 1, 5,
       false},
      {"a seat out of the hand is never reached", &guion::kDosJugadores, {6, 5}, 2, 0, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*caso.guion));
    Analiza();
    const int c = Candidato(caso.candidato);
    ASSERT_GE(c, 1);
    ContextoCandidato(static_cast<vb::Integer>(c));
    EXPECT_EQ(PuedeResponderJugador(static_cast<vb::Integer>(caso.jugador), static_cast<vb::Integer>(caso.valor)),
              caso.responde);
    TearDown();
  }
}

// Seat 2 may well hold 1-6: it is seat 1, forced onto the one, that stops it.
TEST_F(RespuestaTest, TheSeatStoppedMayHoldTheTile) {
  ASSERT_NO_FATAL_FAILURE(Prepara(guion::kPaseSeisDos));
  Analiza();
  ContextoCandidato(static_cast<vb::Integer>(Candidato({0, 1})));
  EXPECT_GE(Conocimiento(2, Ficha(1, 6)), 2);
  EXPECT_FALSE(PuedeResponderJugador(2, 6));
}

// A seat or a value outside its range fails the caller's statement; nothing is read out of bounds.
TEST_F(RespuestaTest, ASeatOrValueOutOfRangeFailsTheStatement) {
  ASSERT_NO_FATAL_FAILURE(Prepara(guion::kPaseSeisDos));
  Analiza();
  ContextoCandidato(static_cast<vb::Integer>(Candidato({0, 1})));
  for (const auto& [jugador, valor] : std::vector<std::pair<int, int>>{{0, 3}, {5, 3}, {1, 9}, {1, -1}})
    EXPECT_THROW(PuedeResponderJugador(static_cast<vb::Integer>(jugador), static_cast<vb::Integer>(valor)),
                 vb::Error)
        << jugador << " " << valor;
}

}  // namespace
