/*
 * Two dialogs for places of observation. CNeuOrt takes a name, a longitude and a latitude as text,
 * and it closes on "OK" only when neuenOrtPruefen returns an empty message. COrtDialog loads an
 * OrtAuswahl from pfad_ when it is built, shows that selection's sorted names in a list, and shows
 * the chosen place's coordinates in read-only fields. Each button action changes auswahl_ first
 * and then rebuilds or updates the view from it. The flag fuellt_ marks the code's own changes to
 * the list, so those changes do not flow back into auswahl_.
 */
#include "app/COrtDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Knoepfe.h"

namespace umw::app {

namespace {

// Puts a line edit inside a titled group box, adds the box to layout and returns the edit, which
// the callers keep as their field.
QLineEdit* feldInGruppe(const QString& titel, QWidget* eltern, QBoxLayout* layout) {
    auto* gruppe = new QGroupBox(titel, eltern);
    auto* feld = new QLineEdit(gruppe);
    auto* innen = new QVBoxLayout(gruppe);
    innen->addWidget(feld);
    layout->addWidget(gruppe);
    return feld;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

CNeuOrt::CNeuOrt(Warnung warnen, QWidget* parent) : QDialog(parent), warnen_(std::move(warnen)) {
    setWindowTitle(QStringLiteral("Neuen Beobachtungsort eingeben"));
    auto* layout = new QVBoxLayout(this);
    name_ = feldInGruppe(QStringLiteral("Name des Ortes"), this, layout);
    laenge_ = feldInGruppe(QStringLiteral("geografische Länge (Grad)"), this, layout);
    breite_ = feldInGruppe(QStringLiteral("geografische Breite (Grad)"), this, layout);
    for (QLineEdit* f : {name_, laenge_, breite_}) {
        f->setMaxLength(30);
        f->setMinimumWidth(260);
    }
    // Wide enough for the whole title in the frame the window manager draws around it.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    QDialogButtonBox* knoepfe = okAbbrechen(this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CNeuOrt::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

Beobachtungsort CNeuOrt::ort() const {
    return {name_->text().toStdString(), laenge_->text().toStdString(), breite_->text().toStdString()};
}

// A non-empty message from neuenOrtPruefen is shown and the dialog stays open, keeping what was
// typed.
void CNeuOrt::accept() {
    const std::string m = neuenOrtPruefen(ort());
    if (!m.empty()) {
        warnen_(q(m));
        return;
    }
    QDialog::accept();
}

COrtDialog::COrtDialog(const std::string& pfad, const Beobachtungsort& vorgabe, Warnung warnen, QWidget* parent)
    : QDialog(parent), pfad_(pfad), warnen_(std::move(warnen)) {
    setWindowTitle(QStringLiteral("Beobachtungsort auf der Erde auswählen"));
    // The default asks with a modal CNeuOrt that uses the same warning function, and returns
    // nullopt when it is cancelled.
    neuerOrt = [this]() -> std::optional<Beobachtungsort> {
        CNeuOrt d(warnen_, this);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.ort();
    };

    liste_ = new QListWidget(this);
    liste_->setMinimumSize(220, 260);
    auto* rechts = new QVBoxLayout;
    laenge_ = feldInGruppe(QStringLiteral("geografische Länge (Grad)"), this, rechts);
    breite_ = feldInGruppe(QStringLiteral("geografische Breite (Grad)"), this, rechts);
    for (QLineEdit* f : {laenge_, breite_}) {
        f->setReadOnly(true);
        f->setMinimumWidth(200);
    }
    rechts->addStretch(1);
    auto* neuKnopf = new QPushButton(QStringLiteral("Neu..."), this);
    auto* loeschenKnopf = new QPushButton(QStringLiteral("Löschen"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok->setDefault(true);
    for (QPushButton* b : {neuKnopf, loeschenKnopf, ok, abbrechen}) rechts->addWidget(b);
    connect(neuKnopf, &QPushButton::clicked, this, &COrtDialog::neu);
    connect(loeschenKnopf, &QPushButton::clicked, this, &COrtDialog::loeschen);
    connect(ok, &QPushButton::clicked, this, &COrtDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(liste_, 1);
    layout->addLayout(rechts);

    // Only the user's row changes reach auswahl_. Clearing or filling the list also moves the
    // current row, sometimes to -1, and fuellt_ is set then so those moves are ignored.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (fuellt_ || zeile < 0) return;
        auswahl_.auswaehlen(liste_->item(zeile)->text().toStdString());
        auswahlZeigen();
    });

    // Any read warning is shown only after the list has been filled from what could be read.
    const std::string meldung = auswahl_.oeffnen(pfad_, vorgabe);
    listeFuellen();
    if (!meldung.empty()) warnen_(q(meldung));
}

// Clearing and adding items move the current row, so fuellt_ stays set until the list matches
// namenSortiert(). auswahlZeigen then marks the selected name.
void COrtDialog::listeFuellen() {
    fuellt_ = true;
    liste_->clear();
    for (const std::string& n : auswahl_.namenSortiert()) liste_->addItem(q(n));
    fuellt_ = false;
    auswahlZeigen();
}

void COrtDialog::auswahlZeigen() {
    // Of equal names the last line is the selected one.
    int zeile = -1;
    // If no row matches, zeile stays -1 and setCurrentRow(-1) clears the list's selection.
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->text().toStdString() == auswahl_.gewaehlt()) zeile = i;
    fuellt_ = true;
    liste_->setCurrentRow(zeile);
    fuellt_ = false;
    laenge_->setText(q(auswahl_.laenge()));
    breite_->setText(q(auswahl_.breite()));
}

// There are three endings. A cancelled entry selects the empty name. A refused addition warns and
// selects the typed name. A successful addition rebuilds the list.
void COrtDialog::neu() {
    if (const std::string m = auswahl_.neuErlaubt(); !m.empty()) {
        warnen_(q(m));
        return;
    }
    const std::optional<Beobachtungsort> ort = neuerOrt();
    if (!ort) {
        auswahl_.auswaehlen("");
        auswahlZeigen();
        return;
    }
    if (const std::string m = auswahl_.hinzufuegen(*ort); !m.empty()) {
        warnen_(q(m));
        auswahl_.auswaehlen(ort->name);
        auswahlZeigen();
        return;
    }
    listeFuellen();
}

// With no current row there is nothing to delete. Otherwise auswahl_ deletes its own selected
// place, which the list mirrors.
void COrtDialog::loeschen() {
    if (liste_->currentRow() < 0) return;
    auswahl_.loeschen();
    listeFuellen();
}

// With no current row, a default Beobachtungsort is returned. Otherwise the coordinates come from
// the fields that auswahlZeigen filled from auswahl_.
Beobachtungsort COrtDialog::gewaehlt() const {
    if (liste_->currentRow() < 0) return {};
    return {auswahl_.gewaehlt(), laenge_->text().toStdString(), breite_->text().toStdString()};
}

void COrtDialog::accept() {
    // Only "OK" writes; the choice stands even when the file cannot be written.
    if (const std::string m = auswahl_.speichern(pfad_); !m.empty()) warnen_(q(m));
    QDialog::accept();
}

}  // namespace umw::app
