/*
 * The four wizard pages of the catalogue import, each reading and writing the shared
 * KatalogAssistentDaten. Page 1 stores the path and the kind; page 2 reads that file's header each
 * time it is entered, assigns columns to parameters and rebuilds the preview after every change,
 * holding back Next while the preview reports an error. Page 3 parses the parallax unit into the
 * settings and is reached only when parallax is used. Page 4 runs the import in single-shot timer
 * ticks of ZEILEN_JE_TAKT lines each and afterwards may offer to save the translated simulation.
 */
#include "app/katalog/KatalogSeiten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "app/katalog/KatalogAssistent.h"
#include "catalog/Spaltenwahl.h"
#include "files/UmcDatei.h"

namespace umw {

namespace {

// The timer is single-shot and restarted only after a tick has finished, so ticks never overlap
// even when one step takes longer than this.
constexpr int TAKT_MS = 50;

// Bridges between Qt strings and the std::string interfaces of the catalogue code; both
// conversions use UTF-8.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& t) {
    return t.toStdString();
}

// A wrapping dark red label for validation messages; the layout it is added to takes ownership.
QLabel* fehlerAnzeige() {
    auto* l = new QLabel;
    l->setStyleSheet("color: #b00000");
    l->setWordWrap(true);
    return l;
}

// parallaxeParameter gives a negative index for kinds without a parallax parameter.
bool mitParallaxeMoeglich(KatalogArt art) {
    return parallaxeParameter(art) >= 0;
}

}  // namespace

// --- Page 1 ------------------------------------------------------------------------------

CKatalog1::CKatalog1(KatalogAssistentDaten& d) : d_(d) {
    setTitle("Katalog einlesen - Datei angeben");
    setSubTitle("Textdatei des Katalogs und Art der Objekte");
    pfad_ = new QLineEdit;
    pfad_->setObjectName("pfad");
    auto* durchsuchen = new QPushButton("Durchsuchen...");
    durchsuchen->setObjectName("durchsuchen");
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(pfad_, 1);
    zeile->addWidget(durchsuchen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Katalogdatei:"));
    layout->addLayout(zeile);
    layout->addSpacing(8);
    layout->addWidget(new QLabel("Art des Katalogs:"));
    arten_ = new QButtonGroup(this);
    // Each button's group id is the kind's enum value, so checkedId in validatePage converts
    // straight back to a KatalogArt.
    for (int a = 0; a < KATALOG_ARTEN; ++a) {
        auto* knopf = new QRadioButton(katalogArtName(static_cast<KatalogArt>(a)));
        knopf->setObjectName(QString("art%1").arg(a));
        arten_->addButton(knopf, a);
        layout->addWidget(knopf);
    }
    // A kind is always checked, so checkedId never returns -1 in validatePage.
    arten_->button(0)->setChecked(true);
    layout->addStretch(1);
    // Re-evaluates isComplete on every keystroke, so Next is enabled only for a path that is not
    // blank.
    connect(pfad_, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
    connect(durchsuchen, &QPushButton::clicked, this, [this] {
        const QString p = QFileDialog::getOpenFileName(this, "Sternkatalogdatei auswählen", pfad_->text(),
                                                       "Textdatei (*.txt);;Alle Dateien (*.*)");
        // A cancelled dialog returns an empty string and leaves the typed path as it is.
        if (!p.isEmpty()) pfad_->setText(p);
    });
}

bool CKatalog1::isComplete() const {
    return !pfad_->text().trimmed().isEmpty();
}

bool CKatalog1::validatePage() {
    const KatalogArt art = static_cast<KatalogArt>(arten_->checkedId());
    // The parallax switch is reset to the kind's default only when the kind changes; going back
    // and forth with the same kind keeps the user's choice.
    if (art != d_.einstellungen.wahl.art) d_.einstellungen.wahl.mitParallaxe = mitParallaxeMoeglich(art);
    d_.einstellungen.wahl.art = art;
    // Trimmed like the check in isComplete, so surrounding blanks never become part of the path
    // opened on page 2.
    d_.pfad = pfad_->text().trimmed();
    return true;
}

// --- Page 2 ------------------------------------------------------------------------------

CKatalog2::CKatalog2(KatalogAssistentDaten& d) : d_(d) {
    setTitle("Katalog einlesen - Spalten auswählen");
    setSubTitle("Jeder Parameter liest eine Spalte des Katalogs; „?????“ markiert die Spalte des gewählten "
                "Parameters.");
    vorschau_ = new QPlainTextEdit;
    vorschau_->setObjectName("vorschau");
    vorschau_->setReadOnly(true);
    vorschau_->setLineWrapMode(QPlainTextEdit::NoWrap);
    vorschau_->setMinimumHeight(260);
    vorschau_->setTabStopDistance(vorschau_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16);
    fehler_ = fehlerAnzeige();
    fehler_->setObjectName("fehler");
    parameter_ = new QButtonGroup(this);
    auto* knoepfe = new QGridLayout;
    // All buttons are made once for the largest parameter count; initializePage shows just as many
    // as the chosen kind has. The grid fills four rows per column: parameter 5 lands in row 1,
    // column 1.
    for (int p = 0; p < PARAMETER_HOECHSTENS; ++p) {
        knoepfe_[p] = new QRadioButton;
        knoepfe_[p]->setObjectName(QString("parameter%1").arg(p));
        parameter_->addButton(knoepfe_[p], p);
        knoepfe->addWidget(knoepfe_[p], p % 4, p / 4);
    }
    auto* rechts = new QPushButton("ausgewählter Parameter nach rechts");
    rechts->setObjectName("rechts");
    auto* links = new QPushButton("ausgewählter Parameter nach links");
    links->setObjectName("links");
    parallaxe_ = new QCheckBox("Katalog enthält Parallaxe als Entfernungsmaß");
    parallaxe_->setObjectName("parallaxe");
    eigenbewegung_ = new QCheckBox("Katalog enthält Eigenbewegung (pmRA, pmDE in mas/Jahr)");
    eigenbewegung_->setObjectName("eigenbewegung");
    auto* schieben = new QHBoxLayout;
    schieben->addWidget(links);
    schieben->addWidget(rechts);
    schieben->addStretch(1);
    schieben->addWidget(parallaxe_);
    schieben->addWidget(eigenbewegung_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vorschau_, 1);
    layout->addWidget(fehler_);
    layout->addLayout(knoepfe);
    layout->addLayout(schieben);
    // Choosing a parameter redraws the preview with the marker on that parameter's column.
    connect(parameter_, &QButtonGroup::idClicked, this, [this] { vorschauZeigen(); });
    connect(rechts, &QPushButton::clicked, this, [this] {
        // nachRechts gets the header's column count as its bound; both moves redraw the preview,
        // which also rechecks the choice for errors.
        nachRechts(d_.einstellungen.wahl, aktuellerParameter(), d_.kopf.spaltenAnzahl());
        vorschauZeigen();
    });
    connect(links, &QPushButton::clicked, this, [this] {
        nachLinks(d_.einstellungen.wahl, aktuellerParameter());
        vorschauZeigen();
    });
    connect(parallaxe_, &QCheckBox::toggled, this, [this] { parallaxeUmschalten(); });
    connect(eigenbewegung_, &QCheckBox::toggled, this, [this] { eigenbewegungUmschalten(); });
}

void CKatalog2::initializePage() {
    Spaltenwahl& w = d_.einstellungen.wahl;
    const auto tabelle = katalogParameter(w.art);
    for (int p = 0; p < PARAMETER_HOECHSTENS; ++p) {
        const bool da = p < static_cast<int>(tabelle.size());
        knoepfe_[p]->setVisible(da);
        knoepfe_[p]->setEnabled(true);  // the optional ones of another kind may be off
        if (da) knoepfe_[p]->setText(tabelle[p].lang);
    }
    // Parameter 0 is always visible, so the selection never sits on a hidden button after a change
    // of kind.
    knoepfe_[0]->setChecked(true);
    // The header is reread on every entry, so a path or kind changed on page 1 takes effect;
    // spaltenZuordnen then assigns columns by name from it.
    d_.kopf = katalogKopfLesen(s(d_.pfad));
    // Offered switched on when the catalogue names both columns.
    const int pm = eigenbewegungParameter(w.art);
    w.mitEigenbewegung = eigenbewegungImKopf(w.art, d_.kopf);
    spaltenZuordnen(w, d_.kopf);
    const bool moeglich = mitParallaxeMoeglich(w.art);
    parallaxe_->setVisible(moeglich);
    {
        // The blocker stops setChecked from running parallaxeUmschalten, which would reassign or
        // clear the columns just assigned.
        const QSignalBlocker still(parallaxe_);
        parallaxe_->setChecked(moeglich && w.mitParallaxe);
    }
    // The parallax parameter's button is usable only while parallax is on; proper motion uses the
    // two consecutive parameters pm and pm + 1, both following their checkbox.
    if (moeglich) knoepfe_[parallaxeParameter(w.art)]->setEnabled(w.mitParallaxe);
    eigenbewegung_->setVisible(pm >= 0);
    {
        const QSignalBlocker still(eigenbewegung_);
        eigenbewegung_->setChecked(w.mitEigenbewegung);
    }
    if (pm >= 0) {
        knoepfe_[pm]->setEnabled(w.mitEigenbewegung);
        knoepfe_[pm + 1]->setEnabled(w.mitEigenbewegung);
    }
    // The preview also sets fehlerfrei_, which is what isComplete reports.
    vorschauZeigen();
}

// Switching on hands free columns to the two proper-motion parameters; switching off unassigns
// both with -1 and moves the selection to parameter 0, since their buttons are now disabled.
void CKatalog2::eigenbewegungUmschalten() {
    Spaltenwahl& w = d_.einstellungen.wahl;
    const int p = eigenbewegungParameter(w.art);
    if (p < 0) return;
    w.mitEigenbewegung = eigenbewegung_->isChecked();
    knoepfe_[p]->setEnabled(w.mitEigenbewegung);
    knoepfe_[p + 1]->setEnabled(w.mitEigenbewegung);
    if (w.mitEigenbewegung) {
        freieSpaltenVergeben(w, d_.kopf);
    } else {
        w.spalte[p] = w.spalte[p + 1] = -1;
        if (aktuellerParameter() == p || aktuellerParameter() == p + 1) knoepfe_[0]->setChecked(true);
    }
    vorschauZeigen();
    emit completeChanged();
}

// Same pattern for the single parallax parameter; the switch also decides through nextId whether
// page 3 follows.
void CKatalog2::parallaxeUmschalten() {
    Spaltenwahl& w = d_.einstellungen.wahl;
    const int p = parallaxeParameter(w.art);
    if (p < 0) return;
    w.mitParallaxe = parallaxe_->isChecked();
    knoepfe_[p]->setEnabled(w.mitParallaxe);
    if (w.mitParallaxe) {
        freieSpaltenVergeben(w, d_.kopf);
    } else {
        w.spalte[p] = -1;
        if (aktuellerParameter() == p) knoepfe_[0]->setChecked(true);
    }
    vorschauZeigen();
    emit completeChanged();
}

// With no button checked checkedId is -1, which falls back to parameter 0.
int CKatalog2::aktuellerParameter() const {
    return parameter_->checkedId() < 0 ? 0 : parameter_->checkedId();
}

void CKatalog2::vorschauZeigen() {
    // marke is a byte offset into the UTF-8 preview text, while the cursor counts UTF-16 units:
    // converting the prefix gives the right position, e.g. "Ä\t" is 3 bytes but 2 units, so marke
    // 3 becomes position 2.
    const Vorschau v = vorschauBauen(d_.einstellungen.wahl, aktuellerParameter(), d_.kopf);
    vorschau_->setPlainText(q(v.text));
    QTextCursor c = vorschau_->textCursor();
    c.setPosition(q(v.text.substr(0, static_cast<std::size_t>(v.marke))).size());
    vorschau_->setTextCursor(c);
    fehler_->setText(q(v.fehler));
    fehler_->setVisible(!v.fehler.empty());
    // completeChanged is emitted only when the error state flips, not on every redraw.
    const bool vorher = fehlerfrei_;
    fehlerfrei_ = v.fehler.empty();
    if (vorher != fehlerfrei_) emit completeChanged();
}

bool CKatalog2::isComplete() const {
    return fehlerfrei_;
}

// Page 3 is visited only when the kind supports parallax and it is switched on; otherwise the
// wizard goes straight to the import.
int CKatalog2::nextId() const {
    const Spaltenwahl& w = d_.einstellungen.wahl;
    return mitParallaxeMoeglich(w.art) && w.mitParallaxe ? KatalogAssistent::EINHEIT : KatalogAssistent::IMPORT;
}

// --- Page 3 ------------------------------------------------------------------------------

CKatalog3::CKatalog3(KatalogAssistentDaten& d) : d_(d) {
    setTitle("Katalog einlesen - Einheit der Entfernung angeben");
    setSubTitle("Größe der Einheit, in der der Katalog die Parallaxe angibt, in Bogensekunden");
    // Starts at 1, i.e. arcseconds; the two buttons set 1 or 0.001 for milliarcseconds.
    einheit_ = new QLineEdit("1");
    einheit_->setObjectName("einheit");
    auto* bogensekunden = new QPushButton("Bogensekunden");
    bogensekunden->setObjectName("bogensekunden");
    auto* milli = new QPushButton("Millibogensekunden");
    milli->setObjectName("millibogensekunden");
    fehler_ = fehlerAnzeige();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(bogensekunden);
    knoepfe->addWidget(milli);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Einheit der Parallaxe (Bogensekunden):"));
    layout->addWidget(einheit_);
    layout->addLayout(knoepfe);
    layout->addWidget(fehler_);
    layout->addStretch(1);
    connect(bogensekunden, &QPushButton::clicked, this, [this] { einheit_->setText("1"); });
    connect(milli, &QPushButton::clicked, this, [this] { einheit_->setText("0.001"); });
    // An empty message from parallaxeEinheitLesen clears the label and means the input is valid;
    // the parsed value goes to a local, only validatePage stores it.
    connect(einheit_, &QLineEdit::textChanged, this, [this] {
        double e = 0;
        fehler_->setText(q(parallaxeEinheitLesen(s(einheit_->text()), e)));
        emit completeChanged();
    });
}

bool CKatalog3::isComplete() const {
    double e = 0;
    return parallaxeEinheitLesen(s(einheit_->text()), e).empty();
}

// Parses straight into the shared settings; leaving the page is refused when a message comes back.
bool CKatalog3::validatePage() {
    return parallaxeEinheitLesen(s(einheit_->text()), d_.einstellungen.parallaxeEinheit).empty();
}

// --- Page 4 ------------------------------------------------------------------------------

CKatalog4::CKatalog4(KatalogAssistent& assistent, KatalogAssistentDaten& d) : assistent_(assistent), d_(d) {
    setTitle("Katalog einlesen - Importieren");
    setSubTitle("Das Einlesen ersetzt alle Objekte der aktuellen Simulation.");
    // Single-shot, restarted by takt only while the import still runs, so no tick follows the end.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(TAKT_MS);
    fortschritt_ = new QProgressBar;
    fortschritt_->setObjectName("fortschritt");
    fortschritt_->setRange(0, 100);
    fortschritt_->setValue(0);
    auto nurLesen = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setReadOnly(true);
        return e;
    };
    importiert_ = nurLesen("importiert");
    fehlerhaft_ = nurLesen("fehlerhaft");
    letzterFehler_ = nurLesen("letzterFehler");
    ersterFehler_ = new QCheckBox("Bei erstem Fehler abbrechen");
    ersterFehler_->setObjectName("ersterFehler");
    speichern_ = new QCheckBox("Nach Einlesen  Speichern unter - Dialog aufrufen");
    speichern_->setObjectName("speichern");
    einlesen_ = new QPushButton("Katalog einlesen");
    einlesen_->setObjectName("einlesen");
    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel("Importierte Objekte"), 0, 0);
    felder->addWidget(importiert_, 0, 1);
    felder->addWidget(new QLabel("Fehlerhafte nicht importierte Objekte"), 1, 0);
    felder->addWidget(fehlerhaft_, 1, 1);
    felder->addWidget(new QLabel("Letzte Fehlermeldung"), 2, 0);
    felder->addWidget(letzterFehler_, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fortschritt_);
    layout->addLayout(felder);
    layout->addWidget(ersterFehler_);
    layout->addWidget(speichern_);
    layout->addWidget(einlesen_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(einlesen_, &QPushButton::clicked, this, &CKatalog4::starten);
    connect(timer_, &QTimer::timeout, this, &CKatalog4::takt);
}

// Clears the figures of an earlier run whenever the page is entered.
void CKatalog4::initializePage() {
    fortschritt_->setValue(0);
    importiert_->clear();
    fehlerhaft_->clear();
    letzterFehler_->clear();
}

// Going back stops a running import, so it cannot keep changing the document while earlier pages
// are edited; objects created so far stay.
void CKatalog4::cleanupPage() {
    abbrechen();
}

// Finish is always available; starting the import is left to the button.
bool CKatalog4::isComplete() const {
    return true;
}

void CKatalog4::abbrechen() {
    timer_->stop();
    import_.beenden();
}

// A second click during an import is ignored.
void CKatalog4::starten() {
    if (import_.laeuft()) return;
    // A copy completed with the header's column count and list, so the shared data stays as the
    // earlier pages left it.
    KatalogEinstellungen e = d_.einstellungen;
    e.spaltenAnzahl = d_.kopf.spaltenAnzahl();
    e.spaltenListe = d_.kopf.spaltenListe;
    const std::string fehler =
        import_.starten(assistent_.dokument(), s(d_.pfad), e, d_.kopf.kopfZeilen(), ersterFehler_->isChecked());
    // On a start error the message is shown and no timer is started.
    if (!fehler.empty()) {
        QMessageBox::critical(this, "Fehler", q(fehler));
        return;
    }
    emit assistent_.dokumentGeaendert();
    anzeigen();
    timer_->start();
}

void CKatalog4::takt() {
    // At 100 lines per tick, a 10 000-line catalogue takes 100 ticks, at least five seconds at
    // TAKT_MS.
    const ImportStand stand = import_.schritt(assistent_.dokument(), ZEILEN_JE_TAKT);
    anzeigen();
    if (stand == ImportStand::Laeuft) {
        timer_->start();
        return;
    }
    // Any end, complete or stopped by an error, makes the views redraw; saving is offered only
    // after a complete import with the box ticked.
    emit assistent_.dokumentGeaendert();
    if (stand != ImportStand::Fertig || !speichern_->isChecked()) return;
    const QFileInfo katalog(d_.pfad);
    // The suggestion sits in the catalogue's folder; completeBaseName drops only the last suffix,
    // so "sterne.v2.txt" hands "sterne.v2" to umcNamenVorschlag.
    const QString vorschlag = katalog.dir().filePath(q(umcNamenVorschlag(s(katalog.completeBaseName()))));
    const QString ziel = assistent_.speichernDialog(this, vorschlag);
    // An empty path means the dialog was cancelled.
    if (ziel.isEmpty()) return;
    const std::string f = uebersetzteSimulationSpeichern(assistent_.dokument(), s(ziel));
    if (!f.empty()) QMessageBox::critical(this, "Fehler", q(f));
}

void CKatalog4::anzeigen() {
    fortschritt_->setValue(import_.fortschritt());
    importiert_->setText(QString::number(import_.importiert()));
    fehlerhaft_->setText(QString::number(import_.fehlerhaft()));
    letzterFehler_->setText(q(import_.letzterFehler()));
    letzterFehler_->setCursorPosition(0);  // the line number first
    // The tooltip shows the whole message when it is wider than the field.
    letzterFehler_->setToolTip(letzterFehler_->text());
}

}  // namespace umw
