/*
 * Links the step dialog to the document: the edit shows the step's magnitude (-3600 shows as
 * 3600), feldLesen checks input against SCHRITT_MIN..SCHRITT_MAX, and rechenschrittweiteSetzen
 * applies it.
 */
#include "files/SchrittEingabe.h"

#include <cmath>

#include "files/Zahlenfeld.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

double schrittAnzeige(const CumlaufrechenwerkDoc& doc) {
    return std::fabs(doc.zeitSchritt);
}

std::string schrittLesen(const std::string& text, double& wert) {
    return feldLesen(text, {"Zeitintervall in Sekunden", false, true, SCHRITT_MIN, SCHRITT_MAX}, wert);
}

void schrittAnwenden(CumlaufrechenwerkDoc& doc, double wert) {
    doc.rechenschrittweiteSetzen(wert);
}

}  // namespace umw
