// The "Datei" menu: scripts, translated simulations, configuration files; start-up loading.
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTextDocument>
#include <filesystem>

#include "app/CMainFrame.h"
#include "app/COutputWnd.h"
#include "app/CRichEditViewInPane.h"
#include "app/CSplit.h"
#include "app/KonfigurationsOrt.h"
#include "files/Dateien.h"
#include "astro/Kalender.h"
#include "files/KonfigurationDokument.h"
#include "files/UmcDatei.h"
#include "script/Uebersetzer.h"
#include "sim/Beschaeftigt.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

namespace {
// Appended to the file dialogs' filters so that any file can be picked.
const QString ALLE_DATEIEN = QStringLiteral("Alle Dateien (*)");
const QString MELDUNG_SPEICHERN = QStringLiteral("Änderungen am Simulationstext speichern?");

// The box names the file; of a writer's message that names it too only the reason is shown.
QString speicherFehler(const QString& was, const QString& pfad, const std::string& fehler) {
    // Builds a three-line message from the object, the native path and the writer's reason. For
    // example, "Der Simulationstext konnte nicht gespeichert werden." followed by the file and the
    // reason.
    return QStringLiteral("%1 konnte nicht gespeichert werden.\n\nDatei: %2\nGrund: %3")
        .arg(was, QDir::toNativeSeparators(pfad), QString::fromStdString(schreibGrund(fehler)));
}

// Likewise the configuration writer's message: its reason alone.
QString konfigurationsFehler(const QString& pfad, const std::string& fehler) {
    // `rfind(vorn, 0) == 0` tests whether the text starts with the prefix. "<prefix>: Zugriff
    // verweigert" becomes "Zugriff verweigert", and a text without the prefix passes unchanged.
    const std::string vorn = std::string(MELDUNG_KONFIG_SCHREIBEN) + ": ";
    return speicherFehler(QStringLiteral("Die Konfiguration"), pfad,
                          fehler.rfind(vorn, 0) == 0 ? fehler.substr(vorn.size()) : fehler);
}

bool vorhanden(const std::string& pfad) {
    // The `error_code` overload makes a missing or unreadable path give false instead of throwing.
    // A directory also gives false.
    std::error_code f;
    return std::filesystem::is_regular_file(pfad, f);
}
}  // namespace

void CMainFrame::starten(const QStringList& dateien) {
    // Now that the window has its size the panes can take theirs.
    resizeDocks({editorPane_, eigenschaftenPane_}, {width() * 3 / 10, width() / 7}, Qt::Horizontal);
    resizeDocks({ausgabePane_}, {height() / 6}, Qt::Vertical);
    const KonfigurationsOrt ort = konfigurationsOrt(app_.programmOrdner, benutzerKonfigurationsOrdner());
    // A missing configuration file is skipped silently. Read errors are joined into one status
    // line by replacing line breaks with spaces.
    if (vorhanden(ort.lesen)) {
        // A faulty start-up configuration keeps what was read before the faulty line.
        const std::string fehler = konfigurationFuerDokumentLesen(ort.lesen, app_.konfiguration, *ansichten_, *doc_);
        if (!fehler.empty()) statusMeldung(QString::fromStdString(fehler).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // The sky of the start shows the computer's clock in the zone the system reports for now
    // (summer time included), unless the configuration fixes a zone ("ZeitZoneFest").
    doc_->startZoneSetzen(startZone(systemuhrLesen(), doc_->zeitZoneFest, doc_->zeitZoneVorgabe));
    konfigurationAnwenden();
    // The layout follows the view count read from the configuration.
    layoutSetzen(layoutFuerAnzahl(ansichtenAnzahl()));

    app_.dateien.vorschlag = STARTSKRIPT;
    bool skriptGenannt = false;
    // A `.umw` file named on the command line (case-insensitive) replaces the start script, so the
    // start script is then not loaded at all.
    for (const QString& d : dateien)
        if (QFileInfo(d).suffix().compare(QLatin1String("umw"), Qt::CaseInsensitive) == 0) skriptGenannt = true;
    if (!skriptGenannt) {
        std::string text;
        const std::string pfad = app_.programmOrdner + "/" + STARTSKRIPT;
        // A start script that is missing or cannot be read loads as an empty text.
        if (vorhanden(pfad) && !skripttextLesen(pfad, text).empty()) text.clear();
        skriptTextLaden(text);
    }
    // The named files open in the order given, each by its type.
    for (const QString& d : dateien) dateiOeffnen(d);
    // Start-up is marked complete only after all files are opened.
    app_.initialisiert = true;
    editor_->gestartetSetzen(true);
}

void CMainFrame::konfigurationAnwenden() {
    // Retranslating after a stop follows the continuous-display option.
    doc_->nachStopUebersetzen = app_.simulationStaendigAnzeigen();
    ansichtenAktualisieren();
    befehleAktualisieren();
}

std::string CMainFrame::konfigurationSichern() {
    // The target folder is created first, and the document's current settings are copied into the
    // configuration before it is written.
    const KonfigurationsOrt ort = konfigurationsOrt(app_.programmOrdner, benutzerKonfigurationsOrdner());
    QDir().mkpath(QFileInfo(QString::fromStdString(ort.schreiben)).absolutePath());
    konfigurationAusDokument(*doc_, app_.konfiguration);
    const std::string fehler = konfigurationSchreiben(ort.schreiben, app_.konfiguration, *ansichten_);
    if (fehler.empty()) return {};
    // On failure, the writer's text is turned into the same message form as other save errors.
    return konfigurationsFehler(QString::fromStdString(ort.schreiben), fehler).toStdString();
}

void CMainFrame::skriptTextLaden(const std::string& text) {
    // A running simulation is stopped and emptied before the text it came from is replaced.
    if (doc_->laeuft) {
        simTimer_.stop();
        doc_->fuerUebersetzungLeeren();
    }
    // A translation that follows colours the text with its errors: one pass instead of two.
    const bool uebersetzen = app_.simulationStaendigAnzeigen();
    editor_->textSetzen(text, !uebersetzen);
    // Freshly loaded text counts as unmodified, so no save question follows right away.
    editor_->document()->setModified(false);
    // Clearing the flag stops run commands from using a translation of the previous text.
    doc_->uebersetzt = false;  // the old translation belongs to the old text
    // A long text is still going in: it is translated when it is in (geladen).
    if (uebersetzen && !editor_->laedt()) {
        int autoStart = 0;
        const bool ok = uebersetzer_->neuUebersetzen(autoStart);
        nachUebersetzung(ok, autoStart, true);
    } else {
        ansichtenAktualisieren();
        befehleAktualisieren();
    }
}

void CMainFrame::titelAktualisieren() {
    const std::string& pfad = app_.dateien.pfad;
    // "[*]" is where Qt puts the "*" of an unsaved text.
    if (pfad.empty())
        setWindowTitle(QStringLiteral("Umlaufrechenwerk[*]"));
    else
        setWindowTitle(QStringLiteral("%1[*] – Umlaufrechenwerk").arg(QFileInfo(QString::fromStdString(pfad)).fileName()));
    // The "*" follows the editor's modified flag.
    setWindowModified(editor_->document()->isModified());
}

QString CMainFrame::namensVorschlag(const QString& anhang) const {
    // `completeBaseName` keeps inner dots, so "Mars.Bahn.umw" with ".umc" gives "Mars.Bahn.umc".
    // An empty proposal gives "Umlaufrechenwerk.umc".
    QString stamm = QFileInfo(QString::fromStdString(app_.dateien.vorschlag)).completeBaseName();
    if (stamm.isEmpty()) stamm = QStringLiteral("Umlaufrechenwerk");
    return stamm + anhang;
}

bool CMainFrame::aenderungenSichern() {
    // Unmodified text passes without asking. Yes returns the save's result, which is false if that
    // save is cancelled or fails. No discards the edits; any other answer cancels.
    if (!editor_->document()->isModified()) return true;
    switch (frage(MELDUNG_SPEICHERN)) {
        case QMessageBox::Yes: return speichern();
        case QMessageBox::No: return true;
        default: return false;
    }
}

void CMainFrame::neu() {
    if (!aenderungenSichern()) return;
    // Resets the run: stops the timer, clears the document content, marks the translation stale,
    // sets the run mode to none, and empties the output's error list.
    simTimer_.stop();
    doc_->inhaltLoeschen();
    doc_->uebersetzt = false;
    doc_->laeuft = false;
    doc_->laufModus = LAUF_KEINER;
    ausgabe_->fehlerLoeschen();
    ansichtenAktualisieren();
    befehleAktualisieren();
}

void CMainFrame::oeffnen() {
    if (!aenderungenSichern()) return;
    // Title, proposed name, filter and extension come from the script file settings in
    // `app_.dateien`.
    const speichernoeffnen& d = app_.dateien;
    const QString pfad = dateiWahl({false, QString::fromStdString(d.titelOeffnen),
                                    QString::fromStdString(d.vorschlag),
                                    {QString::fromStdString(d.filter()), ALLE_DATEIEN},
                                    QString::fromStdString(d.endung)});
    if (!pfad.isEmpty()) skriptDateiOeffnen(pfad);
}

bool CMainFrame::skriptDateiOeffnen(const QString& pfad) {
    std::string text;
    const std::string fehler = skripttextLesen(pfad.toStdString(), text);
    if (!fehler.empty()) {
        // Editor and file name stay: the next "Speichern" must not write an empty text over the file.
        fehlerMelden(QString::fromStdString(fehler));
        return false;
    }
    // The absolute path is recorded before the text is loaded.
    app_.dateien.gewaehlt(QFileInfo(pfad).absoluteFilePath().toStdString());
    zuletztGeoeffnetMerken(pfad);
    titelAktualisieren();
    skriptTextLaden(text);
    return true;
}

bool CMainFrame::speichern() {
    // A text that was never saved goes to "Speichern unter", so the name is asked for.
    if (app_.dateien.pfad.empty()) return speichernUnter();
    const QString pfad = QString::fromStdString(app_.dateien.pfad);
    const std::string fehler = skripttextSchreiben(app_.dateien.pfad, editor_->text());
    if (!fehler.empty()) {
        fehlerMelden(speicherFehler(QStringLiteral("Der Simulationstext"), pfad, fehler));
        return false;
    }
    // The modified flag is cleared only after a successful write, so a failed save still asks on
    // close.
    editor_->document()->setModified(false);
    return true;
}

bool CMainFrame::speichernUnter() {
    const speichernoeffnen& d = app_.dateien;
    const QString pfad = dateiWahl({true, QString::fromStdString(d.titelSpeichern),
                                    QString::fromStdString(d.vorschlag),
                                    {QString::fromStdString(d.filter()), ALLE_DATEIEN}, QString::fromStdString(d.endung)});
    // Cancelling the dialog returns false, which `aenderungenSichern` treats as a cancel.
    if (pfad.isEmpty()) return false;
    const std::string fehler = skripttextSchreiben(pfad.toStdString(), editor_->text());
    if (!fehler.empty()) {
        fehlerMelden(speicherFehler(QStringLiteral("Der Simulationstext"), pfad, fehler));
        return false;
    }
    // The new path is adopted only after the write succeeded.
    app_.dateien.gewaehlt(QFileInfo(pfad).absoluteFilePath().toStdString());
    zuletztGeoeffnetMerken(pfad);
    titelAktualisieren();
    editor_->document()->setModified(false);
    return true;
}

void CMainFrame::umcOeffnen() {
    const QString pfad =
        dateiWahl({false, QString::fromUtf8(UMC_TITEL_OEFFNEN), {}, {QString::fromUtf8(UMC_FILTER)}, {}});
    if (!pfad.isEmpty()) umcDateiOeffnen(pfad);
}

bool CMainFrame::umcDateiOeffnen(const QString& pfad) {
    // Checked before the run is stopped: stopping empties the simulation, and a file that cannot
    // be read in full must cost it nothing.
    if (const UmcErgebnis p = umcPruefen(pfad.toStdString()); !p.meldung.empty()) {
        fehlerMelden(QString::fromStdString(p.meldung));
        return false;
    }
    // Stops the run before the document is replaced.
    stop();
    simTimer_.stop();
    const UmcErgebnis e = [&] {
        // The guard's scope covers exactly the read, because the lambda ends right after it.
        const Beschaeftigt waechter(*doc_);
        return uebersetzteSimulationOeffnen(*doc_, pfad.toStdString(), app_.konfiguration, *ansichten_,
                                            app_.programmOrdner);
    }();
    // Any message is shown whatever the outcome; only a successful open goes into the recent list.
    // The configuration and the timer are adjusted in every case.
    if (!e.meldung.empty()) fehlerMelden(QString::fromStdString(e.meldung));
    if (e.geoeffnet) zuletztGeoeffnetMerken(pfad);
    konfigurationAnwenden();
    timerAbgleichen();
    return e.geoeffnet;
}

void CMainFrame::umcSpeichern() {
    // Saving is refused while the simulation runs.
    if (doc_->laeuft) {
        fehlerMelden(QString::fromUtf8(MELDUNG_UMC_SPEICHERN_LAEUFT));
        return;
    }
    const QString pfad = dateiWahl({true, QString::fromUtf8(UMC_TITEL_SPEICHERN),
                                    namensVorschlag(QStringLiteral(".umc")),
                                    {QString::fromUtf8(UMC_FILTER), ALLE_DATEIEN}, QStringLiteral("umc")});
    if (pfad.isEmpty()) return;
    const std::string fehler = [&] {
        const Beschaeftigt waechter(*doc_);
        return uebersetzteSimulationSpeichern(*doc_, pfad.toStdString());
    }();
    if (!fehler.empty()) fehlerMelden(speicherFehler(QStringLiteral("Die übersetzte Simulation"), pfad, fehler));
}

void CMainFrame::konfigurationOeffnen() {
    // The guard spans both the dialog and the read.
    const Beschaeftigt waechter(*doc_);
    const QString pfad = dateiWahl(
        {false, QStringLiteral("Konfiguration laden"), {}, {QStringLiteral("Konfiguration (*.ini)"), ALLE_DATEIEN}, {}});
    if (!pfad.isEmpty()) {
        const std::string fehler =
            konfigurationFuerDokumentLesen(pfad.toStdString(), app_.konfiguration, *ansichten_, *doc_);
        // Read errors are shown as a warning. What was read before the error is still applied by
        // `konfigurationAnwenden`.
        if (!fehler.empty())
            meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), QString::fromStdString(fehler));
        konfigurationAnwenden();
    }
}

void CMainFrame::konfigurationSpeichern() {
    const Beschaeftigt waechter(*doc_);
    const QString pfad = dateiWahl({true, QStringLiteral("Konfiguration speichern unter"),
                                    namensVorschlag(QStringLiteral(".ini")),
                                    {QStringLiteral("Konfiguration (*.ini)"), ALLE_DATEIEN}, QStringLiteral("ini")});
    if (!pfad.isEmpty()) {
        // The document's current state is copied into the configuration before writing.
        konfigurationAusDokument(*doc_, app_.konfiguration);
        const std::string fehler = konfigurationSchreiben(pfad.toStdString(), app_.konfiguration, *ansichten_);
        if (!fehler.empty()) fehlerMelden(konfigurationsFehler(pfad, fehler));
    }
}

bool CMainFrame::dateiOeffnen(const QString& pfad) {
    // The suffix is lowercased, so "Bahn.UMW" counts as a script.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    // A script first passes the save question; on cancel, `&&` stops before anything is opened.
    if (endung == QLatin1String("umw")) return aenderungenSichern() && skriptDateiOeffnen(pfad);
    if (endung == QLatin1String("umc")) return umcDateiOeffnen(pfad);
    if (endung == QLatin1String("ini")) {
        const std::string fehler =
            konfigurationFuerDokumentLesen(pfad.toStdString(), app_.konfiguration, *ansichten_, *doc_);
        if (!fehler.empty())
            meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), QString::fromStdString(fehler));
        konfigurationAnwenden();
        // Returns false on a read error even though part of the file was applied.
        return fehler.empty();
    }
    fehlerMelden(QStringLiteral("„%1“ lässt sich nicht öffnen: unbekannter Dateityp.\n\n"
                                "Geöffnet werden Umlaufrechenwerk-Skripte (*.umw), übersetzte Simulationen (*.umc) "
                                "und Konfigurationen (*.ini).")
                     .arg(QDir::toNativeSeparators(pfad)));
    return false;
}

void CMainFrame::zuletztGeoeffnetMerken(const QString& pfad) {
    QSettings s;
    // The list holds absolute paths, newest first, with no duplicates and at most 4 entries. For
    // example, [B, A, C, D] becomes [A, B, C, D] when A is opened, and [E, A, B, C] when E is
    // opened next.
    QStringList liste = s.value(QStringLiteral("ZuletztGeoeffnet")).toStringList();
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    liste.removeAll(voll);
    liste.prepend(voll);
    while (liste.size() > 4) liste.removeLast();
    s.setValue(QStringLiteral("ZuletztGeoeffnet"), liste);
}

void CMainFrame::zuletztMenueFuellen() {
    // The menu is rebuilt from the settings each time it opens; a disabled "(keine)" entry marks
    // an empty list.
    zuletztMenue_->clear();
    const QStringList liste = QSettings().value(QStringLiteral("ZuletztGeoeffnet")).toStringList();
    if (liste.isEmpty()) zuletztMenue_->addAction(QStringLiteral("(keine)"))->setEnabled(false);
    for (int i = 0; i < liste.size(); ++i) {
        const QString pfad = liste[i];
        // Entries get mnemonics &1 to &4 and show only the file name. The full path is captured by
        // value and opened by type.
        zuletztMenue_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(pfad).fileName()), this,
                                 [this, pfad] { dateiOeffnen(pfad); });
    }
}

}  // namespace umw::app
