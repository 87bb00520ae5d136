/*
 * Places a view's camera under the document lock. A dependent view copies its master's camera and
 * then offsets it. A view whose camera object is a body with observers stands on that body's
 * surface. Any other view follows its camera object and aims at its direction object, and may
 * drift toward an automatic frame around all bodies. autoBildVollenden repeats the placement until
 * one step moves the picture by less than a pixel. augeSetzen and augeBeenden come in pairs,
 * because the second restores the pose the first saved.
 */
#include "view/Kameraplatzierung.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "astro/Erdellipsoid.h"
#include "model/Konstanten.h"
#include "model/Koordinaten.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/Drehlage.h"
#include "view/Beobachtung.h"

namespace umw {

namespace {

vektor plus(const vektor& a, const vektor& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
vektor minus(const vektor& a, const vektor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
vektor mal(const vektor& v, double f) {
    return {v.x * f, v.y * f, v.z * f};
}
vektor kreuz(const vektor& a, const vektor& b) {
    vektor c;
    kreuzprodukt(a, b, c);
    return c;
}
vektor einheit(vektor v) {
    normieren(v);
    return v;
}
vektor ort(const AstroObject& o) {
    return {o.x, o.y, o.z};
}
// Camera coordinates (x, y, z) along the axes a, b, c turned into the world frame.
vektor inWelt(double x, double y, double z, const vektor& a, const vektor& b, const vektor& c) {
    return {a.x * x + b.x * y + c.x * z, a.y * x + b.y * y + c.y * z, a.z * x + b.z * y + c.z * z};
}

// The apertures are set first. Then the master's pose is copied, and the position is orbited about
// the origin by this view's angles. Finally the camera either looks back at the origin or turns by
// its own angles.
void abhaengigPlatzieren(CumlaufrechenwerkView& v, const CumlaufrechenwerkView& master) {
    Kamera& k = v.kamera;
    const Kamera& m = master.kamera;
    const AnsichtEinstellungen& e = v.einstellungen;
    // With master aperture 1.0, ratio 2 and an own V/H of 0.75/1.0, this gives H 0.5 and V 0.375,
    // so the view keeps its own aspect.
    const double h = m.oeffnungH / v.oeffnungsVerhaeltnis;
    k.oeffnungSetzen(h, h * (k.oeffnungV / k.oeffnungH));
    k.positionSetzen(m.position);
    k.sichtSetzen(m.sicht);
    // Down is set after the view direction because sichtSetzen rebuilds right and down around the
    // new view axis.
    k.untenSetzen(m.unten);
    k.positionSetzen(k.umkreisen(e.rotierePositionHorizontal, e.rotierePositionVertikal));
    if (e.sichtZumUrsprung) {
        // Pointing at the origin rebuilds down again, so the master's down is applied once more.
        k.sichtSetzen(mal(k.position, -1));
        k.untenSetzen(m.unten);
    } else {
        k.drehen(e.dreheHorizontal, e.dreheVertikal);
    }
}

// The observer of this view on body b: position on the surface, looking along its azimuth and
// altitude (azimuth from south through west). The Earth stands as of date and carries its
// observers on the reference ellipsoid, the zenith along the geodetic normal; other bodies are
// spheres turning by their data.
void horizontPlatzieren(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc, massekoerper& b) {
    // The observer arrays on the body are indexed by the view number.
    const int n = v.nummer;
    const double r = b.radius;
    const double jd = doc.weltDatum.jd;
    const Rotationslage lage = drehlage(b, jd);

    // The rotation angle counts from the node of the body's equator at right ascension of the
    // pole + 90 degrees, whatever the pole and the sense of rotation.
    const double a0 = lage.polRektaszension * RAD_PRO_GRAD;
    vektor pol;
    kugelZuRechtwinklig(lage.polRektaszension, lage.polDeklination, 1, pol.x, pol.y, pol.z);
    // A unit vector in the xy plane at right ascension a0 + 90°; with a0 = 0 it is (0, 1, 0).
    const vektor knoten{-std::sin(a0), std::cos(a0), 0};
    const vektor quer = kreuz(pol, knoten);  // the body's frame: right = node, down = quer, view = pole
    // These angles go to kugelZuRechtwinklig unconverted, just as polRektaszension does above,
    // while a0 alone is converted to radians.
    const double laenge = lage.w + b.beobachterLaenge[n], breite = b.beobachterBreite[n];
    double x, y, z;
    kugelZuRechtwinklig(laenge, breite, 1, x, y, z);
    const vektor oben = einheit(inWelt(x, y, z, knoten, quer, pol));
    vektor versatz = mal(oben, r);
    if (b.art == ART_ERDE) {
        const GeozentrischeLage g = geozentrischeLage(breite);
        // For the Earth the offset is rebuilt from the equatorial direction at the observer's
        // longitude and the geocentric factors, so the standpoint lies on the ellipsoid while oben
        // stays along the latitude direction.
        kugelZuRechtwinklig(laenge, 0, 1, x, y, z);
        const vektor meridian = inWelt(x, y, z, knoten, quer, pol);
        versatz = plus(mal(meridian, r * g.rhoCosPhi), mal(pol, r * g.rhoSinPhi));
    }
    const vektor standort = plus(ort(b), versatz);

    // Local frame: right = south, down = east, view = zenith.
    vektor osten = kreuz(oben, mal(pol, -1));
    if (betrag(osten) < 1e-12) osten = quer;  // on the pole every way is south
    osten = einheit(osten);
    const vektor sueden = einheit(kreuz(osten, oben));
    // The chain composed here is the one gesehenerOrt uses below to find where the direction
    // object appears.
    v.kette = beobachtungskette(doc, b, standort, versatz, pol, oben);

    // With a direction object, azimuth and altitude are recomputed from where it is seen. If the
    // object is not found, both become 0 and the name is kept.
    if (!v.richtungsObjekt.empty()) {
        if (AstroObject* o = objektFinden(doc, v.richtungsObjekt, v.richtungsFund)) {
            const vektor d = minus(gesehenerOrt(v.kette, *o, jd), standort);
            const Kugel k =
                rechtwinkligZuKugel(skalarprodukt(d, sueden), skalarprodukt(d, osten), skalarprodukt(d, oben));
            // The local frame's longitude runs from south toward east, while azimuth runs south
            // through west, hence the sign.
            b.beobachterAzimut[n] = -k.laenge;
            b.beobachterHoehe[n] = k.breite;
        } else {
            b.beobachterAzimut[n] = 0;
            b.beobachterHoehe[n] = 0;
        }
    }
    // fmod keeps the sign of a negative input, so the result is folded into [0, 360); azimuth 90
    // gives −90 and then 270.
    double az = std::fmod(-b.beobachterAzimut[n], 360.0);
    if (az < 0) az += 360.0;
    kugelZuRechtwinklig(az, b.beobachterHoehe[n], 1, x, y, z);
    const vektor blick = inWelt(x, y, z, sueden, osten, oben);

    v.beobachterVersatz = versatz;
    v.lokaleSicht = blick;
    v.pol = mal(pol, r);
    v.kamera.positionSetzen(standort);
    // Down is along −oben, so the local zenith is toward the top of the screen.
    v.kamera.sichtUndUntenSanftSetzen(blick, mal(oben, -r));
}

void objektFolgen(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc) {
    if (!v.kameraObjekt.empty()) {
        if (AstroObject* o = objektFinden(doc, v.kameraObjekt, v.kameraFund)) {
            // A forward speed left from keyboard movement places the camera along the velocity.
            v.objektVersatz = mal(einheit({o->vx, o->vy, o->vz}), v.bewegung.vorwaertsTempo);
            v.kamera.positionSetzen(plus(ort(*o), v.objektVersatz));
        }
    }
    // Looking forward along the velocity needs a body; a camera object that is not a body loses
    // its name here, even though objektFinden placed the camera on it above.
    if (v.kameraVorn && !v.kameraObjekt.empty()) {
        if (massekoerper* k = koerperFinden(doc, v.kameraObjekt, v.kameraFund)) {
            v.kamera.sichtSanftSetzen(k->vx, k->vy, k->vz, true);
        } else {
            v.kameraObjekt.clear();
        }
    }
}

bool richtungUndAutoBild(CumlaufrechenwerkView& v, CumlaufrechenwerkDoc& doc) {
    if (!v.richtungsObjekt.empty()) {
        if (AstroObject* o = objektFinden(doc, v.richtungsObjekt, v.richtungsFund)) {
            const vektor d = minus(ort(*o), v.kamera.position);
            // While a transition marked richtungSofort runs, the view snaps to the object;
            // otherwise it turns toward it smoothly. An object that is no longer found clears the
            // name.
            if (v.kamera.uebergangLaeuft && v.kamera.richtungSofort) {
                v.kamera.sichtSetzen(d);
            } else {
                v.kamera.sichtSanftSetzen(d, true);
            }
        } else {
            v.richtungsObjekt.clear();
        }
    }
    // autoBildSchritt is only called when automatic framing is on, because && short-circuits.
    return v.einstellungen.immerAutoBild && autoBildSchritt(v, doc);
}

}  // namespace

bool kameraPlatzieren(CumlaufrechenwerkView& v, AnsichtenVerwaltung& ansichten, CumlaufrechenwerkDoc& doc,
                      int breite, int hoehe) {
    // vorigePosition is taken before anything can move the camera.
    std::lock_guard<DokumentSperre> sperre(doc.sperre());
    Kamera& k = v.kamera;
    v.vorigePosition = k.position;
    v.kette = {};  // the horizon placement composes it anew
    if (breite > 0 && hoehe > 0) {
        k.groesseSetzen(breite, hoehe);
        // Zero keeps the horizontal aperture; the vertical one follows the pixel ratio, so 1.0 rad
        // at 800×400 gives 0.5.
        k.oeffnungSetzen(0, k.oeffnungH * hoehe / breite);
    }
    k.vorzeichenSetzen(v.einstellungen.anzeigeSpiegelVerkehrt, v.einstellungen.anzeigeKopfStehend);

    // A dependent view whose master cannot be found falls through to the ordinary placement.
    if (v.abhaengig()) {
        if (const CumlaufrechenwerkView* m = ansichten.ansicht(v.einstellungen.ansichtAbhaengigVon)) {
            abhaengigPlatzieren(v, *m);
            return false;
        }
    }

    // Dependent and horizon placements return false; only the direction and automatic-frame path
    // can return true.
    massekoerper* b = koerperFinden(doc, v.kameraObjekt, v.kameraFund);
    v.horizontAktiv = b != nullptr && b->hatBeobachter && v.einstellungen.horizontModusErlaubt;
    if (v.horizontAktiv) {
        v.bindungenLoesen(Loesen::Horizont);
        horizontPlatzieren(v, doc, *b);
        return false;
    }
    objektFolgen(v, doc);
    return richtungUndAutoBild(v, doc);
}

namespace {

// What the automatic view frames: the box around all bodies and trace points.
struct AutoRahmen {
    vektor mitte;
    double groesse = 0;  // its largest side
};

// A single object gives size 0. The ±1e300 start values stay only when there are no bodies and no
// trace points.
AutoRahmen autoRahmen(const CumlaufrechenwerkDoc& doc) {
    vektor lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    auto dazu = [&lo, &hi](const AstroObject& o) {
        lo = {std::min(lo.x, o.x), std::min(lo.y, o.y), std::min(lo.z, o.z)};
        hi = {std::max(hi.x, o.x), std::max(hi.y, o.y), std::max(hi.z, o.z)};
    };
    for (const auto& k : doc.koerper) dazu(*k);
    for (const auto& p : doc.spurPunkte) dazu(*p);
    return {mal(plus(lo, hi), 0.5), std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z})};
}

double winkelZwischen(const vektor& a, const vektor& b) {
    // atan2 of |a×b| and a·b gives the angle in [0, π] and stays accurate for nearly parallel
    // vectors.
    return std::atan2(betrag(kreuz(a, b)), skalarprodukt(a, b));
}

}  // namespace

// Walks the dependency chain upward from v, which itself is not included. It stops at a missing
// master, at v, or at a view already listed, so a cycle ends. The reversed result puts the topmost
// master first: if v depends on 2 and 2 depends on 1, the result is {1, 2}.
std::vector<CumlaufrechenwerkView*> masterAnsichten(const CumlaufrechenwerkView& v, AnsichtenVerwaltung& ansichten) {
    std::vector<CumlaufrechenwerkView*> kette;
    const CumlaufrechenwerkView* jetzt = &v;
    while (jetzt->abhaengig()) {
        CumlaufrechenwerkView* m = ansichten.ansicht(jetzt->einstellungen.ansichtAbhaengigVon);
        if (m == nullptr || m == &v || std::find(kette.begin(), kette.end(), m) != kette.end()) break;
        kette.push_back(m);
        jetzt = m;
    }
    std::reverse(kette.begin(), kette.end());
    return kette;
}

// Returns true once the picture has settled or automatic framing no longer applies, and false when
// hoechstens placements pass without settling.
bool autoBildVollenden(CumlaufrechenwerkView& v, AnsichtenVerwaltung& ansichten, CumlaufrechenwerkDoc& doc, int breite,
                       int hoehe, int hoechstens) {
    std::lock_guard<DokumentSperre> sperre(doc.sperre());
    for (int i = 0; i < hoechstens; ++i) {
        // A dependent view follows its master; a view on the horizon stands on its observer.
        if (!v.einstellungen.immerAutoBild || v.abhaengig() || v.horizontAktiv) return true;
        const Kamera vorher = v.kamera;
        kameraPlatzieren(v, ansichten, doc, breite, hoehe);
        const Kamera& k = v.kamera;
        const double pixel = k.oeffnungH / std::max(1, k.breite);  // radians per pixel
        const double abstand = betrag(minus(k.position, autoRahmen(doc).mitte));
        const double verschoben = betrag(minus(k.position, vorher.position));
        // All three terms are in pixels. The turn is divided by radians per pixel, the shift by
        // the angle it makes seen from the frame centre, and the aperture change by half the
        // width. For breite 400 and oeffnungH 1.0, one pixel is 0.0025 rad, so a 0.001 rad turn
        // counts 0.4. Moving while standing at the centre counts 1e300.
        const double bewegung = winkelZwischen(vorher.sicht, k.sicht) / pixel +
                                (abstand > 0      ? verschoben / abstand
                                 : verschoben > 0 ? 1e300
                                                  : 0) /
                                    pixel +
                                std::fabs(k.oeffnungH - vorher.oeffnungH) / k.oeffnungH * k.breite / 2;
        // Each step covers 1/30 of the way left: a step of 1/30 pixel leaves less than a pixel.
        if (!(bewegung * 30 >= 1)) return true;
    }
    return false;
}

bool autoBildSchritt(CumlaufrechenwerkView& v, const CumlaufrechenwerkDoc& doc) {
    // With fewer than two bodies, automatic framing is switched off for this view.
    if (doc.koerper.size() < 2) {
        v.einstellungen.immerAutoBild = false;
        return false;
    }
    const AutoRahmen r = autoRahmen(doc);
    const vektor mitte = r.mitte;
    const double s = r.groesse;

    Kamera& k = v.kamera;
    vektor d = minus(k.position, mitte);
    if (!(betrag(d) > 0)) d = mal(k.sicht, -1);  // at the centre: step back along the view
    // The target is mitte + d, four times the largest side from the centre. The position then
    // moves 1/30 of the way there: from 0 toward a target at 30 it moves to 1.
    laengeSetzen(d.x, d.y, d.z, 4 * s);
    const double l = betrag(d);
    k.positionSetzen(mal(plus(plus(mal(k.position, 29), mitte), d), 1.0 / 30));
    // The view turns 1/30 toward the centre. When all points coincide, s and l are 0 and the view
    // is kept.
    if (l > 0) k.sichtSetzen(mal(minus(mal(k.sicht, 29), mal(d, 1 / l)), 1.0 / 30));
    const double h = k.oeffnungH;
    // H eases toward 1 rad, so 0.7 becomes 0.71. V eases toward V/h, which is the same aspect at H
    // = 1.
    k.oeffnungSetzen((29 * h + 1) / 30, (29 * k.oeffnungV + k.oeffnungV / h) / 30);
    // Reports true only while the simulation is not running.
    return !doc.laeuft;
}

void augeSetzen(Kamera& k, const AnsichtsWerte& w, int pixelProMass, Auge auge) {
    const double seite = auge == Auge::Links ? -1 : 1;
    k.poseSichern();
    // The position is assigned directly rather than through positionSetzen, so a running
    // transition's target is not touched. The offset is half the base distance along rechts, and
    // xVersatz is truncated toward zero.
    k.position = plus(k.position, mal(k.rechts, seite * w.basisAbstand / 2));
    k.xVersatz = static_cast<int>(seite * pixelProMass * w.augenAbstandsFaktor / 2);
}

void augeBeenden(Kamera& k) {
    k.poseWiederherstellen();
    k.xVersatz = 0;
}

}  // namespace umw
