/*
 * Counts the handler waits now on the stack and keeps the calls put off until that count falls
 * back to zero.
 */
#include "handler_wait.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

int waits = 0;
std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> p;
  return p;
}

}  // namespace

HandlerWait::HandlerWait() { ++waits; }

HandlerWait::~HandlerWait() {
  if (--waits > 0) return;
  std::vector<std::function<void()>> ready;
  // The list is emptied before any call runs, so a call that opens and closes a wait of its own
  // queues into a fresh list.
  ready.swap(pending());
  for (auto& f : ready) f();
}

int handlerWaits() { return waits; }

void afterHandlerWaits(std::function<void()> Then) {
  if (waits == 0) {
    Then();
    return;
  }
  pending().push_back(std::move(Then));
}

}  // namespace platform
