/*
 * Carries out the observer-place command. ortVorgabe runs the checks before the dialog and returns
 * the focused view's number with the Earth's current place for it. ortAnwenden writes the chosen
 * place into that view's slot afterwards. The view number indexes the Earth's per-view observer
 * arrays.
 */
#include "files/OrtBefehl.h"

#include "files/OrtAuswahl.h"
#include "model/massekoerper.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {

OrtVorgabe ortVorgabe(const CumlaufrechenwerkDoc& doc, const AnsichtenVerwaltung& ansichten) {
    OrtVorgabe v;
    const massekoerper* erde = doc.koerperNamens("Erde");
    if (erde == nullptr) {
        v.warnung = MELDUNG_KEINE_ERDE;
        // On any failed check, warnung is set and ansicht stays 0, so callers have to test warnung
        // before using ansicht.
        return v;
    }
    const CumlaufrechenwerkView* ansicht = ansichten.ansicht(ansichten.aktiveAnsicht);
    if (ansicht == nullptr) {
        v.warnung = MELDUNG_KEIN_FOKUS;
        return v;
    }
    if (ansicht->kameraObjekt != "Erde") {
        v.warnung = MELDUNG_ERDE_NICHT_KAMERA;
        return v;
    }
    const int k = ansichten.aktiveAnsicht;
    v.ansicht = k;
    v.ort = {erde->beobachterName[k], koordinatenText(erde->beobachterLaenge[k]),
             koordinatenText(erde->beobachterBreite[k])};
    return v;
}

std::string ortAnwenden(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung& ansichten, int ansicht,
                        const Beobachtungsort& gewaehlt) {
    massekoerper* erde = doc.koerperNamens("Erde");
    CumlaufrechenwerkView* v = ansichten.ansicht(ansicht);
    // Nothing selected (the last place was deleted): keep the observer where it is.
    if (gewaehlt.name.empty() || erde == nullptr || v == nullptr) return "";
    double laenge = 0, breite = 0;
    // Both coordinates are converted before anything is written, so a bad latitude also leaves the
    // longitude unchanged.
    if (std::string m = ortUmrechnen(gewaehlt.laenge, gewaehlt.breite, laenge, breite); !m.empty()) return m;
    erde->hatBeobachter = true;
    erde->beobachterLaenge[ansicht] = laenge;
    erde->beobachterBreite[ansicht] = breite;
    erde->beobachterName[ansicht] = gewaehlt.name;
    v->einstellungen.horizontModusErlaubt = true;
    return "";
}

}  // namespace umw
