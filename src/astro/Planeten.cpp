#include "astro/Planeten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/SinCos.h"
#include "astro/Tabellen.h"
#include "astro/Winkel.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

constexpr int MAX_FREQUENZEN = 1024;

// One power of tau of one coordinate: A cos(B + C tau) split into
// A cos B * cos(C tau) - A sin B * sin(C tau), so terms of equal frequency share one sincos.
struct Reihe {
    double konstant = 0;  // terms with C = 0
    std::vector<double> ac, as;
    std::vector<std::uint16_t> frequenz;
};

// Distinct frequencies C of one or several theories; their sines and cosines are
// computed once per instant.
struct Frequenzen {
    std::vector<double> werte;

    std::uint16_t index(double C) {
        std::size_t f = 0;
        while (f < werte.size() && werte[f] != C) ++f;
        if (f == werte.size()) {
            if (f >= MAX_FREQUENZEN) throw std::length_error("zu viele VSOP87-Frequenzen");
            werte.push_back(C);
        }
        return static_cast<std::uint16_t>(f);
    }

    void auswerten(double tau, double* sn, double* cs) const {
        const std::size_t n = werte.size();
        double argument[MAX_FREQUENZEN];
        for (std::size_t f = 0; f < n; ++f) argument[f] = werte[f] * tau;
        schnellSinCosFeld(argument, static_cast<int>(n), sn, cs);
    }
};

// The series of one planet; the frequencies live in a list of their own or one shared
// with the other planets.
struct Theorie {
    std::array<std::array<Reihe, 6>, 3> reihen;  // L, B, R x tau^0..tau^5
    std::array<int, 3> hoechstePotenz{};

    void termHinzufuegen(Frequenzen& frequenzen, int koordinate, int potenz, double A, double B, double C) {
        Reihe& r = reihen[koordinate][potenz];
        hoechstePotenz[koordinate] = std::max(hoechstePotenz[koordinate], potenz);
        if (C == 0) {
            r.konstant += A * std::cos(B);
            return;
        }
        r.ac.push_back(A * std::cos(B));
        r.as.push_back(A * std::sin(B));
        r.frequenz.push_back(frequenzen.index(C));
    }

    // auslassen: series of this table that another table replaces.
    void laden(Frequenzen& frequenzen, const Tabelle& t, const std::vector<std::string>& auslassen) {
        const int sReihe = pflichtSpalte(t, "series");
        const int sA = pflichtSpalte(t, "A"), sB = pflichtSpalte(t, "B"), sC = pflichtSpalte(t, "C");
        for (int z = 0; z < t.zeilen; ++z) {
            const std::string name = t.text(z, sReihe);
            bool weg = false;
            for (const auto& a : auslassen) weg = weg || a == name;
            if (weg) continue;
            if (name.size() != 2 || name[1] < '0' || name[1] > '5')
                throw std::invalid_argument(std::string("unbekannte Reihe ") + name + " in " + t.name);
            const int koordinate = name[0] == 'L' ? 0 : name[0] == 'B' ? 1 : name[0] == 'R' ? 2 : -1;
            if (koordinate < 0) throw std::invalid_argument(std::string("unbekannte Reihe ") + name);
            termHinzufuegen(frequenzen, koordinate, name[1] - '0', t.wert(z, sA), t.wert(z, sB), t.wert(z, sC));
        }
    }

    // sn, cs: sine and cosine of C tau for every frequency of the list.
    Kugel summieren(double tau, const double* sn, const double* cs) const {
        double wert[3];
        for (int k = 0; k < 3; ++k) {
            double summe = 0;
            for (int p = hoechstePotenz[k]; p >= 0; --p) {
                const Reihe& r = reihen[k][p];
                // The periodic terms first and the constant (Uranus: 5.5 rad) last: added to it
                // one by one, each term would round at its size, centimetres of noise in all.
                double s = 0;
                const std::size_t m = r.ac.size();
                for (std::size_t i = 0; i < m; ++i) {
                    const std::uint16_t f = r.frequenz[i];
                    s += r.ac[i] * cs[f] - r.as[i] * sn[f];
                }
                summe = summe * tau + (s + r.konstant);
            }
            wert[k] = summe * 1e-8;
        }
        return Kugel{reduziere360(wert[0] * GRAD_PRO_RAD), wert[1] * GRAD_PRO_RAD, wert[2]};
    }
};

const char* const TABELLEN[PLANETEN_ANZAHL] = {"vsop87d_mercury", "vsop87d_venus",   "vsop87d_earth",
                                               "vsop87d_mars",    "vsop87d_jupiter", "vsop87d_saturn",
                                               "vsop87d_uranus",  "vsop87d_neptune"};

double tauVon(TDTage t) {
    return t.tage / 365250.0;
}

struct EinzelTheorie {
    Frequenzen frequenzen;
    Theorie theorie;

    Kugel auswerten(TDTage t) const {
        const double tau = tauVon(t);
        std::array<double, MAX_FREQUENZEN> sn, cs;
        frequenzen.auswerten(tau, sn.data(), cs.data());
        return theorie.summieren(tau, sn.data(), cs.data());
    }
};

const std::array<EinzelTheorie, PLANETEN_ANZAHL>& theorien() {
    static const std::array<EinzelTheorie, PLANETEN_ANZAHL> t = [] {
        std::array<EinzelTheorie, PLANETEN_ANZAHL> a;
        for (int p = 0; p < PLANETEN_ANZAHL; ++p) a[p].theorie.laden(a[p].frequenzen, astroTabelle(TABELLEN[p]), {});
        return a;
    }();
    return t;
}

// All eight planets over one frequency list: a frequency several planets share costs one sincos.
struct Planetensatz {
    Frequenzen frequenzen;
    std::array<Theorie, PLANETEN_ANZAHL> theorien;
};

const Planetensatz& planetensatz() {
    static const Planetensatz satz = [] {
        Planetensatz s;
        for (int p = 0; p < PLANETEN_ANZAHL; ++p) s.theorien[p].laden(s.frequenzen, astroTabelle(TABELLEN[p]), {});
        return s;
    }();
    return satz;
}

const EinzelTheorie& erdeJ2000Theorie() {
    static const EinzelTheorie t = [] {
        EinzelTheorie e;
        // The J2000 version has no L5.
        e.theorie.laden(e.frequenzen, astroTabelle("vsop87d_earth"),
                        {"L1", "L2", "L3", "L4", "L5", "B1", "B2", "B3", "B4", "B5"});
        e.theorie.laden(e.frequenzen, astroTabelle("vsop87b_earth_j2000_replacement"), {});
        return e;
    }();
    return t;
}

struct Zwischenspeicher {
    double tage = std::numeric_limits<double>::quiet_NaN();
    Kugel ort{};
};

thread_local std::array<Zwischenspeicher, PLANETEN_ANZAHL> speicher;

}  // namespace

Kugel planetOrt(Planet p, double jd) {
    return planetOrt(p, TDTage::ausJD(jd));
}

Kugel planetOrt(Planet p, TDTage t) {
    const int i = static_cast<int>(p);
    if (i < 0 || i >= PLANETEN_ANZAHL) throw std::out_of_range("unbekannter Planet");
    Zwischenspeicher& z = speicher[i];
    if (z.tage != t.tage) {
        z.ort = theorien()[i].auswerten(t);
        z.tage = t.tage;
    }
    return z.ort;
}

void allePlaneten(double jd, std::array<Kugel, PLANETEN_ANZAHL>& orte) {
    allePlaneten(TDTage::ausJD(jd), orte);
}

void allePlaneten(TDTage t, std::array<Kugel, PLANETEN_ANZAHL>& orte) {
    const Planetensatz& satz = planetensatz();
    const double tau = tauVon(t);
    std::array<double, MAX_FREQUENZEN> sn, cs;
    satz.frequenzen.auswerten(tau, sn.data(), cs.data());
    for (int p = 0; p < PLANETEN_ANZAHL; ++p) {
        orte[p] = satz.theorien[p].summieren(tau, sn.data(), cs.data());
        speicher[p].tage = t.tage;
        speicher[p].ort = orte[p];
    }
}

Kugel erdeJ2000(double jd) {
    return erdeJ2000(TDTage::ausJD(jd));
}

Kugel erdeJ2000(TDTage t) {
    thread_local Zwischenspeicher z;
    if (z.tage != t.tage) {
        z.ort = erdeJ2000Theorie().auswerten(t);
        z.tage = t.tage;
    }
    return z.ort;
}

}  // namespace umw
