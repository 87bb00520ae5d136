#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>

#include "DateiHilfen.h"
#include "files/Dateien.h"

using namespace umw;

TEST(Kodierung, Utf8Pruefung) {
    struct Fall {
        const char* bytes;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"", true},
        {"Äquatorebene", true},
        {"\xF0\x9F\x9A\x80 Rakete", true},  // 4-byte sequence
        {"\xC4quatorebene", false},         // ISO 8859-1 "Ä"
        {"\xC0\x80", false},                // overlong NUL
        {"\xE0\x80\xAF", false},            // overlong "/"
        {"\xED\xA0\x80", false},            // surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"ab\xC3", false},                  // cut off
        {"\xC3\x28", false},                // bad continuation
    };
    for (const Fall& f : faelle) EXPECT_EQ(istGueltigesUtf8(f.bytes), f.gueltig) << f.bytes;
}

TEST(Kodierung, DekodierenUndKodieren) {
    // Detection: valid UTF-8 with non-ASCII is UTF-8, anything else ISO 8859-1.
    EXPECT_EQ(textDekodieren("\xC4quator \xB0"), "Äquator °");
    EXPECT_EQ(textDekodieren("Äquator °"), "Äquator °");
    EXPECT_EQ(textDekodieren("\xEF\xBB\xBFPlanet"), "Planet");
    EXPECT_EQ(textDekodieren("Planet"), "Planet");

    bool utf8 = true;
    EXPECT_EQ(textKodieren("Äquator 5°", &utf8), "\xC4quator 5\xB0");
    EXPECT_FALSE(utf8);
    EXPECT_EQ(textKodieren("Preis 5 € → 6", &utf8), "Preis 5 € → 6");
    EXPECT_TRUE(utf8);
    // Every Latin-1 byte survives the round trip.
    std::string alle;
    for (int c = 1; c < 256; ++c) alle += static_cast<char>(c);
    std::string zurueck;
    ASSERT_TRUE(utf8ZuLatin1(latin1ZuUtf8(alle), zurueck));
    EXPECT_EQ(zurueck, alle);
}

TEST(Dateinamen, Vorschlaege) {
    EXPECT_EQ(namenKuerzen("Planetarium.umw"), "Planetarium.umw");
    EXPECT_EQ(namenKuerzen("Mein Sonnensystem.umw"), "Mein");
    EXPECT_EQ(namenKuerzen("a#b"), "a");
    EXPECT_EQ(namenKuerzen("a%b;c"), "a");
    EXPECT_EQ(namenKuerzen("x/y\\z"), "x");
    EXPECT_EQ(namenVorschlag("umlaufrechenwer", ".umc"), "umlaufrechenwer.umc");
    EXPECT_EQ(namenVorschlag("Mond.umw", ".ini"), "Mond.ini");
    EXPECT_EQ(namenVorschlag("Erde Mond.v2.umw", ".ini"), "Erde.ini");
    EXPECT_EQ(namenVorschlag("", ".ini"), ".ini");
}

using AtomarSchreiben = TempOrdner;

TEST_F(AtomarSchreiben, ErsetztDateiUndBehaeltRechte) {
    const std::string p = pfad("a.txt");
    schreiben(p, "alt");
    chmod(p.c_str(), 0640);
    EXPECT_EQ(dateiAtomarSchreiben(p, "neu"), "");
    EXPECT_EQ(lesen(p), "neu");
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dateienImOrdner(), 1u);
}

TEST_F(AtomarSchreiben, VerknuepfungBleibtErhalten) {
    const std::string echt = pfad("echt.txt");
    const std::string link = pfad("link.txt");
    schreiben(echt, "alt");
    std::filesystem::create_symlink(echt, link);
    EXPECT_EQ(dateiAtomarSchreiben(link, "neu"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(lesen(echt), "neu");
}

TEST_F(AtomarSchreiben, FehlerMittendrinLaesstAlteDateiStehen) {
    const std::string p = pfad("a.txt");
    schreiben(p, "alter Inhalt");
    std::string meldung;
    {
        DateiGroessenGrenze grenze(1000);
        meldung = dateiAtomarSchreiben(p, std::string(5000, 'x'));
    }
    EXPECT_NE(meldung.find("konnte nicht geschrieben werden"), std::string::npos) << meldung;
    EXPECT_EQ(lesen(p), "alter Inhalt");
    EXPECT_EQ(dateienImOrdner(), 1u);  // no temporary file left behind
}

TEST_F(AtomarSchreiben, DeutscheMeldungen) {
    EXPECT_EQ(dateiAtomarSchreiben(pfad("fehlt/a.txt"), "x"),
              "Datei „" + pfad("fehlt/a.txt") + "“ konnte nicht geschrieben werden: Datei oder Ordner nicht gefunden");
    EXPECT_EQ(dateiAtomarSchreiben(ordner.string(), "x"),
              "Datei „" + ordner.string() + "“ konnte nicht geschrieben werden: Pfad ist ein Ordner");
    std::string inhalt = "bleibt?";
    EXPECT_EQ(dateiLesen(pfad("fehlt.txt"), inhalt),
              "Datei „" + pfad("fehlt.txt") + "“ lässt sich nicht öffnen: Datei oder Ordner nicht gefunden");
    EXPECT_EQ(inhalt, "");
    EXPECT_NE(dateiLesen(ordner.string(), inhalt), "");
}

// Messages that name the file their own way take the reason alone, whatever the path holds.
TEST_F(AtomarSchreiben, GrundOhneDateinamen) {
    const std::string seltsam = pfad("„x“ konnte nicht geschrieben werden: y/a.txt");
    ASSERT_EQ(::mkfifo(pfad("rohr").c_str(), 0644), 0);
    const struct {
        std::string meldung, grund;
    } faelle[] = {
        {dateiAtomarSchreiben(pfad("fehlt/a.txt"), "x"), "Datei oder Ordner nicht gefunden"},
        {dateiAtomarSchreiben(seltsam, "x"), "Datei oder Ordner nicht gefunden"},
        {dateiAtomarSchreiben(ordner.string(), "x"), "Pfad ist ein Ordner"},
        {dateiAtomarSchreiben(pfad("rohr"), "x"), "Datei ist keine gewöhnliche Datei"},
        {"Datei „/a/b“ ist schreibgeschützt", "Datei ist schreibgeschützt"},
        {"Kein freier Arbeitsspeicher", "Kein freier Arbeitsspeicher"},  // a message of another form stays
    };
    for (const auto& f : faelle) EXPECT_EQ(schreibGrund(f.meldung), f.grund) << f.meldung;
}

TEST(DateiLesen, GeraeteWerdenNichtGelesen) {
    // /dev/zero never ends: reading it would fill the memory.
    std::string inhalt = "alt";
    const std::string m = dateiLesen("/dev/zero", inhalt);
    EXPECT_NE(m.find("keine gewöhnliche Datei"), std::string::npos) << m;
    EXPECT_TRUE(inhalt.empty());
}

// The rename would put a file where a device or a pipe was (as root even over /dev/null).
TEST_F(AtomarSchreiben, NurGewoehnlicheDateienWerdenErsetzt) {
    const std::string fifo = pfad("rohr");
    const std::string link = pfad("zum_rohr.umc");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink(fifo, link);
    for (const std::string& p : {fifo, link}) {
        EXPECT_EQ(dateiAtomarSchreiben(p, "x"), "Datei „" + p + "“ ist keine gewöhnliche Datei");
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    EXPECT_EQ(dateienImOrdner(), 2u);
}

// A file the user may not write stays as it is, although the folder would allow the rename.
TEST_F(AtomarSchreiben, SchreibgeschuetzteDateiBleibt) {
    const std::string p = pfad("fest.umc");
    schreiben(p, "alt");
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Root may write anything: test as an ordinary user.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const std::string m = dateiAtomarSchreiben(p, "neu");
        ::_exit(m == "Datei „" + p + "“ ist schreibgeschützt" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(lesen(p), "alt");
    EXPECT_EQ(dateienImOrdner(), 1u);
}

// Every name the folder accepts works, also one near the limit of 255 bytes.
TEST_F(AtomarSchreiben, LangerDateinameUndKurzerZwischenname) {
    const std::string p = pfad(std::string(246, 'a') + ".umc");
    EXPECT_EQ(dateiAtomarSchreiben(p, "neu"), "");
    EXPECT_EQ(lesen(p), "neu");
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    const mode_t maske = ::umask(022);
    ::umask(maske);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maske);  // a new file gets the rights of any new file
    EXPECT_EQ(dateienImOrdner(), 1u);
}

TEST_F(AtomarSchreiben, SystemfehlerAufDeutsch) {
    const std::string a = pfad("a"), b = pfad("b");
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink(a, b);
    EXPECT_EQ(dateiAtomarSchreiben(a, "x"),
              "Datei „" + a + "“ konnte nicht geschrieben werden: Zu viele Ebenen symbolischer Verknüpfungen");
    std::string inhalt;
    EXPECT_EQ(dateiLesen(a, inhalt),
              "Datei „" + a + "“ lässt sich nicht öffnen: Zu viele Ebenen symbolischer Verknüpfungen");
    EXPECT_EQ(systemFehlerText(EMFILE), "Zu viele offene Dateien");
}

TEST(Kodierung, Utf16WirdErkannt) {
    using namespace std::string_literals;
    struct Fall {
        std::string bytes;
        bool utf16;
    };
    const Fall faelle[] = {
        {"\xFF\xFEP\0l\0"s, true},         // little-endian with byte-order mark
        {"\xFE\xFF\0P\0l"s, true},         // big-endian with byte-order mark
        {"P\0l\0a\0n\0e\0t\0,\0"s, true},  // without mark: every second byte NUL
        {"\0P\0l\0a\0n\0e\0t"s, true},
        {"Planet, Erde;\r\n"s, false},
        {"Gr\xF6\xDF"s
         "e;"s,
         false},                                       // ISO 8859-1
        {"\xEF\xBB\xBFPlanet;"s, false},               // UTF-8 with mark
        {"P\0"s, false},                               // too short to tell
        {"Planet\0Erde\0 ZeitIntervall, 1;"s, false},  // stray NULs are no pattern
    };
    for (const Fall& f : faelle) EXPECT_EQ(istUtf16(f.bytes), f.utf16) << f.bytes;
}
