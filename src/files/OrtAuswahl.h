#pragma once

#include <string>
#include <vector>

#include "files/Beobachtungsorte.h"

namespace umw {

// What the sites dialog does, without the dialog: the table read from the file, the selection,
// "Neu...", "Löschen" and "OK". The dialog only shows this state.

inline constexpr const char* MELDUNG_ORTE_VOLL = "Maximale Anzahl von Einträgen erreicht";
inline constexpr const char* MELDUNG_ORT_VORHANDEN = "Ortsname schon vorhanden";
inline constexpr const char* MELDUNG_ORT_KURZ = "Ortsname zu kurz";
inline constexpr const char* MELDUNG_ORT_SEMIKOLON = "Ortsname darf kein Semikolon enthalten";

class OrtAuswahl {
public:
    // Reads the file; when the table is then empty (no file, unreadable, no entry) it holds the
    // caller's place. Selects vorgabe.name. Returns the read warning or an empty text.
    std::string oeffnen(const std::string& pfad, const Beobachtungsort& vorgabe);

    const std::vector<Beobachtungsort>& orte() const { return liste_.orte; }
    // The names as the list shows them: sorted, case folded for the order only.
    std::vector<std::string> namenSortiert() const;

    // Selects the entry of that name (the last of equal names); with none, the first in the
    // sorted order. The two coordinate texts follow the selection.
    void auswaehlen(const std::string& name);
    const std::string& gewaehlt() const { return gewaehlt_; }
    const std::string& laenge() const { return laenge_; }
    const std::string& breite() const { return breite_; }

    // Before the "Neu..." dialog is shown: the full table refuses.
    std::string neuErlaubt() const;
    // After it: adds a checked place and selects it. Returns the refusal, empty on success.
    std::string hinzufuegen(const Beobachtungsort& ort);
    // Removes the first entry of the selected name and selects the first line.
    void loeschen();

    // "OK": writes the file (atomically). Returns the write warning; the choice stands all the same.
    std::string speichern(const std::string& pfad) const;

private:
    Ortsliste liste_;
    std::string gewaehlt_, laenge_, breite_;
};

// Checks of the "Neu..." dialog, in order; returns the warning, empty when the place is valid.
std::string neuenOrtPruefen(const Beobachtungsort& ort);

// Converts the chosen texts for applying them ("Länge:" or "Breite:" + the reader's message).
std::string ortUmrechnen(const std::string& laenge, const std::string& breite, double& l, double& b);

// "%g" of an observer coordinate, as the dialog receives it.
std::string koordinatenText(double grad);

}  // namespace umw
