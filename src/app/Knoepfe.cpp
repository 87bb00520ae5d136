/*
 * Builds an OK/Cancel button box plus any requested extras with German labels; Help is relabelled
 * only when requested, since button() gives null for a button not in the box.
 */
#include "app/Knoepfe.h"

#include <QPushButton>

namespace umw::app {

QDialogButtonBox* okAbbrechen(QWidget* eltern, QDialogButtonBox::StandardButtons weitere) {
    auto* k = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | weitere, eltern);
    k->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    k->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    if (QPushButton* hilfe = k->button(QDialogButtonBox::Help)) hilfe->setText(QStringLiteral("Hilfe"));
    return k;
}

}  // namespace umw::app
