#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "render/AnsichtZeichnen.h"

namespace umw {
class AnsichtenVerwaltung;
}

namespace umw::app {

// The widget of one of the four views: shows the frame the renderer draws for its view state.
// The 20 ms redraw tick repaints only when a redraw was asked for, so a standing simulation costs
// nothing.
class CAnsichtsfenster : public QWidget {
    Q_OBJECT
public:
    using Zeichner = std::function<Ansichtsbild(int nummer, QSize groesse)>;

    CAnsichtsfenster(int nummer, AnsichtenVerwaltung& ansichten, Zeichner zeichner, QWidget* parent = nullptr);

    int nummer() const { return nummer_; }
    void neuZeichnenAnfordern();
    int gezeichneteBilder() const { return bilder_; }
    const QImage& letztesBild() const { return bild_; }
    // Where the objects landed in the last frame (picking), and the picked object's data.
    const BildAusgabe& letzteAusgabe() const { return ausgabe_; }

signals:
    void bildGezeichnet(int nummer);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void redrawTick();

    int nummer_;
    AnsichtenVerwaltung& ansichten_;
    Zeichner zeichner_;
    QTimer redrawTimer_;
    QImage bild_;
    BildAusgabe ausgabe_;
    bool bildVeraltet_ = true;
    int bilder_ = 0;
};

}  // namespace umw::app
