/*
 * Converts the document's clock, units, run and listing settings to and from the settings block
 * that follows the object records of a translated simulation. einstellungenVon copies the document
 * into a UmcEinstellungen, and einstellungenSchreiben writes it field by field behind its marker,
 * followed by the texture, observation and display sub-blocks, each behind a marker of its own.
 * einstellungenLesen reads the same order back, checks each number against bounds and throws
 * UmcFormatFehler on an impossible value. einstellungenAnwenden then puts a read block into the
 * document and recomputes its derived data. Writer and reader must agree field for field.
 */
#include "files/UmcEinstellungen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/Kalender.h"
#include "files/UmcLeser.h"
#include "files/UmcSchreiber.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

// Reads one double and refuses NaN and both infinities, naming the field in the German message;
// the unit factors are read with this check alone.
double endlichLesen(UmcLeser& l, const char* feld) {
    const double v = l.f64();
    if (!std::isfinite(v)) throw UmcFormatFehler(std::string("ungültiger Wert im Feld „") + feld + "“");
    return v;
}

// Within the bounds the script and the configuration apply to the same setting.
double bereichLesen(UmcLeser& l, const char* feld, double unten, double oben) {
    // Both ends are inclusive, so a value equal to unten or oben is taken.
    const double v = endlichLesen(l, feld);
    if (!(v >= unten && v <= oben)) throw UmcFormatFehler(std::string("ungültiger Wert im Feld „") + feld + "“");
    return v;
}

// The same for a setting whose sign gives a direction (the step of a backward run).
double betragLesen(UmcLeser& l, const char* feld, double unten, double oben) {
    // The bounds apply to the magnitude and the sign is returned unchanged: with the interval
    // bounds, 3600 and -3600 both pass, while 0 and -1e-6 are refused.
    const double v = endlichLesen(l, feld);
    if (!(std::fabs(v) >= unten && std::fabs(v) <= oben))
        throw UmcFormatFehler(std::string("ungültiger Wert im Feld „") + feld + "“");
    return v;
}

// Beyond this no run goes ("Pause", the batch tool's --bis).
constexpr double LAUFZEIT_HOECHSTENS = 1e20;
// "StartDatum" takes the years -4700 to 9999; a file saved after opening another holds that
// start plus the time it had run, so a date may lie a longest run beyond.
const double JD_UNTEN = ausKalender(-4700, 1, 1, 0, 0, 0, false).jd - LAUFZEIT_HOECHSTENS / 86400;
// Dividing the longest run in seconds by 86400 turns it into days, about 1.16e15, so this margin
// far outweighs the calendar range on both sides. Both bounds are computed by ausKalender when the
// program starts.
const double JD_OBEN = ausKalender(9999, 12, 31, 23, 59, 59, true).jd + LAUFZEIT_HOECHSTENS / 86400;
// "ZeitIntervall" [1e-5, 1e8] s; "Ephemeride" and the configuration's "EphemZeitIntervall"
// between them take the integration step from 1e-5 to 1e8 s.
constexpr double ZEITINTERVALL_UNTEN = 1e-5, ZEITINTERVALL_OBEN = 1e8;
// The same numbers as the interval bounds, kept as a pair of their own for rechenschritt, which is
// checked with its sign.
constexpr double RECHENSCHRITT_UNTEN = 1e-5, RECHENSCHRITT_OBEN = 1e8;

// Reads an int32 and refuses it outside [unten, oben], both inclusive; the message quotes the
// value read.
int ganzLesen(UmcLeser& l, const char* feld, int unten, int oben) {
    const std::int32_t v = l.i32();
    if (v < unten || v > oben) {
        throw UmcFormatFehler("ungültiger Wert " + std::to_string(v) + " im Feld „" + feld + "“");
    }
    return v;
}

}  // namespace

// Besides copying the settings, it collects per body, in document order, the mass ratio and the
// texture number. A body without a texture gets KEINE_TEXTUR, so both vectors hold one entry per
// body, which is what the reader needs before it applies them.
UmcEinstellungen einstellungenVon(const CumlaufrechenwerkDoc& doc) {
    UmcEinstellungen e;
    e.startDatum = doc.startDatum;
    e.zeitZone = doc.zeitZone;
    e.laufzeit = doc.laufzeit;
    e.zeitEinheit = doc.zeitEinheit;
    e.laengenEinheit = doc.laengenEinheit;
    e.geschwEinheit = doc.geschwEinheit;
    e.zeitEinheitName = doc.zeitEinheitName;
    e.laengenEinheitName = doc.laengenEinheitName;
    e.geschwEinheitName = doc.geschwEinheitName;
    e.verfahren = doc.verfahren;
    e.punkteJeLauf = doc.punkteJeLauf;
    e.rechenschritt = doc.rechenschritt;
    e.rechenschritteJePunkt = doc.rechenschritteJePunkt;
    e.schrittweite = doc.schrittweite;
    e.spurIntervall = doc.spurIntervall;
    e.liste = doc.listenEinstellungen;
    e.aberration = doc.aberration;
    e.refraktion = doc.refraktion;
    e.massenVerhaeltnisse.reserve(doc.koerper.size());
    for (const auto& k : doc.koerper) e.massenVerhaeltnisse.push_back(k->massenVerhaeltnis);
    e.texturen.reserve(doc.koerper.size());
    for (const auto& k : doc.koerper) e.texturen.push_back(k->hatTextur ? k->texturNummer : KEINE_TEXTUR);
    e.nachtseitenHelligkeit = doc.nachtseitenHelligkeit;
    return e;
}

// The order here must match einstellungenLesen exactly. Each vector is preceded by its count as
// int32. All three sub-block markers are always written, so a file written here holds every part
// the reader knows.
void einstellungenSchreiben(UmcSchreiber& s, const UmcEinstellungen& e) {
    s.text8(UMC_EINSTELLUNGEN_MARKE);
    s.f64(e.startDatum.jd);
    s.flag(e.startDatum.gregorianisch);
    s.i32(e.zeitZone);
    s.f64(e.laufzeit);
    s.f64(e.zeitEinheit);
    s.f64(e.laengenEinheit);
    s.f64(e.geschwEinheit);
    s.textU(e.zeitEinheitName);
    s.textU(e.laengenEinheitName);
    s.textU(e.geschwEinheitName);
    s.i32(e.verfahren);
    s.i32(e.punkteJeLauf);
    s.f64(e.rechenschritt);
    s.i32(e.rechenschritteJePunkt);
    s.f64(e.schrittweite);
    s.i32(e.spurIntervall);
    s.flag(e.liste.geozentrisch);
    s.flag(e.liste.ekliptikal);
    s.flag(e.liste.datumsAequinoktium);
    s.flag(e.liste.karthesisch);
    s.flag(e.liste.sexagesimal);
    s.i32(e.liste.genauigkeit);
    s.i32(static_cast<std::int32_t>(e.massenVerhaeltnisse.size()));
    for (double m : e.massenVerhaeltnisse) s.f64(m);
    s.text8(UMC_TEXTUREN_MARKE);
    s.i32(static_cast<std::int32_t>(e.texturen.size()));
    for (int t : e.texturen) s.i32(t);
    s.text8(UMC_BEOBACHTUNG_MARKE);
    s.flag(e.aberration);
    s.flag(e.refraktion);
    s.text8(UMC_DARSTELLUNG_MARKE);
    s.i32(e.nachtseitenHelligkeit);
}

namespace {

// The block of aberration and refraction after the settings: absent in older files; other bytes
// there stay unread; cut inside its marker the file is one of the form before it, cut behind
// the marker it is damage.
void beobachtungLesen(UmcLeser& l, UmcEinstellungen& e) {
    if (!l.markeLesen(UMC_BEOBACHTUNG_MARKE)) return;
    if (l.rest() < 2) throw UmcFormatFehler("der Block „Beobachtung“ ist abgeschnitten");
    e.aberration = l.flag();
    e.refraktion = l.flag();
}

}  // namespace

// Returns nullopt without consuming anything further when the marker is absent. The unit names are
// taken as they come, without any check.
std::optional<UmcEinstellungen> einstellungenLesen(UmcLeser& l) {
    if (!l.markeLesen(UMC_EINSTELLUNGEN_MARKE)) return std::nullopt;
    UmcEinstellungen e;
    e.startDatum.jd = bereichLesen(l, "Startdatum", JD_UNTEN, JD_OBEN);
    e.startDatum.gregorianisch = l.flag();
    // Whole hours from -12 to 23, both inclusive.
    e.zeitZone = ganzLesen(l, "Zeitzone", -12, 23);
    // Negative values are allowed, for a run that went backward, within ±LAUFZEIT_HOECHSTENS.
    e.laufzeit = bereichLesen(l, "vergangene Zeit", -LAUFZEIT_HOECHSTENS, LAUFZEIT_HOECHSTENS);
    e.zeitEinheit = endlichLesen(l, "Zeiteinheit");
    e.laengenEinheit = endlichLesen(l, "Längeneinheit");
    e.geschwEinheit = endlichLesen(l, "Geschwindigkeitseinheit");
    e.zeitEinheitName = l.textU();
    e.laengenEinheitName = l.textU();
    e.geschwEinheitName = l.textU();
    e.verfahren = ganzLesen(l, "Rechenverfahren", 1, 2);
    e.punkteJeLauf = ganzLesen(l, "Ephemeridenanzahl", 1, 100000000);
    e.rechenschritt = bereichLesen(l, "Rechenschrittweite", RECHENSCHRITT_UNTEN, RECHENSCHRITT_OBEN);
    e.rechenschritteJePunkt = ganzLesen(l, "Zwischenrechnungen", 1, 10000000);
    e.schrittweite = betragLesen(l, "Zeitintervall", ZEITINTERVALL_UNTEN, ZEITINTERVALL_OBEN);
    e.spurIntervall = ganzLesen(l, "Spurintervall", 1, 100000);
    e.liste.geozentrisch = l.flag();
    e.liste.ekliptikal = l.flag();
    e.liste.datumsAequinoktium = l.flag();
    e.liste.karthesisch = l.flag();
    e.liste.sexagesimal = l.flag();
    e.liste.genauigkeit = ganzLesen(l, "Anzeigegenauigkeit", 0, 10000);
    const std::int32_t n = l.i32();
    // Each ratio takes 8 bytes, so the count is refused before anything is reserved when it cannot
    // fit: n = 3 with 20 bytes left fails. The product is taken in uint64, so no int32 count can
    // overflow it.
    if (n < 0 || static_cast<std::uint64_t>(n) * 8 > l.rest())
        throw UmcFormatFehler("die Anzahl der Massenverhältnisse passt nicht zur Dateigröße");
    e.massenVerhaeltnisse.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        const double m = l.f64();
        // The negated test refuses negative ratios and NaN; zero is taken.
        if (!(m >= 0)) throw UmcFormatFehler("ungültiger Wert im Feld „Massenverhältnis“");
        e.massenVerhaeltnisse.push_back(m);
    }
    // Without this sub-block texturen stays empty, and for a file with bodies umcLesen then leaves
    // the bodies' textures as they were constructed.
    if (l.markeLesen(UMC_TEXTUREN_MARKE)) {
        const std::int32_t t = l.i32();
        // Each texture entry is an int32 of 4 bytes.
        if (t < 0 || static_cast<std::uint64_t>(t) * 4 > l.rest())
            throw UmcFormatFehler("die Anzahl der Texturen passt nicht zur Dateigröße");
        e.texturen.reserve(static_cast<std::size_t>(t));
        // Each entry is KEINE_TEXTUR (-1) or a surface map number up to 1000000.
        for (std::int32_t i = 0; i < t; ++i) e.texturen.push_back(ganzLesen(l, "Textur", KEINE_TEXTUR, 1000000));
    }
    beobachtungLesen(l, e);
    // Without the display block, the default of 34 percent stays.
    if (l.markeLesen(UMC_DARSTELLUNG_MARKE))
        e.nachtseitenHelligkeit = ganzLesen(l, "Nachtseitenhelligkeit", 0, 100);
    return e;
}

void einstellungenAnwenden(CumlaufrechenwerkDoc& doc, const UmcEinstellungen& e) {
    doc.zeitZone = e.zeitZone;
    // The saved instant, start date plus laufzeit in the file's zone, becomes the new start, and
    // the elapsed time starts again at 0. Mass ratios and textures are not applied here, because
    // umcLesen puts them onto the bodies.
    doc.startDatum = uhr(e.startDatum, e.laufzeit, e.zeitZone).lokal;
    doc.laufzeit = 0;
    doc.zeitEinheit = e.zeitEinheit;
    doc.laengenEinheit = e.laengenEinheit;
    doc.geschwEinheit = e.geschwEinheit;
    doc.zeitEinheitName = e.zeitEinheitName;
    doc.laengenEinheitName = e.laengenEinheitName;
    doc.geschwEinheitName = e.geschwEinheitName;
    doc.verfahren = e.verfahren;
    doc.punkteJeLauf = e.punkteJeLauf;
    doc.rechenschritt = e.rechenschritt;
    doc.rechenschritteJePunkt = e.rechenschritteJePunkt;
    doc.schrittweite = e.schrittweite;
    doc.spurIntervall = e.spurIntervall;
    doc.listenEinstellungen = e.liste;
    doc.aberration = e.aberration;
    doc.refraktion = e.refraktion;
    doc.nachtseitenHelligkeit = e.nachtseitenHelligkeit;
    // Called last, so the data it derives sees every new setting.
    doc.datenBerechnen();
}

}  // namespace umw
