/*
 * Copies the document's state into a Szene so a frame can be drawn from one instant. Under the
 * document's lock each body becomes a KoerperStand, trace points become SpurStand entries only
 * when asked for, and the clock and ephemeris progress are read. The sky lists are not copied: the
 * Szene keeps pointers into the document's own lists.
 */
#include "render/Szene.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"
#include "sim/Drehlage.h"

namespace umw {

namespace {

// quelle points back to the document's body; it is not owned by the copy.
KoerperStand stand(const massekoerper& k, double jd) {
    KoerperStand s;
    s.quelle = &k;
    s.name = k.name;
    s.ort = {k.x, k.y, k.z};
    s.geschw = {k.vx, k.vy, k.vz};
    s.schub = {k.schubX, k.schubY, k.schubZ};
    s.radius = k.radius;
    s.masse = k.masse;
    s.sichtbar = k.sichtbar;
    s.nameSichtbar = k.nameSichtbar;
    s.markiert = k.markiert;
    s.istRakete = k.istRakete;
    s.motorAn = k.motorAn;
    s.hatTextur = k.hatTextur;
    s.texturNummer = k.texturNummer;
    s.hatBahnelemente = k.hatBahnelemente;
    s.bahnSichtbar = k.bahnSichtbar;
    s.art = k.art;
    s.bewegungsArt = k.bewegungsArt;
    s.zeitZone = k.zeitZone;
    s.grosseHalbachse = k.grosseHalbachse;
    s.exzentrizitaet = k.exzentrizitaet;
    s.inklination = k.inklination;
    s.perihel = k.perihel;
    s.knoten = k.knoten;
    s.perihelZeit = k.perihelZeit;
    s.perihelAbstand = k.perihelAbstand;
    s.polRektaszension = k.polRektaszension;
    s.polDeklination = k.polDeklination;
    s.nullMeridian = k.nullMeridian;
    s.rotation = k.rotation;
    // For Earth, nullMeridian takes W for jd and rotation becomes 0, so drehwinkel's term (jd -
    // 2451545) * rotation adds nothing and W is not advanced a second time.
    if (k.art == ART_ERDE) {
        // The globe as of date, as the horizon placement stands on it: W already for jd.
        const Rotationslage r = drehlage(k, jd);
        s.polRektaszension = r.polRektaszension;
        s.polDeklination = r.polDeklination;
        s.nullMeridian = r.w;
        s.rotation = 0;
    }
    return s;
}

}  // namespace

void dokumentAufnehmen(CumlaufrechenwerkDoc& doc, bool mitSpuren, Szene& szene) {
    // One lock for the whole copy keeps bodies, traces and clock from one instant.
    std::lock_guard<DokumentSperre> sperre(doc.sperre());
    // Cleared first because a Szene can be filled again for the next frame.
    szene.koerper.clear();
    szene.koerper.reserve(doc.koerper.size());
    for (const auto& k : doc.koerper) szene.koerper.push_back(stand(*k, doc.weltDatum.jd));
    szene.spuren.clear();
    if (mitSpuren) {
        szene.spuren.reserve(doc.spurPunkte.size());
        for (const auto& p : doc.spurPunkte) szene.spuren.push_back({p.get(), {p->x, p->y, p->z}, p->markiert});
    }
    szene.jd = doc.weltDatum.jd;
    szene.zeitSchritt = doc.zeitSchritt;
    szene.datum = angezeigteZeit(doc);
    // Reset each frame: a total of 0 hides the bars, and then the other two counters are not read.
    szene.ephemeridenGesamt = 0;
    if (doc.rechnetNoch()) {
        szene.ephemeridenGesamt = doc.fortschrittGesamt();
        szene.ephemeridenFertig = doc.fortschritt();
        // The second bar: how far the shown time has used the computed intervals.
        const double intervall = doc.rechenschritt * doc.rechenschritteJePunkt;
        // Example: rechenschritt 60 and 10 steps per point give an interval of 600; laufzeit -1800
        // gives 3, since fabs counts running backwards too; the result is then clamped to
        // 0..total.
        const double gezeigt = intervall > 0 ? std::fabs(doc.laufzeit) / intervall : 0;
        szene.ephemeridenZweiter =
            static_cast<long long>(std::clamp(gezeigt, 0.0, static_cast<double>(szene.ephemeridenGesamt)));
    }
    // Pointers into the document, read after the lock is released.
    szene.sterne = &doc.sterne;
    szene.himmelsObjekte = &doc.himmelsObjekte;
    szene.linien = &doc.linien;
    szene.boegen = &doc.boegen;
    szene.texte = &doc.texte;
}

}  // namespace umw
