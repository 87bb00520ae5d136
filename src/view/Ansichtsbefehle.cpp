/*
 * Carries out the mouse and menu commands that steer a view's camera. Click handlers find the
 * object under the mouse with objektUnterMaus, falling back to a deep star of the last frame. They
 * then release the view's bindings with bindungenLoesen, start a smooth transition with uebergang
 * and set the new target. Copy and paste go through the KameraKopie shared in AnsichtenVerwaltung.
 * The layout commands reset all four views with grundstellung, make some follow view 1 and leave a
 * layout request for the window.
 */
#include "view/Ansichtsbefehle.h"

#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Auswahl.h"
#include "view/ObjektSuche.h"

namespace umw {

namespace {

void uebergang(Eingabe e, int gewicht, bool sofort = false) {
    e.ansicht.uebergangStarten(e.ansichten.werte, gewicht, sofort);
    e.ansicht.neuZeichnenAnfordern();
}

vektor ort(const AstroObject& o) {
    return {o.x, o.y, o.z};
}

vektor differenz(const vektor& a, const vektor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The deep star drawn nearest to the mouse, within the click radius of the objects.
const Bildorte::TiefOrt* tieferSternUnterMaus(const Bildorte* orte, int mx, int my) {
    // The limit is passed squared: 15 pixels gives 225, the same radius that objektUnterMaus uses
    // for document objects.
    return orte ? orte->naechsterTief(mx, my, 15.0 * 15.0) : nullptr;
}

void kopieNehmen(Eingabe e, bool scharf) {
    KameraKopie& k = e.ansichten.kopie;
    const Kamera& c = e.ansicht.kamera;
    // quelle records the source view so that a Shift release in that same view does not paste the
    // copy back onto itself.
    k = {true, scharf, e.ansicht.nummer, c.position, c.sicht, c.rechts, c.unten, c.oeffnungH, c.oeffnungV};
}

void kopieAnwenden(Eingabe e, int gewicht) {
    CumlaufrechenwerkView& v = e.ansicht;
    const KameraKopie& k = e.ansichten.kopie;
    // Object bindings, the front camera and the automatic view are all dropped, so none of them
    // can override the pasted camera.
    v.kameraObjekt.clear();
    v.richtungsObjekt.clear();
    v.kameraVorn = false;
    v.einstellungen.immerAutoBild = false;
    uebergang(e, gewicht);
    // The position jumps at once, while the direction and the opening angles change smoothly.
    v.kamera.positionSetzen(k.position);
    v.kamera.sichtUndUntenSanftSetzen(k.sicht, k.unten);
    v.kamera.oeffnungSanftSetzen(k.oeffnungH, k.oeffnungV);
}

// First line of the three layout commands: independent, neither mirrored nor upside down, no
// cameras drawn, this camera may be drawn.
void grundstellung(CumlaufrechenwerkView& v) {
    v.abhaengigkeitBeenden();
    v.einstellungen.anzeigeSpiegelVerkehrt = false;
    v.einstellungen.anzeigeKopfStehend = false;
    v.einstellungen.kameraZeichnen = false;
    v.einstellungen.kameraZeichnenErlauben = true;
    v.neuZeichnenAnfordern();
}

void folgt(CumlaufrechenwerkView& v, int master) {
    // Object bindings are released first, and only then does the view follow master.
    v.bindungenLoesen(Loesen::Objekte);
    v.einstellungen.ansichtAbhaengigVon = master;
}

}  // namespace

void zielKlick(Eingabe e, int mx, int my, const Bildorte* orte) {
    CumlaufrechenwerkView& v = e.ansicht;
    // The view's own camera object is excluded, so clicking the body the camera sits on cannot
    // make it the direction object.
    const std::string name = objektUnterMaus(v, e.doc, mx, my, v.kameraObjekt);
    AstroObject* o = name.empty() ? nullptr : objektFinden(e.doc, name, v.richtungsFund);
    if (!o) {
        if (const Bildorte::TiefOrt* t = tieferSternUnterMaus(orte, mx, my)) {
            // A deep star is no document object to follow: the view turns to it once (a star
            // stays put) and picks it.
            v.richtungsObjekt.clear();
            v.bindungenLoesen(Loesen::VornUndAuto);
            uebergang(e, 50);
            v.kamera.sichtSanftSetzen(differenz(t->ort, v.kamera.position), true);
            tiefenSternWaehlen(e.ansichten, v.nummer, e.doc, t->index);
            return;
        }
        // Empty sky: the copy is armed, so a Shift release in another view pastes it through
        // kopieLoslassen.
        kopieNehmen(e, true);
        return;
    }
    v.richtungsObjekt = name;
    v.bindungenLoesen(Loesen::VornUndAuto);
    uebergang(e, 50);
    v.kamera.sichtSanftSetzen(differenz(ort(*o), v.kamera.position), true);
}

void kopieLoslassen(Eingabe e) {
    KameraKopie& k = e.ansichten.kopie;
    // Does nothing unless an armed copy exists that came from a different view.
    if (!k.vorhanden || !k.scharf || k.quelle == e.ansicht.nummer) return;
    kopieAnwenden(e, 100);
    if (CumlaufrechenwerkView* q = e.ansichten.ansicht(k.quelle)) q->knopfLosgelassen = true;
    // Disarmed after one paste, so further releases do not paste it again.
    k.scharf = false;
}

void flugKlick(Eingabe e, int mx, int my, const Bildorte* orte) {
    CumlaufrechenwerkView& v = e.ansicht;
    // Kept so that the camera object can be restored when the clicked name is not a body.
    const std::string alt = v.kameraObjekt;
    const std::string name = objektUnterMaus(v, e.doc, mx, my);
    if (name.empty()) {
        // The camera sits only on document objects; a deep star clicked is picked, the camera stays.
        if (const Bildorte::TiefOrt* t = tieferSternUnterMaus(orte, mx, my)) {
            tiefenSternWaehlen(e.ansichten, v.nummer, e.doc, t->index);
            return;
        }
    }
    Kamera& k = v.kamera;
    // A new object other than the direction object: the camera sits on it with zero offset, and
    // turns toward the direction object when both names resolve.
    if (!name.empty() && name != v.richtungsObjekt) {
        v.kameraObjekt = name;
        v.objektVersatz = {0, 0, 0};
        v.bindungenLoesen(Loesen::AutoUndAbhaengig);
        uebergang(e, 100);
        AstroObject* p = objektFinden(e.doc, v.kameraObjekt, v.kameraFund);
        AstroObject* r = objektFinden(e.doc, v.richtungsObjekt, v.richtungsFund);
        if (p && r) k.sichtSanftSetzen(differenz(ort(*r), ort(*p)), false);
        return;
    }
    if (!name.empty()) {  // the direction object itself: approach it to ten radii
        v.kameraObjekt.clear();
        if (massekoerper* b = koerperFinden(e.doc, name, v.richtungsFund)) {
            uebergang(e, 50);
            // The camera moves along the line from the body's centre through its current position
            // to ten radii out; a body of radius 6.4e6 m puts it 6.4e7 m from the centre.
            vektor d = differenz(k.position, ort(*b));
            normieren(d);
            const double r = 10 * b->radius;
            k.positionSetzen(b->x + d.x * r, b->y + d.y * r, b->z + d.z * r);
        } else {
            // The name is no massekoerper, for example a star, so the previous camera object comes
            // back and the camera does not move.
            v.kameraObjekt = alt;
        }
        return;
    }
    Fundstelle f;
    // Acts only when the old camera object was a body; otherwise the click changes nothing.
    if (massekoerper* b = koerperFinden(e.doc, alt, f)) {  // nothing hit: fly away from the body
        uebergang(e, 20);
        const double r = b->radius;
        // The new spot lies 8 radii back along the view direction and 3 radii against rechts; for
        // radius 1 that is body - 8*sicht - 3*rechts.
        k.positionSetzen(b->x - 8 * r * k.sicht.x - 3 * r * k.rechts.x, b->y - 8 * r * k.sicht.y - 3 * r * k.rechts.y,
                         b->z - 8 * r * k.sicht.z - 3 * r * k.rechts.z);
        if (AstroObject* r2 = objektFinden(e.doc, v.richtungsObjekt, v.richtungsFund)) {
            k.sichtSanftSetzen(differenz(ort(*r2), k.position), true);
        }
    }
}

void vornKlick(Eingabe e) {
    // Only valid while the camera sits on an object.
    if (e.ansicht.kameraObjekt.empty()) return;
    e.ansicht.kameraVorn = true;
    e.ansicht.bindungenLoesen(Loesen::Richtung);
    e.ansicht.neuZeichnenAnfordern();
}

void autoBildKlick(Eingabe e) {
    e.ansicht.einstellungen.immerAutoBild = true;
    e.ansicht.bindungenLoesen(Loesen::ObjekteUndAbh);
    e.ansicht.neuZeichnenAnfordern();
}

void ansichtKopieren(Eingabe e) {
    kopieNehmen(e, false);
}

void ansichtEinfuegen(Eingabe e) {
    // Pasting uses weight 200, twice the weight of a Shift-release paste.
    if (e.ansichten.kopie.vorhanden) kopieAnwenden(e, 200);
}

void abhaengigVonKopie(Eingabe e) {
    const KameraKopie& k = e.ansichten.kopie;
    // Needs an existing copy from another view whose number is still 1-4.
    if (!k.vorhanden || k.quelle == e.ansicht.nummer || !e.ansichten.ansicht(k.quelle)) return;
    e.ansicht.einstellungen.ansichtAbhaengigVon = k.quelle;
    e.ansicht.bindungenLoesen(Loesen::Objekte);
    e.ansicht.neuZeichnenAnfordern();
}

// Unlike grundstellung, this leaves kameraZeichnenErlauben unchanged.
void alleAbhaengigkeitenBeenden(AnsichtenVerwaltung& ansichten) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
        // ansicht never returns nullptr for 1-4.
        CumlaufrechenwerkView& v = *ansichten.ansicht(n);
        v.abhaengigkeitBeenden();
        v.einstellungen.anzeigeSpiegelVerkehrt = false;
        v.einstellungen.anzeigeKopfStehend = false;
        v.einstellungen.kameraZeichnen = false;
        v.neuZeichnenAnfordern();
    }
}

void dreiAnsichtsModus(AnsichtenVerwaltung& a) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) grundstellung(*a.ansicht(n));
    CumlaufrechenwerkView& eins = *a.ansicht(1);
    CumlaufrechenwerkView& zwei = *a.ansicht(2);
    eins.einstellungen.sichtZumUrsprung = false;
    zwei.einstellungen.sichtZumUrsprung = false;
    // View 2 draws the cameras but may not be drawn itself.
    zwei.einstellungen.kameraZeichnen = true;
    zwei.einstellungen.kameraZeichnenErlauben = false;
    // View 2 stands at five times view 1's position and looks along -p, toward the origin. With p
    // = (1e11, 0, 0) it stands at (5e11, 0, 0) and looks along (-1, 0, 0).
    const vektor p = eins.kamera.position;
    zwei.kamera.position = {5 * p.x, 5 * p.y, 5 * p.z};
    zwei.kamera.sichtSetzen(-p.x, -p.y, -p.z);
    zwei.kamera.oeffnungSetzen(1, 1);
    folgt(*a.ansicht(3), 1);
    a.ansicht(3)->einstellungen.rotierePositionVertikal = 1.5692255304681018;  // 89.91 degrees
    folgt(*a.ansicht(4), 1);
    a.ansicht(4)->einstellungen.rotierePositionHorizontal = PI / 2;
    a.angeforderteAufteilung = Aufteilung::AlleVier;
}

void ansichtMitRueckansicht(AnsichtenVerwaltung& a) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) grundstellung(*a.ansicht(n));
    CumlaufrechenwerkView& zwei = *a.ansicht(2);
    folgt(zwei, 1);
    // Turned by PI, view 2 shows what lies behind view 1.
    zwei.einstellungen.dreheHorizontal = PI;
    zwei.einstellungen.sichtZumUrsprung = false;
    a.angeforderteAufteilung = Aufteilung::Ansichten1Und2;
}

void teleskopansichten(AnsichtenVerwaltung& a) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) grundstellung(*a.ansicht(n));
    CumlaufrechenwerkView& drei = *a.ansicht(3);
    folgt(drei, 1);
    drei.einstellungen.sichtZumUrsprung = false;
    // View 3 is mirrored, and view 2 below is both mirrored and upside down; each follows view 1
    // with its own oeffnungsVerhaeltnis.
    drei.einstellungen.anzeigeSpiegelVerkehrt = true;
    drei.oeffnungsVerhaeltnis = 250;
    CumlaufrechenwerkView& zwei = *a.ansicht(2);
    folgt(zwei, 1);
    zwei.einstellungen.sichtZumUrsprung = false;
    zwei.einstellungen.anzeigeSpiegelVerkehrt = true;
    zwei.einstellungen.anzeigeKopfStehend = true;
    zwei.oeffnungsVerhaeltnis = 10;
    a.angeforderteAufteilung = Aufteilung::AlleVier;
}

}  // namespace umw
