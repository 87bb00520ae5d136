/*
 * Draws one view's frame in two phases. Under the document's lock it places the camera and copies
 * what the frame needs into a Szene: view state, options, other cameras, the document's bodies and
 * traces, the chain's seen positions and the deep stars. It then paints from that copy without the
 * lock, and afterwards stores the camera position in the view for the next frame.
 */
#include "render/AnsichtZeichnen.h"

#include <algorithm>
#include <mutex>

#include "render/Bild.h"
#include "render/Szene.h"
#include "render/TiefeSterneLader.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Beobachtung.h"
#include "view/Himmelsort.h"
#include "view/Kameraplatzierung.h"

namespace umw {

namespace {

// The horizon axes are overwritten only when horizontRahmen yields them; otherwise a keeps its own
// values.
void ansichtAufnehmen(const CumlaufrechenwerkView& v, const AnsichtenVerwaltung& alle, AnsichtStand& a) {
    a.nummer = v.nummer;
    a.einstellungen = v.einstellungen;
    a.kameraPlanet = v.kameraObjekt;
    a.kameraRichtungsPlanet = v.richtungsObjekt;
    a.kameraVorn = v.kameraVorn;
    a.horizontAktiv = v.horizontAktiv;
    vektor sued, ost, zenit;
    if (horizontRahmen(v, sued, ost, zenit)) {
        a.horizontSued = sued;
        a.horizontOst = ost;
        a.horizontZenit = zenit;
    }
    a.kette = v.kette;
    a.gepickt = v.gewaehlt;
    a.tiefGepickt = v.tiefGewaehlt;
    a.fokus = alle.aktiveAnsicht == v.nummer;
    a.abhaengigVon = v.einstellungen.ansichtAbhaengigVon;
    a.rekorderIndex = v.recorder.index;
    a.rekorderAnzahl = static_cast<int>(v.recorder.posen.size());
    a.rekorderNimmtAuf = v.einstellungen.kameraRecord;
    // Status texts beyond STATUS_ANZAHL are dropped, and missing ones leave their entries
    // untouched.
    for (int i = 0; i < STATUS_ANZAHL && i < static_cast<int>(v.statusTexte.size()); ++i) a.status[i] = v.statusTexte[i];
    a.vorigeKameraPosition = v.vorigePosition;
}

// The observer sees each body where its light left it, turned and raised by the chain; the body it
// stands on stays.
void gesehenAufnehmen(const Beobachtungskette& kette, Szene& s) {
    if (!kette.aktiv) return;
    for (KoerperStand& k : s.koerper) {
        if (k.quelle == nullptr || k.name == s.ansicht.kameraPlanet) continue;
        k.ort = gesehenerOrt(kette, *k.quelle, s.jd);
    }
}

}  // namespace

Ansichtsbild ansichtZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int nummer, int breite,
                             int hoehe, bool fortschrittZeigen, QImage* ziel) {
    Ansichtsbild ergebnis;
    CumlaufrechenwerkView* v = ansichten.ansicht(nummer);
    if (v == nullptr) return ergebnis;
    // A zero or negative size becomes 1 pixel.
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);

    Szene s;
    {
        // Every read of the document and the views happens inside this block; painting afterwards
        // uses only s.
        std::lock_guard<DokumentSperre> sperre(doc.sperre());
        ergebnis.weiteresBild = kameraPlatzieren(*v, ansichten, doc, breite, hoehe);
        s.kamera = v->kamera;
        ansichtAufnehmen(*v, ansichten, s.ansicht);
        static_cast<AnsichtsWerte&>(s.optionen) = ansichten.werte;
        s.optionen.sexagesimalAnzeige = doc.listenEinstellungen.sexagesimal;
        s.optionen.nachtseitenHelligkeit = doc.nachtseitenHelligkeit;
        if (v->einstellungen.kameraZeichnen)
            for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
                const CumlaufrechenwerkView* andere = ansichten.ansicht(n);
                // ansicht(n) is dereferenced for every n from 1 to ANSICHTEN_ANZAHL other than
                // nummer.
                if (n != nummer && andere->einstellungen.kameraZeichnenErlauben)
                    s.andereKameras.push_back({n, andere->kamera});
            }
        dokumentAufnehmen(doc, v->einstellungen.anzeigeSpuren, s);
        gesehenAufnehmen(v->kette, s);
        s.tiefeSterne = tiefeSterneLader().sterne();
        // A total of zero hides the progress bar, so batch pictures do not depend on the
        // integration thread's timing.
        if (!fortschrittZeigen) s.ephemeridenGesamt = 0;
    }
    ergebnis.bild = szeneZeichnen(s, ergebnis.ausgabe, ziel);
    // This runs after painting and outside the lock; ansichtAufnehmen already copied the previous
    // value into the scene.
    v->vorigePosition = s.kamera.position;
    return ergebnis;
}

}  // namespace umw
