/*
 * Keeps four views in a 2 x 2 grid: a vertical splitter holds two horizontal splitters, the top
 * one with views 1 and 2 and the bottom one with views 3 and 4. Two shares between 0 and 1 fix the
 * split. anwenden turns them into pixel sizes whenever they are set, the views are put in or the
 * widget is resized, and a drag reads the share back from the splitter that moved.
 */
#include "app/CSplit.h"

#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace umw::app {

// Layout n takes table row n-1. Layout 5, for example, gives column share 0.5 and row share 1, so
// the top row fills the height and views 1 and 2 split it evenly.
Anteile anteile(int layout) {
    static constexpr std::array<Anteile, 9> TABELLE{{
        {1, 1}, {0, 1}, {1, 0}, {0, 0}, {0.5, 1}, {0.5, 0}, {1, 0.5}, {0, 0.5}, {0.5, 0.5},
    }};
    if (layout < 1 || layout > 9) layout = 1;
    return TABELLE[layout - 1];
}

int layoutFuerAnzahl(int anzahl) {
    // No layout shows three views, so three and four both show all four.
    if (anzahl <= 1) return 1;
    if (anzahl == 2) return 5;
    return 9;
}

CSplit::CSplit(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    zeilen_ = new QSplitter(Qt::Vertical, this);
    zeilen_->setChildrenCollapsible(true);
    layout->addWidget(zeilen_);
    for (auto& s : spalten_) {
        s = new QSplitter(Qt::Horizontal, zeilen_);
        s->setChildrenCollapsible(true);
        zeilen_->addWidget(s);
        connect(s, &QSplitter::splitterMoved, this, [this, s] { spalteGezogen(s); });
    }
    connect(zeilen_, &QSplitter::splitterMoved, this, [this] { zeileGezogen(); });
}

void CSplit::ansichtenSetzen(const std::array<QWidget*, 4>& ansichten) {
    ansichten_ = ansichten;
    for (int i = 0; i < 4; ++i) {
        ansichten_[i]->setMinimumSize(0, 0);
        // i / 2 puts views 1 and 2 in the top row and views 3 and 4 in the bottom one; a zero
        // minimum size lets a share of 0 shrink a view to nothing.
        spalten_[i / 2]->addWidget(ansichten_[i]);
    }
    anwenden();
}

void CSplit::anteileSetzen(double spalte, double zeile) {
    spalte_ = std::clamp(spalte, 0.0, 1.0);
    zeile_ = std::clamp(zeile, 0.0, 1.0);
    anwenden();
    emit anteileGeaendert(spalte_, zeile_);
}

bool CSplit::sichtbar(int nummer) const {
    if (nummer < 1 || nummer > 4) return false;
    const QList<int> breiten = spalten_[(nummer - 1) / 2]->sizes();
    const QList<int> hoehen = zeilen_->sizes();
    return breiten.value((nummer - 1) % 2) > 0 && hoehen.value((nummer - 1) / 2) > 0;
}

void CSplit::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anwenden();
}

void CSplit::anwenden() {
    // Set while sizes are written, so any splitterMoved handler that runs meanwhile returns at
    // once instead of reading half-applied sizes back into the shares.
    anwendend_ = true;
    const auto teilen = [](QSplitter* s, int gesamt, double anteil) {
        gesamt = std::max(0, gesamt);
        // lround rounds halves away from zero: 801 px at share 0.5 gives 401 and 400.
        const int erster = static_cast<int>(std::lround(gesamt * anteil));
        s->setSizes({erster, gesamt - erster});
    };
    const int breite = width() - spalten_[0]->handleWidth();
    const int hoehe = height() - zeilen_->handleWidth();
    for (QSplitter* s : spalten_) teilen(s, breite, spalte_);
    teilen(zeilen_, hoehe, zeile_);
    anwendend_ = false;
}

void CSplit::spalteGezogen(QSplitter* quelle) {
    if (anwendend_) return;
    const QList<int> g = quelle->sizes();
    const int summe = g.value(0) + g.value(1);
    if (summe > 0) spalte_ = static_cast<double>(g.value(0)) / summe;
    for (QSplitter* s : spalten_)
        if (s != quelle) s->setSizes(g);
    emit anteileGeaendert(spalte_, zeile_);
}

void CSplit::zeileGezogen() {
    if (anwendend_) return;
    const QList<int> g = zeilen_->sizes();
    const int summe = g.value(0) + g.value(1);
    if (summe > 0) zeile_ = static_cast<double>(g.value(0)) / summe;
    emit anteileGeaendert(spalte_, zeile_);
}

}  // namespace umw::app
