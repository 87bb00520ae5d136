#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "script/parser/CError.h"

class QListWidget;
class QTabWidget;

namespace umw::app {

// The listing's lines for a font of fixed width: the tab-separated cells of the table rows
// (two tabs or more) padded to their column's widest cell plus two blanks; the single tab of
// a label and its value becomes a blank.
QStringList spaltenAusrichten(const std::vector<std::string>& zeilen);

// The output pane: tab "Fehler" with the translator's lines (an error line keeps its record),
// tab "Ephemeriden" with the coordinate listing.
class COutputWnd : public QWidget {
    Q_OBJECT
public:
    explicit COutputWnd(QWidget* parent = nullptr);

    void fehlerLoeschen();
    void fehlerHinzufuegen(const std::string& text, std::optional<CError> fehler);
    // Refilled only while the tab is shown; the tab's selection refills it at once.
    void koordinatenSetzen(const std::vector<std::string>& zeilen);
    bool koordinatenSichtbar() const;
    void koordinatenZeigen();

    QListWidget* fehlerListe() const { return fehlerListe_; }
    QListWidget* koordinatenListe() const { return koordinatenListe_; }
    QTabWidget* register_() const { return register__; }
    // The record of a line of the error list, if it has one.
    const std::optional<CError>* fehlerVonZeile(int zeile) const;

    // "Kopieren": the selected lines, all when none is selected.
    void kopieren(QListWidget* liste);
    void loeschen(QListWidget* liste);

signals:
    void zeileDoppelklick(std::optional<CError> fehler);
    void koordinatenAngefordert();
    // "Als CSV speichern..." of the tab "Ephemeriden".
    void csvSpeichernAngefordert();
    void ausblenden();

private:
    void kontextmenue(QListWidget* liste, const QPoint& pos);

    QTabWidget* register__;
    QListWidget* fehlerListe_;
    QListWidget* koordinatenListe_;
    std::vector<std::optional<CError>> fehler_;
};

}  // namespace umw::app
