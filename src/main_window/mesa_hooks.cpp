/*
 * Holds the table window's hooks; an empty analysis hook answers False.
 */
#include "mesa_hooks.h"

HooksVentanaMesa HooksMesa;

void ReiniciaHooksMesa() { HooksMesa = {}; }

vb::Boolean vecinoMesa::DecideVentanaAnalisis() { return platform::ask(HooksMesa.DecideVentanaAnalisis, vb::False); }
