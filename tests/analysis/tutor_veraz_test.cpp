// The tutor tells the truth: hands played by the computer, the seat in turn
// analysed at every turn as if played by hand, and every claim the text makes
// with certainty checked against the real hands. Claims the text hedges
// ("podría", "si tuviera"), and what the knowledge tables hold by inference
// (a seat ruled out by the leader's-suit reading), are the seat's beliefs and
// are not checked against the hands. Each false claim is reported with its
// seed, hand and play.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "analisis_state.h"
#include "analiza_a_mano.h"
#include "codigos_analisis.h"
#include "corredor.h"
#include "game_state.h"
#include "nombres.h"
#include "player_state.h"
#include "poseedor.h"
#include "redacta_analisis.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

constexpr int kPase = 9;
constexpr int kRobo = 8;

const char* const kNombres[] = {"", "Andrés", "Lucía", "Tomás", "Marta"};

int Ficha(int a, int b) { return HallaIndiceFicha(static_cast<vb::Integer>(a), static_cast<vb::Integer>(b)); }

bool TienePalo(int ficha, int palo) { return HallaCaraMayor(ficha) == palo || HallaCaraMenor(ficha) == palo; }
QString FichaEnCifras_(int ficha) { return QStringLiteral("%1/%2").arg(HallaCaraMayor(ficha)).arg(HallaCaraMenor(ficha)); }

// The seat whose hand was dealt the tile (tiles never change hands here).
int Dueno(int ficha) {
  for (int p = 1; p <= 4; ++p)
    for (int h = 1; h <= HuecosMano(p); ++h)
      if (Manos(p, h, 1) != 9 && Ficha(Manos(p, h, 1), Manos(p, h, 2)) == ficha) return p;
  return 0;
}

// The tiles on the table once play `hasta` is made, and the candidate's when given.
std::vector<bool> Jugadas_(int hasta, int candidata = 0) {
  std::vector<bool> en(29, false);
  for (int k = 1; k <= hasta; ++k) {
    const Jugada& j = Jugadas(k);
    if (j.Lado == kPase || j.Lado == kRobo || j.Lado < 1) continue;
    en[Ficha(j.ValorA, j.ValorB)] = true;
  }
  if (candidata) en[candidata] = true;
  return en;
}

// Some seat is ruled out of the tile by inference: an attribution then rests on a belief.
bool PorInferencia(int ficha) {
  for (int p = 1; p <= 4; ++p)
    if (Conocimiento(p, ficha) == kDescartadaPorInferencia) return true;
  return false;
}

int PaloDeNombre(const QString& palabra) {
  for (int c = 0; c <= 6; ++c)
    if (NombresPalos(c) == palabra || NombresNumeros(c) == palabra) return c;
  return -1;
}

QString Alternativas(bool palos) {
  QStringList l;
  for (int c = 0; c <= 6; ++c) l << (palos ? NombresPalos(c) : NombresNumeros(c));
  return l.join(u'|');
}

// The sentence around offset i of t.
QString Frase(const QString& t, qsizetype i) {
  qsizetype a = i, b = i;
  while (a > 0 && t[a - 1] != u'.' && t[a - 1] != u':') --a;
  while (b < t.size() && t[b] != u'.') ++b;
  return t.mid(a, b - a);
}

bool Matizada(const QString& frase) {
  static const QRegularExpression matiz(QStringLiteral(
      "podr[íi]a|podr[íi]an|tendr[íi]a ocasi|tendr[íi]a opci|tuviera|quiz[áa]|suponemos|suponer|pensar|parece|"
      "seguramente|probablemente|posiblemente|intuimos|deducimos|cabe"),
      QRegularExpression::CaseInsensitiveOption);
  return frase.contains(matiz);
}

struct Revisor {
  std::uint32_t semilla = 0;
  int mano = 0;
  std::vector<std::string> falsas;
  std::map<std::string, int> porClase;  // claims checked, by kind
  // What one code wrote, the seat in turn and the time its claims speak of.
  int codigo = 0;
  QString texto;
  int hasta = 0;      // the plays made when the claim holds
  int candidata = 0;  // the tile the claim supposes laid, 0 none

  void Falsa(const QString& por) {
    falsas.push_back(QStringLiteral("seed %1, hand %2, play %3 (seat %4), code %5: %6: %7")
                         .arg(semilla)
                         .arg(mano)
                         .arg(NumeroJugada)
                         .arg(JugadorEnTurno)
                         .arg(codigo)
                         .arg(por, texto.trimmed())
                         .toStdString());
  }

  int Quedan(int palo, bool dobleIncluida) const {
    const std::vector<bool> en = Jugadas_(hasta, candidata);
    int n = 0;
    for (int b = 0; b <= 6; ++b) {
      const int f = Ficha(palo, b);
      if (!en[f] && (dobleIncluida || b != palo)) ++n;
    }
    return n;
  }

  bool Tiene(int p, int ficha) const { return Dueno(ficha) == p && !Jugadas_(hasta, candidata)[ficha]; }

  // The seats named by a phrase other than their names.
  std::vector<std::pair<QString, int>> Perifrasis() const {
    return {{QStringLiteral("tu compañero"), Companero(JugadorEnTurno)},
            {QStringLiteral("el jugador que salió"), JugadorSalida},
            {QStringLiteral("el jugador siguiente"), SiguienteEnTurno}};
  }

  // The seats a phrase names.
  std::vector<int> Nombrados(const QString& t) const {
    std::vector<int> s;
    for (int p = 1; p <= 4; ++p)
      if (t.contains(NombresJugadores(p).left(9))) s.push_back(p);
    for (const auto& [frase, p] : Perifrasis())
      if (t.contains(frase, Qt::CaseInsensitive)) s.push_back(p);
    return s;
  }

  // The seat the sentence speaks of before offset i: the last one named there.
  int SujetoAntes(const QString& frase, qsizetype i) const {
    int sujeto = 0;
    qsizetype mejor = -1;
    for (int p = 1; p <= 4; ++p) {
      const qsizetype k = frase.lastIndexOf(NombresJugadores(p).left(9), i);
      if (k > mejor) mejor = k, sujeto = p;
    }
    for (const auto& [nombre, p] : Perifrasis()) {
      const qsizetype k = frase.lastIndexOf(nombre, i, Qt::CaseInsensitive);
      if (k > mejor) mejor = k, sujeto = p;
    }
    return sujeto;
  }

  // "el último cuatro", "la última ficha del palo de cuatros": one tile of the suit is left, its double counted;
  // "el último cuatro mixto", "la última ficha mixta de cuatros": one tile besides the double.
  void UltimaDelPalo() {
    static const QRegularExpression ultima(
        QStringLiteral("(?:el|la) últim[oa] (?:ficha )?(mixt[oa] )?(?:del palo )?(?:de )?(?:los |las )?(%1|%2)\\b( mixt)?")
            .arg(Alternativas(true), Alternativas(false)));
    for (auto m = ultima.globalMatch(texto); m.hasNext();) {
      const auto r = m.next();
      const QString frase = Frase(texto, r.capturedStart());
      // "el último uno que te quedaba" speaks of a hand, not of the suit.
      if (Matizada(frase) || frase.contains(QStringLiteral("no tiene")) || frase.contains(QStringLiteral(" queda")))
        continue;
      ++porClase["last tile"];
      const bool mixta = !r.captured(1).isEmpty() || !r.captured(3).isEmpty();
      const int quedan = Quedan(PaloDeNombre(r.captured(2)), !mixta);
      // Some codes speak of the tile laid itself: none is left after it.
      const bool laPropia = codigo == cod::OpcionUltimaDelPalo || codigo == cod::ConclusionUltimaMixtaDelPalo;
      if (quedan != (laPropia ? 0 : 1))
        Falsa(QStringLiteral("not the last tile of its suit (%1 left)").arg(quedan));
    }
  }

  // "X no tiene cincos", "si no tiene ningún uno": the seat holds no tile of the suit, unless its table rules
  // it out by inference.
  void SinPalo() {
    static const QRegularExpression falta(
        QStringLiteral("no (?:tiene|tener|le quedan) (?:ninguna ficha de |fichas de )?(%1)\\b|"
                       "no tiene (?:ningún|ninguna) (%2)\\b")
            .arg(Alternativas(true), Alternativas(false)));
    for (auto m = falta.globalMatch(texto); m.hasNext();) {
      const auto r = m.next();
      if (Matizada(Frase(texto, r.capturedStart()))) continue;
      const int p = SujetoAntes(texto, r.capturedStart());
      if (p == 0) continue;
      const int palo = PaloDeNombre(r.captured(1).isEmpty() ? r.captured(2) : r.captured(1));
      bool inferida = false, tiene = false;
      for (int b = 0; b <= 6; ++b) {
        const int f = Ficha(palo, b);
        inferida = inferida || Conocimiento(p, f) == kDescartadaPorInferencia;
        tiene = tiene || Tiene(p, f);
      }
      ++porClase["lacks a suit"];
      if (tiene && !inferida) Falsa(QStringLiteral("the seat holds that suit"));
    }
  }

  // "si tuviera el 4/2": a hedge only where the holder is not known.
  void Matiz() {
    static const QRegularExpression condicion(
        QStringLiteral("(?:tuviera|si tiene|en caso de tener|tenga) (?:el|la) (\\d)/(\\d)|(\\d)/(\\d), si lo tuviera"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& frase : texto.split(u'.')) {
      const auto r = condicion.match(frase);
      if (!r.hasMatch()) continue;
      int p = SujetoAntes(frase, r.capturedStart());
      if (p == 0 && Nombrados(frase).size() == 1) p = Nombrados(frase).front();
      if (p == 0) continue;
      const int k = r.captured(1).isEmpty() ? 3 : 1;
      const int f = Ficha(r.captured(k).toInt(), r.captured(k + 1).toInt());
      ++porClase["hedge"];
      if (Conocimiento(p, f) == kLaTiene || Conocimiento(p, f) == kNoLaTiene)
        Falsa(QStringLiteral("a hedge on a tile whose holder is known"));
    }
  }

  // "la ficha que le queda", "su última ficha": the seat named has one tile left.
  void UltimaDeSuMano() {
    static const QRegularExpression una(
        QStringLiteral("(?:la ficha|la última ficha|la última|esa doble es la última ficha) que le queda\\b|"
                       "su (?:última|única) ficha"));
    for (auto m = una.globalMatch(texto); m.hasNext();) {
      const auto r = m.next();
      const QString frase = Frase(texto, r.capturedStart());
      const std::vector<int> s = Nombrados(frase);
      if (s.size() != 1 || frase.contains(QStringLiteral("su compañero"))) continue;
      ++porClase["one tile left"];
      if (Restantes(s.front()) != 1)
        Falsa(QStringLiteral("the seat has %1 tiles left, not one").arg(Restantes(s.front())));
    }
  }

  // The tiles a seat holds once play `hasta` is made.
  int Restantes(int p) const {
    int n = 0;
    for (int h = 1; h <= HuecosMano(p); ++h)
      if (Manos(p, h, 1) != 9) ++n;
    for (int k = 1; k <= hasta; ++k)
      if (Jugadas(k).Jugador == p && (Jugadas(k).Lado == 1 || Jugadas(k).Lado == 2)) --n;
    return n;
  }

  // "X podría pasar": after the candidate the seat is not known to hold a tile of either end.
  void Pase(int p) {
    if (!texto.contains(QStringLiteral("pasar")) || texto.contains(QStringLiteral("no pasaría")) ||
        texto.contains(QStringLiteral("no tendría que pasar")))
      return;
    const int b = FichaAnalizadaB, v = ValorOtroExtremo;
    ++porClase["may pass"];
    for (int f = 1; f <= 28; ++f)
      if (Conocimiento(p, f) == kLaTiene && Tiene(p, f) && (TienePalo(f, b) || TienePalo(f, v)))
        Falsa(QStringLiteral("the seat is known to hold %1, which fits an end").arg(FichaEnCifras_(f)));
  }

  // The holder of a firm tile. Kept: the mover holds it. Left: the mover does not, and the seats named
  // after the verb include its holder. Unknown: the seats named include its holder.
  enum class Firme { Guardada, Dejada, Incierta };
  void Poseedores(int ficha, int mover, const QString& lista, Firme firme) {
    if (ficha < 1 || ficha > 28 || lista.contains(QStringLiteral("el jugador que tenga"))) return;
    const int dueno = Dueno(ficha);
    ++porClase["holder"];
    if (PorInferencia(ficha)) return;
    if (firme == Firme::Guardada) {
      if (dueno != mover) Falsa(QStringLiteral("the mover does not hold the firm tile"));
      return;
    }
    if (firme == Firme::Dejada && dueno == mover) {
      Falsa(QStringLiteral("the mover holds the firm tile it is said to leave"));
      return;
    }
    const std::vector<int> s = Nombrados(lista);
    if (!s.empty() && std::find(s.begin(), s.end(), dueno) == s.end())
      Falsa(QStringLiteral("the holder is not among those named"));
  }

  void Revisa(const QString& nuevo, int Codigo) {
    codigo = Codigo;
    texto = nuevo;
    candidata = 0;
    hasta = NumeroJugada - 1;
    if (Codigo >= cod::PrimerAntecedente && Codigo <= cod::UltimoAntecedente) {
      hasta = IndiceJugada;
    } else if (Codigo >= cod::PrimeraOpcion && Codigo <= cod::UltimaOpcion) {
      candidata = Ficha(FichaAnalizadaA, FichaAnalizadaB);
    } else if (Codigo >= cod::PrimeraConclusion && Codigo <= cod::UltimaConclusion && JugadaElegida > 0) {
      candidata = Ficha(JugadasPosibles(JugadaElegida, 1), JugadasPosibles(JugadaElegida, 2));
    }
    UltimaDelPalo();
    UltimaDeSuMano();
    SinPalo();
    Matiz();
    if (Codigo == cod::QuedaFirme) {
      // Which of its sentences the antecedent chose, by what the seat in turn knows of the tile.
      const Jugada& j = Jugadas(IndiceJugada);
      const vb::Integer poseedor = PoseedorFicha, posibles = NumeroPosiblesPoseedores;
      const QString frase = FrasePoseedor;
      NombraPoseedorFicha(j.QuedaFirmeDato, j.Jugador);
      const Firme firme = PoseedorFicha == j.Jugador ? Firme::Guardada
                          : PoseedorFicha == 0 && Conocimiento(j.Jugador, j.QuedaFirmeDato) == kPuedeTenerla ? Firme::Incierta
                                                                                                 : Firme::Dejada;
      PoseedorFicha = poseedor;
      NumeroPosiblesPoseedores = posibles;
      FrasePoseedor = frase;
      const qsizetype a = texto.lastIndexOf(QStringLiteral(" a "));
      Poseedores(j.QuedaFirmeDato, j.Jugador, firme == Firme::Dejada && a >= 0 ? texto.mid(a) : texto, firme);
    } else if (Codigo == cod::OpcionCompaneroLiderPasa) {
      Pase(Companero(JugadorEnTurno));
    } else if (Codigo == cod::OpcionRivalLiderPasa) {
      Pase(JugadorMenosFichas);
    } else if (Codigo == cod::OpcionQuedaFirme) {
      Poseedores(FichaCaraLibre, JugadorEnTurno, texto, Firme::Dejada);
    }
  }

  // The conclusions name the tile they recommend.
  void NombraLaElegida() {
    if (NumeroJugada < 2 || NumeroJugadasPosibles < 2 || JugadaElegida < 1) return;
    const qsizetype desde = TextoAnalisis.indexOf(QStringLiteral("CONCLUSIONES DEL AN"));
    if (desde < 0) return;
    qsizetype hasta_ = TextoAnalisis.indexOf(QStringLiteral("Orden de preferencia"), desde);
    if (hasta_ < 0) hasta_ = TextoAnalisis.size();
    const QString c = TextoAnalisis.mid(desde, hasta_ - desde);
    const int a = JugadasPosibles(JugadaElegida, 1), b = JugadasPosibles(JugadaElegida, 2);
    codigo = cod::ConclusionCabecera;
    texto = c;
    ++porClase["chosen tile named"];
    if (!c.contains(QStringLiteral("%1/%2").arg(a).arg(b)) && !c.contains(QStringLiteral("%1/%2").arg(b).arg(a)))
      Falsa(QStringLiteral("the conclusions never name the chosen tile %1/%2").arg(a).arg(b));
  }
};

// A run of 40 hands, each run its own character for every seat: a run at a
// time, so that the runs can be separate entries.
struct Corrida {
  std::uint32_t semilla;
  vb::Integer caracter;  // 1 Conservador, 2 Medio, 3 Agresivo
  const char* nombre;
};

class TutorVeraz : public ::testing::TestWithParam<Corrida> {};

TEST_P(TutorVeraz, NoClaimTheTextMakesIsFalseInRealHands) {
  const Corrida& corrida = GetParam();
  Revisor r;
  int analisis = 0;
  OpcionesCorredor o;
  o.Semilla = corrida.semilla;
  o.Manos = 40;
  o.Caracteres = {0, corrida.caracter, corrida.caracter, corrida.caracter, corrida.caracter};
  r.semilla = corrida.semilla;
  r.mano = 1;
  o.Reglas = [] {
    for (int p = 1; p <= 4; ++p) NombresJugadores(p) = QString::fromUtf8(kNombres[p]);
  };
  o.AlTerminarMano = [&r] { ++r.mano; };
  o.AlAnalizar = [&] {
    if (FichasEnMano(JugadorEnTurno) < 2) return;
    prueba::AnalizaAMano([&r](vb::Integer c, vb::Integer p1, vb::Integer p2, vb::Integer p3, vb::Integer p4) {
      const qsizetype antes = TextoAnalisis.size();
      RedactaAnalisis(c, p1, p2, p3, p4);
      if (TextoAnalisis.size() > antes) r.Revisa(TextoAnalisis.mid(antes), c);
    });
    r.NombraLaElegida();
    ++analisis;
  };
  JuegaManosSinVentana(o);
  std::string clases;
  for (const auto& [clase, n] : r.porClase) clases += " " + clase + " " + std::to_string(n) + ",";
  std::printf("analyses %d; claims checked:%s\n", analisis, clases.c_str());
  // A third of the thousand analyses the three runs make together, at least.
  EXPECT_GT(analisis, 1000 / 3);
  // Every kind of claim came up in these hands.
  EXPECT_EQ(r.porClase.size(), 7u) << clases;
  std::string todas;
  for (const std::string& f : r.falsas) todas += f + "\n";
  EXPECT_TRUE(r.falsas.empty()) << r.falsas.size() << " false claims:\n" << todas;
  ReiniciaHooksAnalisis();
  ReiniciaEstado();
}

INSTANTIATE_TEST_SUITE_P(Corridas, TutorVeraz,
                         ::testing::Values(Corrida{2u, 2, "medio"}, Corrida{13u, 3, "agresivo"},
                                           Corrida{122u, 1, "conservador"}),
                         [](const ::testing::TestParamInfo<Corrida>& i) { return std::string(i.param.nombre); });

}  // namespace
