// Commands that set up the views: camera bindings and pose, dependent views, the window layout
// and configuration files or lines.
#include <cmath>
#include <functional>
#include <string>

#include "files/Kamerapositionen.h"
#include "files/Konfiguration.h"
#include "files/KonfigurationDokument.h"
#include "model/Konstanten.h"
#include "script/BefehleHilfen.h"
#include "script/Lader.h"
#include "script/Uebersetzung.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Recorder.h"

namespace umw {

namespace {

// Message texts passed to u.fehler when a parameter is refused. The two camera-object texts tell
// apart whether the camera object or the direction object was unknown.
constexpr const char* UNBEKANNTES_KAMERAOBJEKT = "unbekanntes Kameraobjekt";
constexpr const char* UNBEKANNTES_RICHTUNGSOBJEKT = "unbekanntes Kamerarichtungsobjekt";
constexpr const char* NUR_HORIZONT_PUNKT = "Parameter darf nur die Werte HorizontModus oder PunktModus haben";
constexpr const char* NUR_URSPRUNG_ANSICHT =
    "Parameter darf nur die Werte SichtZumUrsprung oder SichtWieAnsicht haben";

// Linear search over the document's labelled objects that skips null entries. A camera command
// accepts a name only when it equals one of these entries by exact, case-sensitive string
// comparison.
bool inBeschriftungen(const CumlaufrechenwerkDoc& doc, const std::string& name) {
    for (const AstroObject* o : doc.beschriftungen)
        if (o != nullptr && o->name == name) return true;
    return false;
}

// The view of parameter n; nullptr after a message.
CumlaufrechenwerkView* ansichtLesen(Uebersetzung& u, int n) {
    // Script view numbers run from 1 to ANSICHTEN_ANZAHL, and these bounds are passed to the read.
    // The error check stops before ansicht() is reached with a number that failed.
    const int nummer = u.ganzzahl(n, 1, ANSICHTEN_ANZAHL);
    if (u.fehlerGesetzt()) return nullptr;
    return u.ansichten.ansicht(nummer);
}

// Checks run in parameter order (name, mode, view), so the first faulty parameter is the one
// reported, and the view is not changed until all three have passed.
void kameraPlanet(Uebersetzung& u) {
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    if (!inBeschriftungen(u.doc, name)) {
        u.fehler(UNBEKANNTES_KAMERAOBJEKT);
        return;
    }
    const std::string modus = u.text(2);
    if (u.fehlerGesetzt()) return;
    if (modus != "HorizontModus" && modus != "PunktModus") {
        u.fehler(NUR_HORIZONT_PUNKT);
        return;
    }
    CumlaufrechenwerkView* v = ansichtLesen(u, 3);
    if (!v) return;
    // The same mode decides two flags. One is on the view. The other, hatBeobachter, is on the
    // body, so PunktModus clears it on the body whichever view issued the command.
    const bool horizont = modus == "HorizontModus";
    v->kameraObjekt = name;
    v->einstellungen.horizontModusErlaubt = horizont;
    // A labelled object need not be a body: when koerperSuchen finds none, only the view's binding
    // and setting change.
    if (massekoerper* k = befehlshilfe::koerperSuchen(u.doc, name)) k->hatBeobachter = horizont;
    v->neuZeichnenAnfordern();
}

// Binds the object the view looks towards. It uses the same membership check as the camera object,
// with its own message, and takes the view from parameter 2.
void kameraRichtungsPlanet(Uebersetzung& u) {
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    if (!inBeschriftungen(u.doc, name)) {
        u.fehler(UNBEKANNTES_RICHTUNGSOBJEKT);
        return;
    }
    CumlaufrechenwerkView* v = ansichtLesen(u, 2);
    if (!v) return;
    v->richtungsObjekt = name;
    v->neuZeichnenAnfordern();
}

void kameraPosition(Uebersetzung& u) {
    // The view in parameter 4 is read before the position in parameters 1 onward, so a bad view
    // number is reported before any coordinate.
    CumlaufrechenwerkView* v = ansichtLesen(u, 4);
    if (!v) return;
    const vektor p = befehlshilfe::positionLesen(u, 1);
    if (u.fehlerGesetzt()) return;
    v->kamera.position = p;
    v->neuZeichnenAnfordern();
}

void kameraRichtung(Uebersetzung& u) {
    vektor d;
    int ansichtParameter;
    // Cartesian documents give the direction as three lengths, with the view in parameter 4.
    // Otherwise it is longitude and latitude in degrees, with the view in parameter 3.
    if (u.doc.karthesisch) {
        const double g = befehlshilfe::GROESSTER_BETRAG;
        d.x = befehlshilfe::laengeLesen(u, 1, -g, g);
        d.y = befehlshilfe::laengeLesen(u, 2, -g, g);
        d.z = befehlshilfe::laengeLesen(u, 3, -g, g);
        ansichtParameter = 4;
    } else {
        const double laenge = u.zahl(1, -360, 360) * RAD_PRO_GRAD;
        const double breite = u.zahl(2, -90, 90) * RAD_PRO_GRAD;
        // Longitude and latitude become a unit vector. For example, laenge 90 and breite 0 give
        // (cos 0·cos 90, cos 0·sin 90, sin 0) = (0, 1, 0), and breite 90 gives (0, 0, 1) for any
        // longitude.
        d = {std::cos(breite) * std::cos(laenge), std::cos(breite) * std::sin(laenge), std::sin(breite)};
        ansichtParameter = 3;
    }
    // A single check after all reads, before the view number is read or the view touched.
    if (u.fehlerGesetzt()) return;
    CumlaufrechenwerkView* v = ansichtLesen(u, ansichtParameter);
    if (!v) return;
    v->kamera.sichtSetzen(d);
    v->neuZeichnenAnfordern();
}

void kameraWinkel(Uebersetzung& u) {
    // The lower bound 1e-20 keeps a zero opening angle out. The same angle in radians is set for
    // both axes.
    const double winkel = u.zahl(1, 1e-20, 360) * RAD_PRO_GRAD;
    if (u.fehlerGesetzt()) return;
    CumlaufrechenwerkView* v = ansichtLesen(u, 2);
    if (!v) return;
    v->kamera.oeffnungSetzen(winkel, winkel);
    v->neuZeichnenAnfordern();
}

// Commands whose only parameter is the view.
void ansichtSetzen(Uebersetzung& u, const std::function<void(CumlaufrechenwerkView&)>& setzen) {
    CumlaufrechenwerkView* v = ansichtLesen(u, 1);
    if (!v) return;
    setzen(*v);
    v->neuZeichnenAnfordern();
}

void ansichten(Uebersetzung& u) {
    (void)u.ganzzahl(1, 1, 5);  // checked, otherwise without meaning
    if (u.fehlerGesetzt()) return;
    const int aufteilung = u.ganzzahl(2, 1, 8);
    if (u.fehlerGesetzt()) return;
    // Only the requested layout is stored; this command requests no redraw.
    u.ansichten.angeforderteAufteilung = static_cast<Aufteilung>(aufteilung);
}

void abhaengigeAnsicht(Uebersetzung& u) {
    CumlaufrechenwerkView* v = ansichtLesen(u, 1);
    if (!v) return;
    // Master 0 is accepted in addition to the view numbers 1 to ANSICHTEN_ANZAHL.
    const int master = u.ganzzahl(2, 0, ANSICHTEN_ANZAHL);
    if (u.fehlerGesetzt()) return;
    double winkel[4];
    for (int i = 0; i < 4; ++i) {
        // Parameters 3 to 6 are in degrees, each checked at once, so the first failing one is
        // reported; for example, 180 is stored as pi.
        winkel[i] = u.zahl(3 + i, 0, 360) * RAD_PRO_GRAD;
        if (u.fehlerGesetzt()) return;
    }
    const std::string modus = u.text(7);
    if (u.fehlerGesetzt()) return;
    if (modus != "SichtZumUrsprung" && modus != "SichtWieAnsicht") {
        u.fehler(NUR_URSPRUNG_ANSICHT);
        return;
    }
    const double verhaeltnis = u.zahl(8, 1e-5, 1e5);
    if (u.fehlerGesetzt()) return;

    // Nothing on the view changes until every parameter has passed. Its object bindings are
    // released first, then the dependency settings are written.
    v->bindungenLoesen(Loesen::Objekte);
    AnsichtEinstellungen& e = v->einstellungen;
    e.ansichtAbhaengigVon = master;
    e.rotierePositionHorizontal = winkel[0];
    e.rotierePositionVertikal = winkel[1];
    e.dreheHorizontal = winkel[2];
    e.dreheVertikal = winkel[3];
    e.sichtZumUrsprung = modus == "SichtZumUrsprung";
    v->oeffnungsVerhaeltnis = verhaeltnis;
    v->neuZeichnenAnfordern();
}

// Applies configuration lines to copies of the document's and the views' settings and takes them
// over only when every line was accepted, so a failing command changes nothing.
void konfigurationAnwenden(Uebersetzung& u,
                           const std::function<std::string(Konfiguration&, AnsichtenVerwaltung&)>& lesen) {
    Konfiguration k;
    konfigurationAusDokument(u.doc, k);
    // probe is a separate view manager that holds copies of the shared values and of each view's
    // settings. The reader writes into these copies, never into u.ansichten.
    AnsichtenVerwaltung probe;
    probe.werte = u.ansichten.werte;
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) probe.ansicht(n)->einstellungen = u.ansichten.ansicht(n)->einstellungen;

    // An empty text means every line was accepted. Any other text becomes the command's error, and
    // the copies are dropped.
    const std::string meldung = lesen(k, probe);
    if (!meldung.empty()) {
        u.fehler(meldung);
        return;
    }
    // Taking over follows the copying order: document configuration, shared values, then each
    // view's settings, each with a redraw.
    konfigurationInsDokument(k, u.doc);
    u.ansichten.werte = probe.werte;
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
        CumlaufrechenwerkView& v = *u.ansichten.ansicht(n);
        v.einstellungen = probe.ansicht(n)->einstellungen;
        v.neuZeichnenAnfordern();
    }
}

void konfigurationLaden(Uebersetzung& u) {
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    // dateiImProgrammOrdner adds a '/' only when the folder is non-empty and lacks one at its end.
    // For example, "prog" and "a.cfg" give "prog/a.cfg".
    const std::string pfad = dateiImProgrammOrdner(u.programmOrdner, name);
    konfigurationAnwenden(u, [&pfad](Konfiguration& k, AnsichtenVerwaltung& a) {
        return konfigurationLesen(pfad, k, a);
    });
}

void konfigurationZeile(Uebersetzung& u) {
    const int nummer = u.ganzzahl(1, 1, ANSICHTEN_ANZAHL);
    if (u.fehlerGesetzt()) return;
    const std::string schluessel = u.text(2);
    if (u.fehlerGesetzt()) return;
    const std::string wert = u.text(3);
    if (u.fehlerGesetzt()) return;
    // Key and value are joined by one space, for example key "Farbe" and value "rot" give "Farbe
    // rot". The line is applied with the view number read first.
    const std::string zeile = schluessel + " " + wert;
    konfigurationAnwenden(u, [&zeile, nummer](Konfiguration& k, AnsichtenVerwaltung& a) {
        return konfigurationZeileAnwenden(zeile, nummer, k, a);
    });
}

void kameraRecorderLaden(Uebersetzung& u) {
    const std::string name = u.text(1);
    if (u.fehlerGesetzt()) return;
    CumlaufrechenwerkView* v = ansichtLesen(u, 2);
    if (!v) return;
    const std::string meldung =
        kamerapositionenLaden(dateiImProgrammOrdner(u.programmOrdner, name), *v, u.doc, u.ansichten);
    // Any non-empty text from the loader becomes the command's error; this function changes
    // nothing back.
    if (!meldung.empty()) u.fehler(meldung);
}

}  // namespace

// Returns false for a number outside this group. It returns true for each handled number, even
// when the command reported an error through u.fehler.
bool kameraBefehl(int nummer, Uebersetzung& u) {
    switch (nummer) {
        case befehl::KameraPlanet:
            kameraPlanet(u);
            return true;
        case befehl::KameraRichtungsPlanet:
            kameraRichtungsPlanet(u);
            return true;
        case befehl::KameraPosition:
            kameraPosition(u);
            return true;
        case befehl::KameraRichtung:
            kameraRichtung(u);
            return true;
        case befehl::KameraWinkel:
            kameraWinkel(u);
            return true;
        case befehl::KameraVorn:
            ansichtSetzen(u, [](CumlaufrechenwerkView& v) { v.kameraVorn = true; });
            return true;
        case befehl::AutoBild:
            ansichtSetzen(u, [](CumlaufrechenwerkView& v) { v.einstellungen.immerAutoBild = true; });
            return true;
        case befehl::KameraReset:
            ansichtSetzen(u, [](CumlaufrechenwerkView& v) { v.zuruecksetzen(); });
            return true;
        case befehl::AbhaengigkeitBeenden:
            ansichtSetzen(u, [](CumlaufrechenwerkView& v) { v.abhaengigkeitBeenden(); });
            return true;
        case befehl::Ansichten:
            ansichten(u);
            return true;
        case befehl::AbhaengigeAnsicht:
            abhaengigeAnsicht(u);
            return true;
        case befehl::KonfigurationLaden:
            konfigurationLaden(u);
            return true;
        case befehl::Konfiguration:
            konfigurationZeile(u);
            return true;
        case befehl::KameraRecorderLaden:
            kameraRecorderLaden(u);
            return true;
        case befehl::KameraRecorderAbspielen:
            // Captures u by reference to reach the document and the shared view values. Playback
            // runs before ansichtSetzen requests the redraw.
            ansichtSetzen(u, [&u](CumlaufrechenwerkView& v) { recorderAbspielen(v, u.doc, u.ansichten.werte); });
            return true;
        default:
            return false;
    }
}

}  // namespace umw
