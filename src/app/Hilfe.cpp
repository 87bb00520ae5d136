/*
 * Maps help context numbers to page files and shows them in a separate browser window with back,
 * forward and overview buttons; a missing page file is replaced by an inline message naming the
 * file and the folder.
 */
#include "app/Hilfe.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "script/parser/BefehlsTabelle.h"

namespace umw::app {

QString hilfeSeite(int kontext) {
    // Context 0 up to BEFEHLE_ANZAHL - 1 names the page after that command's word in the table;
    // negative numbers and every other value, HILFE_UEBERSICHT included, fall through to
    // index.html.
    if (kontext >= 0 && kontext < BEFEHLE_ANZAHL)
        return QStringLiteral("befehl-%1.html").arg(QString::fromUtf8(BefehlsTabelle[kontext].wort));
    if (kontext == HILFE_MAUS) return QStringLiteral("maussteuerung.html");
    if (kontext == HILFE_TASTATUR) return QStringLiteral("tastaturbelegung.html");
    return QStringLiteral("index.html");
}

// Qt::Window makes it a window of its own even when it has a parent.
CHilfeFenster::CHilfeFenster(const QString& ordner, QWidget* parent) : QWidget(parent, Qt::Window), ordner_(ordner) {
    setWindowTitle(QStringLiteral("Umlaufrechenwerk – Hilfe"));
    resize(760, 620);
    auto* layout = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    // Relative links inside the pages resolve in the help folder.
    browser_->setSearchPaths({ordner_});
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), this);
    auto* vor = new QPushButton(QStringLiteral("Vorwärts"), this);
    auto* start = new QPushButton(QStringLiteral("Übersicht"), this);
    connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(start, &QPushButton::clicked, this, [this] { zeigen(HILFE_UEBERSICHT); });
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    // Both start disabled because the history is empty until the browser signals otherwise.
    zurueck->setEnabled(false);
    vor->setEnabled(false);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addWidget(start);
    leiste->addStretch();
    layout->addLayout(leiste);
    layout->addWidget(browser_);
}

void CHilfeFenster::zeigen(int kontext) {
    const QString datei = ordner_ + QLatin1Char('/') + hilfeSeite(kontext);
    if (QFileInfo::exists(datei)) {
        browser_->setSource(QUrl::fromLocalFile(datei));
    } else {
        browser_->setHtml(QStringLiteral("<h2>Hilfe nicht gefunden</h2><p>Die Hilfeseite „%1“ fehlt im Ordner „%2“.</p>")
                              .arg(hilfeSeite(kontext).toHtmlEscaped(), ordner_.toHtmlEscaped()));
    }
    // Runs in both cases, so a call also brings an already open window to the front.
    show();
    raise();
    activateWindow();
}

}  // namespace umw::app
