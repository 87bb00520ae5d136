#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/EphemeridenPunkt.h"

namespace umw {

using EphemeridenListe = std::vector<EphemeridenPunkt>;

// Kinds of body (field art).
enum Art : int {
    ART_SONNE = 0,
    ART_MERKUR = 1,
    ART_VENUS = 2,
    ART_ERDE = 3,
    ART_MOND = 4,
    ART_MARS = 5,
    ART_JUPITER = 6,
    ART_SATURN = 7,
    ART_URANUS = 8,
    ART_NEPTUN = 9,
    ART_PLUTO = 10,
    ART_IO = 11,
    ART_EUROPA = 12,
    ART_GANYMED = 13,
    ART_KALLISTO = 14,
    ART_FREI = 15,
    ART_ELLIPSE = 16,
    ART_PARABEL = 17,
    ART_ERDSATELLIT = 19
};

// How a body moves (field bewegungsArt).
enum BewegungsArt : int { BEWEGUNG_ELEMENTE = 0, BEWEGUNG_THEORIE = 1, BEWEGUNG_INTEGRIERT = 2 };

// A gravitating body: Sun, planet, moon, rocket, minor planet, comet or Earth satellite.
class massekoerper : public EphemeridenPunkt {
public:
    massekoerper();
    massekoerper(std::string name_, double x_, double y_, double z_, double vx_, double vy_, double vz_, double masse_,
                 double radius_);
    // Makes the integration thread's copy: shares the recorded states, owns nothing, kopie none.
    static std::unique_ptr<massekoerper> kopieFuerThread(const massekoerper& k);

    massekoerper(const massekoerper&) = delete;
    massekoerper& operator=(const massekoerper&) = delete;

    double radius = 0;             // m; also the contact distance of the N-body law
    double massenVerhaeltnis = 0;  // mass of the Sun / mass of this body
    double kraft[3] = {0, 0, 0};   // N
    double stufenOrt[3] = {0, 0, 0};
    double stufenGeschw0[3] = {0, 0, 0};
    double stufenGeschw1[3] = {0, 0, 0};
    double stufenGeschw2[3] = {0, 0, 0};
    double stufenGeschw3[3] = {0, 0, 0};
    double schub = 0;               // N
    double gasGeschwindigkeit = 0;  // m/s
    double treibstoff = 0;          // kg
    bool bahnSichtbar = false;
    massekoerper* zielKoerper = nullptr;     // not owning
    massekoerper* swingByKoerper = nullptr;  // not owning
    massekoerper* kopie = nullptr;           // not owning: the thread's copy while a run exists
    std::string zielName;
    std::string swingByName;
    double kameraAbstand = 0;
    double swingByWinkel = 0;
    int art = ART_FREI;
    int bewegungsArt = BEWEGUNG_INTEGRIERT;
    double polRektaszension = 0;
    double polDeklination = 0;
    std::array<double, 5> beobachterLaenge{};
    std::array<double, 5> beobachterBreite{};
    std::array<double, 5> beobachterAzimut{};
    std::array<double, 5> beobachterHoehe{45, 45, 45, 45, 45};
    std::array<std::string, 5> beobachterName{};
    double nullMeridian = 0;
    double rotation = 0;  // degrees per day
    bool hatBeobachter = false;
    double grosseHalbachse = 0;  // AU
    double exzentrizitaet = 0;
    double inklination = 0;     // degrees
    double perihel = 0;         // degrees
    double knoten = 0;          // degrees
    double perihelZeit = 0;     // JD
    double perihelAbstand = 0;  // AU
    bool hatBahnelemente = false;

    // Recorded states: the master owns them (ephemeridenBesitz); master and copy both see them
    // through ephemeriden.
    EphemeridenListe* ephemeriden = nullptr;
    double punktAbstand = 0;  // s
    int punktAnzahl = 0;

    bool hatTextur = false;
    int texturNummer = 0;  // resource number of the surface map

    // Gives the body an empty, owned state list (bodies created by "Planet").
    void ephemeridenAnlegen();
    // Sets a, e and the derived perihelion distance together.
    void bahnSetzen(double a, double e);
    bool istKopie() const { return ephemeriden != nullptr && !ephemeridenBesitz; }

private:
    std::unique_ptr<EphemeridenListe> ephemeridenBesitz;
};

}  // namespace umw
