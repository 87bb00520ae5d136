// The colour dialog's operations: one view or all, defaults, and the restore on "Abbrechen".

#include <gtest/gtest.h>

#include <set>

#include "view/Farbauswahl.h"

namespace umw {
namespace {

// Clears every view's redraw flag, so the next checks show exactly which views a call marked.
void neuZeichnenLoeschen(AnsichtenVerwaltung& a) {
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) a.ansicht(n)->neuZeichnen = false;
}

TEST(Farbauswahl, KnoepfeDeckenJedeFarbeEinmal) {
    std::set<int> farben;
    int knoepfe = 0;
    for (const FarbZeile& z : FARB_ZEILEN)
        for (const FarbKnopf& k : z.knoepfe)
            if (k.farbe != KEINE_FARBE) {
                farben.insert(k.farbe);
                ++knoepfe;
            }
    // The button count and the count of distinct colours agree, so no colour sits on two buttons.
    // Slots holding KEINE_FARBE are left out of both counts.
    EXPECT_EQ(knoepfe, FARBEN_ANZAHL + 2);
    EXPECT_EQ(static_cast<int>(farben.size()), FARBEN_ANZAHL + 2);
}

TEST(Farbauswahl, EineAnsichtOderAlle) {
    const Farbe gruen{10, 200, 30};
    for (const bool alle : {false, true}) {
        AnsichtenVerwaltung a;
        neuZeichnenLoeschen(a);
        // With alle false, only view 2 gets the colour and a redraw request. With alle true, every
        // view gets both.
        farbeSetzen(a, 2, FARBE_SPUREN, gruen, alle);
        for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
            const bool betroffen = alle || n == 2;
            EXPECT_EQ(a.ansicht(n)->einstellungen.farben[FARBE_SPUREN],
                      betroffen ? gruen : FARBTABELLE[FARBE_SPUREN].standard)
                << n;
            EXPECT_EQ(a.ansicht(n)->neuZeichnen, betroffen) << n;
        }
        EXPECT_EQ(farbeVon(a, 2, FARBE_SPUREN), gruen);
    }
    // The eye colours belong to every view, with or without "alle".
    AnsichtenVerwaltung a;
    neuZeichnenLoeschen(a);
    // The eye colours live in the shared a.werte and not in any view's table. So setting one
    // through view 1 is visible through view 3, and every view is marked for redrawing.
    farbeSetzen(a, 1, FARBE_AUGE_LINKS, gruen, false);
    EXPECT_EQ(a.werte.links3D, gruen);
    EXPECT_EQ(farbeVon(a, 3, FARBE_AUGE_LINKS), gruen);
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) EXPECT_TRUE(a.ansicht(n)->neuZeichnen);
}

TEST(Farbauswahl, StandardfarbenBehaltenAugenfarben) {
    AnsichtenVerwaltung a;
    const Farbe rot{200, 0, 0};
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) farbeSetzen(a, n, FARBE_HINTERGRUND, rot, false);
    farbeSetzen(a, 1, FARBE_AUGE_RECHTS, rot, false);
    // With alle false, only view 3's table returns to the defaults, and view 1 keeps its red
    // background. The eye colour in a.werte stays untouched in both calls.
    standardfarbenSetzen(a, 3, false);
    EXPECT_EQ(a.ansicht(3)->einstellungen.farben, standardFarben());
    EXPECT_EQ(a.ansicht(1)->einstellungen.farben[FARBE_HINTERGRUND], rot);
    standardfarbenSetzen(a, 3, true);
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) EXPECT_EQ(a.ansicht(n)->einstellungen.farben, standardFarben());
    EXPECT_EQ(a.werte.rechts3D, rot);
}

// "Abbrechen" after any mix of changes gives every view's table and both eye colours back.
TEST(Farbauswahl, ZurueckschreibenStelltAllesWiederHer) {
    AnsichtenVerwaltung a;
    a.ansicht(4)->einstellungen.farben[FARBE_KLEINPLANETEN_EKLIPTIK] = {1, 2, 3};
    a.werte.links3D = {9, 8, 7};
    // The snapshot is taken after view 4 and the left eye colour were given non-default values. A
    // restore that merely fell back to defaults would therefore fail.
    const FarbSicherung s = farbenSichern(a);
    std::array<std::array<Farbe, FARBEN_ANZAHL>, ANSICHTEN_ANZAHL> vorher{};
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) vorher[n - 1] = a.ansicht(n)->einstellungen.farben;
    const AnsichtsWerte werteVorher = a.werte;

    farbeSetzen(a, 4, FARBE_KLEINPLANETEN_EKLIPTIK, {50, 50, 50}, true);
    farbeSetzen(a, 2, FARBE_AUGE_LINKS, {0, 0, 255}, false);
    farbeSetzen(a, 2, FARBE_AUGE_RECHTS, {0, 0, 254}, false);
    standardfarbenSetzen(a, 4, false);
    // The flags are cleared just before the restore, so the checks below show that
    // farbenZurueckschreiben itself marks every view.
    neuZeichnenLoeschen(a);
    farbenZurueckschreiben(a, s);
    for (int n = 1; n <= ANSICHTEN_ANZAHL; ++n) {
        EXPECT_EQ(a.ansicht(n)->einstellungen.farben, vorher[n - 1]) << n;
        EXPECT_TRUE(a.ansicht(n)->neuZeichnen);
    }
    EXPECT_EQ(a.werte, werteVorher);
}

}  // namespace
}  // namespace umw
