#include "sim/CumlaufrechenwerkDoc.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <new>
#include <system_error>

#include "astro/Kalender.h"
#include "sim/Bahnen.h"
#include "sim/Interpolation.h"
#include "sim/Meldungen.h"
#include "sim/Speicherbedarf.h"
#include "sim/Spuren.h"
#include "sim/SternBewegung.h"

namespace umw {

namespace {

// The integration thread waits at its limit (caller holds the lock). It checks the limit after a
// sub-step, so once there its time is past 0, also at a limit of 0.
bool haeltAnGrenze(const Laufblock& b) {
    return b.rechenZeit > 0 && b.rechenZeit >= b.rechenGrenze;
}

// The states for the shown time t are final (caller holds the lock): recorded up to t, or the
// thread waits at its limit and no state comes before the next batch. Going by the thread's
// sub-step time instead would let the outcome depend on how far it got meanwhile.
bool zustaendeFest(const Laufblock& b, double t) {
    return t <= b.aufgezeichnetBis || (haeltAnGrenze(b) && t <= b.rechenZeit);
}

}  // namespace

CumlaufrechenwerkDoc::CumlaufrechenwerkDoc() {
    startDatum = jetztIn(zeitZone);
    datenBerechnen();
}

CumlaufrechenwerkDoc::~CumlaufrechenwerkDoc() {
    rechenThread_.beenden();
}

void CumlaufrechenwerkDoc::uebersetzungsVorgabenSetzen() {
    zeitSchritt = vorgabe::ZEIT_SCHRITT;
    schrittweite = vorgabe::SCHRITTWEITE;
    spurIntervall = vorgabe::SPUR_INTERVALL;
    karthesisch = vorgabe::KARTHESISCH;
    motorGasGeschwindigkeit = vorgabe::MOTOR_GAS_GESCHWINDIGKEIT;
    verfahren = vorgabe::VERFAHREN;
    // The start keeps its universal instant ("now" stays now) in the zone of the start-up.
    startDatum.jd += (zeitZoneVorgabe - zeitZone) / 24.0;
    zeitZone = zeitZoneVorgabe;
    standPunktLaenge = vorgabe::STANDPUNKT_LAENGE;
    standPunktBreite = vorgabe::STANDPUNKT_BREITE;
    heliozentrisch = vorgabe::HELIOZENTRISCH;
    punkteJeLauf = vorgabe::PUNKTE_JE_LAUF;
    rechenschritt = vorgabe::RECHENSCHRITT;
    rechenschritteJePunkt = vorgabe::RECHENSCHRITTE_JE_PUNKT;
    datenBerechnen();
}

void CumlaufrechenwerkDoc::startZoneSetzen(int zone) {
    zeitZoneVorgabe = zone;
    startDatum.jd += (zone - zeitZone) / 24.0;
    zeitZone = zone;
    datenBerechnen();
}

void CumlaufrechenwerkDoc::datenBerechnen() {
    const Uhrzeit u = uhr(startDatum, laufzeit, zeitZone);
    lokalDatum = u.lokal;
    weltDatum = u.welt;
    // Stars with proper motion follow the date, so drawing, picking and the panes see one place.
    for (const auto& s : sterne) sternBewegen(*s, weltDatum.jd);
}

void CumlaufrechenwerkDoc::zeitSetzen(const Kalenderdatum& lokal, int zone) {
    // Another zone keeps the universal instant of the start: the integration thread counts its
    // time from it, so shown and integrated bodies would otherwise be hours apart.
    startDatum.jd += (zone - zeitZone) / 24.0;
    zeitZone = zone;
    laufzeit = (lokal.jd - startDatum.jd) * SEKUNDEN_PRO_TAG;
    datenBerechnen();
}

void CumlaufrechenwerkDoc::rechenschrittweiteSetzen(double betrag) {
    const double b = std::copysign(std::fabs(betrag), zeitSchritt);
    zeitSchritt = b;
    schrittweite = b;
}

bool CumlaufrechenwerkDoc::laufVorbereiten() {
    if (!kopien.empty() || rechenThread_.existiert()) return false;
    const double punktAbstand = rechenschritteJePunkt * rechenschritt;
    std::size_t mitZustaenden = 0;
    for (const auto& k : koerper)
        if (k->ephemeriden != nullptr) ++mitZustaenden;
    // A run too large for the memory ends where memory would run out, as if an allocation had failed.
    const int punkte =
        punkteDieHineinpassen(punkteJeLauf, mitZustaenden, sizeof(EphemeridenPunkt), speicherFuerZustaende());
    speicherZuKlein_ = punkte < punkteJeLauf;
    startFehlgeschlagen_ = false;
    const bool zuRechnen = mitZustaenden > 0;
    for (const auto& k : koerper) {
        if (k->ephemeriden != nullptr) {
            k->punktAbstand = punktAbstand;
            // One allocation per run instead of repeated growth (which briefly doubles the memory).
            try {
                k->ephemeriden->reserve(k->ephemeriden->size() + static_cast<std::size_t>(punkte) + 1);
            } catch (const std::exception&) {
                // Grow as the states come; the thread reports when memory runs out.
            }
        }
        k->punktAnzahl = punkteJeLauf;
        auto c = massekoerper::kopieFuerThread(*k);
        k->kopie = c.get();
        kopien.push_back(std::move(c));
    }
    {
        std::lock_guard<DokumentSperre> g(sperre_);
        lauf_.kopien = zeigerVon(kopien);
        lauf_.stoerer.clear();
        for (massekoerper* t : theorieKoerper)
            if (t->kopie != nullptr) lauf_.stoerer.push_back(t->kopie);
        lauf_.rechenschritt = rechenschritt;
        lauf_.verfahren = verfahren;
        lauf_.rechenZeit = 0;
        lauf_.aufgezeichnetBis = 0;
        lauf_.rechenschritteJePunkt = rechenschritteJePunkt;
        lauf_.startDatum = startDatum;
        lauf_.heliozentrisch = heliozentrisch;
        lauf_.zeitZone = zeitZone;
        lauf_.punkteJeLauf = punkte;
        lauf_.rechenGrenze = weiterZeit;
        // Without a body to integrate the thread would end at once; not starting it spares the
        // first ticks from waiting for it.
        lauf_.rechnetNoch = zuRechnen;
        try {
            if (zuRechnen) rechenThread_.starten();
        } catch (const std::system_error&) {
            // No thread (no memory for its stack): the bodies stay at their start, ticks do not wait.
            lauf_.rechnetNoch = false;
            startFehlgeschlagen_ = true;
        }
    }
    return true;
}

void CumlaufrechenwerkDoc::laufBeenden() {
    // The thread needs the lock to see the request; a caller that holds it lends it meanwhile.
    const int tiefe = sperre_.ganzFreigeben();
    rechenThread_.beenden();
    sperre_.wiederNehmen(tiefe);
    {
        std::lock_guard<DokumentSperre> g(sperre_);
        lauf_.kopien.clear();
        lauf_.stoerer.clear();
        lauf_.rechenZeit = 0;
        lauf_.aufgezeichnetBis = 0;
        lauf_.rechnetNoch = false;
        lauf_.rechenGrenze = KEINE_ZEIT;
    }
    speicherZuKlein_ = false;
    startFehlgeschlagen_ = false;
    // Referring lists first, copies before the bodies whose states they share.
    beschriftungen.clear();
    gezeichneteKoerper.clear();
    theorieKoerper.clear();
    elementKoerper.clear();
    spurPunkte.clear();
    kopien.clear();
    koerper.clear();
    sterne.clear();
    himmelsObjekte.clear();
    linien.clear();
    boegen.clear();
    texte.clear();
    koerperIndex_.leeren();
    sternIndex_.leeren();
    himmelsObjektIndex_.leeren();
    standardsZuruecksetzen();
}

void CumlaufrechenwerkDoc::standardsZuruecksetzen() {
    laufzeit = 0;
    pauseZeit = KEINE_ZEIT;
    weiterZeit = KEINE_ZEIT;
    weiterSumme = 0;
    laeuft = false;
    uebersetzt = false;
    // The computer's clock in universal time, shown in the zone in force.
    startDatum = jetztIn(zeitZone);
    spurZaehler = 0;
    zeitEinheit = laengenEinheit = geschwEinheit = vorgabe::EINHEIT_FAKTOR;
    zeitEinheitName = vorgabe::ZEIT_EINHEIT;
    laengenEinheitName = vorgabe::LAENGEN_EINHEIT;
    geschwEinheitName = vorgabe::GESCHW_EINHEIT;
    beschaeftigt = false;
    letzterTickErfolgreich_ = true;
    aktualisierungen_ = bahnKoerperStand_ = 0;
    datenBerechnen();
}

void CumlaufrechenwerkDoc::fuerUebersetzungLeeren() {
    inhaltLoeschen();
    laeuft = false;
    uebersetzt = false;
    laufModus = LAUF_KEINER;
}

double CumlaufrechenwerkDoc::rechenZeit() {
    std::lock_guard<DokumentSperre> g(sperre_);
    return lauf_.rechenZeit;
}

bool CumlaufrechenwerkDoc::rechnetNoch() {
    std::lock_guard<DokumentSperre> g(sperre_);
    return lauf_.rechnetNoch;
}

bool CumlaufrechenwerkDoc::aufRechenzeitWarten(double t, double hoechstens) {
    std::unique_lock<DokumentSperre> g(sperre_);
    const auto frist = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                               std::chrono::duration<double>(hoechstens));
    // Held at its limit the thread needs the next script batch, which only a tick translates.
    rechenThread_.fortschrittAbwarten(
        g, t, frist, [&] { return !lauf_.rechnetNoch || zustaendeFest(lauf_, t) || haeltAnGrenze(lauf_); });
    return lauf_.rechenZeit >= t;
}

void CumlaufrechenwerkDoc::rechenGrenzeSetzen(double grenze) {
    {
        std::lock_guard<DokumentSperre> g(sperre_);
        lauf_.rechenGrenze = grenze;
    }
    rechenThread_.wecken();
}

std::string CumlaufrechenwerkDoc::rechenFehler() const {
    if (std::string m = rechenThread_.ungueltigMeldung(); !m.empty()) return m;
    if (rechenThread_.speicherVoll() || speicherZuKlein_) return MELDUNG_KEIN_SPEICHER;
    if (rechenThread_.abgebrochen() || startFehlgeschlagen_) return MELDUNG_RECHNUNG_ABGEBROCHEN;
    return "";
}

void CumlaufrechenwerkDoc::zeitVorruecken() {
    laufzeit += zeitSchritt;
    datenBerechnen();
}

namespace {

// Bodies that only theory or elements move: no states to interpolate.
bool bahnKoerper(const massekoerper& k) {
    return k.ephemeriden == nullptr && (k.bewegungsArt == BEWEGUNG_THEORIE || k.bewegungsArt == BEWEGUNG_ELEMENTE);
}

// Exact placement: cheaper here than keeping fits current for thousands of element bodies.
void platzieren(massekoerper& k, const Kalenderdatum& welt, double dt, int zone) {
    if (k.bewegungsArt == BEWEGUNG_THEORIE) {
        ausTheorie(k, welt.jd, dt);
    } else {
        ausElementen(k, welt.jd, dt);
    }
    k.datum = welt;
    k.zeitZone = zone;
}

}  // namespace

void CumlaufrechenwerkDoc::bahnKoerperSetzen(const Aktualisierung& a) {
    for (const auto& k : koerper)
        if (bahnKoerper(*k)) platzieren(*k, a.welt, a.dt, a.zone);
}

void CumlaufrechenwerkDoc::bahnKoerperNachholen() {
    const bool aktuell = bahnKoerperStand_ == aktualisierungen_;
    if (aktuell && !nurOrte_) return;
    // The velocity is the displacement since the update before: that one is placed first.
    if (aktualisierungen_ > 1 && (bahnKoerperStand_ + 1 < aktualisierungen_ || aktuell)) bahnKoerperSetzen(vorletzte_);
    bahnKoerperSetzen(letzte_);
    bahnKoerperStand_ = aktualisierungen_;
    nurOrte_ = false;
}

void CumlaufrechenwerkDoc::bahnKoerperOrteNachholen() {
    if (bahnKoerperStand_ == aktualisierungen_) return;
    // Trace points take positions only; the next update's velocities need nothing older.
    bahnKoerperSetzen(letzte_);
    bahnKoerperStand_ = aktualisierungen_;
    nurOrte_ = true;
}

bool CumlaufrechenwerkDoc::zustandAktualisieren() {
    nichtInterpoliert_.resize(koerper.size());
    {
        std::lock_guard<DokumentSperre> g(sperre_);
        // Never show a time whose states may still come; the caller retries on its next tick.
        if (lauf_.rechnetNoch && !zustaendeFest(lauf_, laufzeit)) return false;
        // Before the update, so the points show the previous tick's state.
        if (spurZaehler <= 0) {
            bahnKoerperOrteNachholen();
            spurpunkteAufzeichnen(spurPunkte, koerper);
            spurZaehler = spurIntervall > 0 ? spurIntervall : 1;
        }
        --spurZaehler;
        // Past the last recorded state, where the thread waits inside an interval, its copies
        // stand at the limit: the states between come from them.
        const bool vorGrenze =
            lauf_.rechnetNoch && haeltAnGrenze(lauf_) && laufzeit > lauf_.aufgezeichnetBis && laufzeit <= lauf_.rechenZeit;
        for (std::size_t i = 0; i < koerper.size(); ++i) {
            massekoerper& k = *koerper[i];
            nichtInterpoliert_[i] =
                !bahnKoerper(k) &&
                !(vorGrenze ? zustandBisGrenzeInterpolieren(k, weltDatum, laufzeit, lauf_.aufgezeichnetBis,
                                                            lauf_.rechenZeit, zeitZone)
                            : zustandInterpolieren(k, laufzeit, zeitZone));
        }
    }
    for (std::size_t i = 0; i < koerper.size(); ++i) {
        if (!nichtInterpoliert_[i]) continue;
        massekoerper& k = *koerper[i];
        // An integrated body outside its states stays where it was.
        if (k.bewegungsArt != BEWEGUNG_THEORIE && k.bewegungsArt != BEWEGUNG_ELEMENTE) continue;
        platzieren(k, weltDatum, zeitSchritt, zeitZone);
    }
    vorletzte_ = letzte_;
    letzte_ = {weltDatum, zeitSchritt, zeitZone};
    ++aktualisierungen_;
    nurOrte_ = false;
    if (!bahnKoerperBeiBedarf) bahnKoerperNachholen();
    for (const auto& s : sterne) {
        s->datum = weltDatum;
        s->zeitZone = zeitZone;
    }
    return true;
}

bool CumlaufrechenwerkDoc::tick() {
    if (beschaeftigt) return false;
    if (letzterTickErfolgreich_) zeitVorruecken();
    const bool aktualisiert = zustandAktualisieren();
    letzterTickErfolgreich_ = aktualisiert;

    if (laufzeit > weiterZeit) {
        std::unique_lock<DokumentSperre> g(sperre_);
        // The batch acts at weiterZeit: translated earlier it would switch engines while the thread is
        // still short of its limit. Until the thread holds there the tick waits, as it does for a thread
        // behind the shown time, and the next one does not advance the time.
        if (lauf_.rechnetNoch && !haeltAnGrenze(lauf_)) {
            letzterTickErfolgreich_ = false;
            return false;
        }
        weiterZeit = KEINE_ZEIT;
        // The script's next commands may read the bodies.
        bahnKoerperNachholen();
        const bool weiter = uebersetzer_ != nullptr && uebersetzer_->weiterUebersetzen(*this);
        if (weiter) {
            // A "StartDatum" of the batch moves the thread's calendar too.
            lauf_.startDatum = startDatum;
            lauf_.zeitZone = zeitZone;
            lauf_.rechenGrenze = weiterZeit;
            g.unlock();
            rechenThread_.wecken();
            return aktualisiert;
        }
        g.unlock();
        stop();
        return true;
    }
    if (laufzeit >= pauseZeit) {
        bahnKoerperNachholen();
        pauseZeit = KEINE_ZEIT;
        laeuft = false;
    }
    return aktualisiert;
}

bool CumlaufrechenwerkDoc::uebersetzenFallsNoetig() {
    if (uebersetzt) return true;
    return uebersetzer_ != nullptr && uebersetzer_->uebersetzen(*this);
}

bool CumlaufrechenwerkDoc::laufen(int modus, double richtung) {
    if (!uebersetzenFallsNoetig()) return false;
    if (!laeuft) {
        laeuft = true;
        timerIntervall_ = TIMER_INTERVALL_MS;
        zeitSchritt = std::copysign(std::fabs(schrittweite), richtung);
        laufModus = modus;
    } else {
        laeuft = false;
        if (laufModus == LAUF_VORWAERTS)
            schrittweite = std::fabs(zeitSchritt);
        else if (laufModus == LAUF_RUECKWAERTS)
            schrittweite = -std::fabs(zeitSchritt);
        laufModus = LAUF_KEINER;
    }
    return true;
}

bool CumlaufrechenwerkDoc::vorwaerts() {
    return laufen(LAUF_VORWAERTS, 1.0);
}

bool CumlaufrechenwerkDoc::zurueck() {
    return laufen(LAUF_RUECKWAERTS, -1.0);
}

bool CumlaufrechenwerkDoc::vorwaertsEchtzeit() {
    if (!uebersetzenFallsNoetig()) return false;
    zeitSchritt = 1.0;
    laeuft = !laeuft;
    if (laeuft) timerIntervall_ = TIMER_INTERVALL_ECHTZEIT_MS;
    laufModus = laeuft ? LAUF_ECHTZEIT : LAUF_KEINER;
    return true;
}

bool CumlaufrechenwerkDoc::einzelschritt(double richtung) {
    if (laeuft) return false;
    if (!uebersetzenFallsNoetig()) return false;
    zeitSchritt = std::copysign(std::fabs(schrittweite), richtung);
    tick();
    return true;
}

bool CumlaufrechenwerkDoc::schrittVor() {
    return einzelschritt(1.0);
}

bool CumlaufrechenwerkDoc::schrittZurueck() {
    return einzelschritt(-1.0);
}

void CumlaufrechenwerkDoc::stop() {
    fuerUebersetzungLeeren();
    if (nachStopUebersetzen && uebersetzer_ != nullptr) uebersetzer_->uebersetzen(*this);
}

std::optional<std::string> CumlaufrechenwerkDoc::impulseNegieren() {
    if (koerper.empty()) return std::string(MELDUNG_KEINE_PLANETEN);
    for (const auto& k : koerper) {
        k->vx = -k->vx;
        k->vy = -k->vy;
        k->vz = -k->vz;
    }
    return std::nullopt;
}

}  // namespace umw
