/*
 * Runs a catalogue import in small steps. starten opens the file, skips the header lines and calls
 * laufBeenden; each schritt then reads a batch of lines under the document lock, converts them and
 * adds the objects, counting read, imported and faulty lines. After 64 data lines the rest of the
 * file is estimated, so the document can make room once. ende closes the file and, when bodies
 * were imported, prepares the document to run. Error texts collect until fehlerAbholen takes them.
 */
#include "catalog/KatalogImport.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "catalog/KatalogMeldungen.h"
#include "files/UmcDatei.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw {

namespace {

// A line containing this marker anywhere ends the import as finished, and the line itself is not
// counted.
constexpr std::string_view DATENENDE = "[EOD]";
// After this many lines the rest of the file is estimated and the document makes room for it.
constexpr int SCHAETZEN_NACH_ZEILEN = 64;

// The line's object into the document's lists; false when memory ran out.
bool aufnehmen(CumlaufrechenwerkDoc& doc, KatalogObjekt& o) {
    if (o.stern) return doc.sternHinzufuegen(std::move(o.stern));
    if (o.himmelsObjekt) return doc.himmelsObjektHinzufuegen(std::move(o.himmelsObjekt));
    if (o.koerper) return doc.koerperHinzufuegen(std::move(o.koerper));
    return false;
}

}  // namespace

std::string KatalogImport::starten(CumlaufrechenwerkDoc& doc, const std::string& pfad,
                                   KatalogEinstellungen einstellungen, int kopfZeilen, bool ersterFehlerAbbrechen) {
    // A running import is closed first, so a second starten never leaves the old reader on an open
    // file.
    beenden();
    std::error_code ec;
    const bool datei = std::filesystem::is_regular_file(pfad, ec);
    const auto groesse = datei ? std::filesystem::file_size(pfad, ec) : 0;
    if (datei && !ec) datei_.open(pfad, std::ios::binary);
    if (!datei || ec || !datei_) {
        // A fresh stream drops any failed state. The document is untouched on this path because
        // laufBeenden comes last.
        datei_ = std::ifstream{};
        return katalogmeldung::IMPORT_NICHT_LESBAR;
    }
    laenge_ = groesse;
    leser_ = std::make_unique<KatalogZeilenLeser>(datei_);
    bool zuLang = false;
    // Header lines are read and discarded; a cut header line still counts as one. A file shorter
    // than its header ends this loop early, and the first schritt then finishes.
    for (int i = 0; i < kopfZeilen && leser_->naechste(zeile_, zuLang); ++i) {
    }
    // The base for the bytes-per-line estimate in platzSchaetzen.
    datenAnfang_ = leser_->position();
    geschaetzt_ = false;
    einstellungen_ = std::move(einstellungen);
    kopfZeilen_ = kopfZeilen;
    ersterFehlerAbbrechen_ = ersterFehlerAbbrechen;
    laeuft_ = true;
    gelesen_ = importiert_ = fehlerhaft_ = 0;
    koerperImportiert_ = false;
    letzterFehler_.clear();
    neueFehler_.clear();
    doc.laufBeenden();
    return "";
}

ImportStand KatalogImport::schritt(CumlaufrechenwerkDoc& doc, int zeilen) {
    if (!laeuft_) return ImportStand::Fertig;
    // The lock is held for the whole batch, not taken per line.
    std::lock_guard<DokumentSperre> sperre(doc.sperre());
    for (int n = 0; n < zeilen; ++n) {
        bool zuLang = false;
        if (!leser_->naechste(zeile_, zuLang)) {
            // naechste gives false both at end of file and on a read error; only the stream's bad
            // state tells them apart.
            const bool lesefehler = leser_->lesefehler();
            if (lesefehler) fehlerMerken(katalogmeldung::NICHT_LESBAR);
            ende(doc);
            return lesefehler ? ImportStand::Abgebrochen : ImportStand::Fertig;
        }
        if (zeile_.find(DATENENDE) != std::string::npos) {
            ende(doc);
            return ImportStand::Fertig;
        }
        ++gelesen_;
        if (gelesen_ == SCHAETZEN_NACH_ZEILEN) platzSchaetzen(doc);
        // The line number in the file, counted from 1: with 5 header lines the first data line is
        // 6.
        const int nummer = kopfZeilen_ + gelesen_;
        std::string fehler;
        // A cut line is not converted, because its later fields are lost.
        if (zuLang) {
            fehler = "Zeile " + std::to_string(nummer) + katalogmeldung::ZEILE_ZU_LANG;
        } else {
            KatalogObjekt o = katalogZeileUmwandeln(einstellungen_, zeile_, nummer);
            if (o.fehler.empty()) {
                // Read before aufnehmen, which moves the pointer out of o.
                const bool koerper = o.koerper != nullptr;
                if (aufnehmen(doc, o)) {
                    ++importiert_;
                    koerperImportiert_ = koerperImportiert_ || koerper;
                } else {
                    fehler = katalogmeldung::KEIN_ARBEITSSPEICHER;
                }
            } else {
                fehler = std::move(o.fehler);
            }
        }
        if (!fehler.empty()) {
            ++fehlerhaft_;
            fehlerMerken(std::move(fehler));
            // The objects added before the faulty line stay in the document.
            if (ersterFehlerAbbrechen_) {
                ende(doc);
                return ImportStand::Abgebrochen;
            }
        }
    }
    return ImportStand::Laeuft;
}

// Room for the lines still to come, judged by the bytes per line so far: the lists and name
// indexes then grow once instead of step by step. A wrong guess costs memory or a later growth,
// nothing else.
void KatalogImport::platzSchaetzen(CumlaufrechenwerkDoc& doc) {
    if (geschaetzt_ || leser_ == nullptr) return;
    geschaetzt_ = true;
    const std::uint64_t gelesen = leser_->position() - datenAnfang_;
    // Nothing is estimated when no data bytes were read, or when the position has reached the
    // length taken in starten.
    if (gelesen == 0 || leser_->position() >= laenge_) return;
    // Example: 64 lines in 6,400 data bytes with 1,000,000 bytes left give 1,000,000 × 64 / 6,400
    // = 10,000 more objects.
    const std::uint64_t rest = (laenge_ - leser_->position()) * static_cast<std::uint64_t>(gelesen_) / gelesen;
    Objektanzahlen n;
    switch (einstellungen_.wahl.art) {
        case KatalogArt::Sterne: n.sterne = rest; break;
        case KatalogArt::HimmelsObjekte: n.himmelsObjekte = rest; break;
        case KatalogArt::Kleinplaneten:
        case KatalogArt::Kometen: n.koerper = rest; break;
    }
    (void)doc.platzSchaffen(n);
}

void KatalogImport::ende(CumlaufrechenwerkDoc& doc) {
    beenden();
    // Like an opened translated simulation: the bodies stand on their orbits and can run.
    if (koerperImportiert_) {
        // Only an import that added at least one body marks the document and prepares it to run; a
        // pure star import leaves it as it is.
        doc.uebersetzt = true;
        laufNachOeffnenVorbereiten(doc);
    }
}

void KatalogImport::beenden() {
    leser_.reset();
    if (datei_.is_open()) datei_.close();
    laeuft_ = false;
}

void KatalogImport::fehlerMerken(std::string text) {
    // The last message stays readable for display, while the list only holds messages not yet
    // fetched.
    letzterFehler_ = text;
    neueFehler_.push_back(std::move(text));
}

int KatalogImport::fortschritt() const {
    // This also covers the state before any starten and after ende: both count as complete.
    if (!laeuft_) return 100;
    if (laenge_ == 0 || leser_ == nullptr) return 0;
    const std::uint64_t p = leser_->position();
    // Example: position 250,000 of 1,000,000 bytes gives 25; a position at or past the length
    // gives 100.
    return static_cast<int>(p >= laenge_ ? 100 : p * 100 / laenge_);
}

std::vector<std::string> KatalogImport::fehlerAbholen() {
    std::vector<std::string> f;
    // The swap hands over the messages and leaves the list empty for the next batch.
    f.swap(neueFehler_);
    return f;
}

}  // namespace umw
