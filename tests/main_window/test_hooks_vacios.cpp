// After the program's own wiring, the only hooks still empty are those empty
// on purpose. Every hook the program declares is seen through the hook table,
// so a new structure or a new hook alone joins the check by being declared.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "conexiones.h"
#include "conexiones_historia.h"
#include "conexiones_opciones.h"
#include "hook.h"
#include "inicio.h"
#include "reasoning.h"
#include "records_hooks.h"

namespace {

// Empty in the program itself: the empty form is the behaviour wanted.
const std::set<std::string> kVaciosAdrede = {
    "HooksBotonera.TerminaPrograma",  // empty: the process ends at once
    "HooksRegistros.FalloEscritura",  // empty: the disk itself answers
    "HooksRegistros.EspacioLibre",
    "HooksRegistros.PasoBloqueo",     // empty: only tests cut the lock short
    "HooksRegistros.FalloCerrojo",    // empty: the disk itself answers
};

// Every hook of the program that is empty now, as "structure.member" (a hook
// alone by its name).
std::set<std::string> HooksVacios() {
  std::set<std::string> vacios;
  for (const platform::HookEntry& e : platform::hookTable())
    e.members([&](const char* miembro, bool lleno) {
      if (lleno) return;
      vacios.insert(*miembro ? e.name + "." + miembro : e.name);
    });
  return vacios;
}

std::set<std::string> Nombres() {
  std::set<std::string> nombres;
  for (const platform::HookEntry& e : platform::hookTable()) nombres.insert(e.name);
  return nombres;
}

void VaciaTodo() {
  for (const platform::HookEntry& e : platform::hookTable()) e.empty();
}

class HooksVacios_ : public ::testing::Test {
 protected:
  void SetUp() override { VaciaTodo(); }
  void TearDown() override {
    VaciaTodo();
    ReiniciaPasosJugador();
  }
};

TEST_F(HooksVacios_, TheTableHoldsEveryStructureAndEveryHookAlone) {
  // A sample of each layer, and the hooks that stand alone: the table is filled
  // by the declarations themselves, whatever library they live in.
  const std::set<std::string> nombres = Nombres();
  for (const char* n : {"Hooks", "HooksRegistros", "HooksJugador", "PasosJugador", "HooksAnalisis",
                        "HooksRed", "HooksBotonera", "onHelpKey", "RedibujaSpinRemanentes"})
    EXPECT_TRUE(nombres.count(n)) << n;
  EXPECT_EQ(nombres.size(), platform::hookTable().size()) << "a structure is entered twice";
}

TEST_F(HooksVacios_, OnlyThoseEmptyOnPurposeStayEmpty) {
  // The program's wiring, as start-up runs it.
  ReiniciaPasosJugador();
  ConectaHooksRegistros();
  ConectaHooksMesa();
  ConectaHooksHistoria();
  ConectaHooksOpciones();

  const std::set<std::string> vacios = HooksVacios();
  for (const std::string& h : kVaciosAdrede)
    EXPECT_TRUE(vacios.count(h)) << h << " must stay empty in the program";
  for (const std::string& h : vacios)
    EXPECT_TRUE(kVaciosAdrede.count(h))
        << h << " is empty after the program's wiring: fill it in ConectaHooksMesa, ConectaHooksRegistros, "
        << "ConectaHooksOpciones or ConectaHooksHistoria, or list it here as empty on purpose";
}

}  // namespace
