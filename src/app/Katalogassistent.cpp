#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/katalog/KatalogAssistent.h"
#include "files/UmcDatei.h"

namespace umw::app {

void katalogEinlesen(CMainFrame& f, int) {
    // The import adds objects to the document: no run may hold copies of the old lists meanwhile.
    f.stop();
    KatalogAssistent w(f.doc(), &f);
    w.speichernDialog = [&f](QWidget*, const QString& vorschlag) {
        return f.dateiWahl({true, QString::fromUtf8(UMC_TITEL_SPEICHERN), vorschlag,
                            {QString::fromUtf8(UMC_FILTER)}, QStringLiteral("umc")});
    };
    QObject::connect(&w, &KatalogAssistent::dokumentGeaendert, &f, [&f] { f.ansichtenAktualisieren(); });
    w.exec();
}

}  // namespace umw::app
