/*
 * Builds, once, the table of every stored setting. Each row ties a name to the global it lives in,
 * its control number, its columns in the installation settings line and in the match header, its
 * group, its default, its limits and its repair rule. TablaAjustes builds the table on first call;
 * AjustesDelFichero and AjustesDeLaCabecera are views of it sorted by column, for walking either
 * record in order. Row methods read and write the bound variable whatever its type, and Repara
 * brings a read value back into range.
 */
#include "settings_table.h"

#include "files_state.h"
#include "game_state.h"
#include "layout_state.h"
#include "settings.h"

#include <algorithm>

namespace {

using L = LimitesAjuste;
using R = ReparacionAjuste;
using G = GrupoAjuste;

// Seat p's block starts at 13 + 31·(p−1), so seats 1..4 start at columns 13, 44, 75 and 106.
constexpr int kColumnaPuesto = 13;  // the header's block of seat 1
constexpr int kAnchoPuesto = 31;

ColumnasAjuste EnFichero(int columna, int ancho) { return {columna, ancho}; }

// Starts from a value-initialised row, so every field the callers do not set keeps its in-class or
// zero value.
Ajuste Fila(const char* nombre, TipoAjuste tipo) {
  Ajuste a{};
  a.nombre = nombre;
  a.tipo = tipo;
  return a;
}

// A switch's default goes into the same numeric defecto field that integer rows use. PonValor
// later turns any non-zero default into true.
Ajuste Booleano(const char* nombre, int id, vb::Boolean& v, ColumnasAjuste fichero, ColumnasAjuste cabecera,
                GrupoAjuste grupo, vb::Boolean defecto) {
  Ajuste a = Fila(nombre, TipoAjuste::Booleano);
  a.IdControl = static_cast<vb::Integer>(id);
  a.booleano = &v;
  a.fichero = fichero;
  a.cabecera = cabecera;
  a.grupo = grupo;
  a.defecto = defecto;
  return a;
}

Ajuste Entero(const char* nombre, int id, vb::Integer& v, ColumnasAjuste fichero, ColumnasAjuste cabecera,
              GrupoAjuste grupo, long long defecto, LimitesAjuste limites, ReparacionAjuste reparacion) {
  Ajuste a = Fila(nombre, TipoAjuste::Entero);
  a.IdControl = static_cast<vb::Integer>(id);
  a.entero = &v;
  a.fichero = fichero;
  a.cabecera = cabecera;
  a.grupo = grupo;
  a.defecto = defecto;
  a.limites = limites;
  a.reparacion = reparacion;
  return a;
}

// A selector's value runs from 1 to its last option text.
constexpr L kOpciones{L::Opciones};
// Limits of a spin or slider control: minimo..maximo in steps of paso, with an optional format
// string and MaximoVariable.
L Fijos(long long minimo, long long maximo, long long paso, const char* formato = nullptr,
        MaximoVariable variable = MaximoVariable::Ninguno) {
  return {L::Fijos, minimo, maximo, paso, variable, formato};
}
// A value outside minimo..maximo becomes valor. With a non-zero multiplo, the result is then
// rounded down to a multiple of it (see Repara).
R Sustituye(long long minimo, long long maximo, long long valor, int multiplo = 0) {
  return {R::Sustituye, minimo, maximo, valor, multiplo};
}

std::vector<Ajuste> Construye() {
  // Absent columns. A row given these for a record is left out of that record's ordered list by
  // EnOrden.
  const ColumnasAjuste no;
  std::vector<Ajuste> t;

  // The settings line of the installation.
  t.push_back(Booleano("Sonido", 51, Sonido, EnFichero(13, 2), no, G::Instalacion, vb::True));
  t.push_back(Booleano("MostrarVentanaAnalisis", 54, MostrarVentanaAnalisis, EnFichero(19, 2), no, G::Instalacion,
                       vb::True));
  t.push_back(Booleano("IndicadorDePensada", 57, IndicadorDePensada, EnFichero(21, 2), no, G::Instalacion, vb::True));
  t.push_back(Booleano("MostrarBotonColorearFichas", 55, MostrarBotonColorearFichas, EnFichero(23, 2), no,
                       G::Instalacion, vb::False));
  t.push_back(Booleano("MostrarBotonTutorDeJuego", 58, MostrarBotonTutorDeJuego, EnFichero(25, 2), no,
                       G::Instalacion, vb::True));
  t.push_back(Booleano("ZoomSobreFichasPequenas", 59, ZoomSobreFichasPequenas, EnFichero(27, 2), no, G::Instalacion,
                       vb::False));
  t.push_back(
      Booleano("ImprimirMesaDeJuego", 60, ImprimirMesaDeJuego, EnFichero(29, 2), no, G::Instalacion, vb::True));
  t.push_back(Booleano("ImprimirDesarrolloDeLaMano", 61, ImprimirDesarrolloDeLaMano, EnFichero(31, 2), no,
                       G::Instalacion, vb::False));
  t.push_back(Booleano("ImprimirAnalisisDeLaMano", 62, ImprimirAnalisisDeLaMano, EnFichero(33, 2), no,
                       G::Instalacion, vb::False));
  // Acota clamps instead of replacing: a stored 250 becomes 190, and 80 becomes 100.
  t.push_back(Entero("AnchoImpresion", 84, AnchoImpresion, EnFichero(35, 3), no, G::Instalacion, 190,
                     Fijos(100, 190, 5, "##0"), {R::Acota, 100, 190}));
  // The repair value can differ from the default. A new installation gets 1, but a damaged digit
  // such as 7 is repaired to 2.
  t.push_back(Entero("FichasVisiblesYaJugadas", 2, FichasVisiblesYaJugadas, EnFichero(51, 1), no, G::Instalacion, 1,
                     kOpciones, Sustituye(1, 2, 2)));
  t.push_back(Entero("ListaDeJugadas", 5, ListaDeJugadas, EnFichero(52, 1), no, G::Instalacion, 2, kOpciones,
                     Sustituye(1, 2, 2)));
  t.push_back(Entero("PosicionDeLaVentana", 20, PosicionDeLaVentana, EnFichero(53, 1), no, G::Instalacion, 2,
                     kOpciones, Sustituye(1, 2, 2)));
  t.push_back(Entero("ModoDeJuegoEnRed", 1, ModoDeJuegoEnRed, EnFichero(54, 1), no, G::Instalacion, 2, kOpciones,
                     Sustituye(1, 2, 2)));
  t.push_back(Entero("MiPuerto", 35, MiPuerto, EnFichero(55, 1), no, G::Instalacion, 1, kOpciones,
                     Sustituye(1, 3, 1)));
  t.push_back(Entero("TipoDeDiseno", 29, TipoDeDiseno, EnFichero(56, 1), no, G::Instalacion, 1, kOpciones,
                     Sustituye(1, 3, 1)));
  // The cloth material is one index 0..11 everywhere: the table window's
  // pictures, the designer's thumbnails and this column.
  t.push_back(Entero("TexturaTapiz", 0, TexturaTapiz, EnFichero(57, 2), no, G::Instalacion, 1, {},
                     Sustituye(0, 11, 1)));
  // Sets the title on the row just pushed.
  t.back().titulo = "Material del fondo de la mesa";
  {
    // Built by hand because neither helper binds a vb::Long. The row has no control number, limits
    // or repair rule.
    Ajuste a = Fila("ColorTapiz", TipoAjuste::Largo);
    a.largo = &ColorTapiz;
    a.fichero = EnFichero(59, 8);
    a.grupo = G::Instalacion;
    a.defecto = 8388608;  // dark blue, &H800000
    a.titulo = "Color del fondo de la mesa";
    t.push_back(a);
  }
  // Controls 95 and 96 are sliders: any value outside 0..100 is replaced by the nominal 50.
  t.push_back(Entero("SaturacionDeColor", 95, SaturacionDeColor, EnFichero(70, 3), no, G::Instalacion, 50,
                     Fijos(0, 100, 1), Sustituye(0, 100, 50)));
  t.push_back(Entero("Velocidad", 96, Velocidad, EnFichero(73, 3), no, G::Instalacion, 50, Fijos(0, 100, 1),
                     Sustituye(0, 100, 50)));
  // Rows with control number 0 have no control, and AjusteDeControl never returns them.
  t.push_back(Booleano("ColorearFichas", 0, ColorearFichas, EnFichero(76, 2), no, G::Instalacion, vb::False));
  t.back().titulo = "Colorear fichas";
  t.push_back(
      Booleano("PanelDatosDesplegado", 0, PanelDatosDesplegado, EnFichero(78, 2), no, G::Instalacion, vb::True));
  t.back().titulo = "Panel informativo";
  const char* const secciones[] = {"Antecedentes", "Opciones", "Conclusiones"};
  // The three sections get 71..73 in seccion, not in IdControl, and file columns 80..82. Valor
  // reads such rows as 0 and PonValor ignores them, so AplicaValoresPorDefecto leaves them
  // unchanged.
  for (int s = 0; s < 3; ++s) {
    Ajuste a = Fila(secciones[s], TipoAjuste::SeccionAnalisis);
    a.seccion = 71 + s;
    a.fichero = EnFichero(80 + s, 1);
    a.grupo = G::Instalacion;
    a.defecto = 1;  // ticked
    t.push_back(a);
  }

  // The seats of the match header, seat by seat.
  static const char* const nombres[5][5] = {
      {},
      {"NivelDelJuego(1)", "EstadoDelJugador(1)", "FichasDelJugador(1)", "ControlDelJuego(1)",
       "CaracterDelJugador(1)"},
      {"NivelDelJuego(2)", "EstadoDelJugador(2)", "FichasDelJugador(2)", "ControlDelJuego(2)",
       "CaracterDelJugador(2)"},
      {"NivelDelJuego(3)", "EstadoDelJugador(3)", "FichasDelJugador(3)", "ControlDelJuego(3)",
       "CaracterDelJugador(3)"},
      {"NivelDelJuego(4)", "EstadoDelJugador(4)", "FichasDelJugador(4)", "ControlDelJuego(4)",
       "CaracterDelJugador(4)"}};
  // Seat 4 is the user at this computer: the best computer level, tiles face up, played by hand.
  const int nivel[5] = {0, 50, 50, 50, 100};
  // Index 0 is unused, as in row 0 of nombres.
  const int fichas[5] = {0, 1, 1, 1, 2};
  const int control[5] = {0, 2, 2, 2, 1};
  const int caracter[5] = {0, 2, 3, 1, 2};
  for (int p = 1; p <= 4; ++p) {
    // For seat 3, c = 13 + 62 = 75. NivelDelJuego(3) then takes columns 84..86,
    // EstadoDelJugador(3) takes 87 and CaracterDelJugador(3) takes 90.
    const int c = kColumnaPuesto + kAnchoPuesto * (p - 1);
    // The lambda captures p and c by reference, so it is only valid within this iteration.
    auto dePuesto = [&](const char* nombre, int id, vb::Array<vb::Integer>& v, int desplazamiento, int ancho,
                        long long defecto, LimitesAjuste limites, ReparacionAjuste reparacion) {
      Ajuste a = Fila(nombre, TipoAjuste::DePuesto);
      a.IdControl = static_cast<vb::Integer>(id);
      a.dePuesto = &v;
      a.puesto = p;
      a.cabecera = {c + desplazamiento, ancho};
      a.grupo = G::Partida;
      a.defecto = defecto;
      a.limites = limites;
      a.reparacion = reparacion;
      t.push_back(a);
    };
    // Control numbers 91..94 fall in the Potenciometro band. Seat 4 defaults to 100 and the rest
    // to 50.
    dePuesto(nombres[p][0], 90 + p, NivelDelJuego, 9, 3, nivel[p], Fijos(0, 100, 1), Sustituye(0, 100, 50));
    // Control numbers 11..14, 21..24, 25..28 and 31..34 all lie inside the Selector band 1..36
    // without overlapping.
    dePuesto(nombres[p][1], 10 + p, EstadoDelJugador, 12, 1, 1, kOpciones, Sustituye(1, 2, 1));
    dePuesto(nombres[p][2], 20 + p, FichasDelJugador, 13, 1, fichas[p], kOpciones, Sustituye(1, 2, 1));
    dePuesto(nombres[p][3], 24 + p, ControlDelJuego, 14, 1, control[p], kOpciones, Sustituye(1, 3, 2));
    dePuesto(nombres[p][4], 30 + p, CaracterDelJugador, 15, 1, caracter[p], kOpciones, Sustituye(1, 3, 2));
  }

  // The rules of the match header.
  auto regla = [&](const char* nombre, int id, vb::Integer& v, int columna, long long defecto, int maximo,
                   long long reparacion) {
    // Each rule is a one-character selector held in the match header only, in group Partida. For
    // example, TurnoDeSalida accepts 1..5 and repairs anything else to 1.
    t.push_back(Entero(nombre, id, v, no, {columna, 1}, G::Partida, defecto, kOpciones,
                       Sustituye(1, maximo, reparacion)));
  };
  // The rules take header columns 153..163 in the order listed.
  regla("SentidoDelJuego", 3, SentidoDelJuego, 153, 2, 2, 2);
  regla("ModoDeJuego", 15, ModoDeJuego, 154, 1, 2, 1);
  regla("SistemaDeReparto", 7, SistemaDeReparto, 155, 2, 2, 2);
  regla("JugadorConNDobles", 6, JugadorConNDobles, 156, 1, 4, 1);
  regla("TurnoDeSalida", 19, TurnoDeSalida, 157, 1, 5, 1);
  regla("PrimeraManoDeLaPartida", 8, PrimeraManoDeLaPartida, 158, 1, 3, 1);
  regla("SistemaDeAnotacion", 9, SistemaDeAnotacion, 159, 1, 2, 1);
  regla("PuntosQueSeSuman", 10, PuntosQueSeSuman, 160, 1, 2, 1);
  regla("ParejaQueSeAnotaLosTantos", 16, ParejaQueSeAnotaLosTantos, 161, 1, 2, 1);
  regla("GanadorSiHayEmpate", 17, GanadorSiHayEmpate, 162, 1, 5, 1);
  regla("EnCasoDeEmpateSale", 18, EnCasoDeEmpateSale, 163, 1, 2, 1);
  // A new match keeps the pauses as they were.
  t.push_back(Booleano("PausaEntreJugadas", 52, PausaEntreJugadas, no, {164, 2}, G::Ninguno, vb::False));
  // Group Ninguno keeps both pauses out of the Instalacion and Partida resets.
  t.push_back(Booleano("PararTambienSiPasa", 56, PararTambienSiPasa, no, {166, 2}, G::Ninguno, vb::False));
  // The repair rounds down to a multiple of 5: 42 becomes 40, and 997 or 3 become 30.
  t.push_back(Entero("TantosDeLaPartida", 81, TantosDeLaPartida, no, {184, 3}, G::Partida, 30,
                     Fijos(5, 995, 5, "&&@"), Sustituye(5, 995, 30, 5)));
  t.push_back(Entero("FichasPorJugador", 82, FichasPorJugador, no, {187, 2}, G::Partida, 7,
                     Fijos(7, 14, 1, "&@", MaximoVariable::FichasPorPuesto), Sustituye(7, 14, 7)));
  t.push_back(Entero("RemanentesEnMonton", 83, RemanentesEnMonton, no, {189, 2}, G::Partida, 0,
                     Fijos(0, 14, 1, "&@", MaximoVariable::RestoDelMonton), Sustituye(0, 14, 0)));

  // Kept by neither record.
  t.push_back(Booleano("JugarEnRed", 53, JugarEnRed, no, no, G::Instalacion, vb::False));
  // Its options are the free seats, written when a network player comes in.
  t.push_back(Entero("PuestoEnLaMesa", 36, PuestoEnLaMesa, no, no, G::Ninguno, 0, kOpciones, {}));
  return t;
}

// Keeps only the rows that have columns in the chosen record, ordered by starting column. The
// pointers refer to the static table, so they stay valid for the run.
std::vector<const Ajuste*> EnOrden(ColumnasAjuste Ajuste::*columnas) {
  std::vector<const Ajuste*> filas;
  for (const Ajuste& a : TablaAjustes())
    if ((a.*columnas).existe()) filas.push_back(&a);
  // stable_sort keeps table order among rows that start at the same column.
  std::stable_sort(filas.begin(), filas.end(), [columnas](const Ajuste* x, const Ajuste* y) {
    return (x->*columnas).columna < (y->*columnas).columna;
  });
  return filas;
}

}  // namespace

// Control numbers fall in five bands, and 0 or a gap such as 37..50 or 63..70 gives Ninguno. For
// example, 84 (AnchoImpresion) is Spin and 96 (Velocidad) is Potenciometro.
TipoControl TipoDeControl(int IdControl) {
  if (IdControl >= 1 && IdControl <= 36) return TipoControl::Selector;
  if (IdControl >= 51 && IdControl <= 62) return TipoControl::Buleano;
  if (IdControl >= 71 && IdControl <= 75) return TipoControl::Pulsador;
  if (IdControl >= 81 && IdControl <= 84) return TipoControl::Spin;
  if (IdControl >= 91 && IdControl <= 96) return TipoControl::Potenciometro;
  return TipoControl::Ninguno;
}

// Returns null for Booleano, Largo and SeccionAnalisis rows, so Valor and PonValor call it only
// for the two integer types. For a seat row it points at element puesto of the bound array.
vb::Integer* Ajuste::Entero() const {
  if (tipo == TipoAjuste::Entero) return entero;
  if (tipo == TipoAjuste::DePuesto) return &(*dePuesto)(puesto);
  return nullptr;
}

// A switch reads as its stored -1/0. A SeccionAnalisis row has no bound variable and reads as 0.
long long Ajuste::Valor() const {
  switch (tipo) {
    case TipoAjuste::Booleano:
      return *booleano;
    case TipoAjuste::Largo:
      return *largo;
    case TipoAjuste::Entero:
    case TipoAjuste::DePuesto:
      return *Entero();
    case TipoAjuste::SeccionAnalisis:
      break;
  }
  return 0;
}

// Any non-zero value sets a switch true, so 1 and -1 give the same result.
void Ajuste::PonValor(long long v) const {
  switch (tipo) {
    case TipoAjuste::Booleano:
      *booleano = vb::toBool(v != 0);
      break;
    case TipoAjuste::Largo:
      *largo = static_cast<vb::Long>(v);
      break;
    case TipoAjuste::Entero:
    case TipoAjuste::DePuesto:
      *Entero() = static_cast<vb::Integer>(v);
      break;
    case TipoAjuste::SeccionAnalisis:
      break;
  }
}

// Acota clamps, while Sustituye replaces an out-of-range value with valor. Either result then
// passes through AlMultiplo and is written back, even when nothing changed.
void Ajuste::Repara() const {
  const ReparacionAjuste& r = reparacion;
  if (r.tipo == ReparacionAjuste::Ninguna) return;
  long long v = Valor();
  if (r.tipo == ReparacionAjuste::Acota) {
    v = std::clamp(v, r.minimo, r.maximo);
  } else if (v < r.minimo || v > r.maximo) {
    v = r.valor;
  }
  PonValor(r.AlMultiplo(v));
}

// Integer division rounds toward zero: 42 with multiplo 5 gives 40. A multiplo of 0 leaves v
// alone.
long long ReparacionAjuste::AlMultiplo(long long v) const { return multiplo ? v / multiplo * multiplo : v; }

// A function-local static is built once, on first call, and never changed, so references and
// pointers into it stay valid.
const std::vector<Ajuste>& TablaAjustes() {
  static const std::vector<Ajuste> tabla = Construye();
  return tabla;
}

// Rows with settings-line columns, in column order, built on first call.
const std::vector<const Ajuste*>& AjustesDelFichero() {
  static const std::vector<const Ajuste*> filas = EnOrden(&Ajuste::fichero);
  return filas;
}

// Rows with match-header columns, in column order, built on first call.
const std::vector<const Ajuste*>& AjustesDeLaCabecera() {
  static const std::vector<const Ajuste*> filas = EnOrden(&Ajuste::cabecera);
  return filas;
}

const Ajuste* AjusteDeControl(int IdControl) {
  // Rows without a control carry 0, so 0 must match nothing. Any other number finds the first row
  // with it by a linear scan.
  if (IdControl == 0) return nullptr;
  for (const Ajuste& a : TablaAjustes())
    if (a.IdControl == IdControl) return &a;
  return nullptr;
}

// Writes each default straight into its variable, without Repara. Rows of any other group are left
// untouched.
void AplicaValoresPorDefecto(GrupoAjuste Grupo) {
  for (const Ajuste& a : TablaAjustes())
    if (a.grupo == Grupo) a.PonValor(a.defecto);
}
