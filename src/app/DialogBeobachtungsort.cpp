#include "app/COrtDialog.h"
#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "files/OrtBefehl.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

namespace {
// The simulation waits while the dialog is open, on every way out.
struct Beschaeftigt {
    CumlaufrechenwerkDoc& doc;
    explicit Beschaeftigt(CumlaufrechenwerkDoc& d) : doc(d) { doc.beschaeftigt = true; }
    ~Beschaeftigt() { doc.beschaeftigt = false; }
};
}  // namespace

void beobachtungsortEingeben(CMainFrame& f, int) {
    Beschaeftigt b(f.doc());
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
    if (const std::string m = ortAnwenden(f.doc(), f.ansichten(), v.ansicht, d.gewaehlt()); !m.empty()) {
        warnen(QString::fromStdString(m));
        return;
    }
    f.ansichtenAktualisieren();
}

}  // namespace umw::app
