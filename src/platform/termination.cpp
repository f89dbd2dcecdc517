#include "termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int pipeEnds[2] = {-1, -1};
std::function<void()> requestHandler;

// Only async-signal-safe calls here.
void onSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a request that has not been taken up.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void onTerminationRequest(std::function<void()> onRequest) {
  requestHandler = std::move(onRequest);
  if (pipeEnds[0] < 0) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
      pipeEnds[0] = pipeEnds[1] = -1;
      return;
    }
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
      char drained[16];
      while (::read(pipeEnds[0], drained, sizeof drained) > 0) {
      }
      if (requestHandler) requestHandler();
    });
  }
  // Installed again at every call: somebody may have put another disposition in place since.
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace platform
