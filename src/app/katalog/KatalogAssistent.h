#pragma once

#include <QWizard>
#include <functional>

#include "catalog/KatalogKopf.h"
#include "catalog/KatalogZeile.h"

namespace umw {

class CumlaufrechenwerkDoc;

// What the pages hand on to each other: file, kind, header, column choice, parallax unit.
struct KatalogAssistentDaten {
    QString pfad;
    KatalogKopf kopf;
    KatalogEinstellungen einstellungen;
};

// "Katalog einlesen...": four pages - file and kind, columns, parallax unit, import. The import
// runs in timer ticks on the user-interface thread, so the window stays responsive.
class KatalogAssistent : public QWizard {
    Q_OBJECT
public:
    enum Seite { DATEI = 1, SPALTEN = 2, EINHEIT = 3, IMPORT = 4 };

    KatalogAssistent(CumlaufrechenwerkDoc& doc, QWidget* eltern = nullptr);

    // The save dialog at the end of an import; returns the chosen path or an empty string.
    // Replaceable for tests.
    std::function<QString(QWidget*, const QString& vorschlag)> speichernDialog;

    KatalogAssistentDaten& daten() { return daten_; }
    CumlaufrechenwerkDoc& dokument() { return doc_; }

signals:
    // Objects were added or removed: the views should redraw.
    void dokumentGeaendert();

private:
    void hilfeZeigen();

    CumlaufrechenwerkDoc& doc_;
    KatalogAssistentDaten daten_;
};

}  // namespace umw
