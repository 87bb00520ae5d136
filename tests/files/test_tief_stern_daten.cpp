// The data of a deep star in the properties pane: catalogue fields, missing fields, place of date.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "files/TiefSternDaten.h"
#include "model/Konstanten.h"

namespace umw {
namespace {

// Sets the J2000 components (jx, jy, jz) and the current ones (x, y, z) to the same unit vector,
// so the star's place of date equals its J2000 place until proper motion or precession moves it.
TiefStern sternBei(double raGrad, double deGrad) {
    const double a = raGrad * RAD_PRO_GRAD, d = deGrad * RAD_PRO_GRAD;
    TiefStern s{};
    s.jx = s.x = static_cast<float>(std::cos(d) * std::cos(a));
    s.jy = s.y = static_cast<float>(std::cos(d) * std::sin(a));
    s.jz = s.z = static_cast<float>(std::sin(d));
    s.hipUndFarbe = 255u << 24;  // no colour index
    return s;
}

// Returns the first row matching group and name; a missing row records a non-fatal failure and
// yields an empty string, so the remaining checks still run.
std::string wert(const std::vector<Eigenschaft>& p, const std::string& gruppe, const std::string& name) {
    for (const Eigenschaft& e : p)
        if (e.gruppe == gruppe && e.name == name) return e.wert;
    ADD_FAILURE() << "keine Zeile " << gruppe << "/" << name;
    return {};
}

// Mean place of date against the worked example of the precession chapter (theta Persei, J2000
// 2h44m11.986s +49°13'42.48", proper motion +0.03425 s/yr, -0.0895"/yr, to 2028 Nov 13.19 TD:
// 2h46m11.331s +49°20'54.54").
TEST(TiefSternDaten, OrtDesDatumsMitEigenbewegungUndPraezession) {
    TiefStern s = sternBei((2 + 44 / 60.0 + 11.986 / 3600) * 15, 49 + 13 / 60.0 + 42.48 / 3600);
    // 0.03425 s/yr is 34.25 ms of time, ×15 = 513.75 mas/yr in right ascension, ×cos(49.2285°) ≈
    // 0.653 gives about 336 mas/yr along the great circle, rounded to fit the 16-bit field.
    s.pmRa = static_cast<std::int16_t>(std::lround(34.25 * 15 * std::cos(49.2285 * RAD_PRO_GRAD)));
    // -0.0895"/yr is -89.5 mas/yr, rounded to whole mas.
    s.pmDe = -90;
    const double jd = 2462088.69;
    const Aequatorial o = tiefOrtDesDatums(s, jd);
    // Right ascension comes back in hours, so ×3600 compares seconds of time to 0.01 s;
    // declination in degrees, compared to 0.1".
    EXPECT_NEAR(o.rektaszension * 3600, (2 + 46 / 60.0 + 11.331 / 3600) * 3600, 0.01);
    EXPECT_NEAR(o.deklination * 3600, (49 + 20 / 60.0 + 54.54 / 3600) * 3600, 0.1);
    const auto p = tiefSternEigenschaften(s, jd, false);
    EXPECT_EQ(wert(p, "Ort des Datums", "Rektaszension"), "2h 46m 11.33s");
    EXPECT_EQ(wert(p, "Ort J2000", "Deklination"), "+49° 13' 42.5\"");
    // At J2000 both places are the same.
    const auto q = tiefSternEigenschaften(s, J2000, false);
    EXPECT_EQ(wert(q, "Ort des Datums", "Deklination"), wert(q, "Ort J2000", "Deklination"));
}

// Every field the data carry is shown, a missing one says so instead of a zero.
TEST(TiefSternDaten, FelderUndFehlendeAngaben) {
    TiefStern hip = sternBei(10, -20);
    // B−V goes into the top byte as (0.64 + 0.5) × 50 + 0.5 = 57.5, truncated to 57, which reads
    // back as 57/50 − 0.5 = 0.64; the HIP number fills the low bits.
    hip.hipUndFarbe = 12345u | (static_cast<std::uint32_t>((0.64 + 0.5) * 50 + 0.5) << 24);
    // Parallax is stored in 0.1 mas: 1000 → 100 mas → 10 pc → 32.616 ly.
    hip.parallaxe = 1000;  // 100 mas: 10 pc
    hip.pmRa = -31;
    hip.pmDe = 7;
    const auto p = tiefSternEigenschaften(hip, J2000, false);
    EXPECT_EQ(wert(p, "Katalog", "Katalognummer"), "HIP 12345");
    EXPECT_EQ(wert(p, "Katalog", "Farbindex B−V"), "0.64");
    EXPECT_EQ(wert(p, "Katalog", "Parallaxe (mas)"), "100.0");
    EXPECT_EQ(wert(p, "Katalog", "Entfernung (Lichtjahre)"), "32.616");
    EXPECT_EQ(wert(p, "Eigenbewegung", "pmRA (mas/Jahr)"), "-31");
    EXPECT_EQ(wert(p, "Eigenbewegung", "pmDE (mas/Jahr)"), "7");

    // Built by sternBei, so HIP, colour and parallax are all absent.
    const TiefStern tycho = sternBei(24.58699, 88.98047);
    const auto q = tiefSternEigenschaften(tycho, J2000, false);
    EXPECT_NE(wert(q, "Katalog", "Katalognummer").find("keine"), std::string::npos);
    EXPECT_EQ(wert(q, "Katalog", "Farbindex B−V"), "keine Angabe in den Daten");
    EXPECT_EQ(wert(q, "Katalog", "Parallaxe (mas)"), "keine Angabe in den Daten");
    EXPECT_EQ(wert(q, "Katalog", "Entfernung (Lichtjahre)"), "keine Angabe in den Daten");
    // 24.58699° / 15 = 1.639133 h = 1h 38m 20.88s.
    EXPECT_EQ(wert(q, "Ort J2000", "Rektaszension"), "1h 38m 20.88s");
}

TEST(TiefSternDaten, OrtstexteRundenMitUebertrag) {
    struct Fall {
        double wert;
        const char* ra;
        const char* de;
    };
    // Carries: -0.5 h wraps to 23h 30m; 23.999999 rounds to 24h, shown as 0h but as +24° in
    // declination; 59.999 s rounds to 60.00 and moves into the minutes; -89.99999 h wraps to
    // 6.00001 h, 0.04 s.
    const Fall faelle[] = {
        {0, "0h 00m 00.00s", "+00° 00' 00.0\""},
        {1.5, "1h 30m 00.00s", "+01° 30' 00.0\""},
        {-0.5, "23h 30m 00.00s", "-00° 30' 00.0\""},
        {23.999999, "0h 00m 00.00s", "+24° 00' 00.0\""},
        {12.0 + 59.999 / 3600, "12h 01m 00.00s", "+12° 01' 00.0\""},
        {-89.99999, "6h 00m 00.04s", "-90° 00' 00.0\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(rektaszensionText(f.wert), f.ra);
        EXPECT_EQ(deklinationText(f.wert), f.de);
    }
}

}  // namespace
}  // namespace umw
