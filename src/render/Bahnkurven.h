#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/vektor.h"
#include "render/Szene.h"

namespace umw {

// An orbit as cubic segments in world space (m): each segment starts where the previous
// ended, its two inner points and its end lie on the orbit at thirds of its time step.
struct Bahnkurve {
    struct Segment {
        vektor c1, c2, ende;
        double jdEnde;      // for the date label
        bool markiert;      // date label and line to the ecliptic drawn at its end
        vektor ekliptik{0, 0, 0};  // aufEkliptik(ende), where the line to the ecliptic ends
    };
    vektor start{0, 0, 0};
    std::vector<Segment> segmente;

    // The same points as three arrays each, which a frame projects as a whole: the start, then
    // c1, c2 and the end of every segment; per segment the foot on the ecliptic (the end itself
    // where the segment is not marked).
    struct Punkte {
        std::vector<double> x, y, z;
        void platz(std::size_t n) {
            x.reserve(n);
            y.reserve(n);
            z.reserve(n);
        }
        void dazu(const vektor& p) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
    };
    Punkte punkte, fuesse;
    std::vector<std::uint8_t> markiert;  // per segment, as the segments' own flag
    // A sphere around all points and feet: an orbit wholly off the field is passed over whole.
    vektor mitte{0, 0, 0};
    double radius = 0;
};

// Elliptic orbit from the perihelion time over one period, steps by the orbital speed.
Bahnkurve ellipsenKurve(const KoerperStand& k);
// Near-parabolic orbit from T - 8000 to T + 8000 days. The yearly segments are cut shorter
// where the body moves fast, so the curve follows the orbit round the Sun; only the yearly
// boundaries carry date labels and ecliptic lines.
Bahnkurve parabelKurve(const KoerperStand& k);
// Orbit of a theory body: one period from jd in 40 steps.
Bahnkurve theorieKurve(const KoerperStand& k, double jd);

// Theory orbits depend on the instant as well: kept for the frame's instant, which every view
// and both eyes of a stereo frame draw (safe to call from any thread).
std::shared_ptr<const Bahnkurve> theorieKurveBei(const KoerperStand& k, double jd);

// Element orbits do not change while their elements do not: their curves are kept between
// frames (shared by all views; safe to call from any thread).
std::shared_ptr<const Bahnkurve> elementKurve(const KoerperStand& k);

}  // namespace umw
