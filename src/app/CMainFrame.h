#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Anwendung.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

namespace umw {
class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
class SkriptUebersetzer;
}  // namespace umw

namespace umw::app {

class COutputWnd;
class CRichEditViewInPane;
class CSplit;
class CAnsichtsfenster;
class CHilfeFenster;

// What a file dialog is asked for; the tests answer it without a dialog.
struct DateiDialog {
    bool speichern = false;
    QString titel;
    QString vorschlag;  // proposed name
    QStringList filter;
    QString endung;  // default suffix without the dot
};

// The main window: menus, toolbar, status bar, the editor, output and properties panes, the
// four views in their splitter, and the simulation timer that drives the document.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    struct Optionen {
        std::string programmOrdner;
        bool konfigurationSchreiben = true;  // at shut-down
        bool rahmenZustandLaden = true;      // window geometry and bar state of the last session
    };

    explicit CMainFrame(Optionen optionen);
    ~CMainFrame() override;

    // Start-up after the window is shown: configuration, the start script, files named on the
    // command line.
    void starten(const QStringList& dateien);

    CumlaufrechenwerkDoc& doc() { return *doc_; }
    const CumlaufrechenwerkDoc& doc() const { return *doc_; }
    SkriptUebersetzer& uebersetzer() { return *uebersetzer_; }
    // The state of the four views (cameras, switches, colours) beside the document.
    AnsichtenVerwaltung& ansichten() { return *ansichten_; }
    const AnsichtenVerwaltung& ansichten() const { return *ansichten_; }
    Anwendung& anwendung() { return app_; }
    const Anwendung& anwendung() const { return app_; }
    CRichEditViewInPane& editor() { return *editor_; }
    COutputWnd& ausgabe() { return *ausgabe_; }
    CSplit& split() { return *split_; }
    // The view with a given number: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    CAnsichtsfenster* ansicht(int nummer) const;
    // The view with the keyboard focus, else the one that had it last: the view menu commands act on.
    int aktiveAnsicht() const;
    QAction* aktion(int id) const;
    QMenu* menue(const QString& titel) const;
    QDockWidget* editorPane() const { return editorPane_; }
    QDockWidget* ausgabePane() const { return ausgabePane_; }
    QDockWidget* eigenschaftenPane() const { return eigenschaftenPane_; }

    // Runs a command of the table as its menu entry does.
    void befehlAusfuehren(int id);
    // Enabled states and check marks after a change.
    void befehleAktualisieren();

    // Run control.
    bool compilieren();
    void vorwaerts();
    void zurueck();
    void vorwaertsEchtzeit();
    void schrittVor();
    void schrittZurueck();
    void stop();
    void impulseNegieren();
    void simulationsTick();
    bool timerLaeuft() const { return simTimer_.isActive(); }
    int timerIntervall() const { return simTimer_.interval(); }

    // Script files and the other files of the "Datei" menu.
    void neu();
    void oeffnen();
    bool speichern();
    bool speichernUnter();
    void umcOeffnen();
    void umcSpeichern();
    void konfigurationOeffnen();
    void konfigurationSpeichern();
    // "Öffnen" without the dialog; false when the file could not be read (nothing changed).
    bool skriptDateiOeffnen(const QString& pfad);
    bool umcDateiOeffnen(const QString& pfad);
    // A file named on the command line or dropped on the window, by its type.
    bool dateiOeffnen(const QString& pfad);
    // Puts a script into the editor and translates it when the option says so.
    void skriptTextLaden(const std::string& text);
    // Asks before unsaved edits are replaced; false when the user cancelled.
    bool aenderungenSichern();
    // The title: the script file's name (none for a new text), "*" while it has unsaved changes.
    void titelAktualisieren();
    // A file name proposed in save dialogs: the script's name with another ending, whole.
    QString namensVorschlag(const QString& anhang) const;
    // Writes the configuration where it belongs; the error text, empty on success.
    std::string konfigurationSichern();

    // Views and looks.
    void layoutSetzen(int layout);
    void ansichtHinzufuegen();
    void ansichtEntfernen();
    int ansichtenAnzahl() const;
    void nachtmodusUmschalten();
    bool nachtmodus() const { return nachtmodus_; }
    void darstellungSetzen(int id);
    int darstellung() const { return darstellung_; }
    // Marks the views for redraw (update hints 1 and 2).
    void ansichtenAktualisieren();

    void hilfeZeigen(int kontext);
    void infoZeigen();
    void statusMeldung(const QString& text);
    // For commands whose dialog is not built yet.
    void nochNichtVerfuegbar(const QString& befehl);

    // Dialog seams: the tests replace them, the program shows real dialogs.
    std::function<QString(const DateiDialog&)> dateiWahl;
    std::function<QMessageBox::StandardButton(const QString& frage)> frage;
    std::function<void(QMessageBox::Icon, const QString& titel, const QString& text)> meldung;
    // The colour chooser; empty: Qt's own. nullopt when cancelled.
    std::function<std::optional<QColor>(const QColor& jetzt, const QString& titel)> farbWahl;

signals:
    void uebersetzt(bool erfolg);

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void menuesErstellen();
    void panesErstellen();
    void uebersetzerVerbinden();
    void timerAbgleichen();
    // A script's "Ansichten" asked for a layout.
    void angeforderteAufteilungAnwenden();
    void nachUebersetzung(bool erfolg, int autoStart, bool autostartErlaubt);
    void nachLaufbefehl();
    void nachUebersetzungHaken();
    void fehlerMelden(const QString& text);
    void konfigurationAnwenden();
    void zuletztGeoeffnetMerken(const QString& pfad);
    void zuletztMenueFuellen();
    QString dateiWaehlen(const DateiDialog& d);

    Optionen optionen_;
    Anwendung app_;
    std::unique_ptr<CumlaufrechenwerkDoc> doc_;
    std::unique_ptr<AnsichtenVerwaltung> ansichten_;
    std::unique_ptr<SkriptUebersetzer> uebersetzer_;
    CRichEditViewInPane* editor_ = nullptr;
    COutputWnd* ausgabe_ = nullptr;
    CSplit* split_ = nullptr;
    CAnsichtsfenster* fenster_[4] = {};
    QDockWidget* editorPane_ = nullptr;
    QDockWidget* ausgabePane_ = nullptr;
    QDockWidget* eigenschaftenPane_ = nullptr;
    QToolBar* symbolleiste_ = nullptr;
    QAction* nachtEnde_ = nullptr;
    QLabel* zeitAnzeige_ = nullptr;
    QMenu* zuletztMenue_ = nullptr;
    CHilfeFenster* hilfe_ = nullptr;
    std::map<int, QAction*> aktionen_;
    std::map<QString, QMenu*> menues_;
    QTimer simTimer_;
    QTimer zustandsTimer_;
    bool ersteBildGezeichnet_ = false;
    bool nachtmodus_ = false;
    QPalette paletteVorNacht_;
    bool warMaximiert_ = false;
    int darstellung_ = 210;
};

}  // namespace umw::app
