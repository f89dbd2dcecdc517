// Feeds arbitrary bytes as a game file "*.dim" to the import of the start-up.
// Whatever it refuses stays behind with a message; the oracle is that every
// match it does import reads back whole: the header and each of its hands,
// without a message.

#include "fuzz_datos.h"

#include "data_files.h"
#include "hand_record.h"
#include "header_record.h"
#include "import_dim.h"
#include "record_fields.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Arranca(true);
  fuzz::Escribe(QStringLiteral("PARTIDA.dim"), QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
  ImportaPartidasDim();

  for (const QString& nombre : registros::ListaDatos(QStringLiteral("*.ddt"))) {
    fuzz::Arranca(false);
    platform::RecordFile fichero(registros::kLongitudRegistro);
    fuzz::Check(fichero.open(CarpetaDatos + nombre, platform::RecordFile::Mode::ReadOnly));
    fuzz::Check(LeeDatosGenerales(fichero));
    fuzz::Check(NumeroMano >= 1);
    for (vb::Integer mano = 1; mano <= NumeroMano; ++mano) fuzz::Check(LeeDatosMano(mano, fichero));
    fuzz::Check(fuzz::Mensajes() == 0);
  }
  return 0;
}
