/*
 * Implements the settings dialog base: a content layout above the OK and Abbrechen buttons,
 * fixed-width number fields, field reading with messages, and warnings shown through the main
 * frame.
 */
#include "app/EinstellungsDialog.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/CMainFrame.h"
#include "app/Knoepfe.h"

namespace umw::app {

EinstellungsDialog::EinstellungsDialog(CMainFrame& f, const QString& titel) : QDialog(&f), f_(f) {
    setWindowTitle(titel);
    auto* rahmen = new QVBoxLayout(this);
    inhalt_ = new QVBoxLayout;
    // Subclasses add to inhalt_, which was added to the frame first, so the buttons stay at the
    // bottom.
    rahmen->addLayout(inhalt_);
    knoepfe_ = okAbbrechen(this);
    rahmen->addWidget(knoepfe_);
    connect(knoepfe_, &QDialogButtonBox::accepted, this, [this] {
        if (uebernehmen()) accept();
    });
    // Abbrechen closes without calling uebernehmen, so nothing is written.
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QLineEdit* EinstellungsDialog::zahlenfeld(const QString& name, int breite) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setFixedWidth(breite);
    return e;
}

bool EinstellungsDialog::lesen(QLineEdit* feld, const Zahlenfeld& art, double& wert) {
    const std::string m = feldLesen(feld->text().toStdString(), art, wert);
    if (m.empty()) return true;
    warnen(QString::fromStdString(m));
    feld->setFocus();
    feld->selectAll();
    return false;
}

bool EinstellungsDialog::lesen(QLineEdit* feld, const Zahlenfeld& art, int& wert) {
    // Seeded with the current value, and on failure wert is left as it was. On success the cast
    // truncates toward zero, so 7.9 becomes 7 and -2.5 becomes -2.
    double w = wert;
    if (!lesen(feld, art, w)) return false;
    wert = static_cast<int>(w);
    return true;
}

void EinstellungsDialog::warnen(const QString& text) {
    f_.meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), text);
}

QString zahlText(double wert, bool ganz) {
    return QString::fromStdString(feldText(wert, ganz));
}

}  // namespace umw::app
