#pragma once
// Hooks: the std::function seams through which a subsystem calls into one
// built on top of it, gathered in structures that the later subsystem fills.
// Game code calls a hook in one way only:
//
//   platform::fire(hook, args...)            an empty hook does nothing
//   platform::ask(hook, whenEmpty, args...)  an empty hook answers whenEmpty
//
// Both call through a copy, so a handler may replace or empty its own hook
// while it runs. Where a failing call is to be passed over, the caller wraps
// it in vb::step like any other failing statement.
//
// A hook structure lists its members once, beside its declaration:
//
//   #define HOOKS_OF_THE_TABLE(X) X(Draw) X(Refresh)
//   VR_HOOK_LIST(TableHooks, HOOKS_OF_THE_TABLE);
//
// which gives ForEachHook(structure, visit), calling visit(name, hook) for
// every member, and refuses to compile while a member is missing from the
// list (or is not a std::function).
//
// The one object of a structure, and every hook that stands alone, is
// defined through VR_HOOKS / VR_FREE_HOOK, which also enter it in
// platform::hookTable(): a check that every hook is wired sees each one by
// being declared, with nothing to keep in step by hand.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class F, class... A>
void fire(const std::function<F>& f, A&&... args) {
  if (!f) return;
  const auto copy = f;
  copy(std::forward<A>(args)...);
}

template <class R, class... P, class... A>
R ask(const std::function<R(P...)>& f, std::type_identity_t<R> whenEmpty, A&&... args) {
  if (!f) return whenEmpty;
  const auto copy = f;
  return copy(std::forward<A>(args)...);
}

// One entry of the program's hook table: a structure (or a hook alone, whose
// one member has an empty name).
struct HookEntry {
  std::string name;
  std::function<void(const std::function<void(const char* member, bool filled)>&)> members;
  std::function<void()> empty;
};

std::vector<HookEntry>& hookTable();

template <class S>
bool enterHooks(const char* name, S& hooks) {
  hookTable().push_back({name,
                         [&hooks](const auto& visit) {
                           ForEachHook(hooks, [&](const char* member, const auto& hook) {
                             visit(member, static_cast<bool>(hook));
                           });
                         },
                         [&hooks] { hooks = S{}; }});
  return true;
}

template <class F>
bool enterFreeHook(const char* name, std::function<F>& hook) {
  hookTable().push_back({name, [&hook](const auto& visit) { visit("", static_cast<bool>(hook)); },
                         [&hook] { hook = nullptr; }});
  return true;
}

}  // namespace platform

// Defines the one object of a hook structure and enters it in the hook table.
#define VR_HOOKS(Structure, name) \
  Structure name;                 \
  [[maybe_unused]] static const bool vr_hooks_entered_##name = platform::enterHooks(#name, name)

// Defines a hook that stands alone and enters it in the hook table.
#define VR_FREE_HOOK(name, ...) \
  std::function<__VA_ARGS__> name;  \
  [[maybe_unused]] static const bool vr_hook_entered_##name = platform::enterFreeHook(#name, name)

#define VR_HOOK_VISIT_(member) visit(#member, hooks.member);
#define VR_HOOK_COUNT_(member) +1

// Every std::function has the same size whatever its signature, so a structure
// made only of hooks is exactly as large as its list says.
#define VR_HOOK_LIST(Structure, LIST)                                                   \
  template <class Visit>                                                                \
  void ForEachHook(Structure& hooks, Visit&& visit) {                                   \
    LIST(VR_HOOK_VISIT_)                                                                \
  }                                                                                     \
  template <class Visit>                                                                \
  void ForEachHook(const Structure& hooks, Visit&& visit) {                             \
    LIST(VR_HOOK_VISIT_)                                                                \
  }                                                                                     \
  static_assert(sizeof(Structure) == (0 LIST(VR_HOOK_COUNT_)) * sizeof(std::function<void()>), \
                #Structure ": every member must be in its hook list")
