/*
 * Fills the tables the owner-drawn controls read. TextosOpciones holds each selector's padded
 * value texts, and RangosParametros holds the spin boxes' limits taken from TablaAjustes. Both
 * loaders read ModoDeJuego, NumeroJugadores and FichasPorJugador as they stand, so they must run
 * again after those change; FijaParametroNumerico does this itself when the tile count changes. A
 * spin box's number is rounded and repaired by ValorGuardado, then stored through its row's
 * Ajuste.
 */
#include "opciones.h"

#include "game_state.h"
#include "hook.h"
#include "settings.h"
#include "settings_table.h"

#include <initializer_list>

namespace {

constexpr int kMaxIdOpciones = 36;
constexpr int kMaxValorOpcion = 6;
// The tiles of the whole set, shared out among the players: both spin maxima derive from it.
constexpr int kFichasJuego = 28;

QString textoBlanco() { return QString(kLargoTextoOpcion, QLatin1Char(' ')); }

vb::Array2<QString> tablaEnBlanco() {
  // Bounds are inclusive: rows 0..36 and values 0..6, every cell filled with the 38-blank text.
  vb::Array2<QString> t(0, kMaxIdOpciones, 0, kMaxValorOpcion);
  t.fill(textoBlanco());
  return t;
}

// Writes the texts as values 1, 2, ... of one selector.
void escribe(int id, std::initializer_list<QString> textos) {
  // Values start at 1, so value 0 stays blank; each text is made into a fixed field of
  // kLargoTextoOpcion characters.
  int valor = 1;
  for (const QString& t : textos) TextosOpciones(id, valor++) = vb::fixedText(t, kLargoTextoOpcion);
}

// 28 - NumeroJugadores * FichasPorJugador in 16-bit arithmetic, as the reserve is kept.
vb::Integer maximoRemanentes() {
  // 4 players with 7 tiles each leave 28 - 28 = 0 in reserve; 3 players with 7 leave 7.
  return vb::fit16(kFichasJuego - vb::fit16(static_cast<long long>(NumeroJugadores) * FichasPorJugador));
}

}  // namespace

vb::Array2<QString> TextosOpciones = tablaEnBlanco();
vb::Array<RangoParametro> RangosParametros(0, 99);
VR_FREE_HOOK(RedibujaSpinRemanentes, void());

void CargaTextosOpciones() {
  // Rows are blanked first so entries from a longer earlier list do not linger. Going from
  // ModoDeJuego 1 to another mode, values 4 and 5 of list 17 would otherwise still be read as part
  // of it. Row 0 is left as it is.
  const QString blanco = textoBlanco();
  for (int id = 1; id <= kMaxIdOpciones; ++id)
    for (int v = 0; v <= kMaxValorOpcion; ++v) TextosOpciones(id, v) = blanco;

  escribe(1, {QStringLiteral("Administrador"), QStringLiteral("Cliente")});
  escribe(2, {QStringLiteral("Desaparecen"), QStringLiteral("Cambian de color")});
  escribe(3, {QStringLiteral("Directo"), QStringLiteral("Inverso")});
  escribe(5, {QStringLiteral("Siempre visible"), QStringLiteral("Al conectar grabadora")});
  escribe(6, {QStringLiteral("Debe jugar con sus fichas"), QStringLiteral("Puede cambiar con 4 dobles"),
              QStringLiteral("Puede cambiar con 5 dobles"), QStringLiteral("Puede cambiar con 6 dobles")});
  escribe(7, {QStringLiteral("Manual"), QStringLiteral("Aleatorio")});
  escribe(8, {QStringLiteral("Se sale con el Seis Doble"), QStringLiteral("Se sortea el jugador que sale"),
              QStringLiteral("El Seis Doble elige ficha")});
  escribe(9, {QStringLiteral("Por decenas"), QStringLiteral("Por unidades")});
  escribe(10, {QStringLiteral("De todos los jugadores"), QStringLiteral("De la pareja perdedora")});
  escribe(15, {QStringLiteral("Parejas"), QStringLiteral("Individual")});
  escribe(16, {QStringLiteral("La pareja ganadora"), QStringLiteral("La pareja perdedora")});
  if (ModoDeJuego == 1) {
    escribe(17, {QStringLiteral("Nadie se anota los puntos"), QStringLiteral("La pareja que salió"),
                 QStringLiteral("La pareja que cerró"), QStringLiteral("La pareja que no salió"),
                 QStringLiteral("La pareja que no cerró")});
  } else {
    escribe(17, {QStringLiteral("Nadie se anota los puntos"), QStringLiteral("El jugador que salió"),
                 QStringLiteral("El jugador que cerró")});
  }
  escribe(18, {QStringLiteral("El mismo jugador"), QStringLiteral("Se pasa el turno")});
  if (ModoDeJuego == 1) {
    escribe(19, {QStringLiteral("Turno rotatorio"), QStringLiteral("Elegir en cada juego"),
                 QStringLiteral("Jugador ganador"), QStringLiteral("Pareja ganadora"),
                 QStringLiteral("Pareja perdedora")});
  } else {
    escribe(19, {QStringLiteral("Turno rotatorio"), QStringLiteral("Elegir en cada juego"),
                 QStringLiteral("Jugador ganador")});
  }
  escribe(20, {QStringLiteral("Ajustarla manualmente"), QStringLiteral("Ajuste automático")});
  // Seat p fills rows 10+p, 20+p, 24+p and 30+p, which are rows 11..14, 21..28 and 31..34.
  for (int p = 1; p <= 4; ++p) {
    escribe(10 + p, {QStringLiteral("Activado"), QStringLiteral("Desactivado")});
    escribe(20 + p, {QStringLiteral("Ocultas"), QStringLiteral("Visibles")});
    // Seat 4 is the local user's own seat: it is never played from another computer.
    if (p < 4)
      escribe(24 + p, {QStringLiteral("Manual"), QStringLiteral("Automático"), QStringLiteral("Remoto")});
    else
      escribe(24 + p, {QStringLiteral("Manual"), QStringLiteral("Automático")});
    escribe(30 + p, {QStringLiteral("Conservador"), QStringLiteral("Medio"), QStringLiteral("Agresivo")});
  }
  escribe(29, {QStringLiteral("Aplicar el color plano seleccionado"), QStringLiteral("Aplicar el material seleccionado"),
               QStringLiteral("Matizar el material con un color plano")});
  // Rows 4, 30 and 36 are never written and stay blank.
  escribe(35, {QStringLiteral("49921"), QStringLiteral("49922"), QStringLiteral("49923")});
}

void FijaLimitesParametros() {
  for (const Ajuste& a : TablaAjustes()) {
    // Only spin boxes get a range; every other control is skipped.
    if (TipoDeControl(a.IdControl) != TipoControl::Spin) continue;
    RangoParametro& rango = RangosParametros(a.IdControl);
    const LimitesAjuste& l = a.limites;
    rango.Minimo = static_cast<float>(l.minimo);
    switch (l.maximoVariable) {
      case MaximoVariable::Ninguno:
        rango.Maximo = static_cast<float>(l.maximo);
        break;
      case MaximoVariable::FichasPorPuesto:
        // 28 / NumeroJugadores in whole numbers: 3 players give 9 and 4 give 7. With no players
        // the division fails inside vb::step and Maximo keeps its previous value.
        vb::step([&] { rango.Maximo = static_cast<float>(vb::intDiv(kFichasJuego, NumeroJugadores)); });
        break;
      case MaximoVariable::RestoDelMonton:
        vb::step([&] { rango.Maximo = maximoRemanentes(); });
        break;
    }
    rango.Paso = static_cast<float>(l.paso);
    rango.Formato = QString::fromLatin1(l.formato);
    // Reset each time, so every spin box loaded here stops at its limits.
    rango.SinLimites = 0;
  }
}

vb::Integer ValorGuardado(vb::Integer Parametro, double Valor) {
  // Rounded half to even first, so 12.5 gives 12.
  const vb::Integer v = vb::cint(Valor);
  const Ajuste* ajuste = TipoDeControl(Parametro) == TipoControl::Spin ? AjusteDeControl(Parametro) : nullptr;
  // A number for a control that is not a spin box, or has no settings row, comes back only
  // rounded.
  return ajuste ? static_cast<vb::Integer>(ajuste->reparacion.AlMultiplo(v)) : v;
}

void FijaParametroNumerico(vb::Integer Parametro, double Valor) {
  // Numbers for anything but a spin box with a settings row are dropped without effect.
  if (TipoDeControl(Parametro) != TipoControl::Spin) return;
  const Ajuste* ajuste = AjusteDeControl(Parametro);
  if (!ajuste) return;
  ajuste->PonValor(ValorGuardado(Parametro, Valor));
  // Only a change to FichasPorJugador itself reaches this branch, found by the address of its
  // setting.
  if (ajuste->entero == &FichasPorJugador) {
    FijaLimitesParametros();
    const vb::Integer tope = maximoRemanentes();
    // With 4 players and the tile count raised to 7, the limit becomes 0 and a reserve of 3 is
    // lowered to 0.
    if (RemanentesEnMonton > tope) RemanentesEnMonton = tope;
    platform::fire(RedibujaSpinRemanentes);
  }
}
