/*
 * The output pane has two tabs, each with a list set up the same way. Row i of the error list
 * matches entry i of fehler_, so a double-click can hand on that line's record. The coordinate
 * list shows lines aligned by spaltenAusrichten, and each item also keeps its raw tab-separated
 * line under Qt::UserRole for copying. Tab index 1 is the coordinate tab: selecting it shows the
 * CSV button and asks for fresh coordinates through koordinatenAngefordert. Both lists share one
 * context menu.
 */
#include "app/COutputWnd.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace umw::app {

namespace {
QListWidget* neueListe(QWidget* eltern) {
    auto* l = new QListWidget(eltern);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setUniformItemSizes(true);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}
}  // namespace

// Example: "a\tbb\tc" and "ddd\te\tf" give column widths 3, 2 and 1. They become "a    bb  c" and
// "ddd  e   f", each cell padded by its width minus its length plus 2. "Datum\t1.1." becomes
// "Datum 1.1.", and a line without a tab stays as it is.
QStringList spaltenAusrichten(const std::vector<std::string>& zeilen) {
    QList<QStringList> zellen;
    zellen.reserve(static_cast<qsizetype>(zeilen.size()));
    std::vector<qsizetype> breiten;
    for (const std::string& z : zeilen) {
        QStringList c = QString::fromStdString(z).split(QLatin1Char('\t'));
        // A label and its value (one tab) is no table row.
        if (c.size() > 2)
            for (qsizetype i = 0; i < c.size(); ++i) {
                // breiten grows to the cell count of the longest table row. Rows with two cells or
                // fewer never widen a column.
                if (static_cast<std::size_t>(i) >= breiten.size()) breiten.push_back(0);
                breiten[i] = std::max(breiten[i], c[i].size());
            }
        zellen << c;
    }
    QStringList aus;
    aus.reserve(zellen.size());
    for (const QStringList& c : zellen) {
        if (c.size() <= 2) {
            aus << c.join(QLatin1Char(' '));
            continue;
        }
        QString zeile;
        for (qsizetype i = 0; i < c.size(); ++i) {
            zeile += c[i];
            // Each width was taken from these same rows, so the padding is at least two blanks.
            // The last cell gets no padding.
            if (i + 1 < c.size()) zeile += QString(breiten[i] - c[i].size() + 2, QLatin1Char(' '));
        }
        aus << zeile;
    }
    return aus;
}

COutputWnd::COutputWnd(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index 0 is "Fehler" and index 1 is "Ephemeriden", because they are added in that order.
    // koordinatenSichtbar, koordinatenZeigen and the tab handler all depend on index 1.
    register__ = new QTabWidget(this);
    register__->setTabPosition(QTabWidget::South);
    register__->setDocumentMode(true);
    fehlerListe_ = neueListe(register__);
    koordinatenListe_ = neueListe(register__);
    register__->addTab(fehlerListe_, QStringLiteral("Fehler"));
    register__->addTab(koordinatenListe_, QStringLiteral("Ephemeriden"));
    // Columns padded with blanks line up with their headers only in a font of fixed width.
    koordinatenListe_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(register__);

    // Beside the tabs, shown with the listing it saves.
    auto* csv = new QToolButton(register__);
    csv->setObjectName(QStringLiteral("csvSpeichern"));
    csv->setText(QStringLiteral("Als CSV speichern..."));
    csv->setToolTip(QStringLiteral("Speichert die Ephemeriden als Tabelle für eine Tabellenkalkulation"));
    csv->setAutoRaise(true);
    csv->setVisible(false);
    register__->setCornerWidget(csv, Qt::BottomRightCorner);
    connect(csv, &QToolButton::clicked, this, &COutputWnd::csvSpeichernAngefordert);

    connect(register__, &QTabWidget::currentChanged, this, [this, csv](int i) {
        csv->setVisible(i == 1);
        if (i == 1) emit koordinatenAngefordert();
    });
    for (QListWidget* l : {fehlerListe_, koordinatenListe_}) {
        connect(l, &QListWidget::customContextMenuRequested, this, [this, l](const QPoint& p) { kontextmenue(l, p); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l](QListWidgetItem* item) {
            const int zeile = l->row(item);
            // Only error rows carry a record. A double-click in the coordinate list, or on a row
            // with no record, sends nullopt.
            const auto* f = l == fehlerListe_ ? fehlerVonZeile(zeile) : nullptr;
            emit zeileDoppelklick(f != nullptr ? *f : std::nullopt);
        });
    }
}

// Both are cleared together so that list rows and fehler_ entries keep the same indices.
void COutputWnd::fehlerLoeschen() {
    fehlerListe_->clear();
    fehler_.clear();
}

void COutputWnd::fehlerHinzufuegen(const std::string& text, std::optional<CError> fehler) {
    fehlerListe_->addItem(QString::fromStdString(text));
    fehler_.push_back(std::move(fehler));
}

const std::optional<CError>* COutputWnd::fehlerVonZeile(int zeile) const {
    if (zeile < 0 || zeile >= static_cast<int>(fehler_.size())) return nullptr;
    return &fehler_[zeile];
}

bool COutputWnd::koordinatenSichtbar() const {
    // Being on index 1 is not enough. If the pane itself is hidden, isVisible() is false and no
    // refill happens.
    return register__->currentIndex() == 1 && koordinatenListe_->isVisible();
}

void COutputWnd::koordinatenZeigen() {
    register__->setCurrentIndex(1);
}

void COutputWnd::koordinatenSetzen(const std::vector<std::string>& zeilen) {
    QListWidget* l = koordinatenListe_;
    const int n = static_cast<int>(zeilen.size());
    const QStringList gezeigt = spaltenAusrichten(zeilen);
    // Shown aligned; copied with the tabs, which a spreadsheet splits into cells.
    const auto setzen = [&](QListWidgetItem* item, int i) {
        // An item whose text has not changed is left as it is.
        if (item->text() != gezeigt[i]) item->setText(gezeigt[i]);
        item->setData(Qt::UserRole, QString::fromStdString(zeilen[i]));
    };
    // Rewriting the items in place keeps the scroll position and the selection while it runs.
    if (l->count() != n) {
        // Any change in the number of lines rebuilds the whole list, for example after "Löschen"
        // has emptied it.
        l->clear();
        for (int i = 0; i < n; ++i) {
            auto* item = new QListWidgetItem(l);
            setzen(item, i);
        }
        return;
    }
    for (int i = 0; i < n; ++i) setzen(l->item(i), i);
}

void COutputWnd::kopieren(QListWidget* liste) {
    QStringList zeilen;
    const bool auswahl = !liste->selectedItems().isEmpty();
    for (int i = 0; i < liste->count(); ++i)
        if (!auswahl || liste->item(i)->isSelected()) {
            const QVariant roh = liste->item(i)->data(Qt::UserRole);
            // Error items have no UserRole data, so their shown text is copied. A trailing newline
            // is added only when at least one line is copied.
            zeilen << (roh.isValid() ? roh.toString() : liste->item(i)->text());
        }
    QApplication::clipboard()->setText(zeilen.join(QLatin1Char('\n')) + (zeilen.isEmpty() ? "" : "\n"));
}

void COutputWnd::loeschen(QListWidget* liste) {
    // Going through fehlerLoeschen also empties fehler_, which keeps double-click lookups in step
    // with the rows.
    if (liste == fehlerListe_)
        fehlerLoeschen();
    else
        liste->clear();
}

void COutputWnd::kontextmenue(QListWidget* liste, const QPoint& pos) {
    QMenu m(this);
    m.addAction(QStringLiteral("&Kopieren"), this, [this, liste] { kopieren(liste); });
    m.addAction(QStringLiteral("&Löschen"), this, [this, liste] { loeschen(liste); });
    if (liste == koordinatenListe_)
        m.addAction(QStringLiteral("Als &CSV speichern..."), this, &COutputWnd::csvSpeichernAngefordert);
    m.addSeparator();
    m.addAction(QStringLiteral("&Ausblenden"), this, [this] { emit ausblenden(); });
    // exec() blocks until the menu closes, and focus is then returned to the list it was opened
    // on.
    m.exec(liste->viewport()->mapToGlobal(pos));
    liste->setFocus();
}

}  // namespace umw::app
