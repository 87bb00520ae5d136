#pragma once

#include "model/vektor.h"

namespace umw {

// A projected screen point in pixels; (BILD_AUSSERHALB, BILD_AUSSERHALB) lies off every picture.
struct Bildpunkt {
    int x = 0;
    int y = 0;
};

inline constexpr int BILD_AUSSERHALB = -32000;

// The camera of one view: a position, three unit axes (right, down, view; screen y grows
// downwards) and two apertures, in metres and radians of the simulation frame. The projection is
// angular, so a body a few metres away and a star 1e35 m away use the same arithmetic.
//
// Smooth transitions: after uebergangStarten() every *Sanft* setter (and positionSetzen) sets a
// target and recomputes the pose at the current fraction; uebergangTakt() advances one step (the
// caller drives it every 30 ms). Without a running transition the setters act at once.
class Kamera {
public:
    // Pose
    vektor position{0, 0, -500};
    vektor rechts{1, 0, 0};
    vektor unten{0, 1, 0};
    vektor sicht{0, 0, 1};

    // Full angles of view, radians, and tan of their halves (kept in step by the setters).
    double oeffnungH = 1.0;
    double oeffnungV = 1.0;
    double tanHalbH = 0.5463024898437905;
    double tanHalbV = 0.5463024898437905;

    // Drawing area
    int breite = 400;
    int hoehe = 400;
    int xVersatz = 0;    // pixels added to every projected x (stereo eyes)
    int vorzeichenH = 1;  // -1: shown mirrored left-right
    int vorzeichenV = 1;  // -1: shown upside down

    // Saved pose (poseSichern / poseWiederherstellen)
    vektor gesichertePosition{0, 0, 0};
    vektor gesichertRechts{1, 0, 0};
    vektor gesichertUnten{0, 1, 0};
    vektor gesichertSicht{0, 0, 1};

    // Running transition
    bool uebergangLaeuft = false;
    bool uebergangDrehtUnten = false;
    bool richtungSofort = false;  // given at the start: the view's target object is aimed at at once
    int schritteUebrig = -1;
    int schritteGesamt = -1;
    vektor startPosition{0, 0, 0}, zielPosition{0, 0, 0};
    vektor startSicht{0, 0, 0}, zielSicht{0, 0, 0};
    vektor startUnten{0, 0, 0}, zielUnten{0, 0, 0};
    double startOeffnungH = 0, zielOeffnungH = 0;
    double startOeffnungV = 0, zielOeffnungV = 0;

    // ---- Setters
    // During a transition: sets the target and recomputes; else the position itself.
    void positionSetzen(double x, double y, double z);
    void positionSetzen(const vektor& p) { positionSetzen(p.x, p.y, p.z); }
    // Normalises v and rebuilds right and down around it (down stays as close as possible).
    void sichtSetzen(double x, double y, double z);
    void sichtSetzen(const vektor& v) { sichtSetzen(v.x, v.y, v.z); }
    void sichtSanftSetzen(double x, double y, double z, bool untenDrehen);
    void sichtSanftSetzen(const vektor& v, bool untenDrehen) { sichtSanftSetzen(v.x, v.y, v.z, untenDrehen); }
    void sichtUndUntenSanftSetzen(const vektor& v, const vektor& u);
    // Ignored when zero or parallel to the view axis.
    void untenSetzen(double x, double y, double z);
    void untenSetzen(const vektor& u) { untenSetzen(u.x, u.y, u.z); }
    void rechtsSetzen(double x, double y, double z);
    void rechtsSetzen(const vektor& r) { rechtsSetzen(r.x, r.y, r.z); }
    // A zero argument keeps that aperture.
    void oeffnungSetzen(double h, double v);
    void oeffnungSanftSetzen(double h, double v);
    void oeffnungSkalieren(double fh, double fv);
    void groesseSetzen(int w, int h);
    void xVersatzSetzen(int versatz) { xVersatz = versatz; }
    void vorzeichenSetzen(bool gespiegelt, bool kopfstehend);
    void verschieben(double dx, double dy, double dz);

    // ---- Turning
    // Positive a turns toward screen right, positive b toward screen top (in the shown picture,
    // so mirrored views keep their directions).
    void drehen(double a, double b);
    // Turns right toward down by w.
    void rollen(double w);
    // The position turned about the origin as drehen(a, b) would turn a camera looking from the
    // origin toward it. The caller sets it as the new position.
    vektor umkreisen(double a, double b) const;
    // Direction of the screen point at angles (a, b) from the centre; not normalised.
    vektor richtungBeiBildwinkeln(double a, double b) const;

    // ---- Projection
    vektor kameraKoordinaten(double x, double y, double z) const {
        const double dx = x - position.x, dy = y - position.y, dz = z - position.z;
        return {rechts.x * dx + rechts.y * dy + rechts.z * dz, unten.x * dx + unten.y * dy + unten.z * dz,
                sicht.x * dx + sicht.y * dy + sicht.z * dz};
    }
    // Always gives a point; points behind the camera land outside the picture.
    Bildpunkt projizieren(double x, double y, double z) const;
    Bildpunkt projizieren(const vektor& p) const { return projizieren(p.x, p.y, p.z); }
    // False (and b unchanged) for a point outside the apertures.
    bool projizierenFallsSichtbar(double x, double y, double z, Bildpunkt& b) const;
    // Angles of a point from the view axis (horizontal, vertical), radians.
    void punktWinkel(double x, double y, double z, double& ah, double& av) const;

    void poseSichern();
    void poseWiederherstellen();

    // ---- Transitions
    // Without erlaubt ("SanftModeErlaubt" off) nothing runs and every setter acts at once. With
    // 0 steps the setters reach their targets at once.
    void uebergangStarten(int schritte, bool erlaubt, bool sofortRichten);
    // One step; true while steps are left.
    bool uebergangTakt();
    void uebergangBeenden();

    // Great-circle interpolation from direction s toward t, f in [0, 1]; a unit vector.
    static vektor drehenZu(const vektor& s, const vektor& t, double f);
    // Ease in and out from 0 to 1 over t in [0, 1].
    static double sanftAnteil(double t);

private:
    struct Skala {
        int breite = -1, hoehe = -1, vh = 0, vv = 0;
        double oh = 0, ov = 0, fx = 0, fy = 0;
    };
    void skalaPruefen() const;
    Bildpunkt bildpunkt(double ah, double av) const;
    void uebergangRechnen();
    mutable Skala skala_;
    void tangentenSetzen();
    bool untenAbgeleitet_ = false;
};

}  // namespace umw
