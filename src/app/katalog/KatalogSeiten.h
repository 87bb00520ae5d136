#pragma once

#include <QWizardPage>
#include <array>

#include "catalog/KatalogArt.h"
#include "catalog/KatalogImport.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace umw {

class KatalogAssistent;
struct KatalogAssistentDaten;

// Page 1: the file and the kind of catalogue.
class CKatalog1 : public QWizardPage {
    Q_OBJECT
public:
    explicit CKatalog1(KatalogAssistentDaten& d);
    bool isComplete() const override;
    bool validatePage() override;

private:
    KatalogAssistentDaten& d_;
    QLineEdit* pfad_;
    QButtonGroup* arten_;
};

// Page 2: which column feeds which parameter, with the preview.
class CKatalog2 : public QWizardPage {
    Q_OBJECT
public:
    explicit CKatalog2(KatalogAssistentDaten& d);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

private:
    void parallaxeUmschalten();
    void eigenbewegungUmschalten();
    void vorschauZeigen();
    int aktuellerParameter() const;

    KatalogAssistentDaten& d_;
    QPlainTextEdit* vorschau_;
    QLabel* fehler_;
    QButtonGroup* parameter_;
    std::array<QRadioButton*, PARAMETER_HOECHSTENS> knoepfe_{};
    QCheckBox* parallaxe_;
    QCheckBox* eigenbewegung_;
    bool fehlerfrei_ = false;
};

// Page 3: the size of the parallax unit in arcseconds.
class CKatalog3 : public QWizardPage {
    Q_OBJECT
public:
    explicit CKatalog3(KatalogAssistentDaten& d);
    bool isComplete() const override;
    bool validatePage() override;

private:
    KatalogAssistentDaten& d_;
    QLineEdit* einheit_;
    QLabel* fehler_;
};

// Page 4: the import, 100 lines per 50 ms tick.
class CKatalog4 : public QWizardPage {
    Q_OBJECT
public:
    CKatalog4(KatalogAssistent& assistent, KatalogAssistentDaten& d);
    void initializePage() override;
    void cleanupPage() override;
    bool isComplete() const override;
    // Stops a running import; the objects created so far stay.
    void abbrechen();
    bool laeuft() const { return import_.laeuft(); }

private:
    void starten();
    void takt();
    void anzeigen();

    KatalogAssistent& assistent_;
    KatalogAssistentDaten& d_;
    KatalogImport import_;
    QTimer* timer_;
    QProgressBar* fortschritt_;
    QLineEdit* importiert_;
    QLineEdit* fehlerhaft_;
    QLineEdit* letzterFehler_;
    QCheckBox* ersterFehler_;
    QCheckBox* speichern_;
    QPushButton* einlesen_;
};

}  // namespace umw
