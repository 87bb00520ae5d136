// Every output of the tool (pictures, films, tables, catalogues) on a full disk, onto pipes and
// devices, and runs that could not end or run out of memory.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>

#include "BatchHilfen.h"

using namespace umw::batchtest;

namespace {

// The tool run through a shell line (limits) with its standard output going to ausgabe.
Ergebnis shellStarten(const std::string& vorher, const std::vector<std::string>& argumente, const fs::path& ausgabe) {
    std::vector<std::string> alle{"/bin/sh", "-c", vorher + "; exec \"$@\"", "sh", UMW_BATCH};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    return programmStarten(std::move(alle), ausgabe.string());
}

// A tiny file system of its own that is full: where the machine lets the test mount one.
class VollerDatentraeger {
public:
    explicit VollerDatentraeger(const fs::path& ort) : ort_(ort) {
        fs::create_directories(ort_);
        if (::mount("tmpfs", ort_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            grund_ = std::string("tmpfs lässt sich nicht einhängen (") + std::strerror(errno) + ")";
            return;
        }
        eingehaengt_ = true;
    }
    ~VollerDatentraeger() {
        if (eingehaengt_) ::umount2(ort_.c_str(), MNT_DETACH);
    }
    bool da() const { return eingehaengt_; }
    const std::string& grund() const { return grund_; }
    // Fills what is left, so the next write of more than a few bytes fails.
    void fuellen() const {
        std::ofstream f(ort_ / "fueller", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && f; ++i) f << block << std::flush;
    }

private:
    fs::path ort_;
    bool eingehaengt_ = false;
    std::string grund_;
};

std::vector<std::string> namen(const fs::path& dir) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

const std::string KATALOG =
    "#column-units:-\tdeg\tdeg\tdeg\tdeg\t-\tAU\t-\n#column-types:x\nName\tM\tomega\tOmega\ti\te\ta\tEpoch\n--\n"
    "Ceres\t60.08\t73.43\t80.26\t10.59\t0.0785\t2.7663\t2022-08-09\n";

}  // namespace

// A write that fails on a full disk leaves the previous file as it was, no temporary behind,
// and ends with status 2 and the reason in German; before, small pictures were replaced by
// empty files and reported as written.
TEST(BatchAusgabe, VollerDatentraegerLaesstVorigeDateienStehen) {
    const fs::path dir = ordner(), voll = dir / "voll";
    VollerDatentraeger platte(voll);
    if (!platte.da()) GTEST_SKIP() << platte.grund();
    const std::string katalog = (dir / "kp.txt").string();
    schreiben(katalog, KATALOG);
    schreiben(voll / "b.png", "altes Bild");
    schreiben(voll / "f000.png", "altes Filmbild");
    schreiben(voll / "k.umc", "alte Simulation");
    platte.fuellen();
    const std::vector<std::string> vorher = namen(voll);
    struct Fall {
        std::vector<std::string> argumente;
        const char* datei;
        const char* inhalt;
    };
    const std::string s = skript("kreisbahn.umw");
    const Fall faelle[] = {
        {{"bild", s, "--groesse", "320x200", "--ausgabe", (voll / "b.png").string()}, "b.png", "altes Bild"},
        {{"bild", s, "--groesse", "320x200", "--ausgabe", (voll / "b.jpg").string()}, "b.png", "altes Bild"},
        {{"film", s, "--groesse", "320x200", "--alle", "3600", "--bis", "3600", "--ausgabe",
          (voll / "f%03d.png").string()},
         "f000.png",
         "altes Filmbild"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--umc", (voll / "k.umc").string()}, "k.umc",
         "alte Simulation"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front() + " " + f.argumente.back());
        const Ergebnis e = starten(f.argumente);
        EXPECT_EQ(e.status, 2) << e.fehler;
        EXPECT_TRUE(enthaelt(e.fehler, "konnte nicht geschrieben werden: Datenträger voll")) << e.fehler;
        EXPECT_FALSE(enthaelt(e.aus, "geschrieben (")) << e.aus;
        EXPECT_EQ(lesen(voll / f.datei), f.inhalt);
        EXPECT_EQ(namen(voll), vorher) << "no temporary file left behind";
    }
    // A table goes to standard output: a full disk there is said with its reason.
    const Ergebnis t = shellStarten(":", {"tabelle", s, "--alle", "3600", "--bis", "360000"}, voll / "t.csv");
    EXPECT_EQ(t.status, 2);
    EXPECT_TRUE(enthaelt(t.fehler, "Die Ausgabe ließ sich nicht schreiben: Datenträger voll")) << t.fehler;
}

// Pipes and devices are never replaced by a file, neither directly nor behind a link.
TEST(BatchAusgabe, FifosUndGeraeteWerdenNichtErsetzt) {
    const fs::path dir = ordner();
    ASSERT_EQ(::mkfifo((dir / "rohr.png").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "f001.png").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "rohr.umc").c_str(), 0644), 0);
    // A device of the test's own (never /dev/null: a faulty writer would replace it for everyone),
    // behind a link; without the right to make one, a link to the pipe.
    const bool geraet = ::mknod((dir / "geraet").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    fs::create_symlink(geraet ? dir / "geraet" : dir / "rohr.png", dir / "null.png");
    schreiben(dir / "kp.txt", KATALOG);
    const std::string s = skript("kreisbahn.umw");
    const std::vector<std::vector<std::string>> faelle = {
        {"bild", s, "--groesse", "64x48", "--ausgabe", (dir / "rohr.png").string()},
        {"bild", s, "--groesse", "64x48", "--ausgabe", (dir / "null.png").string()},
        {"film", s, "--groesse", "64x48", "--alle", "3600", "--bis", "7200", "--ausgabe", (dir / "f%03d.png").string()},
        {"katalog", (dir / "kp.txt").string(), "--art", "kleinplaneten", "--umc", (dir / "rohr.umc").string()},
        {"uebersetzen", s, "--umc", (dir / "rohr.umc").string()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.front() + " " + f.back());
        const Ergebnis e = starten(f);
        EXPECT_EQ(e.status, 2) << e.fehler;
        EXPECT_TRUE(enthaelt(e.fehler, "ist keine gewöhnliche Datei")) << e.fehler;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "rohr.png"));
    EXPECT_TRUE(fs::is_fifo(dir / "f001.png"));
    EXPECT_TRUE(fs::is_fifo(dir / "rohr.umc"));
    if (geraet) {
        EXPECT_TRUE(fs::is_character_file(dir / "geraet"));
    }
    // the film's first picture was not written either: the targets are checked before the run
    EXPECT_FALSE(fs::exists(dir / "f000.png"));
}

// Memory that runs out ends every subcommand with the German message and status 3; tabelle used
// to end with an uncaught std::bad_alloc.
TEST(BatchAusgabe, KeinSpeicherInJedemUnterbefehl) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ein Sanitizer reserviert mehr Adressraum, als die Grenze hier erlaubt";
#endif
    const fs::path dir = ordner();
    schreiben(dir / "gross.umw", zuGrosserLauf());
    const std::string g = (dir / "gross.umw").string();
    for (const auto& a : std::vector<std::vector<std::string>>{{"tabelle", g, "--alle", "1", "--bis", "2"},
                                                                {"simulieren", g, "--bis", "2"}}) {
        SCOPED_TRACE(a.front());
        const Ergebnis e = shellStarten("ulimit -v 120000", a, dir / "aus.txt");
        if (e.status == 127) GTEST_SKIP() << "unter dieser Grenze lädt das Programm nicht: " << e.fehler;
        EXPECT_EQ(e.status, 3) << e.fehler;
        EXPECT_TRUE(enthaelt(e.fehler, "Kein freier Arbeitsspeicher")) << e.fehler;
        EXPECT_FALSE(enthaelt(e.fehler, "std::bad_alloc")) << e.fehler;
    }
}

// tabelle and film check the whole run before it starts, as simulieren does: a tiny step over
// many rows or pictures is refused at once instead of running for most of an hour.
TEST(BatchAusgabe, GanzerLaufWirdVorDemStartGeprueft) {
    const fs::path dir = ordner();
    schreiben(dir / "klein.umw", "ZeitIntervall, 0.00001;\nPlanet, A, 0, 0, 0, 0, 0, 0, 1;\n");
    schreiben(dir / "tage.umw",
              "Einheiten, Tag, 86400, m, 1, m/s, 1;\nZeitIntervall, 0.0000002;\nPlanet, A, 0, 0, 0, 0, 0, 0, 1;\n");
    const std::string k = (dir / "klein.umw").string(), t = (dir / "tage.umw").string();
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<const char*> teile;
    };
    const Fall faelle[] = {
        {{"tabelle", k, "--alle", "999", "--bis", "99900"},
         {"9.990.000.000 Zeitschritte von 1e-05 s", "also ein Lauf über 1000 s",
          "„ZeitIntervall“ von mindestens 0.000999 s"}},
        {{"film", k, "--alle", "999", "--bis", "99900", "--groesse", "64x48", "--ausgabe",
          (dir / "f%03d.png").string()},
         {"9.990.000.000 Zeitschritte"}},
        // the fitting step in the script's own unit, and a count beyond any digits said as a power
        {{"simulieren", t, "--bis", "1e20"},
         {"etwa 5,8 · 10^21 Zeitschritte von 2e-07 Zeiteinheiten des Skripts (je 86400 s)",
          "größte „ZeitIntervall“, 1157.41 Zeiteinheiten des Skripts"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.front());
        const Ergebnis e = starten(f.argumente);
        EXPECT_EQ(e.status, 2) << e.fehler;
        for (const char* teil : f.teile) EXPECT_TRUE(enthaelt(e.fehler, teil)) << e.fehler;
        EXPECT_FALSE(enthaelt(e.fehler, "inf")) << e.fehler;
        EXPECT_FALSE(enthaelt(e.aus, "Zeit (s)")) << "no row before the refusal";
    }
    EXPECT_FALSE(fs::exists(dir / "f000.png"));
}

// A --bis behind the start without --zurueck stays at 0 in every subcommand: film writes the
// picture of the start only, tabelle the rows of the start, as simulieren lists the start. With
// --zurueck a later --bis is refused by all alike.
TEST(BatchAusgabe, BisHinterDemStartBleibtBeiNull) {
    const fs::path dir = ordner();
    const Ergebnis f = starten({"film", skript("kreisbahn.umw"), "--alle", "3600", "--bis", "-7200", "--groesse",
                                "64x48", "--ausgabe", (dir / "f%03d.png").string()});
    EXPECT_EQ(f.status, 0) << f.fehler;
    EXPECT_TRUE(enthaelt(f.aus, "1 Bilder geschrieben")) << f.aus;
    EXPECT_TRUE(fs::exists(dir / "f000.png"));
    EXPECT_FALSE(fs::exists(dir / "f001.png"));
    // Far behind the start is still the one picture, not a film too long to make.
    const Ergebnis weit = starten({"film", skript("kreisbahn.umw"), "--alle", "1", "--bis", "-1e10", "--groesse",
                                   "64x48", "--ausgabe", (dir / "w%03d.png").string()});
    EXPECT_EQ(weit.status, 0) << weit.fehler;
    EXPECT_TRUE(enthaelt(weit.aus, "1 Bilder geschrieben")) << weit.aus;
    const Ergebnis s = starten({"simulieren", skript("kreisbahn.umw"), "--bis", "-7200"});
    EXPECT_EQ(s.status, 0) << s.fehler;
    const std::vector<double> welt = zahlen(koerperZellen(s, "Welt"));
    ASSERT_FALSE(welt.empty());
    EXPECT_DOUBLE_EQ(welt[0], 149597870691.0);

    const Ergebnis t = starten({"tabelle", skript("kreisbahn.umw"), "--alle", "3600", "--bis", "-7200"});
    EXPECT_EQ(t.status, 0) << t.fehler;
    ASSERT_EQ(t.zeilen.size(), 3u) << t.aus;  // the header and the two bodies at 0
    const char trenner = enthaelt(t.zeilen[0], ";") ? ';' : ',';  // by the locale
    for (std::size_t i = 1; i < t.zeilen.size(); ++i) {
        const std::vector<std::string> z = zerlegen(t.zeilen[i], trenner);
        ASSERT_GT(z.size(), 3u);
        EXPECT_EQ(z[0], "0");
        if (z[2] == "Welt") {
            EXPECT_EQ(z[3], "149597870691");
        }
    }

    for (const char* befehl : {"simulieren", "film", "tabelle"}) {
        SCOPED_TRACE(befehl);
        std::vector<std::string> a{befehl, skript("kreisbahn.umw"), "--zurueck", "--bis", "7200"};
        if (std::string(befehl) != "simulieren") a.insert(a.end(), {"--alle", "3600"});
        if (std::string(befehl) == "film") a.insert(a.end(), {"--ausgabe", (dir / "z%03d.png").string()});
        const Ergebnis z = starten(a);
        EXPECT_EQ(z.status, 2);
        EXPECT_TRUE(enthaelt(z.fehler, "Mit --zurueck läuft die Zeit rückwärts: --bis muss 0 oder negativ sein."))
            << z.fehler;
    }
}

// A catalogue with its header and not one data line makes no simulation.
TEST(BatchAusgabe, KatalogOhneDatenzeile) {
    const fs::path dir = ordner();
    const std::string leer = KATALOG.substr(0, KATALOG.find("Ceres"));
    schreiben(dir / "leer.txt", leer);
    schreiben(dir / "eod.txt", leer + "[EOD]\nCeres\t60.08\t73.43\t80.26\t10.59\t0.0785\t2.7663\t2022-08-09\n");
    for (const char* name : {"leer.txt", "eod.txt"}) {
        SCOPED_TRACE(name);
        const Ergebnis e = starten({"katalog", (dir / name).string(), "--art", "kleinplaneten", "--umc",
                                    (dir / "k.umc").string()});
        EXPECT_EQ(e.status, 1) << e.fehler;
        EXPECT_TRUE(enthaelt(e.fehler, "keine Datenzeile")) << e.fehler;
        EXPECT_FALSE(fs::exists(dir / "k.umc"));
    }
}
