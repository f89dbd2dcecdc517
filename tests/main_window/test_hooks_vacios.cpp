// After the program's own wiring, the only hooks still empty are those whose
// subsystem is not built yet (listed below) and those empty on purpose.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis_hooks.h"
#include "boton_continuar.h"
#include "botonera.h"
#include "conexiones.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "eleccion_extremo.h"
#include "historic.h"
#include "hooks.h"
#include "inicio.h"
#include "opciones.h"
#include "player_hooks.h"
#include "raton_mesa.h"
#include "reasoning.h"
#include "records_hooks.h"

namespace {

// Remove an entry when its subsystem fills the hook; in the end this list is empty.
const std::set<std::string> kPorConstruir = {
};

// Empty in the program itself: the empty form is the behaviour wanted.
const std::set<std::string> kVaciosAdrede = {
    "HooksBotonera.TerminaPrograma",  // empty: the process ends at once
};

template <class S>
void Anota(std::set<std::string>& vacios, const char* estructura, const S& hooks) {
  ForEachHook(hooks, [&](const char* nombre, const auto& hook) {
    if (!hook) vacios.insert(std::string(estructura) + "." + nombre);
  });
}

// Every hook of the program that is empty now, as "structure.member".
std::set<std::string> HooksVacios() {
  std::set<std::string> vacios;
  Anota(vacios, "Hooks", Hooks);
  Anota(vacios, "HooksRegistros", HooksRegistros);
  Anota(vacios, "HooksJugador", HooksJugador);
  Anota(vacios, "PasosJugador", PasosJugador);
  Anota(vacios, "HooksArranque", HooksArranque);
  Anota(vacios, "HooksContinuar", HooksContinuar);
  Anota(vacios, "HooksRaton", HooksRaton);
  Anota(vacios, "HooksExtremo", HooksExtremo);
  Anota(vacios, "HooksBotonera", HooksBotonera);
  Anota(vacios, "HooksAnalisis", HooksAnalisis);
  Anota(vacios, "HooksHistorico", HooksHistorico);
  // The one hook outside a structure.
  if (!RedibujaSpinRemanentes) vacios.insert("RedibujaSpinRemanentes");
  return vacios;
}

void VaciaTodo() {
  ReiniciaHooks();
  ReiniciaHooksRegistros();
  ReiniciaHooksJugador();
  ReiniciaHooksArranque();
  ReiniciaHooksContinuar();
  ReiniciaHooksRaton();
  ReiniciaHooksExtremo();
  ReiniciaHooksBotonera();
  ReiniciaHooksAnalisis();
  ReiniciaHooksHistorico();
  RedibujaSpinRemanentes = nullptr;
}

class HooksVacios_ : public ::testing::Test {
 protected:
  void SetUp() override { VaciaTodo(); }
  void TearDown() override {
    VaciaTodo();
    ReiniciaPasosJugador();
  }
};

TEST_F(HooksVacios_, OnlyThoseOfSubsystemsNotBuiltYetStayEmpty) {
  // The program's wiring, as start-up runs it.
  ReiniciaPasosJugador();
  ConectaHooksRegistros();
  ConectaHooksMesa();
  ConectaHooksHistoria();
  ConectaHooksOpciones();

  const std::set<std::string> vacios = HooksVacios();
  for (const std::string& h : kPorConstruir)
    EXPECT_TRUE(vacios.count(h)) << h << " is filled now: take it off the list of hooks whose subsystem is not built";
  for (const std::string& h : kVaciosAdrede)
    EXPECT_TRUE(vacios.count(h)) << h << " must stay empty in the program";
  for (const std::string& h : vacios)
    EXPECT_TRUE(kPorConstruir.count(h) || kVaciosAdrede.count(h))
        << h << " is empty after the program's wiring: fill it in ConectaHooksMesa, ConectaHooksRegistros "
        << "ConectaHooksOpciones or ConectaHooksHistoria, "
        << "or list it here with the subsystem it waits for";
}

}  // namespace
