#pragma once
// State of the deal and of the waits inside it: the manual-deal grid, the
// seats the user may pick as leader, the network inbound queue and deal
// record, and the waiting time the notice panel shows. Booleans hold -1/0.

#include <QList>
#include <QString>

#include "vb.h"

// FichasPorRepartir(higher face, lower face), 0..9 each: the tile still lies
// on the manual-deal grid. Only faces 0..6 with lower <= higher are ever set.
extern vb::Array2<vb::Boolean> FichasPorRepartir;
// FichaMarcadaReparto(tile 0..28): the tile is marked on the grid.
extern vb::Array<vb::Boolean> FichaMarcadaReparto;

// PuedeSalir(seat 0..4): the user may click that seat as leader; element 0 is never set.
extern vb::Array<vb::Boolean> PuedeSalir;

// One inbound network message not handled on arrival: its two-digit code,
// its payload and the connection it came by (on the Administrador the seat
// 1..3 of the Cliente's socket; on a Cliente 0, its Administrador).
struct MensajeCola {
  QString Codigo;
  QString Datos;
  vb::Integer Origen = 0;
};

// The inbound queue, in order of arrival. The waits read only its front.
class ColaMensajesRed {
 public:
  // The front message, or nullptr when the queue is empty.
  const MensajeCola* Frente() const { return cola_.empty() ? nullptr : &cola_.front(); }
  // The front message has code Codigo.
  bool EmpiezaPor(const QString& Codigo) const { return !cola_.empty() && cola_.front().Codigo == Codigo; }
  void Anade(const QString& Codigo, const QString& Datos, vb::Integer Origen) {
    cola_.push_back({Codigo, Datos, Origen});
  }
  void QuitaFrente() {
    if (!cola_.empty()) cola_.removeFirst();
  }
  // The last message has code Codigo and came by connection Origen.
  bool UltimoEs(const QString& Codigo, vb::Integer Origen) const {
    return !cola_.empty() && cola_.back().Codigo == Codigo && cola_.back().Origen == Origen;
  }
  void QuitaUltimo() {
    if (!cola_.empty()) cola_.removeLast();
  }
  // Drops every message that came by connection Origen.
  void QuitaDe(vb::Integer Origen);
  int Cuenta(vb::Integer Origen) const;
  int size() const { return static_cast<int>(cola_.size()); }
  bool isEmpty() const { return cola_.empty(); }
  void clear() { cola_.clear(); }

 private:
  // A QList, which needs no construction at run time: the program-start
  // reset may run before this file's own initialisation.
  QList<MensajeCola> cola_;
};

extern ColaMensajesRed ColaRed;
// The deal a Cliente's deal wait took from ColaRed (the payload of a message
// 12) and has not dealt yet; "" once dealt.
extern QString ManoRecibida;

// Whole seconds of waiting the notice panel last showed; -1 when a wait begins.
extern float SegundosEspera;

void ReiniciaEstadoReparto();
