#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "files/OrtAuswahl.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace umw::app {

using Warnung = std::function<void(const QString&)>;

// "Neuen Beobachtungsort eingeben": name and coordinates, checked when "OK" is pressed; a refusal
// is shown and the dialog stays open.
class CNeuOrt : public QDialog {
    Q_OBJECT
public:
    CNeuOrt(Warnung warnen, QWidget* parent = nullptr);
    Beobachtungsort ort() const;
    QLineEdit* nameFeld() const { return name_; }
    QLineEdit* laengeFeld() const { return laenge_; }
    QLineEdit* breiteFeld() const { return breite_; }

    void accept() override;

private:
    Warnung warnen_;
    QLineEdit* name_;
    QLineEdit* laenge_;
    QLineEdit* breite_;
};

// "Beobachtungsort auf der Erde auswählen": the places of "Beobachtungsorte.txt"; "OK" writes the
// file and hands back the selected place.
class COrtDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the file at once; its read warning goes to warnen.
    COrtDialog(const std::string& pfad, const Beobachtungsort& vorgabe, Warnung warnen, QWidget* parent = nullptr);

    // The place chosen; the name is empty when nothing is selected.
    Beobachtungsort gewaehlt() const;
    const OrtAuswahl& auswahl() const { return auswahl_; }

    // The buttons' actions.
    void neu();
    void loeschen();
    void accept() override;

    // Asks for a new place; replaced by the tests.
    std::function<std::optional<Beobachtungsort>()> neuerOrt;

    QListWidget* liste() const { return liste_; }
    QLineEdit* laengeFeld() const { return laenge_; }
    QLineEdit* breiteFeld() const { return breite_; }

private:
    void listeFuellen();
    void auswahlZeigen();

    std::string pfad_;
    Warnung warnen_;
    OrtAuswahl auswahl_;
    QListWidget* liste_;
    QLineEdit* laenge_;
    QLineEdit* breite_;
    bool fuellt_ = false;
};

}  // namespace umw::app
