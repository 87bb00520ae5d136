/*
 * Turns a script into a blanked text and walks it command by command. ParsInit blanks comments and
 * whitespace, records every semicolon as a terminator and reports trailing text that has none; the
 * translator then calls ParsGetCommand, the parameter readers and ParsNextCommand in turn. The
 * fields of the current command are cut once at its commas and kept in felder_ until aktuell_
 * moves. Every report passes through eintragen, which keeps every place but only a bounded number
 * of records, and ParsAddError sets the flag that makes later fetches of the same command return
 * at once.
 */
#include "script/parser/CParser.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "model/Textzeilen.h"
#include "model/Zahlen.h"
#include "script/parser/BefehlsTabelle.h"
#include "script/parser/Meldungen.h"

namespace umw {

namespace {

// Blank plus the control characters tab through carriage return; ParsInit replaces each with one
// blank, so no offset shifts.
bool istLeer(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r');
}

// Only blanks are trimmed, since ParsInit has already turned all whitespace into blanks; an
// all-blank range comes back with anfang == ende.
Bereich getrimmt(const std::u32string& text, Bereich b) {
    while (b.anfang < b.ende && text[b.anfang] == U' ') ++b.anfang;
    while (b.ende > b.anfang && text[b.ende - 1] == U' ') --b.ende;
    return b;
}

// ASCII letters only; going through the unsigned type keeps a char above 127 from sign-extending,
// so char -60 becomes 196 rather than a huge char32_t.
template <class Zeichen>
char32_t gross(Zeichen c) {
    const char32_t z = static_cast<char32_t>(static_cast<std::make_unsigned_t<Zeichen>>(c));
    return (z >= U'a' && z <= U'z') ? z - 32 : z;
}

// A slot matches only when the table word and the given word end at the same character; the search
// runs from the last slot down, so if two entries matched, the higher slot would win.
template <class Zeichen>
int findenOhneGrossKlein(std::basic_string_view<Zeichen> wort) {
    for (int slot = BEFEHLE_ANZAHL - 1; slot >= 0; --slot) {
        const char* e = BefehlsTabelle[slot].wort;
        size_t i = 0;
        while (e[i] != 0 && i < wort.size() && gross(e[i]) == gross(wort[i])) ++i;
        if (e[i] == 0 && i == wort.size()) return slot;
    }
    return -1;
}

}  // namespace

void CParser::ParsInit(std::string_view eingabe) {
    // Line breaks arrive as CR LF from files and as LF from the editor widget; either is one character.
    ParsInit(editorText(eingabe));
}

void CParser::ParsInit(std::u32string editortext) {
    fehler_.clear();
    stellen_.clear();
    fehlerAnzahl_ = 0;
    ausgelassen_ = 0;
    fehlerFlag_ = false;
    letzteMeldung_.clear();
    letzterAnfang_ = letztesEnde_ = 0;
    kommentare_.clear();
    semikolons_.clear();
    felder_.clear();
    geteilt_ = -1;

    // Blanking replaces characters one for one, so every offset found below is an offset of the
    // editor text.
    text_ = std::move(editortext);
    const size_t n = text_.size();

    // One forward scan finds the same comments as searching again from the start after each one: blanking
    // cannot create a new "//" or "/*" in front of the place reached.
    size_t i = 0;
    // An opener needs two characters, so a lone slash at the very end is left as it is.
    while (i + 1 < n) {
        if (text_[i] != U'/' || (text_[i + 1] != U'/' && text_[i + 1] != U'*')) {
            ++i;
            continue;
        }
        size_t e;
        if (text_[i + 1] == U'/') {
            e = i + 2;
            while (e < n && text_[e] != U'\n') ++e;
            if (e < n) ++e;  // the line break belongs to the comment
        } else {
            e = i + 2;
            while (e + 1 < n && !(text_[e] == U'*' && text_[e + 1] == U'/')) ++e;
            e = e + 1 < n ? e + 2 : n;
        }
        for (size_t k = i; k < e; ++k) text_[k] = U' ';
        kommentare_.push_back({static_cast<int>(i), static_cast<int>(e)});
        i = e;
    }

    // Semicolons are collected only after the comments are blanked, so a semicolon inside a
    // comment never ends a command.
    for (size_t k = 0; k < n; ++k) {
        if (istLeer(text_[k])) {
            text_[k] = U' ';
        } else if (text_[k] == U';') {
            semikolons_.push_back(static_cast<int>(k));
        }
    }
    aktuell_ = 0;
    befehl_ = 0;
    // ParsHasCommand compares aktuell_ with this last semicolon, so text after it never becomes a
    // command.
    ende_ = semikolons_.empty() ? -1 : semikolons_.back();

    // Rest means non-blank text after the last semicolon, or no semicolon at all; then ende_ is -1
    // and the whole text, even an empty one, is reported as 0..laenge().
    bool rest = semikolons_.empty();
    for (size_t k = static_cast<size_t>(ende_ + 1); k < n && !rest; ++k) rest = text_[k] != U' ';
    if (rest) {
        ParsAddError(meldung::SEMIKOLON_FEHLT, ende_ + 1, laenge(), ende_ + 1, laenge());
        // The trailing text stays reported and untranslated, but the commands before it are fetched as usual.
        fehlerFlag_ = false;
    }
}

int CParser::terminator() const {
    // After the last semicolon has been passed, the end of the text serves as the terminator.
    return befehl_ < semikolons_.size() ? semikolons_[befehl_] : laenge();
}

int CParser::ParsCommandStart() const {
    const int t = terminator();
    int i = aktuell_;
    while (i < t && text_[i] == U' ') ++i;
    return i;
}

int CParser::ParsCommandEnd() const {
    return terminator();
}

// For "A;B;" (semicolons 1 and 3, ende_ 3): the first call moves aktuell_ to 2, still below 3; the
// second moves it to 4 and ParsHasCommand turns false.
bool CParser::ParsNextCommand() {
    if (befehl_ < semikolons_.size()) {
        aktuell_ = semikolons_[befehl_] + 1;
        ++befehl_;
    } else {
        aktuell_ = laenge();
    }
    return ParsHasCommand();
}

bool CParser::teilen() {
    const int anfang = ParsCommandStart();
    const int t = terminator();
    // Counted from the first non-blank to the terminator, exclusive: 49999 characters pass, 50000
    // are reported.
    if (t - anfang >= ARBEITSPUFFER) {
        ParsAddError(meldung::BEFEHL_ZU_LANG, anfang, t, anfang, t);
        return false;
    }
    // Keyed by aktuell_, so repeated fetches of one command split once; ParsInit sets geteilt_ to
    // -1, so a new text always splits afresh.
    if (geteilt_ != aktuell_) {
        geteilt_ = aktuell_;
        felder_.clear();
        if (aktuell_ < t) {  // an empty command has no fields
            int a = anfang;
            // Field 0 is the command word, the rest are parameters, kept untrimmed: "Planet, 1 ,2"
            // gives three fields and anzahl 2. A trailing comma adds an empty field.
            for (int k = anfang; k < t; ++k) {
                if (text_[k] == U',') {
                    felder_.push_back({a, k});
                    a = k + 1;
                }
            }
            felder_.push_back({a, t});
        }
    }
    return true;
}

int CParser::ParsGetCommand(int& anzahl, int& start, int& ende) {
    anzahl = 0;
    const int cs = ParsCommandStart();
    const int ce = ParsCommandEnd();
    start = cs;
    ende = ce;
    // start/ende already hold the command range here, so the caller has a range even when -1 comes
    // back.
    if (fehlerFlag_ || !ParsHasCommand() || !teilen()) return -1;
    const Bereich wort = felder_.empty() ? Bereich{cs, cs} : getrimmt(text_, felder_.front());
    if (wort.anfang == wort.ende) {
        ParsAddError(meldung::KEIN_BEFEHL_GEFUNDEN, cs, ce, cs, ce);
        return -1;
    }
    anzahl = static_cast<int>(felder_.size()) - 1;
    start = wort.anfang;
    ende = wort.ende;
    // Exact and case-sensitive; an unknown word is reported but its range still goes back in
    // start/ende.
    const int nr = befehlsNummer(std::u32string_view(text_).substr(wort.anfang, wort.ende - wort.anfang));
    if (nr == 0) ParsAddError(meldung::KEIN_GUELTIGER_BEFEHL, wort.anfang, wort.ende, cs, ce);
    return nr;
}

bool CParser::feldHolen(int n, int& start, int& ende) {
    const int cs = ParsCommandStart();
    const int ce = ParsCommandEnd();
    start = cs;
    ende = ce;
    if (fehlerFlag_) return false;
    if (n < 1) {
        ParsAddError(meldung::PARAMETER_NR_KLEINER_1, cs, ce, cs, ce);
        return false;
    }
    if (!teilen()) return false;
    // Parameter n is field n, so n + 1 fields are needed.
    if (felder_.size() < static_cast<size_t>(n) + 1) {
        ParsAddError(meldung::ZU_WENIG_PARAMETER, cs, ce, cs, ce);
        return false;
    }
    const Bereich f = getrimmt(text_, felder_[n]);
    if (f.anfang == f.ende) {
        ParsAddError(meldung::LEERER_PARAMETER, cs, ce, cs, ce);
        return false;
    }
    start = f.anfang;
    ende = f.ende;
    return true;
}

std::string CParser::ParsGetParameter(int n, int& start, int& ende) {
    if (!feldHolen(n, start, ende)) return {};
    return textZuUtf8(std::u32string_view(text_).substr(start, ende - start));
}

double CParser::ParsGetNumber(int n, int& start, int& ende, double unten, double oben, bool sexagesimalErlaubt) {
    if (!feldHolen(n, start, ende)) return 0;
    std::string m;
    const double wert =
        zahlLesen(std::u32string_view(text_).substr(start, ende - start), sexagesimalErlaubt, unten, oben, m);
    // zahlLesen hands its message back in m; any message is reported on the field's range, with
    // the command range beside it.
    if (!m.empty()) {
        ParsAddError(std::move(m), start, ende, ParsCommandStart(), ParsCommandEnd());
        return 0;
    }
    return wert;
}

int CParser::ParsGetInteger(int n, int& start, int& ende, int unten, int oben) {
    const double wert = ParsGetNumber(n, start, ende, unten, oben, true);
    // ParsGetNumber returns 0 on failure, which may also be a valid value, so only the flag tells
    // the cases apart.
    if (fehlerFlag_) return 0;
    // A fractional value such as 2.5 differs from its truncation 2 and is rejected.
    if (wert != std::trunc(wert)) {
        ParsAddError(meldung::KEINE_GANZZAHL, start, ende, ParsCommandStart(), ParsCommandEnd());
        return 0;
    }
    return static_cast<int>(wert);
}

void CParser::ParsAddError(std::string meldung, int parameterAnfang, int parameterEnde, int befehlAnfang,
                           int befehlEnde) {
    // The last message and range are kept apart from the list, so they survive fehlerAbgeben.
    letzteMeldung_ = meldung;
    letzterAnfang_ = parameterAnfang;
    letztesEnde_ = parameterEnde;
    eintragen({std::move(meldung), parameterAnfang, parameterEnde, befehlAnfang, befehlEnde});
    if (fehlerAnzahl_ < std::numeric_limits<int>::max()) ++fehlerAnzahl_;
    fehlerFlag_ = true;
}

void CParser::ParsAddHinweis(std::string meldung, int parameterAnfang, int parameterEnde, int befehlAnfang,
                             int befehlEnde) {
    CError h{std::move(meldung), parameterAnfang, parameterEnde, befehlAnfang, befehlEnde};
    h.hinweis = true;
    eintragen(std::move(h));
}

// Notes count toward the record bound and toward ausgelassen_ too; fehlerAnzahl_ counts only
// errors.
void CParser::eintragen(CError e) {
    // 16 bytes per place: colouring needs all of them.
    stellen_.push_back({{e.parameterAnfang, e.parameterEnde}, {e.befehlAnfang, e.befehlEnde}});
    // Memory stays bounded however many commands a text gets wrong.
    if (fehler_.size() < static_cast<std::size_t>(meldung::FEHLERZEILEN_HOECHSTENS))
        fehler_.push_back(std::move(e));
    else if (ausgelassen_ < std::numeric_limits<int>::max())
        ++ausgelassen_;
}

// The places in stellen_ stay; they have their own hand-over.
std::vector<CError> CParser::fehlerAbgeben() {
    fehlerAnzahl_ = 0;
    ausgelassen_ = 0;
    return std::exchange(fehler_, {});
}

// Returns the slot index, one less than the command number befehlsNummer would give.
int CParser::ParsFindCommand(std::string_view wort) {
    return findenOhneGrossKlein(wort);
}
int CParser::ParsFindCommand(std::u32string_view wort) {
    return findenOhneGrossKlein(wort);
}

}  // namespace umw
