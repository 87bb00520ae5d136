// Run control, translation and the simulation timer of the main window.
#include <QDockWidget>
#include <QTextDocument>
#include <memory>

#include "app/CMainFrame.h"
#include "app/COutputWnd.h"
#include "app/CRichEditViewInPane.h"
#include "app/CAnsichtsfenster.h"
#include "app/Dialoge.h"
#include "model/Textzeilen.h"
#include "script/Uebersetzer.h"
#include "sim/CumlaufrechenwerkDoc.h"
#include "sim/DokumentListe.h"

namespace umw::app {

void CMainFrame::uebersetzerVerbinden() {
    // The text's state when the translator read it: while it is unchanged, the translator's lines
    // serve the colouring too (a long script is read and decoded once, not twice).
    auto gelesen = std::make_shared<long>(-1);
    uebersetzer_->textQuelleSetzen([this, gelesen] {
        std::string t = editor_->text();
        *gelesen = editor_->textStand();
        return t;
    });
    uebersetzer_->batchMeldenAn([this, gelesen](const SkriptUebersetzer& u) {
        ausgabe_->fehlerLoeschen();
        for (const Ausgabezeile& z : u.ausgabe()) ausgabe_->fehlerHinzufuegen(z.text, z.fehler);
        // Every error is coloured, also those beyond the listed ones.
        if (*gelesen == editor_->textStand())
            editor_->SyntaxFaerben(u.fehlerstellen(), u.zeilen());
        else
            editor_->SyntaxFaerben(u.fehlerstellen(), Textzeilen(editor_->text()));
    });
    // Any edit of the script makes the next run command translate it anew.
    connect(editor_->document(), &QTextDocument::contentsChange, this, [this](int, int entfernt, int hinzu) {
        if (entfernt != 0 || hinzu != 0) doc_->uebersetzt = false;
    });
}

bool CMainFrame::compilieren() {
    simTimer_.stop();
    int autoStart = 0;
    const bool ok = uebersetzer_->neuUebersetzen(autoStart);
    nachUebersetzung(ok, autoStart, false);
    return ok;
}

void CMainFrame::nachUebersetzung(bool erfolg, int autoStart, bool autostartErlaubt) {
    timerAbgleichen();
    angeforderteAufteilungAnwenden();
    if (erfolg) {
        nachUebersetzungHaken();
        linienzaehlerZuruecksetzen(*this, 32863);
        if (ausgabe_->koordinatenSichtbar()) ausgabe_->koordinatenSetzen(dokumentKoordinatenListe(*doc_));
        if (autostartErlaubt && !app_.autostartGesperrt()) {
            if (autoStart == 1)
                vorwaertsEchtzeit();
            else if (autoStart == 2)
                vorwaerts();
        }
    }
    ansichtenAktualisieren();
    befehleAktualisieren();
    emit uebersetzt(erfolg);
}

void CMainFrame::nachUebersetzungHaken() {
    // "Autostart und Vollbild deaktivieren": a translation leaves the full-screen mode.
    if (app_.autostartGesperrt() && nachtmodus_) nachtmodusUmschalten();
}

void CMainFrame::timerAbgleichen() {
    if (doc_->timerLaeuft()) {
        if (!simTimer_.isActive() || simTimer_.interval() != doc_->timerIntervallMs())
            simTimer_.start(doc_->timerIntervallMs());
    } else if (simTimer_.isActive()) {
        simTimer_.stop();
        ansichtenAktualisieren();
    }
}

void CMainFrame::nachLaufbefehl() {
    timerAbgleichen();
    angeforderteAufteilungAnwenden();
    editorPane_->raise();
    editor_->setFocus();
    ansichtenAktualisieren();
    if (ausgabe_->koordinatenSichtbar()) ausgabe_->koordinatenSetzen(dokumentKoordinatenListe(*doc_));
    befehleAktualisieren();
}

void CMainFrame::vorwaerts() {
    doc_->vorwaerts();
    nachLaufbefehl();
}

void CMainFrame::zurueck() {
    doc_->zurueck();
    nachLaufbefehl();
}

void CMainFrame::vorwaertsEchtzeit() {
    doc_->vorwaertsEchtzeit();
    nachLaufbefehl();
}

void CMainFrame::schrittVor() {
    doc_->schrittVor();
    nachLaufbefehl();
}

void CMainFrame::schrittZurueck() {
    doc_->schrittZurueck();
    nachLaufbefehl();
}

void CMainFrame::stop() {
    simTimer_.stop();
    const bool neu = app_.simulationStaendigAnzeigen();
    doc_->nachStopUebersetzen = neu;
    if (neu) editor_->SyntaxFaerben();
    doc_->stop();
    if (!neu) nachUebersetzungHaken();
    ansichtenAktualisieren();
    if (ausgabe_->koordinatenSichtbar()) ausgabe_->koordinatenSetzen(dokumentKoordinatenListe(*doc_));
    befehleAktualisieren();
}

void CMainFrame::impulseNegieren() {
    if (const auto m = doc_->impulseNegieren())
        meldung(QMessageBox::Warning, QStringLiteral("Umlaufrechenwerk"), QString::fromStdString(*m));
    ansichtenAktualisieren();
}

void CMainFrame::simulationsTick() {
    if (doc_->tick()) {
        ansichtenAktualisieren();
        angeforderteAufteilungAnwenden();  // a batch after "WeiterNach" may ask for one
        if (ausgabe_->koordinatenSichtbar()) ausgabe_->koordinatenSetzen(dokumentKoordinatenListe(*doc_));
    } else if (doc_->rechnetNoch()) {
        // View 1 shows how far the thread has got.
        fenster_[0]->neuZeichnenAnfordern();
    }
    timerAbgleichen();
}

}  // namespace umw::app
