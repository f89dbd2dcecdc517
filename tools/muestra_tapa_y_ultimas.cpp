// The read-through of the comment on the suits a candidate covers and opens
// (code 401) and of the conclusions on last tiles, firm tiles and passes
// (618 to 629), for muestra_redacciones: every wording filled with sample
// values, whole comments on sample tables, and each conclusion at every band.

#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "escena_tapa_y_abre.h"
#include "game_state.h"
#include "muestra_mesa.h"
#include "player_state.h"
#include "redaccion.h"
#include "redacta_analisis.h"
#include "tapa_y_abre.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "ultimas_fichas.h"

namespace {

// Called before every option and every die, so each line starts from the same base table plus the
// scene for a/b. Only after that does the option's prepara change anything, so no setting carries
// from one line to the next.
void MesaOpcion(int a, int b) {
  muestra::Mesa();
  escena::MesaCubreYAbre(a, b);
}

// TextoAnalisis is seeded with a placeholder prefix before RedactaAnalisis runs, and the whole
// text is returned, prefix included. The four trailing zeros are passed as they stand.
QString Comentario() {
  TextoAnalisis = QStringLiteral("[x/x]:");
  RedactaAnalisis(cod::OpcionCubreYAbre, 0, 0, 0, 0);
  return TextoAnalisis;
}

// One sample table for code 401: the label that starts each printed line, the faces a and b handed
// to MesaOpcion, and prepara, which sets the extra state the wording needs once the table is
// built.
struct Opcion {
  const char* mesa;
  int a, b;
  std::function<void()> prepara;
};

// Each entry prints at dice 0, 50 and 99. Entries whose prepara is empty show the wording the
// scene alone yields for that a/b.
const std::vector<Opcion> kOpciones = {
    {"Ana abrió el palo cubierto", 4, 0, [] {}},
    {"última libre del palo cubierto", 4, 1, [] { CondicionAnalisis6 = vb::True; }},
    {"palo preferido", 4, 3, [] { PalosReferencia(1) = 4; }},
    {"palo de salida en la quinta", 5, 6,
     [] {
       PalosReferencia(2) = 5;
       NumeroJugada = 5;
     }},
    {"Íñigo salió, es mano y abrió el palo cubierto", 5, 0,
     [] {
       // Seat 2 is set here as the last to play the first end, as the player with fewest tiles and
       // as the rivals' leader, all at once.
       JugadorUltimoExtremo(1) = 2;
       JugadorMenosFichas = LiderContrarios = 2;
     }},
    {"José igualó el palo cubierto sin pensar", 4, 6,
     [] {
       JugadorUltimoExtremo(1) = 4;
       PalosAmbasPuntas(4, 4) = vb::True;
       SinPensarExtremo(1) = vb::True;
     }},
    {"Lucía lo abrió y es mano; avisos de los dos líderes", 4, 1,
     [] {
       // Seat 1 plays the end last and holds fewest tiles, while seat 3 leads the pair and is
       // marked without suit 4.
       JugadorUltimoExtremo(1) = 1;
       JugadorMenosFichas = 1;
       LiderPareja = 3;
       PalosSinFichas(3, 4) = vb::True;
     }},
    {"iguala la cadena, firme y compañero sin el palo", 4, 2,
     [] {
       JugadorUltimoExtremo(2) = 1;
       SinPensarExtremo(2) = vb::True;
       PuntasIguales = vb::True;
       CriteriosJugada(1, crit::CompaneroManoSinPaloLibre) = -50;
     }},
    {"se queda la firme y la doble y gana", 4, 0,
     [] {
       CondicionAnalisis4 = vb::True;
       HuecosMano(1) = 1;
       Manos(1, 1, 1) = Manos(1, 1, 2) = 0;
       CriteriosJugada(1, crit::GanaLaMano) = 600;
     }},
    {"abre el mejor palo", 4, 6,
     [] {
       CondicionAnalisis7 = vb::True;
       OrdenPalos(1) = 6;
       OrdenPalos(2) = 0;
       PuntosOrdenPalo(6) = 30;
     }},
    {"abre un palo de la salida de Íñigo", 4, 3, [] {}},
};

// Prints two passes. The first lists every CatalogoTapaYAbre wording filled with the fixed values
// v, with its key and bound. The second prints each sample table at three dice.
void MuestraTapaYAbre(QTextStream& out) {
  out << "\n== 401 " << cod::NombreCodigo(cod::OpcionCubreYAbre)
      << ": cada redacción (clave, hasta qué dado o cara) con valores de ejemplo\n";
  const redaccion::Valores v = {
      {QStringLiteral("PaloA"), QStringLiteral("cuatros")},
      {QStringLiteral("PaloB"), QStringLiteral("blancas")},
      {QStringLiteral("Frase1"), QStringLiteral("vuestro palo preferido")},
      {QStringLiteral("Frase2"), QStringLiteral("vuestro palo fuerte")},
      {QStringLiteral("Salidor"), QStringLiteral("Íñigo")},
      {QStringLiteral("Nombre"), QStringLiteral("José")},
      {QStringLiteral("Mano"), QStringLiteral("José")},
      {QStringLiteral("Articulo"), QStringLiteral("las ")},
      {QStringLiteral("Frase"), QStringLiteral("uno de los palos")},
  };
  // Rellena yields an optional; a wording it leaves empty prints as ? and the loop goes on to the
  // next entry.
  for (const redaccion::Redaccion& r : CatalogoTapaYAbre())
    out << r.codigo << " <" << r.hasta << ": \"" << redaccion::Rellena(r.texto, v).value_or(QStringLiteral("?"))
        << "\"\n";
  out << "\n== 401 sobre mesas de ejemplo (dados 0, 50 y 99)\n";
  for (const Opcion& o : kOpciones)
    for (int dado : {0, 50, 99}) {
      // The order matters: the table comes first, prepara then writes over it, and DadoMano is set
      // last so no step after it can change it before Comentario runs.
      MesaOpcion(o.a, o.b);
      o.prepara();
      DadoMano = static_cast<vb::Integer>(dado);
      out << QString::fromUtf8(o.mesa) << ", " << o.a << "/" << o.b << ", dado " << dado << ": " << Comentario()
          << "\n";
    }
}

// The conclusions' table, the other end blank, with the faces of the
// partner's entry set.
void MesaConclusion() {
  muestra::Mesa();
  escena::MesaUltimasFichas();
  ValorOtroExtremo = 0;
  CriteriosJugada(1, crit::CaraLibreEntrada) = 4;
  CriteriosJugada(1, crit::CaraUltimaCompanero) = 2;
}

// One conclusion case: the code for RedactaAnalisis, a branch label, the state that branch needs,
// and the dice to print it at. Codes repeat with different prepara, so one code can print under
// several headings.
struct Conclusion {
  int codigo;
  const char* rama;
  std::function<void()> prepara;
  std::vector<int> dados;
};

const std::vector<Conclusion> kConclusiones = {
    {cod::ConclusionCortaUltimaFicha, "primera frase, la última de Ana",
     [] { CriteriosJugada(1, crit::JugadorCortado) = 3; }, {0, 33, 66}},
    {cod::ConclusionCortaUltimaFicha, "tras otra frase, la última de Íñigo",
     [] {
       // With ContadorFrases at 1, the sentence is written as one that follows an earlier sentence
       // rather than as the first.
       ContadorFrases = 1;
       CriteriosJugada(1, crit::JugadorCortado) = 2;
     },
     {0, 33, 66}},
    {cod::ConclusionEntradaCompaneroPosible, "", [] {}, {0, 33, 66}},
    {cod::ConclusionEntradaCompaneroSegura, "", [] {}, {0, 33, 66}},
    {cod::ConclusionQuedaFirme, "la firme para Lucía, mano de la pareja",
     [] { CriteriosJugada(1, crit::PoseedorFirme) = 1; }, {0, 15, 30, 40, 55, 70, 85}},
    {cod::ConclusionQuedaFirme, "la firme para Ana, mano de la pareja",
     [] {
       CriteriosJugada(1, crit::PoseedorFirme) = 3;
       LiderPareja = 3;
     },
     {0, 15, 30, 40, 55, 70, 85}},
    {cod::ConclusionHacePasarLiderRival, "pase seguro",
     [] {
       CriteriosJugada(1, crit::LiderRivalSinSalida) = 35;
       CriteriosJugada(1, crit::LiderQuePasa) = 2;
     },
     {0, 15, 30, 40, 55, 70, 85}},
    {cod::ConclusionHacePasarLiderRival, "pase posible", [] { CriteriosJugada(1, crit::LiderPasa) = 20; },
     {0, 15, 30, 40, 55, 70, 85}},
    {cod::ConclusionCubrePaloFalloCompanero, "Ana, mano de la pareja",
     [] {
       LiderPareja = 3;
       FichaAnalizadaA = 0;
     },
     {0, 20, 40, 60, 80}},
    {cod::ConclusionDejaPaloFalloRival, "", [] {}, {0, 25, 50, 75}},
    {cod::ConclusionOtraHariaPasarCompanero, "Ana, mano de la pareja y del juego",
     [] { LiderPareja = JugadorMenosFichas = 3; }, {0, 33, 66}},
    {cod::ConclusionOtraHariaPasarCompanero, "Ana, mano de la pareja", [] { LiderPareja = 3; }, {0, 33, 66}},
};

void MuestraUltimasFichas(QTextStream& out) {
  for (const Conclusion& c : kConclusiones) {
    // *c.rama tests the label's first character, so an empty label prints the code and name alone,
    // with no trailing colon.
    out << "\n== " << c.codigo << " " << cod::NombreCodigo(c.codigo) << (*c.rama ? ": " : "")
        << QString::fromUtf8(c.rama) << "\n";
    for (int dado : c.dados) {
      // Each die rebuilds the table, reapplies prepara and clears TextoAnalisis, so one die's text
      // never runs into the next.
      MesaConclusion();
      c.prepara();
      TextoAnalisis.clear();
      DadoMano = static_cast<vb::Integer>(dado);
      RedactaAnalisis(static_cast<vb::Integer>(c.codigo), 0, 0, 0, 0);
      out << "dado " << dado << ": " << TextoAnalisis << "\n";
    }
  }
}

}  // namespace

// Writes the 401 options and then the conclusions into the same stream, each under its own
// heading.
void MuestraTapaYUltimasFichas(QTextStream& out) {
  out << "\nOPCIONES: LO QUE TAPA Y LO QUE ABRE LA FICHA\n";
  MuestraTapaYAbre(out);
  out << "\nCONCLUSIONES: ÚLTIMAS FICHAS, FIRMES Y PASES\n";
  MuestraUltimasFichas(out);
}
