/*
 * Holds one table of every menu, toolbar and shortcut command, with small handlers that forward to
 * the frame, the script editor or the document. Each row binds a numeric id to its menu, label,
 * key sequences separated by ';', icon name, status tip and handler. A row may add an availability
 * predicate, a checked predicate and its kind. A row with id 0 and no label is a separator.
 * Handlers receive the id, so ansichtsBefehl, darstellung, modus and layout each serve several
 * rows. symbolleiste lists toolbar ids in order, and befehlMitId finds a row by id.
 */
#include "app/Befehle.h"

#include <QStatusBar>

#include "app/CMainFrame.h"
#include "app/CRichEditViewInPane.h"
#include "app/Dialoge.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

namespace {

using M = Menue;

// Handlers of the frame's own commands: a few lines each.
void neu(CMainFrame& f, int) { f.neu(); }
// Each of these handlers ignores the id and calls the frame method of the same meaning, so dialogs
// and checks happen there.
void oeffnen(CMainFrame& f, int) { f.oeffnen(); }
void speichern(CMainFrame& f, int) { f.speichern(); }
void speichernUnter(CMainFrame& f, int) { f.speichernUnter(); }
void umcOeffnen(CMainFrame& f, int) { f.umcOeffnen(); }
void umcSpeichern(CMainFrame& f, int) { f.umcSpeichern(); }
void konfigOeffnen(CMainFrame& f, int) { f.konfigurationOeffnen(); }
void konfigSpeichern(CMainFrame& f, int) { f.konfigurationSpeichern(); }
// Closes the frame through Qt's close(), so whatever the frame does on close runs as for the
// window's own close button.
void beenden(CMainFrame& f, int) { f.close(); }
// Handler of rows that do nothing: "Letzte Datei", the toolbar and dock entry, "Teilen", "Vollbild
// Ansicht 1" and "Drucken".
void nichts(CMainFrame&, int) {}
// Availability predicate of "Teilen", "Vollbild Ansicht 1" and "Drucken", which keeps these three
// rows permanently unavailable.
bool nie(const CMainFrame&, int) { return false; }

// The edit handlers act on the script editor whatever widget has focus, so Ctrl+C in a view still
// copies from the editor.
void rueckgaengig(CMainFrame& f, int) { f.editor().undo(); }
void ausschneiden(CMainFrame& f, int) { f.editor().cut(); }
void kopieren(CMainFrame& f, int) { f.editor().copy(); }
void einfuegen(CMainFrame& f, int) { f.editor().paste(); }
// Auskommentieren and einkommentieren work on the editor's marked lines; the table's tips describe
// them as adding or removing "//" at the start of those lines.
void auskommentieren(CMainFrame& f, int) { f.editor().auskommentieren(); }
void einkommentieren(CMainFrame& f, int) { f.editor().einkommentieren(); }

// The command id itself is the appearance value: rows 205–210 and 215–218 all use this handler.
// darstellungGewaehlt checks the row whose id equals the current value, so exactly one appearance
// shows as chosen.
void darstellung(CMainFrame& f, int id) { f.darstellungSetzen(id); }
bool darstellungGewaehlt(const CMainFrame& f, int id) { return f.darstellung() == id; }
// Inverts the status bar's visibility, and statusleisteSichtbar reads it back for the check mark,
// so the menu follows the bar even when something else hides it.
void statusleiste(CMainFrame& f, int) { f.statusBar()->setVisible(!f.statusBar()->isVisible()); }
bool statusleisteSichtbar(const CMainFrame& f, int) { return f.statusBar()->isVisible(); }
// Adding and removing views delegate to the frame, which decides how many of the four views are
// shown.
void hinzufuegen(CMainFrame& f, int) { f.ansichtHinzufuegen(); }
void entfernen(CMainFrame& f, int) { f.ansichtEntfernen(); }
// nachtmodus toggles the frame's night-mode full screen, and nachtmodusAn reports the frame's
// state for the check mark of the F9 row.
void nachtmodus(CMainFrame& f, int) { f.nachtmodusUmschalten(); }
bool nachtmodusAn(const CMainFrame& f, int) { return f.nachtmodus(); }

// The run handlers call the frame, which drives the document; compilieren is on the toolbar only.
void compilieren(CMainFrame& f, int) { f.compilieren(); }
void schrittZurueck(CMainFrame& f, int) { f.schrittZurueck(); }
void zurueck(CMainFrame& f, int) { f.zurueck(); }
void vorwaerts(CMainFrame& f, int) { f.vorwaerts(); }
void echtzeit(CMainFrame& f, int) { f.vorwaertsEchtzeit(); }
void schrittVor(CMainFrame& f, int) { f.schrittVor(); }
void stop(CMainFrame& f, int) { f.stop(); }
// An edit clears the translated flag while the old run goes on: it must stay stoppable.
bool stopMoeglich(const CMainFrame& f, int) { return f.doc().uebersetzt || f.doc().laeuft; }
// Gives the three run rows a check mark for the document's current run mode. 32861 (realtime) is
// checked under LAUF_ECHTZEIT, 32860 under LAUF_VORWAERTS and 32859 under LAUF_RUECKWAERTS. Any
// other mode, such as a stopped run, leaves all three unchecked.
bool modus(const CMainFrame& f, int id) {
    const int m = f.doc().laufModus;
    return (id == 32861 && m == LAUF_ECHTZEIT) || (id == 32860 && m == LAUF_VORWAERTS) ||
           (id == 32859 && m == LAUF_RUECKWAERTS);
}
// Delegates to the frame, which reverses the velocities of all bodies in the running simulation.
void impulse(CMainFrame& f, int) { f.impulseNegieren(); }

// Maps window rows to layout numbers 1 to 9. 32832 ("Ansicht 1") is not next to the others, so it
// is special-cased as 1. The consecutive ids 32869–32876 follow from id - 32869 + 2: 32869 gives
// 2, 32872 gives 5 and 32876 gives 9. A new window row must keep that run unbroken.
void layout(CMainFrame& f, int id) { f.layoutSetzen(id == 32832 ? 1 : id - 32869 + 2); }

// The numbers passed to hilfeZeigen are the frame's help topic numbers, one per help row. The
// toolbar help button reuses hilfethemen, so it opens the same topic.
void hilfethemen(CMainFrame& f, int) { f.hilfeZeigen(202); }
void tastatur(CMainFrame& f, int) { f.hilfeZeigen(201); }
void maus(CMainFrame& f, int) { f.hilfeZeigen(200); }
void info(CMainFrame& f, int) { f.infoZeigen(); }

}  // namespace

// Built on the first call as a function-local static, so its initialisation is thread-safe. The
// vector is never changed afterwards, so the pointers befehlMitId returns stay valid for the rest
// of the program. Rows keep the order written here. Several ids, for example 32779, 32780, 32818
// and the toolbar toggles, must match the cases in ansichtsBefehl and ansichtsBefehlMarkiert, or
// the row does nothing and shows unchecked.
const std::vector<Befehl>& befehle() {
    // The last section holds commands found on the toolbar only. Separator rows carry the menu
    // they split, so each menu keeps its own dividers. Rows such as 32818 and the toggles pass
    // nullptr for availability and give only a checked predicate plus Art::Umschalter, while the
    // appearance rows use Art::Auswahl.
    static const std::vector<Befehl> tabelle{
        // &Datei
        {57600, M::Datei, "&Neu", "Ctrl+N", "neu", "Leert die Simulation", neu},
        {57601, M::Datei, "Ö&ffnen...", "Ctrl+O", "oeffnen", "Öffnet einen Simulationstext", oeffnen},
        {32930, M::Datei, "&Speichern", "Ctrl+S", "speichern", "Speichert den Simulationstext", speichern},
        {32931, M::Datei, "Speichern &unter...", "", nullptr, "Speichert den Simulationstext unter einem neuen Namen",
         speichernUnter},
        {0, M::Datei, nullptr, "", nullptr, nullptr, nullptr},
        {32774, M::Datei, "Übersetzte Simulation öffnen...", "", nullptr, "Öffnet eine übersetzte Simulation (*.umc)",
         umcOeffnen},
        {32773, M::Datei, "Übersetzte Simulation speichern unter...", "", nullptr,
         "Speichert die aktuelle Simulation mit allen Objekten (*.umc)", umcSpeichern},
        {0, M::Datei, nullptr, "", nullptr, nullptr, nullptr},
        {32827, M::Datei, "Konfiguration öffnen...", "", nullptr, "Lädt eine Konfigurationsdatei (*.ini)", konfigOeffnen},
        {32826, M::Datei, "Konfiguration speichern unter...", "", nullptr, "Speichert die Einstellungen in eine Datei",
         konfigSpeichern},
        {0, M::Datei, nullptr, "", nullptr, nullptr, nullptr},
        {57616, M::Datei, "Letzte Datei", "", nullptr, "Öffnet eine der zuletzt benutzten Dateien", nichts},
        {0, M::Datei, nullptr, "", nullptr, nullptr, nullptr},
        {57665, M::Datei, "&Beenden", "", nullptr, "Beendet das Programm und speichert die Einstellungen", beenden},

        // &Bearbeiten
        {57643, M::Bearbeiten, "&Rückgängig", "Ctrl+Z;Alt+Backspace", nullptr, "Nimmt die letzte Änderung zurück",
         rueckgaengig},
        {0, M::Bearbeiten, nullptr, "", nullptr, nullptr, nullptr},
        {57635, M::Bearbeiten, "&Ausschneiden", "Ctrl+X;Shift+Del", "ausschneiden",
         "Schneidet die Markierung aus und legt sie in die Zwischenablage", ausschneiden},
        {57634, M::Bearbeiten, "&Kopieren", "Ctrl+C;Ctrl+Ins", "kopieren", "Kopiert die Markierung in die Zwischenablage",
         kopieren},
        {57637, M::Bearbeiten, "&Einfügen", "Ctrl+V;Shift+Ins", "einfuegen", "Fügt den Inhalt der Zwischenablage ein",
         einfuegen},
        {0, M::Bearbeiten, nullptr, "", nullptr, nullptr, nullptr},
        {32934, M::Bearbeiten, "Auskommentieren", "Ctrl+Q", nullptr, "Setzt \"//\" vor die markierten Zeilen",
         auskommentieren},
        {32935, M::Bearbeiten, "Einkommentieren", "Ctrl+W", nullptr, "Entfernt \"//\" am Anfang der markierten Zeilen",
         einkommentieren},

        // &Ansicht
        {59392, M::Ansicht, "&Symbolleisten und Andockfenster", "", nullptr,
         "Blendet die Symbolleiste und die Fenster ein oder aus", nichts},
        {59393, M::Ansicht, "Status&leiste", "", nullptr, "Blendet die Statusleiste ein oder aus", statusleiste, nullptr,
         statusleisteSichtbar, Art::Umschalter},
        {205, M::Anwendungsdarstellung, "Windows &2000", "", nullptr, "Schlichte graue Darstellung", darstellung,
         nullptr, darstellungGewaehlt, Art::Auswahl},
        {206, M::Anwendungsdarstellung, "Office &XP", "", nullptr, "Helle Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {207, M::Anwendungsdarstellung, "&Windows XP", "", nullptr, "Helle Darstellung mit blauer Auswahl",
         darstellung, nullptr, darstellungGewaehlt, Art::Auswahl},
        {208, M::Anwendungsdarstellung, "Office 200&3", "", nullptr, "Hellblaue Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {209, M::Anwendungsdarstellung, "Visual Studio 200&5", "", nullptr, "Warme helle Darstellung", darstellung,
         nullptr, darstellungGewaehlt, Art::Auswahl},
        {210, M::Anwendungsdarstellung, "Visual Studio 200&8", "", nullptr, "Standarddarstellung", darstellung,
         nullptr, darstellungGewaehlt, Art::Auswahl},
        {215, M::Office2007, "Stil '&Blau'", "", nullptr, "Blaue Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {216, M::Office2007, "Stil 'S&chwarz'", "", nullptr, "Dunkle Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {217, M::Office2007, "Stil '&Silber'", "", nullptr, "Silbergraue Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {218, M::Office2007, "Stil '&Aqua'", "", nullptr, "Türkise Darstellung", darstellung, nullptr,
         darstellungGewaehlt, Art::Auswahl},
        {0, M::Ansicht, nullptr, "", nullptr, nullptr, nullptr},
        {57653, M::Ansicht, "&Teilen", "", nullptr, "Verschiebt die Teilung der Ansichten", nichts, nie},
        {32836, M::Ansicht, "Ansicht hinzufügen", "Shift+F6", "ansicht_plus", "Zeigt eine Ansicht mehr", hinzufuegen},
        {32782, M::Ansicht, "Ansicht entfernen", "", "ansicht_minus", "Zeigt eine Ansicht weniger", entfernen},
        {32778, M::Ansicht, "Vollbild Nachtmodus", "F9", "nachtmodus", "Vollbild mit dunklem Rahmen ein oder aus",
         nachtmodus, nullptr, nachtmodusAn, Art::Umschalter},
        {0, M::Ansicht, nullptr, "", nullptr, nullptr, nullptr},
        {32779, M::Ansicht, "Ansicht kopieren", "Shift+F11", nullptr, "Merkt sich die Kamera der aktiven Ansicht",
         ansichtsBefehl},
        {32835, M::Ansicht, "Ansicht einfügen", "Shift+F12", nullptr,
         "Fährt die Kamera der aktiven Ansicht zur gemerkten Kamera", ansichtsBefehl},
        {32838, M::Ansicht, "abhängige Ansicht", "", nullptr, "Macht die aktive Ansicht von der gemerkten abhängig",
         ansichtsBefehl},
        {32840, M::Ansicht, "Abhängigkeit beenden", "", nullptr, "Löst alle Ansichten voneinander", ansichtsBefehl},
        {32783, M::Ansicht, "DreiAnsichtsModus", "", nullptr, "Ansicht 1 von vorn, oben, seitlich und von weitem",
         ansichtsBefehl},
        {32841, M::Ansicht, "Ansicht mit Rückansicht", "", nullptr, "Ansicht 2 blickt nach hinten", ansichtsBefehl},
        {32785, M::Ansicht, "Teleskopansichten", "", nullptr, "Ansichten 2 und 3 vergrößern Ansicht 1",
         ansichtsBefehl},
        {0, M::Ansicht, nullptr, "", nullptr, nullptr, nullptr},
        {32787, M::Navigation, "Norden", "", nullptr, "Blick nach Norden (Horizontmodus)", navigationsBefehl,
         navigationMoeglich},
        {32842, M::Navigation, "Süden", "", nullptr, "Blick nach Süden (Horizontmodus)", navigationsBefehl,
         navigationMoeglich},
        {32789, M::Navigation, "Osten", "", nullptr, "Blick nach Osten (Horizontmodus)", navigationsBefehl,
         navigationMoeglich},
        {32790, M::Navigation, "Westen", "", nullptr, "Blick nach Westen (Horizontmodus)", navigationsBefehl,
         navigationMoeglich},
        {32791, M::Navigation, "Hoch", "", nullptr, "Dreht die Kamera nach oben", navigationsBefehl},
        {32792, M::Navigation, "Unten", "", nullptr, "Dreht die Kamera nach unten", navigationsBefehl},
        {32793, M::Navigation, "Links", "", nullptr, "Dreht die Kamera nach links", navigationsBefehl},
        {32794, M::Navigation, "Rechts", "", nullptr, "Dreht die Kamera nach rechts", navigationsBefehl},
        {32795, M::Navigation, "Zoomplus", "", nullptr, "Vergrößert", navigationsBefehl},
        {32796, M::Navigation, "Zoomminus", "", nullptr, "Verkleinert", navigationsBefehl},
        {32843, M::Ansicht, "Kameraobjekte auswählen...", "F8", nullptr,
         "Wählt Standort und Blickziel der Kamera", kameraobjekteWaehlen},

        // Kamerarecorder
        {32798, M::Kamerarecorder, "Kamerapositionen in Datei abspeichern...", "", nullptr,
         "Speichert die aufgezeichneten Kamerapositionen", kamerarecorderBefehl},
        {32854, M::Kamerarecorder, "Kamerapositionen aus Datei einfügen...", "", nullptr,
         "Lädt Kamerapositionen aus einer Datei", kamerarecorderBefehl},
        {0, M::Kamerarecorder, nullptr, "", nullptr, nullptr, nullptr},
        {32800, M::Kamerarecorder, "Gehe zur vorigen Kameraposition ", "Alt+Left", nullptr,
         "Fährt zur vorigen Kameraposition", kamerarecorderBefehl},
        {32855, M::Kamerarecorder, "Gehe zur nächsten Kameraposition", "Alt+Right", nullptr,
         "Fährt zur nächsten Kameraposition", kamerarecorderBefehl},
        {32802, M::Kamerarecorder, "Aktuelle Kameraposition aufzeichnen ", "Alt+Up", nullptr,
         "Zeichnet die aktuelle Kameraposition auf", kamerarecorderBefehl},
        {32856, M::Kamerarecorder, "Aktuelle Kameraposition löschen", "Alt+Down", nullptr,
         "Löscht die aktuelle Kameraposition", kamerarecorderBefehl},
        {32804, M::Kamerarecorder, "Gehe zur ersten Kameraposition", "Alt+F11", nullptr,
         "Fährt zur ersten Kameraposition", kamerarecorderBefehl},
        {32805, M::Kamerarecorder, "Gehe zur letzten Kameraposition", "Alt+F12", nullptr,
         "Fährt zur letzten Kameraposition", kamerarecorderBefehl},
        {32857, M::Kamerarecorder, "Alle Kamerapositionen löschen", "Alt+F8", nullptr,
         "Löscht alle Kamerapositionen", kamerarecorderBefehl},
        {0, M::Kamerarecorder, nullptr, "", nullptr, nullptr, nullptr},
        {32807, M::Kamerarecorder, "Kamerarecorder abspielen", "Alt+F5", nullptr,
         "Fährt die aufgezeichneten Positionen nacheinander ab", kamerarecorderBefehl, nullptr,
         kamerarecorderMarkiert},
        {32808, M::Kamerarecorder, "Kamerarecorder stoppen", "Alt+F6", nullptr, "Hält den Kamerarecorder an",
         kamerarecorderBefehl},
        {32809, M::Kamerarecorder, "Kamerarecorder zeichnet auf", "", nullptr,
         "Zeichnet die Kamerapositionen beim Navigieren auf", kamerarecorderBefehl, nullptr, kamerarecorderMarkiert},

        // Planeten
        {32858, M::Planeten, "Schritt zurück", "", "schritt_zurueck", "Einen Zeitschritt zurück", schrittZurueck},
        {32859, M::Planeten, "Zurück", "", "zurueck", "Simulation rückwärts laufen lassen", zurueck, nullptr, modus},
        {32860, M::Planeten, "Vorwärts", "", "vorwaerts", "Simulation vorwärts laufen lassen", vorwaerts, nullptr,
         modus},
        {32861, M::Planeten, "Vorwärts in Echtzeit", "", "echtzeit", "Simulation vorwärts in Echtzeit laufen lassen",
         echtzeit, nullptr, modus},
        {32814, M::Planeten, "Schritt vor", "", "schritt_vor", "Einen Zeitschritt vorwärts", schrittVor},
        {32815, M::Planeten, "Stop", "F5", "stop", "Beendet die Simulation und kehrt zur Startzeit zurück", stop,
         stopMoeglich},
        {0, M::Planeten, nullptr, "", nullptr, nullptr, nullptr},
        {32816, M::Planeten, "Impulse negieren", "", nullptr, "Kehrt die Geschwindigkeit aller Körper um", impulse},
        {0, M::Planeten, nullptr, "", nullptr, nullptr, nullptr},
        {32817, M::Planeten, "Beispiel laden", "", "beispiel", "Lädt das eingebaute Beispiel", beispielLaden},
        {32933, M::Planeten, "Planetenbefehle erzeugen...", "", nullptr, "Schreibt Befehle für die Planeten",
         planetenbefehleErzeugen},
        {0, M::Planeten, nullptr, "", nullptr, nullptr, nullptr},
        {32818, M::Planeten, "Linien mit rechter Maustaste", "", nullptr,
         "Die rechte Maustaste verbindet Sterne mit Linien", ansichtsBefehl, nullptr, ansichtsBefehlMarkiert,
         Art::Umschalter},
        {32862, M::Planeten, "Linien in Quelltext übernehmen", "", nullptr,
         "Schreibt die gezeichneten Linien als Befehle in den Simulationstext", linienUebernehmen},
        {32863, M::Planeten, "Linienzähler zurücksetzen", "", nullptr, "Alle Linien gelten als neu",
         linienzaehlerZuruecksetzen},
        {0, M::Planeten, nullptr, "", nullptr, nullptr, nullptr},
        {32821, M::Planeten, "Katalog einlesen...", "", nullptr, "Liest einen Stern- oder Bahnkatalog ein",
         katalogEinlesen},

        // Einstellungen
        {32822, M::Einstellungen, "Zeit eingeben...", "", nullptr, "Setzt die angezeigte Zeit", zeitEingeben},
        {32828, M::Einstellungen, "Rechenschrittweite eingeben...", "", nullptr, "Setzt den Zeitschritt der Anzeige",
         rechenschrittweiteEingeben},
        {32824, M::Einstellungen, "Beobachtungsort eingeben...", "", nullptr, "Wählt den Beobachtungsort",
         beobachtungsortEingeben},
        {32825, M::Einstellungen, "angezeigte Koordinaten...", "Ctrl+K", nullptr,
         "Wie die Koordinaten ausgegeben werden", koordinatenEinstellen},
        {32775, M::Einstellungen, "Optionen...", "F10", nullptr, "Einstellungen des Programms und der Ansicht",
         optionenEinstellen},
        {32852, M::Einstellungen, "Horizontmodus ein/ausschalten", "Ctrl+H", nullptr,
         "Beobachter auf der Oberfläche des Kamerakörpers", navigationsBefehl},
        {32830, M::Einstellungen, "Anzeigefilter...", "F11", nullptr, "Welche Sterne und Namen gezeichnet werden",
         anzeigefilterEinstellen},
        {32831, M::Einstellungen, "Farben...", "Ctrl+F", nullptr, "Farben der aktiven Ansicht", farbenEinstellen},

        // &Fenster
        {32832, M::Fenster, "Quelltext mit Ansicht 1", "Ctrl+1", nullptr, "Zeigt Ansicht 1", layout},
        {32869, M::Fenster, "Quelltext mit Ansicht 2", "Ctrl+2", nullptr, "Zeigt Ansicht 2", layout},
        {32870, M::Fenster, "Quelltext mit Ansicht 3", "Ctrl+3", nullptr, "Zeigt Ansicht 3", layout},
        {32871, M::Fenster, "Quelltext mit Ansicht 4", "Ctrl+4", nullptr, "Zeigt Ansicht 4", layout},
        {32872, M::Fenster, "Quelltext mit Ansicht 1 und 2", "Ctrl+5", nullptr, "Zeigt die Ansichten 1 und 2", layout},
        {32873, M::Fenster, "Quelltext mit Ansicht 3 und 4", "Ctrl+6", nullptr, "Zeigt die Ansichten 3 und 4", layout},
        {32874, M::Fenster, "Quelltext mit Ansicht 1 und 3", "Ctrl+7", nullptr, "Zeigt die Ansichten 1 und 3", layout},
        {32875, M::Fenster, "Quelltext mit Ansicht 2 und 4", "Ctrl+8", nullptr, "Zeigt die Ansichten 2 und 4", layout},
        {32876, M::Fenster, "Quelltext mit Ansicht 1 bis 4", "Ctrl+9", nullptr, "Zeigt alle vier Ansichten", layout},
        {32833, M::Fenster, "Vollbild Ansicht 1", "", nullptr, "Nicht belegt", nichts, nie},

        // &Hilfe
        {32864, M::Hilfe, "Hilfethemen", "", nullptr, "Übersicht der Hilfe", hilfethemen},
        {32865, M::Hilfe, "Tastaturbelegung", "", nullptr, "Tasten in den Ansichten", tastatur},
        {32866, M::Hilfe, "Maussteuerung", "", nullptr, "Maus in den Ansichten", maus},
        {0, M::Hilfe, nullptr, "", nullptr, nullptr, nullptr},
        {57664, M::Hilfe, "&Info über Umlaufrechenwerk...", "", "info", "Programmversion anzeigen", info},

        // only on the toolbar
        {32810, M::Symbolleiste, "Compilieren", "", "compilieren", "Übersetzt die Simulation", compilieren},
        {57607, M::Symbolleiste, "Drucken", "Ctrl+P", "drucken", "Drucken ist nicht vorgesehen", nichts, nie},
        {57669, M::Symbolleiste, "Hilfe", "", "hilfe", "Öffnet die Hilfe", hilfethemen},
        {32780, M::Symbolleiste, "3D einschalten", "", "drei_d", "Rot-grüne Stereodarstellung ein oder aus",
         ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
        {32797, M::Symbolleiste, "Spur anzeigen", "", "spur", "Spurpunkte zeigen", ansichtsBefehl, nullptr,
         ansichtsBefehlMarkiert, Art::Umschalter},
        {32776, M::Symbolleiste, "Namen anzeigen", "", "namen", "Namen der Körper zeigen", ansichtsBefehl, nullptr,
         ansichtsBefehlMarkiert, Art::Umschalter},
        {32839, M::Symbolleiste, "Horizontale Koordinaten anzeigen", "", "horizont_koor",
         "Horizontsystem zeigen (Horizontmodus)", ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
        {32777, M::Symbolleiste, "Äquatoriale Koordinaten anzeigen", "", "aequ_koor", "Äquatorsystem zeigen",
         ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
        {32837, M::Symbolleiste, "Ekliptische Koordinaten anzeigen", "", "ekl_koor", "Ekliptiksystem zeigen",
         ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
        {32781, M::Symbolleiste, "Beste Position", "", "beste_position",
         "Die Kamera sucht sich einen Blick auf alle Körper", ansichtsBefehl, nullptr, ansichtsBefehlMarkiert,
         Art::Umschalter},
        {32784, M::Symbolleiste, "Parameter anzeigen", "", "parameter", "Ort, Geschwindigkeit und Masse zeigen",
         ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
        {32823, M::Symbolleiste, "Sternbilder anzeigen", "", "sternbilder", "Sternbildlinien und -namen zeigen",
         ansichtsBefehl, nullptr, ansichtsBefehlMarkiert, Art::Umschalter},
    };
    // The toggle rows at the end reach ansichtsBefehl with their own id, where schalter resolves
    // 32776, 32777, 32784, 32797, 32823 and 32837 to a settings flag.
    return tabelle;
}

// Toolbar buttons from left to right, with 0 as a separator. Every nonzero id here has a row in
// befehle, which befehlMitId must find to build the button. An id missing from the table makes
// befehlMitId return nullptr.
const std::vector<int>& symbolleiste() {
    static const std::vector<int> leiste{
        57600, 57601, 32930, 0,     57607, 0,     57635, 57634, 57637, 0,     57664, 57669, 32817, 32810,
        32858, 32859, 32860, 32861, 32814, 32815, 0,     32836, 32782, 32780, 32797, 32776, 32839, 32777,
        32837, 0,     32781, 32784, 32823,
    };
    return leiste;
}

// Linear search that returns the first row with this id. Id 0 always gives nullptr, so a separator
// row is never returned even though every separator has id 0. An unknown id also gives nullptr.
const Befehl* befehlMitId(int id) {
    for (const Befehl& b : befehle())
        if (b.id == id && id != 0) return &b;
    return nullptr;
}

}  // namespace umw::app
