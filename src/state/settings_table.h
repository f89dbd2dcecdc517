#pragma once
// One row per setting: the variable behind it, the owner-drawn control that
// edits it, where the settings line and the match header keep it, its
// first-start value, its limits and how a bad value read back is repaired.
// The readers and writers of both records, the defaults and the spin boxes'
// limits all take these facts from here. Captions and option texts stay in
// the kit's tables, found by the row's IdControl.

#include "vb.h"

#include <vector>

// Where a row's value lives.
enum class TipoAjuste {
  Booleano,         // a vb::Boolean
  Entero,           // a vb::Integer
  Largo,            // a vb::Long
  DePuesto,         // one seat's element of a vb::Integer array 0..4
  SeccionAnalisis,  // the check box of a section of the analysis text, reached through the table window
};

// The owner-drawn control an IdControl stands for; the number decides it.
enum class TipoControl { Ninguno, Selector, Buleano, Pulsador, Spin, Potenciometro };
TipoControl TipoDeControl(int IdControl);

// Columns of a record (1-based) and their width; width 0 when the record does not keep the setting.
struct ColumnasAjuste {
  int columna = 0;
  int ancho = 0;
  bool existe() const { return ancho > 0; }
};

// Which first-start values a row takes, and when.
enum class GrupoAjuste {
  Instalacion,  // the defaults of a missing settings file
  Partida,      // the defaults of a new match
  Ninguno,      // no default: it keeps its program-start value until something sets it
};

// A maximum that depends on other settings and is computed when the limits are set.
enum class MaximoVariable {
  Ninguno,
  FichasPorPuesto,  // 28 \ NumeroJugadores
  RestoDelMonton,   // 28 - NumeroJugadores * FichasPorJugador
};

struct LimitesAjuste {
  enum Tipo {
    Ninguno,   // no numeric control bounds it
    Opciones,  // 1 to the last option text of its selector
    Fijos,     // minimo..maximo by paso
  } tipo = Ninguno;
  // With a variable maximum, maximo is the largest value it can reach.
  long long minimo = 0, maximo = 0, paso = 0;
  MaximoVariable maximoVariable = MaximoVariable::Ninguno;
  const char* formato = nullptr;  // display pattern of a spin box
};

// The repair of a value read from a record.
struct ReparacionAjuste {
  enum Tipo {
    Ninguna,
    Sustituye,  // outside minimo..maximo becomes valor
    Acota,      // below minimo becomes minimo, above maximo becomes maximo
  } tipo = Ninguna;
  long long minimo = 0, maximo = 0, valor = 0;
  int multiplo = 0;  // non-zero: afterwards rounded down to a multiple of it

  // v rounded down to the multiple, when there is one: what a reading keeps of a value within the limits.
  long long AlMultiplo(long long v) const;
};

struct Ajuste {
  const char* nombre;  // the variable's name, with the seat for a per-seat row
  // What the player calls a setting that no control of its own names.
  const char* titulo = nullptr;
  TipoAjuste tipo;
  vb::Integer IdControl = 0;  // 0: no owner-drawn control edits it
  vb::Boolean* booleano = nullptr;
  vb::Integer* entero = nullptr;
  vb::Long* largo = nullptr;
  vb::Array<vb::Integer>* dePuesto = nullptr;
  int puesto = 0;   // DePuesto: the seat 1..4
  int seccion = 0;  // SeccionAnalisis: the index of the check box, 71..73
  ColumnasAjuste fichero;   // in the 120 columns of the settings line
  ColumnasAjuste cabecera;  // in the 3730 columns of the match header
  GrupoAjuste grupo = GrupoAjuste::Ninguno;
  long long defecto = 0;
  LimitesAjuste limites;
  ReparacionAjuste reparacion;

  // The Integer a row of kind Entero or DePuesto stands for; nullptr for other kinds.
  // A seat outside its array throws vb::Error(9).
  vb::Integer* Entero() const;
  // The value as a number (a Boolean as stored); 0 for a SeccionAnalisis row.
  long long Valor() const;
  // Stores a number: a Boolean becomes True when non-zero. Nothing for a SeccionAnalisis row.
  void PonValor(long long v) const;
  // Applies the repair to the variable.
  void Repara() const;
};

// Every row: the settings line's rows in column order, then the header's, then the rest.
const std::vector<Ajuste>& TablaAjustes();
// The rows a record keeps, in column order.
const std::vector<const Ajuste*>& AjustesDelFichero();
const std::vector<const Ajuste*>& AjustesDeLaCabecera();
// The row of an owner-drawn control, or nullptr.
const Ajuste* AjusteDeControl(int IdControl);
// Every row of a group takes its first-start value (SeccionAnalisis rows are left to the caller).
void AplicaValoresPorDefecto(GrupoAjuste Grupo);
