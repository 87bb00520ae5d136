#pragma once

namespace umw {

class CumlaufrechenwerkDoc;

// The document's way back to the script translator, which lives in a higher layer. The window
// program and the batch tool register their translator with the document
// (CumlaufrechenwerkDoc::uebersetzerSetzen); tests register a stub.
class Uebersetzer {
public:
    virtual ~Uebersetzer() = default;

    // Translates the whole script afresh, for a run command that finds nothing translated and
    // for "Stop" with re-translation. Expected sequence:
    //   doc.fuerUebersetzungLeeren(); doc.uebersetzungsVorgabenSetzen();
    //   translate the first batch (sets doc.uebersetzt);
    //   on failure doc.fuerUebersetzungLeeren() and return false; else doc.laufVorbereiten().
    virtual bool uebersetzen(CumlaufrechenwerkDoc& doc) = 0;

    // Translates the next batch after a "WeiterNach" time. Called from a timer tick while the
    // tick holds the document's lock and weiterZeit has been cleared; may set a new weiterZeit.
    // False when there was no command left to translate.
    virtual bool weiterUebersetzen(CumlaufrechenwerkDoc& doc) = 0;
};

}  // namespace umw
