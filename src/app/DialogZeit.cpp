/*
 * Asks for the observation time either as day, month, year and time of day or as a Julian Date,
 * together with a time zone picked from a list. The dialog keeps a ZeitEingabe taken from the
 * document; the fields are filled from it at start and again after "Jetzt", and the JD check box
 * switches which fields are editable. On OK the fields are read into a copy of that record,
 * checked as a whole by zeitPruefen, and only then written with zeitAnwenden; zeitEingeben redraws
 * the views after an accepted dialog.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/CMainFrame.h"
#include "app/Dialoge.h"
#include "app/EinstellungsDialog.h"
#include "astro/Kalender.h"
#include "astro/Zeittexte.h"
#include "files/ZeitEingabe.h"
#include "sim/Beschaeftigt.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

namespace {

// "Lokale Beobachtungszeit eingeben": date and time in the chosen zone, or a Julian Date.
class CZeitDialog : public EinstellungsDialog {
public:
    explicit CZeitDialog(CMainFrame& f) : EinstellungsDialog(f, QStringLiteral("Lokale Beobachtungszeit eingeben")) {
        auto* datum = new QGroupBox(QStringLiteral("Tag Monat Jahr   /   Stunde Minute Sekunde"), this);
        auto* zeile = new QHBoxLayout(datum);
        // Adds a fixed separator label between two fields; it captures the row and the group by
        // reference, so it is only usable inside the constructor.
        const auto trenner = [&](const char* t) { zeile->addWidget(new QLabel(QString::fromUtf8(t), datum)); };
        tag_ = zahlenfeld(QStringLiteral("tag"), 46);
        monat_ = zahlenfeld(QStringLiteral("monat"), 46);
        jahr_ = zahlenfeld(QStringLiteral("jahr"), 60);
        stunde_ = zahlenfeld(QStringLiteral("stunde"), 46);
        minute_ = zahlenfeld(QStringLiteral("minute"), 46);
        sekunde_ = zahlenfeld(QStringLiteral("sekunde"), 46);
        zeile->addWidget(tag_);
        trenner(".");
        zeile->addWidget(monat_);
        trenner(".");
        zeile->addWidget(jahr_);
        trenner("   /   ");
        zeile->addWidget(stunde_);
        trenner(":");
        zeile->addWidget(minute_);
        trenner(":");
        zeile->addWidget(sekunde_);
        auto* jetzt = new QPushButton(QStringLiteral("Jetzt"), datum);
        jetzt->setObjectName(QStringLiteral("jetzt"));
        jetzt->setAutoDefault(false);
        zeile->addSpacing(12);
        zeile->addWidget(jetzt);
        inhalt()->addWidget(datum);

        auto* jdGruppe = new QGroupBox(QStringLiteral("Julianisches Datum"), this);
        auto* jdZeile = new QHBoxLayout(jdGruppe);
        jdEingeben_ = new QCheckBox(QStringLiteral("Julianisches Datum eingeben"), jdGruppe);
        jdEingeben_->setObjectName(QStringLiteral("jdEingeben"));
        jd_ = zahlenfeld(QStringLiteral("jd"), 160);
        jdZeile->addWidget(jdEingeben_);
        jdZeile->addWidget(jd_);
        jdZeile->addStretch();
        inhalt()->addWidget(jdGruppe);

        auto* zoneGruppe = new QGroupBox(QStringLiteral("Zeitzone (Versatz zu GMT in Stunden) "), this);
        auto* zoneSpalte = new QVBoxLayout(zoneGruppe);
        zone_ = new QComboBox(zoneGruppe);
        zone_->setObjectName(QStringLiteral("zone"));
        for (const std::string& n : zonenListe()) zone_->addItem(QString::fromStdString(n));
        zoneSpalte->addWidget(zone_, 0, Qt::AlignLeft);
        auto* hinweis = new QLabel(
            QStringLiteral("Berücksichtigen Sie die Sommerzeit, indem Sie die Zeitzone um 1 erhöhen."), zoneGruppe);
        hinweis->setWordWrap(true);
        zoneSpalte->addWidget(hinweis);
        // Shows the zone used at start and by "Jetzt", worked out from the document and the system
        // clock at the moment the dialog opens.
        auto* start = new QLabel(QStringLiteral("Beim Start und für „Jetzt“: ") +
                                     QString::fromStdString(startZoneText(f.doc(), systemuhrLesen())),
                                 zoneGruppe);
        start->setObjectName(QStringLiteral("startZone"));
        start->setWordWrap(true);
        zoneSpalte->addWidget(start);
        inhalt()->addWidget(zoneGruppe);

        eingabe_ = zeitEingabeAus(f.doc());
        felderFuellen();
        jd_->setText(zahlText(eingabe_.jd));
        zone_->setCurrentText(QString::fromStdString(zeitZonenName(eingabe_.zone)));
        // The check box starts unchecked, so the date fields start editable and the JD field
        // disabled, whatever eingabe_ holds.
        artUmschalten(false);
        connect(jdEingeben_, &QCheckBox::toggled, this, [this](bool an) { artUmschalten(an); });
        // After jetztEintragen the date fields and the zone are refilled from eingabe_; the JD is
        // written with six decimals here rather than through zahlText, and the check box is left
        // as it is.
        connect(jetzt, &QPushButton::clicked, this, [this] {
            jetztEintragen(eingabe_, f_.doc());
            felderFuellen();
            zone_->setCurrentText(QString::fromStdString(zeitZonenName(eingabe_.zone)));
            jd_->setText(QString::number(eingabe_.jd, 'f', 6));
        });
    }

private:
    void felderFuellen() {
        tag_->setText(QString::number(eingabe_.tag));
        monat_->setText(QString::number(eingabe_.monat));
        jahr_->setText(QString::number(eingabe_.jahr));
        stunde_->setText(QString::number(eingabe_.stunde));
        minute_->setText(QString::number(eingabe_.minute));
        sekunde_->setText(QString::number(eingabe_.sekunde));
    }

    void artUmschalten(bool jd) {
        jd_->setEnabled(jd);
        // The JD field is enabled exactly when the six date fields are not, so one way of input is
        // editable at a time.
        for (QLineEdit* e : {tag_, monat_, jahr_, stunde_, minute_, sekunde_}) e->setEnabled(!jd);
    }

    bool uebernehmen() override {
        // A copy, so a field that fails to read leaves eingabe_ untouched and a later OK starts
        // again from the same values.
        ZeitEingabe e = eingabe_;
        e.jdEingeben = jdEingeben_->isChecked();
        // The || chain stops at the first faulty field, which alone gets the message and focus;
        // the six date fields are read even in JD mode, while the JD is read only when the box is
        // checked and otherwise keeps eingabe_'s value.
        if (!lesen(tag_, FELD_TAG, e.tag) || !lesen(monat_, FELD_MONAT, e.monat) || !lesen(jahr_, FELD_JAHR, e.jahr) ||
            !lesen(stunde_, FELD_STUNDE, e.stunde) || !lesen(minute_, FELD_MINUTE, e.minute) ||
            !lesen(sekunde_, FELD_SEKUNDE, e.sekunde) || (e.jdEingeben && !lesen(jd_, FELD_JD, e.jd)))
            return false;
        e.zone = zoneAusName(zone_->currentText().toStdString());
        // A fault found across the fields as a whole is shown without selecting any field.
        if (const std::string m = zeitPruefen(e); !m.empty()) {
            warnen(QString::fromStdString(m));
            return false;
        }
        zeitAnwenden(f_.doc(), e);
        return true;
    }

    ZeitEingabe eingabe_;
    QLineEdit *tag_, *monat_, *jahr_, *stunde_, *minute_, *sekunde_, *jd_;
    QCheckBox* jdEingeben_;
    QComboBox* zone_;
};

}  // namespace

void zeitEingeben(CMainFrame& f, int) {
    const Beschaeftigt waechter(f.doc());
    CZeitDialog d(f);
    // Only an accepted dialog has written a new time, so only then are the views redrawn.
    if (d.exec() == QDialog::Accepted) f.ansichtenAktualisieren();
}

}  // namespace umw::app
