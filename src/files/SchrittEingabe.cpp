#include "files/SchrittEingabe.h"

#include <cmath>

#include "model/Zahlen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

double schrittAnzeige(const CumlaufrechenwerkDoc& doc) {
    return std::fabs(doc.zeitSchritt);
}

std::string schrittLesen(const std::string& text, double& wert) {
    std::string meldung;
    const double w = TextZuZahl(text, false, SCHRITT_MIN, SCHRITT_MAX, meldung);
    if (meldung.empty()) wert = w;
    return meldung;
}

void schrittAnwenden(CumlaufrechenwerkDoc& doc, double wert) {
    doc.rechenschrittweiteSetzen(wert);
}

}  // namespace umw
