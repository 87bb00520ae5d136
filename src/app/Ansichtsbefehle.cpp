/*
 * Carries out the view commands of the menus and toolbar on the active view, and reports whether
 * each one shows as checked. Six toolbar toggles map to a pointer to a bool member of
 * AnsichtEinstellungen, so a single flip serves all of them. The other ids are handled by a switch
 * that edits the view's settings, the settings shared by all views, or hands off to the view
 * helpers. After the switch, the active view asks for a redraw, and any split that a helper has
 * requested is applied once.
 */
#include "app/Befehlsansicht.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Ansichtsbefehle.h"

namespace umw::app {

namespace {

// The display switch of a toolbar toggle, nullptr for the other commands.
bool AnsichtEinstellungen::*schalter(int id) {
    // ansichtsBefehl flips the flag this returns, and ansichtsBefehlMarkiert reads the same flag,
    // so a toggle and its check mark cannot disagree.
    switch (id) {
        case 32776: return &AnsichtEinstellungen::anzeigeNamen;
        case 32777: return &AnsichtEinstellungen::anzeigeHimmelsKoor;
        case 32784: return &AnsichtEinstellungen::anzeigePlanetDaten;
        case 32797: return &AnsichtEinstellungen::anzeigeSpuren;
        case 32823: return &AnsichtEinstellungen::anzeigeSternBilder;
        case 32837: return &AnsichtEinstellungen::anzeigeEkKoor;
        default: return nullptr;
    }
}

// Turning it off only clears the flag. Turning it on also drops the camera object, the direction
// object and the front-camera flag, so the automatic framing is not pinned to a chosen body.
void bestePositionUmschalten(CumlaufrechenwerkView& v) {
    AnsichtEinstellungen& e = v.einstellungen;
    if (e.immerAutoBild) {
        e.immerAutoBild = false;
        return;
    }
    e.immerAutoBild = true;
    v.kameraObjekt.clear();
    v.richtungsObjekt.clear();
    v.kameraVorn = false;
}

// Consumes a split requested by the view helpers. The request is reset to Keine before
// layoutSetzen runs, so it is applied exactly once. The enum's integer value is the layout number.
void aufteilungAnwenden(CMainFrame& f) {
    Aufteilung& a = f.ansichten().angeforderteAufteilung;
    if (a == Aufteilung::Keine) return;
    const int layout = static_cast<int>(a);
    a = Aufteilung::Keine;
    f.layoutSetzen(layout);
}

}  // namespace

void ansichtsBefehl(CMainFrame& f, int id) {
    const Eingabe e = befehlsEingabe(f);
    CumlaufrechenwerkView& v = e.ansicht;
    AnsichtenVerwaltung& alle = f.ansichten();
    // A toggle returns early after its redraw, so it never reaches aufteilungAnwenden.
    if (bool AnsichtEinstellungen::*s = schalter(id)) {
        v.einstellungen.*s = !(v.einstellungen.*s);
        v.neuZeichnenAnfordern();
        return;
    }
    switch (id) {
        case 32839:  // the horizon grid exists only in horizon mode
            if (v.einstellungen.horizontModusErlaubt) v.einstellungen.anzeigeHoKoor = !v.einstellungen.anzeigeHoKoor;
            break;
        case 32781: bestePositionUmschalten(v); break;
        case 32780:
            // darstellung3D sits in the values shared by every view, not in the active view. While
            // the simulation is stopped, all views are refreshed at once.
            alle.werte.darstellung3D = !alle.werte.darstellung3D;
            if (!f.doc().laeuft) f.ansichtenAktualisieren();
            break;
        case 32818: alle.linienMitRechterMaustaste = !alle.linienMitRechterMaustaste; break;
        case 32779: ansichtKopieren(e); break;
        case 32835: ansichtEinfuegen(e); break;
        case 32838: abhaengigVonKopie(e); break;
        case 32840: alleAbhaengigkeitenBeenden(alle); break;
        case 32783: dreiAnsichtsModus(alle); break;
        case 32841: ansichtMitRueckansicht(alle); break;
        case 32785: teleskopansichten(alle); break;
        default: break;
    }
    // Runs for every id that reaches the switch, unknown ones included, so the active view is
    // redrawn even when nothing changed.
    v.neuZeichnenAnfordern();
    aufteilungAnwenden(f);
}

// Ids without a check state return false.
bool ansichtsBefehlMarkiert(const CMainFrame& f, int id) {
    const AnsichtEinstellungen& e = befehlsAnsicht(f).einstellungen;
    if (bool AnsichtEinstellungen::*s = schalter(id)) return e.*s;
    switch (id) {
        // Shows as checked only in horizon mode, so a grid flag left set from an earlier mode
        // shows unchecked.
        case 32839: return e.anzeigeHoKoor && e.horizontModusErlaubt;
        case 32781: return e.immerAutoBild;
        case 32780: return f.ansichten().werte.darstellung3D;
        case 32818: return f.ansichten().linienMitRechterMaustaste;
        default: return false;
    }
}

}  // namespace umw::app
