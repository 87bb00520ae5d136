#include "app/Tastenzuordnung.h"

#include <QGuiApplication>

namespace umw::app {

namespace {

struct Buchstabe {
    quint32 xkb;  // evdev code + 8
    int qt;       // the key's letter on a German layout
    Taste taste;
};

// The letter keys of the value changes by position: top row Q W E R T Z U, home row A S D F G H J.
constexpr Buchstabe BUCHSTABEN[] = {
    {24, Qt::Key_Q, Taste::Q}, {38, Qt::Key_A, Taste::A}, {25, Qt::Key_W, Taste::W}, {39, Qt::Key_S, Taste::S},
    {26, Qt::Key_E, Taste::E}, {40, Qt::Key_D, Taste::D}, {27, Qt::Key_R, Taste::R}, {41, Qt::Key_F, Taste::F},
    {28, Qt::Key_T, Taste::T}, {42, Qt::Key_G, Taste::G}, {29, Qt::Key_Z, Taste::Z}, {43, Qt::Key_H, Taste::H},
    {30, Qt::Key_U, Taste::U}, {44, Qt::Key_J, Taste::J},
};

Taste ziffernblock(int qt) {
    switch (qt) {
        case Qt::Key_0: case Qt::Key_Insert: return Taste::Num0;
        case Qt::Key_1: case Qt::Key_End: return Taste::Num1;
        case Qt::Key_2: case Qt::Key_Down: return Taste::Num2;
        case Qt::Key_3: case Qt::Key_PageDown: return Taste::Num3;
        case Qt::Key_4: case Qt::Key_Left: return Taste::Num4;
        case Qt::Key_5: case Qt::Key_Clear: return Taste::Num5;
        case Qt::Key_6: case Qt::Key_Right: return Taste::Num6;
        case Qt::Key_7: case Qt::Key_Home: return Taste::Num7;
        case Qt::Key_8: case Qt::Key_Up: return Taste::Num8;
        case Qt::Key_9: case Qt::Key_PageUp: return Taste::Num9;
        default: return Taste::Andere;
    }
}

}  // namespace

Taste tasteVon(int qtTaste, Qt::KeyboardModifiers modifikatoren, quint32 scanCode, bool xkbCodes) {
    if (modifikatoren & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Taste::Andere;
    if (modifikatoren & Qt::KeypadModifier) return ziffernblock(qtTaste);
    for (const Buchstabe& b : BUCHSTABEN) {
        if (xkbCodes && scanCode != 0 ? scanCode == b.xkb : qtTaste == b.qt) return b.taste;
    }
    return Taste::Andere;
}

bool plattformMitXkbCodes() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("xcb") || p == QLatin1String("wayland");
}

}  // namespace umw::app
