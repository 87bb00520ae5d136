#include "app/Syntaxfaerber.h"

#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <limits>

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

Syntaxfaerber::Syntaxfaerber(QTextDocument* dokument) : dokument_(dokument) {
    nachtSetzen(false);
}

void Syntaxfaerber::neuerGang() {
    // Block user states start at -1, so a pass number never repeats a fresh block's.
    gang_ = gang_ == std::numeric_limits<int>::max() ? 0 : gang_ + 1;
}

void Syntaxfaerber::nachtSetzen(bool nacht) {
    // At night only shades of red on black, as the views show, so the eyes stay dark-adapted.
    kommentar_.setForeground(nacht ? QColor(110, 30, 30) : QColor(0, 150, 0));
    befehlswort_.setForeground(nacht ? QColor(230, 70, 50) : QColor(0, 0, 250));
    fehlerText_.setForeground(nacht ? QColor(255, 40, 40) : QColor(255, 0, 0));
    fehlerText_.setBackground(nacht ? QColor(60, 0, 0) : QColor(255, 255, 255));
    fehlerHintergrund_ = nacht ? QColor(45, 10, 10) : QColor(200, 200, 200);
    neuerGang();
}

void Syntaxfaerber::syntaxSetzen(std::vector<Farbbereich> kommentare, std::vector<Farbbereich> befehle,
                                 std::vector<Farbbereich> fehlerParameter, std::vector<Farbbereich> fehlerBefehle) {
    kommentare_ = std::move(kommentare);
    befehle_ = std::move(befehle);
    fehlerParameter_ = std::move(fehlerParameter);
    fehlerBefehl_ = std::move(fehlerBefehle);
    ordnen(fehlerParameter_);
    ordnen(fehlerBefehl_);
    neuerGang();
}

void Syntaxfaerber::fehlerHinzufuegen(Farbbereich parameter, Farbbereich befehl) {
    einfuegen(fehlerParameter_, parameter);
    einfuegen(fehlerBefehl_, befehl);
    neuerGang();
}

void Syntaxfaerber::fehlerLoeschen() {
    fehlerParameter_.clear();
    fehlerBefehl_.clear();
    neuerGang();
}

void Syntaxfaerber::leeren() {
    kommentare_.clear();
    befehle_.clear();
    fehlerLoeschen();
}

void Syntaxfaerber::verschieben(int position, int entfernt, int hinzugefuegt) {
    for (auto* v : {&kommentare_, &befehle_, &fehlerParameter_, &fehlerBefehl_})
        verschiebeAlle(*v, position, entfernt, hinzugefuegt);
    // The edited blocks show formats of the old text; a long edit (a new text) starts a new pass
    // instead of walking all its blocks.
    QTextBlock b = dokument_->findBlock(position);
    const QTextBlock letzter = dokument_->findBlock(position + hinzugefuegt);
    if (letzter.blockNumber() - b.blockNumber() > 64) {
        neuerGang();
        return;
    }
    for (; b.isValid(); b = b.next()) {
        b.setUserState(-1);
        if (b == letzter) break;
    }
}

void Syntaxfaerber::faerben(QTextBlock erster, const QTextBlock& letzter) {
    for (QTextBlock b = erster; b.isValid(); b = b.next()) {
        if (b.userState() != gang_) blockFaerben(b);
        if (b == letzter) break;
    }
}

namespace {
// What a character shows: bits 0-1 the text colour (none, comment, command word, error), bit 2
// the grey background of a faulty command.
enum Art : unsigned char { KEINE = 0, KOMMENTAR = 1, BEFEHL = 2, FEHLER = 3, GRAU = 4 };

// Calls fn(von, bis) with the parts of the sorted, non-overlapping ranges inside the block.
template <typename F>
void imBlock(const std::vector<Farbbereich>& bereiche, int block, int laenge, F fn) {
    // Sorted and without overlaps, so the ends are sorted too.
    auto it = std::upper_bound(bereiche.begin(), bereiche.end(), block,
                               [](int pos, const Farbbereich& b) { return pos < b.ende; });
    for (; it != bereiche.end() && it->anfang < block + laenge; ++it) {
        const int von = std::max(it->anfang, block) - block;
        const int bis = std::min(it->ende, block + laenge) - block;
        if (bis > von) fn(von, bis);
    }
}
}  // namespace

void Syntaxfaerber::blockFaerben(QTextBlock& block) {
    const int anfang = block.position();
    const int laenge = std::max(0, block.length() - 1);  // without the block's end
    std::vector<unsigned char> art(static_cast<std::size_t>(laenge), KEINE);
    const auto setzen = [&](unsigned char a) {
        return [&art, a](int von, int bis) {
            for (int k = von; k < bis; ++k) art[k] = static_cast<unsigned char>((art[k] & GRAU) | a);
        };
    };
    imBlock(kommentare_, anfang, laenge, setzen(KOMMENTAR));
    imBlock(befehle_, anfang, laenge, setzen(BEFEHL));
    // The grey keeps the colour of each character; the faulty parameter shows over all.
    imBlock(fehlerBefehl_, anfang, laenge, [&](int von, int bis) {
        for (int k = von; k < bis; ++k) art[k] |= GRAU;
    });
    imBlock(fehlerParameter_, anfang, laenge, [&](int von, int bis) {
        for (int k = von; k < bis; ++k) art[k] = FEHLER;
    });

    QList<QTextLayout::FormatRange> bereiche;
    for (int k = 0; k < laenge;) {
        int e = k + 1;
        while (e < laenge && art[e] == art[k]) ++e;
        if (art[k] != KEINE) {
            QTextCharFormat f;
            switch (art[k] & 3) {
                case KOMMENTAR: f = kommentar_; break;
                case BEFEHL: f = befehlswort_; break;
                case FEHLER: f = fehlerText_; break;
                default: break;
            }
            if ((art[k] & GRAU) && (art[k] & 3) != FEHLER) f.setBackground(fehlerHintergrund_);
            bereiche.append(QTextLayout::FormatRange{k, e - k, f});
        }
        k = e;
    }
    block.setUserState(gang_);
    QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->formats() == bereiche) return;
    // The layout changes only with new formats: an unchanged block costs no new layout.
    layout->setFormats(bereiche);
    dokument_->markContentsDirty(anfang, block.length());
}

}  // namespace umw::app
