// Feeds arbitrary bytes to the frame reader of both sides, cut into reads at
// points the input chooses. The first byte picks the side; each later byte
// below 8 ends a read. Whatever comes, the reader gives whole frames of known
// codes and exact lengths, and once it reports an error it stays there.

#include "tramas.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const red::Lado lado = (data[0] & 1) ? red::Lado::Administrador : red::Lado::Cliente;
  red::LectorTramas lector(lado);
  bool roto = false;
  QByteArray lectura;
  auto entrega = [&] {
    lector.Anade(lectura);
    lectura.clear();
    red::Trama t;
    QString fallo;
    for (;;) {
      const auto r = lector.Siguiente(t, fallo);
      if (r == red::LectorTramas::Resultado::Falta) {
        Check(!roto);
        return;
      }
      if (r == red::LectorTramas::Resultado::Error) {
        Check(!fallo.isEmpty());
        roto = true;
        return;
      }
      Check(!roto);
      const int largo = red::LargoDatos(lado, t.Codigo);
      Check(largo >= 0 && t.Datos.size() == largo);
      Check(red::CompruebaDatos(t.Codigo, t.Datos).isEmpty());
    }
  };
  for (size_t i = 1; i < size; ++i) {
    if (data[i] < 8) {
      entrega();
    } else {
      lectura.append(static_cast<char>(data[i]));
    }
  }
  entrega();
  return 0;
}
