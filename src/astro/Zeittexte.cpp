#include "astro/Zeittexte.h"

#include <cmath>

#include "astro/Kalender.h"
#include "astro/Textformat.h"

namespace umw {

namespace {
const char* const UNGUELTIG = "ungültig";
const char* const KEIN_DATUM = "kein Datum";

// Rounds away binary noise (1e-13 degrees is far below every printed digit).
double gerundet(double x) {
    const double r = x * 1e13;
    return std::isfinite(r) ? std::floor(r + 0.5) / 1e13 : x;
}

struct Sexagesimal {
    int ganze;
    int minuten;
    double sekunden;
};

Sexagesimal zerlegen(double v) {
    const double ganze = std::floor(v);
    const double f = v - ganze;
    const double minuten = std::floor(f * 60.0);
    double sekunden = (f - minuten / 60.0) * 3600.0;
    // A product rounded up to a whole minute leaves a tiny negative rest, which would print a wrong sign.
    if (sekunden < 0) sekunden = 0;
    return {static_cast<int>(ganze), static_cast<int>(minuten), sekunden};
}

// Seconds that the format would round up to "60" become the next minute (59.7" is 1', not 60").
// stellen: significant digits of the seconds format; voll: 360 degrees or 24 hours.
void uebertragen(Sexagesimal& s, int genauigkeit, int voll) {
    if (genauigkeit == GENAUIGKEIT_OHNE_SEKUNDEN) return;
    const int stellen = genauigkeit == GENAUIGKEIT_VOLL ? 11 : 2;
    if (s.sekunden < 60.0 - 0.5 * std::pow(10.0, 2 - stellen)) return;
    s.sekunden = 0;
    if (++s.minuten < 60) return;
    s.minuten = 0;
    if (++s.ganze >= voll) s.ganze -= voll;
}
}  // namespace

std::string zeitZonenName(int zone) {
    switch (zone) {
        case 0:
            return "GMT";
        case 1:
            return "MEZ";
        case 2:
            return "MESZ";
        default:
            if (zone >= 3 && zone < ZEITZONEN) return formatiert("GMT+%.2i00", zone);
            if (zone < 0 && zone >= ZEITZONE_MIN) return formatiert("GMT-%.2i00", -zone);
            return {};
    }
}

std::string datumText(const Kalenderdatum& datum, bool mitTab) {
    // Half a second added, then the seconds cut: rounds to the nearest second, with all carries.
    const double jd = datum.jd + 5.787037037037037e-6;
    // Beyond these the year no longer fits the text (and not an int).
    if (!std::isfinite(jd) || std::fabs(jd) > 1e11) return KEIN_DATUM;
    const KalenderTeile k = jdZuKalender(ausJD(jd, gregorianischeJD(jd)));
    const int sekunde = static_cast<int>(k.sekunde);
    return formatiert(mitTab ? "%.2i.%.2i.%.4i\t %.2i:%.2i:%.2i" : "%.2i.%.2i.%.4i %.2i:%.2i:%.2i", k.tag, k.monat,
                      k.jahr, k.stunde, k.minute, sekunde);
}

std::string dauerText(double tage) {
    if (!std::isfinite(tage)) return UNGUELTIG;
    double n = 0;
    double f = std::fabs(std::modf(tage, &n));
    if (n == 0) n = 0;  // modf keeps the sign of a count below one day: no "-0 Tag(e)", the hours carry it
    int stunden = static_cast<int>(f * 24.0);
    f -= stunden / 24.0;
    int minuten = static_cast<int>(f * 1440.0);
    f -= minuten / 1440.0;
    double sekunden = f * 86400.0;
    // Seconds round half up; the tolerance absorbs the noise of a day count turned into seconds
    // (59.5 s arrives as 59.49999999999999).
    constexpr double RAUSCHEN = 1e-9;
    if (sekunden + RAUSCHEN >= 59.5) {
        sekunden = 0;
        ++minuten;
    }
    if (minuten > 59) {
        minuten = 0;
        ++stunden;
    }
    if (stunden == 24) {
        stunden = 0;
        // The carry goes away from zero: -0.9999999 days is -1 day, not +1.
        n += tage < 0 ? -1 : 1;
    }
    const int ganzeSekunden = static_cast<int>(sekunden + 0.5 + RAUSCHEN);
    const char* vorzeichen = (tage < 0 && n == 0) ? "-" : " ";
    return formatiert("%.0f Tag(e) \t%s%.2i:%.2i:%.2i", n, vorzeichen, stunden, minuten, ganzeSekunden);
}

std::string gradText(double grad, int genauigkeit) {
    if (!std::isfinite(grad)) return UNGUELTIG;
    const double v = std::fmod(std::fabs(gerundet(grad)), 360.0);
    Sexagesimal s = zerlegen(v);
    uebertragen(s, genauigkeit, 360);
    // The sign sits on the first piece that is not zero; an angle that rounds to zero gets none.
    if (grad < 0 && v > 0) {
        if (s.ganze > 0)
            s.ganze = -s.ganze;
        else if (s.minuten <= 0)
            s.sekunden = -s.sekunden;
        else
            s.minuten = -s.minuten;
    }
    switch (genauigkeit) {
        case GENAUIGKEIT_VOLL:
            return formatiert("%4i°%3i'%13.11G\"", s.ganze, s.minuten, s.sekunden);
        case GENAUIGKEIT_OHNE_SEKUNDEN:
            return formatiert("%4i°%3i'", s.ganze, s.minuten);
        default:
            return formatiert("%4i°%3i'%3.2G\"", s.ganze, s.minuten, s.sekunden);
    }
}

std::string stundenText(double grad, int genauigkeit) {
    if (!std::isfinite(grad)) return UNGUELTIG;
    double v = std::fmod(grad, 360.0);
    if (v < 0) v += 360.0;
    v = std::fabs(gerundet(v));
    // A value just below 360 may round up to it; that is 0h, not 24h.
    if (v >= 360.0) v -= 360.0;
    Sexagesimal s = zerlegen(v * 0.06666666666666667);
    uebertragen(s, genauigkeit, 24);
    switch (genauigkeit) {
        case GENAUIGKEIT_VOLL:
            return formatiert("%4ih%3im%13.11Gs", s.ganze, s.minuten, s.sekunden);
        case GENAUIGKEIT_OHNE_SEKUNDEN:
            return formatiert("%4ih%3im", s.ganze, s.minuten);
        default:
            return formatiert("%4ih%3im%3.2Gs", s.ganze, s.minuten, s.sekunden);
    }
}

std::string zahlText(double wert, bool voll) {
    return formatiert(voll ? "%.20G" : "%.5G", wert == 0 ? 0.0 : wert);  // no "-0"
}

}  // namespace umw
