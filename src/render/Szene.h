#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/ScheinbarerOrt.h"
#include "view/AnsichtEinstellungen.h"
#include "view/AnsichtsWerte.h"
#include "model/Listen.h"
#include "render/Projektion.h"

namespace umw {

class CumlaufrechenwerkDoc;
class AstroObject;
class CStern;
class CHimmelsObjekt;
class Linie;
class Bogen;
class TiefeSterne;

// One body as the frame needs it, copied under the document's lock.
struct KoerperStand {
    const massekoerper* quelle = nullptr;
    std::string name;
    vektor ort{0, 0, 0}, geschw{0, 0, 0}, schub{0, 0, 0};
    double radius = 0, masse = 0;
    bool sichtbar = true, nameSichtbar = true, markiert = false;
    bool istRakete = false, motorAn = false;
    bool hatTextur = false;
    int texturNummer = 0;
    // orbit
    bool hatBahnelemente = false, bahnSichtbar = false;
    int art = 0, bewegungsArt = 0, zeitZone = 1;
    double grosseHalbachse = 0, exzentrizitaet = 0, inklination = 0, perihel = 0, knoten = 0;
    double perihelZeit = 0, perihelAbstand = 0;
    // rotation (textured bodies)
    double polRektaszension = 0, polDeklination = 0, nullMeridian = 0, rotation = 0;
};

struct SpurStand {
    const AstroObject* quelle = nullptr;
    vektor ort{0, 0, 0};
    bool markiert = false;
};

// Display values every view reads alike, and how the document shows angles.
struct DarstellungsOptionen : AnsichtsWerte {
    bool sexagesimalAnzeige = true;
    int bildschirmPunkteProZoll = 96;  // gives the stereo eye distance in pixels
    int nachtseitenHelligkeit = 34;    // the document's "NachtseitenHelligkeit", percent
};

// The camera of another view, for drawing it.
struct AndereKamera {
    int nummer = 0;
    Kamera kamera;
};

// The one-time state texts while a key is held, in drawing order.
enum StatusText { STATUS_AUGENABSTAND, STATUS_BASIS, STATUS_ZEITSCHRITT, STATUS_BESCHLEUNIGUNG,
                  STATUS_ROT, STATUS_GRUEN, STATUS_BLAU, STATUS_ANZAHL };

// What a view contributes to its frame beyond the camera.
struct AnsichtStand {
    int nummer = 1;
    AnsichtEinstellungen einstellungen;
    std::string kameraPlanet;          // camera-position object
    std::string kameraRichtungsPlanet; // camera-direction object
    bool kameraVorn = false;
    bool horizontAktiv = false;
    vektor horizontSued{1, 0, 0}, horizontOst{0, 1, 0}, horizontZenit{0, 0, 1};
    // Horizon mode: aberration and refraction of the sky (the bodies are copied already seen).
    Beobachtungskette kette;
    bool gepickt = false;
    std::int64_t tiefGepickt = -1;  // the deep star picked in this view, -1 none
    bool fokus = false;
    int abhaengigVon = 0;          // master view drawn in the corner, 0 none
    int rekorderIndex = 0, rekorderAnzahl = 0;
    bool rekorderNimmtAuf = false;
    std::array<bool, STATUS_ANZAHL> status{};
    vektor vorigeKameraPosition{0, 0, 0};
};

// Everything one frame draws, taken at one instant. Bodies and trace points are copies; the
// sky lists are read in place: only the user-interface thread changes them, and it paints.
struct Szene {
    Kamera kamera;
    AnsichtStand ansicht;
    DarstellungsOptionen optionen;
    std::vector<KoerperStand> koerper;
    std::vector<SpurStand> spuren;
    std::vector<AndereKamera> andereKameras;
    double jd = 0;              // universal Julian Date of the shown instant
    double zeitSchritt = 1;
    std::string datum;  // the shown local time as text
    // "Berechne Ephemeride..." progress, view 1 only; total 0 = not computing
    long long ephemeridenFertig = 0, ephemeridenZweiter = 0, ephemeridenGesamt = 0;
    const Besitzliste<CStern>* sterne = nullptr;
    const Besitzliste<CHimmelsObjekt>* himmelsObjekte = nullptr;
    const Besitzliste<Linie>* linien = nullptr;
    const Besitzliste<Bogen>* boegen = nullptr;
    const Besitzliste<AstroObject>* texte = nullptr;
    // The deep stars when loaded and switched on ("TiefeSterne"); drawing brings the zones it
    // reads to the frame's date.
    const TiefeSterne* tiefeSterne = nullptr;
};

// Copies the document's part of a frame (bodies, traces when wanted, clock, progress, sky
// lists). Takes the document's lock itself; the caller must not paint while holding it.
void dokumentAufnehmen(CumlaufrechenwerkDoc& doc, bool mitSpuren, Szene& szene);

}  // namespace umw
