#pragma once

#include <QPalette>

namespace umw::app {

// The application looks 205-210 and 215-219: the number stays what the configuration and the
// menu know; each maps onto Qt's Fusion style with a palette of its own.
bool darstellungBekannt(int id);
QPalette darstellungsPalette(int id);
void darstellungAnwenden(int id);
// The dark frame of the full-screen night mode.
QPalette nachtPalette();

}  // namespace umw::app
