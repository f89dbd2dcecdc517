// The covering and opening comment in a real hand: the computer player's own
// analysis of the seat in turn, written by the tutor's live writers.

#include <gtest/gtest.h>

#include "../player/support/guiones.h"
#include "analisis_state.h"
#include "analysis_hooks.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"

namespace {

class TapaYAbrePartida : public ManoGuionada {
 protected:
  void SetUp() override {
    ManoGuionada::SetUp();
    ReiniciaHooksAnalisis();
    HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
    const char* nombres[] = {"", "Lucía", "Íñigo", "Ana", "José"};
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromUtf8(nombres[p]);
  }
  void TearDown() override {
    ManoGuionada::TearDown();
    ReiniciaHooksAnalisis();
  }
};

// The seat in turn is handed to the user and analyses again, its codes
// written by the real writers.
TEST_F(TapaYAbrePartida, ElAnalisisDelTurnoLoEscribe) {
  struct Caso {
    const Guion* guion;
    const char* texto;
  };
  const Caso casos[] = {
      {&guion::kPaseSeisDos, "[0/4]: Cortas el palo de blancas, vuestro palo preferido."},
      {&guion::kCincoYTres,
       "[5/0]: Soltarías la firme del palo de cincos. Cortarías un palo que puede hacer daño a tu compañero que no "
       "tiene cincos, y es el mano de la pareja. Te quedas con la firme de las blancas."},
  };
  for (const Caso& c : casos) {
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepara(*c.guion));
    Analiza();
    ControlDelJuego(JugadorEnTurno) = 1;
    HooksJugador.RedactaAnalisis = [](vb::Integer k, vb::Integer a, vb::Integer b, vb::Integer d, vb::Integer e) {
      ::RedactaAnalisis(k, a, b, d, e);
    };
    TextoAnalisis.clear();
    AnalizaDeNuevo();
    // The candidate's paragraph, after its header and the comment on the suits of the tile.
    const QString esperado = QString::fromUtf8(c.texto);
    const QString cabecera = esperado.left(esperado.indexOf(u' ') + 1);
    const qsizetype desde = TextoAnalisis.indexOf(cabecera);
    ASSERT_GE(desde, 0) << TextoAnalisis.toStdString();
    const QString parrafo = TextoAnalisis.mid(desde, TextoAnalisis.indexOf(QStringLiteral("\r\n"), desde) - desde);
    EXPECT_TRUE(parrafo.contains(esperado.mid(cabecera.size()))) << parrafo.toStdString();
    TearDown();
  }
}

}  // namespace
