/*
 * Applies the dialog's rules that need no window: the seat limits of network play, written into
 * the live settings, and the clean-up and checks of typed names and addresses.
 */
#include "personal_reglas.h"

#include <QStringList>

#include <algorithm>

#include "game_state.h"
#include "identidad_red.h"
#include "settings.h"

namespace {

constexpr vb::Integer kManual = 1, kAutomatico = 2, kRemoto = 3;
constexpr vb::Integer kOcultas = 1, kVisibles = 2;

}  // namespace

void NormalizaPuestosRed(bool ConexionAceptada) {
  const bool red = JugarEnRed != vb::False;
  // Mode 1 (Administrador) or an accepted Cliente: seats 1..3 go automatic and face down.
  if (red && (ModoDeJuegoEnRed == 1 || ConexionAceptada)) {
    for (int puesto = 1; puesto <= 3; ++puesto) {
      if (ControlDelJuego(puesto) == kManual) ControlDelJuego(puesto) = kAutomatico;
      if (FichasDelJugador(puesto) == kVisibles) FichasDelJugador(puesto) = kOcultas;
    }
    // Seat 4 changes only from automatic, so a remote seat 4 stays remote.
    if (ControlDelJuego(4) == kAutomatico) ControlDelJuego(4) = kManual;
    if (FichasDelJugador(4) == kOcultas) FichasDelJugador(4) = kVisibles;
    return;
  }
  // Otherwise remote seats 1..3 become automatic; manual ones are left alone.
  for (int puesto = 1; puesto <= 3; ++puesto)
    if (ControlDelJuego(puesto) == kRemoto) ControlDelJuego(puesto) = kAutomatico;
}

NombreEscrito CapitalizaNombre(const QString& Texto, int Cursor) {
  QString limpio;
  for (const QChar c : Texto)
    if (c.category() != QChar::Other_Control) limpio += c;
  int inicio = 0;
  while (inicio < limpio.size() && limpio[inicio] == u' ') ++inicio;
  // Leading blanks go before the cut, so "  ana" keeps all three letters.
  limpio = limpio.mid(inicio).left(kLargoNombre);

  QString escrito;
  QChar anterior = u' ';
  for (const QChar c : limpio) {
    // Only a letter after a blank is capitalised: "ana MARIA" becomes "Ana Maria".
    escrito += anterior == u' ' ? c.toUpper() : c.toLower();
    anterior = c;
  }
  // The caret is only clamped to the new length, not shifted for removed characters.
  return {escrito, std::clamp(Cursor, 0, static_cast<int>(escrito.size()))};
}

QString SinBlancos(const QString& Texto) {
  QString r = Texto;
  r.remove(u' ');
  return r;
}

bool EsIPPrivada(const QString& Direccion) {
  // Anything but four groups fails; a non-numeric group reads as 0.
  const QStringList g = DireccionDecimal(Direccion).split(u'.');
  if (g.size() != 4) return false;
  const int a = g[0].toInt(), b = g[1].toInt();
  return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}
