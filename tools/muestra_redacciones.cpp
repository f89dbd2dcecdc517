// Writes every wording of the tutor's prose with sample values into one text
// file, for reading them through: each catalogue code on a sample hand at
// every die band (and with the blank where agreement changes), the codes of
// control, passes and forced plays on every value that chooses them, the play
// headers, a whole walk with its closing tables, the holder phrases and the
// advice on the opening lead.
//
//   muestra_redacciones <file>

#include <QFile>
#include <QString>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "analisis_state.h"
#include "analysis_hooks.h"
#include "catalogo_corta_salida.h"
#include "catalogo_cruzadas_y_dobles.h"
#include "catalogo_primeras.h"
#include "catalogo_salida.h"
#include "catalogo_tercera_doble.h"
#include "catalogo_tercera_mixta.h"
#include "codigos_analisis.h"
#include "escribe_antecedentes.h"
#include "game_state.h"
#include "player_state.h"
#include "poseedor.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"
#include "muestra_mesa.h"

// The fourth play's mixed tiles and the suits later plays open (muestra_cuarta_y_palos.cpp).
void MuestraCuartaYPalosAbiertos(QTextStream& out);
void MuestraMarcosYPalosDeLaFicha(QTextStream& out);
void MuestraRiesgoCierre(QTextStream& out);
void MuestraDoblesYCierres(QTextStream& out);
// The notes of the situation analysis and the flags of a later play (muestra_notas_y_cortes.cpp).
void MuestraNotasYCortes(QTextStream& out);
// The options at plays 2 and 3, the conclusions after the lead and on a double key (muestra_primeras_y_llaves.cpp).
void MuestraPrimerasYLlaves(QTextStream& out);
// Keys, last tiles, firm tiles and closing threats (muestra_llaves_y_cierres.cpp).
void MuestraLlavesYCierres(QTextStream& out);
// Options on the lead suit, strong suits and cuts; conclusions on suits and doubles (muestra_palos_y_dobles.cpp).
void MuestraPalosYDobles(QTextStream& out);
// Last tiles, double keys, the middle game and the close forecast (muestra_ultimas_y_medio.cpp).
void MuestraUltimasYMedioJuego(QTextStream& out);
// What a candidate covers and opens, and the conclusions on last tiles (muestra_tapa_y_ultimas.cpp).
void MuestraTapaYUltimasFichas(QTextStream& out);
// The advice on the chosen play (muestra_jugada_elegida.cpp).
void MuestraJugadaElegida(QTextStream& out);

namespace {

using muestra::Mesa;
using muestra::Pone;
using muestra::Sale;

// One sample of the first two plays: a code, the hand named in its heading, the plays that lay the
// table, and the play number given to Explica.
struct Muestra {
  int codigo;
  const char* mano;
  std::function<void()> juega;
  int jugada;
};

// Eleven samples; main runs each at every die band of CatalogoPrimerasJugadas for its code, so a
// code listed more than once is shown on each of its hands.
const std::vector<Muestra> kMuestras = {
    {cod::PrimeraSeisDobleObligado, "Lucía sale con el 6/6", [] { Sale(1, 6, 6); }, 1},
    {cod::PrimeraSalidaDoble, "Ana sale con el 5/5", [] { Sale(3, 5, 5); }, 1},
    {cod::PrimeraSalidaDoble, "Ana sale con el 0/0", [] { Sale(3, 0, 0); }, 1},
    {cod::PrimeraSalidaMixta, "Íñigo sale con el 5/3", [] { Sale(2, 5, 3); }, 1},
    {cod::SegundaTrasSalidaDoble, "6/6; Íñigo deja los cuatros", [] { Sale(1, 6, 6); Pone(2, 2, 6, 4, 1, 6, 6); }, 2},
    {cod::SegundaTrasSalidaDoble, "6/6; Íñigo deja las blancas", [] { Sale(1, 6, 6); Pone(2, 2, 6, 0, 1, 6, 6); }, 2},
    {cod::SegundaDobleTrasMixta, "5/3; Íñigo se dobla con el 3/3", [] { Sale(1, 5, 3); Pone(2, 2, 3, 3, 1, 3, 5); }, 2},
    {cod::SegundaDobleTrasMixta, "0/3; Íñigo se dobla con el 0/0", [] { Sale(1, 0, 3); Pone(2, 2, 0, 0, 2, 3, 0); }, 2},
    {cod::SegundaMixtaTrasMixta, "5/3; Íñigo tapa con el 3/1", [] { Sale(1, 5, 3); Pone(2, 2, 3, 1, 1, 3, 5); }, 2},
    {cod::SegundaMixtaTrasMixta, "5/4; Íñigo tapa con el 4/0", [] { Sale(1, 5, 4); Pone(2, 2, 4, 0, 1, 4, 5); }, 2},
    {cod::SegundaMixtaTrasMixta, "0/4; Íñigo tapa con el 4/2", [] { Sale(1, 0, 4); Pone(2, 2, 4, 2, 1, 4, 0); }, 2},
};

using muestra::Explica;

void Pasa(int n, int jugador, int e1, int e2) {
  // The Jugada is reset to its defaults before being filled, so a pass keeps no fields from an
  // earlier sample at that index; A, B and the side take 9, the value CuatroJugadas's steps use
  // for a pass, and the ends are stored as given.
  Jugada& j = Jugadas(n);
  j = Jugada{};
  j.Jugador = static_cast<vb::Integer>(jugador);
  j.ValorA = j.ValorB = j.Lado = 9;
  j.Extremos(1) = static_cast<vb::Integer>(e1);
  j.Extremos(2) = static_cast<vb::Integer>(e2);
}

// The body the codes write for play n once Prepara has laid plays 1..n.
QString Cuerpo(int n, const std::function<void()>& Prepara, std::initializer_list<int> codigos) {
  // Mesa, then the plays, then Explica for play n with no codes; the length is taken only after
  // Explica, so what Explica writes is cut off and the result holds just the bodies of the given
  // codes, in order.
  Mesa();
  Prepara();
  Explica(n, {});
  const auto antes = TextoAnalisis.size();
  for (int c : codigos) RedactaAnalisis(static_cast<vb::Integer>(c), 0, 0, 0, 0);
  return TextoAnalisis.mid(antes);
}

void MuestraControlYPases(QTextStream& out) {
  out << "\nANTECEDENTES: CONTROL DE LA MANO, PASES Y JUGADAS FORZADAS\n";
  // Builds five plays for end face e1: Lucía leads 6/6, Íñigo passes, Ana lays 6/1, José passes on
  // 1 and 6, and Ana lays e1/2 at end 1 as play 5, the play the codes speak of.
  const auto control = [](int e1) {
    return [e1] {
      Sale(1, 6, 6);
      Pasa(2, 2, 6, 6);
      Pone(3, 3, 6, 1, 1, 6, 6);
      Pasa(4, 4, 1, 6);
      Pone(5, 3, e1, 2, 1, e1, 6);
      Jugadas(5).NuevoMenosFichasDato = 4;
    };
  };
  out << "\n== 296 y 297 (Ana; José era el mano), por el extremo 1\n";
  // Each face 0 to 6 gets three lines, 296 alone, 297 alone and both together, each from a fresh
  // Cuerpo.
  for (int e = 0; e <= 6; ++e) {
    out << "extremo " << e << ", 296: " << Cuerpo(5, control(e), {cod::NuevoLiderPareja}) << "\n";
    out << "extremo " << e << ", 297: " << Cuerpo(5, control(e), {cod::NuevoMenosFichas}) << "\n";
    out << "extremo " << e << ", 296 y 297: "
        << Cuerpo(5, control(e), {cod::NuevoLiderPareja, cod::NuevoMenosFichas}) << "\n";
  }
  out << "\n== 298 (José pasa), por el extremo 1\n";
  for (int e = 0; e <= 6; ++e) {
    // A second face that always differs from e, since 3 is not a multiple of 7: e = 5 gives 1, e =
    // 4 gives 0.
    const int otro = (e + 3) % 7;
    // A preparation where play 2 is a pass by seat antes on ends a and b, and José passes on e and
    // otro at play 4.
    const auto pase = [e, otro](int antes, int a, int b) {
      return [=] {
        Sale(1, 6, 6);
        Pasa(2, antes, a, b);
        Pone(3, 3, 6, 1, 1, 6, 6);
        Pasa(4, 4, e, otro);
      };
    };
    // Íñigo's pass at play 2 came on 6/6, and José passes on two different faces.
    out << "extremos " << e << "/" << otro << ": " << Cuerpo(4, pase(2, 6, 6), {cod::Pasa}) << "\n";
    // The same turn with José passing on e and e.
    out << "extremos " << e << "/" << e << ": "
        << Cuerpo(4, [=] { Sale(1, 6, 6); Pasa(2, 2, 6, 6); Pone(3, 3, 6, 1, 1, 6, 6); Pasa(4, 4, e, e); },
                  {cod::Pasa})
        << "\n";
    // Play 2 is now José's own pass on otro and e, so his pass at play 4 is on the same faces in
    // the other order.
    out << "de nuevo a " << otro << "/" << e << ": " << Cuerpo(4, pase(4, otro, e), {cod::Pasa}) << "\n";
  }
  out << "\n== 299 (Ana juega sin pensar sobre cincos), por la cara que deja\n";
  for (int b = 0; b <= 6; ++b) {
    // Face 5 is left out, where Ana's 5/b would be the 5/5.
    if (b == 5) continue;
    // Pensada is cleared on play 2, the play written about, laid on the fives of the 3/5 lead with
    // the threes left at the other end.
    out << "cara " << b << ", cincos y treses: "
        << Cuerpo(2, [b] { Sale(1, 3, 5); Pone(2, 3, 5, b, 1, 5, 3); Jugadas(2).Pensada = 0; }, {cod::SinPensar})
        << "\n";
  }
  // Seat 1 lays each tile of antes at end 1 as plays 1 onward, then Ana lays 5/4 unthought on ends
  // 5 and e2 as the next play; with five earlier tiles that is play 6, the number Cuerpo is given
  // below.
  const auto forzada = [](std::vector<std::pair<int, int>> antes, int e2) {
    return [=] {
      int n = 1;
      for (auto [a, b] : antes) Pone(n++, 1, a, b, 1, a, a);
      Pone(n, 3, 5, 4, 1, 5, e2);
      Jugadas(n).Pensada = 0;
    };
  };
  // With 5/5, 5/0, 5/1, 5/2, 5/6 and Ana's 5/4 out, the 5/3 is the only five left.
  out << "queda un cinco: "
      << Cuerpo(6, forzada({{5, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 6}}, 5), {cod::SinPensar}) << "\n";
  // Here 5/3 is laid instead of 5/5, so only the 5/5 is left, with 3 at end 2.
  out << "solo queda el 5/5, treses al otro lado: "
      << Cuerpo(6, forzada({{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 6}}, 3), {cod::SinPensar}) << "\n";
  // Same tiles with fives at both ends; the body is quoted so an empty one still shows.
  out << "solo queda el 5/5, cincos a los dos lados (sin frase): \""
      << Cuerpo(6, forzada({{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 6}}, 5), {cod::SinPensar}) << "\"\n";

  out << "\nUNA MANO ENTERA CON SUS TABLAS (Lucía en turno)\n";
  // One turn: Lucía leads 5/3, Íñigo passes, Ana lays 3/1, José lays 5/2 at end 2 unthought; Lucía
  // then faces play 5 with Íñigo next.
  Mesa();
  Sale(1, 5, 3);
  Pasa(2, 2, 3, 5);
  Pone(3, 3, 3, 1, 1, 3, 5);
  Pone(4, 4, 5, 2, 2, 1, 5);
  Jugadas(4).Pensada = 0;
  NumeroJugada = 5;
  SiguienteEnTurno = 2;
  // Seat 3 gets Conocimiento 3 on 6/5 and 4/4, the value the holder samples in main use where a
  // seat has the tile; Íñigo's suit flags are set for 3, 5 and 6.
  Conocimiento(3, HallaIndiceFicha(6, 5)) = 3;
  Conocimiento(3, HallaIndiceFicha(4, 4)) = 3;
  PalosSinFichas(2, 3) = PalosSinFichas(2, 5) = PalosFallados(2, 3) = PalosFallados(2, 5) = vb::True;
  PalosSinFichas(2, 6) = vb::True;
  // EscribeAntecedentes writes the whole walk into TextoAnalisis, which is printed whole with its
  // CR LF line ends turned into line feeds.
  EscribeAntecedentes();
  out << QString(TextoAnalisis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
}

// The third play after a double lead: Lucía leads, Íñigo answers, Ana plays.
void MuestraTerceraTrasDoble(QTextStream& out) {
  out << "\nANTECEDENTES: LA TERCERA JUGADA TRAS UNA SALIDA DOBLE\n";
  struct Tercera {
    int codigo;
    const char* mano;
    std::function<void()> juega;
  };
  const std::vector<Tercera> muestras = {
      {cod::TerceraSalidaDoblePasaSegunda, "5/5; Íñigo pasa; Ana tapa con el 5/2",
       [] { Sale(1, 5, 5); Pasa(2, 2, 5, 5); Pone(3, 3, 5, 2, 1, 5, 5); }},
      {cod::TerceraSalidaDoblePasaSegunda, "0/0; Íñigo pasa; Ana tapa con el 0/4",
       [] { Sale(1, 0, 0); Pasa(2, 2, 0, 0); Pone(3, 3, 0, 4, 1, 0, 0); }},
      {cod::TerceraSalidaDobleOtroLado, "5/5; Íñigo deja los cuatros; Ana corta con el 5/1",
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 4, 1, 5, 5); Pone(3, 3, 5, 1, 2, 4, 5); }},
      {cod::TerceraSalidaDobleOtroLado, "0/0; Íñigo deja los treses; Ana corta con el 0/1",
       [] { Sale(1, 0, 0); Pone(2, 2, 0, 3, 1, 0, 0); Pone(3, 3, 0, 1, 2, 3, 0); }},
      {cod::TerceraSalidaDobleOtroLado, "5/5; Íñigo deja las blancas; Ana corta con el 5/1",
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 0, 1, 5, 5); Pone(3, 3, 5, 1, 2, 0, 5); }},
      {cod::TerceraSalidaDobleDoblaSobreSegunda, "5/5; Íñigo deja los doses; Ana se dobla con el 2/2",
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 2, 1, 5, 5); Pone(3, 3, 2, 2, 1, 2, 5); }},
      {cod::TerceraSalidaDobleDoblaSobreSegunda, "0/0; Íñigo deja los doses; Ana se dobla con el 2/2",
       [] { Sale(1, 0, 0); Pone(2, 2, 0, 2, 1, 0, 0); Pone(3, 3, 2, 2, 1, 2, 0); }},
      {cod::TerceraSalidaDobleMixtaSobreSegunda, "5/5; Íñigo deja los doses; Ana pone el 2/6",
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 2, 1, 5, 5); Pone(3, 3, 2, 6, 1, 2, 5); }},
      {cod::TerceraSalidaDobleMixtaSobreSegunda, "0/0; Íñigo deja los doses; Ana pone el 2/6",
       [] { Sale(1, 0, 0); Pone(2, 2, 0, 2, 1, 0, 0); Pone(3, 3, 2, 6, 1, 2, 0); }},
  };
  for (const Tercera& m : muestras) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    // desde starts each code at 0 and then takes the bound of the last matching entry, so each
    // band prints from desde to that bound minus one: bounds 34, 67 and 101 print 0..33, 34..66
    // and 67..100.
    int desde = 0;
    for (const redaccion::Redaccion& r : CatalogoTerceraTrasDoble()) {
      if (r.codigo != m.codigo) continue;
      // desde is captured by value for this band and m by reference; the lambda runs inside Cuerpo
      // before the loop moves on.
      const auto juega = [&m, desde] {
        m.juega();
        DadoMano = static_cast<vb::Integer>(desde);
      };
      out << "dado " << desde << ".." << r.hasta - 1 << ": " << Cuerpo(3, juega, {m.codigo}) << "\n";
      desde = r.hasta;
    }
  }
}

// The advice on the opening lead for Lucía: each code, and each case with a
// table of its own, on a hand that fits it, every band.
void MuestraSalida(QTextStream& out) {
  out << "\nANÁLISIS DE LA SALIDA (el título, y el párrafo de cada código)\n";
  struct Mano {
    int codigo;
    const char* mano;
    std::vector<int> dobles;   // suits of the doubles held, best-ranked first
    std::array<int, 7> largo;  // tiles of each suit, the double once
    std::array<int, 7> orden;  // the suits in order of preference
    int a, b;                  // the tile led
  };
  const std::vector<Mano> manos = {
      {cod::SalidaObligada, "primera mano, 6/6", {6}, {1, 2, 2, 1, 1, 1, 3}, {6, 1, 2, 0, 3, 4, 5}, 6, 6},
      {cod::SalidaDobleUnicoSolo, "6/6 solo; sale 0/1", {6}, {3, 3, 2, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6}, 0, 1},
      {cod::SalidaDobleUnico, "4/4 y otra", {4}, {2, 1, 1, 2, 2, 2, 2}, {4, 0, 3, 5, 6, 1, 2}, 4, 4},
      {cod::SalidaDobleUnico, "4/4 y tres más", {4}, {1, 1, 1, 3, 4, 1, 2}, {4, 3, 6, 0, 1, 2, 5}, 4, 4},
      {cod::SalidaDobleUnicoLargoFalloAgresivo, "6/6 y cuatro; sin unos ni cincos", {6}, {2, 0, 2, 1, 1, 0, 5},
       {6, 0, 2, 3, 4, 1, 5}, 6, 0},
      {cod::SalidaDobleUnicoLargoFallo, "0/0 y cuatro; sin unos, cuatros ni seises", {0}, {5, 0, 2, 2, 0, 2, 0},
       {0, 2, 3, 5, 1, 4, 6}, 0, 0},
      {cod::SalidaDobleUnicoLargo, "3/3 y cuatro; dos blancas", {3}, {2, 1, 1, 5, 1, 2, 1}, {3, 0, 5, 1, 2, 4, 6}, 3, 3},
      {cod::SalidaDobleUnicoLargoSegundoPalo, "3/3 y cuatro; tres blancas; sale 3/0", {3}, {3, 1, 1, 5, 1, 1, 1},
       {3, 0, 5, 6, 1, 2, 4}, 3, 0},
      {cod::SalidaDobleUnicoLargoSegundoPalo, "mano larga sin el 3/4; sale 3/1", {3}, {2, 2, 1, 5, 3, 1, 1},
       {3, 4, 1, 0, 2, 5, 6}, 3, 1},
      {cod::SalidaDobleUnicoLargoSegundoPalo, "mano larga; sale la propia doble", {3}, {1, 1, 1, 5, 3, 6, 1},
       {5, 4, 3, 0, 1, 2, 6}, 3, 3},
      {cod::SalidaVariosDoblesPrimeroSolo, "6/6, 5/5 y 1/1 solas; sale 0/2", {6, 5, 1}, {3, 1, 2, 2, 2, 1, 1},
       {0, 2, 6, 5, 1, 3, 4}, 0, 2},
      {cod::SalidaVariosDoblesSegundoDoble, "6/6 con cuatro, 2/2 con otra", {6, 2}, {2, 1, 2, 1, 1, 1, 5},
       {6, 2, 0, 1, 3, 4, 5}, 2, 2},
      {cod::SalidaVariosDoblesMixtaAcompanada, "0/0 con cuatro, 5/5 sola; sale 0/2", {0, 5}, {5, 1, 2, 1, 1, 1, 1},
       {0, 5, 2, 1, 3, 4, 6}, 0, 2},
      {cod::SalidaVariosDoblesMixtaSola, "6/6 con cuatro, 5/5 y 4/4 solas", {6, 5, 4}, {1, 1, 1, 1, 1, 1, 5},
       {6, 5, 4, 0, 1, 2, 3}, 6, 6},
      {cod::SalidaVariosDoblesIgualLargo, "2/2 y 5/5 con dos cada una", {2, 5}, {2, 2, 3, 1, 1, 3, 0},
       {2, 5, 0, 1, 3, 4, 6}, 5, 5},
      {cod::SalidaVariosDoblesIgualLargo, "4/4, 1/1 y 3/3; dos con dos", {4, 1, 3}, {2, 3, 1, 1, 3, 1, 1},
       {4, 1, 3, 0, 2, 5, 6}, 4, 4},
      {cod::SalidaVariosDoblesDistintoLargo, "5/5, 2/2 y 1/1; dos acompañadas", {5, 2, 1}, {2, 1, 2, 1, 1, 3, 1},
       {5, 2, 1, 0, 3, 4, 6}, 5, 5},
      {cod::SalidaVariosDoblesDistintoLargo, "5/5 con dos, 2/2 sola", {5, 2}, {2, 2, 1, 1, 1, 3, 1},
       {5, 2, 0, 1, 3, 4, 6}, 5, 5},
      {cod::SalidaSieteDobles, "las siete dobles", {0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1},
       {6, 5, 4, 3, 2, 1, 0}, 6, 6},
      {cod::SalidaSinDobles, "ninguna doble; sale 0/3", {}, {3, 2, 2, 2, 2, 2, 1}, {0, 3, 1, 2, 4, 5, 6}, 0, 3},
  };
  for (const Mano& m : manos) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    int desde = 0;
    for (const redaccion::Redaccion& r : CatalogoSalida()) {
      if (r.codigo != m.codigo) continue;
      Mesa();
      // DoblesEnMano gets the number of doubles listed, 0 for the hand without doubles.
      DoblesEnMano(1) = static_cast<vb::Integer>(m.dobles.size());
      // Only up to six doubles are copied into OrdenPalosSalida; the seven-doubles hand sets the
      // count alone.
      if (m.dobles.size() <= 6)
        for (std::size_t k = 0; k < m.dobles.size(); ++k)
          OrdenPalosSalida(static_cast<int>(k) + 1) = static_cast<vb::Integer>(m.dobles[k]);
      // OrdenPalos is numbered from 1 and the suit counts from 0, hence the shift on orden.
      for (int k = 1; k <= 7; ++k) OrdenPalos(k) = static_cast<vb::Integer>(m.orden[k - 1]);
      for (int p = 0; p <= 6; ++p) FichasPorPalo(1, p) = static_cast<vb::Integer>(m.largo[p]);
      MovimientoElegido.A = static_cast<vb::Integer>(m.a);
      MovimientoElegido.B = static_cast<vb::Integer>(m.b);
      DadoMano = static_cast<vb::Integer>(desde);
      // No Explica or Cuerpo here: the text is read whole after RedactaAnalisis and split at its
      // last line feed.
      RedactaAnalisis(static_cast<vb::Integer>(m.codigo), 0, 0, 0, 0);
      QString t = QString(TextoAnalisis).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      // For the first hand the lines before the last line feed are written too, ahead of the band
      // label; for each hand only the text after the last line feed follows the label.
      if (&m == &manos.front()) out << t.left(t.lastIndexOf(u'\n') + 1);
      out << "dado " << desde << ".." << r.hasta - 1 << ": " << t.mid(t.lastIndexOf(u'\n') + 1) << "\n";
      desde = r.hasta;
    }
  }
}

// Seats 1 to 4 in turn: seat 1 leads a/b (b at end 1), then {end, face left}
// for plays 2 to 4, {9, 9} a pass.
std::function<void()> CuatroJugadas(int a, int b, std::vector<std::pair<int, int>> pasos) {
  // For CuatroJugadas(5, 3, {{1, 0}, {2, 2}, {2, 4}}) the ends go from 3 and 5 to 0 and 5, then 0
  // and 2, then 0 and 4, José's 2/4 laid on the 2.
  return [=] {
    Sale(1, a, b);
    // Index 0 is unused so that ends are addressed by side 1 or 2: end 1 starts at b and end 2 at
    // a.
    int extremos[3] = {0, b, a};
    int n = 2;
    for (auto [lado, deja] : pasos) {
      // A pass keeps both ends; any other step lays the tile showing the chosen end's face and
      // leaving deja, then updates that end.
      if (lado == 9) {
        Pasa(n, n, extremos[1], extremos[2]);
      } else {
        // The play number doubles as the seat, so plays 2 to 4 belong to seats 2 to 4, and Pone
        // gets the ends as they stood before this play.
        Pone(n, n, extremos[lado], deja, lado, extremos[1], extremos[2]);
        extremos[lado] = deja;
      }
      ++n;
    }
  };
}

void MuestraCuartaCruzadaYDobles(QTextStream& out) {
  out << "\nANTECEDENTES: LA CUARTA JUGADA ENTRE DOS PALOS ABIERTOS Y UN DOBLE EN LA CUARTA JUGADA\n";
  struct Cuarta {
    int codigo;
    const char* mano;
    std::function<void()> juega;
  };
  // The pass step, matched by the lado test in CuatroJugadas.
  constexpr std::pair<int, int> kPase{9, 9};
  const std::vector<Cuarta> muestras = {
      {cod::CuartaSalidaDobleCruzadaDobla, "6/6; Íñigo deja el 2, Ana el 3; José se dobla con el 2/2",
       CuatroJugadas(6, 6, {{1, 2}, {2, 3}, {1, 2}})},
      {cod::CuartaSalidaDobleCruzadaDobla, "6/6; Íñigo deja el 2, Ana el 3; José se dobla con el 3/3",
       CuatroJugadas(6, 6, {{1, 2}, {2, 3}, {2, 3}})},
      {cod::CuartaSalidaDobleCruzadaIgualaCompanero, "6/6; Íñigo deja el 2, Ana el 3; José pone el 3/2",
       CuatroJugadas(6, 6, {{1, 2}, {2, 3}, {2, 2}})},
      {cod::CuartaSalidaDobleCruzadaTapaContrario, "6/6; Íñigo deja el 2, Ana el 3; José pone el 3/4",
       CuatroJugadas(6, 6, {{1, 2}, {2, 3}, {2, 4}})},
      {cod::CuartaCruzadaTapaContrario, "5/3; Íñigo deja la blanca, Ana el 2; José pone el 2/4",
       CuatroJugadas(5, 3, {{1, 0}, {2, 2}, {2, 4}})},
      {cod::CuartaSalidaDobleCruzadaIgualaContrario, "6/6; Íñigo deja el 2, Ana el 3; José pone el 2/3",
       CuatroJugadas(6, 6, {{1, 2}, {2, 3}, {1, 3}})},
      {cod::CuartaCruzadaIgualaContrario, "5/3; Íñigo deja la blanca, Ana el 2; José pone el 0/2",
       CuatroJugadas(5, 3, {{1, 0}, {2, 2}, {1, 2}})},
      {cod::CuartaSalidaDobleSeguidaDobla, "6/6; Íñigo deja el 2, Ana el 3 encima; José se dobla con el 3/3",
       CuatroJugadas(6, 6, {{1, 2}, {1, 3}, {1, 3}})},
      {cod::CuartaPasaSegundaDoblaSinTapar, "5/3; Íñigo pasa, Ana deja el 1; José se dobla con el 1/1",
       CuatroJugadas(5, 3, {kPase, {1, 1}, {1, 1}})},
      {cod::CuartaDosPasesDobla, "5/3; Íñigo y Ana pasan; José se dobla con el 3/3",
       CuatroJugadas(5, 3, {kPase, kPase, {1, 3}})},
      {cod::CuartaPasaSegundaTerceraDobleDobla, "5/3; Íñigo pasa, Ana se dobla con el 3/3; José con el 5/5",
       CuatroJugadas(5, 3, {kPase, {1, 3}, {2, 5}})},
      {cod::CuartaSegundaDoblePasaTerceraDobla, "5/3; Íñigo se dobla con el 3/3, Ana pasa; José con el 5/5",
       CuatroJugadas(5, 3, {{1, 3}, kPase, {2, 5}})},
      {cod::CuartaPasaSegundaDoblaSobreSalida, "5/3; Íñigo pasa, Ana deja el 1; José se dobla con el 5/5",
       CuatroJugadas(5, 3, {kPase, {1, 1}, {2, 5}})},
      {cod::CuartaSegundaDobleDoblaSobreSalida, "5/3; Íñigo se dobla con el 3/3, Ana deja el 1; José con el 5/5",
       CuatroJugadas(5, 3, {{1, 3}, {1, 1}, {2, 5}})},
      {cod::CuartaSeguidaDoblaPuntasIguales, "5/3; Íñigo deja el 1, Ana el 5 encima; José se dobla con el 5/5",
       CuatroJugadas(5, 3, {{1, 1}, {1, 5}, {1, 5}})},
  };
  for (const Cuarta& m : muestras) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    // A code is looked up in both catalogues and desde restarts at 0 for each, so the bands of
    // each catalogue are counted on their own.
    for (const auto catalogo : {CatalogoCuartaCruzada(), CatalogoCuartaDoble()}) {
      int desde = 0;
      for (const redaccion::Redaccion& r : catalogo) {
        if (r.codigo != m.codigo) continue;
        // Captures by reference, reading desde as it is when Cuerpo calls it inside this
        // iteration.
        const auto juega = [&] {
          m.juega();
          DadoMano = static_cast<vb::Integer>(desde);
        };
        out << "dado " << desde << ".." << r.hasta - 1 << ": " << Cuerpo(4, juega, {m.codigo}) << "\n";
        desde = r.hasta;
      }
    }
  }
}

// The third play after a mixed lead and the fourth play that cuts the lead or
// not: each code on a sample hand at every die band of its catalogue.
void MuestraTerceraYCuarta(QTextStream& out) {
  struct Mano {
    int codigo;
    const char* mano;
    int jugada;
    std::function<void()> juega;
  };
  // A pass with ends 9 and 9, unlike the passes in MuestraControlYPases, which carry the real
  // ends.
  const auto pasa = [](int n, int jugador) { Pasa(n, jugador, 9, 9); };
  // Codes are given as numbers here; each sample's heading prints the name cod::NombreCodigo gives
  // for it.
  const std::vector<Mano> manos = {
      {34, "6/3; Íñigo pasa; Ana pone el 3/3", 3, [=] { Sale(1, 6, 3); pasa(2, 2); Pone(3, 3, 3, 3, 1, 3, 6); }},
      {35, "6/3; Íñigo pasa; Ana pone el 3/4", 3, [=] { Sale(1, 6, 3); pasa(2, 2); Pone(3, 3, 3, 4, 1, 3, 6); }},
      {35, "0/3; Íñigo pasa; Ana pone el 3/4 (blancas al otro lado)", 3,
       [=] { Sale(1, 0, 3); pasa(2, 2); Pone(3, 3, 3, 4, 1, 3, 0); }},
      {38, "6/3; Íñigo pone el 6/1; Ana se dobla con el 3/3", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 3, 1, 3, 1); }},
      {39, "6/3; Íñigo pone el 6/1; Ana pone el 1/1", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 1, 2, 3, 1); }},
      {40, "6/3; Íñigo pone el 6/1; Ana tapa con el 3/4", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 4, 1, 3, 1); }},
      {40, "6/0; Íñigo pone el 6/1; Ana tapa con el 0/4", 3,
       [] { Sale(1, 6, 0); Pone(2, 2, 6, 1, 2, 0, 6); Pone(3, 3, 0, 4, 1, 0, 1); }},
      {40, "6/3; Íñigo pone el 6/0; Ana tapa con el 3/4", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 0, 2, 3, 6); Pone(3, 3, 3, 4, 1, 3, 0); }},
      {41, "6/3; Íñigo pone el 6/1; Ana iguala con el 3/1", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 3, 1, 1, 3, 1); }},
      {41, "6/0; Íñigo pone el 6/1; Ana iguala con el 0/1", 3,
       [] { Sale(1, 6, 0); Pone(2, 2, 6, 1, 2, 0, 6); Pone(3, 3, 0, 1, 1, 0, 1); }},
      {42, "6/3; Íñigo pone el 6/1; Ana pone el 1/5", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 5, 2, 3, 1); }},
      {43, "6/3; Íñigo pone el 6/1; Ana iguala con el 1/3", 3,
       [] { Sale(1, 6, 3); Pone(2, 2, 6, 1, 2, 3, 6); Pone(3, 3, 1, 3, 2, 3, 1); }},
      {51, "5/5; pasan Íñigo y Ana; José pone el 5/2", 4,
       [=] { Sale(1, 5, 5); pasa(2, 2); pasa(3, 3); Pone(4, 4, 5, 2, 1, 5, 5); }},
      {52, "5/5; Íñigo pasa; Ana pone el 5/1; José se dobla con el 1/1", 4,
       [=] { Sale(1, 5, 5); pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 1, 1, 1, 1, 5); }},
      {55, "5/5; Íñigo pone el 5/1; Ana pasa; José se dobla con el 1/1", 4,
       [=] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); pasa(3, 3); Pone(4, 4, 1, 1, 1, 1, 5); }},
      {53, "5/5; Íñigo pasa; Ana pone el 5/1; José tapa con el 5/2", 4,
       [=] { Sale(1, 5, 5); pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 5, 2, 2, 1, 5); }},
      {54, "5/5; Íñigo pasa; Ana pone el 5/1; José pone el 1/2", 4,
       [=] { Sale(1, 5, 5); pasa(2, 2); Pone(3, 3, 5, 1, 1, 5, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {54, "0/0; Íñigo pasa; Ana pone el 0/1; José pone el 1/2 (blancas al otro lado)", 4,
       [=] { Sale(1, 0, 0); pasa(2, 2); Pone(3, 3, 0, 1, 1, 0, 0); Pone(4, 4, 1, 2, 1, 1, 0); }},
      {57, "5/5; Íñigo pone el 5/1; Ana pasa; José pone el 1/2", 4,
       [=] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); pasa(3, 3); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {66, "5/5; Íñigo pone el 5/1; Ana pone el 1/1; José pone el 1/2", 4,
       [] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); Pone(3, 3, 1, 1, 1, 1, 5); Pone(4, 4, 1, 2, 1, 1, 5); }},
      {56, "5/5; Íñigo pone el 5/1; Ana pasa; José tapa con el 5/2", 4,
       [=] { Sale(1, 5, 5); Pone(2, 2, 5, 1, 1, 5, 5); pasa(3, 3); Pone(4, 4, 5, 2, 2, 1, 5); }},
  };
  out << "\nANTECEDENTES: LA TERCERA JUGADA TRAS UNA SALIDA MIXTA Y EL CORTE DE LA SALIDA EN LA CUARTA\n";
  out << "(36 escribe como 34, 37 como 35 y 42 como 39 salvo la clase de ficha; en la cuarta jugada, cada código "
         "escribe como el de su cuerpo que se muestra: 52 y 55; 53, 84 y 88; 54, 57, 66, 71, 90, 101, 107, 113 y "
         "129; 56, 65, 105 y 111)\n";
  for (const Mano& m : manos) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    // Third-play samples read CatalogoTerceraTrasMixta, fourth-play ones CatalogoCortaSalida.
    const auto catalogo = m.jugada == 3 ? CatalogoTerceraTrasMixta() : CatalogoCortaSalida();
    int desde = 0;
    for (const redaccion::Redaccion& r : catalogo) {
      if (r.codigo != m.codigo) continue;
      // A copy of the band's start for the lambda, which captures by reference.
      const int dado = desde;
      out << "dado " << desde << ".." << r.hasta - 1 << ": "
          << Cuerpo(m.jugada, [&] { m.juega(); DadoMano = static_cast<vb::Integer>(dado); }, {m.codigo}) << "\n";
      desde = r.hasta;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output file; otherwise the usage goes to stderr with status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: muestra_redacciones <file>\n");
    return 2;
  }
  QFile fichero(QString::fromLocal8Bit(argv[1]));
  // Truncate empties an existing file; failing to open returns 1.
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  QTextStream out(&fichero);
  // Text is written as UTF-8, matching QString::fromUtf8 on the accented titles.
  out.setEncoding(QStringConverter::Utf8);

  out << "ANTECEDENTES: LAS DOS PRIMERAS JUGADAS\n";
  for (const Muestra& m : kMuestras) {
    out << "\n== " << m.codigo << " " << cod::NombreCodigo(m.codigo) << ": " << QString::fromUtf8(m.mano) << "\n";
    int desde = 0;
    // The same catalogue walk as Cuerpo's callers, inline: DadoMano is set before Explica, and
    // only text written after Explica is printed.
    for (const redaccion::Redaccion& r : CatalogoPrimerasJugadas()) {
      if (r.codigo != m.codigo) continue;
      Mesa();
      m.juega();
      DadoMano = static_cast<vb::Integer>(desde);
      Explica(m.jugada, {});
      const auto antes = TextoAnalisis.size();
      RedactaAnalisis(static_cast<vb::Integer>(m.codigo), 0, 0, 0, 0);
      out << "dado " << desde << ".." << r.hasta - 1 << ": " << TextoAnalisis.mid(antes) << "\n";
      desde = r.hasta;
    }
  }

  // The order of the sections in the file is fixed by the order of these calls.
  MuestraControlYPases(out);
  MuestraCuartaCruzadaYDobles(out);
  MuestraCuartaYPalosAbiertos(out);
  MuestraTerceraYCuarta(out);
  MuestraNotasYCortes(out);

  MuestraTerceraTrasDoble(out);
  MuestraLlavesYCierres(out);
  MuestraPalosYDobles(out);

  out << "\nCABECERAS (el título solo antes de la jugada 1; la jugada 3 es un pase)\n";
  // One table for all three headers: Mesa once, the 6/6 lead, Íñigo's 6/4, and play 3 made a pass
  // by giving seat 3 side 9.
  Mesa();
  Sale(1, 6, 6);
  Pone(2, 2, 6, 4, 1, 6, 6);
  Jugadas(3).Jugador = 3;
  Jugadas(3).Lado = 9;
  // Explica for each play, with SinPensar, appends to the same text, which is printed once
  // afterwards.
  for (int n = 1; n <= 3; ++n) Explica(n, {cod::SinPensar});
  out << QString(TextoAnalisis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";

  out << "\nPOSEEDOR DE LA FICHA 6/4 (hablando de Lucía)\n";
  // f is the 6/4 tile; each case starts from Mesa and sets Conocimiento for it, 3 where a seat has
  // it and 2 where it may.
  const vb::Integer f = HallaIndiceFicha(6, 4);
  const std::vector<std::pair<const char*, std::function<void()>>> casos = {
      {"la tiene Lucía", [f] { Conocimiento(1, f) = 3; }},
      {"la tiene Ana", [f] { Conocimiento(3, f) = 3; }},
      {"puede tenerla Íñigo", [f] { Conocimiento(2, f) = 2; }},
      {"pueden tenerla Ana y Lucía", [f] { Conocimiento(3, f) = Conocimiento(1, f) = 2; }},
      {"pueden tenerla tres", [f] { Conocimiento(2, f) = Conocimiento(3, f) = Conocimiento(4, f) = 2; }},
      {"nadie", [] {}},
  };
  for (const auto& [que, sabe] : casos) {
    Mesa();
    sabe();
    // Phrases the holder as seen from seat 1, Lucía, into FrasePoseedor, which is printed in
    // quotes.
    NombraPoseedorFicha(f, 1);
    out << QString::fromUtf8(que) << ": \"" << FrasePoseedor << "\"\n";
  }
  MuestraSalida(out);
  MuestraMarcosYPalosDeLaFicha(out);
  MuestraRiesgoCierre(out);
  MuestraDoblesYCierres(out);
  MuestraPrimerasYLlaves(out);
  MuestraUltimasYMedioJuego(out);
  MuestraTapaYUltimasFichas(out);
  MuestraJugadaElegida(out);
  // The exit code is 0 if the stream is still Ok after all sections, 1 otherwise.
  return out.status() == QTextStream::Ok ? 0 : 1;
}
