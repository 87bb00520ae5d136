/*
 * Runs a script through the parser and the command handlers in batches and turns the parser's
 * errors into output lines. UebersetzenVorbereiten must come first: it resets the context from the
 * document's unit factors and gives the decoded text to the parser. Each Uebersetzen call then
 * handles commands from the parser's position until the text ends or a handler sets stop; calls
 * after the first are marked as continuations. Every batch ends with ausgabeErstellen and the
 * nachBatch_ callback. neuUebersetzen and skriptUebersetzen empty the document before preparing.
 */
#include "script/Uebersetzer.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "script/parser/BefehlsTabelle.h"
#include "script/parser/Meldungen.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

std::string fehlerZeile(const Textzeilen& zeilen, const CError& fehler) {
    // The line is found from the error's start offset in the same decoded text the parser read.
    const int zeile = zeilen.zeileVon(fehler.parameterAnfang);
    std::string s = meldung::ZEILE;
    s += std::to_string(zeile);
    s += meldung::ZEILE_TRENNER;
    // One character more than shown tells whether the line goes on.
    std::string text = zeilen.zeile(zeile, meldung::ZEILE_HOECHSTENS + 1);
    // The two fetches differ only when the line is longer than the limit: with a limit of 80, a
    // line of 100 characters is cut to 80 and marked, while one of exactly 80 is shown whole.
    if (zeilen.zeile(zeile, meldung::ZEILE_HOECHSTENS) != text) {
        text = zeilen.zeile(zeile, meldung::ZEILE_HOECHSTENS);
        text += meldung::ZEILE_GEKUERZT;
    }
    s += text;
    s += meldung::FEHLER_ABSTAND;
    s += fehler.meldung;
    return s;
}

std::string weitereFehlerZeile(int weitere) {
    std::string s = meldung::WEITERE_FEHLER_ANFANG;
    s += std::to_string(weitere);
    s += meldung::WEITERE_FEHLER_ENDE;
    return s;
}

std::string zusammenfassungsZeile(int ohneFehler, int fehlerhaft) {
    std::string s = meldung::ZUSAMMENFASSUNG_ANFANG;
    s += std::to_string(ohneFehler);
    s += meldung::ZUSAMMENFASSUNG_MITTE;
    s += std::to_string(fehlerhaft);
    s += meldung::ZUSAMMENFASSUNG_ENDE;
    return s;
}

SkriptUebersetzer::SkriptUebersetzer(CumlaufrechenwerkDoc& doc) : doc_(doc) {}

void SkriptUebersetzer::UebersetzenVorbereiten(std::string_view text) {
    // A fresh context also drops the relative body and the two-position interval of an earlier
    // translation.
    kontext_ = UebersetzungsKontext{};
    kontext_.zeitFaktor = doc_.zeitEinheit;
    kontext_.laengenFaktor = doc_.laengenEinheit;
    kontext_.geschwFaktor = doc_.geschwEinheit;
    doc_.uebersetzungsVorgabenSetzen();
    // One decoding of the text for both (a script may have millions of characters).
    zeilen_ = Textzeilen(text);
    parser_.ParsInit(zeilen_.text());
    // The next Uebersetzen is then a first batch, not a continuation.
    batches_ = 0;
}

void SkriptUebersetzer::befehlAusfuehren(int nummer, Uebersetzung& u) {
    // "Rakete" looks its body up before it counts its parameters.
    const char* m = nummer == befehl::Rakete ? nullptr : anzahlFalsch(nummer, u.anzahl, doc_.karthesisch);
    if (m != nullptr) {
        parser_.ParsAddError(m, u.feldAnfang, u.feldEnde, u.befehlAnfang, u.befehlEnde);
        return;
    }
    try {
        (void)(einstellungsBefehl(nummer, u) || koerperBefehl(nummer, u) || raketenBefehl(nummer, u) ||
               kameraBefehl(nummer, u) || ladeBefehl(nummer, u));
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes an error on this command instead of ending the batch.
        u.fehler(meldung::KEIN_ARBEITSSPEICHER);
    } catch (const std::length_error&) {
        u.fehler(meldung::KEIN_ARBEITSSPEICHER);
    }
}

bool SkriptUebersetzer::Uebersetzen(int& autoStart) {
    autoStart = 0;
    ohneFehler_ = 0;
    // A body the context refers to may have gone with an emptied document.
    if (kontext_.relativKoerper != nullptr &&
        std::none_of(doc_.koerper.begin(), doc_.koerper.end(),
                     [this](const auto& k) { return k.get() == kontext_.relativKoerper; }))
        kontext_.relativKoerper = nullptr;

    // A new Uebersetzung per batch starts stop, autoStart and the field ranges at their defaults;
    // only kontext_ carries over between batches.
    Uebersetzung u{parser_, doc_, kontext_, programmOrdner_, *ansichten_};
    u.fortsetzung = batches_ > 0;
    ++batches_;
    bool keinText = false;
    for (;;) {
        // With no command left, the error is recorded and the call returns false, but the output
        // and the callback still follow.
        if (!parser_.ParsHasCommand()) {
            parser_.ParsAddError(meldung::KEIN_SIMULATIONSTEXT, 0, 0, 0, 0);
            keinText = true;
            break;
        }
        u.befehlAnfang = parser_.ParsCommandStart();
        u.befehlEnde = parser_.ParsCommandEnd();
        const int nummer = parser_.ParsGetCommand(u.anzahl, u.feldAnfang, u.feldEnde);
        // Numbers outside 1..BEFEHLE_ANZAHL run no handler.
        if (nummer >= 1 && nummer <= BEFEHLE_ANZAHL) befehlAusfuehren(nummer, u);
        // A command counts as faultless when nothing set the error flag; the flag is then cleared
        // for the next command.
        if (!parser_.fehlerGesetzt()) ++ohneFehler_;
        parser_.fehlerZuruecksetzen();
        // After "WeiterNach" the parser keeps its position, so weiterUebersetzen resumes at the
        // following command.
        if (!parser_.ParsNextCommand() || u.stop) break;
    }
    autoStart = u.autoStart;
    ausgabeErstellen();
    if (nachBatch_) nachBatch_(*this);
    if (keinText) return false;
    // Marked as translated only when at least one command was there.
    doc_.uebersetzt = true;
    return true;
}

void SkriptUebersetzer::ausgabeErstellen() {
    // fehlerAnzahl counts faulty commands, ausgelassen the errors beyond the listed lines.
    fehlerhaft_ = parser_.fehlerAnzahl();
    const int weitere = parser_.ausgelassen();
    std::vector<CError> fehler = parser_.fehlerAbgeben();
    fehlerstellen_ = parser_.fehlerstellenAbgeben();
    ausgabe_.clear();
    // Two more for the overflow line and the summary.
    ausgabe_.reserve(fehler.size() + 2);
    for (CError& f : fehler) {
        std::string zeile = fehlerZeile(zeilen_, f);
        ausgabe_.push_back({std::move(zeile), std::move(f)});
    }
    if (weitere > 0) ausgabe_.push_back({weitereFehlerZeile(weitere), std::nullopt});
    ausgabe_.push_back({zusammenfassungsZeile(ohneFehler_, fehlerhaft_), std::nullopt});
}

bool SkriptUebersetzer::neuUebersetzen(int& autoStart) {
    autoStart = 0;
    // Emptied before the text is prepared and again on failure, so a failed first batch leaves an
    // empty document rather than a partial one.
    doc_.fuerUebersetzungLeeren();
    UebersetzenVorbereiten(aktuellerText());
    if (!Uebersetzen(autoStart)) {
        doc_.fuerUebersetzungLeeren();
        return false;
    }
    // The run is prepared only after a successful first batch.
    doc_.laufVorbereiten();
    return true;
}

bool SkriptUebersetzer::uebersetzen(CumlaufrechenwerkDoc& doc) {
    // A call for any other document is refused with false.
    if (fremdesDokument(doc)) return false;
    int autoStart = 0;
    return neuUebersetzen(autoStart);
}

bool SkriptUebersetzer::weiterUebersetzen(CumlaufrechenwerkDoc& doc) {
    if (fremdesDokument(doc)) return false;
    int autoStart = 0;  // only the first batch of an opened document may start it
    return Uebersetzen(autoStart);
}

bool skriptUebersetzen(CumlaufrechenwerkDoc& doc, std::string_view text, std::vector<std::string>* zeilen,
                       int* autoStart, const std::string& programmOrdner, AnsichtenVerwaltung* ansichten) {
    SkriptUebersetzer ue(doc);
    ue.programmOrdnerSetzen(programmOrdner);
    if (ansichten != nullptr) ue.ansichtenSetzen(*ansichten);
    // Without given views the translator's own views take the camera commands and vanish with it.
    doc.fuerUebersetzungLeeren();
    ue.UebersetzenVorbereiten(text);
    int a = 0;
    const bool ok = ue.Uebersetzen(a);
    if (autoStart != nullptr) *autoStart = a;
    if (zeilen != nullptr) {
        zeilen->clear();
        for (const Ausgabezeile& z : ue.ausgabe()) zeilen->push_back(z.text);
    }
    return ok;
}

}  // namespace umw
