/*
 * Releases a view's camera bindings and restores its defaults. bindungenLoesen first turns the
 * mode into a set of flags, then carries out each flagged action in one fixed order, so the modes
 * share the same actions. abhaengigkeitBeenden is one of those actions and can also be called
 * alone. zuruecksetzen clears the binding state together with input, recorder and camera, and asks
 * for a repaint.
 */
#include "view/CumlaufrechenwerkView.h"

namespace umw {

void CumlaufrechenwerkView::abhaengigkeitBeenden() {
    einstellungen.ansichtAbhaengigVon = 0;
    einstellungen.rotierePositionHorizontal = 0;
    einstellungen.rotierePositionVertikal = 0;
    einstellungen.dreheHorizontal = 0;
    einstellungen.dreheVertikal = 0;
    einstellungen.sichtZumUrsprung = true;
    oeffnungsVerhaeltnis = 1.0;
}

void CumlaufrechenwerkView::bindungenLoesen(Loesen modus) {
    bool richtung = false, position = false, vorn = false, autoBild = false, abh = false, horizont = false;
    bool uebergangEnde = false, bewegungStopp = false;
    // A mode only sets flags, and the actions below follow whichever are set. For example,
    // Position clears the position object, leaves horizon mode and ends a transition, but keeps
    // kameraVorn and the keyboard movement running.
    switch (modus) {
        case Loesen::Richtung:
            richtung = autoBild = abh = bewegungStopp = true;
            break;
        case Loesen::VornUndAuto:
            autoBild = vorn = abh = true;
            break;
        case Loesen::AutoUndAbhaengig:
            autoBild = abh = bewegungStopp = true;
            break;
        case Loesen::Position:
            autoBild = abh = horizont = position = uebergangEnde = true;
            break;
        case Loesen::Objekte:
            richtung = position = vorn = autoBild = uebergangEnde = bewegungStopp = true;
            break;
        case Loesen::ObjekteUndAbh:
            richtung = position = abh = vorn = uebergangEnde = bewegungStopp = true;
            break;
        case Loesen::RichtungUndVorn:
            richtung = vorn = abh = autoBild = uebergangEnde = true;
            break;
        case Loesen::Horizont:
            vorn = autoBild = abh = bewegungStopp = true;
            break;
        case Loesen::AbhaengigUndAuto:
            abh = autoBild = uebergangEnde = true;
            break;
    }
    if (richtung) richtungsObjekt.clear();
    if (position) kameraObjekt.clear();
    if (vorn) kameraVorn = false;
    if (autoBild) einstellungen.immerAutoBild = false;
    if (abh) abhaengigkeitBeenden();
    // Emptying the chain together with the flag means nothing that checks kette.aktiv keeps using
    // the previous observer's aberration and refraction.
    if (horizont) {
        horizontAktiv = false;
        kette = {};
    }
    if (uebergangEnde) kamera.uebergangBeenden();
    if (bewegungStopp) bewegung.timerAnhalten();
}

void CumlaufrechenwerkView::zuruecksetzen() {
    // The shown date is the user's choice, as the colours are: a script's reset keeps it.
    const bool datum = einstellungen.anzeigeDatum;
    einstellungen.zuruecksetzen();
    einstellungen.anzeigeDatum = datum;
    kameraVorn = false;
    horizontAktiv = false;
    kette = {};
    gewaehlt = false;
    kameraObjekt.clear();
    richtungsObjekt.clear();
    objektVersatz = {0, 0, 0};
    vorigePosition = {0, 0, 0};
    bewegung = KameraBewegung{};
    bremsen = false;
    statusTexte = {};
    tasteGehalten = false;
    knopfLosgelassen = true;
    wartenderStern = nullptr;
    wartetTiefStern = false;
    recorder.leeren();
    // Replacing the camera whole also drops any running transition and the pose saved by
    // poseSichern.
    kamera = Kamera{};
    neuZeichnen = true;
}

}  // namespace umw
