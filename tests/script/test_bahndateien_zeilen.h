/*
 * Builds fixed-column text lines of orbit files for the reader and loader tests. `Kleinplanet` and
 * `Komet` hold each field as text with defaults, and their `zeile` writes every field into a blank
 * line with `setzen`, appends the name and pads or cuts the line to its length. `kp` and `komet`
 * change only the name, and `crlf` joins lines into one file text.
 */
#pragma once

// Lines of orbit files for the reader and loader tests: fields set at their columns.
#include <string>
#include <vector>

namespace umw::test {

// Writes text right-aligned into a field of a fixed-column line.
inline void setzen(std::string& zeile, std::size_t start, std::size_t laenge, const std::string& text) {
    // Pads with spaces when the line ends before the field, so a field past the end still lands at
    // its column.
    if (zeile.size() < start + laenge) zeile.resize(start + laenge, ' ');
    // The text ends at the field's last column, e.g. "00001" into columns 0 to 6 fills columns 2
    // to 6.
    zeile.replace(start + laenge - text.size(), text.size(), text);
}

struct Kleinplanet {
    std::string name = "(1) Ceres";
    std::string epoche = "K2289";
    std::string m = "334.32717", peri = "73.53163", knoten = "80.26644", inkl = "10.58680";
    std::string e = "0.0786358", n = "0.21418055", a = "2.7666190";
    std::size_t laenge = 202;

    std::string zeile() const {
        // The name is appended at column 166 and the whole line is then padded or cut to `laenge`.
        std::string z(166, ' ');
        setzen(z, 0, 7, "00001");
        setzen(z, 20, 5, epoche);
        setzen(z, 26, 9, m);
        setzen(z, 37, 9, peri);
        setzen(z, 48, 9, knoten);
        setzen(z, 59, 9, inkl);
        setzen(z, 70, 9, e);
        setzen(z, 80, 11, n);
        setzen(z, 92, 11, a);
        z += name;
        z.resize(laenge, ' ');
        return z;
    }
};

inline Kleinplanet kp(const std::string& name) {
    Kleinplanet k;
    k.name = name;
    return k;
}

struct Komet {
    std::string name = "C/1995 O1 (Hale-Bopp)";
    std::string t = "1997 03 29.6466";
    std::string q = "0.890662", e = "0.994972", peri = "130.4139", knoten = "282.7613", inkl = "89.2742";

    std::string zeile() const {
        std::string z(102, ' ');
        // The perihelion time is written left-aligned from column 14, unlike the right-aligned
        // fields.
        z.replace(14, t.size(), t);
        setzen(z, 30, 9, q);
        setzen(z, 41, 8, e);
        setzen(z, 51, 8, peri);
        setzen(z, 61, 8, knoten);
        setzen(z, 71, 8, inkl);
        z += name;
        // Comet lines always end up 169 characters long, whatever the name.
        z.resize(169, ' ');
        return z;
    }
};

inline Komet komet(const std::string& name) {
    Komet k;
    k.name = name;
    return k;
}

inline std::string crlf(const std::vector<std::string>& zeilen) {
    std::string s;
    // Every line, the last included, ends with CR LF.
    for (const auto& z : zeilen) s += z + "\r\n";
    return s;
}

// The ISS record of January 2018.
inline const std::string ISS_NAME = "ISS (ZARYA)";
inline const std::string ISS_1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
inline const std::string ISS_2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

}  // namespace umw::test
