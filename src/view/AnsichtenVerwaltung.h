#pragma once

#include <array>

#include "view/AnsichtsWerte.h"
#include "view/CumlaufrechenwerkView.h"

namespace umw {

inline constexpr int ANSICHTEN_ANZAHL = 4;

// Layouts of the window: source text beside one or two views, or all four views.
enum class Aufteilung : int {
    Keine = 0,  // no request pending
    Ansicht1 = 1,
    Ansicht2 = 2,
    Ansicht3 = 3,
    Ansicht4 = 4,
    Ansichten1Und2 = 5,
    Ansichten3Und4 = 6,
    Ansichten1Und3 = 7,
    Ansichten2Und4 = 8,
    AlleVier = 9,
};

// A camera copied from a view ("Ansicht kopieren", Shift-click on empty sky) for pasting into another.
struct KameraKopie {
    bool vorhanden = false;
    bool scharf = false;  // armed by a Shift-click: a Shift-release in another view takes it
    int quelle = 0;       // number of the view it came from
    vektor position{0, 0, 0}, sicht{0, 0, 1}, rechts{1, 0, 0}, unten{0, 1, 0};
    double oeffnungH = 1, oeffnungV = 1;
};

// Owner of the four views and the settings they share. It lives beside the document for as long
// as the document: the window program and the batch tool create one per document and hand it to
// the translator (camera commands), the configuration file, the renderer and the view widgets.
// Views are addressed by number 1-4 (1 top left, 2 top right, 3 bottom left, 4 bottom right);
// the objects never move, so pointers to a view stay valid.
class AnsichtenVerwaltung {
public:
    AnsichtenVerwaltung();
    AnsichtenVerwaltung(const AnsichtenVerwaltung&) = delete;
    AnsichtenVerwaltung& operator=(const AnsichtenVerwaltung&) = delete;

    // nullptr for any number outside 1-4.
    CumlaufrechenwerkView* ansicht(int nummer);
    const CumlaufrechenwerkView* ansicht(int nummer) const;
    // tun(view) for view nummer, or with alle for each of the four in order (the dialogs' "all views").
    template <typename F>
    void fuerAnsichten(int nummer, bool alle, F tun) {
        for (CumlaufrechenwerkView& v : ansichten_)
            if (alle || v.nummer == nummer) tun(v);
    }

    AnsichtsWerte werte;
    int aktiveAnsicht = 0;  // view with the keyboard focus; 0 none
    int letzteAnsicht = 1;  // the view that had the focus last: menu commands act on it
    // Layout asked for by a script ("Ansichten"); the window applies it and sets it back to Keine.
    Aufteilung angeforderteAufteilung = Aufteilung::Keine;
    KameraKopie kopie;
    bool linienMitRechterMaustaste = false;  // the right button joins stars with lines

    // Redraw tick of view n: true when it must be repainted now. Marks the views that show its
    // camera or follow another view, and clears its redraw request.
    bool neuZeichnenTakt(int nummer);
    // Keyboard focus of view n gained or lost.
    void fokusErhalten(int nummer);
    void fokusVerloren(int nummer);
    // Document changed (hint bits 0 and 1 concern the views).
    void dokumentAktualisiert(int hinweis);

private:
    std::array<CumlaufrechenwerkView, ANSICHTEN_ANZAHL> ansichten_;
};

}  // namespace umw
