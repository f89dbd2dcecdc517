#pragma once
// A wait run from inside an event handler: a modal window, the network
// set-up, the prompt on the table. It processes events until its end, and
// the handlers it runs meanwhile must not start anything that would outlive
// it below them (a match played inside the set-up's wait never lets the
// set-up return). HandlerWait marks one for its extent; what is put off
// until no such wait stands is run as the last one returns.

#include <functional>

namespace platform {

class HandlerWait {
 public:
  HandlerWait();
  ~HandlerWait();
  HandlerWait(const HandlerWait&) = delete;
  HandlerWait& operator=(const HandlerWait&) = delete;
};

// Handler waits on the stack now.
int handlerWaits();

// Runs Then as soon as no handler wait stands: at once when none does, else
// as the last one returns (still inside the handler that ran it).
void afterHandlerWaits(std::function<void()> Then);

}  // namespace platform
