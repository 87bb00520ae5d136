#pragma once

#include <QIcon>
#include <QImage>

namespace umw::app {

// Toolbar and menu icons, drawn for this program; an unknown name gives an empty icon.
QIcon symbol(const char* name);
// The program's icon (sun, orbit, planet) at the given size.
QImage anwendungsBild(int groesse);
QIcon anwendungsSymbol();

}  // namespace umw::app
