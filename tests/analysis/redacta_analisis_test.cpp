// The tutor's gate and the routing of every code range by the section boxes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mesa_tutor.h"
#include "texto_analisis.h"

namespace {

using prueba::casillas;

struct Condicion {
  std::string nombre;
  std::function<void()> cambia;
  bool puede;
};

TEST(PuedeAconsejar, OnlyForASeatPlayedByHandInPairsWithTwoTilesAndNoHintNorRecorder) {
  const std::vector<Condicion> casos = {
      {"the seat in turn by hand, in pairs", [] {}, true},
      {"the \"Individual\" mode", [] { ModoDeJuego = 2; }, false},
      {"a seat played by the computer", [] { ControlDelJuego(1) = 2; }, false},
      {"a remote seat", [] { ControlDelJuego(1) = 3; }, false},
      {"one tile left", [] { FichasEnMano(1) = 1; }, false},
      {"two tiles left", [] { FichasEnMano(1) = 2; }, true},
      {"the hint is being computed", [] { ConsejoTutor = vb::True; }, false},
      {"the move recorder is on", [] { GrabadoraEncendida = vb::True; }, false},
      {"no seat in turn", [] { JugadorEnTurno = 0; }, false},
  };
  for (const Condicion& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::PreparaTutor();
    prueba::Sale(1, 6, 6);
    c.cambia();
    EXPECT_EQ(PuedeAconsejar(), c.puede);
    // Whatever the boxes say, a closed gate writes nothing.
    prueba::Explica(1, {cod::PrimeraSalidaDoble});
    EXPECT_EQ(TextoAnalisis.isEmpty(), !c.puede);
  }
}

struct Ruta {
  int codigo;
  int antecedentes, opciones, conclusiones;  // the box values
  int fichas;                                // held by the seat in turn
  Redactor destino;
};

TEST(RedactaAnalisis, EachCodeRangeGoesToItsWriterOnlyWhileItsBoxIsTicked) {
  using R = Redactor;
  const std::vector<Ruta> casos = {
      // Codes of no section.
      {-1, 1, 1, 1, 7, R::Ninguno},
      {0, 1, 1, 1, 7, R::Ninguno},
      {700, 1, 1, 1, 7, R::Ninguno},
      {899, 1, 1, 1, 7, R::Ninguno},
      {1000, 1, 1, 1, 7, R::Ninguno},
      {32767, 1, 1, 1, 7, R::Ninguno},
      // Antecedents: box 71 alone decides.
      {1, 1, 0, 0, 7, R::Antecedente},
      {299, 1, 0, 0, 7, R::Antecedente},
      {152, 0, 1, 1, 7, R::Ninguno},
      {26, 2, 0, 0, 7, R::Antecedente},  // a greyed box counts as ticked
      // Options: box 72. The header and the no-play line would pass with
      // one tile, but the gate already shuts for a seat with one tile.
      {300, 0, 1, 0, 7, R::Opcion},
      {499, 0, 1, 0, 7, R::Opcion},
      {301, 0, 1, 0, 7, R::Opcion},
      {301, 1, 0, 1, 7, R::Ninguno},
      {300, 0, 1, 0, 1, R::Ninguno},
      {499, 0, 1, 0, 1, R::Ninguno},
      // Conclusions: box 73, and more than one tile.
      {500, 0, 0, 1, 7, R::Conclusion},
      {699, 0, 0, 1, 7, R::Conclusion},
      {500, 1, 1, 0, 7, R::Ninguno},
      {500, 0, 0, 1, 1, R::Ninguno},
      // The opening lead shares box 73 with the conclusions.
      {900, 0, 0, 1, 7, R::Salida},
      {999, 0, 0, 1, 7, R::Salida},
      {914, 1, 1, 0, 7, R::Ninguno},
  };
  for (const Ruta& r : casos) {
    SCOPED_TRACE(testing::Message() << "code " << r.codigo << ", boxes " << r.antecedentes << r.opciones
                                    << r.conclusiones << ", tiles " << r.fichas);
    prueba::PreparaTutor();
    casillas[0] = r.antecedentes;
    casillas[1] = r.opciones;
    casillas[2] = r.conclusiones;
    FichasEnMano(1) = static_cast<vb::Integer>(r.fichas);
    EXPECT_EQ(DestinoAnalisis(static_cast<vb::Integer>(r.codigo)), r.destino);
  }
}

TEST(RedactaAnalisis, AnUntickedBoxLeavesNoTraceNotEvenTheBlankNorTheCount) {
  prueba::PreparaTutor();
  prueba::Sale(2, 5, 3);
  prueba::Explica(1, {cod::PrimeraSalidaMixta});
  const QString escrito = TextoAnalisis;
  casillas[0] = 0;
  RedactaAnalisis(cod::SinPensar, 0, 0, 0, 0);
  RedactaAnalisis(cod::PrimeraSalidaMixta, 0, 0, 0, 0);
  EXPECT_EQ(TextoAnalisis, escrito);
  EXPECT_EQ(ContadorSujeto, 1);
}

TEST(RedactaAnalisis, AWriterThatFailsDoesNotReachTheCaller) {
  prueba::PreparaTutor();
  IndiceJugada = 500;  // no such play
  EXPECT_NO_THROW(RedactaAnalisis(cod::CabeceraJugada, 0, 0, 0, 0));
  EXPECT_NO_THROW(RedactaAnalisis(cod::PrimeraSalidaDoble, 0, 0, 0, 0));
  EXPECT_EQ(TextoAnalisis, "");
}

}  // namespace
