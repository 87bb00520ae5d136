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
#include "sim/BahnCache.h"
#include "sim/DokumentSperre.h"
#include "sim/Fortsetzung.h"
#include "sim/Koordinatenliste.h"
#include "sim/Laufblock.h"
#include "sim/RechenThread.h"

namespace umw {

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
    double zeitSchritt = 1.0;   // shown time per tick; negative runs backwards
    double schrittweite = 1.0;  // remembered step for the run commands
    double laufzeit = 0;
    double pauseZeit = KEINE_ZEIT;
    double weiterZeit = KEINE_ZEIT;  // the next script batch is translated here
    double weiterSumme = 0;
    int spurIntervall = 100;  // ticks between two trace recordings
    int spurZaehler = 0;
    bool karthesisch = true;
    bool laeuft = false;  // the simulation timer runs
    int laufModus = LAUF_KEINER;
    bool uebersetzt = false;
    double motorGasGeschwindigkeit = 3000;
    double zeitEinheit = 1, laengenEinheit = 1, geschwEinheit = 1;
    std::string zeitEinheitName = "s", laengenEinheitName = "m", geschwEinheitName = "m/s";
    int verfahren = 1;  // 1 Euler, 2 Runge-Kutta
    Kalenderdatum startDatum{};
    Kalenderdatum lokalDatum{};
    Kalenderdatum weltDatum{};  // theories and element orbits are evaluated at its JD
    int zeitZone = 1;
    double standPunktLaenge = 13.4;  // degrees
    double standPunktBreite = 52.5333;
    bool heliozentrisch = false;
    int punkteJeLauf = 5000;
    double rechenschritt = 1000;
    int rechenschritteJePunkt = 100;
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

    // The translator for run commands on an untranslated document and for "WeiterNach"
    // continuations; not owned. Without one those simply fail.
    void uebersetzerSetzen(Uebersetzer* u) { uebersetzer_ = u; }

    // The values a translation starts from (called by the translator before every translation).
    void uebersetzungsVorgabenSetzen();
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
    // t was reached). For callers without a timer (batch runs, tests) instead of polling; the
    // caller must not hold the lock.
    bool aufRechenzeitWarten(double t);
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
