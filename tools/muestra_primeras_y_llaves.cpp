// The read-through of the options at the second and third plays, of the
// conclusions on the plays after the lead and of the double key and the
// closing sentences, for muestra_redacciones: every body on a sample turn of
// Lucía at the first value of each band of the die or of the face that
// chooses its wording, and each case of the criteria it reads.

#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

#include "analisis_state.h"
#include "codigos_analisis.h"
#include "criterios.h"
#include "game_state.h"
#include "player_state.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "muestra_mesa.h"

namespace {

// Lucía (1) in turn, Íñigo (2) next, Ana (3) her partner, José (4) before her.
void Turno() {
  // Mesa runs first and the seats, the lead and the hand number are set after it, so these are the
  // values every sample here starts from; every preparation in this file, in ConDado, caraB and
  // the face lambdas, calls Turno before anything else.
  muestra::Mesa();
  SiguienteEnTurno = 2;
  CompaneroEnTurno = 4;
  JugadorSalida = 4;
  NumeroMano = 2;
  // Lays José's 1/3 as play 1, the lead named in the section heading; the 6/6 and 6/1 samples
  // further down call Pone again for play 1 after Turno to replace it.
  muestra::Pone(1, 4, 1, 3, 1, 3, 1);
}

using muestra::Candidata;
using muestra::Criterio;

// The candidate A/B studied at end 1, the other end showing V.
void Estudia(int A, int B, int V) {
  // Two candidates are declared: the one studied and a fixed second one set through Candidata as
  // candidate 2, so writers that compare candidates have another to compare with; Llave and the
  // fourth-play samples raise the count or overwrite candidate 2 after calling Estudia.
  NumeroJugadasPosibles = 2;
  muestra::Candidato(A, B, V);
  Candidata(2, 6, 0);
}

// A code to emit with the two parameters Opcion passes as the second and third arguments of
// RedactaAnalisis; both default to zero, and Conclusion passes zeros whatever they hold.
struct Emision {
  int codigo, p1 = 0, p2 = 0;
};

// What the options writer adds after a candidate's header for the codes.
QString Opcion(const std::vector<Emision>& codigos) {
  // The text is cleared on each call, so the returned string holds only this sample and the header
  // written for it is the only thing before the bodies.
  VaciaTextoAnalisis();
  RedactaAnalisis(cod::OpcionCabecera, 0, 0, 0, 0);
  // One past the length after the header, so the returned text leaves out the header and the
  // single character that follows it.
  const auto antes = TextoAnalisis.size() + 1;
  for (const Emision& e : codigos)
    RedactaAnalisis(static_cast<vb::Integer>(e.codigo), static_cast<vb::Integer>(e.p1), static_cast<vb::Integer>(e.p2),
                    0, 0);
  return TextoAnalisis.mid(antes);
}

// What the conclusions writer adds after its title for the codes.
QString Conclusion(const std::vector<Emision>& codigos) {
  VaciaTextoAnalisis();
  RedactaAnalisis(cod::ConclusionCabecera, 0, 0, 0, 0);
  // Reset after the header is written, so the bodies start from zero even if writing the header
  // changed ContadorFrases.
  ContadorFrases = 0;
  // No offset here, unlike Opcion: everything written after the title comes back.
  const auto antes = TextoAnalisis.size();
  for (const Emision& e : codigos) RedactaAnalisis(static_cast<vb::Integer>(e.codigo), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

// One sample: the turn set by Prepara for each value of the choice (the die,
// or a face when Cara is set), then the codes through their writer.
struct Muestra {
  const char* titulo;
  std::vector<Emision> codigos;
  // Selects Conclusion instead of Opcion as the writer for every value of the sample.
  bool conclusion;
  std::vector<int> valores;  // the first value of each band
  // Called with each value before the writer runs; because it starts from Turno, a value never
  // inherits the previous value's settings.
  std::function<void(int)> prepara;
  // Label printed before each value; the face samples replace it with texts such as "B =" or "A =
  // 3,".
  const char* eleccion = "dado";
};

// Prepends 0 to the band limits, so each list starts at the first band: Dados({20, 40, 60, 80})
// gives 0, 20, 40, 60, 80, one value per band of five.
std::vector<int> Dados(std::initializer_list<int> limites) {
  std::vector<int> v = {0};
  v.insert(v.end(), limites.begin(), limites.end());
  return v;
}

// Turno, then the sample's own settings, then the die: DadoMano is written last so it is the value
// in force when the writer runs, whatever the preparation set before.
std::function<void(int)> ConDado(std::function<void()> prepara) {
  return [prepara](int dado) {
    Turno();
    prepara();
    DadoMano = static_cast<vb::Integer>(dado);
  };
}

// Writes a heading with each code and its name, then one line per value, running the preparation
// before the writer each time since both writers read the state it sets.
void Escribe(QTextStream& out, const Muestra& m) {
  out << "\n== ";
  for (const Emision& e : m.codigos) out << e.codigo << " " << cod::NombreCodigo(e.codigo) << " ";
  out << ": " << QString::fromUtf8(m.titulo) << "\n";
  for (int v : m.valores) {
    m.prepara(v);
    out << QString::fromUtf8(m.eleccion) << " " << v << ": "
        << (m.conclusion ? Conclusion(m.codigos) : Opcion(m.codigos)) << "\n";
  }
}

// Value lists for five, three and two bands of the die: {0, 20, 40, 60, 80}, {0, 33, 66} and {0,
// 50}.
const std::vector<int> kCincoBandas = Dados({20, 40, 60, 80});
const std::vector<int> kTresBandas = Dados({33, 66});
const std::vector<int> kDosBandas = Dados({50});

std::vector<Muestra> Opciones() {
  // Builds a preparation that takes face b: a negative A makes the candidate the double b/b, so
  // caraB(-1, 4) with b = 5 studies 5/5 against an end at 4; otherwise it studies A/b, so caraB(3,
  // 1) with b = 2 studies 3/2 against an end at 1.
  auto caraB = [](int A, int V) {
    return [A, V](int b) {
      Turno();
      Estudia(A < 0 ? b : A, b, V);
    };
  };
  // Samples for the options writer, with conclusion false; those whose values are faces pass caraB
  // or their own lambda together with a label, the rest vary the die through ConDado.
  return {
      {"3/1 sobre el tres, el otro extremo a tres", {{cod::OpcionPaloLibreLargo}}, false, kCincoBandas, ConDado([] {
         Estudia(3, 1, 3);
       })},
      {"3/1", {{cod::OpcionPaloLibrePreferido}}, false, kCincoBandas, ConDado([] { Estudia(3, 1, 3); })},
      {"3/1", {{cod::OpcionDobleUnicoDelPaloLibre}}, false, kTresBandas, ConDado([] { Estudia(3, 1, 3); })},
      {"3/B, el otro extremo a uno", {{cod::OpcionSiguientePuedeIgualar}}, false, {0, 2, 4, 6}, caraB(3, 1), "B ="},
      {"la doble B, el otro extremo a cuatro", {{cod::OpcionDobleAcompanado}}, false, {0, 2, 5}, caraB(-1, 4), "B ="},
      {"la doble B, el otro extremo a cuatro", {{cod::OpcionDobleSolo}}, false, {0, 2, 5}, caraB(-1, 4), "B ="},
      {"3/5, el otro extremo a uno", {{cod::OpcionMixtaTrasSalidaMixta}}, false, kTresBandas, ConDado([] {
         Estudia(3, 5, 1);
       })},
      {"A/2 con una doble y 5 seises",
       {{cod::OpcionPaloBajo, 2, 2}},
       false,
       {0, 2, 4, 6},
       [](int a) {
         Turno();
         Estudia(a, 2, 1);
         // Set after Estudia, so these are the hand figures the writer reads for candidate A/2:
         // one double, six in the first place of OrdenPalos and five sixes.
         DoblesEnMano(1) = 1;
         OrdenPalos(1) = 6;
         FichasPorPalo(1, 6) = 5;
       },
       "A ="},
      {"A/1 sin dobles (sólo P1)",
       {{cod::OpcionPaloBajo, 2, 0}},
       false,
       {0},
       [](int) {
         // The value is not read: the single 0 is printed after the label "A = 3,", and the
         // candidate is 3/1 against an end at 4 whatever it is.
         Turno();
         Estudia(3, 1, 4);
       },
       "A = 3,"},
      {"A/1 con dos dobles y 6 seises (sólo P2)",
       {{cod::OpcionPaloBajo, 0, 2}},
       false,
       {0},
       [](int) {
         Turno();
         Estudia(3, 1, 4);
         // The same 3/1 with two doubles and six sixes; the emission passes 0 and 2 as its
         // parameters.
         DoblesEnMano(1) = 2;
         OrdenPalos(1) = 6;
         FichasPorPalo(1, 6) = 6;
       },
       "A = 3,"},
      {"2/B con cinco dobles y 2 treses",
       {{cod::OpcionPaloAlto, 2, 2}},
       false,
       {4, 5},
       [](int b) {
         Turno();
         Estudia(2, b, 1);
         // Five doubles and two threes, with three first in OrdenPalos; only faces 4 and 5 are
         // sampled for B.
         DoblesEnMano(1) = 5;
         OrdenPalos(1) = 3;
         FichasPorPalo(1, 3) = 2;
       },
       "B ="},
      {"2/4 con cinco dobles (sólo P1)",
       {{cod::OpcionPaloAlto, 2, 0}},
       false,
       {4},
       [](int b) {
         Turno();
         Estudia(2, b, 1);
         // Only the doubles are set here, unlike the sample before, and the emission passes 2 and
         // 0.
         DoblesEnMano(1) = 5;
       },
       "B ="},
  };
}

std::vector<Muestra> OpcionesTercera() {
  std::vector<Muestra> m;
  // One sample per count of useful mixed tiles, 0, 1 and 3, given to the MixtasEntradaSalida
  // criterion of candidate 1.
  for (int k : {0, 1, 3}) {
    static const char* titulos[] = {"la doble B sobre José, ninguna mixta útil",
                                    "la doble B sobre José, una mixta útil", "",
                                    "la doble B sobre José, tres mixtas útiles"};
    m.push_back({titulos[k],
                 {{cod::OpcionDobleSobreAnterior}},
                 false,
                 {0, 2, 3, 5},
                 [k](int b) {
                   Turno();
                   // Turno does not set NumeroJugada, so the third-play samples set it to 3 before
                   // Estudia.
                   NumeroJugada = 3;
                   Estudia(b, b, 5);
                   Criterio(1, crit::MixtasEntradaSalida, k);
                 },
                 "B ="});
  }
  // c47 goes to SalidorPuedeTenerDoble: 0 for the plain sample, 5 for the one whose title says Ana
  // can hold the 5/5.
  for (int c47 : {0, 5})
    m.push_back({c47 ? "2/5 cuadra a cincos; Ana puede tener el 5/5" : "2/5 cuadra a cincos",
                 {{cod::OpcionIgualaPaloSalida}},
                 false,
                 kTresBandas,
                 ConDado([c47] {
                   NumeroJugada = 3;
                   Estudia(2, 5, 5);
                   Criterio(1, crit::SalidorPuedeTenerDoble, c47);
                 })});
  m.push_back(
      {"2/0 cuadra a blancas; Ana puede tener la 0/0", {{cod::OpcionIgualaPaloSalida}}, false, {33, 66}, ConDado([] {
         NumeroJugada = 3;
         Estudia(2, 0, 0);
         Criterio(1, crit::SalidorPuedeTenerDoble, 5);
       })});
  // salidor is written as the seat that laid end 2: with 4 both ends are José's, as he led on end
  // 1; with 1, end 2 is Lucía's.
  for (int salidor : {4, 1})
    m.push_back({salidor == 4 ? "la doble B; los dos extremos son de José" : "la doble B; un extremo es de José",
                 {{cod::OpcionDobleEntreSalidas}},
                 false,
                 {0, 2, 4, 5},
                 [salidor](int b) {
                   Turno();
                   NumeroJugada = 3;
                   Estudia(b, b, 3);
                   JugadorUltimoExtremo(2) = static_cast<vb::Integer>(salidor);
                 },
                 "B ="});
  m.push_back({"3/B tapa la salida de Ana",
               {{cod::OpcionCortaSalidaCompanero}},
               false,
               {0, 1, 2, 3, 4, 5, 6},
               [](int b) {
                 Turno();
                 Estudia(3, b, 5);
               },
               "B ="});
  return m;
}

// The chosen 3/5 at the second play with 3 cincos and their double.
void Segunda(int c203, int c19, int c22, int c18) {
  // Second play with candidate 3/5 against an end at 1, three fives, HuecosMano at 1 and both
  // faces of slot 1 of hand 1 at 5; the four parameters go straight into criteria of candidate 1,
  // and TrasSalida passes 0, -1, -2, 2 or 5.
  NumeroJugada = 2;
  Estudia(3, 5, 1);
  FichasPorPalo(1, 5) = 3;
  HuecosMano(1) = 1;
  Manos(1, 1, 1) = Manos(1, 1, 2) = 5;
  Criterio(1, crit::FichasPaloLibre, 3);
  Criterio(1, crit::UneConPaloSalida, c203);
  Criterio(1, crit::SiguientePuedeIgualar, c19);
  Criterio(1, crit::MixtaTrasSalidaMixta, c22);
  Criterio(1, crit::DobleUnicoDelPaloLibre, c18);
}

std::vector<Muestra> TrasSalida() {
  // Values 0, 15, 30, 45, 60 and 80.
  const std::vector<int> k515 = Dados({15, 30, 45, 60, 80});
  std::vector<Muestra> m = {
      {"3/5 con 3 cincos y su doble", {{cod::ConclusionAbrePaloPropio}}, true, k515, ConDado([] {
         Segunda(0, 0, 0, 0);
       })},
      {"3/5 cortando la salida; pueden igualar",
       {{cod::ConclusionAbrePaloPropio}},
       true,
       {0, 15, 33, 45, 66, 80},
       ConDado([] { Segunda(-1, -2, 0, 0); })},
      {"3/5; no pueden igualar; su única doble", {{cod::ConclusionAbrePaloPropio}}, true, {0, 30, 60}, ConDado([] {
         Segunda(0, 0, 5, 2);
       })},
      {"3/B; no pueden igualar (por la cara B)",
       {{cod::ConclusionAbrePaloPropio}},
       true,
       {0, 3, 5},
       [](int b) {
         Turno();
         Segunda(0, 0, 5, 0);
         // Estudia runs again after Segunda to replace its 3/5 with 3/b, and the b suit gets three
         // tiles; for b other than 5 the three fives Segunda set stay too.
         Estudia(3, b, 1);
         FichasPorPalo(1, b) = 3;
       },
       "B ="},
      {"3/5 con un solo cinco", {{cod::ConclusionAbrePaloPropio}}, true, {0}, ConDado([] {
         Segunda(0, 0, 0, 0);
         // Overrides both the count Segunda set and the matching criterion, so both say one five.
         FichasPorPalo(1, 5) = 1;
         Criterio(1, crit::FichasPaloLibre, 1);
       })},
      {"la doble 5/5 acompañada", {{cod::ConclusionDobleAcompanado}}, true, kTresBandas, ConDado([] {
         Estudia(5, 5, 1);
       })},
      {"la doble 0/0 acompañada", {{cod::ConclusionDobleAcompanado}}, true, {66}, ConDado([] { Estudia(0, 0, 1); })},
      {"la doble 5/5 sola", {{cod::ConclusionDobleSolo}}, true, Dados({34, 66}), ConDado([] { Estudia(5, 5, 1); })},
      {"la doble 4/4 sin mixta útil", {{cod::ConclusionDobleSinMixtaUtil}}, true, kTresBandas, ConDado([] {
         Estudia(4, 4, 2);
       })},
      {"la doble 4/4, su única ficha", {{cod::ConclusionDobleSoloTercera}}, true, kTresBandas, ConDado([] {
         Estudia(4, 4, 2);
       })},
      {"la doble 1/1 entre las salidas", {{cod::ConclusionDobleEntreSalidas}}, true, Dados({34, 66}), ConDado([] {
         Estudia(1, 1, 3);
       })},
      {"la doble 0/0 entre las salidas", {{cod::ConclusionDobleEntreSalidas}}, true, {34, 66}, ConDado([] {
         Estudia(0, 0, 3);
       })},
  };
  // The third play's mixed tiles, then what the partner can still repeat.
  struct Tercera {
    int codigo;
    const char* titulo;
    std::vector<int> dados;
  };
  const Tercera terceras[] = {
      {cod::ConclusionIgualaPaloSalida, "3/1 cuadra a unos", kTresBandas},
      {cod::ConclusionCortaSalidaCompanero, "3/1 corta la salida", kTresBandas},
      {cod::ConclusionQuedaSinPalo, "3/1, su único uno", Dados({20, 40, 60, 80})},
      {cod::ConclusionPaloLargoTercera, "3/1 con 5 unos", Dados({25, 50, 75})},
  };
  // The preparation captures nothing from t, so all four codes are written on the same turn: third
  // play, 3/1 against an end at 6, five ones; only the code, title and values change.
  for (const Tercera& t : terceras)
    m.push_back({t.titulo, {{t.codigo}}, true, t.dados, ConDado([] {
                   NumeroJugada = 3;
                   Estudia(3, 1, 6);
                   FichasPorPalo(1, 1) = 5;
                 })});
  // Only the value 60 is sampled.
  m.push_back({"3/0, su única blanca", {{cod::ConclusionQuedaSinPalo}}, true, {60}, ConDado([] { Estudia(3, 0, 6); })});
  m.push_back(
      {"3/1 cuadra a unos; Ana puede tener el 1/1", {{cod::ConclusionIgualaPaloSalida}}, true, kTresBandas, ConDado([] {
         Estudia(3, 1, 1);
         Criterio(1, crit::SalidorPuedeTenerDoble, 5);
       })});
  m.push_back({"3/1 corta la salida; Ana puede repetir a seises",
               {{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroRepite}},
               true,
               Dados({15, 30, 45, 60, 80}),
               ConDado([] { Estudia(3, 1, 6); })});
  // doble picks the lead of play 1, 6/6 when 1 and 6/1 when 0; the Pone call inside replaces the
  // 1/3 that Turno laid.
  for (int doble : {0, 1})
    m.push_back({doble ? "3/1 corta la salida del 6/6; Ana no puede repetir"
                       : "3/1 corta la salida del 6/1; Ana no "
                         "puede repetir",
                 {{cod::ConclusionCortaSalidaCompanero}, {cod::ConclusionCompaneroNoRepite}},
                 true,
                 Dados({25, 50, 75}),
                 ConDado([doble] {
                   muestra::Pone(1, 4, 6, doble ? 6 : 1, 1, 6, 6);
                   Estudia(3, 1, 6);
                   Criterio(1, crit::ReferenciaPropia1, 6);
                 })});
  // Four codes in one sample, written in this order after a single title, on the double 3/3
  // against an end at 2.
  m.push_back({"cuarta: la doble 3/3 sin doses, con 4 treses; juego flojo",
               {{cod::ConclusionMejorCuarta},
                {cod::ConclusionDobleSinPaloOtroExtremo},
                {cod::ConclusionDoblePaloLargo},
                {cod::ConclusionDobleAltoManoDebil}},
               true,
               Dados({25, 33, 50, 66, 75}),
               ConDado([] { Estudia(3, 3, 2); })});
  m.push_back({"cuarta: la doble 3/3 con 4 treses, sin 575",
               {{cod::ConclusionMejorCuarta}, {cod::ConclusionDoblePaloLargo}},
               true,
               kTresBandas,
               ConDado([] { Estudia(3, 3, 2); })});
  m.push_back({"cuarta: la doble 3/3; Ana puede repetir a doses",
               {{cod::ConclusionCompaneroPuedeRepetir}},
               true,
               kTresBandas,
               ConDado([] { Estudia(3, 3, 2); })});
  // With todas at 1 the other end is 2, candidate 2 becomes 3/1, UneConPaloSalida is 0 and there
  // are two fives; at 0 the other end is 5, candidate 2 keeps what Estudia gave it, the criterion
  // is -1 and there are three fives.
  for (int todas : {1, 0})
    m.push_back({todas ? "cuarta: 3/5 corta el palo; las dos opciones unen el tres"
                       : "cuarta: 3/5 corta la salida; cuadra a cincos, abre su mejor palo",
                 {{cod::ConclusionMejorCuarta}, {cod::ConclusionExtremoElegido}},
                 true,
                 todas ? std::vector<int>{0, 50, 51} : std::vector<int>{0, 33, 50, 51, 66},
                 ConDado([todas] {
                   Estudia(3, 5, todas ? 2 : 5);
                   if (todas) Candidata(2, 3, 1);
                   Criterio(1, crit::UneConPaloSalida, todas ? 0 : -1);
                   OrdenPalos(1) = 5;
                   FichasPorPalo(1, 5) = todas ? 2 : 3;
                   // End 2 is given to seat 3, Ana, in both cases.
                   JugadorUltimoExtremo(2) = 3;
                 })});
  m.push_back({"cuarta: 3/5 cuadra al palo de Ana",
               {{cod::ConclusionMejorCuarta}, {cod::ConclusionExtremoElegido}},
               true,
               {0, 51},
               ConDado([] {
                 Estudia(3, 5, 5);
                 Criterio(1, crit::IgualaPaloCompanero, 4);
               })});
  return m;
}

// The double key 2/5 laid with its two: candidate 2 is its other placement.
void Llave(int c206, int c214, int c215, int elegida, int otra) {
  // Estudia declares two candidates, so the count is raised to 3 after it and candidates 2 and 3
  // are set here, overwriting the second one Estudia gave.
  NumeroJugada = 12;
  Estudia(2, 5, 2);
  NumeroJugadasPosibles = 3;
  Candidata(2, 5, 2);
  Candidata(3, 6, 6);
  Criterio(1, crit::GastaPaloCubierto, 1);
  Criterio(1, crit::OtroCandidatoCierre, 2);
  // c206, c214 and c215 each pick one case of their criterion; the samples below set at most one
  // of them above 0.
  Criterio(1, crit::TipoCierre, c206);
  Criterio(1, crit::DobleMejorGuardado, c214);
  Criterio(1, crit::PreferenciaCierre, c215);
  // The two DiferenciaCierre values go to candidates 1 and 2; the samples use 10 and 10, 16 and
  // 10, 17 and 10, and 5 and 0.
  Criterio(1, crit::DiferenciaCierre, elegida);
  Criterio(2, crit::DiferenciaCierre, otra);
  // The tiles found by HallaIndiceFicha(2) and HallaIndiceFicha(5) are marked played; the holder
  // samples below set them back to unplayed after calling Llave.
  FichaJugada(HallaIndiceFicha(2)) = vb::True;
  FichaJugada(HallaIndiceFicha(5)) = vb::True;
}

std::vector<Muestra> LlavesYFinal() {
  // Each key sample emits the comparison and then the named tile, in this order, through the
  // conclusions writer.
  const std::vector<Emision> llave = {{cod::ConclusionComparaLlaves}, {cod::ConclusionNombraFicha}};
  std::vector<Muestra> m = {
      {"llave 2/5, los dos dobles jugados", llave, true, Dados({25, 33, 50, 66, 75}),
       ConDado([] { Llave(1, 0, 0, 0, 0); })},
      {"llave 2/5 y el 5/5 en la mano", llave, true, kTresBandas, ConDado([] { Llave(2, 0, 0, 0, 0); })},
      {"llave 2/5 y el 5/5 en la mano, el 2/2 sin jugar", llave, true, kTresBandas,
       ConDado([] { Llave(3, 0, 0, 0, 0); })},
      {"llave 2/5 y los dos dobles en la mano", llave, true, kTresBandas, ConDado([] { Llave(4, 0, 0, 0, 0); })},
      {"doble antes de cerrar", llave, true, kTresBandas, ConDado([] { Llave(0, 1, 0, 0, 0); })},
      {"la doble blanca antes de cerrar", llave, true, kTresBandas, ConDado([] {
         Llave(0, 1, 0, 0, 0);
         Estudia(0, 0, 3);
       })},
      {"primero la doble", llave, true, kTresBandas, ConDado([] { Llave(0, 2, 0, 0, 0); })},
      {"cierre con más puntos", llave, true, kTresBandas, ConDado([] { Llave(0, 0, 1, 0, 0); })},
      {"cierre ganado", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 2, 0, 0); })},
      {"cierre perdido", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 3, 0, 0); })},
      {"posturas iguales", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 0, 10, 10); })},
      {"diferencia de 6", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 0, 16, 10); })},
      {"diferencia de 7", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 0, 17, 10); })},
      {"la otra postura perdida", llave, true, kDosBandas, ConDado([] { Llave(0, 0, 0, 5, 0); })},
  };
  // Indexed by p: 0 leaves Conocimiento untouched, 1 to 4 are the seats whose Conocimiento for
  // both tiles is set to 3.
  const char* poseedores[] = {"nadie conocido", "Lucía", "Íñigo", "Ana", "José"};
  for (int p = 0; p <= 4; ++p)
    m.push_back({poseedores[p], llave, true, {0}, ConDado([p] {
                   // Llave with the closing preference at 1, then both tiles unplayed again, so
                   // the holder set below is the only change between these five samples.
                   Llave(0, 0, 1, 0, 0);
                   FichaJugada(HallaIndiceFicha(2)) = vb::False;
                   FichaJugada(HallaIndiceFicha(5)) = vb::False;
                   if (p != 0) {
                     Conocimiento(p, HallaIndiceFicha(2)) = 3;
                     Conocimiento(p, HallaIndiceFicha(5)) = 3;
                   }
                 })});
  // Each motive from 1 to 9 with two candidates, plus motive 1 with three: the continue drops
  // three candidates for the others, giving ten samples.
  for (int motivo = 1; motivo <= 9; ++motivo)
    for (int candidatas : {2, 3}) {
      if (motivo != 1 && candidatas == 3) continue;
      // Motives 1, 4 and 8 get three bands, the rest two.
      const bool tres = motivo == 1 || motivo == 4 || motivo == 8;
      static const char* motivos[] = {"",         "motivo 1, dos candidatas",
                                      "motivo 2", "motivo 3",
                                      "motivo 4", "motivo 5",
                                      "motivo 6", "motivo 7",
                                      "motivo 8", "motivo 9"};
      m.push_back({candidatas == 2 ? motivos[motivo] : "motivo 1, tres candidatas",
                   {{cod::ConclusionBusquedaFinal}},
                   true,
                   tres ? kTresBandas : kDosBandas,
                   ConDado([motivo, candidatas] {
                     Estudia(4, 6, 3);
                     // Set after Estudia, which declares two candidates, so this is the count the
                     // writer reads.
                     NumeroJugadasPosibles = static_cast<vb::Integer>(candidatas);
                     MotivoEleccion = static_cast<vb::Integer>(motivo);
                   })});
    }
  m.push_back({"ninguna buena", {{cod::ConclusionNingunaBuena}}, true, kTresBandas, ConDado([] { Estudia(4, 6, 3); })});
  // Seven values: 0, 15, 30, 45, 55, 70 and 85.
  m.push_back({"ninguna destaca", {{cod::ConclusionNingunaDestaca}}, true, Dados({15, 30, 45, 55, 70, 85}), ConDado([] {
                 Estudia(4, 6, 3);
               })});
  m.push_back(
      {"la ficha", {{cod::ConclusionNombraFicha}}, true, Dados({10, 20, 30, 40, 50, 60, 70, 80, 90}), ConDado([] {
         Estudia(4, 6, 3);
       })});
  return m;
}

}  // namespace

// Writes four sections in order, each heading followed by its samples; each generator builds its
// list anew and Escribe prepares the turn again for each value.
void MuestraPrimerasYLlaves(QTextStream& out) {
  out << "\nOPCIONES: SEGUNDA JUGADA (José sale con el 1/3; Lucía responde)\n";
  for (const Muestra& m : Opciones()) Escribe(out, m);
  out << "\nOPCIONES: TERCERA JUGADA\n";
  for (const Muestra& m : OpcionesTercera()) Escribe(out, m);
  out << "\nCONCLUSIONES: SEGUNDA, TERCERA Y CUARTA JUGADAS\n";
  for (const Muestra& m : TrasSalida()) Escribe(out, m);
  out << "\nCONCLUSIONES: LLAVE DOBLE, BÚSQUEDA FINAL Y FRASE DE CIERRE\n";
  for (const Muestra& m : LlavesYFinal()) Escribe(out, m);
}
