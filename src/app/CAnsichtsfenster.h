#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "render/AnsichtZeichnen.h"
#include "view/Bildorte.h"
#include "view/Navigation.h"

namespace umw {
class AnsichtenVerwaltung;
class CumlaufrechenwerkDoc;
}

namespace umw::app {

// The widget of one of the four views: shows the frame the renderer draws for its view state and
// turns mouse, wheel and keys into the view's input operations, running the timers they ask for.
// The 20 ms redraw tick repaints only when a redraw was asked for, so a standing simulation costs
// nothing.
class CAnsichtsfenster : public QWidget {
    Q_OBJECT
public:
    // ziel: the widget's own pixels to draw into, or nullptr for a new picture.
    using Zeichner = std::function<Ansichtsbild(int nummer, QSize groesse, QImage* ziel)>;

    CAnsichtsfenster(int nummer, AnsichtenVerwaltung& ansichten, Zeichner zeichner, QWidget* parent = nullptr);

    // Input acts on this document; without one the view only shows frames.
    void dokumentSetzen(CumlaufrechenwerkDoc* doc) { doc_ = doc; }

    int nummer() const { return nummer_; }
    void neuZeichnenAnfordern();
    int gezeichneteBilder() const { return bilder_; }
    // The last frame when it was drawn apart from the window's pixels (else empty).
    const QImage& letztesBild() const { return bild_; }
    // Where the objects landed in the last frame (picking), and the picked object's data.
    const BildAusgabe& letzteAusgabe() const { return ausgabe_; }
    // Starts the transition tick when an operation from outside (menu, dialog, script) began one.
    void timerAbgleichen();

signals:
    void bildGezeichnet(int nummer);
    // The value a held letter key changes, for the status bar; empty when the key is released.
    void wertText(const QString& text);
    // The sky position under the mouse.
    void himmelsOrt(const QString& text);
    // The hover pick found an object (nullptr: none).
    void objektGewaehlt(int nummer);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void redrawTick();
    Eingabe eingabe();
    CumlaufrechenwerkView& ansicht();
    const Bildorte& bildorte();
    void tasteLoslassen();
    bool haeltTaste() const { return gehalten_ != Taste::Andere; }
    // End a held button's drag or roll; ziehenAufhoeren is false when no drag ran.
    bool ziehenAufhoeren();
    void rollenAufhoeren();
    void wertTextZeigen();
    // The view under a point in global coordinates (a drag may end over another view).
    CAnsichtsfenster* ansichtBei(const QPoint& global) const;

    int nummer_;
    AnsichtenVerwaltung& ansichten_;
    CumlaufrechenwerkDoc* doc_ = nullptr;
    Zeichner zeichner_;
    QTimer redrawTimer_;
    QTimer ziehTimer_;       // 30 ms: left button held, turn toward the mouse
    QTimer rollTimer_;       // 30 ms: right button held, roll
    QTimer bewegungTimer_;   // 50 ms: keypad movement and zoom
    QTimer wertTimer_;       // 200 or 250 ms: a letter key held
    QTimer uebergangTimer_;  // 30 ms: smooth transition
    QTimer schwebeTimer_;    // 300 ms once: the mouse rests
    QTimer loslassTimer_;    // once: a release of the held key not followed by its repeat press
    QImage bild_;
    BildAusgabe ausgabe_;
    Bildorte bildorte_;
    bool bildorteAktuell_ = false;
    bool bildVeraltet_ = true;
    int bilder_ = 0;
    QPoint maus_;
    Taste gehalten_ = Taste::Andere;  // the view key held down, Andere: none
    bool zieht_ = false;
    bool rollt_ = false;
};

}  // namespace umw::app
