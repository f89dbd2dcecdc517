// The comment on the suits of the tile, the first of every option: what the
// candidate leaves of the seat's holding in its two suits, the double it
// keeps, the voids it makes, and a lone double laid on an opponent's suit.

#include "cuerpos_opcion.h"

#include "codigos_analisis.h"
#include "game_state.h"
#include "gramatica.h"
#include "player_state.h"
#include "prosa_comun.h"
#include "texto_analisis.h"
#include "tiles.h"

namespace {

using redaccion::Redaccion;
using redaccion::Valores;

// The sentences of the comment, each under a key of its own; the band is
// the hand's die unless the key says a face.
enum Clave : int {
  TodasLasQueQuedan = 1,  // by face A: the seat holds every unplayed tile of B
  JuegoLargo,             // 4 or more of B
  VariasDelPalo,          // 2 or 3 of B
  UltimaDelPalo,          // the only one of B left, B played before by the seat
  UnicaDelPalo,           // the only one of B, never played before
  DobleIncluida,          // goes on: the seat keeps B's double
  FalloDeAmbos,           // the only tile of both suits
  FalloDeB,               // by face B: void of the suit left open
  FalloDeA,               // by face A, goes on: void of the suit covered
  UnicaDoble,             // the seat's only double
  DoblaSobreContrario,    // goes on: laid on a suit an opponent put up
};

const Redaccion kFrases[] = {
    {TodasLasQueQuedan, 1, "Tienes {Todos}{NombrePaloB} que quedan."},
    {TodasLasQueQuedan, 2, "Tienes {Todos}{NombrePaloB}."},
    {TodasLasQueQuedan, 3, "Tienes {Ultimos} que quedan."},
    {TodasLasQueQuedan, 4, "Tienes {Ultimos}."},
    {TodasLasQueQuedan, 5, "Te has quedado con {Todos}{NombrePaloB} que quedan."},
    {TodasLasQueQuedan, 6, "Te has quedado con {Ultimos}."},
    {TodasLasQueQuedan, 7, "Te has quedado con {Ultimos} que quedan."},

    {JuegoLargo, 100, "Tienes un juego {Calidad} con {N} {NombrePaloB}."},
    {VariasDelPalo, 100, "Tienes {N} {NombrePaloB}."},

    {UltimaDelPalo, 20, "Es tu {Ultimo}{Numero}."},
    {UltimaDelPalo, 40, "Es {ElUltimo}{Numero} que te queda."},
    {UltimaDelPalo, 60, "{EsteMayus}{Numero} es {ElUltimo}que te queda."},
    {UltimaDelPalo, 80, "Con {Este}{Numero} juegas {ElUltimo}de tu mano."},
    {UltimaDelPalo, 100, "De {NombrePaloB}, solo te queda {Este}{Numero}."},

    {UnicaDelPalo, 20, "Tienes sólo {Un}{Numero}."},
    {UnicaDelPalo, 40, "Sólo tienes {Este}{Numero}."},
    {UnicaDelPalo, 60, "No tienes más que {Un}{Numero}."},
    {UnicaDelPalo, 80, "Fuera de {Este}{Numero} no tienes ninguna otra ficha de {NombrePaloB}."},
    {UnicaDelPalo, 100, "En tu mano no hay más {NombrePaloB} que {Este}{Numero}."},

    {DobleIncluida, 33, ", {Incluido} {ElDoble}"},
    {DobleIncluida, 66, ", doble incluida."},
    {DobleIncluida, 100, ", contando con {ElDoble}"},

    {FalloDeAmbos, 33,
     " También tienes una sola ficha del palo que cortas, por tanto quedarías a fallo de {NombrePaloA} y "
     "{NombrePaloB}."},
    {FalloDeAmbos, 66, " Del palo que cortas tampoco te queda otra ficha, así que también quedarías a fallo de {NombrePaloA}."},
    {FalloDeAmbos, 100,
     " Es tu única ficha tanto de {NombrePaloA} como de {NombrePaloB}, así que quedarías a fallo de los dos palos."},

    {FalloDeB, 1, " Quedarías a fallo de ese palo si la jugases."},
    {FalloDeB, 2, " Si la juegas, te quedarás a fallo de ese palo."},
    {FalloDeB, 3, " Jugándola te quedas a fallo de ese palo."},
    {FalloDeB, 4, " Quedarías a fallo de {NombrePaloB} si la jugases."},
    {FalloDeB, 5, " Si la juegas, te quedarás sin {NombrePaloB}."},
    {FalloDeB, 6, " Jugándola te quedas a fallo de {NombrePaloB}."},
    {FalloDeB, 7, " Después de jugarla no te quedará ningún {Numero}."},

    {FalloDeA, 2, ", pero te queda sólo una ficha del palo que cortas, por tanto, estarías a fallo de {NombrePaloA} si la juegas."},
    {FalloDeA, 4, ", pero quedarías a fallo de {NombrePaloA}, porque sólo tienes una ficha de ese palo."},
    {FalloDeA, 5, ", pero quedarías a fallo de {NombrePaloA}, porque esta ficha es el único {NumeroA} que tienes."},
    {FalloDeA, 6, ", pero quedas a fallo de {NombrePaloA}, ya que no tienes más fichas de ese palo."},
    {FalloDeA, 7, ", pero quedarías a fallo de {NombrePaloA}, pues es tu única ficha de ese palo."},

    {UnicaDoble, 33, " Es la única doble que tienes."},
    {UnicaDoble, 66, " No te queda ninguna otra doble."},
    {UnicaDoble, 100, " Es tu única doble."},

    {DoblaSobreContrario, 33, " y te doblarías sobre un palo puesto de cara por un contrario."},
    {DoblaSobreContrario, 66, " y además la pondrías sobre un palo que ha abierto un contrario."},
    {DoblaSobreContrario, 100, " y te doblarías sobre un número que ha puesto un rival."},
};

const char* const kCalidad[] = {"bastante fuerte", "muy fuerte", "excelente", "fabuloso"};

// The holding in the seat's hand: the tiles of B and of A still held, the
// candidate among them.
struct Tenencia {
  int s = 0, A = 0, B = 0, n = 0, m = 0;
};

Valores ValoresDe(const EntradaOpcion& e, const Tenencia& t) {
  Valores v;
  const bool fem = t.B == 0;
  v[QStringLiteral("NombrePaloA")] = e.NombrePaloA;
  v[QStringLiteral("NombrePaloB")] = e.NombrePaloB;
  v[QStringLiteral("N")] = QString::number(t.n);
  v[QStringLiteral("Todos")] = fem ? QStringLiteral("todas las ") : QStringLiteral("todos los ");
  v[QStringLiteral("Ultimos")] =
      (fem ? QStringLiteral("las %1 últimas ") : QStringLiteral("los %1 últimos ")).arg(t.n) + e.NombrePaloB;
  if (t.n >= 4 && t.n <= 7) v[QStringLiteral("Calidad")] = QString::fromUtf8(kCalidad[t.n - 4]);
  v[QStringLiteral("Este")] = redaccion::Concuerda(t.B, QStringLiteral("esta "), QStringLiteral("este "));
  v[QStringLiteral("EsteMayus")] = redaccion::Concuerda(t.B, QStringLiteral("Esta "), QStringLiteral("Este "));
  v[QStringLiteral("Un")] = redaccion::Concuerda(t.B, QStringLiteral("una "), QStringLiteral("un "));
  v[QStringLiteral("Incluido")] = redaccion::Concuerda(t.B, QStringLiteral("incluida"), QStringLiteral("incluido"));
  v[QStringLiteral("ElUltimo")] = redaccion::Concuerda(t.B, QStringLiteral("la última "), QStringLiteral("el último "));
  v[QStringLiteral("Ultimo")] = redaccion::Concuerda(t.B, QStringLiteral("última "), QStringLiteral("último "));
  redaccion::Anota(v, QStringLiteral("Numero"), [&] { return redaccion::NombreNumero(t.B); });
  redaccion::Anota(v, QStringLiteral("NumeroA"), [&] { return redaccion::NombreNumero(t.A); });
  redaccion::Anota(v, QStringLiteral("ElDoble"), [&] {
    return gramatica::Doble(t.B) + QStringLiteral(".");
  });
  return v;
}

// First remark: how much of the open suit the seat holds.
bool Tenencia1(const Tenencia& t, const Valores& v) {
  if (t.n > 1 && CondicionAnalisis8) return prosa::Escribe(kFrases, TodasLasQueQuedan, t.A, v);
  if (t.n > 3) return prosa::Escribe(kFrases, JuegoLargo, DadoMano, v);
  if (t.n > 1) return prosa::Escribe(kFrases, VariasDelPalo, DadoMano, v);
  const bool jugado = PalosAbiertos(t.s, t.B) + PalosCubiertos(t.s, t.B) > 0;
  return prosa::Escribe(kFrases, jugado ? UltimaDelPalo : UnicaDelPalo, DadoMano, v);
}

// Second remark: the seat keeps the open suit's double; goes on from the first.
void Doble2(const Tenencia& t, const Valores& v) {
  if (t.n <= 1 || HallaPoseedorFicha(t.B) != t.s) return;
  if (FichaDoble) {
    if (!prosa::QuitaFinal()) return;
    AnadeTextoAna(CondicionAnalisis8 ? QStringLiteral(".") : QStringLiteral(", incluida esta doble."));
    return;
  }
  const auto resto = prosa::Redacta(kFrases, DobleIncluida, DadoMano, v);
  if (resto && prosa::QuitaFinal()) AnadeTextoAna(*resto);
}

// Third remark: the voids the candidate leaves.
void Fallo3(const Tenencia& t, const Valores& v) {
  if (t.n == 1 && t.m == 1 && FichaNoDoble) {
    prosa::Escribe(kFrases, FalloDeAmbos, DadoMano, v);
  } else if (t.n == 1) {
    prosa::Escribe(kFrases, FalloDeB, t.B, v);
  } else if (t.m == 1) {
    const auto resto = prosa::Redacta(kFrases, FalloDeA, t.A, v);
    if (resto && prosa::QuitaFinal()) AnadeTextoAna(*resto);
  }
}

// Fourth remark: the seat's only double, and whether it goes on an opponent's suit.
void UnicaDoble4(const Tenencia& t, const Valores& v) {
  if (DoblesEnMano(t.s) != 1 || !FichaDoble) return;
  if (!prosa::Escribe(kFrases, UnicaDoble, DadoMano, v)) return;
  vb::step([&] {
    const int puso = JugadorUltimoExtremo(ExtremoJugada);
    if (puso != CompaneroEnTurno && puso != SiguienteEnTurno) return;
    if (ExtremosCarro(1) == ExtremosCarro(2)) return;
    if (t.m >= 7 - JugadasPorPalo(t.A)) return;
    const auto resto = prosa::Redacta(kFrases, DoblaSobreContrario, DadoMano, v);
    if (resto && prosa::QuitaFinal()) AnadeTextoAna(*resto);
  });
}

void PalosDeLaFicha(const EntradaOpcion& e) {
  Tenencia t;
  t.s = redaccion::Asiento(JugadorEnTurno);
  t.A = redaccion::Cara(FichaAnalizadaA);
  t.B = redaccion::Cara(FichaAnalizadaB);
  t.n = FichasPorPalo(t.s, t.B);
  t.m = FichasPorPalo(t.s, t.A);
  const Valores v = ValoresDe(e, t);
  const bool agota = CondicionAnalisis2 != vb::False;
  bool escrita = false;
  if (!agota) vb::step([&] { escrita = Tenencia1(t, v); });
  if (!agota && escrita) vb::step([&] { Doble2(t, v); });
  if (!agota && CondicionAnalisis6 == vb::False) vb::step([&] { Fallo3(t, v); });
  vb::step([&] { UnicaDoble4(t, v); });
}

const CuerpoDeOpcion kCuerpos[] = {
    {cod::OpcionPalosFicha, PalosDeLaFicha},
};

}  // namespace

std::span<const CuerpoDeOpcion> CuerposOpcionesPalosFicha() { return kCuerpos; }

// The wordings, for the read-through file and the sweep.
std::span<const redaccion::Redaccion> CatalogoOpcionesPalosFicha() { return kFrases; }
