/*
 * Starts the graphical program: it stops with a German hint when no display is set, installs
 * German Qt translations and locale, parses the command line and shows the maximised main frame
 * with the given file. Two test modes run in the normal event loop: --messen prints the time from
 * process start to the first image drawn by view 1 and quits, --bildschirmfoto waits the --nach
 * delay, writes a screenshot and exits. In both modes the stored frame state is not loaded and the
 * configuration is not written.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/CMainFrame.h"
#include "app/CAnsichtsfenster.h"
#include "app/Symbole.h"

namespace {

// Without a display Qt would abort with its own English platform message.
bool anzeigeVorhanden() {
    // Any of these set to a non-empty value counts as a display; only the environment is checked,
    // not whether the display can be reached.
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* w = std::getenv(v);
        if (w != nullptr && *w != '\0') return true;
    }
    return false;
}

// Written to stderr before QApplication exists, so it needs no Qt platform; main then returns 2.
void keineAnzeigeMelden() {
    std::fputs(
        "Umlaufrechenwerk: Es ist keine grafische Anzeige vorhanden (DISPLAY ist nicht gesetzt).\n"
        "\n"
        "Das Fenster lässt sich auf einer virtuellen Anzeige starten:\n"
        "  xvfb-run -a -s \"-screen 0 1280x1024x24\" build/bin/umlaufrechenwerk\n"
        "\n"
        "Ohne Fenster rechnet das Befehlszeilenprogramm, zum Beispiel:\n"
        "  build/bin/umlaufrechenwerk-batch simulieren build/bin/Beispiel.umw --bis 86400\n"
        "  build/bin/umlaufrechenwerk-batch --hilfe\n",
        stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Started first so that the --messen figure includes Qt's start-up and loading the file.
    QElapsedTimer startUhr;
    startUhr.start();
    if (!anzeigeVorhanden()) {
        keineAnzeigeMelden();
        return 2;
    }
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Umlaufrechenwerk"));
    QApplication::setApplicationName(QStringLiteral("Umlaufrechenwerk"));
    QApplication::setApplicationVersion(QString::fromLatin1(umw::app::VERSION));
    QApplication::setWindowIcon(umw::app::anwendungsSymbol());

    // Qt's own dialogs and buttons in German.
    QTranslator qtDeutsch;
    // Qt's own translation files come from Qt's installation; when they are missing the dialogs
    // stay in English and the start goes on.
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
    // From here on a default-constructed QLocale formats numbers and dates the German way.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(QStringLiteral("Umlaufrechenwerk – Planetarium und Simulation des Sonnensystems"));
    befehlszeile.addHelpOption();
    befehlszeile.addPositionalArgument(QStringLiteral("datei"),
                                       QStringLiteral("Simulationstext (*.umw) oder übersetzte Simulation (*.umc)"));
    QCommandLineOption messen(QStringLiteral("messen"),
                              QStringLiteral("Zeit vom Start bis zum ersten Bild ausgeben und beenden"));
    QCommandLineOption laufen(QStringLiteral("laufen"), QStringLiteral("Nach dem Laden „Vorwärts“ ausführen"));
    QCommandLineOption foto(QStringLiteral("bildschirmfoto"),
                            QStringLiteral("Nach der Wartezeit ein Bildschirmfoto schreiben und beenden"),
                            QStringLiteral("datei.png"));
    // Defaults to 1000 ms; toInt on text that is not a number gives 0, so the screenshot is taken
    // on the next turn of the event loop.
    QCommandLineOption warten(QStringLiteral("nach"), QStringLiteral("Wartezeit vor dem Bildschirmfoto in ms"),
                              QStringLiteral("ms"), QStringLiteral("1000"));
    befehlszeile.addOptions({messen, laufen, foto, warten});
    befehlszeile.process(anwendung);

    umw::app::CMainFrame::Optionen optionen;
    optionen.programmOrdner = QCoreApplication::applicationDirPath().toStdString();
    // Measurements and screenshots leave the stored settings alone.
    const bool probelauf = befehlszeile.isSet(messen) || befehlszeile.isSet(foto);
    optionen.konfigurationSchreiben = !probelauf;
    optionen.rahmenZustandLaden = !probelauf;
    umw::app::CMainFrame rahmen(optionen);
    // Without a window manager (a virtual display) maximising does nothing: take the screen.
    if (QScreen* schirm = QGuiApplication::primaryScreen()) rahmen.setGeometry(schirm->availableGeometry());
    rahmen.showMaximized();
    rahmen.starten(befehlszeile.positionalArguments());
    // Skipped when the frame's timer already runs after loading, so vorwaerts is not called on a
    // running simulation.
    if (befehlszeile.isSet(laufen) && !rahmen.timerLaeuft()) rahmen.vorwaerts();

    auto* ansicht1 = rahmen.ansicht(1);
    // The lambda's own gemeldet flag lets only the first bildGezeichnet count. The queued
    // connection lets the first paint finish before the time is taken, and quit is posted rather
    // than called so the current events end first. The captured locals of main live until exec
    // returns.
    QObject::connect(
        ansicht1, &umw::app::CAnsichtsfenster::bildGezeichnet, &rahmen,
        [&, gemeldet = false](int) mutable {
            if (gemeldet) return;
            gemeldet = true;
            if (befehlszeile.isSet(messen)) {
                std::printf("Start bis zum ersten Bild: %lld ms\n", static_cast<long long>(startUhr.elapsed()));
                std::fflush(stdout);
                QTimer::singleShot(0, &anwendung, &QApplication::quit);
            }
        },
        Qt::QueuedConnection);
    if (befehlszeile.isSet(foto)) {
        const QString datei = befehlszeile.value(foto);
        // rahmen is captured by reference and lives until exec returns; datei is copied.
        QTimer::singleShot(befehlszeile.value(warten).toInt(), &rahmen, [&rahmen, datei] {
            QScreen* schirm = rahmen.screen();
            // On X11 the whole screen (window id 0) is grabbed, so decorations and other windows
            // show too; elsewhere, or without a screen, only the frame's widgets are rendered.
            const QPixmap bild = QGuiApplication::platformName() == QLatin1String("xcb") && schirm != nullptr
                                     ? schirm->grabWindow(0)
                                     : rahmen.grab();
            if (!bild.save(datei)) std::fprintf(stderr, "Bildschirmfoto „%s“ ließ sich nicht schreiben\n", qPrintable(datei));
            QApplication::exit(bild.isNull() ? 1 : 0);
        });
    }
    return QApplication::exec();
}
