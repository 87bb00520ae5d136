/*
 * A dialog that builds editable "Planet" command text from the bodies of a simulation document.
 * The combo box lists the document's named bodies, and a fixed grid of quick buttons offers common
 * names. Each click passes a name to planetBefehl. It appends the returned text to the edit field,
 * or it hands the message to the fehler callback and leaves the text alone. The init button puts
 * the initBefehle block at the start instead. The caller reads text() and ersetzen() afterwards.
 * The document is held by reference, so it must outlive the dialog.
 */
#include "app/CPlanetenBefehl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/ErzeugterText.h"
#include "app/Knoepfe.h"
#include "model/massekoerper.h"
#include "script/Generatoren.h"
#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

namespace {
const char* const SCHNELLZUGRIFF[] = {"Sonne",   "Merkur", "Venus",  "Erde",   "Mond",  "Mars",
                                      "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};
}

CPlanetenBefehl::CPlanetenBefehl(const CumlaufrechenwerkDoc& doc, std::function<void(const QString&)> fehler,
                                 QWidget* parent)
    : QDialog(parent), doc_(doc), fehler_(std::move(fehler)) {
    setWindowTitle(QStringLiteral("Erzeugen von \"Planet\"-Befehlen und Übernahme in den Quelltext"));

    auswahl_ = new QComboBox(this);
    // Names that are empty or only spaces are left out, because find_first_not_of(' ') returns
    // npos for them.
    for (const auto& k : doc_.koerper)
        if (k->name.find_first_not_of(' ') != std::string::npos) auswahl_->addItem(QString::fromStdString(k->name));
    auswahl_->setMinimumContentsLength(16);
    auto* erzeugen = new QPushButton(QStringLiteral("Planetbefehl erzeugen"), this);
    auto* init = new QPushButton(QStringLiteral("Initbefehle erzeugen"), this);
    connect(erzeugen, &QPushButton::clicked, this, [this] { planetBefehlErzeugen(auswahl_->currentText()); });
    connect(init, &QPushButton::clicked, this, &CPlanetenBefehl::initBefehleErzeugen);

    auto* schnell = new QGroupBox(QStringLiteral("Schnellzugriff"), this);
    auto* raster = new QGridLayout(schnell);
    int i = 0;
    for (const char* name : SCHNELLZUGRIFF) {
        auto* b = new QPushButton(QString::fromUtf8(name), schnell);
        b->setObjectName(QString::fromUtf8(name));
        // The lambda captures the pointer into the static array, so it stays valid for the
        // dialog's whole life.
        connect(b, &QPushButton::clicked, this, [this, name] { planetBefehlErzeugen(QString::fromUtf8(name)); });
        // Six buttons per row: with eleven names, i = 10 ends up in row 1, column 4.
        raster->addWidget(b, i / 6, i % 6);
        ++i;
    }

    ersetzen_ = new QCheckBox(QStringLiteral("Neue Befehle ersetzen Quelltext"), this);
    ersetzen_->setChecked(true);
    text_ = new QPlainTextEdit(this);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMinimumSize(640, 220);

    QDialogButtonBox* knoepfe = okAbbrechen(this, QDialogButtonBox::Help);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(knoepfe, &QDialogButtonBox::helpRequested, this, &CPlanetenBefehl::hilfeAngefordert);

    auto* oben = new QHBoxLayout;
    oben->addWidget(auswahl_, 1);
    oben->addWidget(erzeugen);
    oben->addWidget(init);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(schnell);
    layout->addWidget(ersetzen_);
    layout->addWidget(text_, 1);
    layout->addWidget(knoepfe);
}

void CPlanetenBefehl::planetBefehlErzeugen(const QString& name) {
    std::string meldung;
    const std::string befehl = planetBefehl(doc_, name.toStdString(), meldung);
    // A non-empty message means a refusal, and nothing is inserted then.
    if (!meldung.empty()) {
        fehler_(QString::fromStdString(meldung));
        return;
    }
    QTextCursor c(text_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QString::fromStdString(zeilenendenLF(befehl)));
    // The cursor is put at the end so that the view follows the command just added.
    text_->setTextCursor(c);
}

void CPlanetenBefehl::initBefehleErzeugen() {
    QTextCursor c(text_->document());
    // The block always goes in front, whatever text is there, and each click inserts it again.
    c.movePosition(QTextCursor::Start);
    c.insertText(QString::fromStdString(zeilenendenLF(initBefehle())));
}

bool CPlanetenBefehl::ersetzen() const {
    return ersetzen_->isChecked();
}

std::string CPlanetenBefehl::text() const {
    return text_->toPlainText().toStdString();
}

}  // namespace umw::app
