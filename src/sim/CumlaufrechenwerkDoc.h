#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/AstroObject.h"
#include "model/Bogen.h"
#include "model/CHimmelsObjekt.h"
#include "model/CStern.h"
#include "model/Kalenderdatum.h"
#include "model/Konstanten.h"
#include "model/Linie.h"
#include "model/Listen.h"
#include "sim/DokumentSperre.h"
#include "sim/Fortsetzung.h"
#include "sim/Koordinatenliste.h"
#include "sim/Laufblock.h"
#include "sim/Laufvorgaben.h"
#include "sim/NamensIndex.h"
#include "sim/RechenThread.h"

namespace umw {

// How many objects of each kind a loader is about to add.
struct Objektanzahlen {
    std::size_t koerper = 0, sterne = 0, himmelsObjekte = 0, linien = 0, boegen = 0, texte = 0, spurPunkte = 0;
};

// Last run command (laufModus).
enum LaufModus : int { LAUF_KEINER = 0, LAUF_ECHTZEIT = 1, LAUF_VORWAERTS = 2, LAUF_RUECKWAERTS = 3 };

inline constexpr int TIMER_INTERVALL_MS = 50;
inline constexpr int TIMER_INTERVALL_ECHTZEIT_MS = 1000;

// The simulation: the objects the translator creates, the clock, the run settings, the
// integration thread and the timer tick. Holds no window and no timer: the window program runs
// tick() from its own timer while timerLaeuft(), with timerIntervallMs(); the batch tool and the
// tests call it directly. Everything here belongs to the user-interface thread except what the
// lock guards (the copies, the recorded states, the run block).
class CumlaufrechenwerkDoc {
public:
    CumlaufrechenwerkDoc();
    ~CumlaufrechenwerkDoc();
    CumlaufrechenwerkDoc(const CumlaufrechenwerkDoc&) = delete;
    CumlaufrechenwerkDoc& operator=(const CumlaufrechenwerkDoc&) = delete;

    // Collections. The owning lists delete their objects; the others only refer to them.
    KoerperListe koerper;              // every body, in creation order (views re-sort it)
    KoerperListe kopien;               // the integration thread's copies, in body-list order
    KoerperZeiger gezeichneteKoerper;  // the bodies for drawing and the coordinate listing
    KoerperZeiger theorieKoerper;      // "SonnenSystem" bodies except the Sun: the perturbers
    KoerperZeiger elementKoerper;      // minor planets, comets, Earth satellites
    Besitzliste<AstroObject> spurPunkte;
    Besitzliste<CStern> sterne;
    Besitzliste<CHimmelsObjekt> himmelsObjekte;
    Besitzliste<Linie> linien;
    Besitzliste<Bogen> boegen;
    Besitzliste<AstroObject> texte;
    std::vector<AstroObject*> beschriftungen;  // every object a camera command may name

    // Settings and clock (times in s after startDatum).
    double zeitSchritt = vorgabe::ZEIT_SCHRITT;   // shown time per tick; negative runs backwards
    double schrittweite = vorgabe::SCHRITTWEITE;  // remembered step for the run commands
    double laufzeit = 0;
    double pauseZeit = KEINE_ZEIT;
    double weiterZeit = KEINE_ZEIT;  // the next script batch is translated here
    double weiterSumme = 0;
    int spurIntervall = vorgabe::SPUR_INTERVALL;  // ticks between two trace recordings
    int spurZaehler = 0;
    bool karthesisch = vorgabe::KARTHESISCH;
    bool laeuft = false;  // the simulation timer runs
    int laufModus = LAUF_KEINER;
    bool uebersetzt = false;
    double motorGasGeschwindigkeit = vorgabe::MOTOR_GAS_GESCHWINDIGKEIT;
    double zeitEinheit = vorgabe::EINHEIT_FAKTOR, laengenEinheit = vorgabe::EINHEIT_FAKTOR,
           geschwEinheit = vorgabe::EINHEIT_FAKTOR;
    std::string zeitEinheitName = vorgabe::ZEIT_EINHEIT, laengenEinheitName = vorgabe::LAENGEN_EINHEIT,
                geschwEinheitName = vorgabe::GESCHW_EINHEIT;
    int verfahren = vorgabe::VERFAHREN;  // 1 Euler, 2 Runge-Kutta
    Kalenderdatum startDatum{};
    Kalenderdatum lokalDatum{};
    Kalenderdatum weltDatum{};  // theories and element orbits are evaluated at its JD
    int zeitZone = vorgabe::ZEIT_ZONE;
    // The zone a translation starts in and "now" is shown in: the system's zone at start-up
    // (the window sets it) or the one the options fix ("ZeitZoneFest", "ZeitZone").
    int zeitZoneVorgabe = vorgabe::ZEIT_ZONE;
    bool zeitZoneFest = false;
    // Night side of textured bodies in percent of the map's brightness ("NachtseitenHelligkeit");
    // 34 is what the material's fixed emission (0.2) and ambient light (0.2 x 0.7) gave.
    int nachtseitenHelligkeit = 34;
    double standPunktLaenge = vorgabe::STANDPUNKT_LAENGE;  // degrees
    double standPunktBreite = vorgabe::STANDPUNKT_BREITE;
    bool heliozentrisch = vorgabe::HELIOZENTRISCH;
    // What an observer in horizon mode sees: annual and diurnal aberration, refraction by the air.
    bool aberration = true, refraktion = true;
    int punkteJeLauf = vorgabe::PUNKTE_JE_LAUF;
    double rechenschritt = vorgabe::RECHENSCHRITT;
    int rechenschritteJePunkt = vorgabe::RECHENSCHRITTE_JE_PUNKT;
    bool beschaeftigt = false;  // a settings dialog is open: ticks do nothing
    // "Stop" translates again at once (the window program's option "Simulation ständig anzeigen").
    bool nachStopUebersetzen = false;
    // How the output and properties windows show coordinates (configuration, "Koordinaten").
    ListenEinstellungen listenEinstellungen;
    // For runs without a display (batch tool): ticks leave the bodies on theory or element orbits
    // where they are unless somebody reads them in the tick (a trace point, a pause or a
    // continuation is due); bahnKoerperNachholen places them before any other read. Positions
    // and velocities come out as if every tick had placed them.
    bool bahnKoerperBeiBedarf = false;

    DokumentSperre& sperre() { return sperre_; }

    // Adding objects goes through these, so that every list referring to an object follows. A body
    // joins the drawn-body list, the theory list (placed by a theory, not the Sun) or the element
    // list (placed by elements) and the label list; stars, deep-sky objects, texts and (from files)
    // trace points join the label list. Bodies, texts and trace points take the shown instant as
    // their date. A body added while a run is under way gets no thread copy: the thread integrates
    // the copies it started with. All or nothing: false (the object is gone) when memory ran out.
    [[nodiscard]] bool koerperHinzufuegen(std::unique_ptr<massekoerper> k);
    [[nodiscard]] bool sternHinzufuegen(std::unique_ptr<CStern> s);
    [[nodiscard]] bool himmelsObjektHinzufuegen(std::unique_ptr<CHimmelsObjekt> h);
    [[nodiscard]] bool linieHinzufuegen(std::unique_ptr<Linie> l);
    [[nodiscard]] bool bogenHinzufuegen(std::unique_ptr<Bogen> b);
    [[nodiscard]] bool textHinzufuegen(std::unique_ptr<AstroObject> t);
    [[nodiscard]] bool spurPunktHinzufuegen(std::unique_ptr<AstroObject> p);
    // Room for that many more objects in every list they join, so that the adds after it cannot
    // fail (for a loader that adds all or nothing). False when memory ran out.
    [[nodiscard]] bool platzSchaffen(const Objektanzahlen& n);

    // Lookups by name: exact and case-sensitive; of several objects of one name the last added counts.
    // May throw std::bad_alloc.
    massekoerper* koerperNamens(const std::string& name) const { return koerperIndex_.finden(koerper, name); }
    CStern* sternNamens(const std::string& name) const { return sternIndex_.finden(sterne, name); }
    CHimmelsObjekt* himmelsObjektNamens(const std::string& name) const {
        return himmelsObjektIndex_.finden(himmelsObjekte, name);
    }

    // The translator for run commands on an untranslated document and for "WeiterNach"
    // continuations; not owned. Without one those simply fail.
    void uebersetzerSetzen(Uebersetzer* u) { uebersetzer_ = u; }

    // The values a translation starts from (called by the translator before every translation).
    void uebersetzungsVorgabenSetzen();
    // The start-up zone (the system's or the fixed one): translations start in it, and the
    // shown zone becomes it now, the universal instant kept.
    void startZoneSetzen(int zone);
    // lokalDatum and weltDatum for the current laufzeit.
    void datenBerechnen();
    // "Zeit eingeben...": the shown time jumps to the local date.
    void zeitSetzen(const Kalenderdatum& lokal, int zone);
    // "Rechenschrittweite eingeben...": the magnitude, keeping the direction of zeitSchritt.
    void rechenschrittweiteSetzen(double betrag);

    // Copies the bodies for the integration thread and starts it. False when a run is already
    // prepared (a second call would duplicate every copy).
    bool laufVorbereiten();
    // Stops the thread, deletes every object and resets the clock.
    void laufBeenden();
    void inhaltLoeschen() { laufBeenden(); }
    // "Stop" without the re-translation: empty, timer off, nothing translated.
    void fuerUebersetzungLeeren();

    // State of the integration thread.
    double rechenZeit();
    bool rechnetNoch();
    // Blocks until the thread has integrated up to t, waits at its limit or has ended (true when
    // t was reached), at most hoechstens seconds. For callers without a timer (batch runs, tests)
    // instead of polling; the caller must not hold the lock.
    bool aufRechenzeitWarten(double t, double hoechstens = 3600);
    // Moves the limit at which the thread waits (after a script batch set a new weiterZeit).
    void rechenGrenzeSetzen(double grenze);
    bool threadExistiert() const { return rechenThread_.existiert(); }
    // For the "Berechne Ephemeride..." bar; readable without the lock.
    int fortschritt() const { return rechenThread_.intervalleFertig(); }
    int fortschrittGesamt() const { return rechenThread_.intervalleGesamt(); }
    // Non-empty when the thread had to give up or the run was cut to the memory (out of memory).
    std::string rechenFehler() const;

    // One timer tick; true when the views should redraw.
    bool tick();
    // Places the theory and element bodies for the last update that left them out.
    void bahnKoerperNachholen();
    // The two halves of a tick.
    void zeitVorruecken();
    bool zustandAktualisieren();

    // Run commands of the "Planeten" menu. False when nothing happened (translation failed,
    // or a single step while the timer runs).
    bool vorwaerts();
    bool zurueck();
    bool vorwaertsEchtzeit();
    bool schrittVor();
    bool schrittZurueck();
    void stop();
    // The message to show when there is nothing to negate.
    std::optional<std::string> impulseNegieren();

    bool timerLaeuft() const { return laeuft; }
    int timerIntervallMs() const { return timerIntervall_; }

private:
    bool uebersetzenFallsNoetig();
    bool laufen(int modus, double richtung);
    bool einzelschritt(double richtung);
    void standardsZuruecksetzen();
    // The instant of one state update and the step its velocities divide by.
    struct Aktualisierung {
        Kalenderdatum welt{};
        double dt = 0;
        int zone = 0;
    };
    void bahnKoerperSetzen(const Aktualisierung& a);
    void bahnKoerperOrteNachholen();
    void datieren(AstroObject& o) const;

    NamensIndex<massekoerper> koerperIndex_;
    NamensIndex<CStern> sternIndex_;
    NamensIndex<CHimmelsObjekt> himmelsObjektIndex_;

    DokumentSperre sperre_;
    Laufblock lauf_;
    Uebersetzer* uebersetzer_ = nullptr;
    int timerIntervall_ = TIMER_INTERVALL_MS;
    bool letzterTickErfolgreich_ = true;
    bool speicherZuKlein_ = false;         // the run records fewer states than asked: memory
    bool startFehlgeschlagen_ = false;     // the integration thread could not be started
    std::vector<char> nichtInterpoliert_;  // per body, reused every tick
    // The last two successful updates, their count and the count the orbit bodies show.
    Aktualisierung letzte_{}, vorletzte_{};
    long long aktualisierungen_ = 0;
    long long bahnKoerperStand_ = 0;
    bool nurOrte_ = false;  // placed for bahnKoerperStand_ without the update before: velocities stale
    RechenThread rechenThread_{sperre_, lauf_};  // last: joined before the rest goes
};

}  // namespace umw
