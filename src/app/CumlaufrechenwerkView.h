#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace umw::app {

// One of the four views: shows the frame the renderer draws for it. The 20 ms redraw tick
// repaints only when a redraw was asked for, so a standing simulation costs nothing.
class CumlaufrechenwerkView : public QWidget {
    Q_OBJECT
public:
    using Zeichner = std::function<QImage(int nummer, QSize groesse)>;

    CumlaufrechenwerkView(int nummer, Zeichner zeichner, QWidget* parent = nullptr);

    int nummer() const { return nummer_; }
    void neuZeichnenAnfordern() { neuZeichnen_ = true; }
    bool neuZeichnenGewuenscht() const { return neuZeichnen_; }
    int gezeichneteBilder() const { return bilder_; }
    const QImage& letztesBild() const { return bild_; }

signals:
    void fokusGeaendert(int nummer, bool erhalten);
    void bildGezeichnet(int nummer);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void redrawTick();

    int nummer_;
    Zeichner zeichner_;
    QTimer redrawTimer_;
    QImage bild_;
    bool neuZeichnen_ = true;
    bool bildVeraltet_ = true;
    int bilder_ = 0;
};

}  // namespace umw::app
