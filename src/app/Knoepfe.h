#pragma once

#include <QDialogButtonBox>

namespace umw::app {

// "OK" and "Abbrechen" plus the given buttons, labelled in German whatever translation Qt has;
// the caller connects them.
QDialogButtonBox* okAbbrechen(QWidget* eltern, QDialogButtonBox::StandardButtons weitere = {});

}  // namespace umw::app
