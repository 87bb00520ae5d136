/*
 * Moves the time dialog's values between the document and a ZeitEingabe. zeitEingabeAus and
 * jetztEintragen fill the record, zeitPruefen checks it, and lokalesDatum and zeitAnwenden turn it
 * into the document's local date and zone. Zone names are listed sorted by text, so zoneAusName
 * maps a name back to its number.
 */
#include "files/ZeitEingabe.h"

#include <algorithm>
#include <cmath>

#include "astro/Kalender.h"
#include "astro/Zeittexte.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

std::string bereich(const char* feld, double wert, double unten, double oben) {
    // Bounds are inclusive and NaN fails; the message shows the bounds as whole numbers.
    if (!(wert >= unten && wert <= oben))
        return std::string(feld) + " muss zwischen " + std::to_string(static_cast<long long>(unten)) + " und " +
               std::to_string(static_cast<long long>(oben)) + " liegen";
    return "";
}

std::string bereich(const Zahlenfeld& f, double wert) {
    return bereich(f.name, wert, f.unten, f.oben);
}

// The whole seconds of t: the fields show no fractions.
void teileEintragen(ZeitEingabe& e, const KalenderTeile& t) {
    e.tag = t.tag;
    e.monat = t.monat;
    e.jahr = t.jahr;
    e.stunde = t.stunde;
    e.minute = t.minute;
    e.sekunde = static_cast<int>(std::floor(t.sekunde));
}

}  // namespace

ZeitEingabe zeitEingabeAus(CumlaufrechenwerkDoc& doc) {
    doc.datenBerechnen();
    // Half a millisecond more: a full second held as 12:59:59.9999... by the floating-point date
    // must show as 13:00:00, not lose a second to the truncation of the seconds.
    Kalenderdatum gerundet = doc.lokalDatum;
    gerundet.jd += 0.0005 / 86400.0;
    ZeitEingabe e;
    teileEintragen(e, jdZuKalender(gerundet));
    // The unrounded date stays in jd, so only the shown fields carry the half millisecond.
    e.jd = doc.lokalDatum.jd;
    e.zone = doc.zeitZone;
    return e;
}

void jetztEintragen(ZeitEingabe& e, const CumlaufrechenwerkDoc& doc) {
    jetztEintragen(e, doc, systemuhrLesen());
}

void jetztEintragen(ZeitEingabe& e, const CumlaufrechenwerkDoc& doc, const Systemuhr& uhr) {
    e.zone = startZone(uhr, doc.zeitZoneFest, doc.zeitZoneVorgabe);
    teileEintragen(e, lokaleTeile(uhr, e.zone));
    // jd comes from the whole-second fields, so it drops the clock's fraction of a second.
    e.jd = ausKalender(e.jahr, e.monat, e.tag, e.stunde, e.minute, e.sekunde, true).jd;
}

std::string startZoneText(const CumlaufrechenwerkDoc& doc, const Systemuhr& uhr) {
    // This is the same startZone call as in jetztEintragen, so the text names the zone that
    // "Jetzt" fills in.
    const int zone = startZone(uhr, doc.zeitZoneFest, doc.zeitZoneVorgabe);
    return zeitZonenName(zone) + (doc.zeitZoneFest ? " (feste Zeitzone der Optionen)" : " (Zeitzone des Rechners)");
}

std::string zeitPruefen(const ZeitEingabe& e) {
    for (const std::string& m :
         {bereich(FELD_TAG, e.tag), bereich(FELD_MONAT, e.monat), bereich(FELD_JAHR, e.jahr),
          bereich(FELD_STUNDE, e.stunde), bereich(FELD_MINUTE, e.minute), bereich(FELD_SEKUNDE, e.sekunde),
          bereich("Zeitzone", e.zone, ZEITZONE_MIN, ZEITZONEN - 1), e.jdEingeben ? bereich(FELD_JD, e.jd) : std::string()})
        if (!m.empty()) return m;
    // The leap rule follows the calendar that 1 January of the year falls in.
    const bool g = gregorianischesDatum(1, 1, e.jahr);
    // 29 February passes only in a leap year: the day must stay below 30 there and below 29
    // otherwise.
    if (e.monat == 2 && e.tag >= (schaltjahr(e.jahr, g) ? 30 : 29)) return MELDUNG_DATUM_FEHLERHAFT;
    if ((e.monat == 4 || e.monat == 6 || e.monat == 9 || e.monat == 11) && e.tag > 30) return MELDUNG_DATUM_FEHLERHAFT;
    // These days were skipped when the Gregorian calendar began.
    if (e.jahr == 1582 && e.monat == 10 && e.tag >= 5 && e.tag <= 14) return MELDUNG_DATUM_FEHLERHAFT;
    return "";
}

Kalenderdatum lokalesDatum(const ZeitEingabe& e) {
    // An entered JD wins over the fields, which zeitPruefen still checks.
    if (e.jdEingeben) return ausJD(e.jd, gregorianischeJD(e.jd));
    return ausKalender(e.jahr, e.monat, e.tag, e.stunde, e.minute, e.sekunde,
                       gregorianischesDatum(e.tag, e.monat, e.jahr));
}

void zeitAnwenden(CumlaufrechenwerkDoc& doc, const ZeitEingabe& e) {
    doc.zeitSetzen(lokalesDatum(e), e.zone);
}

std::vector<std::string> zonenListe() {
    std::vector<std::string> n;
    for (int z = ZEITZONE_MIN; z < ZEITZONEN; ++z) n.push_back(zeitZonenName(z));
    std::sort(n.begin(), n.end());
    return n;
}

int zoneAusName(const std::string& name) {
    for (int z = ZEITZONE_MIN; z < ZEITZONEN; ++z)
        if (zeitZonenName(z) == name) return z;
    return KEINE_ZONE;
}

}  // namespace umw
