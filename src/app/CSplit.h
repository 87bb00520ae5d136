#pragma once

#include <QWidget>
#include <array>

class QSplitter;

namespace umw::app {

// Column share and row share of the 2 x 2 view splitter for the layouts 1-9.
struct Anteile {
    double spalte;
    double zeile;
};
// Layout 1..9; any other number gives layout 1.
Anteile anteile(int layout);
// Layout for a number of shown views (1..4).
int layoutFuerAnzahl(int anzahl);

// The 2 x 2 splitter of the four views: column 0 takes the column share of the width, row 0 the
// row share of the height, also after the window is resized; dragging a bar sets new shares.
class CSplit : public QWidget {
    Q_OBJECT
public:
    explicit CSplit(QWidget* parent = nullptr);

    // Puts the four views in: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    void ansichtenSetzen(const std::array<QWidget*, 4>& ansichten);
    void anteileSetzen(double spalte, double zeile);
    double spaltenAnteil() const { return spalte_; }
    double zeilenAnteil() const { return zeile_; }
    // A view that has room on the screen.
    bool sichtbar(int nummer) const;

signals:
    void anteileGeaendert(double spalte, double zeile);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void anwenden();
    void spalteGezogen(QSplitter* quelle);
    void zeileGezogen();

    QSplitter* zeilen_;
    std::array<QSplitter*, 2> spalten_;
    std::array<QWidget*, 4> ansichten_{};
    double spalte_ = 1.0;
    double zeile_ = 1.0;
    bool anwendend_ = false;
};

}  // namespace umw::app
