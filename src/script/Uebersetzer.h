#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/Uebersetzung.h"
#include "script/parser/CError.h"
#include "script/parser/CParser.h"
#include "model/Textzeilen.h"
#include "sim/Fortsetzung.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw {

class CumlaufrechenwerkDoc;

// One line of the output window after a batch: an error with its record, or the summary (no record).
struct Ausgabezeile {
    std::string text;
    std::optional<CError> fehler;
};

// Lines of the output window, built on the text the errors refer to, so the editor can colour and
// locate the same ranges: "Zeile " + line + ":   " + line text + eleven blanks + message.
// A line longer than meldung::ZEILE_HOECHSTENS characters is cut and marked with "…".
std::string fehlerZeile(const Textzeilen& zeilen, const CError& fehler);
// After the first meldung::FEHLERZEILEN_HOECHSTENS error lines: "… und N weitere Fehler".
std::string weitereFehlerZeile(int weitere);
std::string zusammenfassungsZeile(int ohneFehler, int fehlerhaft);

// The script translator of one editor and its document: turns the script into objects and settings
// of the document, batch by batch ("WeiterNach" ends a batch; the document's tick asks for the next
// one). Registered with the document (uebersetzerSetzen) it also serves the run commands that find
// nothing translated. Runs on the user-interface thread only.
class SkriptUebersetzer : public Uebersetzer {
public:
    explicit SkriptUebersetzer(CumlaufrechenwerkDoc& doc);

    // Where the script comes from for a translation the document asks for. Without a source the
    // text of the last textSetzen is used.
    void textSetzen(std::string text) { text_ = std::move(text); }
    void textQuelleSetzen(std::function<std::string()> quelle) { textQuelle_ = std::move(quelle); }
    std::string aktuellerText() const { return textQuelle_ ? textQuelle_() : text_; }
    // Folder in which loader commands look for their files.
    void programmOrdnerSetzen(std::string ordner) { programmOrdner_ = std::move(ordner); }
    // The views the camera commands set; not owned, must outlive the translator. Without a call
    // the translator sets views of its own (the batch tool's translations that show nothing).
    void ansichtenSetzen(AnsichtenVerwaltung& ansichten) { ansichten_ = &ansichten; }
    AnsichtenVerwaltung& ansichten() { return *ansichten_; }

    // Called after every batch (the output window takes the lines, the editor colours the errors).
    void batchMeldenAn(std::function<void(const SkriptUebersetzer&)> f) { nachBatch_ = std::move(f); }

    // Prepares a translation from the start: the document's stored unit factors into the context,
    // the document's translation defaults, the text to the parser. Does not empty the document.
    void UebersetzenVorbereiten(std::string_view text);
    // Translates from the parser's position until the text ends or "WeiterNach" stops the batch.
    // False when there was no command left; autoStart receives "DateiAutoStart" (0, 1, 2).
    bool Uebersetzen(int& autoStart);

    // "Compilieren": empty the document, prepare, translate the first batch and, when that worked,
    // prepare the run. autoStart as for Uebersetzen.
    bool neuUebersetzen(int& autoStart);

    // The document's hooks.
    bool uebersetzen(CumlaufrechenwerkDoc& doc) override;
    bool weiterUebersetzen(CumlaufrechenwerkDoc& doc) override;

    // Result of the last batch: at most meldung::FEHLERZEILEN_HOECHSTENS error lines (each with
    // its record), then, when there were more, one line "… und N weitere Fehler" and last the
    // summary (both without a record). fehlerhaft() counts every faulty command. The bound keeps
    // the memory of a front end's output list small whatever the script holds.
    const std::vector<Ausgabezeile>& ausgabe() const { return ausgabe_; }
    std::vector<Ausgabezeile> ausgabeAbgeben() { return std::exchange(ausgabe_, {}); }
    // The places of every error and note of the last batch, also beyond the listed ones.
    const std::vector<Fehlerstelle>& fehlerstellen() const { return fehlerstellen_; }
    int ohneFehler() const { return ohneFehler_; }
    int fehlerhaft() const { return fehlerhaft_; }
    bool weitereBatches() const { return parser_.ParsHasCommand(); }

    const UebersetzungsKontext& kontext() const { return kontext_; }
    // The prepared text as the error offsets count it.
    const Textzeilen& zeilen() const { return zeilen_; }

private:
    bool fremdesDokument(const CumlaufrechenwerkDoc& doc) const { return &doc != &doc_; }
    void befehlAusfuehren(int nummer, Uebersetzung& u);
    void ausgabeErstellen();

    CumlaufrechenwerkDoc& doc_;
    CParser parser_;
    UebersetzungsKontext kontext_;
    Textzeilen zeilen_{std::u32string()};
    std::string text_;
    std::function<std::string()> textQuelle_;
    std::string programmOrdner_;
    AnsichtenVerwaltung eigeneAnsichten_;
    AnsichtenVerwaltung* ansichten_ = &eigeneAnsichten_;
    std::function<void(const SkriptUebersetzer&)> nachBatch_;
    std::vector<Ausgabezeile> ausgabe_;
    std::vector<Fehlerstelle> fehlerstellen_;
    int batches_ = 0;  // batches since the preparation; later ones act on a running simulation
    int ohneFehler_ = 0;
    int fehlerhaft_ = 0;
};

// Translates the first batch of a script into a freshly emptied document without preparing a run
// (for the batch tool and tests). zeilen receives the output lines, autoStart the auto-start result;
// the camera commands set the given views (none: views of its own that are dropped).
bool skriptUebersetzen(CumlaufrechenwerkDoc& doc, std::string_view text, std::vector<std::string>* zeilen = nullptr,
                       int* autoStart = nullptr, const std::string& programmOrdner = {},
                       AnsichtenVerwaltung* ansichten = nullptr);

}  // namespace umw
