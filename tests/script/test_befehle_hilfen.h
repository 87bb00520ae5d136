#pragma once

// Drives the body and rocket commands the way the translator does, without it: parser,
// document, context, one handler call per command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/Kalender.h"
#include "script/Uebersetzung.h"
#include "script/parser/CParser.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::test {

struct Befehle {
    CumlaufrechenwerkDoc doc;
    CParser parser;
    UebersetzungsKontext kontext;
    AnsichtenVerwaltung ansichten;
    bool fortsetzung = false;

    Befehle() {
        doc.uebersetzungsVorgabenSetzen();
        doc.startDatum = ausJD(2451545.0, true);
        doc.datenBerechnen();
    }

    // Translates the script up to its end or the next "WeiterNach"; the errors of this call.
    std::vector<CError> ausfuehren(const std::string& text) {
        parser.ParsInit(text);
        return weiter();
    }
    std::vector<CError> weiter() {
        while (parser.ParsHasCommand()) {
            int anzahl = 0, a = 0, e = 0;
            const int nr = parser.ParsGetCommand(anzahl, a, e);
            Uebersetzung u{parser, doc, kontext, "", ansichten, anzahl, parser.ParsCommandStart(), parser.ParsCommandEnd(), a, e};
            u.fortsetzung = fortsetzung;
            if (nr > 0 && !koerperBefehl(nr, u) && !raketenBefehl(nr, u)) einstellungsBefehl(nr, u);
            parser.fehlerZuruecksetzen();
            if (!parser.ParsNextCommand() || u.stop) break;
        }
        return parser.fehlerAbgeben();
    }
    // The messages only.
    std::vector<std::string> meldungen(const std::string& text) {
        std::vector<std::string> m;
        for (const CError& e : ausfuehren(text)) m.push_back(e.meldung);
        return m;
    }
    // The one message of a single command ("" when it was accepted).
    std::string meldung(const std::string& text) {
        const auto m = meldungen(text);
        EXPECT_LE(m.size(), 1u) << text;
        return m.empty() ? "" : m.front();
    }
    massekoerper* koerper(const std::string& name) {
        for (auto it = doc.koerper.rbegin(); it != doc.koerper.rend(); ++it)
            if ((*it)->name == name) return it->get();
        return nullptr;
    }
};

inline std::string untereGrenze(const char* zahl) {
    return std::string("Parameter muß größer oder gleich der unteren Grenze  ") + zahl + " sein";
}
inline std::string obereGrenze(const char* zahl) {
    return std::string("Parameter muß kleiner oder gleich der oberen Grenze  ") + zahl + " sein";
}

}  // namespace umw::test
