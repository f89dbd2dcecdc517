#pragma once
// A table for tests of the deal: four seats at 7 tiles, the computer at
// every seat, a fixed random seed, and every hook the deal calls replaced by
// a fake that writes what it was asked into a log. The user and the other
// computers act at each pass of a wait through `alEsperar`.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "clock.h"
#include "game_state.h"
#include "hooks.h"
#include "kit_state.h"
#include "reparto.h"
#include "red_state.h"
#include "reparto_state.h"
#include "settings.h"
#include "table_state.h"
#include "table_setup.h"
#include "tiles.h"

struct Caja {
  QString titulo, texto;
  int lineas, botones, ayuda;
};

// Tiles as held, face A then face B: "65 04" is 6-5 and 0-4.
inline std::vector<std::pair<int, int>> Fichas(const char* texto) {
  std::vector<std::pair<int, int>> v;
  for (const QString& f : QString::fromLatin1(texto).split(' ', Qt::SkipEmptyParts))
    v.emplace_back(f.at(0).digitValue(), f.at(1).digitValue());
  return v;
}

// Seat -> its tiles, for a deal made by hand.
using ManosAMano = std::map<int, const char*>;

inline const char* const kNombres[5] = {"", "Ana       ", "Blas      ", "Carmen    ", "Dario     "};

class RepartoTest : public ::testing::Test {
 protected:
  QStringList log;
  std::vector<Caja> cajas;
  std::deque<bool> respuestas;  // answers to boxes with "Aceptar" and "Cancelar"
  std::function<void()> alEsperar;
  int pasadas = 0;

  void SetUp() override {
    log.clear();
    cajas.clear();
    respuestas.clear();
    alEsperar = nullptr;
    pasadas = 0;
    visible.clear();
    avisos.clear();
    enviados.clear();
    ReiniciaEstado();
    ReiniciaHooks();
    platform::seedRandom(2024);
    FijaSiembraRepartoParaPruebas([] {});
    AsignaParejas();
    IncrementoTurno = 1;
    ModoDeJuego = 1;
    FichasPorJugador = 7;
    for (int p = 1; p <= 4; ++p) {
      EstadoDelJugador(p) = 1;
      ControlDelJuego(p) = 2;
      FichasDelJugador(p) = 2;
      NombresJugadores(p) = QString::fromLatin1(kNombres[p]);
    }
    SistemaDeReparto = 2;
    JugadorConNDobles = 1;
    TurnoDeSalida = 1;
    PrimeraManoDeLaPartida = 1;
    PartidaEnCurso = vb::True;

    Hooks.ProcesaEventos = [this] {
      if (++pasadas > 1000) throw std::runtime_error("a wait of the deal never ended");
      if (alEsperar) alEsperar();
    };
    Hooks.ReproduceSonido = [this](vb::Integer m, vb::Integer id) { anota("Sonido %1 %2", m, id); };
    Hooks.Espera = [this](vb::Integer ms) { anota("Espera %1", ms); };
    Hooks.MuestraMensaje = [this](const QString& t, const QString& m, vb::Integer l, vb::Integer b, vb::Integer a) {
      cajas.push_back({t, m, l, b, a});
      log << QStringLiteral("Mensaje");
      if (b == kBotonesAceptarCancelar || b == kBotonesAceptarConserva) {
        RespuestaMensaje = vb::True;
        if (!respuestas.empty()) {
          RespuestaMensaje = vb::toBool(respuestas.front());
          respuestas.pop_front();
        }
      }
    };
    Hooks.BorraDibujoMesa = [this] { log << QStringLiteral("BorraDibujoMesa"); };
    Hooks.RefrescaVentanaMesa = [this] { log << QStringLiteral("RefrescaVentanaMesa"); };
    Hooks.MuestraControlMesa = [this](ControlMesa c, vb::Boolean v) {
      visible[c] = v != vb::False;
      anota("Control %1 %2", static_cast<int>(c), v ? 1 : 0);
    };
    Hooks.PunteroMesa = [this](vb::Integer id) { anota("Puntero %1", id); };
    Hooks.OcultaBotonContinuar = [this] { log << QStringLiteral("OcultaBotonContinuar"); };
    Hooks.DibujaTanteo = [this] { anota("DibujaTanteo %1", NumeroMano); };
    Hooks.CalculaDisposicionManos = [this] { log << QStringLiteral("CalculaDisposicionManos"); };
    Hooks.DibujaFichasReparto = [this](vb::Boolean s) { anota("DibujaFichasReparto %1", s ? 1 : 0); };
    Hooks.DibujaMano = [this](vb::Integer p) { anota("DibujaMano %1", p); };
    Hooks.DibujaRotulosJugadores = [this] { log << QStringLiteral("DibujaRotulosJugadores"); };
    Hooks.DibujaMonton = [this](vb::Boolean b) { anota("DibujaMonton %1", b ? 1 : 0); };
    Hooks.MuestraAviso = [this](const QString& t, QString& m, vb::Integer l) {
      avisos << t + QStringLiteral("|") + m + QStringLiteral("|") + QString::number(l);
      visible[ControlMesa::Pic_Info] = true;
    };
    Hooks.AnalizaSituacion = [this] { anota("AnalizaSituacion %1", JugadorEnTurno); };
    Hooks.EnviaATodos = [this](const QString& m) { enviados << QStringLiteral("todos:") + m; };
    Hooks.EnviaWSCliente = [this](const QString& m) { enviados << QStringLiteral("cliente:") + m; };
    for (vb::Integer p = 1; p <= 3; ++p) FijaEstadoPuesto(p, EstadoPuesto::Conectado);
    Hooks.EnviaWSServidor = [this](vb::Integer s, const QString& m) {
      enviados << QStringLiteral("servidor%1:").arg(s) + m;
    };
  }
  void TearDown() override {
    FijaSiembraRepartoParaPruebas({});
    ReiniciaHooks();
    ReiniciaEstado();
  }

  std::map<ControlMesa, bool> visible;
  QStringList avisos;
  QStringList enviados;

  template <class... A>
  void anota(const char* formato, A... a) {
    QString s = QString::fromLatin1(formato);
    ((s = s.arg(static_cast<int>(a))), ...);
    log << s;
  }

  // Log entries that begin with `que`.
  QStringList Entradas(const QString& que) const { return log.filter(QRegularExpression(QStringLiteral("^") + que)); }

  void Activos(const std::vector<int>& activos) {
    for (int p = 1; p <= 4; ++p) EstadoDelJugador(p) = 2;
    for (int p : activos) EstadoDelJugador(p) = 1;
  }

  // The user moves these tiles from the grid into the hands.
  static void PonEnManos(const ManosAMano& manos) {
    for (const auto& [p, texto] : manos) {
      for (const auto& [a, b] : Fichas(texto)) {
        const int n = ++FichasEnMano(p);
        Manos(p, n, 1) = static_cast<vb::Integer>(a);
        Manos(p, n, 2) = static_cast<vb::Integer>(b);
        Manos(p, n, 3) = 0;
        FichasPorRepartir(std::max(a, b), std::min(a, b)) = vb::False;
      }
    }
  }

  // Deals by hand: the user lays out repartos[0] on the first manual deal,
  // repartos[1] on the next one (after a refused hand), and so on.
  void RepartosAMano(std::vector<ManosAMano> repartos) {
    SistemaDeReparto = 1;
    alEsperar = [repartos, n = std::size_t{0}]() mutable {
      if (RepartiendoManual && n < repartos.size()) PonEnManos(repartos[n++]);
    };
  }

  // The 28 tiles, each once, across the hands and the boneyard.
  static bool JuegoCompleto() {
    std::vector<int> vistas(29, 0);
    for (int p = 1; p <= 4; ++p)
      for (int h = 1; h <= HuecosMano(p); ++h) ++vistas[HallaIndiceFicha(Manos(p, h, 1), Manos(p, h, 2))];
    for (int j = 1; j <= FichasEnMonton; ++j) ++vistas[HallaIndiceFicha(Monton(j, 1), Monton(j, 2))];
    for (int t = 1; t <= 28; ++t)
      if (vistas[t] != 1) return false;
    return true;
  }
};
