#pragma once

#include <QtCore/qnamespace.h>

#include "view/Navigation.h"

namespace umw::app {

// The key of the view operations for a key event. Letters go by their place on the keyboard, so
// that the key right of T acts as Z on a German and on a US layout alike: where the platform
// reports XKB key codes (X11, Wayland) the native scan code decides, else the Qt key. Keypad keys
// count with the keypad modifier only, digits and (without Num Lock) the navigation keys alike.
// Keys with Ctrl or Alt belong to the shortcuts: Andere.
Taste tasteVon(int qtTaste, Qt::KeyboardModifiers modifikatoren, quint32 scanCode, bool xkbCodes);

// True when the running platform reports XKB key codes as native scan codes.
bool plattformMitXkbCodes();

}  // namespace umw::app
