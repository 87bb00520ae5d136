/*
 * Caches the renderer's frame and repaints from that cache. Requests and focus changes only set a
 * flag, the timer turns that flag into a single update(), and paintEvent calls the Zeichner only
 * when the frame is stale or the size has changed.
 */
#include "app/CumlaufrechenwerkView.h"

#include <QPainter>

namespace umw::app {

CumlaufrechenwerkView::CumlaufrechenwerkView(int nummer, Zeichner zeichner, QWidget* parent)
    : QWidget(parent), nummer_(nummer), zeichner_(std::move(zeichner)) {
    // The frame covers the whole widget: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 100);
    redrawTimer_.setInterval(20);
    connect(&redrawTimer_, &QTimer::timeout, this, &CumlaufrechenwerkView::redrawTick);
    redrawTimer_.start();
}

void CumlaufrechenwerkView::redrawTick() {
    if (!neuZeichnen_) return;
    neuZeichnen_ = false;
    bildVeraltet_ = true;
    update();
}

void CumlaufrechenwerkView::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    if (bildVeraltet_ || bild_.size() != size()) {
        // With no Zeichner the image stays null, and the view is filled black.
        bild_ = zeichner_ ? zeichner_(nummer_, size()) : QImage();
        bildVeraltet_ = false;
        // Counts frames actually rendered, not paint events.
        ++bilder_;
        emit bildGezeichnet(nummer_);
    }
    QPainter p(this);
    if (bild_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, bild_);
}

void CumlaufrechenwerkView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    bildVeraltet_ = true;
}

void CumlaufrechenwerkView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Set so that the focus change is drawn on the next tick.
    neuZeichnen_ = true;
    emit fokusGeaendert(nummer_, true);
}

void CumlaufrechenwerkView::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    neuZeichnen_ = true;
    emit fokusGeaendert(nummer_, false);
}

}  // namespace umw::app
