#pragma once

#include <string>
#include <vector>

#include "files/Zahlenfeld.h"
#include "model/Kalenderdatum.h"

namespace umw {

class CumlaufrechenwerkDoc;
struct Systemuhr;

// The values of the time dialog ("Lokale Beobachtungszeit eingeben") as a plain record: filled
// from the document, checked and applied without the dialog.

inline constexpr const char* MELDUNG_DATUM_FEHLERHAFT = "Datum ist fehlerhaft";

// The number fields and their ranges.
inline constexpr Zahlenfeld FELD_TAG{"Tag", true, true, 1, 31};
inline constexpr Zahlenfeld FELD_MONAT{"Monat", true, true, 1, 12};
inline constexpr Zahlenfeld FELD_JAHR{"Jahr", true, true, -4712, 9999};
inline constexpr Zahlenfeld FELD_STUNDE{"Stunde", true, true, 0, 23};
inline constexpr Zahlenfeld FELD_MINUTE{"Minute", true, true, 0, 59};
inline constexpr Zahlenfeld FELD_SEKUNDE{"Sekunde", true, true, 0, 59};
inline constexpr Zahlenfeld FELD_JD{"Julianisches Datum", false, true, 0, 5373484};

struct ZeitEingabe {
    int tag = 1, monat = 1, jahr = 2000;
    int stunde = 0, minute = 0, sekunde = 0;
    bool jdEingeben = false;  // "Julianisches Datum eingeben"
    double jd = 0;
    int zone = 1;  // -12..23
};

// The shown local date of the document, split into its fields.
ZeitEingabe zeitEingabeAus(CumlaufrechenwerkDoc& doc);
// "Jetzt": the computer's clock as a local date in the document's start-up zone (the system's
// zone at this instant, summer time included, unless the options fix one); the zone becomes it.
void jetztEintragen(ZeitEingabe& e, const CumlaufrechenwerkDoc& doc);
void jetztEintragen(ZeitEingabe& e, const CumlaufrechenwerkDoc& doc, const Systemuhr& uhr);
// The zone "Jetzt" and the start-up use, as the time dialog names it: "MEZ (Zeitzone des
// Rechners)" or "GMT+0500 (feste Zeitzone der Optionen)".
std::string startZoneText(const CumlaufrechenwerkDoc& doc, const Systemuhr& uhr);

// The range of each field and the impossible dates (29 February outside leap years, 31st of a
// 30-day month, 5 to 14 October 1582). Returns the German message, empty when valid.
std::string zeitPruefen(const ZeitEingabe& e);

// The local date the record stands for.
Kalenderdatum lokalesDatum(const ZeitEingabe& e);

// "OK": the shown time jumps to the entered local date in the chosen zone (zeitPruefen first).
void zeitAnwenden(CumlaufrechenwerkDoc& doc, const ZeitEingabe& e);

// The zone names as the list shows them, sorted by text, and the zone of a name (KEINE_ZONE for none).
inline constexpr int KEINE_ZONE = -99;
std::vector<std::string> zonenListe();
int zoneAusName(const std::string& name);

}  // namespace umw
