/*
 * Lets the user pick an observing site. The default comes from the document and the views, the
 * dialog gets the path of a sites file in the program folder, and ortAnwenden applies the choice;
 * any warning ends the command.
 */
#include "app/COrtDialog.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "files/OrtBefehl.h"
#include "sim/Beschaeftigt.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

void beobachtungsortEingeben(CMainFrame& f, int) {
    // The simulation waits while the dialog is open.
    Beschaeftigt beschaeftigt(f.doc());
    const auto warnen = [&f](const QString& text) {
        f.meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), text);
    };
    const OrtVorgabe v = ortVorgabe(f.doc(), f.ansichten());
    if (!v.warnung.empty()) {
        warnen(QString::fromStdString(v.warnung));
        return;
    }
    COrtDialog d(f.anwendung().programmOrdner + "/" + BEOBACHTUNGSORTE_DATEI, v.ort, warnen, &f);
    if (d.exec() != QDialog::Accepted) return;
    // A non-empty result is a message, and in that case the views are not refreshed.
    if (const std::string m = ortAnwenden(f.doc(), f.ansichten(), v.ansicht, d.gewaehlt()); !m.empty()) {
        warnen(QString::fromStdString(m));
        return;
    }
    f.ansichtenAktualisieren();
}

}  // namespace umw::app
