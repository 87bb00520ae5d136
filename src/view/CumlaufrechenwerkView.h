#pragma once

#include <array>
#include <string>
#include <vector>

#include "astro/ScheinbarerOrt.h"
#include "model/CPosition.h"
#include "model/vektor.h"
#include "view/AnsichtEinstellungen.h"
#include "view/AnsichtsWerte.h"
#include "view/Kamera.h"
#include "view/ObjektSuche.h"

namespace umw {

class CStern;

// How far releasing the bindings goes (every input that takes the camera over picks one).
enum class Loesen : int {
    Richtung = 0,           // direction object, automatic view, dependence
    VornUndAuto = 1,        // automatic view, "KameraVorn", dependence; a transition goes on
    AutoUndAbhaengig = 2,   // automatic view, dependence
    Position = 3,           // automatic view, dependence, horizon, position object; ends the transition
    Objekte = 4,            // both objects, "KameraVorn", automatic view; ends the transition
    ObjekteUndAbh = 5,      // both objects, dependence, "KameraVorn"; ends the transition
    RichtungUndVorn = 6,    // direction object, "KameraVorn", dependence, automatic view; ends it
    Horizont = 7,           // "KameraVorn", automatic view, dependence
    AbhaengigUndAuto = 8,   // dependence, automatic view; ends the transition
};

// Keyboard movement of the camera (driven by the caller's 50 ms ticks).
struct KameraBewegung {
    double vorwaertsZuwachs = 0, vorwaertsTempo = 0;  // m per tick along the view axis
    double seitwaertsZuwachs = 0, seitwaertsTempo = 0;
    double vertikalZuwachs = 0, vertikalTempo = 0;
    double zaehler = 0;  // ticks of forward acceleration
    double faktor = 1;
    double zoom = 0;  // aperture factor per tick while keypad 9 or 3 is held; 0 none
    // The movement ticks run (forward, sideways, vertical).
    bool vorwaertsLaeuft = false, seitwaertsLaeuft = false, vertikalLaeuft = false;

    void timerAnhalten() { vorwaertsLaeuft = seitwaertsLaeuft = vertikalLaeuft = false; }
};

// The camera recorder of a view: stored poses and the replay position.
struct KameraRecorder {
    std::vector<CPosition> posen;
    int index = 0;
    bool zielErreichen = false;  // a replayed pose is being approached

    void leeren() {
        posen.clear();
        index = 0;
        zielErreichen = false;
    }
};

// One of the four 3D views: its camera, stored settings and everything that binds the camera to
// objects, other views and input. Plain state; the window attaches a widget, the translator's
// camera commands and the configuration file change it, the renderer reads it.
class CumlaufrechenwerkView {
public:
    explicit CumlaufrechenwerkView(int nummer = 1) : nummer(nummer) {}

    int nummer;  // 1-4; also the observer slot of this view on every body
    Kamera kamera;
    AnsichtEinstellungen einstellungen;  // stored in the configuration file
    double oeffnungsVerhaeltnis = 1.0;   // dependent view: own aperture = master's / this

    // Bindings
    std::string kameraObjekt;     // the camera sits at this object ("KameraPlanet"); empty: free
    std::string richtungsObjekt;  // the camera looks at this object; empty: none
    bool kameraVorn = false;      // look along the velocity of the camera object
    Fundstelle kameraFund, richtungsFund;  // where the placement found the two objects last

    // Results of the last placement
    bool horizontAktiv = false;
    vektor beobachterVersatz{0, 0, 0};  // observer relative to the body's centre
    vektor lokaleSicht{0, 0, 0};        // look direction of the observer, world frame
    vektor pol{0, 0, 0};                // body's pole, length = radius
    Beobachtungskette kette;            // horizon mode: what the observer sees (inactive otherwise)
    vektor objektVersatz{0, 0, 0};      // bound camera's offset along the object's velocity
    vektor vorigePosition{0, 0, 0};     // camera position at the previous frame

    // Input
    KameraBewegung bewegung;
    bool bremsen = false;
    double bewegungsTeiler = 1e7;  // 1e7 / "Beschleunigung" at the last movement key
    bool knopfLosgelassen = true;
    bool tasteGehalten = false;
    bool ziehenErlaubt = true;  // plain dragging turns the camera
    bool gewaehlt = false;      // an object was picked in this view
    long long tiefGewaehlt = -1;  // the deep star picked in this view (its index), -1 none
    std::array<bool, 7> statusTexte{};
    const CStern* wartenderStern = nullptr;  // first star of the line tool
    bool wartetTiefStern = false;            // ... or a deep star, at its J2000 place:
    vektor wartenderTiefOrt{0, 0, 0};

    bool neuZeichnen = false;  // repaint at the next redraw tick
    // A transition was started: the window runs the 30 ms transition tick (recorderTakt) until it
    // reports the end, also when smooth mode is off and the pose was reached at once.
    bool uebergangsTaktAn = false;
    KameraRecorder recorder;

    bool abhaengig() const { return einstellungen.ansichtAbhaengigVon != 0; }
    void neuZeichnenAnfordern() { neuZeichnen = true; }
    // Document changed: bits 0 and 1 of the hint concern the views.
    void dokumentAktualisiert(int hinweis) {
        if (hinweis & 3) neuZeichnen = true;
    }

    // A smooth camera transition of weight gewicht, with the tick that drives it.
    void uebergangStarten(const AnsichtsWerte& w, int gewicht, bool sofortRichten = false) {
        kamera.uebergangStarten(w.sanftSchritte(gewicht), w.sanftModeErlaubt, sofortRichten);
        uebergangsTaktAn = true;
    }

    void bindungenLoesen(Loesen modus);
    // Independent again: master 0, angles 0, ratio 1, looking at the origin.
    void abhaengigkeitBeenden();
    // Defaults of a new view; the dependence, the recorder switches and the colours stay.
    void zuruecksetzen();
};

}  // namespace umw
