/*
 * Generates planet commands through a dialog and puts them into the editor, either replacing the
 * script or appended to it. This happens only when the simulation is stopped and has been
 * translated without errors.
 */
#include "app/CMainFrame.h"
#include "app/CPlanetenBefehl.h"
#include "app/CRichEditViewInPane.h"
#include "app/Dialoge.h"
#include "app/ErzeugterText.h"
#include "script/Generatoren.h"
#include "script/parser/BefehlsTabelle.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

void planetenbefehleErzeugen(CMainFrame& f, int) {
    const auto fehler = [&f](const QString& text) { f.meldung(QMessageBox::Critical, QStringLiteral("Fehler"), text); };
    if (f.doc().laeuft) {
        fehler(QStringLiteral("Vor der Ausführung dieses Befehls muss die Simulation gestoppt sein"));
        return;
    }
    if (!f.doc().uebersetzt) {
        fehler(QStringLiteral("Vor der Ausführung dieses Befehls muss die Simulation fehlerfrei übersetzt worden sein"));
        return;
    }
    // Brings every body to a consistent state of the shown instant.
    f.schrittVor();
    f.schrittZurueck();

    // The dialog reports its errors through the same critical message box as the checks above.
    CPlanetenBefehl d(f.doc(), fehler, &f);
    QObject::connect(&d, &CPlanetenBefehl::hilfeAngefordert, &f,
                     [&f] { f.hilfeZeigen(befehlsNummer(std::string_view("Planet")) - 1); });
    if (d.exec() != QDialog::Accepted) return;
    // Replacing the script asks first, as "Neu" and "Öffnen" do; appending loses nothing.
    if (d.ersetzen() && !f.aenderungenSichern()) return;
    // Appending merges the dialog's text into the current editor text through
    // planetBefehleAnhaengen; either result is set in through erzeugtenTextEinsetzen in its
    // Bearbeitung mode.
    const std::string text = d.ersetzen() ? d.text() : planetBefehleAnhaengen(f.editor().text(), d.text());
    erzeugtenTextEinsetzen(f, text, Einsetzen::Bearbeitung);
}

}  // namespace umw::app
