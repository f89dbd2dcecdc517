#include "catalogo_control.h"

#include "codigos_analisis.h"

namespace {

using redaccion::Redaccion;

constexpr Redaccion kControl[] = {
    // The partner passed: the seat leads its pair. By end 1.
    {cod::NuevoLiderPareja, 1, "Al haber pasado su compañero, va a tomar el control relativo de la pareja."},
    {cod::NuevoLiderPareja, 2, "Toma el control relativo de la pareja, porque su compañero ha pasado."},
    {cod::NuevoLiderPareja, 3, "Ha pasado su compañero, y por eso va a asumir la mano relativa de la pareja."},
    {cod::NuevoLiderPareja, 4, "Como ha pasado su compañero, este jugador asume la mano relativa de la pareja."},
    {cod::NuevoLiderPareja, 5, "{Nombre} va a tomar el control relativo de la pareja, ya que su compañero ha pasado."},
    {cod::NuevoLiderPareja, 6, "El compañero de {Nombre} ha pasado, lo que le convierte en el mano de la pareja."},
    {cod::NuevoLiderPareja, 100, "Este jugador toma el control relativo de la pareja, pues su compañero ha pasado."},

    // The seat that held the fewest tiles passed: the seat leads the hand. By end 1.
    {cod::NuevoMenosFichas, 1,
     "Como ha pasado {ManoAnterior}, que era el mano anterior, {Nombre} asume la mano de este juego."},
    {cod::NuevoMenosFichas, 2,
     "{Nombre} va a coger la mano de este juego, porque el mano anterior, {ManoAnterior}, ha pasado."},
    {cod::NuevoMenosFichas, 3,
     "El mano anterior, {ManoAnterior}, ha pasado, con lo que {Nombre} pasa a ser el mano de este juego."},
    {cod::NuevoMenosFichas, 4,
     "{Nombre} asume el control de la mano porque ha pasado {ManoAnterior}, que era el mano anterior."},
    {cod::NuevoMenosFichas, 5,
     "Al pasar {ManoAnterior}, jugador mano anterior, {Nombre} toma el control absoluto de la mano."},
    {cod::NuevoMenosFichas, 6,
     "Asume el control de esta mano porque ha pasado {ManoAnterior}, que era el jugador mano anterior."},
    {cod::NuevoMenosFichas, 100,
     "Como ha pasado el jugador mano anterior, {Nombre} va a tomar el control absoluto de esta mano."},

    // A first pass at these ends: the seat has none of their suits. By end 1.
    {cod::Pasa, 1, "{Nombre} ha pasado, así que no puede jugar a {PalosNi}."},
    {cod::Pasa, 2, "{Nombre} pasa, luego no tiene {PalosNi}."},
    {cod::Pasa, 3, "{Nombre} ha pasado. No tiene {PalosNi}."},
    {cod::Pasa, 4, "{Nombre} ha pasado a {PalosYA}."},
    {cod::Pasa, 5, "{Nombre} pasa a {PalosYA}: no tiene ninguna ficha que pueda colocar."},
    {cod::Pasa, 6, "{Nombre} no tiene {PalosNi}, porque ha pasado."},
    {cod::Pasa, 100, "Como {Nombre} pasa, sabemos que no tiene {PalosNi}."},

    // A play without a choice: the seat lacks the suits it could have played. By face B.
    {cod::SinPensar, 1, "Como {Nombre} no ha pensado esta jugada, suponemos que no tiene {FaltaLargo}."},
    {cod::SinPensar, 2, "{Nombre} no ha pensado esta jugada, así que podemos suponer que no tiene {FaltaCorto}."},
    {cod::SinPensar, 3, "{Nombre} ha puesto esta ficha sin pararse a pensar, de lo que deducimos que no tiene {FaltaLargo}."},
    {cod::SinPensar, 4, "{Nombre} no puede tener {FaltaLargo}, ya que no ha pensado la jugada que ha hecho."},
    {cod::SinPensar, 5, "{Nombre} no tiene {FaltaLargo}, puesto que no ha pensado para elegir la ficha que ha jugado."},
    {cod::SinPensar, 6,
     "De esta jugada podemos concluir que {Nombre} no tiene {FaltaCorto}, porque no ha pensado la ficha que ha puesto."},
    {cod::SinPensar, 100, "Al no pensar en esta jugada, deducimos que {Nombre} no puede tener {FaltaLargo}."},
};

// Goes on from "... de la pareja" once its full stop is gone. By end 1.
constexpr Redaccion kSigueLiderPareja[] = {
    {cod::NuevoMenosFichas, 2,
     ", y como era también el mano absoluto, {Nombre} asume igualmente el control de este juego."},
    {cod::NuevoMenosFichas, 4,
     ", además el compañero era el mano de este juego, lo que convierte a {Nombre} en el mano absoluto actual."},
    {cod::NuevoMenosFichas, 100,
     ", así mismo va a asumir el control total de la mano, ya que su compañero era el mano absoluto."},
};

// The seat passes again at the same ends. By end 1.
constexpr Redaccion kPasaDeNuevo[] = {
    {cod::Pasa, 3, "Este jugador vuelve a pasar a {PalosYA}."},
    {cod::Pasa, 5, "{Nombre} pasa nuevamente a {PalosYA}."},
    {cod::Pasa, 100, "{Nombre} ha pasado de nuevo a {PalosYA}."},
};

}  // namespace

std::span<const redaccion::Redaccion> CatalogoControlYPases() { return kControl; }
std::span<const redaccion::Redaccion> CatalogoSigueLiderPareja() { return kSigueLiderPareja; }
std::span<const redaccion::Redaccion> CatalogoPasaDeNuevo() { return kPasaDeNuevo; }
