#pragma once

// Published results of the worked examples (tests/astro/daten/beispiele.tsv): value and
// half a unit of the last printed digit.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace umw::test {

struct Veroeffentlicht {
    double wert;
    double halbeEinheit;
};

inline const std::map<std::pair<std::string, std::string>, Veroeffentlicht>& beispiele() {
    static const auto tabelle = [] {
        std::map<std::pair<std::string, std::string>, Veroeffentlicht> m;
        std::ifstream ein(std::string(UMW_QUELLEN) + "/tests/astro/daten/beispiele.tsv");
        std::string zeile;
        std::getline(ein, zeile);  // header
        while (std::getline(ein, zeile)) {
            std::istringstream s(zeile);
            std::string beispiel, groesse, text, wert, einheit, halb;
            std::getline(s, beispiel, '\t');
            std::getline(s, groesse, '\t');
            std::getline(s, text, '\t');
            std::getline(s, wert, '\t');
            std::getline(s, einheit, '\t');
            std::getline(s, halb, '\t');
            m[{beispiel, groesse}] = Veroeffentlicht{std::stod(wert), std::stod(halb)};
        }
        return m;
    }();
    return tabelle;
}

// Checks a computed value against the published one: to the printed digits, or with
// `einheiten` > 1 to within that many units of the last digit (for the documented cases
// where the book adds rounded intermediate values).
inline ::testing::AssertionResult wieVeroeffentlicht(const std::string& beispiel, const std::string& groesse,
                                                     double berechnet, double einheiten = 0.5) {
    const auto it = beispiele().find({beispiel, groesse});
    if (it == beispiele().end())
        return ::testing::AssertionFailure() << "kein Beispielwert " << beispiel << " " << groesse;
    const double toleranz = it->second.halbeEinheit * 2.0 * einheiten;
    const double abweichung = berechnet - it->second.wert;
    if (std::abs(abweichung) <= toleranz * (1 + 1e-9)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << beispiel << " " << groesse << ": berechnet " << std::setprecision(12)
                                         << berechnet << ", veroeffentlicht " << it->second.wert << " +- " << toleranz;
}

}  // namespace umw::test
