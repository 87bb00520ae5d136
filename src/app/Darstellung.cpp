/*
 * Maps look numbers onto a Qt style and an application palette. hell and dunkel build a light or a
 * dark palette from three base colours, and darstellungsPalette picks those colours for each look.
 * darstellungAnwenden sets the style and palette for the whole application, and nachtPalette
 * derives the night frame from the dark builder.
 */
#include "app/Darstellung.h"

#include <QApplication>
#include <QStyleFactory>

namespace umw::app {

namespace {

// Takes base colours for the window, the buttons and the selection; the text colours and the
// disabled group are the same for every light look.
QPalette hell(QColor fenster, QColor knopf, QColor auswahl) {
    QPalette p;
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, QColor(20, 20, 20));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, fenster.lighter(104));
    p.setColor(QPalette::Text, QColor(20, 20, 20));
    p.setColor(QPalette::Button, knopf);
    p.setColor(QPalette::ButtonText, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, auswahl);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // The role-only setColor calls above set every colour group, so the disabled colours must come
    // after them or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    return p;
}

// Like hell, but it also sets the bevel roles from Light to Shadow, which a light palette leaves
// at their defaults.
QPalette dunkel(QColor fenster, QColor knopf, QColor auswahl) {
    QPalette p;
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, QColor(220, 220, 220));
    p.setColor(QPalette::Base, QColor(24, 24, 24));
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::Text, QColor(220, 220, 220));
    p.setColor(QPalette::Button, knopf);
    p.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    p.setColor(QPalette::Highlight, auswahl);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(50, 50, 50));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(70, 70, 70));
    p.setColor(QPalette::Midlight, QColor(55, 55, 55));
    p.setColor(QPalette::Mid, QColor(35, 35, 35));
    p.setColor(QPalette::Dark, QColor(15, 15, 15));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 110, 110));
    return p;
}

}  // namespace

bool darstellungBekannt(int id) {
    // Eleven numbers are accepted, 205 to 210 and 215 to 219; 211 to 214 are rejected.
    return (id >= 205 && id <= 210) || (id >= 215 && id <= 219);
}

QPalette darstellungsPalette(int id) {
    switch (id) {
        case 205: return hell(QColor(212, 208, 200), QColor(212, 208, 200), QColor(10, 36, 106));
        case 206: return hell(QColor(246, 246, 246), QColor(236, 233, 216), QColor(49, 106, 197));
        case 207: return hell(QColor(236, 233, 216), QColor(244, 243, 238), QColor(49, 106, 197));
        case 208: return hell(QColor(216, 231, 252), QColor(226, 238, 255), QColor(59, 97, 156));
        case 209: return hell(QColor(238, 237, 229), QColor(247, 246, 239), QColor(51, 94, 168));
        case 215: return hell(QColor(208, 222, 240), QColor(221, 234, 250), QColor(40, 90, 160));
        case 216: return dunkel(QColor(45, 45, 48), QColor(60, 60, 64), QColor(0, 122, 204));
        case 217: return hell(QColor(222, 224, 228), QColor(236, 238, 241), QColor(90, 110, 140));
        case 218: return hell(QColor(214, 236, 236), QColor(228, 245, 245), QColor(0, 128, 140));
        // Also taken by any number that darstellungBekannt rejects, so an unknown id still gets a
        // usable palette.
        default: return hell(QColor(239, 239, 242), QColor(245, 245, 248), QColor(51, 153, 255));  // 210, 219
    }
}

void darstellungAnwenden(int id) {
    // "Windows 2000" keeps the plain bevelled style; every other look is Fusion.
    QApplication::setStyle(QStyleFactory::create(id == 205 ? QStringLiteral("Windows") : QStringLiteral("Fusion")));
    // Setting the application style resets the application palette, so the palette has to be set
    // afterwards.
    QApplication::setPalette(darstellungsPalette(id));
}

QPalette nachtPalette() {
    // Starts from the dark palette with one colour for both window and buttons; the overrides
    // below flatten the bevels and recolour the text.
    QPalette p = dunkel(QColor(30, 30, 30), QColor(30, 30, 30), QColor(90, 20, 20));
    p.setColor(QPalette::Light, QColor(30, 30, 30));  // button highlight
    p.setColor(QPalette::Midlight, QColor(30, 30, 30));
    p.setColor(QPalette::Dark, Qt::black);  // button shadow and frames
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    // These role-only calls set all colour groups, so they also replace the disabled text colours
    // that dunkel set.
    p.setColor(QPalette::Text, QColor(200, 60, 60));
    p.setColor(QPalette::WindowText, QColor(200, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(200, 60, 60));
    return p;
}

}  // namespace umw::app
