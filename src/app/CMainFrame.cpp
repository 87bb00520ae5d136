/*
 * Ties a document, a view-state manager and a script translator to a main window that holds four
 * view widgets in a splitter, plus editor, properties and output docks. Menus and the toolbar are
 * built from the command table `befehle()`. Each entry becomes a QAction that runs through
 * `befehlAusfuehren`. A 250 ms state timer re-evaluates enabled and checked states, collects
 * drawing and computation errors, and starts the deep-star loader once the first frame is up.
 * Construction creates document, views and translator before the widgets that call into them, and
 * destruction detaches them in reverse. Night mode swaps palette, menu bar and full screen while
 * the chosen look is kept for later.
 */
#include "app/CMainFrame.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTextDocument>
#include <QSettings>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Ansichtbild.h"
#include "app/Ansichtsstatus.h"
#include "app/Befehle.h"
#include "app/COutputWnd.h"
#include "app/CRichEditViewInPane.h"
#include "app/CSplit.h"
#include "app/CAnsichtsfenster.h"
#include "app/CsvSpeichern.h"
#include "app/Darstellung.h"
#include "app/Dialoge.h"
#include "app/Hilfe.h"
#include "app/Symbole.h"
#include "render/TiefeSterneLader.h"
#include "render/opengl/TexturZeichner.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "view/AnsichtenVerwaltung.h"
#include "sim/DokumentListe.h"

namespace umw::app {

namespace {

// The returned title is also the key under which `menues_` stores the menu. Values without a case
// give an empty title.
QString menueTitel(Menue m) {
    switch (m) {
        case Menue::Datei: return QStringLiteral("&Datei");
        case Menue::Bearbeiten: return QStringLiteral("&Bearbeiten");
        case Menue::Ansicht: return QStringLiteral("&Ansicht");
        case Menue::Anwendungsdarstellung: return QStringLiteral("&Anwendungsdarstellung");
        case Menue::Office2007: return QStringLiteral("Office 200&7");
        case Menue::Navigation: return QStringLiteral("Navigation");
        case Menue::Kamerarecorder: return QStringLiteral("Kamerarecorder");
        case Menue::Planeten: return QStringLiteral("Planeten");
        case Menue::Einstellungen: return QStringLiteral("Einstellungen");
        case Menue::Fenster: return QStringLiteral("&Fenster");
        case Menue::Hilfe: return QStringLiteral("&Hilfe");
        default: return {};
    }
}

// Turns a menu text into a tooltip by removing mnemonic ampersands, dropping a trailing "..." and
// trimming. For example, "&Öffnen..." becomes "Öffnen".
QString ohneMarken(const char* text) {
    QString t = QString::fromUtf8(text);
    t.remove(QLatin1Char('&'));
    if (t.endsWith(QLatin1String("..."))) t.chop(3);
    return t.trimmed();
}

}  // namespace

// `optionen` is moved into the member first, so later lines read `optionen_` and never the
// moved-from parameter.
CMainFrame::CMainFrame(Optionen optionen) : optionen_(std::move(optionen)) {
    app_.programmOrdner = optionen_.programmOrdner;
    app_.dateien.vorschlag = STARTSKRIPT;
    // The document must exist before the translator, which is built on it. The translator then
    // gets the view states and program folder, and the document gets a back pointer to the
    // translator, which the destructor clears again.
    doc_ = std::make_unique<CumlaufrechenwerkDoc>();
    ansichten_ = std::make_unique<AnsichtenVerwaltung>();
    uebersetzer_ = std::make_unique<SkriptUebersetzer>(*doc_);
    uebersetzer_->ansichtenSetzen(*ansichten_);
    uebersetzer_->programmOrdnerSetzen(app_.programmOrdner);
    doc_->uebersetzerSetzen(uebersetzer_.get());

    // "[*]" is where Qt shows the modified mark, driven by `setWindowModified`.
    setWindowTitle(QStringLiteral("Umlaufrechenwerk[*]"));
    setWindowIcon(anwendungsSymbol());
    setObjectName(QStringLiteral("CMainFrame"));
    // Dropped files arrive in `dragEnterEvent` and `dropEvent`, which open them by type.
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    // The three dialog seams default to real dialogs and can be replaced after construction.
    // `frage` preselects Yes, and `aenderungenSichern` treats any answer but Yes or No as a
    // cancel.
    dateiWahl = [this](const DateiDialog& d) { return dateiWaehlen(d); };
    frage = [this](const QString& text) {
        return QMessageBox::question(this, QStringLiteral("Umlaufrechenwerk"), text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
    meldung = [this](QMessageBox::Icon icon, const QString& titel, const QString& text) {
        QMessageBox box(icon, titel, text, QMessageBox::Ok, this);
        box.exec();
    };

    // The four views in the splitter; the frame is only asked for when a view repaints.
    split_ = new CSplit(this);
    // Collects the four widgets in order so the splitter receives them in one call.
    std::array<QWidget*, 4> w{};
    for (int i = 0; i < 4; ++i) {
        // Each view gets its number 1 to 4. Its paint callback draws from the document and view
        // states into `ziel`, and the result says whether another frame is wanted.
        fenster_[i] = new CAnsichtsfenster(
            i + 1, *ansichten_,
            [this](int n, QSize g, QImage* ziel) {
                Ansichtsbild b = ansichtsbildZeichnen(*doc_, *ansichten_, n, g, ziel);
                // The automatic view approaches its goal frame by frame, also while time stands still.
                if (b.weiteresBild && !doc_->laeuft)
                    QTimer::singleShot(100, this, [this, n] { fenster_[n - 1]->neuZeichnenAnfordern(); });
                return b;
            },
            split_);
        w[i] = fenster_[i];
    }
    // The splitter takes ownership of its children; the splitter itself becomes the central
    // widget.
    split_->ansichtenSetzen(w);
    setCentralWidget(split_);

    // Panes must exist before the menus, because `menuesErstellen` puts their toggle actions into
    // the bars submenu.
    panesErstellen();
    menuesErstellen();
    statusBar()->showMessage(QStringLiteral("Bereit"));
    // The shown date and time, always in sight: before the sky position under the mouse.
    zeitAnzeige_ = new QLabel(this);
    zeitAnzeige_->setObjectName(QStringLiteral("Zeitanzeige"));
    zeitAnzeige_->setToolTip(QStringLiteral("Gezeigte Zeit der Simulation"));
    // A permanent widget is not covered by temporary status messages such as those from
    // `statusMeldung`.
    statusBar()->addPermanentWidget(zeitAnzeige_);
    ansichtenVerbinden(*this);
    uebersetzerVerbinden();

    // Each simulation timer tick advances the run through `simulationsTick`.
    connect(&simTimer_, &QTimer::timeout, this, &CMainFrame::simulationsTick);
    zustandsTimer_.setInterval(250);
    // Every 250 ms the command table is re-evaluated, so enabled and checked states follow changes
    // made outside `befehlAusfuehren`.
    connect(&zustandsTimer_, &QTimer::timeout, this, &CMainFrame::befehleAktualisieren);
    // Failures that arise while drawing or computing are shown once, in the output window and the status bar.
    connect(&zustandsTimer_, &QTimer::timeout, this, [this, letzter = std::string()]() mutable {
        // Texture messages are taken out of the drawer on each tick, so each one is reported only
        // once.
        std::vector<std::string> meldungen = texturZeichner().meldungenAbholen();
        const std::string rechnung = doc_->rechenFehler();
        if (!rechnung.empty() && rechnung != letzter) meldungen.push_back(rechnung);
        letzter = rechnung;
        // The deep stars: read in the background once the first frame is up, drawn when there.
        if (ersteBildGezeichnet_ && ansichten_->werte.tiefeSterne) tiefeSterneLader().starten(app_.programmOrdner);
        // When the loader hands over a finished load, an empty text means the stars are ready and
        // the views are redrawn. Any other text is reported like the errors above.
        if (std::string m; tiefeSterneLader().fertigAbholen(m)) {
            if (m.empty())
                ansichtenAktualisieren();
            else
                meldungen.push_back(m);
        }
        // Each message goes to the output window without a source position and to the status bar
        // for 5 seconds.
        for (const std::string& m : meldungen) {
            ausgabe_->fehlerHinzufuegen(m, std::nullopt);
            statusMeldung(QString::fromStdString(m));
        }
    });
    zustandsTimer_.start();
    // Only the first frame of view 1 counts, and the flag makes this run once. The queued
    // connection lets the paint finish before the loader is started.
    connect(fenster_[0], &CAnsichtsfenster::bildGezeichnet, this, [this] {
        if (ersteBildGezeichnet_) return;
        ersteBildGezeichnet_ = true;
        if (ansichten_->werte.tiefeSterne) tiefeSterneLader().starten(app_.programmOrdner);
    }, Qt::QueuedConnection);

    QSettings einstellungen;
    // Without a stored look, 210 is used. `darstellungSetzen` also replaces unknown stored ids
    // with 210.
    darstellungSetzen(einstellungen.value(QStringLiteral("ApplicationLook"), 210).toInt());
    // `restoreState` matches docks and the toolbar by the object names set in `panesErstellen` and
    // `menuesErstellen`, so it has to come after both.
    if (optionen_.rahmenZustandLaden) {
        restoreGeometry(einstellungen.value(QStringLiteral("Fenster/Geometrie")).toByteArray());
        restoreState(einstellungen.value(QStringLiteral("Fenster/Zustand")).toByteArray());
    }
    // Layout 1 is only the first state; `starten` later picks the layout from the configured view
    // count.
    layoutSetzen(1);
    befehleAktualisieren();
}

// Stopping the timer first keeps a tick from reaching the document while it is being shut down.
CMainFrame::~CMainFrame() {
    simTimer_.stop();
    // The thread must end before the translator the document calls back into.
    doc_->laufBeenden();
    // Clearing the back pointer keeps the document from calling the translator, which is destroyed
    // with the members.
    doc_->uebersetzerSetzen(nullptr);
    // Waits for a deep-star load that may still be running in the background.
    tiefeSterneLader().warten();
    // The views use the document and the view states: they go first, not with the base class.
    delete takeCentralWidget();
    // The view widgets were deleted with the central widget, so the array is cleared and
    // `ansicht()` then returns null.
    std::fill(std::begin(fenster_), std::end(fenster_), nullptr);
}

// The object names are the keys `saveState` and `restoreState` use, so renaming them loses the
// stored dock layout.
void CMainFrame::panesErstellen() {
    editorPane_ = new QDockWidget(QStringLiteral("Simulationstext"), this);
    editorPane_->setObjectName(QStringLiteral("Pane148"));
    editor_ = new CRichEditViewInPane(editorPane_);
    editorPane_->setWidget(editor_);
    addDockWidget(Qt::LeftDockWidgetArea, editorPane_);

    eigenschaftenPane_ = new QDockWidget(QStringLiteral("Eigenschaften"), this);
    eigenschaftenPane_->setObjectName(QStringLiteral("Pane150"));
    eigenschaftenPane_->setWidget(eigenschaftenFensterErstellen(*this, eigenschaftenPane_));
    addDockWidget(Qt::RightDockWidgetArea, eigenschaftenPane_);

    ausgabePane_ = new QDockWidget(QStringLiteral("Ausgabe"), this);
    ausgabePane_->setObjectName(QStringLiteral("Pane149"));
    ausgabe_ = new COutputWnd(ausgabePane_);
    ausgabePane_->setWidget(ausgabe_);
    addDockWidget(Qt::BottomDockWidgetArea, ausgabePane_);

    // These are starting sizes only; `starten` resizes the docks relative to the window once it
    // has its real size.
    resizeDocks({editorPane_, eigenschaftenPane_}, {420, 220}, Qt::Horizontal);
    resizeDocks({ausgabePane_}, {160}, Qt::Vertical);

    connect(ausgabe_, &COutputWnd::ausblenden, ausgabePane_, &QDockWidget::hide);
    // A double-click recolours the text, jumps to the error when the line carries one, and brings
    // the editor pane forward with the focus.
    connect(ausgabe_, &COutputWnd::zeileDoppelklick, this, [this](std::optional<CError> f) {
        editor_->SyntaxFaerben();
        if (f) editor_->fehlerZeigen(*f);
        editorPane_->show();
        editor_->setFocus();
    });
    // Coordinates are computed only when the output window asks, from the document as it is at
    // that moment.
    connect(ausgabe_, &COutputWnd::koordinatenAngefordert, this,
            [this] { ausgabe_->koordinatenSetzen(dokumentKoordinatenListe(*doc_)); });
    connect(ausgabe_, &COutputWnd::csvSpeichernAngefordert, this, [this] { ephemeridenAlsCsvSpeichern(*this); });
    connect(editor_, &CRichEditViewInPane::hilfeAngefordert, this, &CMainFrame::hilfeZeigen);
    // The editor's modified flag drives the "*" in the title through the "[*]" placeholder.
    connect(editor_->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    // With continuous display on, each pause in typing retranslates the script.
    connect(editor_, &CRichEditViewInPane::editPause, this, [this] {
        if (app_.simulationStaendigAnzeigen()) compilieren();
    });
    // A long script is translated once it is in the editor completely, unless that has happened.
    connect(
        editor_, &CRichEditViewInPane::geladen, this,
        [this] {
            // Translation is skipped when the text was already translated (for example by
            // `skriptTextLaden`), while it is still loading, or when continuous display is off. A
            // long text loaded by `skriptTextLaden` is not translated there because `laedt()` is
            // true, so it is translated here once `geladen` arrives.
            if (doc_->uebersetzt || editor_->laedt() || !app_.simulationStaendigAnzeigen()) return;
            int autoStart = 0;
            const bool ok = uebersetzer_->neuUebersetzen(autoStart);
            nachUebersetzung(ok, autoStart, true);
        },
        Qt::QueuedConnection);
}

void CMainFrame::menuesErstellen() {
    QMenuBar* leiste = menuBar();
    // Menus are created once per title and then looked up. Anwendungsdarstellung and Navigation go
    // under Ansicht, Office 2007 under Anwendungsdarstellung, and all others on the bar. The
    // parent menu must already be in `menues_`.
    const auto hauptmenue = [&](Menue m) -> QMenu* {
        const QString t = menueTitel(m);
        auto it = menues_.find(t);
        if (it != menues_.end()) return it->second;
        QMenu* menu = nullptr;
        if (m == Menue::Anwendungsdarstellung || m == Menue::Navigation)
            menu = menues_[menueTitel(Menue::Ansicht)]->addMenu(t);
        else if (m == Menue::Office2007)
            menu = menues_[menueTitel(Menue::Anwendungsdarstellung)]->addMenu(t);
        else
            menu = leiste->addMenu(t);
        menues_[t] = menu;
        return menu;
    };
    // Creating the top-level menus first fixes their order on the bar, whatever order the table
    // lists commands in.
    for (Menue m : {Menue::Datei, Menue::Bearbeiten, Menue::Ansicht, Menue::Kamerarecorder, Menue::Planeten,
                    Menue::Einstellungen, Menue::Fenster, Menue::Hilfe})
        hauptmenue(m);

    // Commands of kind Auswahl share one action group, so at most one of them is checked at a
    // time.
    auto* looks = new QActionGroup(this);
    for (const Befehl& b : befehle()) {
        // Entries without a menu and with id 0 are skipped. In a real menu, id 0 stands for a
        // separator.
        if (b.menue == Menue::Keines || b.menue == Menue::Symbolleiste) {
            if (b.id == 0) continue;
        }
        // Commands without a menu still get an action, so the toolbar and window shortcuts can
        // reach them through `aktion()`.
        QMenu* menu = (b.menue == Menue::Keines || b.menue == Menue::Symbolleiste) ? nullptr : hauptmenue(b.menue);
        if (b.id == 0) {
            if (menu) menu->addSeparator();
            continue;
        }
        if (b.id == 59392) {
            // The framework's list of bars and panes.
            QMenu* balken = menu->addMenu(QString::fromUtf8(b.text));
            balken->addAction(editorPane_->toggleViewAction());
            balken->addAction(ausgabePane_->toggleViewAction());
            balken->addAction(eigenschaftenPane_->toggleViewAction());
            menues_[QStringLiteral("Symbolleisten")] = balken;
            continue;
        }
        // This entry becomes a submenu that is refilled from the settings each time it is about to
        // show.
        if (b.id == 57616) {
            zuletztMenue_ = menu->addMenu(QString::fromUtf8(b.text));
            connect(zuletztMenue_, &QMenu::aboutToShow, this, &CMainFrame::zuletztMenueFuellen);
            continue;
        }
        // The action carries its command id as data and in its object name, so it can be found by
        // either.
        auto* a = new QAction(symbol(b.symbol), QString::fromUtf8(b.text), this);
        a->setData(b.id);
        a->setObjectName(QStringLiteral("Befehl%1").arg(b.id));
        // Several shortcuts are separated by ';'. For example, "Ctrl+S;F2" gives two sequences,
        // and an empty text gives none.
        QList<QKeySequence> kuerzel;
        for (const QString& k : QString::fromUtf8(b.kuerzel).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            kuerzel << QKeySequence(k, QKeySequence::PortableText);
        a->setShortcuts(kuerzel);
        a->setStatusTip(QString::fromUtf8(b.hinweis));
        // "Stop" also resets the run, which its name alone does not say.
        a->setToolTip(b.id == 32815 ? QStringLiteral("Stop: %1").arg(a->statusTip()) : ohneMarken(b.text));
        // An action is checkable only when the table gives a function for its check mark.
        a->setCheckable(b.markiert != nullptr);
        if (b.art == Art::Auswahl) looks->addAction(a);
        const int id = b.id;
        // The id is captured by value. Running through `befehlAusfuehren` makes the `aktiv` check
        // and the state refresh apply to menu, toolbar and shortcut alike.
        connect(a, &QAction::triggered, this, [this, id] { befehlAusfuehren(id); });
        if (menu) menu->addAction(a);
        // Shortcuts belong to the window as well: a hidden menu bar (night mode) takes its menus'
        // shortcuts with it, and toolbar-only commands have no menu at all.
        addAction(a);
        // A repeated id replaces the earlier entry in `aktionen_`.
        aktionen_[id] = a;
    }

    // Esc leaves night mode, as it leaves full screen elsewhere; only then, so the editor keeps its Esc.
    nachtEnde_ = new QAction(QStringLiteral("Nachtmodus beenden"), this);
    nachtEnde_->setShortcut(QKeySequence(Qt::Key_Escape));
    // The action stays disabled until night mode turns on, so outside night mode Esc reaches the
    // focused widget.
    nachtEnde_->setEnabled(false);
    connect(nachtEnde_, &QAction::triggered, this, [this] {
        // Leaves night mode through command 32778 of the table, so its checks and the state
        // refresh apply.
        if (nachtmodus_) befehlAusfuehren(32778);
    });
    addAction(nachtEnde_);

    symbolleiste_ = addToolBar(QStringLiteral("Standard"));
    symbolleiste_->setObjectName(QStringLiteral("Symbolleiste124"));
    symbolleiste_->setIconSize(QSize(24, 24));
    symbolleiste_->setMovable(false);
    // In the toolbar list, 0 adds a separator, and ids without an action are left out.
    for (int id : symbolleiste()) {
        if (id == 0)
            symbolleiste_->addSeparator();
        else if (QAction* a = aktion(id))
            symbolleiste_->addAction(a);
    }
    // Puts the toolbar's toggle first in the bars submenu, ahead of the editor pane's toggle. The
    // submenu must have been created by the table entry above.
    menues_[QStringLiteral("Symbolleisten")]->insertAction(editorPane_->toggleViewAction(),
                                                           symbolleiste_->toggleViewAction());
}

CAnsichtsfenster* CMainFrame::ansicht(int nummer) const {
    // Numbers outside 1 to 4 give null; for example, 0 and 5 both return nullptr.
    return nummer >= 1 && nummer <= 4 ? fenster_[nummer - 1] : nullptr;
}

int CMainFrame::aktiveAnsicht() const {
    // While the editor or a pane has the focus, the view that had it last stays the active one.
    return ansichten_->aktiveAnsicht != 0 ? ansichten_->aktiveAnsicht : ansichten_->letzteAnsicht;
}

int CMainFrame::ansichtenAnzahl() const {
    // This is the configured view count, which `ansichtHinzufuegen` and `ansichtEntfernen` keep
    // between 1 and 4.
    return ansichten_->werte.ansichten;
}

QAction* CMainFrame::aktion(int id) const {
    const auto it = aktionen_.find(id);
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* CMainFrame::menue(const QString& titel) const {
    const auto it = menues_.find(titel);
    return it == menues_.end() ? nullptr : it->second;
}

// Unknown ids and commands without a handler do nothing. A disabled command is ignored even if a
// shortcut reached it. After a run, all states are refreshed.
void CMainFrame::befehlAusfuehren(int id) {
    const Befehl* b = befehlMitId(id);
    if (b == nullptr || b->ausfuehren == nullptr) return;
    if (b->aktiv != nullptr && !b->aktiv(*this, id)) return;
    b->ausfuehren(*this, id);
    befehleAktualisieren();
}

// Only commands with an action are updated. An action without an `aktiv` function keeps its
// current enabled state.
void CMainFrame::befehleAktualisieren() {
    for (const Befehl& b : befehle()) {
        QAction* a = aktion(b.id);
        if (a == nullptr) continue;
        if (b.aktiv != nullptr) a->setEnabled(b.aktiv(*this, b.id));
        if (b.markiert != nullptr) a->setChecked(b.markiert(*this, b.id));
    }
}

void CMainFrame::statusMeldung(const QString& text) {
    statusBar()->showMessage(text, 5000);
}

void CMainFrame::nochNichtVerfuegbar(const QString& befehl) {
    statusMeldung(QStringLiteral("„%1“ ist noch nicht verfügbar").arg(befehl));
}

// Layouts and view count.

void CMainFrame::layoutSetzen(int layout) {
    // The layout number selects column and row proportions for the splitter; the views are then
    // redrawn.
    const Anteile a = anteile(layout);
    split_->anteileSetzen(a.spalte, a.zeile);
    ansichtenAktualisieren();
}

void CMainFrame::ansichtHinzufuegen() {
    // The count is capped at 4 and changed before the layout is chosen. For example, 2 becomes 3
    // and then `layoutFuerAnzahl(3)` is applied.
    int& n = ansichten_->werte.ansichten;
    if (n >= 4) return;
    ++n;
    layoutSetzen(layoutFuerAnzahl(n));
}

void CMainFrame::ansichtEntfernen() {
    int& n = ansichten_->werte.ansichten;
    // At least one view always stays.
    if (n <= 1) return;
    --n;
    layoutSetzen(layoutFuerAnzahl(n));
}

void CMainFrame::ansichtenAktualisieren() {
    ansichten_->dokumentAktualisiert(1);
    // The time label is null until the constructor creates it, so earlier calls only mark the
    // views.
    if (zeitAnzeige_ != nullptr) zeitAnzeige_->setText(QString::fromStdString(angezeigteZeit(*doc_)));
}

void CMainFrame::angeforderteAufteilungAnwenden() {
    // A layout requested by a script is applied once: the request is reset to Keine before the
    // layout is set, and the enum value is used as the layout number.
    const auto a = ansichten_->angeforderteAufteilung;
    if (a == umw::Aufteilung::Keine) return;
    ansichten_->angeforderteAufteilung = umw::Aufteilung::Keine;
    layoutSetzen(static_cast<int>(a));
}

// Looks and night mode.

void CMainFrame::darstellungSetzen(int id) {
    // In night mode the look is only stored; leaving night mode applies it. It is saved to the
    // settings either way.
    if (!darstellungBekannt(id)) id = 210;
    darstellung_ = id;
    if (!nachtmodus_) darstellungAnwenden(id);
    QSettings().setValue(QStringLiteral("ApplicationLook"), id);
    befehleAktualisieren();
}

void CMainFrame::nachtmodusUmschalten() {
    // Leaving night mode restores the stored look, the menu bar, and the maximized or normal
    // window state remembered on entry.
    if (nachtmodus_) {
        darstellungAnwenden(darstellung_);
        menuBar()->show();
        if (warMaximiert_)
            showMaximized();
        else
            showNormal();
    } else {
        // Remembered before going full screen, because `isMaximized()` no longer tells afterwards.
        warMaximiert_ = isMaximized();
        // The program's own palette only: the desktop keeps its colours.
        QApplication::setPalette(nachtPalette());
        menuBar()->hide();
        showFullScreen();
    }
    // The flag flips only after the window is switched. The Esc action and the editor then follow
    // the new state.
    nachtmodus_ = !nachtmodus_;
    nachtEnde_->setEnabled(nachtmodus_);
    editor_->nachtmodusSetzen(nachtmodus_);
    ansichtenAktualisieren();
}

// Help and about box.

void CMainFrame::hilfeZeigen(int kontext) {
    // The help window is created on first use, with the frame as parent, and reused afterwards.
    if (hilfe_ == nullptr)
        hilfe_ = new CHilfeFenster(QString::fromStdString(app_.programmOrdner + "/Hilfe"), this);
    hilfe_->zeigen(kontext);
}

void CMainFrame::infoZeigen() {
    // The dialog lives on the stack; its widgets are its children and go with it when `exec`
    // returns.
    QDialog d(this);
    d.setObjectName(QStringLiteral("Info"));
    d.setWindowTitle(QStringLiteral("Info über Umlaufrechenwerk"));
    auto* layout = new QVBoxLayout(&d);
    auto* feld = new QLineEdit(QStringLiteral("Umlaufrechenwerk Version %1").arg(QLatin1String(VERSION)), &d);
    feld->setReadOnly(true);
    feld->setMinimumWidth(280);
    layout->addWidget(feld);
    layout->addWidget(new QLabel(QStringLiteral("Planetarium und Simulation des Sonnensystems.\n"
                                                "Benutzt Qt %1 (LGPL 3). Herkunft und Lizenzen der mitgelieferten Daten:")
                                     .arg(QLatin1String(qVersion())),
                                 &d));
    // The data credits as the program folder carries them, so the box and the file never differ.
    auto* quellen = new QTextBrowser(&d);
    quellen->setObjectName(QStringLiteral("Quellen"));
    quellen->setOpenExternalLinks(true);
    QFile datei(QString::fromStdString(app_.programmOrdner + "/QUELLEN.md"));
    // If the credits file cannot be opened, the box names the program folder where it was looked
    // for.
    if (datei.open(QIODevice::ReadOnly))
        quellen->setMarkdown(QString::fromUtf8(datei.readAll()));
    else
        quellen->setPlainText(QStringLiteral("Die Datei QUELLEN.md fehlt im Programmordner (%1).")
                                  .arg(QDir::toNativeSeparators(QString::fromStdString(app_.programmOrdner))));
    layout->addWidget(quellen, 1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    layout->addWidget(knoepfe);
    d.resize(820, 600);
    d.exec();
}

// Shut-down and dropped files.

void CMainFrame::closeEvent(QCloseEvent* e) {
    // If the user cancels the save question, the window stays open.
    if (!aenderungenSichern()) {
        e->ignore();
        return;
    }
    simTimer_.stop();
    // Night mode is left first, so the saved geometry is the normal or maximized window rather
    // than full screen.
    if (nachtmodus_) nachtmodusUmschalten();
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("Fenster/Geometrie"), saveGeometry());
    einstellungen.setValue(QStringLiteral("Fenster/Zustand"), saveState());
    // A failed configuration write is shown but does not stop the closing.
    if (optionen_.konfigurationSchreiben) {
        const std::string fehler = konfigurationSichern();
        if (!fehler.empty()) fehlerMelden(QString::fromStdString(fehler));
    }
    // The run ends before the close is accepted.
    doc_->laufBeenden();
    if (hilfe_ != nullptr) hilfe_->close();
    e->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e) {
    // Only drags that carry URLs are accepted, so other drags show no drop cursor.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e) {
    // Each URL is handled on its own: non-local ones are reported, local files are opened by type.
    for (const QUrl& url : e->mimeData()->urls()) {
        if (!url.isLocalFile()) {
            fehlerMelden(QStringLiteral("Nur Dateien dieses Rechners lassen sich öffnen: %1").arg(url.toString()));
            continue;
        }
        dateiOeffnen(url.toLocalFile());
    }
    e->acceptProposedAction();
}

// Returns an empty string on cancel; every caller checks `isEmpty()` for that.
QString CMainFrame::dateiWaehlen(const DateiDialog& d) {
    QFileDialog dialog(this, d.titel);
    dialog.setAcceptMode(d.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(d.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(d.filter);
    if (!d.endung.isEmpty()) dialog.setDefaultSuffix(d.endung);
    // The current script's folder is used as the start folder only when the dialog proposes a
    // name.
    if (!d.vorschlag.isEmpty()) {
        const QString pfad = QString::fromStdString(app_.dateien.pfad);
        if (!pfad.isEmpty()) dialog.setDirectory(QFileInfo(pfad).absolutePath());
        dialog.selectFile(d.vorschlag);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void CMainFrame::fehlerMelden(const QString& text) {
    meldung(QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

}  // namespace umw::app
