#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "sim/Eigenschaften.h"

class QAction;
class QLabel;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace umw::app {

// The properties pane: a toolbar, a two-column grid of the picked object's values in groups and
// a description of the current row. Values that change while time runs are rewritten in their
// cells; the grid is built anew only for another kind of object, so it neither flickers nor
// loses the row the user looks at.
class CPropertiesWnd : public QWidget {
    Q_OBJECT
public:
    explicit CPropertiesWnd(QWidget* parent = nullptr);

    void zeigen(const std::vector<Eigenschaft>& eigenschaften);
    void leeren();
    const std::vector<Eigenschaft>& gezeigt() const { return gezeigt_; }

    void alleAufklappen();
    void alphabetischSetzen(bool an);
    bool alphabetisch() const { return alphabetisch_; }
    // "Kopieren": every value as CSV lines (group, property, value) on the clipboard.
    void kopieren();
    // The values for "Kopieren" (the program gives them at full precision); without it, the shown ones.
    std::function<std::vector<Eigenschaft>()> kopierWerte;

    // How often the grid was built from scratch.
    int aufbauten() const { return aufbauten_; }
    QTreeWidget* raster() const { return raster_; }
    QLabel* beschreibung() const { return beschreibung_; }
    QToolBar* leiste() const { return leiste_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void aufbauen();
    void beschreibungZeigen(QTreeWidgetItem* item);

    QToolBar* leiste_;
    QAction* alphabetischAktion_;
    QTreeWidget* raster_;
    QLabel* beschreibung_;
    std::vector<Eigenschaft> gezeigt_;
    std::vector<QTreeWidgetItem*> zellen_;  // the item of each shown property
    bool alphabetisch_ = false;
    bool spalteGezogen_ = false;  // the user set the name column's width
    bool spalteSetzen_ = false;
    int aufbauten_ = 0;
};

}  // namespace umw::app
