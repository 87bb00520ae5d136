/*
 * Builds the catalogue import wizard: four pages are registered under the ids of Seite and all
 * share the one daten_ object the wizard owns, starting at the file page. The import page is
 * created first so that the dialog's finished signal can be wired to its abbrechen, which stops a
 * running import however the dialog closes. speichernDialog defaults to a native save dialog for
 * simulation files and can be replaced before the import ends. The help button shows a fixed text
 * on the catalogue format.
 */
#include "app/katalog/KatalogAssistent.h"

#include <QFileDialog>
#include <QMessageBox>

#include "app/katalog/KatalogSeiten.h"
#include "files/UmcDatei.h"

namespace umw {

namespace {

// Shown by hilfeZeigen; it describes the file layout the import expects and that importing
// replaces every object of the simulation.
constexpr const char* HILFE =
    "Ein Katalog ist eine Textdatei mit durch Tabulatoren getrennten Spalten.\n\n"
    "Eine Zeile beginnt mit „#column-units:“ und nennt danach die Einheit jeder Spalte. Zwei Zeilen "
    "darunter stehen die Spaltennamen, die Daten beginnen in der vierten Zeile darunter. Eine Zeile mit "
    "„[EOD]“ beendet die Daten.\n\n"
    "Zahlen sind Dezimalzahlen mit Punkt; Rektaszension und Deklination in Grad (J2000). Jede Zeile "
    "muss so viele Felder haben, wie die Namenszeile Spalten nennt; leere Felder sind nicht erlaubt.\n\n"
    "Spalten werden nach ihrem Namen zugeordnet (_RAJ2000, _DEJ2000, Vmag, name, pi für Sterne); auf "
    "der zweiten Seite lässt sich jeder Parameter auf eine andere Spalte schieben.\n\n"
    "Das Einlesen ersetzt alle Objekte der aktuellen Simulation.";

}  // namespace

KatalogAssistent::KatalogAssistent(CumlaufrechenwerkDoc& doc, QWidget* eltern) : QWizard(eltern), doc_(doc) {
    setWindowTitle("Katalog einlesen");
    setWizardStyle(QWizard::ClassicStyle);
    resize(900, 640);
    setOption(QWizard::HaveHelpButton);
    setButtonText(QWizard::BackButton, "< Zurück");
    setButtonText(QWizard::NextButton, "Weiter >");
    setButtonText(QWizard::FinishButton, "Beenden");
    setButtonText(QWizard::CancelButton, "Abbrechen");
    setButtonText(QWizard::HelpButton, "Hilfe");
    // Kept in a local because its abbrechen slot is connected below; setPage hands each page to
    // the wizard as its parent.
    auto* import = new CKatalog4(*this, daten_);
    setPage(DATEI, new CKatalog1(daten_));
    setPage(SPALTEN, new CKatalog2(daten_));
    setPage(EINHEIT, new CKatalog3(daten_));
    setPage(IMPORT, import);
    setStartId(DATEI);
    // QWizard only emits helpRequested for the help button; without this connection the button
    // would do nothing.
    connect(this, &QWizard::helpRequested, this, &KatalogAssistent::hilfeZeigen);
    // "Beenden" and "Abbrechen" close the file of a running import.
    connect(this, &QDialog::finished, import, &CKatalog4::abbrechen);
    // Called by CKatalog4::takt after a complete import; an empty return means the user cancelled
    // and nothing is saved.
    speichernDialog = [](QWidget* w, const QString& vorschlag) {
        return QFileDialog::getSaveFileName(w, UMC_TITEL_SPEICHERN, vorschlag,
                                            QString(UMC_FILTER) + ";;Alle Dateien (*.*)");
    };
}

void KatalogAssistent::hilfeZeigen() {
    QMessageBox::information(this, "Katalog einlesen - Hilfe", HILFE);
}

}  // namespace umw
