#include "mesa_hooks.h"

HooksVentanaMesa HooksMesa;

void ReiniciaHooksMesa() { HooksMesa = {}; }

vb::Boolean vecinoMesa::DecideVentanaAnalisis() {
  if (!HooksMesa.DecideVentanaAnalisis) return vb::False;
  const auto hook = HooksMesa.DecideVentanaAnalisis;
  return hook();
}
