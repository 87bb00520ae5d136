#include "app/Syntaxfaerber.h"

#include <algorithm>

namespace umw::app {

namespace {


void verschiebeAlle(std::vector<Farbbereich>& bereiche, int pos, int entfernt, int hinzu) {
    const int delta = hinzu - entfernt;
    const auto neu = [&](int x, bool ende) {
        // Text typed at a range's start goes before it, at its end after it.
        if (ende ? x <= pos : x < pos) return x;
        if (x >= pos + entfernt) return x + delta;
        return ende ? pos : pos + hinzu;  // inside the removed text
    };
    for (Farbbereich& b : bereiche) {
        b.anfang = neu(b.anfang, false);
        b.ende = neu(b.ende, true);
    }
    std::erase_if(bereiche, [](const Farbbereich& b) { return b.ende <= b.anfang; });
}
// Sorted by start, overlapping and touching ranges joined: the same colour either way, and the
// ends are sorted too.
void ordnen(std::vector<Farbbereich>& bereiche) {
    std::erase_if(bereiche, [](const Farbbereich& b) { return b.ende <= b.anfang; });
    std::sort(bereiche.begin(), bereiche.end(),
              [](const Farbbereich& a, const Farbbereich& b) { return a.anfang < b.anfang; });
    std::size_t n = 0;
    for (const Farbbereich& b : bereiche) {
        if (n > 0 && b.anfang <= bereiche[n - 1].ende)
            bereiche[n - 1].ende = std::max(bereiche[n - 1].ende, b.ende);
        else
            bereiche[n++] = b;
    }
    bereiche.resize(n);
}

void einfuegen(std::vector<Farbbereich>& bereiche, Farbbereich b) {
    if (b.ende <= b.anfang) return;
    // Translation reports its errors in text order: mostly an append.
    if (bereiche.empty() || bereiche.back().ende < b.anfang) {
        bereiche.push_back(b);
        return;
    }
    bereiche.push_back(b);
    ordnen(bereiche);
}
}  // namespace

Syntaxfaerber::Syntaxfaerber(QTextDocument* dokument) : QSyntaxHighlighter(dokument) {
    nachtSetzen(false);
}

void Syntaxfaerber::nachtSetzen(bool nacht) {
    // At night only shades of red on black, as the views show, so the eyes stay dark-adapted.
    kommentar_.setForeground(nacht ? QColor(110, 30, 30) : QColor(0, 150, 0));
    befehlswort_.setForeground(nacht ? QColor(230, 70, 50) : QColor(0, 0, 250));
    fehlerText_.setForeground(nacht ? QColor(255, 40, 40) : QColor(255, 0, 0));
    fehlerText_.setBackground(nacht ? QColor(60, 0, 0) : QColor(255, 255, 255));
    fehlerHintergrund_ = nacht ? QColor(45, 10, 10) : QColor(200, 200, 200);
    rehighlight();
}

void Syntaxfaerber::syntaxSetzen(std::vector<Farbbereich> kommentare, std::vector<Farbbereich> befehle,
                                 std::vector<Farbbereich> fehlerParameter, std::vector<Farbbereich> fehlerBefehle) {
    kommentare_ = std::move(kommentare);
    befehle_ = std::move(befehle);
    fehlerParameter_ = std::move(fehlerParameter);
    fehlerBefehl_ = std::move(fehlerBefehle);
    ordnen(fehlerParameter_);
    ordnen(fehlerBefehl_);
    rehighlight();
}

void Syntaxfaerber::fehlerHinzufuegen(Farbbereich parameter, Farbbereich befehl) {
    einfuegen(fehlerParameter_, parameter);
    einfuegen(fehlerBefehl_, befehl);
    QTextDocument* d = document();
    const int von = std::min(parameter.anfang, befehl.anfang);
    const int bis = std::max(parameter.ende, befehl.ende);
    for (QTextBlock b = d->findBlock(std::max(0, von)); b.isValid() && b.position() <= bis; b = b.next())
        rehighlightBlock(b);
}

void Syntaxfaerber::fehlerLoeschen() {
    fehlerParameter_.clear();
    fehlerBefehl_.clear();
    rehighlight();
}

void Syntaxfaerber::verschieben(int position, int entfernt, int hinzugefuegt) {
    for (auto* v : {&kommentare_, &befehle_, &fehlerParameter_, &fehlerBefehl_})
        verschiebeAlle(*v, position, entfernt, hinzugefuegt);
}

void Syntaxfaerber::sortiertFaerben(const std::vector<Farbbereich>& bereiche, int block, int laenge,
                                    const QTextCharFormat& f) {
    // The ranges do not overlap and are sorted, so their ends are sorted too.
    auto it = std::upper_bound(bereiche.begin(), bereiche.end(), block,
                               [](int pos, const Farbbereich& b) { return pos < b.ende; });
    for (; it != bereiche.end() && it->anfang < block + laenge; ++it) {
        const int von = std::max(it->anfang, block) - block;
        const int bis = std::min(it->ende, block + laenge) - block;
        if (bis > von) setFormat(von, bis - von, f);
    }
}

void Syntaxfaerber::hintergrundFaerben(const std::vector<Farbbereich>& bereiche, int block, int laenge) {
    auto it = std::upper_bound(bereiche.begin(), bereiche.end(), block,
                               [](int pos, const Farbbereich& b) { return pos < b.ende; });
    for (; it != bereiche.end() && it->anfang < block + laenge; ++it) {
        const int von = std::max(it->anfang, block) - block;
        const int bis = std::min(it->ende, block + laenge) - block;
        // the foreground of each character stays
        for (int k = von; k < bis; ++k) {
            QTextCharFormat f = format(k);
            f.setBackground(fehlerHintergrund_);
            setFormat(k, 1, f);
        }
    }
}

void Syntaxfaerber::highlightBlock(const QString& text) {
    const int block = currentBlock().position();
    const int laenge = static_cast<int>(text.size());
    sortiertFaerben(kommentare_, block, laenge, kommentar_);
    sortiertFaerben(befehle_, block, laenge, befehlswort_);
    hintergrundFaerben(fehlerBefehl_, block, laenge);
    sortiertFaerben(fehlerParameter_, block, laenge, fehlerText_);
}

}  // namespace umw::app
