#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/vektor.h"
#include "render/Szene.h"
#include "view/Kamera.h"

namespace umw {

// What the first eye of a stereo frame projected, kept for the second eye. Whatever lies so far
// off that the eyes' distance moves it by less than a thousandth of a pixel, the second eye sees
// moved by nothing but the eyes' pixel offset: it takes these points shifted instead of
// projecting again, and passes over the objects the first eye did not see at all.
struct AugenOrte {
    // The objects of one list that are drawn, each with its N picture points.
    struct Liste {
        std::vector<std::uint32_t> objekte;
        std::vector<Bildpunkt> punkte;

        void leeren() {
            objekte.clear();
            punkte.clear();
        }
        template <std::size_t N>
        void merken(std::size_t objekt, const std::array<Bildpunkt, N>& p) {
            objekte.push_back(static_cast<std::uint32_t>(objekt));
            punkte.insert(punkte.end(), p.begin(), p.end());
        }
    };
    // An orbit's runs of straight pieces in the first eye's picture (its points end at
    // punkteBis in bahnPunkte), and the ends of its labelled segments.
    struct BahnZug {
        std::size_t punkteBis;
        bool ekliptik;  // a line down to the ecliptic
    };
    struct BahnDatum {
        int x, y;
        double jd;  // local date of the label
    };
    struct Bahn {
        std::size_t zuegeBis, datenBis;  // ends in bahnZuege and bahnDaten
        double naechster2;                 // m^2, its nearest point's squared distance
    };

    // The sky: constellation boundaries, lines, names, deep-sky objects; the stars with how they
    // are drawn.
    Liste grenzen, linien, namen, nebel;
    struct SternOrt {
        Bildpunkt b;
        std::uint32_t index;
        std::uint8_t stift, pinsel;
        int a, bb;  // ellipse extents
        bool ellipse, mehr;
    };
    std::vector<SternOrt> sterne;
    std::vector<SternOrt> tiefeSterne;  // index: in the deep-star data
    double naechster2 = 0;  // m^2, nearest sky object (seen or not)
    // The bodies, nearest first.
    struct KoerperOrt {
        const KoerperStand* k;
        Bildpunkt b;
        double abstand;
        int radius;
    };
    std::vector<KoerperOrt> koerper;
    double naechsterKoerper = 0;  // m
    // The trace points sorted into the bodies' depth bins (bin k from spurAnfang[k]).
    struct SpurOrt {
        Bildpunkt b;
        double abstand;
        const SpurStand* p;
    };
    double naechsteSpur = 0;  // m
    std::vector<SpurOrt> spuren;
    std::vector<std::size_t> spurAnfang;
    // The grids, seen from their origin, in the order they are drawn: rounded points, and per
    // piece of a grid line whether it was kept, then its unrounded points (x without offset, y).
    std::vector<Bildpunkt> gitterPunkte;
    std::vector<bool> gitterWege;
    std::vector<double> gitterGenau;
    std::vector<Bildpunkt> bahnPunkte;
    std::vector<BahnZug> bahnZuege;
    std::vector<BahnDatum> bahnDaten;
    std::vector<Bahn> bahnen;

    bool wiedergeben = false;  // false: first eye, project and keep; true: second eye, take
    // The second eye's picture lies versatz pixels to the right of the first's: the first keeps
    // what lies up to that far beyond its own edges.
    int versatz = 0;
    int randLinks = 0, randRechts = 0;
    double grenze2 = 0;  // m^2: objects at least this far off are taken
    bool himmelNehmen = false, spurenNehmen = false, koerperNehmen = false;
    std::size_t bahnGelesen = 0;

    // Before the first eye; versatz: the second eye's x offset minus the first's.
    void aufnehmen(int xVersatz) {
        for (Liste* l : {&grenzen, &linien, &namen, &nebel}) l->leeren();
        sterne.clear();
        tiefeSterne.clear();
        koerper.clear();
        spuren.clear();
        spurAnfang.clear();
        gitterPunkte.clear();
        gitterWege.clear();
        gitterGenau.clear();
        bahnPunkte.clear();
        bahnZuege.clear();
        bahnDaten.clear();
        bahnen.clear();
        naechster2 = std::numeric_limits<double>::infinity();
        naechsteSpur = naechsterKoerper = std::numeric_limits<double>::infinity();
        wiedergeben = himmelNehmen = spurenNehmen = koerperNehmen = false;
        versatz = xVersatz;
        randLinks = xVersatz > 0 ? xVersatz : 0;
        randRechts = xVersatz < 0 ? -xVersatz : 0;
    }
    // Before the second eye; grenze: from this distance (m) on, the eyes' parallax is negligible.
    void wiedergebenAb(double grenze) {
        wiedergeben = true;
        grenze2 = grenze * grenze;
        himmelNehmen = grenze2 < naechster2;
        spurenNehmen = grenze < naechsteSpur;
        koerperNehmen = grenze < naechsterKoerper;
        bahnGelesen = 0;
    }

    bool aufnehmend() const { return !wiedergeben; }
    // Whether a first-eye point lies where either eye's picture may show it (the picture's
    // height is checked by the drawing).
    bool imStreifen(const Bildpunkt& b, int breite) const {
        return b.x != BILD_AUSSERHALB && b.x >= -randLinks && b.x < breite + randRechts;
    }
    Bildpunkt verschoben(Bildpunkt b) const {
        if (b.x != BILD_AUSSERHALB) b.x += versatz;
        return b;
    }
    void abstandMerken(const vektor& p, const vektor& auge) {
        const double d2 = quadrat(p.x - auge.x) + quadrat(p.y - auge.y) + quadrat(p.z - auge.z);
        if (d2 < naechster2) naechster2 = d2;
    }
};

}  // namespace umw
