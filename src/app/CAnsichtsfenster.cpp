#include "app/CAnsichtsfenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/Tastenzuordnung.h"
#include "render/Statustexte.h"
#include "render/TiefeBildorte.h"
#include "render/TiefeSterneLader.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/Ansichtsbefehle.h"
#include "view/AnsichtenVerwaltung.h"
#include "view/Auswahl.h"
#include "view/Himmelsort.h"
#include "view/Linienwerkzeug.h"
#include "view/Recorder.h"

namespace umw::app {

namespace {
constexpr int ZIEHEN_MS = 30;
constexpr int ROLLEN_MS = 30;
constexpr int BEWEGUNG_MS = 50;
constexpr int UEBERGANG_MS = 30;
constexpr int SCHWEBEN_MS = 300;
// A release waits this long for the press of an auto-repeat pair, which follows at once; a real
// release ends the hold this much later.
constexpr int LOSLASSEN_MS = 30;
}  // namespace

CAnsichtsfenster::CAnsichtsfenster(int nummer, AnsichtenVerwaltung& ansichten, Zeichner zeichner, QWidget* parent)
    : QWidget(parent), nummer_(nummer), ansichten_(ansichten), zeichner_(std::move(zeichner)) {
    // The frame covers the whole widget: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(100, 100);
    redrawTimer_.setInterval(20);
    connect(&redrawTimer_, &QTimer::timeout, this, &CAnsichtsfenster::redrawTick);
    redrawTimer_.start();

    ziehTimer_.setInterval(ZIEHEN_MS);
    connect(&ziehTimer_, &QTimer::timeout, this, [this] {
        if (doc_) ziehenTakt(eingabe(), maus_.x(), maus_.y(), width(), height());
    });
    rollTimer_.setInterval(ROLLEN_MS);
    connect(&rollTimer_, &QTimer::timeout, this, [this] {
        if (doc_) rollenTakt(eingabe(), maus_.x(), width());
    });
    bewegungTimer_.setInterval(BEWEGUNG_MS);
    connect(&bewegungTimer_, &QTimer::timeout, this, [this] {
        if (doc_) bewegungsTakt(eingabe());
        timerAbgleichen();
    });
    connect(&wertTimer_, &QTimer::timeout, this, [this] {
        if (!doc_ || !haeltTaste()) return;
        wertTakt(eingabe(), gehalten_);
        wertTextZeigen();
    });
    uebergangTimer_.setInterval(UEBERGANG_MS);
    connect(&uebergangTimer_, &QTimer::timeout, this, [this] {
        if (!doc_ || !recorderTakt(ansicht(), *doc_, ansichten_.werte)) uebergangTimer_.stop();
    });
    loslassTimer_.setSingleShot(true);
    loslassTimer_.setInterval(LOSLASSEN_MS);
    connect(&loslassTimer_, &QTimer::timeout, this, [this] {
        if (haeltTaste()) tasteLoslassen();
    });
    schwebeTimer_.setSingleShot(true);
    schwebeTimer_.setInterval(SCHWEBEN_MS);
    connect(&schwebeTimer_, &QTimer::timeout, this, [this] {
        if (!doc_) return;
        schwebeAuswahl(ansichten_, nummer_, *doc_, maus_.x(), maus_.y(), bildorte());
        emit objektGewaehlt(nummer_);
    });
}

CumlaufrechenwerkView& CAnsichtsfenster::ansicht() {
    return *ansichten_.ansicht(nummer_);
}

Eingabe CAnsichtsfenster::eingabe() {
    return {ansicht(), ansichten_, *doc_};
}

void CAnsichtsfenster::neuZeichnenAnfordern() {
    ansicht().neuZeichnenAnfordern();
}

void CAnsichtsfenster::timerAbgleichen() {
    // A running timer keeps its phase.
    const auto laufen = [](QTimer& t, bool an) {
        if (!an)
            t.stop();
        else if (!t.isActive())
            t.start();
    };
    const CumlaufrechenwerkView& v = ansicht();
    laufen(bewegungTimer_, bewegungLaeuft(v));
    laufen(uebergangTimer_, v.uebergangsTaktAn);
}

void CAnsichtsfenster::redrawTick() {
    // Menus, dialogs and script commands start transitions too.
    if (doc_) timerAbgleichen();
    if (!ansichten_.neuZeichnenTakt(nummer_)) return;
    bildVeraltet_ = true;
    update();
}

namespace {

// The widget's rectangle in the pixels the painter paints into (the window's backing store, or a
// grab's picture), when the frame can be drawn straight into them: a 32-bit picture without
// scaling. Else a null picture, and the frame is drawn apart and copied.
QImage eigenePixel(QPainter& p, QSize groesse) {
    QPaintDevice* d = p.paintEngine() != nullptr ? p.paintEngine()->paintDevice() : nullptr;
    if (d == nullptr || d->devType() != QInternal::Image) return {};
    auto* bild = static_cast<QImage*>(d);
    const QTransform t = p.deviceTransform();
    // Opaque pixels are the same words in both formats (0xffRRGGBB): drawn as RGB32, they are
    // what copying the frame would have put there.
    const bool format =
        bild->format() == QImage::Format_RGB32 || bild->format() == QImage::Format_ARGB32_Premultiplied;
    if (!format || bild->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate) return {};
    const int x = static_cast<int>(t.dx()), y = static_cast<int>(t.dy());
    if (x != t.dx() || y != t.dy() || x < 0 || y < 0 || x + groesse.width() > bild->width() ||
        y + groesse.height() > bild->height())
        return {};
    return QImage(bild->scanLine(y) + 4 * static_cast<qsizetype>(x), groesse.width(), groesse.height(),
                  bild->bytesPerLine(), QImage::Format_RGB32);
}

}  // namespace

void CAnsichtsfenster::paintEvent(QPaintEvent* e) {
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    // The frame goes straight into the window's pixels, which then hold no other copy: any
    // repaint draws it anew (they come from the redraw tick, a resize or an uncovering). Only
    // when the whole widget is to be painted and visible, so that no other widget's pixels lie
    // under it.
    if (zeichner_ && e->region() == QRegion(rect())) {
        QImage ziel = eigenePixel(p, size());
        if (!ziel.isNull()) {
            Ansichtsbild b = zeichner_(nummer_, size(), &ziel);
            bild_ = QImage();
            ausgabe_ = std::move(b.ausgabe);
            bildorteAktuell_ = false;
            bildVeraltet_ = false;
            ++bilder_;
            emit bildGezeichnet(nummer_);
            return;
        }
    }
    if (bildVeraltet_ || bild_.size() != size()) {
        if (zeichner_) {
            Ansichtsbild b = zeichner_(nummer_, size(), nullptr);
            bild_ = std::move(b.bild);
            ausgabe_ = std::move(b.ausgabe);
        } else {
            bild_ = QImage();
        }
        bildorteAktuell_ = false;
        bildVeraltet_ = false;
        ++bilder_;
        emit bildGezeichnet(nummer_);
    }
    if (bild_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, bild_);
}

const Bildorte& CAnsichtsfenster::bildorte() {
    // Built only when a pick needs it, so the frame itself costs nothing more.
    if (!bildorteAktuell_) {
        bildorteFuellen(ausgabe_, tiefeSterneLader().sterne(), bildorte_);
        bildorteAktuell_ = true;
    }
    return bildorte_;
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
    // A menu opening keeps this the active view, so its commands act here.
    if (e->reason() == Qt::PopupFocusReason) return;
    ansichten_.fokusVerloren(nummer_);
    // The release of a held key or button goes elsewhere now.
    if (haeltTaste()) tasteLoslassen();
    ziehenAufhoeren();
    rollenAufhoeren();
}

bool CAnsichtsfenster::ziehenAufhoeren() {
    if (!doc_ || !zieht_) return false;
    ziehTimer_.stop();
    zieht_ = false;
    ziehenEnde(eingabe());
    return true;
}

void CAnsichtsfenster::rollenAufhoeren() {
    if (!doc_ || !rollt_) return;
    rollTimer_.stop();
    rollt_ = false;
    rollenEnde(eingabe());
}

CAnsichtsfenster* CAnsichtsfenster::ansichtBei(const QPoint& global) const {
    QWidget* w = window()->childAt(window()->mapFromGlobal(global));
    while (w && !qobject_cast<CAnsichtsfenster*>(w)) w = w->parentWidget();
    return qobject_cast<CAnsichtsfenster*>(w);
}

void CAnsichtsfenster::mousePressEvent(QMouseEvent* e) {
    if (!doc_) return;
    setFocus(Qt::MouseFocusReason);
    maus_ = e->position().toPoint();
    schwebeTimer_.stop();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool strg = e->modifiers() & Qt::ControlModifier;
    const int mx = maus_.x(), my = maus_.y();
    if (e->button() == Qt::LeftButton) {
        if (shift && !strg) {
            zielKlick(eingabe(), mx, my, &bildorte());
        } else if (strg && !shift) {
            flugKlick(eingabe(), mx, my, &bildorte());
        } else if (!shift && !strg && ziehenBeginnen(eingabe())) {
            zieht_ = true;
            ziehTimer_.start();
        }
    } else if (e->button() == Qt::RightButton) {
        if (shift && strg) {
            bahnKlick(eingabe(), bildorte(), mx, my);
        } else if (shift) {
            vornKlick(eingabe());
        } else if (strg) {
            autoBildKlick(eingabe());
        } else if (ansichten_.linienMitRechterMaustaste) {
            linienKlick(eingabe(), bildorte(), mx, my);
        } else {
            rollenBeginnen(eingabe());
            rollt_ = true;
            rollTimer_.start();
        }
    }
    timerAbgleichen();
}

void CAnsichtsfenster::mouseReleaseEvent(QMouseEvent* e) {
    if (!doc_) return;
    maus_ = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        if (!ziehenAufhoeren()) {
            ansicht().knopfLosgelassen = true;
            ansicht().ziehenErlaubt = true;
        }
        // A Shift-drag hands the camera to the view the button is released over.
        if (e->modifiers() & Qt::ShiftModifier) {
            if (CAnsichtsfenster* ziel = ansichtBei(e->globalPosition().toPoint()); ziel && ziel->doc_) {
                kopieLoslassen(ziel->eingabe());
                ziel->timerAbgleichen();
            }
        }
    } else if (e->button() == Qt::RightButton) {
        rollenAufhoeren();
    }
    timerAbgleichen();
}

void CAnsichtsfenster::mouseMoveEvent(QMouseEvent* e) {
    maus_ = e->position().toPoint();
    if (e->buttons() == Qt::NoButton)
        schwebeTimer_.start();
    else
        schwebeTimer_.stop();
    emit himmelsOrt(QString::fromStdString(himmelsOrtText(ansicht(), maus_.x(), maus_.y())));
}

void CAnsichtsfenster::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    schwebeTimer_.stop();
}

void CAnsichtsfenster::wheelEvent(QWheelEvent* e) {
    if (!doc_) return;
    // Some systems turn the wheel with Shift into a horizontal one.
    const QPoint d = e->angleDelta();
    const int delta = d.y() != 0 ? d.y() : d.x();
    if (delta == 0) return;
    mausrad(eingabe(), delta, e->modifiers() & Qt::ShiftModifier, e->modifiers() & Qt::ControlModifier);
    timerAbgleichen();
    e->accept();
}

void CAnsichtsfenster::keyPressEvent(QKeyEvent* e) {
    const Taste t = tasteVon(e->key(), e->modifiers(), e->nativeScanCode(), plattformMitXkbCodes());
    if (!doc_ || t == Taste::Andere) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // Keys act while held on their own timers: the system's repeat adds nothing. A press of the
    // held key right after its release is the repeat's second half, even when the window system
    // did not mark the pair as repeated: the hold goes on.
    if (loslassTimer_.isActive()) {
        loslassTimer_.stop();
        if (t == gehalten_) return;
        tasteLoslassen();  // another key: the release was real
    }
    if (e->isAutoRepeat() || haeltTaste() || ansicht().tasteGehalten) return;
    tasteGedrueckt(eingabe(), t);
    gehalten_ = t;
    if (const int ms = wertTaktMs(t); ms > 0) {
        wertTimer_.start(ms);
        wertTextZeigen();
    }
    timerAbgleichen();
}

void CAnsichtsfenster::keyReleaseEvent(QKeyEvent* e) {
    // Ctrl or Alt pressed meanwhile must not keep the key held.
    const Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Taste t = tasteVon(e->key(), m, e->nativeScanCode(), plattformMitXkbCodes());
    if (!doc_ || t == Taste::Andere) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    if (e->isAutoRepeat() || t != gehalten_) return;
    // Auto-repeat sends release and press as a pair; only a release without its press ends the hold.
    loslassTimer_.start();
}

void CAnsichtsfenster::tasteLoslassen() {
    loslassTimer_.stop();
    wertTimer_.stop();
    if (doc_) tasteLosgelassen(eingabe(), gehalten_);
    if (wertTaktMs(gehalten_) > 0) emit wertText(QString());
    gehalten_ = Taste::Andere;
    if (doc_) timerAbgleichen();
}

void CAnsichtsfenster::wertTextZeigen() {
    const int nr = statusTextVon(gehalten_);
    if (nr < 0 || !doc_) return;
    emit wertText(QString::fromStdString(
        statusText(nr, ansichten_.werte, doc_->zeitSchritt, ansicht().einstellungen.beschleunigung)));
}

}  // namespace umw::app
