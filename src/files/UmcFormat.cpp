/*
 * Writes a document, or a UmcInhalt read earlier, in the translated-simulation byte format and
 * reads such bytes back. Writing puts out header and version, seven counts, the records of lines,
 * arcs, texts, stars, deep-sky objects, track points and bodies, then the settings block and two
 * optional trailing blocks for proper motions and shared column lists. Reading derives a Layout
 * from the file's version that tells which fields its records hold, and it checks every count
 * against the bytes left before reading records into the UmcInhalt. It finally copies per-body
 * mass ratios and textures from the settings onto the bodies. A wrong header or newer version
 * comes back as a UmcStatus, and damage is thrown as UmcFormatFehler.
 */
#include "files/UmcFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "astro/Eigenbewegung.h"
#include "files/Dateien.h"
#include "files/UmcLeser.h"
#include "files/UmcSchreiber.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/SternBewegung.h"

namespace umw {

namespace {

// What a file of a given version holds beyond the oldest form.
struct Layout {
    bool boegen;           // arc count and records
    bool himmelsObjekte;   // deep-sky count and records
    bool namenU;           // names as textU instead of text8
    bool sternTexte;       // catalogue line and columns of stars
    bool koerperArt;       // art, bewegungsArt and the pole of bodies
    bool fuenfBeobachter;  // five observers with names instead of slot 0's four values
    bool bahnFlag;         // hatBahnelemente

    // Each flag is the result of versionUeber for the file's version against the version named
    // beside it. Arcs and deep-sky objects then also have counts in the header, and the other
    // flags switch fields inside the records.
    explicit Layout(std::string_view v)
        : boegen(versionUeber(v, "3.1")),
          himmelsObjekte(versionUeber(v, "3.5")),
          namenU(versionUeber(v, "3.9")),
          sternTexte(versionUeber(v, "3.2")),
          koerperArt(versionUeber(v, "2.25")),
          fuenfBeobachter(versionUeber(v, "3.3")),
          bahnFlag(versionUeber(v, "3.5")) {}

    // Smallest record sizes in bytes: a count is refused when its records cannot fit.
    std::uint64_t name() const { return namenU ? 1 : 4; }
    // name() is the smallest possible name: 1 byte for a textU name and 4 for a text8 one. The
    // other minima add the fixed doubles of each record to it.
    std::uint64_t linie() const { return name() + 6 * 8; }
    std::uint64_t bogen() const { return name() + 12 * 8; }
    std::uint64_t punkt() const { return name() + 3 * 8; }
    // With star texts, the two textU fields add at least 1 byte each.
    std::uint64_t stern() const { return name() + 4 * 8 + (sternTexte ? 2 : 0); }
    std::uint64_t himmelsObjekt() const { return name() + 5 * 8 + 2 + 4; }
    std::uint64_t koerper() const {
        // The body minimum leaves out the steering target names, which only mode 3 carries. The
        // newest form gives 1 + 144 + 2 + 16 + 4 = 167, plus 24 for art and pole, plus 5 × 33
        // observers = 356, plus 73 = 429, plus the orbit flag = 430 bytes. The oldest form gives 4
        // + 144 + 2 + 16 + 4 + 32 + 73 = 275.
        std::uint64_t n = name() + 18 * 8 + 2 + 2 * 8 + 4;
        if (koerperArt) n += 2 * 4 + 2 * 8;
        n += fuenfBeobachter ? 5 * (4 * 8 + 1) : 4 * 8;
        n += 2 * 8 + 1 + 7 * 8;
        if (bahnFlag) n += 1;
        return n;
    }
};

// --- writing ---------------------------------------------------------------------------------

void punktSchreiben(UmcSchreiber& s, double x, double y, double z) {
    s.f64(x);
    s.f64(y);
    s.f64(z);
}

// Always writes the newest form, with art fields, five named observers and the orbit flag,
// whatever form the body was read from.
void koerperSchreiben(UmcSchreiber& s, const massekoerper& k) {
    s.textU(k.name);
    punktSchreiben(s, k.x, k.y, k.z);
    punktSchreiben(s, k.vx, k.vy, k.vz);
    s.f64(k.masse);
    s.f64(k.radius);
    // The force goes out as components 1, 2, 0, and koerperLesen reads them back into the same
    // slots.
    punktSchreiben(s, k.kraft[1], k.kraft[2], k.kraft[0]);
    punktSchreiben(s, k.schubX, k.schubY, k.schubZ);
    s.f64(k.schub);
    s.f64(0.0);  // reserved rocket value, never set
    s.f64(k.gasGeschwindigkeit);
    s.f64(k.treibstoff);
    s.flag(k.istRakete);
    s.flag(k.motorAn);
    s.f64(k.kameraAbstand);
    s.f64(k.swingByWinkel);
    s.i32(k.steuerModus);
    // Only steering mode 3 carries the two names, and koerperLesen reads them under the same
    // condition.
    if (k.steuerModus == 3) {
        // The current bodies' names; a body read without its target keeps the name it was read with.
        s.textU(k.zielKoerper ? k.zielKoerper->name : k.zielName);
        s.textU(k.swingByKoerper ? k.swingByKoerper->name : k.swingByName);
    }
    s.i32(k.art);
    s.i32(k.bewegungsArt);
    s.f64(k.polRektaszension);
    s.f64(k.polDeklination);
    for (int i = 0; i < 5; ++i) {
        s.f64(k.beobachterLaenge[i]);
        s.f64(k.beobachterBreite[i]);
        s.f64(k.beobachterAzimut[i]);
        s.f64(k.beobachterHoehe[i]);
        s.textU(k.beobachterName[i]);
    }
    s.f64(k.nullMeridian);
    s.f64(k.rotation);
    s.flag(k.hatBeobachter);
    s.f64(k.grosseHalbachse);
    s.f64(k.exzentrizitaet);
    s.f64(k.inklination);
    s.f64(k.perihel);
    s.f64(k.knoten);
    s.f64(k.perihelZeit);
    s.f64(k.perihelAbstand);
    s.flag(k.hatBahnelemente);
}

// Proper motions follow the settings block in a block of their own, and only when a star has one:
// older readers stop before it and see the stars at their J2000 places.
void eigenbewegungSchreiben(UmcSchreiber& s, const Besitzliste<CStern>& sterne) {
    // The stars are counted first so that a file without any proper motion gets no block at all.
    // Each entry is the star's list index and two doubles, 20 bytes, which the reader uses to
    // bound the count.
    std::int32_t n = 0;
    for (const auto& st : sterne) n += st->hatEigenbewegung() ? 1 : 0;
    if (n == 0) return;
    s.text8(UMC_EIGENBEWEGUNG_MARKE);
    s.i32(n);
    for (std::size_t i = 0; i < sterne.size(); ++i) {
        if (!sterne[i]->hatEigenbewegung()) continue;
        s.i32(static_cast<std::int32_t>(i));
        s.f64(sterne[i]->pmRektaszension);
        s.f64(sterne[i]->pmDeklination);
        s.weitergeben();
    }
}

// The column lists that several catalogue objects hold, each with the runs of objects (stars
// first, then deep-sky objects, counted together) that hold it. Objects of one import share one
// stored text, so a list is mostly recognised by its address; equal texts stored apart are one
// list as well.
class Spaltenlisten {
public:
    // text points at the string of the first object seen with it. laeufe holds runs of consecutive
    // object indices, and objekte is the sum of their counts.
    struct Liste {
        const std::string* text;
        std::vector<std::pair<std::int32_t, std::int32_t>> laeufe;  // first object, count
        std::int64_t objekte = 0;
    };

    template <class Quelle>
    explicit Spaltenlisten(const Quelle& q) {
        // Stars take indices 0 to n-1 and deep-sky objects continue after them, the numbering that
        // spaltenlistenLesen resolves.
        std::int32_t i = 0;
        for (const auto& st : q.sterne) aufnehmen(st->katalogSpalten.text(), i++);
        for (const auto& h : q.himmelsObjekte) aufnehmen(h->katalogSpalten.text(), i++);
    }

    // Whether object i's list goes to the block (its record then holds an empty one).
    bool imBlock(std::int32_t i) const {
        const int g = gruppe_[static_cast<std::size_t>(i)];
        // A list held by only one object stays in that object's record.
        return g >= 0 && listen_[static_cast<std::size_t>(g)].objekte > 1;
    }

    // Only lists with two or more objects are written. Stars 0 to 2 and object 5 sharing one text
    // give one list with runs (0, 3) and (5, 1).
    void schreiben(UmcSchreiber& s) const {
        std::int32_t n = 0;
        for (const Liste& l : listen_) n += l.objekte > 1 ? 1 : 0;
        if (n == 0) return;
        s.text8(UMC_SPALTENLISTEN_MARKE);
        s.i32(n);
        for (const Liste& l : listen_) {
            if (l.objekte < 2) continue;
            s.textU(*l.text);
            s.i32(static_cast<std::int32_t>(l.laeufe.size()));
            for (const auto& [erster, anzahl] : l.laeufe) {
                s.i32(erster);
                s.i32(anzahl);
            }
            s.weitergeben();
        }
    }

private:
    // An empty text joins no list and records -1. Otherwise the lookup first tries the previous
    // object's list, then the address map, then the text map. A new address with a text already
    // seen joins that list and is remembered by its address for later objects.
    void aufnehmen(const std::string& text, std::int32_t i) {
        int g = -1;
        if (!text.empty()) {
            if (letzte_ >= 0 && listen_[static_cast<std::size_t>(letzte_)].text == &text) {
                g = letzte_;
            } else if (const auto a = nachAdresse_.find(&text); a != nachAdresse_.end()) {
                g = a->second;
            } else {
                // The key views the string of the object that first brought the text, so it lives
                // as long as that object does.
                const auto [t, neu] = nachText_.try_emplace(std::string_view(text), static_cast<int>(listen_.size()));
                if (neu) listen_.push_back(Liste{&text, {}, 0});
                g = t->second;
                nachAdresse_.emplace(&text, g);
            }
            Liste& l = listen_[static_cast<std::size_t>(g)];
            // A run grows only when i directly follows its last object; any gap starts a new run.
            if (!l.laeufe.empty() && l.laeufe.back().first + l.laeufe.back().second == i)
                ++l.laeufe.back().second;
            else
                l.laeufe.emplace_back(i, 1);
            ++l.objekte;
            letzte_ = g;
        }
        gruppe_.push_back(g);
    }

    std::vector<Liste> listen_;
    std::vector<int> gruppe_;  // per object: its list, -1 for none
    std::unordered_map<const std::string*, int> nachAdresse_;
    std::unordered_map<std::string_view, int> nachText_;
    int letzte_ = -1;
};

template <class T>
std::int32_t anzahl(const Besitzliste<T>& liste) {
    return static_cast<std::int32_t>(liste.size());
}

// The document and a read file keep their lists under the same names.
template <class Quelle>
void schreibenVon(const Quelle& q, UmcSchreiber& s) {
    // Built before any record is written, so that each star and deep-sky record knows whether its
    // column list goes to the trailing block.
    const Spaltenlisten spalten(q);
    // The counts go out in the order lines, texts, stars, track points, bodies, arcs, deep-sky
    // objects. The records follow in the order lines, arcs, texts, stars, deep-sky objects, track
    // points, bodies, and umcLesen keeps the same pairing.
    s.text8(UMC_KOPF);
    s.text8(UMC_VERSION);
    s.i32(anzahl(q.linien));
    s.i32(anzahl(q.texte));
    s.i32(anzahl(q.sterne));
    s.i32(anzahl(q.spurPunkte));
    s.i32(anzahl(q.koerper));
    s.i32(anzahl(q.boegen));
    s.i32(anzahl(q.himmelsObjekte));

    for (const auto& l : q.linien) {
        s.textU(l->name);
        punktSchreiben(s, l->x, l->y, l->z);
        punktSchreiben(s, l->x2, l->y2, l->z2);
        s.weitergeben();
    }
    for (const auto& b : q.boegen) {
        s.textU(b->name);
        punktSchreiben(s, b->x, b->y, b->z);
        punktSchreiben(s, b->innenPunkt1[0], b->innenPunkt1[1], b->innenPunkt1[2]);
        punktSchreiben(s, b->innenPunkt2[0], b->innenPunkt2[1], b->innenPunkt2[2]);
        punktSchreiben(s, b->x2, b->y2, b->z2);
        s.weitergeben();
    }
    for (const auto& t : q.texte) {
        s.textU(t->name);
        punktSchreiben(s, t->x, t->y, t->z);
        s.weitergeben();
    }
    // One index runs across stars and then deep-sky objects, matching the numbering in
    // Spaltenlisten.
    std::int32_t objekt = 0;
    for (const auto& st : q.sterne) {
        s.textU(st->name);
        // Stars are written at their J2000 places; their proper motions go into a block of their
        // own.
        punktSchreiben(s, st->x2000(), st->y2000(), st->z2000());
        s.f64(st->helligkeit);
        s.textU(st->katalogZeile);
        s.textU(spalten.imBlock(objekt++) ? std::string_view() : std::string_view(st->katalogSpalten.text()));
        s.weitergeben();
    }
    for (const auto& h : q.himmelsObjekte) {
        s.textU(h->name);
        punktSchreiben(s, h->x, h->y, h->z);
        s.f64(h->helligkeit);
        s.textU(h->katalogZeile);
        s.textU(spalten.imBlock(objekt++) ? std::string_view() : std::string_view(h->katalogSpalten.text()));
        s.f64(h->radius);
        s.i32(h->typ);
        s.weitergeben();
    }
    for (const auto& p : q.spurPunkte) {
        s.textU(p->name);
        punktSchreiben(s, p->x, p->y, p->z);
        s.weitergeben();
    }
    for (const auto& k : q.koerper) {
        koerperSchreiben(s, *k);
        s.weitergeben();
    }
    // A read UmcInhalt without settings is written without the block. A document always writes
    // one, built by einstellungenVon.
    if constexpr (std::is_same_v<Quelle, UmcInhalt>) {
        if (q.einstellungen) einstellungenSchreiben(s, *q.einstellungen);
    } else {
        einstellungenSchreiben(s, einstellungenVon(q));
    }
    // The trailing blocks come in the order settings, proper motions, column lists, which is the
    // order umcLesen looks for their markers.
    eigenbewegungSchreiben(s, q.sterne);
    spalten.schreiben(s);
    s.weitergeben(true);
}

template <class Quelle>
std::string bytesVon(const Quelle& q) {
    // Without a sink, the writer collects all bytes, and nehmen hands them over.
    UmcSchreiber s;
    schreibenVon(q, s);
    return s.nehmen();
}

// --- reading ---------------------------------------------------------------------------------

struct Punkt {
    double x, y, z;
};

Punkt punktLesen(UmcLeser& l) {
    Punkt p;
    p.x = l.f64();
    p.y = l.f64();
    p.z = l.f64();
    return p;
}

// Older names are Latin-1 text8 and are turned into UTF-8, so every name read is UTF-8.
std::string nameLesen(UmcLeser& l, const Layout& layout) {
    return layout.namenU ? l.textU() : latin1ZuUtf8(l.text8());
}

std::int32_t wertImBereich(UmcLeser& l, const char* feld, std::int32_t unten, std::int32_t oben) {
    const std::int32_t v = l.i32();
    if (v < unten || v > oben) {
        char text[128];
        // snprintf cuts the message at the buffer's length instead of overrunning it.
        std::snprintf(text, sizeof text, "ungültiger Wert %d im Feld „%s“", static_cast<int>(v), feld);
        throw UmcFormatFehler(text);
    }
    return v;
}

// Reads in the order koerperSchreiben writes and skips what the layout lacks. Skipped fields keep
// the values the massekoerper constructor gives them.
std::unique_ptr<massekoerper> koerperLesen(UmcLeser& l, const Layout& layout) {
    std::string name = nameLesen(l, layout);
    const Punkt o = punktLesen(l);
    const Punkt v = punktLesen(l);
    const double masse = l.f64();
    const double radius = l.f64();
    auto k = std::make_unique<massekoerper>(std::move(name), o.x, o.y, o.z, v.x, v.y, v.z, masse, radius);
    k->kraft[1] = l.f64();
    k->kraft[2] = l.f64();
    k->kraft[0] = l.f64();
    k->schubX = l.f64();
    k->schubY = l.f64();
    k->schubZ = l.f64();
    k->schub = l.f64();
    (void)l.f64();  // reserved rocket value
    k->gasGeschwindigkeit = l.f64();
    k->treibstoff = l.f64();
    k->istRakete = l.flag();
    k->motorAn = l.flag();
    k->kameraAbstand = l.f64();
    k->swingByWinkel = l.f64();
    // Modes outside 0 to 4 are refused before the mode decides whether names follow.
    k->steuerModus = wertImBereich(l, "steuerModus", 0, 4);
    if (k->steuerModus == 3) {
        k->zielName = nameLesen(l, layout);
        k->swingByName = nameLesen(l, layout);
    }
    if (layout.koerperArt) {
        k->art = wertImBereich(l, "art", 0, 19);
        k->bewegungsArt = wertImBereich(l, "bewegungsArt", 0, 2);
        k->polRektaszension = l.f64();
        k->polDeklination = l.f64();
    }
    // Older files hold one observer, without a name, which goes into slot 0.
    const int beobachter = layout.fuenfBeobachter ? 5 : 1;
    for (int i = 0; i < beobachter; ++i) {
        k->beobachterLaenge[i] = l.f64();
        k->beobachterBreite[i] = l.f64();
        k->beobachterAzimut[i] = l.f64();
        k->beobachterHoehe[i] = l.f64();
        if (layout.fuenfBeobachter) k->beobachterName[i] = l.textU();
    }
    k->nullMeridian = l.f64();
    k->rotation = l.f64();
    k->hatBeobachter = l.flag();
    k->grosseHalbachse = l.f64();
    k->exzentrizitaet = l.f64();
    k->inklination = l.f64();
    k->perihel = l.f64();
    k->knoten = l.f64();
    k->perihelZeit = l.f64();
    k->perihelAbstand = l.f64();
    if (layout.bahnFlag) k->hatBahnelemente = l.flag();
    return k;
}

// The proper-motion block when its marker follows.
void eigenbewegungLesen(UmcLeser& l, Besitzliste<CStern>& sterne) {
    // The count may exceed neither the star count nor the bytes left at 20 per entry. A star index
    // that appears twice is simply set again.
    if (!l.markeLesen(UMC_EIGENBEWEGUNG_MARKE)) return;
    const std::int32_t n = l.i32();
    if (n < 0 || n > static_cast<std::int64_t>(sterne.size()) || static_cast<std::uint64_t>(n) * 20 > l.rest())
        throw UmcFormatFehler("die Anzahl der Eigenbewegungen passt nicht zur Datei");
    for (std::int32_t j = 0; j < n; ++j) {
        const std::int32_t i = l.i32();
        const double ra = l.f64(), de = l.f64();
        if (i < 0 || i >= static_cast<std::int64_t>(sterne.size()))
            throw UmcFormatFehler("ungültiger Sternindex bei den Eigenbewegungen");
        // The negated comparisons also refuse NaN.
        if (!(std::fabs(ra) <= EIGENBEWEGUNG_HOECHSTENS) || !(std::fabs(de) <= EIGENBEWEGUNG_HOECHSTENS))
            throw UmcFormatFehler("ungültiger Wert im Feld „Eigenbewegung“");
        eigenbewegungSetzen(*sterne[i], ra, de);
    }
}

// The block of shared column lists when its marker follows. Every object it names must have read
// an empty list in its record, and is named once.
void spaltenlistenLesen(UmcLeser& l, UmcInhalt& inhalt) {
    if (!l.markeLesen(UMC_SPALTENLISTEN_MARKE)) return;
    const std::int64_t nSterne = static_cast<std::int64_t>(inhalt.sterne.size());
    const std::int64_t objekte = nSterne + static_cast<std::int64_t>(inhalt.himmelsObjekte.size());
    auto spalten = [&](std::int64_t i) -> GeteilterText& {
        return i < nSterne ? inhalt.sterne[static_cast<std::size_t>(i)]->katalogSpalten
                           : inhalt.himmelsObjekte[static_cast<std::size_t>(i - nSterne)]->katalogSpalten;
    };
    // Smallest list: a one-character text and one run.
    const std::int32_t n = l.i32();
    // n lists of at least 18 bytes each must fit into the bytes left.
    if (n < 0 || static_cast<std::uint64_t>(n) * (6 + 4 + 8) > l.rest())
        throw UmcFormatFehler("die Anzahl der Spaltenlisten passt nicht zur Datei");
    for (std::int32_t j = 0; j < n; ++j) {
        std::string text = l.textU();
        if (text.empty()) throw UmcFormatFehler("leere Spaltenliste");
        // Every object named in this list's runs is given this one value.
        const GeteilterText liste(std::move(text));
        const std::int32_t laeufe = l.i32();
        if (laeufe < 1 || static_cast<std::uint64_t>(laeufe) * 8 > l.rest())
            throw UmcFormatFehler("die Anzahl der Objekte einer Spaltenliste passt nicht zur Datei");
        for (std::int32_t k = 0; k < laeufe; ++k) {
            const std::int64_t erster = l.i32();
            const std::int64_t anzahl = l.i32();
            // Indices are held as int64, so erster + anzahl cannot overflow. With 10 objects, the
            // run (8, 3) is refused because 11 > 10.
            if (erster < 0 || anzahl < 1 || erster + anzahl > objekte)
                throw UmcFormatFehler("ungültiger Objektindex bei den Spaltenlisten");
            for (std::int64_t i = erster; i < erster + anzahl; ++i) {
                GeteilterText& ziel = spalten(i);
                // An object named here must have read an empty list in its record, and naming it a
                // second time is refused.
                if (!ziel.empty()) throw UmcFormatFehler("ein Objekt hat mehr als eine Spaltenliste");
                ziel = liste;
            }
        }
    }
}

std::int32_t anzahlLesen(UmcLeser& l) {
    // Zero is a valid count; only negative ones are refused.
    const std::int32_t n = l.i32();
    if (n < 0) {
        char text[96];
        std::snprintf(text, sizeof text, "negative Anzahl von Einträgen (%d)", static_cast<int>(n));
        throw UmcFormatFehler(text);
    }
    return n;
}

}  // namespace

std::string umcBytes(const CumlaufrechenwerkDoc& doc) {
    return bytesVon(doc);
}

std::string umcBytes(const UmcInhalt& inhalt) {
    return bytesVon(inhalt);
}

void umcSchreiben(const CumlaufrechenwerkDoc& doc, const std::function<void(std::string_view)>& senke) {
    UmcSchreiber s(senke);
    schreibenVon(doc, s);
}

// Fills inhalt in place. For a wrong header or a newer version it returns before touching inhalt.
// A thrown UmcFormatFehler leaves the records read so far in it.
UmcStatus umcLesen(std::string_view bytes, UmcInhalt& inhalt) {
    UmcLeser l(bytes);
    // A header of another length cannot be ours; its bytes need not be read.
    if (l.i32() != static_cast<std::int32_t>(UMC_KOPF.size())) return UmcStatus::UngueltigerKopf;
    std::string kopf(UMC_KOPF.size(), '\0');
    // The header's bytes are compared with UMC_KOPF without any character conversion.
    for (char& c : kopf) c = static_cast<char>(l.byte());
    if (kopf != UMC_KOPF) return UmcStatus::UngueltigerKopf;
    const std::string version = l.text8();
    // Only a version that versionUeber ranks above UMC_VERSION is refused; the current and older
    // ones are read through the Layout.
    if (versionUeber(version, UMC_VERSION)) return UmcStatus::NeuereVersion;
    inhalt.version = latin1ZuUtf8(version);
    const Layout layout(version);

    const std::int32_t nLinien = anzahlLesen(l);
    const std::int32_t nTexte = anzahlLesen(l);
    const std::int32_t nSterne = anzahlLesen(l);
    const std::int32_t nSpur = anzahlLesen(l);
    const std::int32_t nKoerper = anzahlLesen(l);
    const std::int32_t nBoegen = layout.boegen ? anzahlLesen(l) : 0;
    const std::int32_t nHimmel = layout.himmelsObjekte ? anzahlLesen(l) : 0;

    // The counts are non-negative int32 values multiplied by uint64 minima, so the sum cannot
    // overflow. For example, 1000 bodies in the newest form need at least 430000 bytes.
    const std::uint64_t mindestens = nLinien * layout.linie() + nBoegen * layout.bogen() +
                                     (nTexte + std::uint64_t(nSpur)) * layout.punkt() + nSterne * layout.stern() +
                                     nHimmel * layout.himmelsObjekt() + nKoerper * layout.koerper();
    if (mindestens > l.rest()) throw UmcFormatFehler("die Anzahlen der Einträge passen nicht zur Dateigröße");

    for (std::int32_t i = 0; i < nLinien; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt a = punktLesen(l);
        const Punkt b = punktLesen(l);
        inhalt.linien.push_back(std::make_unique<Linie>(std::move(name), a.x, a.y, a.z, b.x, b.y, b.z));
    }
    for (std::int32_t i = 0; i < nBoegen; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt a = punktLesen(l), p1 = punktLesen(l), p2 = punktLesen(l), b = punktLesen(l);
        const double start[3] = {a.x, a.y, a.z}, innen1[3] = {p1.x, p1.y, p1.z}, innen2[3] = {p2.x, p2.y, p2.z},
                     ende[3] = {b.x, b.y, b.z};
        inhalt.boegen.push_back(std::make_unique<Bogen>(std::move(name), start, innen1, innen2, ende));
    }
    for (std::int32_t i = 0; i < nTexte; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt p = punktLesen(l);
        inhalt.texte.push_back(std::make_unique<AstroObject>(std::move(name), p.x, p.y, p.z));
    }
    // The objects of one catalogue hold the same column list: read, it is stored once again.
    GeteilterText spaltenListe;
    const auto geteilt = [&spaltenListe](std::string text) {
        // Consecutive equal texts get the same GeteilterText, so a catalogue read in a row holds
        // its column list once. Any different text starts a new one.
        if (!(spaltenListe == text)) spaltenListe = GeteilterText(std::move(text));
        return spaltenListe;
    };
    for (std::int32_t i = 0; i < nSterne; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt p = punktLesen(l);
        const double helligkeit = l.f64();
        auto s = std::make_unique<CStern>(std::move(name), p.x, p.y, p.z, helligkeit);
        // Without star texts, stars get no catalogue line or column list.
        if (layout.sternTexte) {
            s->katalogZeile = l.textU();
            s->katalogSpalten = geteilt(l.textU());
        }
        inhalt.sterne.push_back(std::move(s));
    }
    for (std::int32_t i = 0; i < nHimmel; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt p = punktLesen(l);
        const double helligkeit = l.f64();
        std::string zeile = l.textU();
        std::string spalten = l.textU();
        const double radius = l.f64();
        // Types outside KUGELSTERNHAUFEN to ALLGEMEIN are refused.
        const int typ = wertImBereich(l, "typ", KUGELSTERNHAUFEN, ALLGEMEIN);
        auto h = std::make_unique<CHimmelsObjekt>(std::move(name), p.x, p.y, p.z, helligkeit, radius, typ);
        h->katalogZeile = std::move(zeile);
        h->katalogSpalten = geteilt(std::move(spalten));
        inhalt.himmelsObjekte.push_back(std::move(h));
    }
    for (std::int32_t i = 0; i < nSpur; ++i) {
        std::string name = nameLesen(l, layout);
        const Punkt p = punktLesen(l);
        inhalt.spurPunkte.push_back(std::make_unique<AstroObject>(std::move(name), p.x, p.y, p.z));
    }
    for (std::int32_t i = 0; i < nKoerper; ++i) inhalt.koerper.push_back(koerperLesen(l, layout));
    // The trailing blocks are looked for in the order schreibenVon writes them, each only when its
    // marker follows.
    inhalt.einstellungen = einstellungenLesen(l);
    eigenbewegungLesen(l, inhalt.sterne);
    spaltenlistenLesen(l, inhalt);
    // Mass ratios and textures are applied only when their count equals the body count. Otherwise,
    // for example when a file has no texture sub-block, the bodies keep their constructed values.
    if (inhalt.einstellungen && inhalt.einstellungen->massenVerhaeltnisse.size() == inhalt.koerper.size()) {
        for (std::size_t i = 0; i < inhalt.koerper.size(); ++i)
            inhalt.koerper[i]->massenVerhaeltnis = inhalt.einstellungen->massenVerhaeltnisse[i];
    }
    if (inhalt.einstellungen && inhalt.einstellungen->texturen.size() == inhalt.koerper.size()) {
        for (std::size_t i = 0; i < inhalt.koerper.size(); ++i) {
            const int t = inhalt.einstellungen->texturen[i];
            inhalt.koerper[i]->hatTextur = t != KEINE_TEXTUR;
            // A body without a texture gets number 0 and hatTextur false.
            inhalt.koerper[i]->texturNummer = t != KEINE_TEXTUR ? t : 0;
        }
    }
    return UmcStatus::Gelesen;
}

}  // namespace umw
