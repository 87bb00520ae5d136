/*
 * Runs the batch program as a child process and checks its exit status, its standard output split
 * into lines and its error text for each subcommand: simulieren, uebersetzen and katalog. The
 * status codes come out as 0 for success, 1 when script commands or catalogue lines were faulty, 2
 * for a refused call or unwritable output, and 3 for memory that runs out or a state that stops
 * being finite. Most tests read the listing through koerperZellen, which picks one body's row, and
 * zahlen, which turns its cells into numbers. Each test that writes files gets its own folder from
 * ordner(), so tests do not see each other's outputs.
 */
#include "BatchHilfen.h"

using namespace umw::batchtest;

// Each bad call must end with status 2, name its reason in German on the error stream and print
// nothing at all on standard output.
TEST(BatchAufruf, FehlerhafteAufrufeMeldenDeutschMitStatus2) {
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    const std::string kreis = skript("kreisbahn.umw");
    const Fall faelle[] = {
        {{}, "Kein Befehl"},
        {{"rechnen", kreis}, "Unbekannter Befehl „rechnen“"},
        {{"simulieren"}, "erwartet eine Skriptdatei"},
        {{"simulieren", kreis, "--bis"}, "--bis erwartet einen Wert"},
        {{"simulieren", kreis, "--bis", "1e3x"}, "--bis erwartet eine Zeit in Sekunden"},
        {{"simulieren", kreis, "--bis", "nan"}, "--bis erwartet eine Zeit in Sekunden"},
        {{"simulieren", kreis, "--zurueck", "--bis", "60"}, "--bis muss 0 oder negativ sein"},
        {{"simulieren", kreis, kreis}, "Nur eine Datei"},
        {{"uebersetzen", kreis, "--bis", "5"}, "Unbekannte Option „--bis“"},
        {{"uebersetzen", "x.umc"}, "keine übersetzte Simulation"},
        {{"simulieren", skript("gibtsnicht.umw")}, "lässt sich nicht öffnen"},
        {{"uebersetzen", skript("gibtsnicht.umw")}, "lässt sich nicht öffnen"},
        {{"simulieren", skript("gibtsnicht.umc")}, "lässt sich nicht öffnen"},
        {{"simulieren", kreis, "--konfiguration", skript("gibtsnicht.ini")},
         "Konfigurationsdatei lässt sich nicht öffnen oder lesen"},
    };
    // The expected text is given as the failure note for the status check, so a wrong status still
    // shows which case broke.
    for (const auto& f : faelle) {
        const Ergebnis e = starten(f.argumente);
        EXPECT_EQ(e.status, 2) << f.meldung;
        EXPECT_TRUE(enthaelt(e.fehler, f.meldung)) << e.fehler;
        EXPECT_TRUE(e.aus.empty()) << e.aus;
    }

    // Help is the one call here that ends with 0; its text must show the usage line and the
    // meaning of status 1.
    const Ergebnis h = starten({"--hilfe"});
    EXPECT_EQ(h.status, 0);
    EXPECT_TRUE(enthaelt(h.aus, "umlaufrechenwerk-batch simulieren")) << h.aus;
    EXPECT_TRUE(enthaelt(h.aus, "1  ein Befehl des Skripts war fehlerhaft")) << h.aus;
}

// Output that cannot be written is a failure, not an empty success.
TEST(BatchAufruf, VolleAusgabeIstEinFehler) {
    // /dev/full accepts the open but fails every write with ENOSPC, which is how a full disk is
    // simulated here.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path dir = ordner();
    // The program is spawned directly so that descriptor 1 can be opened on /dev/full and
    // descriptor 2 on a file that is read back afterwards.
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/full", O_WRONLY, 0);
    const std::string fehler = (dir / "stderr").string();
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> alle{UMW_BATCH, "simulieren", skript("kreisbahn.umw"), "--bis", "3600"};
    std::vector<char*> argv;
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The test's own environment is passed on unchanged through environ.
    ASSERT_EQ(posix_spawn(&pid, UMW_BATCH, &aktionen, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&aktionen);
    int st = 0;
    waitpid(pid, &st, 0);
    // Without this check a child killed by a signal would give a meaningless WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 2);
    EXPECT_TRUE(enthaelt(lesen(fehler), "Die Ausgabe ließ sich nicht schreiben: Datenträger voll")) << lesen(fehler);
}

// A run that could not end in any reasonable time is refused with the step that would do it.
TEST(BatchSimulieren, EndloserLaufWirdAbgelehnt) {
    // With the script's step of 3600 s, 1e15 s needs 1e15 / 3600 ≈ 277,777,777,778 steps; against
    // the limit of 100,000,000 steps the smallest step that would fit is 1e15 / 1e8 = 1e7 s, which
    // the message must state.
    const Ergebnis e = starten({"simulieren", skript("kreisbahn.umw"), "--bis", "1e15"});
    EXPECT_EQ(e.status, 2);
    EXPECT_TRUE(enthaelt(e.fehler, "277.777.777.778 Zeitschritte von 3600 s; erlaubt sind höchstens 100.000.000"))
        << e.fehler;
    EXPECT_TRUE(enthaelt(e.fehler, "„ZeitIntervall“ von mindestens 1e+07 s")) << e.fehler;
    // At 1e20 s even the largest allowed step is too small, so the message changes to its "Auch
    // das größte" form.
    const Ergebnis riesig = starten({"simulieren", skript("kreisbahn.umw"), "--bis", "1e20"});
    EXPECT_EQ(riesig.status, 2);
    EXPECT_TRUE(enthaelt(riesig.fehler, "Auch das größte „ZeitIntervall“")) << riesig.fehler;
    // A "Pause" before the target ends the run early: that run is short.
    const Ergebnis pause = starten({"simulieren", skript("pause.umw"), "--bis", "1e20"});
    EXPECT_EQ(pause.status, 0) << pause.fehler;
}

TEST(BatchUebersetzen, FehlerzeilenZusammenfassungUndStatus) {
    // Faulty commands fail the call, although their lines and the summary are written.
    const Ergebnis e = starten({"uebersetzen", skript("fehler.umw")});
    // Faulty commands give status 1 while the per-line errors and the summary still appear on
    // standard output.
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.zeilen, (std::vector<std::string>{
                            "Zeile 0:   Planet, Sonne, 0, 0, 0, 0, 0, 0;           8 Parameter werden erwartet",
                            "Zeile 2:   Gibtsnicht, 1;           kein gültiger Befehl",
                            "===============1 Befehl(e) ohne Fehler, 2 fehlerhafte(r) Befehl(e).=================",
                        }));

    // An empty script counts two faults: the missing semicolon and the absence of any simulation
    // text.
    const Ergebnis leer = starten({"uebersetzen", skript("leer.umw")});
    EXPECT_EQ(leer.status, 1);
    ASSERT_EQ(leer.zeilen.size(), 3u);
    EXPECT_TRUE(enthaelt(leer.zeilen[0], "Semikolon fehlt"));
    EXPECT_TRUE(enthaelt(leer.zeilen[1], "Kein Simulationstext vorhanden"));
    EXPECT_TRUE(enthaelt(leer.zeilen[2], "0 Befehl(e) ohne Fehler, 2 fehlerhafte(r)"));

    // The bundled example must translate cleanly: the start script runs it.
    const Ergebnis b = starten({"uebersetzen", std::string(UMW_PROGRAMMORDNER) + "/Beispiel.umw"});
    EXPECT_EQ(b.status, 0);
    // A clean translation prints only the summary line.
    ASSERT_EQ(b.zeilen.size(), 1u) << b.aus;
    EXPECT_TRUE(enthaelt(b.zeilen[0], " 0 fehlerhafte(r) Befehl(e)")) << b.aus;
}

// Ten days on a circular orbit of 1 AU: the listing shows the integrated state at that instant.
TEST(BatchSimulieren, KreisbahnNachZehnTagen) {
    // 864000 s is ten days at the script's 3600 s step.
    const Ergebnis e = starten({"simulieren", skript("kreisbahn.umw"), "--bis", "864000"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    // Nine lines: the summary, the header lines about coordinates and times, the column header and
    // the body rows.
    ASSERT_EQ(e.zeilen.size(), 9u) << e.aus;
    EXPECT_EQ(e.zeilen[1], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_EQ(e.zeilen[2], "Startzeit: 01.01.2000\t 12:00:00");
    EXPECT_EQ(e.zeilen[3], "vergangen: 10 Tag(e) \t 00:00:00");
    EXPECT_EQ(e.zeilen[4], "aktuell: 11.01.2000\t 12:00:00");
    // The J2000 epoch 2451545.0 plus ten days gives 2451555.0.
    EXPECT_EQ(e.zeilen[5], "Jul. Datum UTC:\t2451555.000000");
    EXPECT_EQ(e.zeilen[6], "Name\tX (m)\tY (m)\tZ (m)\tVx (m/s)\tVy (m/s)\tVz (m/s)\tMasse (kg)");

    const std::vector<double> w = zahlen(koerperZellen(e, "Welt"));
    ASSERT_EQ(w.size(), 7u);
    // On a circular orbit the angle swept is v / r · t: 29789.0667 m/s / AE · 864000 s ≈ 0.172
    // rad, from which the expected position and velocity follow.
    const double winkel = 29789.0667 / AE * 864000;
    EXPECT_NEAR(w[0], AE * std::cos(winkel), 1e-5 * AE);
    EXPECT_NEAR(w[1], AE * std::sin(winkel), 1e-5 * AE);
    // The velocity stays tangential: (−v·sin φ, v·cos φ), within half a metre per second.
    EXPECT_NEAR(w[3], -29789.0667 * std::sin(winkel), 0.5);
    EXPECT_NEAR(w[4], 29789.0667 * std::cos(winkel), 0.5);
    // The mass is never integrated, so it must come back bit for bit.
    EXPECT_EQ(w[6], 1e10);

    // Without --bis nothing ticks: the start state.
    const Ergebnis null = starten({"simulieren", skript("kreisbahn.umw")});
    ASSERT_EQ(null.status, 0);
    EXPECT_EQ(null.zeilen[3], "vergangen: 0 Tag(e) \t 00:00:00");
    // With no --bis, every value is the start state from the script: at 1 AE on the x axis, moving
    // along y.
    EXPECT_EQ(zahlen(koerperZellen(null, "Welt")), (std::vector<double>{AE, 0, 0, 0, 29789.0667, 0, 1e10}));
}

// "Einheiten" scales the script's values, the step and the listing's columns alike.
TEST(BatchSimulieren, EinheitenDesSkripts) {
    const Ergebnis e = starten({"simulieren", skript("einheiten.umw"), "--bis", "864000"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    ASSERT_EQ(e.zeilen.size(), 9u) << e.aus;
    EXPECT_EQ(e.zeilen[3], "vergangen: 10 Tag(e) \t 00:00:00");  // ten steps of one day
    EXPECT_EQ(e.zeilen[6], "Name\tX (AE)\tY (AE)\tZ (AE)\tVx (km/s)\tVy (km/s)\tVz (km/s)\tMasse (kg)");
    const std::vector<double> w = zahlen(koerperZellen(e, "Welt"));
    ASSERT_EQ(w.size(), 7u);
    const double winkel = 29789.0667 / AE * 864000;
    // The positions are listed in AE and the velocity in km/s, so the expected values are the
    // plain cosine and sine and 29.789 times the cosine.
    EXPECT_NEAR(w[0], std::cos(winkel), 1e-4);
    EXPECT_NEAR(w[1], std::sin(winkel), 1e-4);
    EXPECT_NEAR(w[4], 29.789 * std::cos(winkel), 0.01);
    EXPECT_EQ(w[6], 1e10);
}

// Backwards from the start the integrated bodies have no states and stay where they are.
TEST(BatchSimulieren, ZurueckVorDenStart) {
    // --zurueck needs a target of 0 or below; −86400 s is one day back.
    const Ergebnis e = starten({"simulieren", skript("kreisbahn.umw"), "--zurueck", "--bis", "-86400"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    // One day before the start at 01.01.2000 12:00 is 31.12.1999 12:00.
    EXPECT_EQ(e.zeilen[4], "aktuell: 31.12.1999\t 12:00:00");
    EXPECT_EQ(zahlen(koerperZellen(e, "Welt")), (std::vector<double>{AE, 0, 0, 0, 29789.0667, 0, 1e10}));
}

// An hour of thrust, then the continuation after "WeiterNach" switches the engine off; in the
// second script only after a further continuation with 0, while the thread waits at its limit.
TEST(BatchSimulieren, RaketenmissionMitFortsetzung) {
    // Each pair names a script and how many batches it runs; each batch writes one summary line
    // before the listing.
    const std::pair<const char*, std::size_t> skripte[] = {{"rakete.umw", 2}, {"weiter_null.umw", 3}};
    for (const auto& [name, batches] : skripte) {
        const Ergebnis e = starten({"simulieren", skript(name), "--bis", "7200"});
        ASSERT_EQ(e.status, 0) << name << e.fehler;
        // Beyond the summaries and the six header lines there must be at least one body row.
        ASSERT_GT(e.zeilen.size(), batches + 6) << e.aus;
        // One summary per batch before the listing.
        for (std::size_t i = 0; i < batches; ++i)
            EXPECT_TRUE(enthaelt(e.zeilen[i], " 0 fehlerhafte(r) Befehl(e)")) << name << e.zeilen[i];
        EXPECT_EQ(e.zeilen[batches], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");
        // Two hours after the 12:00 start, for a target of 7200 s.
        EXPECT_EQ(e.zeilen[batches + 3], "aktuell: 01.01.2000\t 14:00:00");
        const std::vector<double> w = zahlen(koerperZellen(e, "Sonde"));
        ASSERT_EQ(w.size(), 7u);
        // 100 N at 3000 m/s burn 1/30 kg/s for 3600 s; without the switch-off it would be 760 kg.
        EXPECT_NEAR(w[6], 880.0, 1e-6) << name;
        // The rocket equation gives the gained x velocity: 3000 · ln(1000 / 880) ≈ 383.5 m/s.
        EXPECT_NEAR(w[3], 3000 * std::log(1000.0 / 880.0), 0.5) << name;
        // The y velocity must stay at zero, so the burn changes only the x velocity.
        EXPECT_NEAR(w[4], 0.0, 1e-9) << name;
    }
}

// A batch user learns from the status that a command was faulty; the listing is still written.
TEST(BatchSimulieren, FehlerhafteBefehleGebenStatus1) {
    const Ergebnis e = starten({"simulieren", skript("fehler.umw"), "--bis", "60"});
    // Status 1 does not suppress the listing: the Welt row is still printed.
    EXPECT_EQ(e.status, 1);
    EXPECT_TRUE(enthaelt(e.aus, "2 fehlerhafte(r) Befehl(e)")) << e.aus;
    EXPECT_FALSE(koerperZellen(e, "Welt").empty()) << e.aus;
}

TEST(BatchSimulieren, PauseHaeltVorBisAn) {
    const Ergebnis e = starten({"simulieren", skript("pause.umw"), "--bis", "86400"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    // The pause stops the run at two hours although --bis asks for a whole day.
    EXPECT_EQ(e.zeilen[3], "vergangen: 0 Tag(e) \t 02:00:00");
    EXPECT_EQ(e.zeilen[4], "aktuell: 01.01.2000\t 14:00:00");
    // The configuration's defaults: geocentric, polar, sexagesimal.
    EXPECT_EQ(e.zeilen[1], "Koordinatensystem: geozentrisch, äquatorial, Äquinoktium Jahr 2000");
    // Without a coordinates command in the script, the configuration's defaults give longitude,
    // latitude and distance columns instead of X, Y, Z.
    EXPECT_EQ(e.zeilen[6], "Name\tLänge\tBreite\tEntfernung (m)\tv Länge\tv Breite\tV (m/s)\tMasse (kg)");
}

// A script ending in "WeiterNach": the continuation finds nothing and the simulation stops.
TEST(BatchSimulieren, FortsetzungOhneBefehlHaeltAn) {
    const Ergebnis e = starten({"simulieren", skript("weiter_am_ende.umw"), "--bis", "3600"});
    EXPECT_EQ(e.status, 1);
    // Only the summaries are printed and no listing, since the simulation never starts.
    ASSERT_EQ(e.zeilen.size(), 3u) << e.aus;
    EXPECT_TRUE(enthaelt(e.zeilen[1], "Kein Simulationstext vorhanden"));
    EXPECT_TRUE(enthaelt(e.fehler, "WeiterNach")) << e.fehler;
    EXPECT_FALSE(enthaelt(e.aus, "Koordinatensystem"));

    const Ergebnis leer = starten({"simulieren", skript("leer.umw"), "--bis", "60"});
    EXPECT_EQ(leer.status, 1);
    EXPECT_FALSE(enthaelt(leer.aus, "Koordinatensystem"));
}

// The Earth seen from itself: position about zero, velocity its heliocentric one.
TEST(BatchSimulieren, GeozentrischeErdeUndKonfiguration) {
    const fs::path dir = ordner();
    // geo.ini uses CRLF line ends and helio.ini plain LF, so the configuration reader is exercised
    // with both.
    schreiben(dir / "geo.ini", "AnzeigeGeoZentrisch true\r\nAnzeigeKarthesisch true\r\nAnzeigeGenau 0\r\n");
    schreiben(dir / "helio.ini", "AnzeigeGeoZentrisch false\nAnzeigeKarthesisch true\nAnzeigeGenau 0\n");
    const Ergebnis geo =
        starten({"simulieren", skript("erde.umw"), "--bis", "3600", "--konfiguration", (dir / "geo.ini").string()});
    const Ergebnis helio =
        starten({"simulieren", skript("erde.umw"), "--bis", "3600", "--konfiguration", (dir / "helio.ini").string()});
    ASSERT_EQ(geo.status, 0) << geo.fehler;
    ASSERT_EQ(helio.status, 0) << helio.fehler;
    EXPECT_EQ(geo.zeilen[1], "Koordinatensystem: geozentrisch, äquatorial, Äquinoktium Jahr 2000");
    EXPECT_EQ(helio.zeilen[1], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");

    const std::vector<double> g = zahlen(koerperZellen(geo, "Erde"));
    const std::vector<double> h = zahlen(koerperZellen(helio, "Erde"));
    ASSERT_EQ(g.size(), 7u);
    ASSERT_EQ(h.size(), 7u);
    // Seen from the Earth itself, its position lies within 1000 m of zero.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i], 0.0, 1000.0) << i;
    // The velocity and mass cells are identical in both frames: the geocentric listing keeps the
    // Earth's heliocentric velocity.
    for (int i = 3; i < 7; ++i) EXPECT_EQ(g[i], h[i]) << i;
    const double v = std::hypot(h[3], h[4], h[5]);
    EXPECT_GT(v, 29000);
    EXPECT_LT(v, 31000);
    // The heliocentric distance is checked only loosely, as above 0.98 AE.
    EXPECT_GT(std::hypot(h[0], h[1], h[2]), 0.98 * AE);

    // The script's "Koordinaten" comes after the configuration and wins.
    const Ergebnis kreis =
        starten({"simulieren", skript("kreisbahn.umw"), "--konfiguration", (dir / "geo.ini").string()});
    ASSERT_EQ(kreis.status, 0);
    EXPECT_EQ(kreis.zeilen[1], "Koordinatensystem: heliozentrisch, äquatorial, Äquinoktium Jahr 2000");

    // A boolean key given the value "ja" is rejected, and the whole call ends with status 2 before
    // any listing.
    schreiben(dir / "kaputt.ini", "AnzeigeEkliptik ja\n");
    const Ergebnis k = starten({"simulieren", skript("erde.umw"), "--konfiguration", (dir / "kaputt.ini").string()});
    EXPECT_EQ(k.status, 2);
    EXPECT_TRUE(
        enthaelt(k.fehler, "Fehler in Konfigurationsdatei\nAnzeigeEkliptik: Wert darf nur true oder false sein"))
        << k.fehler;
    EXPECT_TRUE(k.aus.empty());
}

// The translated simulation written by uebersetzen --umc runs like its script.
TEST(BatchUmc, SpeichernOeffnenUndLaufen) {
    const fs::path dir = ordner();
    const std::string umc = (dir / "kreis.umc").string();
    // --umc writes the translated simulation to a file instead of running it.
    const Ergebnis u = starten({"uebersetzen", skript("kreisbahn.umw"), "--umc", umc});
    ASSERT_EQ(u.status, 0) << u.fehler;
    ASSERT_TRUE(fs::exists(umc));

    // The configuration's step gives way to the one the file keeps (the script's 3600 s).
    schreiben(dir / "helio.ini",
              "ZeitIntervall 3600\nAnzeigeGeoZentrisch false\nAnzeigeKarthesisch true\nAnzeigeGenau 0\n");
    const Ergebnis s = starten({"simulieren", umc, "--bis", "864000", "--konfiguration", (dir / "helio.ini").string()});
    ASSERT_EQ(s.status, 0) << s.fehler;
    EXPECT_EQ(s.zeilen[2], "vergangen: 10 Tag(e) \t 00:00:00");
    const std::vector<double> w = zahlen(koerperZellen(s, "Welt"));
    ASSERT_EQ(w.size(), 7u);
    // The file keeps the script's integrator and step.
    const double winkel = 29789.0667 / AE * 864000;
    EXPECT_NEAR(w[0], AE * std::cos(winkel), 1e-3 * AE);
    EXPECT_NEAR(w[1], AE * std::sin(winkel), 1e-3 * AE);
    EXPECT_FALSE(koerperZellen(s, "Sonne").empty());

    // A failed translation writes nothing.
    const std::string keine = (dir / "leer.umc").string();
    // A script that fails to translate gives status 1 and leaves no .umc file at all, not even an
    // empty one.
    EXPECT_EQ(starten({"uebersetzen", skript("leer.umw"), "--umc", keine}).status, 1);
    EXPECT_FALSE(fs::exists(keine));

    // An empty file is as damaged as a cut one.
    schreiben(dir / "null.umc", "");
    // A zero-byte .umc is refused with status 2 and the damaged-or-incomplete message, and prints
    // nothing.
    const Ergebnis n = starten({"simulieren", (dir / "null.umc").string()});
    EXPECT_EQ(n.status, 2);
    EXPECT_TRUE(enthaelt(n.fehler, "ist beschädigt oder unvollständig")) << n.fehler;
    EXPECT_TRUE(n.aus.empty()) << n.aus;

    schreiben(dir / "kaputt.umc", "kein Archiv");
    const Ergebnis k = starten({"simulieren", (dir / "kaputt.umc").string()});
    EXPECT_EQ(k.status, 2);
    EXPECT_FALSE(k.fehler.empty());
    EXPECT_TRUE(k.aus.empty());

    // The script itself is never overwritten.
    fs::copy_file(skript("kreisbahn.umw"), dir / "selbst.umw");
    const std::string vorher = lesen(dir / "selbst.umw");
    // "dir/./selbst.umw" names the script itself in another spelling; the target must be
    // recognised as the same file, refused with 2, and the script left byte for byte as it was.
    const Ergebnis selbst =
        starten({"uebersetzen", (dir / "selbst.umw").string(), "--umc", (dir / "." / "selbst.umw").string()});
    EXPECT_EQ(selbst.status, 2);
    EXPECT_EQ(lesen(dir / "selbst.umw"), vorher);

    // The target's folder does not exist, so the write fails with status 2 and a reason.
    const Ergebnis nichtSchreibbar =
        starten({"uebersetzen", skript("kreisbahn.umw"), "--umc", (dir / "fehlt" / "x.umc").string()});
    EXPECT_EQ(nichtSchreibbar.status, 2);
    EXPECT_FALSE(nichtSchreibbar.fehler.empty());
}

// States for ten thousand bodies at a hundred thousand each do not fit into any memory: the run is
// cut short with the German message instead of the program being killed while it fills them.
TEST(BatchSimulieren, ZuGrosserLaufMeldetFehlendenSpeicher) {
    const fs::path dir = ordner();
    schreiben(dir / "gross.umw", zuGrosserLauf());
    const Ergebnis e = starten({"simulieren", (dir / "gross.umw").string(), "--bis", "10"});
    // Running out of memory gives status 3, yet K9999, the last of the ten thousand bodies, is
    // still listed.
    EXPECT_EQ(e.status, 3);
    EXPECT_TRUE(enthaelt(e.fehler, "Kein freier Arbeitsspeicher")) << e.fehler;
    EXPECT_FALSE(koerperZellen(e, "K9999").empty()) << "the listing is still written";
}

namespace {

// The header a catalogue needs: a units line, a types line, the column names and a "--" line
// before the data.
const std::string KLEINPLANETEN_KOPF =
    "#column-units:-\tdeg\tdeg\tdeg\tdeg\t-\tAU\t-\n#column-types:x\nName\tM\tomega\tOmega\ti\te\ta\tEpoch\n--\n";
const std::string CERES = "Ceres\t60.08\t73.43\t80.26\t10.59\t0.0785\t2.7663\t2022-08-09\n";

}  // namespace

TEST(BatchKatalog, KatalogWirdUebersetzteSimulation) {
    const fs::path dir = ordner();
    const std::string katalog = (dir / "kp.txt").string(), umc = (dir / "kp.umc").string();
    schreiben(katalog, KLEINPLANETEN_KOPF + CERES + "Kaputt\t1\t2\t3\t4\t1.5\t2\t2022-08-09\n" +
                           "Pallas\t40.6\t310.4\t172.9\t34.9\t0.2305\t2.7704\t2022-08-09\n[EOD]\nx\n");
    const Ergebnis e = starten({"katalog", katalog, "--art", "kleinplaneten", "--umc", umc});
    // One faulty line gives status 1, yet the two good bodies are still written to the .umc file.
    EXPECT_EQ(e.status, 1) << e.fehler;
    EXPECT_EQ(e.aus, "gelesen: 3\nimportiert: 2\nfehlerhaft: 1\n");
    EXPECT_TRUE(enthaelt(e.fehler, "Zeile 6 Exzentrizität: ")) << e.fehler;
    // The file is a translated simulation: its bodies run and are listed.
    const Ergebnis s = starten({"simulieren", umc, "--bis", "86400"});
    EXPECT_EQ(s.status, 0) << s.fehler;
    EXPECT_EQ(koerperZellen(s, "Ceres").size(), koerperZellen(s, "Pallas").size());
    EXPECT_FALSE(koerperZellen(s, "Ceres").empty()) << s.aus;
    EXPECT_TRUE(koerperZellen(s, "Kaputt").empty());

    // Every line imported: 0; by hand a column by number and by name.
    schreiben(katalog, KLEINPLANETEN_KOPF + CERES);
    // --spalte maps a parameter to a column either by its number or by its name; with every line
    // imported the status is 0.
    EXPECT_EQ(starten({"katalog", katalog, "--art", "kleinplaneten", "--spalte", "Name=1", "--spalte", "a=a", "--umc",
                       umc})
                  .status,
              0);
}

// A catalogue with a long column list: the .umc holds the list once, not once per star, and opens.
TEST(BatchKatalog, LangeSpaltenlisteEinmalInDerUmc) {
    const fs::path dir = ordner();
    const std::string katalog = (dir / "lang.txt").string(), umc = (dir / "lang.umc").string();
    // 4 named columns plus 296 more, each with a 150-character unit and name: about 296 · 151 ≈ 45
    // kB of units plus about 47 kB of names.
    std::string einheiten = "deg\tdeg\tmag\t-", namen = "_RAJ2000\t_DEJ2000\tVmag\tname", felder;
    for (int j = 0; j < 296; ++j) {
        einheiten += "\t" + std::string(150, 'u');
        namen += "\tspalte" + std::to_string(j) + std::string(150, 'x');
        felder += "\t" + std::to_string(j % 10);
    }
    // 100 data lines, each with a short value in every extra column.
    std::string text = "#column-units:" + einheiten + "\nx\n" + namen + "\n--\n";
    for (int i = 0; i < 100; ++i)
        text +=
            std::to_string(i * 3) + "\t" + std::to_string(i % 80) + "\t5.5\tStern" + std::to_string(i) + felder + "\n";
    schreiben(katalog, text);
    const Ergebnis e = starten({"katalog", katalog, "--art", "sterne", "--parallaxe", "keine", "--umc", umc});
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus, "gelesen: 100\nimportiert: 100\nfehlerhaft: 0\n");
    // The list (about 90 kB, twice that as UTF-16) once and the 100 short lines.
    const auto groesse = fs::file_size(umc);
    // Kept once, the list stays under 400000 bytes; kept once per star, 100 copies would come to
    // about 9 MB.
    EXPECT_LT(groesse, 400000u);
    // A target of 0 only has to open and list the file, which proves the stored list can be read
    // back.
    const Ergebnis offen = starten({"simulieren", umc, "--bis", "0"});
    EXPECT_EQ(offen.status, 0) << offen.fehler;
}

TEST(BatchKatalog, ErsterFehlerSpeichertNichts) {
    const fs::path dir = ordner();
    const std::string katalog = (dir / "s.txt").string(), umc = (dir / "s.umc").string();
    schreiben(katalog,
              "#column-units:deg\tdeg\tmag\t-\tmas\nx\n_RAJ2000\t_DEJ2000\tVmag\tname\tpi\n--\n"
              "219.9\t-60.8\t-0.1\tRigil Kentaurus\t742\n1\t2\t3\tNull\t0\n3\t4\t5\tDanach\t10\n");
    const Ergebnis e = starten({"katalog", katalog, "--art", "sterne", "--parallaxe", "millibogensekunden",
                                "--erster-fehler", "--umc", umc});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.aus, "gelesen: 2\nimportiert: 1\nfehlerhaft: 1\n");
    EXPECT_TRUE(enthaelt(e.fehler, "Zeile 6 Parallaxe: ")) << e.fehler;
    EXPECT_FALSE(fs::exists(umc));
}

TEST(BatchKatalog, FehlerhafteAufrufeMitStatus2) {
    const fs::path dir = ordner();
    const std::string katalog = (dir / "k.txt").string(), umc = (dir / "k.umc").string();
    schreiben(katalog, KLEINPLANETEN_KOPF + CERES);
    const std::string leer = (dir / "leer.txt").string();
    schreiben(leer, "kein Katalog\n");
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    // Each case is a call that must be refused with status 2 before the catalogue is read; the
    // case using the catalogue's own path as --umc must leave that file untouched.
    const Fall faelle[] = {
        {{"katalog"}, "erwartet eine Katalogdatei"},
        {{"katalog", katalog, "--umc", umc}, "erwartet --art"},
        {{"katalog", katalog, "--art", "kleinplaneten"}, "erwartet --umc"},
        {{"katalog", katalog, "--art", "planeten", "--umc", umc}, "--art erwartet"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--parallaxe", "keine", "--umc", umc}, "nur für sterne"},
        {{"katalog", katalog, "--art", "sterne", "--parallaxe", "parsec", "--umc", umc}, "--parallaxe erwartet"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--spalte", "Name", "--umc", umc}, "PARAMETER=SPALTE"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--spalte", "X=1", "--umc", umc}, "Unbekannter Parameter"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--spalte", "Name=9", "--umc", umc}, "keine Spalte „9“"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--umc", katalog}, "nicht in den Katalog"},
        {{"katalog", (dir / "fehlt.txt").string(), "--art", "kometen", "--umc", umc}, "nicht öffnen oder lesen"},
        {{"katalog", leer, "--art", "kometen", "--umc", umc}, "nicht erkannt"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--umc", (dir / "fehlt" / "x.umc").string()},
         "Datei oder Ordner nicht gefunden"},
        {{"katalog", katalog, "--art", "kleinplaneten", "--umc", dir.string()}, "Pfad ist ein Ordner"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.size() > 1 ? f.argumente.back() : "katalog");
        const Ergebnis e = starten(f.argumente);
        EXPECT_EQ(e.status, 2) << e.fehler;
        EXPECT_TRUE(enthaelt(e.fehler, f.meldung)) << e.fehler;
        EXPECT_FALSE(e.fehler.empty());
        EXPECT_FALSE(enthaelt(e.aus, "gelesen:")) << "refused before the catalogue is read";
    }
    // None of the refused calls may have changed the catalogue file.
    EXPECT_EQ(lesen(katalog), KLEINPLANETEN_KOPF + CERES);
}

// A state that stops being finite (a body so close to the Sun that its pull overflows) ends the
// run with a German message naming the body, exit status 3, and a listing without NaN.
TEST(BatchSimulieren, NichtEndlicherZustandMeldetKoerperUndZeit) {
    const fs::path dir = ordner();
    // Ikarus starts 1e-160 m from the origin, the Sun, so its pull overflows; Fern is an ordinary
    // body whose row must still appear in the listing.
    schreiben(dir / "nah.umw",
              "StartDatum, 1, 1, 2000, 12, 0, 0;\nZeitZone, 0;\n"
              "KleinPlanet, Ceres, 2.77, 0.08, 10.6, 73, 80, 2451545, 1e20;\n"
              "Ephemeride, 100, 100, 10;\nZeitIntervall, 1000;\n"
              "Planet, Ikarus, 1e-160, 0, 0, 0, 0, 0, 1;\nPlanet, Fern, 1.5e11, 0, 0, 0, 29789, 0, 1;\n");
    const Ergebnis e = starten({"simulieren", (dir / "nah.umw").string(), "--bis", "5000"});
    EXPECT_EQ(e.status, 3);
    EXPECT_TRUE(enthaelt(e.fehler, "„Ikarus“")) << e.fehler;
    // The message must name the moment 12:01:40, 100 s after the 12:00 start set by StartDatum
    // with time zone 0.
    EXPECT_TRUE(enthaelt(e.fehler, "01.01.2000 12:01:40")) << e.fehler;
    EXPECT_FALSE(koerperZellen(e, "Fern").empty()) << "the listing is still written";
    // None of the listed cells may show a NaN in any spelling.
    for (const char* nan : {"nan", "NAN", "ungültig"}) EXPECT_FALSE(enthaelt(e.aus, nan)) << e.aus;
}
