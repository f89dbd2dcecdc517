#include "hook.h"

namespace platform {

// A function's own static, so entries made by other files' static objects
// find it built whatever order those files start in.
std::vector<HookEntry>& hookTable() {
  static std::vector<HookEntry> table;
  return table;
}

}  // namespace platform
