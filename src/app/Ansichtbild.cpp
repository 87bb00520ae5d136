#include "app/Ansichtbild.h"

#include <QPainter>

#include "sim/CumlaufrechenwerkDoc.h"

namespace umw::app {

QImage ansichtZeichnen(CumlaufrechenwerkDoc& doc, AnsichtenVerwaltung&, int nummer, QSize groesse) {
    QImage bild(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setPen(QColor(110, 110, 110));
    p.setFont(QFont(QStringLiteral("Arial"), 9));
    const QString text = QStringLiteral("Ansicht %1 – %2 Körper").arg(nummer).arg(doc.gezeichneteKoerper.size());
    p.drawText(bild.rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, text);
    return bild;
}

}  // namespace umw::app
