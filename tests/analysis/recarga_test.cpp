// The die is kept with the hand: a hand read back from its record reads the
// same antecedents as when it was played.

#include <gtest/gtest.h>

#include "corredor.h"
#include "hand_record.h"
#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

// The tutor of seat 1 explains the first two plays of the hand in memory.
QString PrimerasJugadas() {
  ModoDeJuego = 1;
  JugadorEnTurno = 1;
  ControlDelJuego(1) = 1;
  FichasEnMano(1) = 2;
  HooksAnalisis.ValorSeccionAnalisis = [](int) { return 1; };
  VaciaTextoAnalisis();
  prueba::Explica(1, {Jugadas(1).Doble ? cod::PrimeraSalidaDoble : cod::PrimeraSalidaMixta});
  const Jugada& j2 = Jugadas(2);
  const int segunda = j2.Lado == 9 ? cod::Pasa
                      : Jugadas(1).Doble ? cod::SegundaTrasSalidaDoble
                      : j2.Doble         ? cod::SegundaDobleTrasMixta
                                         : cod::SegundaMixtaTrasMixta;
  prueba::Explica(2, {segunda});
  return TextoAnalisis;
}

TEST(Recarga, AHandReadBackFromItsRecordWritesTheSameText) {
  for (std::uint32_t semilla : {3u, 11u}) {
    SCOPED_TRACE(semilla);
    QString escrito, registro;
    vb::Integer dado = -1, mano = 0;
    OpcionesCorredor o;
    o.Semilla = semilla;
    o.Manos = 2;
    int manos = 0;
    o.AlTerminarMano = [&] {
      if (++manos < o.Manos) return;  // the computer seats play on untouched until the last hand
      escrito = PrimerasJugadas();
      ASSERT_TRUE(CodificaDatosMano());
      registro = RegistroMano;
      dado = DadoMano;
      mano = NumeroMano;
    };
    JuegaManosSinVentana(o);
    ASSERT_GT(escrito.size(), 300) << escrito.toStdString();

    // Another deal has come since; the record brings the hand and its die back.
    DadoMano = static_cast<vb::Integer>((dado + 50) % 100);
    CreaListasJugadas(kMargenJugadas);
    RegistroMano = registro;
    ASSERT_TRUE(DecodificaDatosMano(mano));
    EXPECT_EQ(DadoMano, dado);
    EXPECT_EQ(PrimerasJugadas(), escrito);
  }
  ReiniciaHooksAnalisis();
  ReiniciaEstado();
}

}  // namespace
