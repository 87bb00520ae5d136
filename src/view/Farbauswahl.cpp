/*
 * Reads and writes the colour-dialog colours through the view manager: each view's own table, plus
 * the two stereo eye colours held once in the shared values. Saving copies all four tables and
 * both eye colours, and writing back restores them and repaints every view. The eye indices sit
 * just past the table, so they are tested before the range check.
 */
#include "view/Farbauswahl.h"

namespace umw {

namespace {

void alleNeuZeichnen(AnsichtenVerwaltung& a) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) a.ansicht(n)->neuZeichnenAnfordern();
}

}  // namespace

FarbSicherung farbenSichern(const AnsichtenVerwaltung& a) {
    FarbSicherung s;
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) s.tabellen[n - 1] = a.ansicht(n)->einstellungen.farben;
    s.links3D = a.werte.links3D;
    s.rechts3D = a.werte.rechts3D;
    return s;
}

void farbenZurueckschreiben(AnsichtenVerwaltung& a, const FarbSicherung& s) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) a.ansicht(n)->einstellungen.farben = s.tabellen[n - 1];
    a.werte.links3D = s.links3D;
    a.werte.rechts3D = s.rechts3D;
    alleNeuZeichnen(a);
}

Farbe farbeVon(const AnsichtenVerwaltung& a, int ansicht, int farbe) {
    if (farbe == FARBE_AUGE_LINKS) return a.werte.links3D;
    if (farbe == FARBE_AUGE_RECHTS) return a.werte.rechts3D;
    const CumlaufrechenwerkView* v = a.ansicht(ansicht);
    // A missing view or an index outside the table gives a default-constructed colour rather than
    // failing.
    if (v == nullptr || farbe < 0 || farbe >= FARBEN_ANZAHL) return {};
    return v->einstellungen.farben[farbe];
}

void farbeSetzen(AnsichtenVerwaltung& a, int ansicht, int farbe, Farbe wert, bool alle) {
    if (farbe == FARBE_AUGE_LINKS || farbe == FARBE_AUGE_RECHTS) {
        (farbe == FARBE_AUGE_LINKS ? a.werte.links3D : a.werte.rechts3D) = wert;
        // The eye colours are shared, so every view repaints whatever ansicht and alle say.
        alleNeuZeichnen(a);
        return;
    }
    if (farbe < 0 || farbe >= FARBEN_ANZAHL) return;
    a.fuerAnsichten(ansicht, alle, [&](CumlaufrechenwerkView& v) {
        v.einstellungen.farben[farbe] = wert;
        v.neuZeichnenAnfordern();
    });
}

void standardfarbenSetzen(AnsichtenVerwaltung& a, int ansicht, bool alle) {
    a.fuerAnsichten(ansicht, alle, [](CumlaufrechenwerkView& v) {
        v.einstellungen.farben = standardFarben();
        v.neuZeichnenAnfordern();
    });
}

}  // namespace umw
