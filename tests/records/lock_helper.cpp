// A copy of the program taking the lock of the data folder given, in a
// process of its own: it writes the outcome (a registros::BloqueoDatos as a
// number, then the computer or user it was given) and holds the lock until
// its standard input closes. VR_FALLO_CERROJO set to an errno makes its disk
// refuse locks so.
//   records_lock_helper <folder> <step> [toma] [uid]
// Step 0 lets every step run; any other number kills the process at that
// registros::PasoBloqueo (at Borrado, once the lock is taken and let go
// again). "toma" takes the folder over as the player's Aceptar does; a user
// number makes the process that user first (run as root).
#include "data_files.h"
#include "records_hooks.h"
#include "records_state.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int paso = std::atoi(argv[2]);
  const bool toma = argc > 3 && std::strcmp(argv[3], "toma") == 0;
  if (argc > 4) {
    const auto uid = static_cast<uid_t>(std::atoi(argv[4]));
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) return 3;
    // The leak check at the end looks at its own process, which a change of user forbids.
    ::prctl(PR_SET_DUMPABLE, 1);
  }
  CarpetaDatos = QString::fromLocal8Bit(argv[1]) + "/";
  HooksRegistros.PasoBloqueo = [paso](int p) {
    if (p == paso) ::raise(SIGKILL);
  };
  if (const char* fallo = std::getenv("VR_FALLO_CERROJO")) {
    const int e = std::atoi(fallo);
    HooksRegistros.FalloCerrojo = [e] { return e; };
  }
  QString equipo;
  const registros::BloqueoDatos r = toma ? registros::TomaCarpetaDatos() : registros::BloqueaCarpetaDatos(&equipo);
  if (paso == static_cast<int>(registros::PasoBloqueo::Borrado)) registros::LiberaCarpetaDatos();
  std::printf("%d %s\n", static_cast<int>(r), equipo.toLocal8Bit().constData());
  std::fflush(stdout);
  char c;
  while (::read(STDIN_FILENO, &c, 1) > 0) {
  }
  return 0;
}
