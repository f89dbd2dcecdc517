// A start of the program on the data folder given, in a process of its own:
// the settings and the match they name are loaded, then saved as the exit
// saves them. Every message box is printed, one a line, its line breaks as
// "|". A user number makes the process that user first (run as root).
//   records_start_helper <folder> [uid]
#include "hooks.h"
#include "records_state.h"
#include "settings_file.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (argc > 2) {
    const auto uid = static_cast<uid_t>(std::atoi(argv[2]));
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) return 3;
    // The leak check at the end looks at its own process, which a change of user forbids.
    ::prctl(PR_SET_DUMPABLE, 1);
  }
  CarpetaDatos = QString::fromLocal8Bit(argv[1]) + "/";
  Hooks.MuestraMensaje = [](const QString& t, const QString& m, vb::Integer, vb::Integer, vb::Integer) {
    std::printf("%s: %s\n", t.toUtf8().constData(), QString(m).replace(QStringLiteral("\r\n"), "|").toUtf8().constData());
  };
  CargaDatosIniciales();
  GuardaDatosIniciales();
  std::fflush(stdout);
  return 0;
}
