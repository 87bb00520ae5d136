/*
 * A properties pane: a toolbar, a two-column tree of property rows and a rich-text description
 * label. zeigen compares the new list with gezeigt_ by group, name and description. If they match,
 * it rewrites only the changed value cells through zellen_, which holds the item for each property
 * index. Otherwise aufbauen rebuilds the whole tree. Each row stores its property's index under
 * the INDEX role, so beschreibungZeigen can find its description; group headers store -1.
 * alphabetischSetzen rebuilds with a sorted, ungrouped list, and kopieren puts the values on the
 * clipboard as CSV.
 */
#include "app/CPropertiesWnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "app/Symbole.h"
#include "files/CsvExport.h"

namespace umw::app {

namespace {

// Item data role that holds a row's index into gezeigt_; group header rows hold -1.
constexpr int INDEX = Qt::UserRole;

// Lets the painter callback draw on a transparent 16×16 pixmap with antialiasing, so the toolbar
// icons need no image files.
QIcon gezeichnet(const std::function<void(QPainter&)>& zeichnung) {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnung(p);
    return QIcon(bild);
}

// A tree branch opened: boxes with a minus sign.
QIcon aufklappenSymbol() {
    return gezeichnet([](QPainter& p) {
        p.setPen(QPen(QColor(40, 48, 64), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 7, 7));
        p.drawLine(QPointF(3.5, 5), QPointF(6.5, 5));
        p.drawLine(QPointF(5, 9), QPointF(5, 13));
        p.drawLine(QPointF(5, 13), QPointF(9, 13));
        p.drawLine(QPointF(5, 11), QPointF(9, 11));
        p.drawRect(QRectF(9.5, 10, 5, 4));
    });
}

QIcon alphabetischSymbol() {
    return gezeichnet([](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(40, 90, 200));
        p.drawText(QRectF(0, 0, 10, 8), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(QRectF(0, 8, 10, 8), Qt::AlignCenter, QStringLiteral("Z"));
        p.setPen(QPen(QColor(40, 48, 64), 1.2));
        p.drawLine(QPointF(12.5, 2), QPointF(12.5, 14));
        p.drawLine(QPointF(10.5, 11.5), QPointF(12.5, 14));
        p.drawLine(QPointF(14.5, 11.5), QPointF(12.5, 14));
    });
}

// The four-iterator std::equal also compares lengths, so one extra property counts as a different
// layout. Values are ignored here, because zeigen rewrites them itself.
bool gleicherAufbau(const std::vector<Eigenschaft>& a, const std::vector<Eigenschaft>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Eigenschaft& x, const Eigenschaft& y) {
        return x.gruppe == y.gruppe && x.name == y.name && x.beschreibung == y.beschreibung;
    });
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

CPropertiesWnd::CPropertiesWnd(QWidget* parent) : QWidget(parent) {
    leiste_ = new QToolBar(this);
    leiste_->setIconSize(QSize(16, 16));
    leiste_->setMovable(false);
    leiste_->addAction(aufklappenSymbol(), QStringLiteral("Alle aufklappen"), this, &CPropertiesWnd::alleAufklappen);
    alphabetischAktion_ = leiste_->addAction(alphabetischSymbol(), QStringLiteral("Alphabetisch"));
    alphabetischAktion_->setCheckable(true);
    connect(alphabetischAktion_, &QAction::toggled, this, &CPropertiesWnd::alphabetischSetzen);
    leiste_->addSeparator();
    leiste_->addAction(symbol("kopieren"), QStringLiteral("Kopieren"), this, &CPropertiesWnd::kopieren);

    raster_ = new QTreeWidget(this);
    raster_->setColumnCount(2);
    raster_->setHeaderLabels({QStringLiteral("Eigenschaft"), QStringLiteral("Wert")});
    raster_->setRootIsDecorated(true);
    raster_->setAlternatingRowColors(true);
    raster_->setUniformRowHeights(true);
    raster_->setSelectionMode(QAbstractItemView::SingleSelection);
    raster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    raster_->header()->setStretchLastSection(true);
    raster_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // spalteSetzen_ tells the pane's own width changes apart from a drag by the user. After the
    // first drag of column 0, resizeEvent stops setting the width.
    connect(raster_->header(), &QHeaderView::sectionResized, this, [this](int spalte) {
        if (spalte == 0 && !spalteSetzen_) spalteGezogen_ = true;
    });
    raster_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(raster_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(symbol("kopieren"), QStringLiteral("&Kopieren"), this, &CPropertiesWnd::kopieren);
        m.exec(raster_->viewport()->mapToGlobal(p));
    });
    connect(raster_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { beschreibungZeigen(item); });

    beschreibung_ = new QLabel(this);
    beschreibung_->setWordWrap(true);
    beschreibung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    beschreibung_->setFrameShape(QFrame::StyledPanel);
    beschreibung_->setMargin(4);
    beschreibung_->setTextFormat(Qt::RichText);
    // Room for four text lines, plus 10 px for the margin and frame.
    beschreibung_->setFixedHeight(beschreibung_->fontMetrics().lineSpacing() * 4 + 10);
    beschreibungZeigen(nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(leiste_);
    layout->addWidget(raster_, 1);
    layout->addWidget(beschreibung_);
}

void CPropertiesWnd::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Names and values share the width as long as the user has not moved the divider.
    if (spalteGezogen_) return;
    spalteSetzen_ = true;
    // Example: a 300 px wide pane gives a 150 px name column. Below 120 px the 60 px minimum
    // holds.
    raster_->setColumnWidth(0, std::max(60, width() / 2));
    spalteSetzen_ = false;
}

void CPropertiesWnd::zeigen(const std::vector<Eigenschaft>& eigenschaften) {
    // An empty gezeigt_ always leads to a rebuild. Otherwise an equal layout means the same size
    // as at the last rebuild, so each zellen_[i] is still valid.
    if (!gezeigt_.empty() && gleicherAufbau(gezeigt_, eigenschaften)) {
        // Same object kind: only the cells whose text changed are touched.
        for (std::size_t i = 0; i < eigenschaften.size(); ++i)
            if (eigenschaften[i].wert != gezeigt_[i].wert) zellen_[i]->setText(1, q(eigenschaften[i].wert));
        gezeigt_ = eigenschaften;
        return;
    }
    gezeigt_ = eigenschaften;
    aufbauen();
}

void CPropertiesWnd::leeren() {
    // With nothing shown there is no rebuild, so aufbauten_ does not grow.
    if (gezeigt_.empty()) return;
    gezeigt_.clear();
    aufbauen();
}

void CPropertiesWnd::aufbauen() {
    ++aufbauten_;
    // The row the user looks at stays current when the same property is shown again.
    QString aktuell;
    // The current row is found again by its name text. If several properties share that name, the
    // last one built becomes current.
    if (const QTreeWidgetItem* c = raster_->currentItem()) aktuell = c->text(0);
    // Repaints are off during the rebuild and turned back on at the end.
    raster_->setUpdatesEnabled(false);
    raster_->clear();
    // zellen_ gets one slot per property so that zeigen can index it directly.
    zellen_.assign(gezeigt_.size(), nullptr);

    std::vector<std::size_t> reihenfolge(gezeigt_.size());
    for (std::size_t i = 0; i < reihenfolge.size(); ++i) reihenfolge[i] = i;
    // stable_sort keeps the given order of equal names. In alphabetical mode the groups are
    // dropped as well (see the check on alphabetisch_ below).
    if (alphabetisch_)
        std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [this](std::size_t a, std::size_t b) {
            return QString::localeAwareCompare(q(gezeigt_[a].name), q(gezeigt_[b].name)) < 0;
        });

    // Each group gets one header, created when its first property comes, even if its properties
    // are not next to each other in the list.
    std::map<std::string, QTreeWidgetItem*> gruppen;
    QTreeWidgetItem* neuAktuell = nullptr;
    for (std::size_t i : reihenfolge) {
        const Eigenschaft& e = gezeigt_[i];
        QTreeWidgetItem* eltern = nullptr;
        if (!alphabetisch_ && !e.gruppe.empty()) {
            QTreeWidgetItem*& g = gruppen[e.gruppe];
            if (g == nullptr) {
                g = new QTreeWidgetItem(raster_, {q(e.gruppe)});
                g->setFirstColumnSpanned(true);
                QFont f = g->font(0);
                f.setBold(true);
                g->setFont(0, f);
                // Marks the header, so beschreibungZeigen shows only its bold title.
                g->setData(0, INDEX, -1);
            }
            eltern = g;
        }
        auto* item = eltern ? new QTreeWidgetItem(eltern, {q(e.name), q(e.wert)})
                            : new QTreeWidgetItem(raster_, {q(e.name), q(e.wert)});
        item->setData(0, INDEX, static_cast<int>(i));
        item->setToolTip(1, q(e.wert));
        zellen_[i] = item;
        if (!aktuell.isEmpty() && item->text(0) == aktuell) neuAktuell = item;
    }
    // Every rebuild opens all groups again, including ones the user had closed.
    raster_->expandAll();
    if (neuAktuell) raster_->setCurrentItem(neuAktuell);
    raster_->setUpdatesEnabled(true);
    beschreibungZeigen(raster_->currentItem());
}

void CPropertiesWnd::beschreibungZeigen(QTreeWidgetItem* item) {
    if (item == nullptr) {
        // With an object shown but no current row, the label is simply empty.
        beschreibung_->setText(gezeigt_.empty() ? QStringLiteral("Kein Objekt ausgewählt") : QString());
        return;
    }
    const int i = item->data(0, INDEX).toInt();
    // This check catches the -1 of group headers and any index beyond the shown list.
    if (i < 0 || i >= static_cast<int>(gezeigt_.size())) {
        // Text is escaped because the label shows rich text, so a name with "<" or "&" appears as
        // written.
        beschreibung_->setText(QStringLiteral("<b>%1</b>").arg(item->text(0).toHtmlEscaped()));
        return;
    }
    beschreibung_->setText(QStringLiteral("<b>%1</b><br>%2")
                               .arg(q(gezeigt_[i].name).toHtmlEscaped(), q(gezeigt_[i].beschreibung).toHtmlEscaped()));
}

void CPropertiesWnd::alleAufklappen() {
    raster_->expandAll();
}

void CPropertiesWnd::alphabetischSetzen(bool an) {
    // Keeps the toolbar button in step when this is called from code. setChecked fires toggled,
    // which calls this method again; that inner call rebuilds, and the outer call then finds
    // alphabetisch_ already equal to an and returns, so there is one rebuild.
    if (alphabetischAktion_->isChecked() != an) alphabetischAktion_->setChecked(an);
    if (alphabetisch_ == an) return;
    alphabetisch_ = an;
    aufbauen();
}

void CPropertiesWnd::kopieren() {
    if (gezeigt_.empty()) return;
    // If nothing is shown, nothing is copied, even when kopierWerte is set.
    const std::vector<Eigenschaft> werte = kopierWerte ? kopierWerte() : gezeigt_;
    const CsvStil stil = csvStilDerUmgebung();
    // A header row goes first, then one row per property in list order. Each row uses the style
    // from csvStilDerUmgebung.
    std::string text = csvZeile({"Gruppe", "Eigenschaft", "Wert"}, stil);
    for (const Eigenschaft& e : werte) text += csvZeile({e.gruppe, e.name, e.wert}, stil);
    QApplication::clipboard()->setText(q(text));
}

}  // namespace umw::app
