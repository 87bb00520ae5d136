#include "sim/Koordinatenliste.h"

#include "astro/Ausgabe.h"
#include "astro/Kalender.h"
#include "astro/Textformat.h"
#include "astro/Zeittexte.h"

namespace umw {

double listenWeltJD(const Kalenderdatum& startDatum, double laufzeit, int zeitZone) {
    return uhr(startDatum, laufzeit, zeitZone).welt.jd;
}

namespace {

std::string kopfZeile(const ListenEinstellungen& e, const ListenEinheiten& u) {
    std::string spalten[7];
    spalten[0] = "Name";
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
    std::string zeile;
    for (const auto& s : spalten) zeile += s + "\t";
    return zeile + "Masse (kg)";
}

}  // namespace

std::vector<std::string> koordinatenListe(const ListenEinstellungen& e, const ListenEinheiten& u,
                                          const Kalenderdatum& startDatum, double laufzeit, int zeitZone,
                                          const KoerperZeiger& koerper, const vektor& erdOrt) {
    std::vector<std::string> zeilen;
    zeilen.reserve(koerper.size() + 6);
    zeilen.push_back(std::string("Koordinatensystem: ") + (e.geozentrisch ? "geozentrisch, " : "heliozentrisch, ") +
                     (e.ekliptikal ? "ekliptikal, " : "äquatorial, ") +
                     (e.datumsAequinoktium ? "Äquinoktium des Datums " : "Äquinoktium Jahr 2000"));

    const Uhrzeit zeit = uhr(startDatum, laufzeit, zeitZone);
    zeilen.push_back("Startzeit: " + datumText(startDatum, true));
    zeilen.push_back("vergangen: " + dauerText(zeit.lokal.jd - startDatum.jd));
    zeilen.push_back("aktuell: " + datumText(zeit.lokal, true));
    zeilen.push_back(formatiert("Jul. Datum UTC:\t%f", zeit.welt.jd));
    zeilen.push_back(kopfZeile(e, u));

    const AusgabeArt art{e.geozentrisch, e.ekliptikal, e.datumsAequinoktium};
    const bool voll = e.genauigkeit == 0;
    const bool winkelTexte = !e.karthesisch && e.sexagesimal;
    for (const massekoerper* k : koerper) {
        const Bewegung b = ausgabeTransformieren(Bewegung{vektor(k->x, k->y, k->z), vektor(k->vx, k->vy, k->vz)},
                                                 zeit.welt.jd, art, erdOrt);
        const vektor ort = inEinheit(b.ort, u.laenge, !e.karthesisch);
        const vektor geschw = inEinheit(b.geschwindigkeit, u.geschwindigkeit, !e.karthesisch);
        std::string zeile = k->name + "\t";
        if (winkelTexte) {
            zeile += stundenText(ort.x, e.genauigkeit) + "\t" + gradText(ort.y, e.genauigkeit) + "\t";
            zeile += zahlText(ort.z, voll) + "\t";
            zeile += stundenText(geschw.x, e.genauigkeit) + "\t" + gradText(geschw.y, e.genauigkeit) + "\t";
        } else {
            zeile += zahlText(ort.x, voll) + "\t" + zahlText(ort.y, voll) + "\t" + zahlText(ort.z, voll) + "\t";
            zeile += zahlText(geschw.x, voll) + "\t" + zahlText(geschw.y, voll) + "\t";
        }
        zeile += zahlText(geschw.z, voll) + "\t" + zahlText(k->masse, voll);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

}  // namespace umw
