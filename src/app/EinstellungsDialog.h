#pragma once

#include <QDialog>
#include <QString>

#include "files/Zahlenfeld.h"

class QDialogButtonBox;
class QLineEdit;
class QVBoxLayout;

namespace umw::app {

class CMainFrame;

// Base of the modal settings dialogs: German "OK" and "Abbrechen"; "OK" reads the fields through
// uebernehmen() and closes only when that succeeded, so a faulty field keeps the dialog open with
// its message and nothing is written.
class EinstellungsDialog : public QDialog {
public:
    EinstellungsDialog(CMainFrame& f, const QString& titel);

protected:
    // Reads and applies the fields; false keeps the dialog open.
    virtual bool uebernehmen() = 0;

    // A number field; its object name lets the tests find it.
    QLineEdit* zahlenfeld(const QString& name, int breite = 90);
    // Reads a field; on a fault the message is shown, the field selected and false returned.
    bool lesen(QLineEdit* feld, const Zahlenfeld& art, double& wert);
    bool lesen(QLineEdit* feld, const Zahlenfeld& art, int& wert);
    void warnen(const QString& text);
    // The dialog's layout; the buttons come last.
    QVBoxLayout* inhalt() const { return inhalt_; }
    QDialogButtonBox* knoepfe() const { return knoepfe_; }

    CMainFrame& f_;

private:
    QVBoxLayout* inhalt_;
    QDialogButtonBox* knoepfe_;
};

// The text of a number field.
QString zahlText(double wert, bool ganz = false);

}  // namespace umw::app
