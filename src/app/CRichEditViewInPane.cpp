#include "app/CRichEditViewInPane.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "app/Syntaxfaerber.h"
#include "script/parser/Editorhilfen.h"
#include "model/Textzeilen.h"

namespace umw::app {

namespace {
// Parser offsets to Qt's positions. Without a character beyond U+FFFF (two UTF-16 units) they
// are the same, which spares a search per range in a long script.
class Umrechnung {
public:
    explicit Umrechnung(const Textzeilen& z)
        : z_(z), n_(static_cast<int>(z.text().size())), gleich_(z.utf16Position(n_) == n_) {}
    int operator()(int offset) const { return gleich_ ? std::clamp(offset, 0, n_) : z_.utf16Position(offset); }
    // A range of parser offsets; ranges beyond the text are cut.
    Farbbereich bereich(int von, int bis) const {
        von = std::clamp(von, 0, n_);
        bis = std::clamp(bis, von, n_);
        return Farbbereich{(*this)(von), (*this)(bis)};
    }

private:
    const Textzeilen& z_;
    int n_;
    bool gleich_;
};

std::vector<Farbbereich> inQtPositionen(const std::vector<Bereich>& bereiche, const Umrechnung& u) {
    std::vector<Farbbereich> aus;
    aus.reserve(bereiche.size());
    for (const Bereich& b : bereiche) aus.push_back({u(b.anfang), u(b.ende)});
    const auto frueher = [](const Farbbereich& a, const Farbbereich& b) { return a.anfang < b.anfang; };
    if (!std::is_sorted(aus.begin(), aus.end(), frueher)) std::sort(aus.begin(), aus.end(), frueher);
    return aus;
}
}  // namespace

CRichEditViewInPane::CRichEditViewInPane(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    // Connected before the highlighter exists, so the ranges have moved when it recolours a block.
    connect(document(), &QTextDocument::contentsChange, this, &CRichEditViewInPane::textGeaendert);
    faerber_ = std::make_unique<Syntaxfaerber>(document());
    nachtmodusSetzen(false);
    editTimer_.setSingleShot(true);
    editTimer_.setInterval(EDIT_TIMER_MS);
    connect(&editTimer_, &QTimer::timeout, this, [this] {
        // A translation after the pause colours the text with its errors: one pass, not two.
        const int vorher = faerbGaenge_;
        emit editPause();
        if (faerbGaenge_ == vorher) SyntaxFaerben();
    });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CRichEditViewInPane::scrollAktion);
}

CRichEditViewInPane::~CRichEditViewInPane() = default;

void CRichEditViewInPane::nachtmodusSetzen(bool an) {
    nacht_ = an;
    // Only the roles set here are the editor's own; the rest follows the program's look.
    QPalette p;
    p.setColor(QPalette::Text, an ? QColor(170, 40, 40) : QColor(30, 30, 30));
    p.setColor(QPalette::Base, an ? QColor(0, 0, 0) : QColor(255, 255, 255));
    if (an) {
        p.setColor(QPalette::Highlight, QColor(90, 20, 20));
        p.setColor(QPalette::HighlightedText, QColor(230, 90, 90));
    }
    setPalette(p);
    faerber_->nachtSetzen(an);
    viewport()->update();
}

std::string CRichEditViewInPane::text() {
    ladenAbschliessen();
    return toPlainText().toStdString();
}

namespace {
// Characters per piece of a long text: about 20 ms of Qt's block building each here.
constexpr qsizetype LADE_STUECK = 256 * 1024;

// The end of the piece that starts at von: after a line end, so no piece splits "\r\n" or a
// line; a text without line ends goes in whole.
qsizetype stueckEnde(const QString& t, qsizetype von) {
    if (t.size() - von <= LADE_STUECK) return t.size();
    const qsizetype n = t.indexOf(QLatin1Char('\n'), von + LADE_STUECK);
    return n < 0 ? t.size() : n + 1;
}
}  // namespace

void CRichEditViewInPane::textSetzen(const std::string& utf8, bool faerben) {
    rest_.clear();
    faerber_->leeren();
    QString t = QString::fromStdString(utf8);
    const qsizetype erstes = stueckEnde(t, 0);
    if (erstes == t.size()) {
        setReadOnly(false);  // a long text before may still be going in
        document()->setUndoRedoEnabled(true);
        setPlainText(t);
        editTimer_.stop();  // a new text is no edit
        if (faerben) SyntaxFaerben();
        return;
    }
    // Qt builds about a million characters of blocks a second: the start shows at once, the
    // rest follows from the event loop.
    nachLadenFaerben_ = faerben;
    setPlainText(t.left(erstes));
    editTimer_.stop();
    document()->setUndoRedoEnabled(false);
    setReadOnly(true);
    rest_ = std::move(t);
    restAnfang_ = erstes;
    QTimer::singleShot(0, this, &CRichEditViewInPane::naechstesStueck);
}

void CRichEditViewInPane::stueckAnhaengen(qsizetype bis) {
    const bool geaendert = document()->isModified();
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    eigeneAenderung_ = true;
    c.insertText(QStringView(rest_).mid(restAnfang_, bis - restAnfang_).toString());
    eigeneAenderung_ = false;
    restAnfang_ = bis;
    document()->setModified(geaendert);
}

void CRichEditViewInPane::naechstesStueck() {
    if (!laedt()) return;
    stueckAnhaengen(stueckEnde(rest_, restAnfang_));
    if (restAnfang_ < rest_.size()) {
        QTimer::singleShot(0, this, &CRichEditViewInPane::naechstesStueck);
        return;
    }
    ladenAbschliessen();
}

void CRichEditViewInPane::ladenAbschliessen() {
    if (!laedt()) return;
    if (restAnfang_ < rest_.size()) stueckAnhaengen(rest_.size());
    rest_.clear();
    document()->setUndoRedoEnabled(true);
    setReadOnly(false);
    if (nachLadenFaerben_) SyntaxFaerben();
    emit geladen();
}

void CRichEditViewInPane::textGeaendert(int position, int entfernt, int hinzugefuegt) {
    if (entfernt == 0 && hinzugefuegt == 0) return;
    if (eigeneAenderung_) return;
    ++textStand_;
    faerber_->verschieben(position, entfernt, hinzugefuegt);
    // Only edits restart the timer: keys that change nothing must not re-translate a running simulation.
    editTimer_.start();
}

void CRichEditViewInPane::SyntaxFaerben(const std::vector<CError>& fehler) {
    std::vector<Fehlerstelle> stellen;
    stellen.reserve(fehler.size());
    for (const CError& f : fehler)
        stellen.push_back({{f.parameterAnfang, f.parameterEnde}, {f.befehlAnfang, f.befehlEnde}});
    SyntaxFaerben(stellen, Textzeilen(text()));
}

void CRichEditViewInPane::SyntaxFaerben(const std::vector<Fehlerstelle>& fehler, const Textzeilen& z) {
    ++faerbGaenge_;
    const Syntaxbereiche b = syntaxBereiche(z.text());
    // One conversion of the text for all errors: per error it made a large faulty script
    // freeze the window for minutes.
    const Umrechnung u(z);
    std::vector<Farbbereich> parameter, befehle;
    parameter.reserve(fehler.size());
    befehle.reserve(fehler.size());
    for (const Fehlerstelle& f : fehler) {
        parameter.push_back(u.bereich(f.parameter.anfang, f.parameter.ende));
        befehle.push_back(u.bereich(f.befehl.anfang, f.befehl.ende));
    }
    faerber_->syntaxSetzen(inQtPositionen(b.kommentare, u), inQtPositionen(b.befehlsworte, u), std::move(parameter),
                           std::move(befehle));
    viewport()->update();
}

namespace {
void fehlerEintragen(Syntaxfaerber& faerber, const CError& fehler, const Umrechnung& u) {
    faerber.fehlerHinzufuegen(u.bereich(fehler.parameterAnfang, fehler.parameterEnde),
                              u.bereich(fehler.befehlAnfang, fehler.befehlEnde));
}
}  // namespace

void CRichEditViewInPane::FehlerFaerben(const CError& fehler) {
    const Textzeilen z(text());
    fehlerEintragen(*faerber_, fehler, Umrechnung(z));
    viewport()->update();
}

void CRichEditViewInPane::fehlerZeigen(const CError& fehler) {
    // One reading of the text for colour and caret: a long script is costly to read.
    const Textzeilen z(text());
    const Umrechnung u(z);
    fehlerEintragen(*faerber_, fehler, u);
    viewport()->update();
    QTextCursor c = textCursor();
    c.setPosition(u.bereich(fehler.parameterEnde, fehler.parameterEnde).anfang);
    setTextCursor(c);
    ensureCursorVisible();
}

void CRichEditViewInPane::zeilenBearbeiten(bool einfuegen) {
    QTextCursor c = textCursor();
    const int anfang = c.selectionStart();
    int ende = c.selectionEnd();
    QTextDocument* d = document();
    const QTextBlock erster = d->findBlock(anfang);
    const QTextBlock letzter = d->findBlock(ende);
    QTextCursor e(d);
    e.beginEditBlock();  // one undo step for all lines
    for (QTextBlock b = erster; b.isValid(); b = b.next()) {
        if (einfuegen) {
            e.setPosition(b.position());
            e.insertText(QStringLiteral("//"));
            ende += 2;
        } else {
            const QString zeile = b.text();
            int i = 0;
            while (i < zeile.size() && zeile[i] == QLatin1Char(' ')) ++i;
            if (zeile.mid(i, 2) == QLatin1String("//")) {
                e.setPosition(b.position() + i);
                e.setPosition(b.position() + i + 2, QTextCursor::KeepAnchor);
                e.removeSelectedText();
                ende -= 2;
            }
        }
        if (b == letzter) break;
    }
    e.endEditBlock();
    QTextCursor neu(d);
    neu.setPosition(std::clamp(anfang, 0, d->characterCount() - 1));
    neu.setPosition(std::clamp(ende, 0, d->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(neu);
}

void CRichEditViewInPane::auskommentieren() {
    zeilenBearbeiten(true);
}

void CRichEditViewInPane::einkommentieren() {
    zeilenBearbeiten(false);
}

int CRichEditViewInPane::hilfeKontext() {
    const Textzeilen z(text());
    const QTextCursor c = textCursor();
    return umw::hilfeKontext(z.text(), z.offsetVonUtf16(c.selectionStart()), z.offsetVonUtf16(c.selectionEnd()));
}

void CRichEditViewInPane::paintEvent(QPaintEvent* e) {
    // Colour what is about to be drawn; the rest waits until it is scrolled into view.
    const QTextBlock erster = firstVisibleBlock();
    const QPointF versatz = contentOffset();
    const qreal unten = viewport()->rect().bottom();
    QTextBlock letzter = erster;
    for (QTextBlock b = erster; b.isValid(); b = b.next()) {
        letzter = b;
        if (blockBoundingGeometry(b).translated(versatz).bottom() > unten) break;
    }
    faerber_->faerben(erster, letzter);
    QPlainTextEdit::paintEvent(e);
}

void CRichEditViewInPane::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        emit hilfeAngefordert(hilfeKontext());
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CRichEditViewInPane::contextMenuEvent(QContextMenuEvent* e) {
    QMenu m(this);
    m.addAction(QStringLiteral("&Ausschneiden"), this, &QPlainTextEdit::cut)->setEnabled(textCursor().hasSelection());
    m.addAction(QStringLiteral("&Kopieren"), this, &QPlainTextEdit::copy)->setEnabled(textCursor().hasSelection());
    m.addAction(QStringLiteral("&Einfügen"), this, &QPlainTextEdit::paste)->setEnabled(canPaste());
    m.exec(e->globalPos());
}

void CRichEditViewInPane::scrollAktion(int aktion) {
    if (!gestartet_) return;
    // One line more in the direction of the request; a drag of the thumb has none.
    QScrollBar* s = verticalScrollBar();
    if (aktion == QAbstractSlider::SliderSingleStepSub || aktion == QAbstractSlider::SliderPageStepSub)
        s->setSliderPosition(s->sliderPosition() - 1);
    else if (aktion == QAbstractSlider::SliderSingleStepAdd || aktion == QAbstractSlider::SliderPageStepAdd)
        s->setSliderPosition(s->sliderPosition() + 1);
}

}  // namespace umw::app
