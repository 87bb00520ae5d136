#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace umw::app {

inline constexpr int HILFE_MAUS = 200;
inline constexpr int HILFE_TASTATUR = 201;
inline constexpr int HILFE_UEBERSICHT = 202;

// File of the help page with a context number: 0..54 the script command of that slot,
// 200 mouse, 201 keyboard, anything else the overview.
QString hilfeSeite(int kontext);

// The help window: the pages from the "Hilfe" folder beside the program.
class CHilfeFenster : public QWidget {
    Q_OBJECT
public:
    CHilfeFenster(const QString& ordner, QWidget* parent = nullptr);
    void zeigen(int kontext);
    QTextBrowser* browser() const { return browser_; }

private:
    QString ordner_;
    QTextBrowser* browser_;
};

}  // namespace umw::app
