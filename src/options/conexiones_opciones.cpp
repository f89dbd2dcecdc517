#include "conexiones_opciones.h"

#include "botonera.h"
#include "conexion_red.h"
#include "impresor.h"
#include "normas.h"
#include "opciones.h"
#include "raton_mesa.h"
#include "personal.h"
#include "red.h"
#include "red_state.h"

void ConectaHooksOpciones() {
  HooksBotonera.MuestraPersonal = MuestraPersonal;
  HooksBotonera.MuestraNormas = MuestraNormas;
  HooksBotonera.PerdidaEnPersonal = [] {
    if (personal* d = personal::Abierto()) d->TomaPerdidaDeRed();
  };
  HooksBotonera.ConReglasDeLaPartida = ConReglasDeLaPartida;
  HooksRaton.MuestraImpresor = ImprimirPantallaYDatos;
  RedibujaSpinRemanentes = RedibujaSpinRemanentesNormas;
  // What the personalisation dialog reads from the sockets of network play.
  HooksRed.DireccionPuesto = [](vb::Integer p) { return p >= 1 && p <= 3 ? WSServidor(p).remoteHostIP() : QString(); };
  HooksRed.PuertoPuesto = [](vb::Integer p) {
    return p >= 1 && p <= 3 ? static_cast<vb::Long>(WSServidor(p).remotePort()) : vb::Long{0};
  };
  // The socket gives the loopback address when there is no other; the dialog then says so.
  HooksRed.DireccionLocal = [] {
    const QString ip = platform::Socket::localIP();
    return ip == QStringLiteral("127.0.0.1") ? QString() : ip;
  };
}
