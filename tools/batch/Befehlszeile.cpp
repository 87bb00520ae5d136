/*
 * Turns the tool's argument list into an Aufruf and checks it before anything runs.
 * befehlszeileLesen reads the subcommand first, hands "bild" and "film" whole to
 * bildBefehlszeileLesen and parses the options of "uebersetzen" and "simulieren" itself, using
 * zahlLesen for times and istUmcDatei to tell scripts from translated simulations. Every failure
 * comes back as a German message and an empty string means the call is valid. hilfeText supplies
 * the usage text that ausfuehren prints.
 */
#include "Befehlszeile.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace umw::batch {

namespace {

// Beyond this a run of ticks could not end in any reasonable time; "Pause" has the same bound.

std::string zitiert(const std::string& s) {
    return "„" + s + "“";
}

}  // namespace

// Accepts only a whole, finite number: "1e3" gives 1000 and true, but " 5", "5s", "inf" and "nan"
// all give false. A leading space is refused explicitly because strtod would skip it, and the end
// pointer must reach the end of the text so trailing characters fail. wert may be changed even
// when false is returned.
bool zahlLesen(const std::string& text, double& wert) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    // strtod sets errno only on failure, so it is cleared first; otherwise an old ERANGE would
    // reject a good number and an overflowing "1e999" would not be caught.
    errno = 0;
    char* ende = nullptr;
    wert = std::strtod(text.c_str(), &ende);
    return errno == 0 && ende == text.c_str() + text.size() && std::isfinite(wert);
}

std::string befehlszeileLesen(const std::vector<std::string>& argumente, Aufruf& aufruf) {
    // Starts from a fresh Aufruf so no value from an earlier call survives, also when parsing
    // stops at an error.
    aufruf = Aufruf{};
    if (argumente.empty()) return "Kein Befehl angegeben.";
    const std::string& befehl = argumente[0];
    // Help is recognised only as the first argument and must stand alone; "-h" anywhere else is
    // taken as a file name.
    if (befehl == "--hilfe" || befehl == "-h") {
        if (argumente.size() > 1) return "--hilfe erwartet keine weiteren Angaben.";
        aufruf.befehl = Befehl::Hilfe;
        return "";
    }
    // "bild" and "film" have their own options, so the whole argument list goes to
    // bildBefehlszeileLesen and nothing below runs for them.
    if (befehl == "uebersetzen")
        aufruf.befehl = Befehl::Uebersetzen;
    else if (befehl == "simulieren")
        aufruf.befehl = Befehl::Simulieren;
    else if (befehl == "bild" || befehl == "film")
        return bildBefehlszeileLesen(argumente, aufruf);
    else
        return "Unbekannter Befehl " + zitiert(befehl) + ".";

    // Each option belongs to one command: --bis, --zurueck and --konfiguration only to simulieren,
    // --umc only to uebersetzen. Given to the other command they fall through to the "Unbekannte
    // Option" branch.
    const bool simulieren = aufruf.befehl == Befehl::Simulieren;
    bool bisGesetzt = false;
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // Options with a value take the next argument.
        auto wert = [&](std::string& ziel) -> std::string {
            if (i + 1 >= argumente.size()) return a + " erwartet einen Wert.";
            ziel = argumente[++i];
            if (ziel.empty()) return a + " erwartet einen Wert.";
            return "";
        };
        if (simulieren && a == "--bis") {
            std::string text;
            if (auto f = wert(text); !f.empty()) return f;
            if (!zahlLesen(text, aufruf.bis))
                return "--bis erwartet eine Zeit in Sekunden, nicht " + zitiert(text) + ".";
            // The bound is checked on the absolute value, so a backwards target far below zero is
            // refused like a forward one.
            if (std::fabs(aufruf.bis) > GROESSTE_ZEIT) return "--bis darf höchstens 1e20 Sekunden betragen.";
            // Remembers that --bis was given, so the check against --zurueck after the loop
            // applies only to an explicit value.
            bisGesetzt = true;
        } else if (simulieren && a == "--zurueck") {
            aufruf.zurueck = true;
        } else if (simulieren && a == "--konfiguration") {
            if (auto f = wert(aufruf.konfiguration); !f.empty()) return f;
        } else if (!simulieren && a == "--umc") {
            if (auto f = wert(aufruf.umcAusgabe); !f.empty()) return f;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return "Unbekannte Option " + zitiert(a) + " für " + befehl + ".";
        } else if (aufruf.datei.empty()) {
            aufruf.datei = a;
        } else {
            return "Nur eine Datei kann angegeben werden, " + zitiert(a) + " ist zu viel.";
        }
    }
    // Checked after the loop because options may come before or after the file.
    if (aufruf.datei.empty()) return befehl + " erwartet eine Skriptdatei.";
    // Only simulieren may open a translated .umc; uebersetzen needs a script as its input.
    if (!simulieren && istUmcDatei(aufruf.datei))
        return "uebersetzen erwartet ein Skript (.umw), keine übersetzte Simulation.";
    // Running backwards the shown time falls below zero.
    if (bisGesetzt && aufruf.zurueck && aufruf.bis > 0)
        return "Mit --zurueck läuft die Zeit rückwärts: --bis muss 0 oder negativ sein.";
    // An empty message tells the caller that aufruf is complete and may be run.
    return "";
}

// Compares the last four characters case-insensitively: "a.UMC" and ".umc" are true, while "umc"
// is false. The length check comes first because the substr start would otherwise wrap around for
// names shorter than four characters.
bool istUmcDatei(const std::string& pfad) {
    if (pfad.size() < 4) return false;
    std::string endung = pfad.substr(pfad.size() - 4);
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return endung == ".umc";
}

// Returned as one string; ausfuehren writes it to the result stream followed by katalogHilfeText.
std::string hilfeText() {
    return "Aufruf:\n"
           "  umlaufrechenwerk-batch uebersetzen SKRIPT.umw [--umc AUSGABE.umc]\n"
           "  umlaufrechenwerk-batch simulieren SKRIPT.umw|SIMULATION.umc [--bis SEKUNDEN] [--zurueck]\n"
           "                         [--konfiguration DATEI.ini]\n"
           "  umlaufrechenwerk-batch bild SKRIPT.umw|SIMULATION.umc --ausgabe BILD.png|BILD.jpg\n"
           "                         [--ansicht N] [--groesse BxH] [--bis SEKUNDEN] [--zurueck]\n"
           "                         [--konfiguration DATEI.ini]\n"
           "  umlaufrechenwerk-batch film SKRIPT.umw|SIMULATION.umc --alle SEKUNDEN --bis SEKUNDEN\n"
           "                         --ausgabe MUSTER%05d.png|FILM.mp4 [--ansicht N] [--groesse BxH]\n"
           "                         [--zurueck] [--konfiguration DATEI.ini]\n"
           "  umlaufrechenwerk-batch tabelle SKRIPT.umw|SIMULATION.umc --alle SEKUNDEN --bis SEKUNDEN\n"
           "                         [--zurueck] [--koerper NAME ...] [--konfiguration DATEI.ini]\n"
           "  umlaufrechenwerk-batch --hilfe\n"
           "\n"
           "uebersetzen   übersetzt das Skript wie „Compilieren“ und gibt die Fehlerzeilen und die\n"
           "              Zusammenfassung aus; mit --umc wird die übersetzte Simulation gespeichert.\n"
           "simulieren    übersetzt das Skript (oder öffnet die übersetzte Simulation), lässt die Zeit\n"
           "              wie „Vorwärts“ (mit --zurueck wie „Zurück“) in Schritten des Skripts laufen,\n"
           "              bis die gezeigte Zeit --bis erreicht (Vorgabe 0: kein Schritt) oder eine\n"
           "              „Pause“ sie anhält, und gibt die Koordinatenliste für diesen Zeitpunkt aus.\n"
           "              --konfiguration liest vorher eine Konfigurationsdatei (.ini); sonst gelten\n"
           "              die Vorgaben, die Umlaufrechenwerk.ini des Programmordners wird nicht gelesen.\n"
           "              Eine .umc bringt ihre eigenen Einstellungen mit (Uhr, Einheiten, Rechnung,\n"
           "              Koordinatenliste); die Schlüssel einer mit --konfiguration genannten Datei\n"
           "              gelten darüber, die übrigen behalten die Werte der .umc.\n"
           "bild          lässt die Zeit wie simulieren bis --bis laufen, stellt die Kamera der Ansicht\n"
           "              (--ansicht 1 bis 4, Vorgabe 1) wie ein Bild des Fensters ein (sanfte Übergänge\n"
           "              laufen zu Ende, „AutoBild“ rückt bis zu seinem Rahmen vor, eine abhängige Ansicht\n"
           "              folgt ihrer Hauptansicht desselben Zeitpunkts) und schreibt ihr Bild in --groesse\n"
           "              (Vorgabe 1280x720, höchstens 16384 Pixel je Seite) als PNG oder JPEG, je nach\n"
           "              Endung von --ausgabe.\n"
           "film          schreibt alle --alle Sekunden Simulationszeit ein Bild, von 0 bis --bis: als\n"
           "              nummerierte Bilder (--ausgabe bild%05d.png, ab 0) oder, wenn ffmpeg installiert\n"
           "              ist, als Video (--ausgabe film.mp4, 25 Bilder je Sekunde). Sanfte\n"
           "              Kameraübergänge und Kamerafahrten („KameraRecorderAbspielen“) laufen mit:\n"
           "              jedes Bild rückt sie um einen Schritt (einen 30-ms-Takt des Fensters) weiter.\n"
           "              Bilder und Videos entstehen unter einem vorläufigen Namen und werden erst\n"
           "              fertig umbenannt; ein voller Datenträger lässt die vorige Datei stehen. Ein\n"
           "              --bis hinter dem Start (negativ ohne --zurueck) bleibt wie bei simulieren bei 0.\n"
           "              Geräte und Pipes als Ziel werden abgelehnt, ebenso Muster, deren Namen zu lang\n"
           "              für das Dateisystem sind.\n"
           "tabelle       lässt die Zeit wie simulieren laufen und schreibt alle --alle Sekunden bis --bis\n"
           "              (mit --zurueck rückwärts) eine Zeile je Körper als CSV-Tabelle: Zeit (s), Datum,\n"
           "              Name und die Spalten der Koordinatenliste in voller Genauigkeit; --koerper\n"
           "              (mehrfach) wählt Körper aus. Bei deutscher Spracheinstellung (LC_ALL, LC_NUMERIC\n"
           "              oder LANG beginnt mit \"de\") trennt \";\" die Spalten und \",\" ist das Dezimalzeichen,\n"
           "              sonst \",\" und \".\"; UTF-8 mit Byte-Order-Mark. Ein --bis hinter dem Start\n"
           "              (negativ ohne --zurueck) gibt wie bei simulieren nur die Zeilen des Starts.\n"
           "\n"
           "Rückgabewert:\n"
           "  0  Erfolg\n"
           "  1  ein Befehl des Skripts war fehlerhaft oder es fand sich keiner (die Fehlerzeilen und\n"
           "     die Koordinatenliste, bei bild und film die Bilder, werden trotzdem ausgegeben)\n"
           "  2  Aufruf- oder Dateifehler, die Ausgabe ließ sich nicht schreiben (die vorige Datei\n"
           "     bleibt), oder der ganze Lauf (bei film und tabelle alle Bilder oder Zeilen) bräuchte\n"
           "     mehr als 100.000.000 Zeitschritte\n"
           "  3  Rechnung abgebrochen (kein freier Arbeitsspeicher, oder ein Zustand ist nicht mehr endlich)\n";
}

}  // namespace umw::batch
