#include "app/CAnsichtsfenster.h"

#include <QPainter>

#include "view/AnsichtenVerwaltung.h"

namespace umw::app {

CAnsichtsfenster::CAnsichtsfenster(int nummer, AnsichtenVerwaltung& ansichten, Zeichner zeichner, QWidget* parent)
    : QWidget(parent), nummer_(nummer), ansichten_(ansichten), zeichner_(std::move(zeichner)) {
    // The frame covers the whole widget: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 100);
    redrawTimer_.setInterval(20);
    connect(&redrawTimer_, &QTimer::timeout, this, &CAnsichtsfenster::redrawTick);
    redrawTimer_.start();
}

void CAnsichtsfenster::neuZeichnenAnfordern() {
    ansichten_.ansicht(nummer_)->neuZeichnenAnfordern();
}

void CAnsichtsfenster::redrawTick() {
    if (!ansichten_.neuZeichnenTakt(nummer_)) return;
    bildVeraltet_ = true;
    update();
}

void CAnsichtsfenster::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    if (bildVeraltet_ || bild_.size() != size()) {
        if (zeichner_) {
            Ansichtsbild b = zeichner_(nummer_, size());
            bild_ = std::move(b.bild);
            ausgabe_ = std::move(b.ausgabe);
        } else {
            bild_ = QImage();
        }
        bildVeraltet_ = false;
        ++bilder_;
        emit bildGezeichnet(nummer_);
    }
    QPainter p(this);
    if (bild_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, bild_);
}

void CAnsichtsfenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    bildVeraltet_ = true;
}

void CAnsichtsfenster::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    ansichten_.fokusErhalten(nummer_);
}

void CAnsichtsfenster::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    ansichten_.fokusVerloren(nummer_);
}

}  // namespace umw::app
