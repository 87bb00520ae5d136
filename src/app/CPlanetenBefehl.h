#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace umw {
class CumlaufrechenwerkDoc;
}

namespace umw::app {

// "Planetenbefehle erzeugen...": turns the present state of chosen bodies into "Planet" commands
// the user can edit before they go into the script.
class CPlanetenBefehl : public QDialog {
    Q_OBJECT
public:
    // fehler shows a refusal (no such body).
    CPlanetenBefehl(const CumlaufrechenwerkDoc& doc, std::function<void(const QString&)> fehler,
                    QWidget* parent = nullptr);

    // The command of the body of that name appended to the text.
    void planetBefehlErzeugen(const QString& name);
    // The standard set-up block put in front of the text.
    void initBefehleErzeugen();

    // On: the text replaces the script; off: it is appended.
    bool ersetzen() const;
    std::string text() const;

    QComboBox* auswahl() const { return auswahl_; }
    QCheckBox* ersetzenFeld() const { return ersetzen_; }
    QPlainTextEdit* textFeld() const { return text_; }

signals:
    void hilfeAngefordert();

private:
    const CumlaufrechenwerkDoc& doc_;
    std::function<void(const QString&)> fehler_;
    QComboBox* auswahl_;
    QCheckBox* ersetzen_;
    QPlainTextEdit* text_;
};

}  // namespace umw::app
