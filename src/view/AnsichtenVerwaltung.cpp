/*
 * Keeps the four views in a fixed array, where view n sits in slot n-1, and passes focus, redraw
 * and document-change events on to them. neuZeichnenTakt spreads one view's repaint to the views
 * that draw a camera or depend on another view, then clears that view's own request.
 */
#include "view/AnsichtenVerwaltung.h"

namespace umw {

// Each view gets its number 1-4 in the slot that ansicht(nummer) reads as nummer-1.
AnsichtenVerwaltung::AnsichtenVerwaltung()
    : ansichten_{CumlaufrechenwerkView(1), CumlaufrechenwerkView(2), CumlaufrechenwerkView(3), CumlaufrechenwerkView(4)} {}

CumlaufrechenwerkView* AnsichtenVerwaltung::ansicht(int nummer) {
    if (nummer < 1 || nummer > ANSICHTEN_ANZAHL) return nullptr;
    return &ansichten_[nummer - 1];
}

const CumlaufrechenwerkView* AnsichtenVerwaltung::ansicht(int nummer) const {
    if (nummer < 1 || nummer > ANSICHTEN_ANZAHL) return nullptr;
    return &ansichten_[nummer - 1];
}

bool AnsichtenVerwaltung::neuZeichnenTakt(int nummer) {
    CumlaufrechenwerkView* v = ansicht(nummer);
    // Returns false and marks nothing for an invalid number or when the view asks for no redraw.
    if (!v || !v->neuZeichnen) return false;
    for (CumlaufrechenwerkView& andere : ansichten_) {
        if (&andere != v && (andere.einstellungen.kameraZeichnen || andere.abhaengig())) andere.neuZeichnen = true;
    }
    // Cleared after the others are marked, so the next tick of this view returns false unless
    // something asks again.
    v->neuZeichnen = false;
    return true;
}

void AnsichtenVerwaltung::fokusErhalten(int nummer) {
    CumlaufrechenwerkView* v = ansicht(nummer);
    if (!v) return;
    v->neuZeichnen = true;
    aktiveAnsicht = nummer;
    letzteAnsicht = nummer;
}

void AnsichtenVerwaltung::fokusVerloren(int nummer) {
    CumlaufrechenwerkView* v = ansicht(nummer);
    if (!v) return;
    v->neuZeichnen = true;
    v->ziehenErlaubt = false;
    // letzteAnsicht keeps the number, so menu commands still act on the view that lost focus.
    aktiveAnsicht = 0;
}

void AnsichtenVerwaltung::dokumentAktualisiert(int hinweis) {
    for (CumlaufrechenwerkView& v : ansichten_) v.dokumentAktualisiert(hinweis);
}

}  // namespace umw
