#pragma once

#include <string>
#include <vector>

namespace umw::batch {

// The options of "bild" and "film".
struct BildAngaben {
    int ansicht = 1;
    int breite = 1280;
    int hoehe = 720;
    double alle = 0;      // film: simulation seconds between two pictures
    std::string ausgabe;  // picture, numbered pattern or video
};

inline constexpr int GROESSTE_BILDSEITE = 16384;
inline constexpr long long HOECHSTENS_FILMBILDER = 100000;

struct Aufruf;

// Reads the arguments of "bild" or "film" (argumente[0] is the command). Returns the German
// error text, empty on success.
std::string bildBefehlszeileLesen(const std::vector<std::string>& argumente, Aufruf& aufruf);

// Kind of output by the file name's extension.
enum class BildFormat { Unbekannt, Png, Jpeg, Video };
BildFormat bildFormat(const std::string& pfad);

// The picture file of film picture n: the pattern's one integer conversion filled in. Empty
// when the pattern has not exactly one ("%d", "%05d", ...); "%%" stands for "%".
bool musterPruefen(const std::string& muster);
std::string musterDatei(const std::string& muster, long long n);

}  // namespace umw::batch
