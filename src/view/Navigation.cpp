/*
 * Turns input on a view into camera changes. Key presses set per-axis increments that the 50 ms
 * movement tick grows into speeds and applies. Held letter keys step shared view values on each
 * repeat tick, while drags, rolls and the wheel turn, roll, orbit or zoom the camera directly, and
 * menu commands start smooth transitions. Most gestures first release the view bindings that would
 * pull the camera back; in horizon mode, turning also updates the observer's azimuth and altitude
 * on the body the camera stands on. When recording is on, a finished gesture appends a pose to the
 * view's recorder.
 */
#include "view/Navigation.h"

#include <algorithm>
#include <cmath>

#include "model/Konstanten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/ObjektSuche.h"
#include "view/Recorder.h"

namespace umw {

namespace {

// The angular projection shows at most a half sphere: beyond 180 degrees the grid folds over
// itself. Zooming out stops there (a script may still set wider fields).
constexpr double GROESSTE_OEFFNUNG = PI;
// Only widening (f > 1) is limited, and never below 1, so zooming out stops at pi. Example:
// oeffnungH 2.8 rad in an 800 x 600 picture gives groesste 2.8; f 1.25 would reach 3.5 > pi, so f
// becomes pi / 2.8 = 1.122. A zero-sized picture takes its shape from the two apertures.
double zoomBegrenzt(const Kamera& k, double f) {
    // The vertical field follows the horizontal one by the picture's shape at every frame.
    const double form =
        k.breite > 0 && k.hoehe > 0 ? static_cast<double>(k.hoehe) / k.breite : k.oeffnungV / k.oeffnungH;
    // In a picture taller than wide (form > 1), the vertical field is the larger one, so it is the
    // one checked.
    const double groesste = k.oeffnungH * std::max(1.0, form);
    if (f > 1 && groesste * f > GROESSTE_OEFFNUNG) return std::max(1.0, GROESSTE_OEFFNUNG / groesste);
    return f;
}

void uebergang(Eingabe e, int gewicht, bool sofort) {
    e.ansicht.uebergangStarten(e.ansichten.werte, gewicht, sofort);
}

void aufzeichnenWennAn(Eingabe e, int dauer) {
    if (e.ansicht.einstellungen.kameraRecord) poseAufzeichnen(e.ansicht, e.doc, dauer, false);
}

// fmod keeps the sign, so -30 becomes 330 and 725 becomes 5.
double gradReduziert(double g) {
    g = std::fmod(g, 360.0);
    return g < 0 ? g + 360.0 : g;
}

// The body the camera stands on in horizon mode, else none.
massekoerper* horizontKoerper(Eingabe e) {
    if (!e.ansicht.horizontAktiv) return nullptr;
    return koerperFinden(e.doc, e.ansicht.kameraObjekt, e.ansicht.kameraFund);
}

// Relies on the enum order: the fourteen letter keys Q to J come before the number keys.
bool istBuchstabe(Taste t) {
    return t <= Taste::J;
}

vektor einheit(vektor v) {
    normieren(v);
    return v;
}

// The axis is normalised so that weg is a distance in scene units whatever the axis length.
void bewegen(Kamera& k, const vektor& achse, double weg) {
    const vektor a = einheit(achse);
    k.verschieben(a.x * weg, a.y * weg, a.z * weg);
}

}  // namespace

int wertTaktMs(Taste t) {
    if (!istBuchstabe(t)) return 0;
    // The colour keys T to J (from T on in the enum) repeat every 250 ms, the other letters every
    // 200 ms.
    return t >= Taste::T ? 250 : 200;
}

int statusTextVon(Taste t) {
    if (!istBuchstabe(t)) return -1;
    // Letters come in pairs that raise and lower one value, so each pair shares a status text: E
    // (4) and D (5) both give 2.
    return static_cast<int>(t) / 2;
}

double szenenGroesse(const CumlaufrechenwerkView& v, const CumlaufrechenwerkDoc& doc) {
    if (doc.koerper.size() < 2) return 1000.0;
    const vektor& p = v.kamera.position;
    // The box starts at the camera, so the camera is always inside it. Example: camera at the
    // origin and bodies at (0,0,0) and (3,4,0) give a diagonal of 5.
    double lo[3] = {p.x, p.y, p.z}, hi[3] = {p.x, p.y, p.z};
    for (const auto& k : doc.koerper) {
        const double o[3] = {k->x, k->y, k->z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], o[i]);
            hi[i] = std::max(hi[i], o[i]);
        }
    }
    return betrag(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
}

void tasteGedrueckt(Eingabe e, Taste t) {
    CumlaufrechenwerkView& v = e.ansicht;
    if (v.tasteGehalten) return;
    v.tasteGehalten = true;
    v.neuZeichnenAnfordern();
    if (istBuchstabe(t)) {
        v.statusTexte[statusTextVon(t)] = true;  // the value changes at the first tick, not now
        return;
    }
    KameraBewegung& b = v.bewegung;
    // The step is scene size x beschleunigung / 1e7: a scene of 1e11 with beschleunigung 100 gives
    // a first increment of 1e6 per tick. The divisor is kept in the view.
    auto schrittweite = [&v, &e] {
        v.bewegungsTeiler = 1e7 / v.einstellungen.beschleunigung;
        return szenenGroesse(v, e.doc) / v.bewegungsTeiler;
    };
    switch (t) {
        case Taste::Num8:
        case Taste::Num2: {
            const bool vor = t == Taste::Num8;
            b.vorwaertsZuwachs = vor ? schrittweite() : -schrittweite();
            // Pressing against the current forward speed turns on braking, so the ticks first slow
            // the camera before it accelerates the other way.
            v.bremsen = vor ? b.vorwaertsTempo < 0 : b.vorwaertsTempo > 0;
            b.vorwaertsLaeuft = true;
            // A bound position would pull the camera back onto its object, so moving releases it.
            v.bindungenLoesen(Loesen::Position);
            break;
        }
        case Taste::Num4:
        case Taste::Num6:
            b.seitwaertsZuwachs = t == Taste::Num6 ? schrittweite() : -schrittweite();
            b.seitwaertsLaeuft = true;
            v.bindungenLoesen(Loesen::Position);
            break;
        case Taste::Num7:
        case Taste::Num1:
            b.vertikalZuwachs = t == Taste::Num1 ? schrittweite() : -schrittweite();
            b.vertikalLaeuft = true;
            v.bindungenLoesen(Loesen::Position);
            break;
        case Taste::Num9:
        case Taste::Num3:
            v.einstellungen.immerAutoBild = false;
            // The factor applies to the apertures on every tick: Num9 narrows them by 5 % and Num3
            // widens them by 5 %.
            b.zoom = t == Taste::Num9 ? 0.95 : 1.05;
            break;
        case Taste::Num0:
            // Turns the view half round; the direction object is dropped so that placement does
            // not turn it back.
            v.kamera.drehen(PI, 0);
            v.richtungsObjekt.clear();
            v.einstellungen.immerAutoBild = false;
            aufzeichnenWennAn(e, 20);
            break;
        case Taste::Num5:
            // Stops everything: the timer, any transition, all speeds, the forward ramp and
            // recorder playback.
            b.timerAnhalten();
            v.kamera.uebergangBeenden();
            v.uebergangsTaktAn = false;
            b.vorwaertsTempo = b.seitwaertsTempo = b.vertikalTempo = 0;
            b.vorwaertsZuwachs = 0;
            b.zaehler = 0;
            b.faktor = 1;
            v.einstellungen.kameraPlay = false;
            v.bindungenLoesen(Loesen::Position);
            aufzeichnenWennAn(e, 10);
            break;
        default:
            break;
    }
}

void tasteLosgelassen(Eingabe e, Taste t) {
    CumlaufrechenwerkView& v = e.ansicht;
    // Releasing a key zeroes only its increment; the speed reached stays, so the camera coasts
    // until Num5 stops it.
    v.tasteGehalten = false;
    v.neuZeichnenAnfordern();
    if (istBuchstabe(t)) {
        v.statusTexte[statusTextVon(t)] = false;
        return;
    }
    KameraBewegung& b = v.bewegung;
    switch (t) {
        case Taste::Num8:
        case Taste::Num2:
            b.vorwaertsZuwachs = 0;
            // Resetting the counter makes the next press start the forward ramp again from 1.1.
            b.zaehler = 0;
            break;
        case Taste::Num4:
        case Taste::Num6:
            b.seitwaertsZuwachs = 0;
            break;
        case Taste::Num7:
        case Taste::Num1:
            b.vertikalZuwachs = 0;
            break;
        case Taste::Num9:
        case Taste::Num3:
            // Unlike movement, zoom does not coast: it stops on release.
            b.zoom = 0;
            aufzeichnenWennAn(e, 10);
            break;
        default:
            break;
    }
}

void wertTakt(Eingabe e, Taste t) {
    AnsichtsWerte& w = e.ansichten.werte;
    // The sum is formed as an int before clamping, so 255 + 1 stays 255 instead of wrapping to 0.
    auto kanal = [](std::uint8_t& c, int d) { c = static_cast<std::uint8_t>(std::clamp(c + d, 0, 255)); };
    switch (t) {
        case Taste::Q: w.augenAbstandsFaktor *= 1.05; break;
        case Taste::A: w.augenAbstandsFaktor /= 1.05; break;
        case Taste::W: w.basisAbstand *= 1.1; break;
        case Taste::S: w.basisAbstand /= 1.1; break;
        case Taste::E: e.doc.rechenschrittweiteSetzen(e.doc.zeitSchritt * 1.2); break;
        case Taste::D: e.doc.rechenschrittweiteSetzen(e.doc.zeitSchritt / 1.2); break;
        case Taste::R: e.ansicht.einstellungen.beschleunigung *= 1.2; break;
        case Taste::F: e.ansicht.einstellungen.beschleunigung /= 1.2; break;
        case Taste::T: kanal(w.farbe3D.rot, 1); break;
        case Taste::G: kanal(w.farbe3D.rot, -1); break;
        case Taste::Z: kanal(w.farbe3D.gruen, 1); break;
        case Taste::H: kanal(w.farbe3D.gruen, -1); break;
        case Taste::U: kanal(w.farbe3D.blau, 1); break;
        case Taste::J: kanal(w.farbe3D.blau, -1); break;
        // Other keys return without asking for a redraw.
        default: return;
    }
    e.ansicht.neuZeichnenAnfordern();
}

bool bewegungLaeuft(const CumlaufrechenwerkView& v) {
    const KameraBewegung& b = v.bewegung;
    return b.vorwaertsLaeuft || b.seitwaertsLaeuft || b.vertikalLaeuft || b.zoom != 0;
}

void bewegungsTakt(Eingabe e) {
    CumlaufrechenwerkView& v = e.ansicht;
    KameraBewegung& b = v.bewegung;
    Kamera& k = v.kamera;
    // With a bound object, speeds still build up but the camera is not moved, because placement
    // puts it on the object.
    const bool gebunden = objektFinden(e.doc, v.kameraObjekt, v.kameraFund) != nullptr;
    if (b.vorwaertsLaeuft) {
        if (b.vorwaertsZuwachs != 0) {  // the key is held
            if (v.bremsen) {
                // Braking divides the speed by 1.5 per tick until the held increment is larger
                // than what is left; after that, the ramp accelerates in the new direction.
                b.vorwaertsTempo /= 1.5;
                if (std::fabs(b.vorwaertsZuwachs) > std::fabs(b.vorwaertsTempo)) v.bremsen = false;
            } else {
                b.zaehler += 1;
                // The increment itself is multiplied each tick by a factor starting at 1.1 and
                // approaching 1.4, so the speed grows faster than exponentially.
                b.faktor = 1.1 + 0.3 * (1 - std::exp(-b.zaehler / 30));
                b.vorwaertsZuwachs *= b.faktor;
                b.vorwaertsTempo += b.vorwaertsZuwachs;
            }
        }
        if (!gebunden) bewegen(k, k.sicht, b.vorwaertsTempo);
    }
    if (b.seitwaertsLaeuft) {
        b.seitwaertsZuwachs *= 1.1;
        b.seitwaertsTempo += b.seitwaertsZuwachs;
        if (!gebunden) bewegen(k, k.rechts, b.seitwaertsTempo);
    }
    if (b.vertikalLaeuft) {
        b.vertikalZuwachs *= 1.1;
        b.vertikalTempo += b.vertikalZuwachs;
        if (!gebunden) bewegen(k, k.unten, b.vertikalTempo);
    }
    if (b.zoom != 0) {
        // Limited per tick, so holding Num3 stops widening at the half sphere.
        const double f = zoomBegrenzt(k, b.zoom);
        k.oeffnungSkalieren(f, f);
    }
    v.neuZeichnenAnfordern();
}

bool ziehenBeginnen(Eingabe e) {
    CumlaufrechenwerkView& v = e.ansicht;
    // Blocks a second start until ziehenEnde marks the button as released.
    if (!v.knopfLosgelassen) return false;
    if (v.abhaengig() && !v.ziehenErlaubt) return false;
    v.knopfLosgelassen = false;
    v.bindungenLoesen(Loesen::RichtungUndVorn);
    return true;
}

void ziehenTakt(Eingabe e, int mx, int my, int w, int h) {
    if (w <= 0 || h <= 0) return;
    CumlaufrechenwerkView& v = e.ansicht;
    Kamera& k = v.kamera;
    // The turn per 30 ms tick grows with the mouse's distance from the centre and with the
    // aperture. At the right edge it is 0.035 x oeffnungH, so a narrow field turns slowly.
    const double a = (double(mx) / w - 0.5) * 0.07 * k.oeffnungH;
    const double b = (double(my) / h - 0.5) * 0.07 * k.oeffnungV;
    k.drehen(a, -b);
    if (massekoerper* koerper = horizontKoerper(e)) {
        const int n = v.nummer;
        // The azimuth wraps into 0-360 degrees, and the altitude stops at ±89.9 so it never
        // reaches the zenith; the sign factors match the camera axes to the observer angles.
        koerper->beobachterAzimut[n] = gradReduziert(koerper->beobachterAzimut[n] + k.vorzeichenH * a * GRAD_PRO_RAD);
        koerper->beobachterHoehe[n] =
            std::clamp(koerper->beobachterHoehe[n] - k.vorzeichenV * b * GRAD_PRO_RAD, -89.9, 89.9);
    }
    v.neuZeichnenAnfordern();
}

void ziehenEnde(Eingabe e) {
    e.ansicht.knopfLosgelassen = true;
    e.ansicht.ziehenErlaubt = true;
    aufzeichnenWennAn(e, 10);
}

void rollenBeginnen(Eingabe e) {
    e.ansicht.bindungenLoesen(Loesen::AbhaengigUndAuto);
}

void rollenTakt(Eingabe e, int mx, int w) {
    if (w <= 0) return;
    // The mouse right of the centre rolls by a negative angle, left of it by a positive one.
    e.ansicht.kamera.rollen(-(double(mx) / w - 0.5) * 0.07);
    e.ansicht.neuZeichnenAnfordern();
}

void rollenEnde(Eingabe e) {
    aufzeichnenWennAn(e, 10);
}

void mausrad(Eingabe e, int delta, bool shift, bool strg) {
    CumlaufrechenwerkView& v = e.ansicht;
    Kamera& k = v.kamera;
    v.neuZeichnenAnfordern();
    if (!shift && !strg) {
        uebergang(e, 5, true);
        // Wheel turned away from the user (positive delta) zooms in, as maps and planetariums do.
        const int zoomDelta = e.ansichten.werte.mausradZoomUmgekehrt ? delta : -delta;
        // One notch (120) with the normal direction gives f = 1 - 0.24 = 0.76, a narrower field.
        // The floor of 0.1 keeps a large delta from making the factor zero or negative.
        const double f = zoomBegrenzt(k, std::max(0.1, 1 + zoomDelta / 500.0));
        k.oeffnungSanftSetzen(k.oeffnungH * f, k.oeffnungV * f);
        return;
    }
    // With modifiers, the camera moves around the direction object (or the origin without one), so
    // the camera object and the automatic view are released.
    v.kameraObjekt.clear();
    v.kameraVorn = false;
    v.einstellungen.immerAutoBild = false;
    AstroObject* ziel = objektFinden(e.doc, v.richtungsObjekt, v.richtungsFund);
    const vektor mitte = ziel ? vektor{ziel->x, ziel->y, ziel->z} : vektor{0, 0, 0};
    const vektor relativ{k.position.x - mitte.x, k.position.y - mitte.y, k.position.z - mitte.z};
    if (shift && strg) {
        // Too close to the centre for scaling to help: the camera instead steps back along its
        // view direction.
        if (betrag(relativ) < 1) {
            k.verschieben(-k.sicht.x, -k.sicht.y, -k.sicht.z);
            return;
        }
        uebergang(e, 8, true);
        // One notch outward (120) moves the camera to 1.4 times its distance, one inward to 0.6
        // times, while it eases to look at the centre.
        const double f = 1 + delta / 300.0;
        k.positionSetzen(mitte.x + relativ.x * f, mitte.y + relativ.y * f, mitte.z + relativ.z * f);
        k.sichtSanftSetzen(-relativ.x, -relativ.y, -relativ.z, false);
        return;
    }
    // One notch orbits by 0.2 rad. A dependent view takes its pose from its master, so only its
    // rotation settings change.
    const double winkel = delta / 600.0;
    if (v.abhaengig()) {
        (shift ? v.einstellungen.rotierePositionVertikal : v.einstellungen.rotierePositionHorizontal) += winkel;
        return;
    }
    uebergang(e, 8, true);
    // The copy has no transition, so it orbits the current relative position. The real camera then
    // gets the absolute result and eases its view toward the centre.
    Kamera um = k;  // orbits the position relative to the centre
    um.uebergangBeenden();
    um.position = relativ;
    const vektor neu = shift ? um.umkreisen(0, winkel) : um.umkreisen(winkel, 0);
    k.positionSetzen(mitte.x + neu.x, mitte.y + neu.y, mitte.z + neu.z);
    k.sichtSanftSetzen(-neu.x, -neu.y, -neu.z, false);
}

void navigationDrehen(Eingabe e, int rechts, int hoch) {
    CumlaufrechenwerkView& v = e.ansicht;
    Kamera& k = v.kamera;
    v.neuZeichnenAnfordern();
    if (massekoerper* b = horizontKoerper(e)) {
        const int n = v.nummer;
        b->beobachterAzimut[n] = gradReduziert(b->beobachterAzimut[n] + rechts * k.oeffnungH / 5 * GRAD_PRO_RAD);
        // The steps are a fifth of the aperture, in degrees. The altitude may go 10 degrees below
        // the horizon here, but not in a drag.
        b->beobachterHoehe[n] = std::clamp(b->beobachterHoehe[n] + hoch * k.oeffnungV / 5 * GRAD_PRO_RAD, -10.0, 89.9);
        return;
    }
    v.bindungenLoesen(Loesen::RichtungUndVorn);
    const AnsichtsWerte& w = e.ansichten.werte;
    if (hoch < 0) {
        k.uebergangStarten(w.sanftModeDauer * 10 / 100 * w.sanftModeDauer / 100, w.sanftModeErlaubt, false);
        v.uebergangsTaktAn = true;
    } else {
        uebergang(e, 10, false);
    }
    // A copy turned without transition gives the target view and down vectors, and the real camera
    // eases to them. Both angles use the horizontal aperture.
    Kamera kopie = k;
    kopie.uebergangBeenden();
    kopie.drehen(rechts * k.oeffnungH / 5, hoch * k.oeffnungH / 5);
    k.sichtUndUntenSanftSetzen(kopie.sicht, kopie.unten);
}

void zoomen(Eingabe e, bool plus) {
    Kamera& k = e.ansicht.kamera;
    uebergang(e, 10, false);
    // With plus the apertures grow by 1.25, otherwise they shrink by 0.8; growth is limited at pi.
    const double f = zoomBegrenzt(k, plus ? 1.25 : 0.8);
    k.oeffnungSanftSetzen(k.oeffnungH * f, k.oeffnungV * f);
    e.ansicht.neuZeichnenAnfordern();
}

void horizontUmschalten(Eingabe e) {
    AnsichtEinstellungen& a = e.ansicht.einstellungen;
    a.horizontModusErlaubt = !a.horizontModusErlaubt;
    uebergang(e, 50, false);
    e.ansicht.neuZeichnenAnfordern();
}

void himmelsrichtung(Eingabe e, double azimut) {
    massekoerper* b = horizontKoerper(e);
    if (!b) return;
    uebergang(e, 30, false);
    // Sets the azimuth as given, without reducing it to 0-360; nothing happens outside horizon
    // mode.
    b->beobachterAzimut[e.ansicht.nummer] = azimut;
    e.ansicht.neuZeichnenAnfordern();
}

}  // namespace umw
