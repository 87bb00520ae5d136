/*
 * Sets how the coordinate listing is shown. Six group boxes, each with two radio buttons, are
 * filled from the document's listing settings, and on OK the states of the six second buttons go
 * back as a KoordinatenEingabe. The listing is rebuilt only if the dialog is accepted and the
 * listing is shown.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CMainFrame.h"
#include "app/COutputWnd.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "files/OptionenEingabe.h"
#include "sim/Beschaeftigt.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

namespace umw::app {

namespace {

// "Koordinatenanzeige einstellen": six choices of two for the coordinate listing.
class CKoorDialog : public EinstellungsDialog {
public:
    explicit CKoorDialog(CMainFrame& f) : EinstellungsDialog(f, QStringLiteral("Koordinatenanzeige einstellen")) {
        const KoordinatenEingabe k = koordinatenEingabeAus(f.doc().listenEinstellungen);
        auto* raster = new QGridLayout;
        // The second button stands for true, except for the precision, whose first is "einfach".
        const struct {
            const char* gruppe;
            const char* erster;
            const char* zweiter;
            const char* name;
            bool zweiterGewaehlt;
        } gruppen[] = {
            {"Koordinatenursprung", "Heliozentrisch", "Geozentrisch", "geozentrisch", k.geozentrisch},
            {"Ausrichtung der XY - Ebene", "Äquatorebene", "Ekliptik", "ekliptik", k.ekliptik},
            {"Äquinoktium", "Jahr 2000", "des aktuellen Datums", "aequinoktiumDatum", k.aequinoktiumDatum},
            {"Art der Koordinaten", "Polarkoordinaten", "rechtwinklige Koordinaten", "karthesisch", k.karthesisch},
            {"Anzeige der Polarkoordinaten", "als Dezimalzahlen", "sexagesimal", "sexagesimal", k.sexagesimal},
            {"Genauigkeit", "einfach", "voll", "voll", k.voll},
        };
        int i = 0;
        for (const auto& g : gruppen) {
            auto* box = new QGroupBox(QString::fromUtf8(g.gruppe), this);
            auto* spalte = new QVBoxLayout(box);
            auto* a = new QRadioButton(QString::fromUtf8(g.erster), box);
            auto* b = new QRadioButton(QString::fromUtf8(g.zweiter), box);
            b->setObjectName(QString::fromUtf8(g.name));
            (g.zweiterGewaehlt ? b : a)->setChecked(true);
            spalte->addWidget(a);
            spalte->addWidget(b);
            // Two boxes per row: the fourth group, i = 3, lands in row 1, column 1.
            raster->addWidget(box, i / 2, i % 2);
            // Only the second button is kept and named, because its state alone carries the
            // choice.
            zweite_[i++] = b;
        }
        inhalt()->addLayout(raster);
    }

private:
    bool uebernehmen() override {
        // The order must match the table above and KoordinatenEingabe's field order, since
        // positional initialisation pairs them.
        const KoordinatenEingabe k{zweite_[0]->isChecked(), zweite_[1]->isChecked(), zweite_[2]->isChecked(),
                                   zweite_[3]->isChecked(), zweite_[4]->isChecked(), zweite_[5]->isChecked()};
        koordinatenAnwenden(f_.doc().listenEinstellungen, k);
        return true;
    }

    QRadioButton* zweite_[6] = {};
};

}  // namespace

void koordinatenEinstellen(CMainFrame& f, int) {
    const Beschaeftigt waechter(f.doc());
    CKoorDialog d(f);
    // A hidden listing is not rebuilt here.
    if (d.exec() == QDialog::Accepted && f.ausgabe().koordinatenSichtbar())
        f.ausgabe().koordinatenSetzen(dokumentKoordinatenListe(f.doc()));
}

}  // namespace umw::app
