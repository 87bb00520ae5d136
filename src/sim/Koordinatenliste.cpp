/*
 * Turns the stored positions and velocities of objects into listing text. listenKopf and
 * listenZellen build matching seven-column rows (name, three position and three velocity columns)
 * from the same settings, so the headers and cells line up. koordinatenListe adds a block of
 * header lines with the coordinate system and the times. It then adds one tab-separated row per
 * body, ending in its mass. Every instant is derived from startDatum plus laufzeit through uhr,
 * which yields both the local and the universal date.
 */
#include "sim/Koordinatenliste.h"

#include "sim/Listenzellen.h"

#include "astro/Ausgabe.h"
#include "astro/Kalender.h"
#include "astro/Textformat.h"
#include "astro/Zeittexte.h"
#include "model/AstroObject.h"

namespace umw {

// Gives the universal Julian Date of the shown instant, in the form listenZellen takes as weltJD.
double listenWeltJD(const Kalenderdatum& startDatum, double laufzeit, int zeitZone) {
    return uhr(startDatum, laufzeit, zeitZone).welt.jd;
}

ListenZellen listenKopf(const ListenEinstellungen& e, const ListenEinheiten& u) {
    ListenZellen spalten;
    spalten[0] = "Name";
    // Cartesian columns carry unit names. Spherical columns show longitude, latitude, distance and
    // their rates, with "(°)" only in the decimal form.
    if (e.karthesisch) {
        const std::string l = " (" + u.laengeName + ")", v = " (" + u.geschwindigkeitName + ")";
        spalten[1] = "X" + l;
        spalten[2] = "Y" + l;
        spalten[3] = "Z" + l;
        spalten[4] = "Vx" + v;
        spalten[5] = "Vy" + v;
        spalten[6] = "Vz" + v;
    } else {
        const bool sex = e.sexagesimal;
        spalten[1] = sex ? "Länge" : "Länge (°)";
        spalten[2] = sex ? "Breite" : "Breite(°)";
        spalten[3] = "Entfernung (" + u.laengeName + ")";
        spalten[4] = sex ? "v Länge" : "v Länge (°)";
        spalten[5] = sex ? "v Breite" : "v Breite(°)";
        spalten[6] = "V (" + u.geschwindigkeitName + ")";
    }
    return spalten;
}

ListenZellen listenZellen(const ListenEinstellungen& e, const ListenEinheiten& u, const AstroObject& o,
                          double weltJD, const vektor& erdOrt) {
    const AusgabeArt art{e.geozentrisch, e.ekliptikal, e.datumsAequinoktium};
    const bool voll = e.genauigkeit == 0;
    // Transforms the stored state to the centre, plane and equinox of e at weltJD, with erdOrt as
    // the Earth's place.
    const Bewegung b =
        ausgabeTransformieren(Bewegung{vektor(o.x, o.y, o.z), vektor(o.vx, o.vy, o.vz)}, weltJD, art, erdOrt);
    // The last argument asks for spherical values when not Cartesian. x, y and z are then read as
    // longitude, latitude and distance, matching the column titles.
    const vektor ort = inEinheit(b.ort, u.laenge, !e.karthesisch);
    const vektor geschw = inEinheit(b.geschwindigkeit, u.geschwindigkeit, !e.karthesisch);
    ListenZellen z;
    z[0] = o.name;
    // Only the angles become sexagesimal: longitude and its rate as hours, latitude and its rate
    // as degrees.
    if (!e.karthesisch && e.sexagesimal) {
        z[1] = stundenText(ort.x, e.genauigkeit);
        z[2] = gradText(ort.y, e.genauigkeit);
        z[4] = stundenText(geschw.x, e.genauigkeit);
        z[5] = gradText(geschw.y, e.genauigkeit);
    } else {
        z[1] = zahlText(ort.x, voll);
        z[2] = zahlText(ort.y, voll);
        z[4] = zahlText(geschw.x, voll);
        z[5] = zahlText(geschw.y, voll);
    }
    // Distance and speed stay plain numbers in every mode.
    z[3] = zahlText(ort.z, voll);
    z[6] = zahlText(geschw.z, voll);
    return z;
}

std::vector<std::string> koordinatenListe(const ListenEinstellungen& e, const ListenEinheiten& u,
                                          const Kalenderdatum& startDatum, double laufzeit, int zeitZone,
                                          const KoerperZeiger& koerper, const vektor& erdOrt) {
    std::vector<std::string> zeilen;
    // Room for six header lines plus one line per body.
    zeilen.reserve(koerper.size() + 6);
    zeilen.push_back(std::string("Koordinatensystem: ") + (e.geozentrisch ? "geozentrisch, " : "heliozentrisch, ") +
                     (e.ekliptikal ? "ekliptikal, " : "äquatorial, ") +
                     (e.datumsAequinoktium ? "Äquinoktium des Datums " : "Äquinoktium Jahr 2000"));

    const Uhrzeit zeit = uhr(startDatum, laufzeit, zeitZone);
    zeilen.push_back("Startzeit: " + datumText(startDatum, true));
    // Elapsed time is the difference of the two Julian dates, in days.
    zeilen.push_back("vergangen: " + dauerText(zeit.lokal.jd - startDatum.jd));
    zeilen.push_back("aktuell: " + datumText(zeit.lokal, true));
    zeilen.push_back(formatiert("Jul. Datum UTC:\t%f", zeit.welt.jd));
    std::string kopf;
    // Every cell, including the last, ends in a tab, so "Masse (kg)" becomes the eighth column.
    for (const std::string& c : listenKopf(e, u)) kopf += c + "\t";
    zeilen.push_back(kopf + "Masse (kg)");

    const bool voll = e.genauigkeit == 0;
    for (const massekoerper* k : koerper) {
        std::string zeile;
        // All bodies are listed at the one instant zeit.welt.jd, not at their own datum.
        for (const std::string& c : listenZellen(e, u, *k, zeit.welt.jd, erdOrt)) zeile += c + "\t";
        zeilen.push_back(zeile + zahlText(k->masse, voll));
    }
    return zeilen;
}

}  // namespace umw
