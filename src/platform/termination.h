#pragma once
// The requests to end that the session sends a program: SIGTERM at a logout
// or a shutdown, SIGHUP when its terminal or session goes away. The signal
// handler only writes a byte to a pipe; the request is taken up by the event
// loop, inside whatever wait or modal window is processing events then.

#include <functional>

namespace platform {

// Installs the handlers; a later call replaces onRequest. Each request then
// calls onRequest from the event loop. Needs the application object.
void onTerminationRequest(std::function<void()> onRequest);

}  // namespace platform
