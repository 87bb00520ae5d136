#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "files/Konfiguration.h"

namespace umw {

// The table of recognised configuration keys. Reading and writing both walk it.

enum class KonfigTyp { Bool, Ganz, Reell, Text, AnsichtKopf };

// Where a key is written; Ignoriert keys are accepted when reading and never written.
enum class KonfigBereich { Applikation, Dokument, Ansicht, Ignoriert };

// A faulty value is stored anyway (as false or 0) for a few view switches, else not at all.
enum class Speicherregel { OhneMeldung, AuchMitMeldung };

using KonfigZiel = std::variant<std::monostate, bool*, int*, double*, std::string*, std::uint8_t*>;
// Finds the stored value: in the record, in the views' shared settings, in the current view's
// settings, or none (reserved keys).
using KonfigZugriff = KonfigZiel (*)(Konfiguration& k, AnsichtsWerte& w, AnsichtEinstellungen& a, int index);

struct KonfigSchluessel {
    std::string name;  // UTF-8, compared exactly
    KonfigTyp typ = KonfigTyp::Bool;
    KonfigBereich bereich = KonfigBereich::Dokument;
    double unten = 0;
    double oben = 0;
    KonfigZugriff zugriff = nullptr;  // nullptr: value checked, then dropped
    int index = 0;                    // colour channel or colour slot for the accessor
    Speicherregel regel = Speicherregel::OhneMeldung;
    bool zehntelZugabe = false;  // integral part of value + 0.1 instead of truncation
    bool festkomma = false;      // written as the absolute value with "%f"
};

const std::vector<KonfigSchluessel>& konfigSchluessel();
// nullptr when the key is not recognised.
const KonfigSchluessel* konfigSchluesselSuchen(const std::string& name);

}  // namespace umw
