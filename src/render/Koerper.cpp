/*
 * Draws a scene's bodies and their traces. It first draws the sky and the orbits, then projects
 * every body and sorts them nearest first. Bodies that show as discs (radius above 3 px) split the
 * depth into bins, and the trace points are sorted into those bins. The bins are then walked from
 * farthest to nearest: each bin's trace points are drawn, then the bodies at or beyond its near
 * edge, so a nearer disc covers the traces behind it. In a stereo frame the first eye records
 * projections in AugenOrte and the second replays them shifted; hit areas and the picked object go
 * to BildAusgabe.
 */
#include "render/Koerper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/Textformat.h"
#include "render/BahnZeichnen.h"
#include "render/Himmel.h"
#include "render/TexturKoerper.h"
#include "render/Ueberlagerungen.h"

namespace umw {

namespace {

constexpr double NAECHSTE_GRENZE = 1e-10;  // nearer than this a body sits on the camera

using Projiziert = AugenOrte::KoerperOrt;
using SpurProjiziert = AugenOrte::SpurOrt;

// Diagonal of the box around all bodies and the camera: scales the thrust lines.
double szenenGroesse(const Szene& s, const vektor& kamera) {
    // With fewer than two bodies there is no useful box, so a fixed size of 1000 is used.
    // Otherwise the box also includes the camera.
    if (s.koerper.size() < 2) return 1000;
    vektor lo = kamera, hi = kamera;
    for (const KoerperStand& k : s.koerper) {
        lo = {std::min(lo.x, k.ort.x), std::min(lo.y, k.ort.y), std::min(lo.z, k.ort.z)};
        hi = {std::max(hi.x, k.ort.x), std::max(hi.y, k.ort.y), std::max(hi.z, k.ort.z)};
    }
    // koerperDurchgang uses a tenth of this diagonal as the length factor for thrust lines.
    return betrag(hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
}

// Takes the first body that is a Sun moved by theory; without one, the origin stands in as the
// Sun.
vektor sonnenOrt(const Szene& s) {
    for (const KoerperStand& k : s.koerper)
        if (k.art == ART_SONNE && k.bewegungsArt == BEWEGUNG_THEORIE) return k.ort;
    return {0, 0, 0};
}

// Bodies on orbital elements farther from the Sun than this are not named: the n nearest are
// ("KleinkörperNamen"; -1 all).
double kleinkoerperNamenGrenze(const Szene& s, const vektor& sonne) {
    // Settings value: a negative value names all bodies, 0 names none, and n names the n nearest
    // to the Sun.
    const int n = s.ansicht.einstellungen.kleinkoerperNamen;
    if (n < 0) return std::numeric_limits<double>::infinity();
    std::vector<double> abstaende;
    for (const KoerperStand& k : s.koerper)
        if (k.bewegungsArt == BEWEGUNG_ELEMENTE && k.sichtbar && k.nameSichtbar)
            abstaende.push_back(betrag(k.ort.x - sonne.x, k.ort.y - sonne.y, k.ort.z - sonne.z));
    // If n is at least the number of candidates, every candidate is named, so no limit is needed.
    if (static_cast<std::size_t>(n) >= abstaende.size()) return std::numeric_limits<double>::infinity();
    // Distances are never negative, so a limit of -1 names no body.
    if (n == 0) return -1;
    // Partial sort that puts the n-th smallest distance at index n-1. Example: n=3 and distances
    // {5,1,4,2,9} give a limit of 4. Bodies tied at the limit are all named, so more than n names
    // can appear.
    std::nth_element(abstaende.begin(), abstaende.begin() + (n - 1), abstaende.end());
    return abstaende[n - 1];
}

bool nameGezeigt(const KoerperStand& k, const vektor& sonne, double grenze) {
    if (!k.nameSichtbar) return false;
    // Only bodies on orbital elements are held to the distance limit; any other body with a
    // visible name is always named.
    if (k.bewegungsArt != BEWEGUNG_ELEMENTE || grenze == std::numeric_limits<double>::infinity()) return true;
    return betrag(k.ort.x - sonne.x, k.ort.y - sonne.y, k.ort.z - sonne.z) <= grenze;
}

// Three columns w apart, with rows at h, 2h and 3h below the body: position, velocity, then mass.
// Values are widened to long double to match %LG.
void datenZeilen(Leinwand& l, const KoerperStand& k, int x, int y) {
    int w, h;
    datenMasse(l, w, h);
    auto ld = [](double v) { return static_cast<long double>(v); };
    l.text(x, y + h, formatiert("x=%-.3LGm", ld(k.ort.x)));
    l.text(x + w, y + h, formatiert("y=%-.3LGm", ld(k.ort.y)));
    l.text(x + 2 * w, y + h, formatiert("z=%-.3LGm", ld(k.ort.z)));
    l.text(x, y + 2 * h, formatiert("vx=%-.3LGm/s", ld(k.geschw.x)));
    l.text(x + w, y + 2 * h, formatiert("vy=%-.3LGm/s", ld(k.geschw.y)));
    l.text(x + 2 * w, y + 2 * h, formatiert("vz=%-.3LGm/s", ld(k.geschw.z)));
    l.text(x, y + 3 * h, formatiert("M=%-.3LGkg", ld(k.masse)));
}

// Sorts trace points into the depth bins (bin k: spuren[anfang[k]] up to anfang[k + 1]),
// keeping their order within each; points on the camera are left out.
void inFaecher(const std::vector<SpurProjiziert>& alle, const std::vector<double>& grenzen,
               std::vector<SpurProjiziert>& spuren, std::vector<std::size_t>& anfang) {
    // Index of the last boundary not greater than d. grenzen must ascend and start at
    // NAECHSTE_GRENZE, so every point at or beyond it gets a bin of at least 0. Example: grenzen
    // {1e-10, 5, 20} and d=7 put the point in bin 1. Points nearer than the first boundary get the
    // value faecher, which marks them to be dropped.
    const std::size_t faecher = grenzen.size();
    std::vector<std::uint32_t> fach(alle.size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const double d = alle[i].abstand;
        fach[i] = d < NAECHSTE_GRENZE
                      ? static_cast<std::uint32_t>(faecher)
                      : static_cast<std::uint32_t>(std::upper_bound(grenzen.begin(), grenzen.end(), d) - grenzen.begin() - 1);
    }
    // Counting sort: count the points per bin into anfang[k+1], then take prefix sums so anfang[k]
    // is the start of bin k.
    anfang.assign(faecher + 1, 0);
    for (std::uint32_t k : fach)
        if (k < faecher) ++anfang[k + 1];
    for (std::size_t k = 0; k < faecher; ++k) anfang[k + 1] += anfang[k];
    spuren.resize(anfang.back());
    // Next write position of each bin. Filling in input order keeps the order within each bin.
    std::vector<std::size_t> naechst(anfang.begin(), anfang.end() - 1);
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (fach[i] < faecher) spuren[naechst[fach[i]]++] = alle[i];
}

}  // namespace

GepicktesObjekt gepicktAus(const KoerperStand& k) {
    GepicktesObjekt g;
    g.objekt = k.quelle;
    g.art = TrefferArt::Koerper;
    g.name = k.name;
    g.x = k.ort.x;
    g.y = k.ort.y;
    g.z = k.ort.z;
    g.vx = k.geschw.x;
    g.vy = k.geschw.y;
    g.vz = k.geschw.z;
    g.radius = k.radius;
    g.masse = k.masse;
    g.bewegungsArt = k.bewegungsArt;
    g.grosseHalbachse = k.grosseHalbachse;
    g.exzentrizitaet = k.exzentrizitaet;
    g.inklination = k.inklination;
    g.perihel = k.perihel;
    g.knoten = k.knoten;
    g.perihelZeit = k.perihelZeit;
    g.perihelAbstand = k.perihelAbstand;
    g.polRektaszension = k.polRektaszension;
    g.polDeklination = k.polDeklination;
    return g;
}

void koerperDurchgang(Leinwand& l, const Szene& s, const Kamera& kamera, const Palette& pal, int durchgang,
                      BildAusgabe& aus, AugenOrte* orte) {
    QPainter& p = l.maler();
    himmelZeichnen(l, s, kamera, pal, aus, orte);
    bahnenZeichnen(l, s, kamera, pal, orte);
    // With exactly one body, only the sky and the orbits are drawn.
    if (s.koerper.size() == 1) return;

    // Projection, distances and apparent radii; nearest first. The second stereo eye takes the
    // first one's when even the nearest body lies far enough off.
    const bool aufnehmen = orte && orte->aufnehmend();
    // Replaying uses the first eye's bodies, shifted by verschoben. No hit areas are reported in
    // that branch.
    const bool koerperNehmen = orte && orte->wiedergeben && orte->koerperNehmen;
    std::vector<Projiziert> pk;
    pk.reserve(s.koerper.size());
    if (koerperNehmen) {
        for (Projiziert e : orte->koerper) {
            e.b = orte->verschoben(e.b);
            pk.push_back(e);
        }
    } else {
        for (const KoerperStand& k : s.koerper) {
            const double d = betrag(kameraKoordinaten(kamera, k.ort));
            const Projiziert e{&k, kamera.projizieren(k.ort), d, bildRadius(kamera, k.radius, d)};
            pk.push_back(e);
            aus.treffen(k.quelle, TrefferArt::Koerper, e.b, {}, e.radius, d);
        }
        // A stable sort keeps the scene order for bodies at equal distances.
        std::stable_sort(pk.begin(), pk.end(),
                         [](const Projiziert& a, const Projiziert& b) { return a.abstand < b.abstand; });
        if (aufnehmen) {
            orte->koerper = pk;
            // The nearest distance is recorded (0 if there are no bodies) so the caller can decide
            // whether the second eye may replay.
            orte->naechsterKoerper = pk.empty() ? 0 : pk.front().abstand;
        }
    }

    // Depth bins: bodies that show as discs separate them, so traces pass behind and in front.
    std::vector<double> grenzen{NAECHSTE_GRENZE};
    // pk ascends by distance, so the boundaries ascend too, as inFaecher requires. Bodies closer
    // than NAECHSTE_GRENZE add no boundary.
    for (const Projiziert& e : pk)
        if (e.radius > 3 && e.abstand >= NAECHSTE_GRENZE) grenzen.push_back(e.abstand);
    // The trace points by depth bin, moved by spurVersatz pixels when drawn.
    std::vector<SpurProjiziert> spurenHier;
    // All zeros, so every bin is empty when traces are off.
    std::vector<std::size_t> anfangHier(grenzen.size() + 1, 0);
    const std::vector<SpurProjiziert>* spuren = &spurenHier;
    const std::vector<std::size_t>* spurAnfang = &anfangHier;
    int spurVersatz = 0;
    if (s.ansicht.einstellungen.anzeigeSpuren) {
        const bool spurenNehmen = orte && orte->wiedergeben && orte->spurenNehmen;
        std::vector<SpurProjiziert> alle;
        // The recorded bins can be reused directly only when the bin count matches.
        if (spurenNehmen && koerperNehmen && orte->spurAnfang.size() == anfangHier.size()) {
            // The same bodies, so the same bins: the first eye's, shifted.
            spuren = &orte->spuren;
            spurAnfang = &orte->spurAnfang;
            spurVersatz = orte->versatz;
        } else if (spurenNehmen) {
            // All of the first eye's points (none lay on the camera), binned for these bodies.
            alle = orte->spuren;
            for (SpurProjiziert& sp : alle) sp.b = orte->verschoben(sp.b);
            inFaecher(alle, grenzen, spurenHier, anfangHier);
        } else {
            alle.reserve(s.spuren.size());
            for (const SpurStand& sp : s.spuren) {
                const double d = betrag(kameraKoordinaten(kamera, sp.ort));
                const Bildpunkt b = kamera.projizieren(sp.ort);
                aus.treffen(sp.quelle, TrefferArt::Spurpunkt, b);
                alle.push_back({b, d, &sp});
                // The nearest trace distance is tracked for the same replay decision made for
                // bodies.
                if (aufnehmen) orte->naechsteSpur = std::min(orte->naechsteSpur, d);
            }
            if (aufnehmen) {
                spuren = &orte->spuren;
                spurAnfang = &orte->spurAnfang;
            }
            // While recording, the bins are written straight into orte, and that copy is the one
            // drawn.
            inFaecher(alle, grenzen, aufnehmen ? orte->spuren : spurenHier, aufnehmen ? orte->spurAnfang : anfangHier);
        }
    }

    const bool texturen = s.optionen.openGlErlaubt;
    // Pass 1 uses the left-eye colour; passes 0 and 2 use the right-eye colour.
    const QColor auge = durchgang == 1 ? alsQColor(s.optionen.links3D) : alsQColor(s.optionen.rechts3D);
    const vektor sonne = sonnenOrt(s);
    const double namenGrenze = kleinkoerperNamenGrenze(s, sonne);
    const double groesse = szenenGroesse(s, kamera.position) / 10;
    const QRgb spurFarbe = pal.spur.color().rgb();
    const QRgb punktFarbe = pal.umrandung.color().rgb();
    const int w = l.breite(), h = l.hoehe();
    const bool namen = s.ansicht.einstellungen.anzeigeNamen;
    const bool daten = s.ansicht.einstellungen.anzeigePlanetDaten;
    // Bodies are taken from the back of pk, which is the farthest end.
    int naechster = static_cast<int>(pk.size()) - 1;  // farthest body not yet drawn

    // Bin k holds traces with distances in [grenzen[k], grenzen[k+1]). Its bodies are those at or
    // beyond grenzen[k], including the disc body that opens the bin. That body is drawn after the
    // traces, so it covers them. Bodies nearer than grenzen[0] are never drawn.
    for (int bin = static_cast<int>(grenzen.size()) - 1; bin >= 0; --bin) {
        for (std::size_t j = (*spurAnfang)[bin]; j < (*spurAnfang)[bin + 1]; ++j) {
            const SpurProjiziert& sp = (*spuren)[j];
            l.punkt(sp.b.x + spurVersatz, sp.b.y, spurFarbe);
            // Each marked trace point overwrites the picked record, and a marked body drawn later
            // overwrites it again.
            if (sp.p->markiert && s.ansicht.gepickt) {
                aus.hatGepickt = true;
                aus.gepickt = GepicktesObjekt{};
                aus.gepickt.objekt = sp.p->quelle;
                aus.gepickt.art = TrefferArt::Spurpunkt;
                if (sp.p->quelle) aus.gepickt.name = sp.p->quelle->name;
                aus.gepickt.x = sp.p->ort.x;
                aus.gepickt.y = sp.p->ort.y;
                aus.gepickt.z = sp.p->ort.z;
            }
        }
        // The label and data branches switch to the caption pen and restore this pen afterwards.
        p.setPen(pal.umrandung);
        p.setBrush(pal.fuellung);
        for (; naechster >= 0 && pk[naechster].abstand >= grenzen[bin]; --naechster) {
            const Projiziert& e = pk[naechster];
            const KoerperStand& k = *e.k;
            const int x = e.b.x, y = e.b.y, r = e.radius;
            // continue still runs --naechster, so a skipped body is used up and not drawn in a
            // nearer bin.
            if (!k.sichtbar) continue;
            // The planet the camera is on is left out once it fills a radius of 250 px or more.
            if (k.name == s.ansicht.kameraPlanet && r >= 250) continue;
            // Culls discs whose box misses the picture widened by about 50 px on each side.
            // Example: w=800, x=900, r=60 gives x-r-50 = 790 < 800, so the disc is kept.
            if (!(x + r >= -49 && x - r - 50 < w && y + r >= -49 && y - r - 50 < h)) continue;
            // Radii of 0 or 1 px are drawn as a single point in the outline colour.
            if (r > 1) {
                if (texturen && k.hatTextur) {
                    texturKoerperZeichnen({p, l.bild(), x, y, r, kamera, durchgang, auge, k, sonne, s.jd,
                                           s.optionen.texturFeinheit, pal.fuellung, pal.umrandung,
                                           s.optionen.nachtseitenHelligkeit});
                } else {
                    p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
                }
            } else {
                l.punkt(x, y, punktFarbe);
            }
            if (namen && nameGezeigt(k, sonne, namenGrenze)) {
                p.setPen(pal.beschriftung);
                // ">>" after the name shows that the engine is running.
                l.text(x, y, k.motorAn ? k.name + ">>" : k.name, Anker::Mitte);
                p.setPen(pal.umrandung);
            }
            if (k.markiert && s.ansicht.gepickt) {
                aus.hatGepickt = true;
                aus.gepickt = gepicktAus(k);
            }
            if (k.istRakete && k.motorAn) {
                // The line ends at the projection of the position moved by the thrust vector times
                // a tenth of the scene diagonal.
                const Bildpunkt z = kamera.projizieren(
                    {k.ort.x + k.schub.x * groesse, k.ort.y + k.schub.y * groesse, k.ort.z + k.schub.z * groesse});
                p.drawLine(x, y, z.x, z.y);
            }
            if (daten) {
                p.setPen(pal.beschriftung);
                datenZeilen(l, k, x, y);
                p.setPen(pal.umrandung);
            }
        }
    }
    if (s.ansicht.einstellungen.kameraZeichnen) andereKamerasZeichnen(l, s, kamera, pal);
    eckmarkenZeichnen(l, s);
}

}  // namespace umw
