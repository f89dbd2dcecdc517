/*
 * Moves the current hand between the shared hand variables and the fixed columns of RegistroMano.
 * Both directions place their fields with the same column helpers and the kCamposAnalisis table.
 * LeeDatosMano fills the buffer from record Mano + 1, and DecodificaDatosMano snapshots every hand
 * variable with GuardaMano before Decodifica starts writing into them. Decodifica checks each
 * field through a Lector, rebuilds the derived state with RecalculaJugadas, then checks the
 * result; on any failure the snapshot is restored and the refusal is reported. CodificaDatosMano
 * runs the other way, starting from a blank record.
 */
#include "hand_record.h"

#include "plays.h"
#include "record_fields.h"
#include "tiles.h"

#include <algorithm>
#include <array>

using namespace registros;

namespace {

// Each player takes 63 columns and each slot takes 3, with 1-based columns. For example, p=2, s=1,
// k=3 gives 70 + 63 + 0 + 2 = 135.
int ColumnaMano(int p, int s, int k) { return 70 + 63 * (p - 1) + 3 * (s - 1) + (k - 1); }
// Each boneyard tile takes two columns. For example, j=3, k=2 gives 322 + 4 + 1 = 327.
int ColumnaMonton(int j, int k) { return 322 + 2 * (j - 1) + (k - 1); }
// Each play takes a 60-column block. Play 2 starts at 431, and play 56 starts at 3671 and ends at
// 3730.
int ColumnaJugada(int i) { return 371 + 60 * (i - 1); }

// The stored fields of a play after the first four, at their offsets in the block.
struct CampoJugada {
  // The offset is counted from the block's first column, so the field starts at ColumnaJugada(i) +
  // desplazamiento. The width is a number of columns.
  int desplazamiento, ancho;
  // A pointer to member lets this one table drive both the writer and the reader.
  vb::Integer Jugada::*campo;
};
// Offsets 0 to 5 and 54 to 55 are handled by hand, with range checks. These entries are read with
// N and get no range check.
constexpr CampoJugada kCamposAnalisis[] = {
    {6, 2, &Jugada::ValorImportado},        {8, 1, &Jugada::JugadorMenosFichas},
    {9, 1, &Jugada::LiderPareja},           {10, 1, &Jugada::LiderContrarios},
    {11, 1, &Jugada::UltimoOtroExtremo},    {19, 1, &Jugada::DejaFirme},
    {20, 1, &Jugada::TerceraSobreSalida},   {21, 1, &Jugada::Criterio203},
    {22, 1, &Jugada::AhorcaDoble},          {23, 1, &Jugada::LlaveCierre},
    {24, 1, &Jugada::LlaveCierre2},         {25, 1, &Jugada::Cierre},
    {26, 1, &Jugada::EntradaLlaveDoble},    {27, 1, &Jugada::SigueRamaDoblada},
    {28, 1, &Jugada::OtraRama},             {29, 1, &Jugada::PosibilitaEntrada},
    {30, 2, &Jugada::PosibilitaEntradaFicha}, {32, 1, &Jugada::PosibilitaEntradaDato},
    {33, 1, &Jugada::CortaRama},            {34, 2, &Jugada::CortaRamaFicha},
    {36, 1, &Jugada::QuedaFirme},           {37, 2, &Jugada::QuedaFirmeDato},
    {39, 1, &Jugada::NuevoLiderPareja},     {40, 1, &Jugada::NuevoMenosFichas},
    {41, 1, &Jugada::NuevoMenosFichasDato}, {42, 1, &Jugada::IgualaExtremos},
    {43, 1, &Jugada::Criterio133},          {44, 1, &Jugada::Criterio135Negativo},
    {45, 1, &Jugada::CortaPalo},            {46, 1, &Jugada::PalosContrarios1},
    {47, 1, &Jugada::PalosContrarios2},     {48, 1, &Jugada::PalosContrarios3},
    {49, 1, &Jugada::PalosContrarios4},     {50, 1, &Jugada::PrimeraVezPalo},
    {51, 1, &Jugada::SegundaVezPalo},       {52, 1, &Jugada::PoneDeCara},
    {53, 1, &Jugada::PoneDeCaraDato},
};

// While the hand is under way, one play fewer than NumeroJugada is stored. For example,
// NumeroJugada 5 under way gives 4, and an ended hand at 5 gives 5.
int JugadasGuardadas() { return ManoEnCurso ? NumeroJugada - 1 : NumeroJugada; }

}  // namespace

namespace registros {

// This must cover every variable that Decodifica or RecalculaJugadas may overwrite, including the
// derived tables. Otherwise a refused record would leave part of the new hand behind.
void GuardaMano(Respaldo& r) {
  r.Guarda(JugadorEnTurno);
  r.Guarda(JugadorSalida);
  r.Guarda(NumeroJugada);
  r.Guarda(EsperaJugadorLocal);
  r.Guarda(ManoEnCurso);
  r.Guarda(ParejaGanadoraMano);
  r.Guarda(GanadorMano);
  r.Guarda(HuecosMano);
  r.Guarda(FichasEnMonton);
  r.Guarda(DadoMano);
  r.Guarda(SalidaCaraA);
  r.Guarda(SalidaCaraB);
  r.Guarda(SalidaObligadaMano);
  r.Guarda(FinalMano);
  r.Guarda(Manos);
  r.Guarda(Monton);
  r.Guarda(Jugadas);
  r.Guarda(RectangulosCarro);
  r.Guarda(FichasEnMano);
  r.Guarda(ExtremosCarro);
  r.Guarda(FichasRama);
  r.Guarda(IndiceJugada);
  r.Guarda(UltimaJugada);
  r.Guarda(ManoFinalizada);
}

}  // namespace registros

namespace {

void DecodificaJugada(Lector& l, int i, Jugada& j) {
  const int c = ColumnaJugada(i);
  l.Exige(c, 1, j.Jugador, 1, 4);
  l.Exige(c + 1, 1, j.ValorA, EsCaraOVacia);
  l.Exige(c + 2, 1, j.ValorB, EsCaraOVacia);
  // Sides 1, 2, 8 and 9 are accepted. Only side 9 may keep empty faces, as the check below
  // enforces.
  l.Exige(c + 3, 1, j.Lado, [](int v) { return v == 1 || v == 2 || v == 8 || v == 9; });
  // EscribeB writes Pensada in two columns, so it is read back as a number from -1 to 1.
  l.Exige(c + 4, 2, j.Pensada, -1, 1);
  for (const CampoJugada& f : kCamposAnalisis) l.N(c + f.desplazamiento, f.ancho, j.*f.campo);
  l.Exige(c + 54, 2, j.FichasEnMonton, 0, kFichasMontonMax);
  // A tile laid or drawn has real faces; only a pass may carry none.
  if (!l.Danado() && j.Lado != 9 && !(EsCara(j.ValorA) && EsCara(j.ValorB)))
    l.Falla(QStringLiteral("Jugada %1: la ficha %2-%3 no existe.").arg(i).arg(j.ValorA).arg(j.ValorB));
}

// Returns the description of the first field that fails, or nothing. Shared variables are
// overwritten as fields are read, so the caller must hold a snapshot.
std::optional<QString> Decodifica() {
  Lector l(RegistroMano);
  if (l.Danado()) return l.Detalle();

  l.Exige(4, 1, JugadorEnTurno, 0, 4);
  l.Exige(5, 1, JugadorSalida, 0, 4);
  l.Exige(6, 2, NumeroJugada, 0, 99);
  l.ExigeL(8, 2, EsperaJugadorLocal);
  l.ExigeL(10, 2, ManoEnCurso);
  l.Exige(12, 1, ParejaGanadoraMano, 0, 2);
  l.Exige(13, 1, GanadorMano, 0, 4);
  for (int p = 1; p <= 4; ++p) l.Exige(14 + 2 * (p - 1), 2, HuecosMano(p), 0, kHuecosPorMano);
  l.Exige(24, 2, FichasEnMonton, 0, kFichasMontonMax);
  l.Exige(46, 2, DadoMano, 0, 99);
  l.Exige(48, 1, SalidaCaraA, EsCaraOVacia);
  l.Exige(49, 1, SalidaCaraB, EsCaraOVacia);
  l.Exige(50, 1, FinalMano, 0, 3);
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= kHuecosPorMano; ++s) {
      l.Exige(ColumnaMano(p, s, 1), 1, Manos(p, s, 1), EsCaraOVacia);
      l.Exige(ColumnaMano(p, s, 2), 1, Manos(p, s, 2), EsCaraOVacia);
      l.Exige(ColumnaMano(p, s, 3), 1, Manos(p, s, 3), [](int v) { return v == 0 || v == 1 || v == 9; });
    }
  for (int j = 1; j <= kFichasMontonMax; ++j)
    for (int k = 1; k <= 2; ++k) l.Exige(ColumnaMonton(j, k), 1, Monton(j, k), EsCaraOVacia);
  // This stops before NumeroJugada is used to size the play lists, so a bad counter never reaches
  // CreaListasJugadas.
  if (l.Danado()) return l.Detalle();
  // Not under way at play 1 with no play stored: the first hand of a match
  // set up and never begun, as a save of the start with no match left it.
  // No deal on record, as at play 0.
  if (!ManoEnCurso && NumeroJugada == 1 && RegistroMano.mid(ColumnaJugada(1) - 1, 60).trimmed().isEmpty())
    NumeroJugada = 0;

  // For example, an ended hand at NumeroJugada 60 has 60 stored plays and is refused, because 60
  // is more than 56.
  const int guardadas = JugadasGuardadas();
  if (guardadas > kJugadasEnRegistro)
    return QStringLiteral("La mano tiene %1 jugadas y el registro solo guarda %2.").arg(guardadas).arg(kJugadasEnRegistro);

  // The lists are sized past the stored plays by kMargenJugadas, so they have room for later
  // plays.
  CreaListasJugadas(NumeroJugada + kMargenJugadas);
  // Decoding stops at the first damaged play, so its description is the one reported.
  for (int i = 1; i <= guardadas && !l.Danado(); ++i) DecodificaJugada(l, i, Jugadas(i));
  if (l.Danado()) return l.Detalle();

  // Index 0 is unused so that p indexes the array directly. The counts are copied before
  // RecalculaJugadas overwrites HuecosMano.
  const std::array<vb::Integer, 5> huecosLeidos{0, HuecosMano(1), HuecosMano(2), HuecosMano(3), HuecosMano(4)};
  // If RecalculaJugadas fails, vb::step returns false and the record is refused.
  if (!vb::step([] { RecalculaJugadas(); })) return QStringLiteral("Las jugadas de la mano no se pueden reproducir.");
  // No deal on record (a refused record's stand-in, or a save before the deal
  // ended): there is no play to rebuild the hands from, so they stay as saved.
  if (NumeroJugada == 0 && !ManoEnCurso) {
    // Tiles in hand are counted from the saved slots: only third-column value 0 counts. For
    // example, 7 slots with two marked 1 give FichasEnMano 5.
    for (int p = 1; p <= 4; ++p) {
      HuecosMano(p) = huecosLeidos[static_cast<std::size_t>(p)];
      FichasEnMano(p) = 0;
      for (int h = 1; h <= HuecosMano(p); ++h)
        if (Manos(p, h, 3) == 0) FichasEnMano(p) = vb::fit16(FichasEnMano(p) + 1);
    }
  }
  // This checks the rebuilt counts, not the read ones. Plays that empty a hand past its slots
  // refuse the record.
  for (int p = 1; p <= 4; ++p) {
    if (HuecosMano(p) < 0 || HuecosMano(p) > kHuecosPorMano || FichasEnMano(p) < 0 || FichasEnMano(p) > HuecosMano(p))
      return QStringLiteral("Con estas jugadas el jugador %1 tendría %2 fichas en %3 huecos.")
          .arg(p)
          .arg(FichasEnMano(p))
          .arg(HuecosMano(p));
  }
  // At NumeroJugada 0 this gives -1.
  UltimaJugada = static_cast<vb::Integer>(NumeroJugada - 1);
  // ManoFinalizada is kept as the inverse of ManoEnCurso.
  ManoFinalizada = vb::toBool(ManoEnCurso == vb::False);
  return std::nullopt;
}

}  // namespace

bool ManoSinEmpezar() {
  if (ManoEnCurso || HayFichaEnLinea()) return false;
  for (int p = 1; p <= 4; ++p)
    if (HuecosMano(p) > 0) return true;
  return false;
}

// Columns not written stay as the blank record leaves them. NumeroMano goes to columns 1 to 3,
// which Decodifica does not read back.
bool CodificaDatosMano() {
  QString& r = RegistroMano;
  r = RegistroEnBlanco();
  EscribeD(r, 1, 3, NumeroMano);
  EscribeD(r, 4, 1, JugadorEnTurno);
  EscribeD(r, 5, 1, JugadorSalida);
  EscribeD(r, 6, 2, NumeroJugada);
  EscribeB(r, 8, 2, EsperaJugadorLocal);
  EscribeB(r, 10, 2, ManoEnCurso);
  // A hand not begun has no result: what memory holds there is the last
  // hand's, kept for the next lead, which the header's summary already has.
  const bool sinEmpezar = !ManoEnCurso && NumeroJugada == 0;
  EscribeD(r, 12, 1, sinEmpezar ? vb::Integer{0} : ParejaGanadoraMano);
  EscribeD(r, 13, 1, sinEmpezar ? vb::Integer{0} : GanadorMano);
  // The result of vb::step is not checked here or below, so the record is still built and
  // returned.
  for (int p = 1; p <= 4; ++p) vb::step([&] { EscribeD(r, 14 + 2 * (p - 1), 2, HuecosMano(p)); });
  EscribeD(r, 24, 2, FichasEnMonton);
  EscribeD(r, 46, 2, DadoMano);
  EscribeD(r, 48, 1, SalidaCaraA);
  EscribeD(r, 49, 1, SalidaCaraB);
  EscribeD(r, 50, 1, FinalMano);
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= kHuecosPorMano; ++s)
      for (int k = 1; k <= 3; ++k) vb::step([&] { EscribeD(r, ColumnaMano(p, s, k), 1, Manos(p, s, k)); });
  for (int j = 1; j <= kFichasMontonMax; ++j)
    for (int k = 1; k <= 2; ++k) vb::step([&] { EscribeD(r, ColumnaMonton(j, k), 1, Monton(j, k)); });

  const int guardadas = JugadasGuardadas();
  // At most 56 blocks are written. The return value tells the caller whether any plays were left
  // out.
  for (int i = 1; i <= std::min(guardadas, kJugadasEnRegistro); ++i) {
    vb::step([&] {
      const Jugada& j = Jugadas(i);
      const int c = ColumnaJugada(i);
      EscribeD(r, c, 1, j.Jugador);
      EscribeD(r, c + 1, 1, j.ValorA);
      EscribeD(r, c + 2, 1, j.ValorB);
      EscribeD(r, c + 3, 1, j.Lado);
      EscribeB(r, c + 4, 2, j.Pensada);
      for (const CampoJugada& f : kCamposAnalisis) EscribeD(r, c + f.desplazamiento, f.ancho, j.*f.campo);
      EscribeD(r, c + 54, 2, j.FichasEnMonton);
    });
  }
  return guardadas <= kJugadasEnRegistro;
}

bool DecodificaDatosMano(vb::Integer Mano) {
  // The range is checked before anything is backed up or decoded.
  if (Mano < 1 || Mano > kMaximoManos) {
    AvisaRegistroRechazado(kTituloPartida, QStringLiteral("No se ha cargado la mano %1 de la partida.").arg(Mano),
                           QStringLiteral("Las manos de una partida van de la 1 a la %1.").arg(kMaximoManos));
    return false;
  }
  Respaldo respaldo;
  GuardaMano(respaldo);
  if (const auto fallo = Decodifica()) {
    // The snapshot is restored before the message is shown.
    respaldo.Restaura();
    AvisaRegistroRechazado(kTituloPartida,
                           QStringLiteral("El registro de la mano %1 de la partida está dañado y no se ha cargado.").arg(Mano),
                           *fallo);
    return false;
  }
  return true;
}

bool LeeDatosMano(vb::Integer Mano, platform::RecordFile& Fichero) {
  const QString anterior = RegistroMano;
  // Because of short-circuiting, an out-of-range Mano never reaches the file. Mano 1 reads record
  // 2, since record 1 is the header.
  if (Mano < 1 || Mano > kMaximoManos || !Fichero.read(Mano + 1, RegistroMano)) {
    AvisaRegistroRechazado(kTituloPartida,
                           QStringLiteral("No se ha podido leer el registro de la mano %1 de la partida.").arg(Mano),
                           QStringLiteral("El fichero de la partida no contiene ese registro completo."));
    return false;
  }
  if (!DecodificaDatosMano(Mano)) {
    // Only the buffer needs putting back here, because DecodificaDatosMano has already restored
    // the hand variables.
    RegistroMano = anterior;
    return false;
  }
  return true;
}
