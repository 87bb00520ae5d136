/*
 * Asks for a target path, writes the coordinate listing as CSV in the environment's style, and
 * reports the outcome either in a message box or on the status line.
 */
#include "app/CsvSpeichern.h"

#include <QDir>

#include "app/CMainFrame.h"
#include "files/CsvExport.h"
#include "files/Dateien.h"

namespace umw::app {

void ephemeridenAlsCsvSpeichern(CMainFrame& f) {
    const QString pfad = f.dateiWahl({true, QStringLiteral("Ephemeriden als CSV speichern"),
                                      QStringLiteral("Ephemeriden.csv"),
                                      {QStringLiteral("CSV-Tabelle (*.csv)"), QStringLiteral("Alle Dateien (*)")},
                                      QStringLiteral("csv")});
    // An empty path means the file choice was cancelled, and nothing is written.
    if (pfad.isEmpty()) return;
    // An empty error string means success; otherwise schreibGrund turns it into the reason shown
    // in the message box.
    const std::string fehler = dateiAtomarSchreiben(pfad.toStdString(), koordinatenCsv(f.doc(), csvStilDerUmgebung()));
    if (!fehler.empty()) {
        f.meldung(QMessageBox::Critical, QStringLiteral("Fehler"),
                  QStringLiteral("Die Ephemeriden konnten nicht gespeichert werden.\n\nDatei: %1\nGrund: %2")
                      .arg(QDir::toNativeSeparators(pfad), QString::fromStdString(schreibGrund(fehler))));
        return;
    }
    f.statusMeldung(QStringLiteral("Ephemeriden gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
}

}  // namespace umw::app
