/*
 * Fills a window with 22 picture boxes, one per card face, named PicTaro(n) and laid out eight to
 * a row with a 100 by 188 pitch; box n is kept in PicTaro[n], and slot 0 stays null.
 */
#include "window/Cartesav.h"

#include <QPixmap>

#include "assets/Artwork.h"

Cartesav::Cartesav() {
    setWindowTitle(QStringLiteral("images"));
    resize(819, 573);
    for (int n = 1; n <= 22; ++n) {
        auto* boite = new platform::PictureBox(this);
        boite->setObjectName(QStringLiteral("PicTaro(%1)").arg(n));
        boite->setPicture(QPixmap(QString::fromUtf8(artwork::Face(n))));
        // Sized to its picture, border included: 94 x 184 for a 90 x 180 face.
        const QSize face = boite->picture().isNull() ? QSize(90, 180) : boite->picture().size();
        // Card 9, for example, falls in column 0 and row 1, so its box is placed at (4, 192).
        const int colonne = (n - 1) % 8, rangée = (n - 1) / 8;
        boite->setGeometry(4 + 100 * colonne, 4 + 188 * rangée, face.width() + 2 * platform::PictureBox::kBorder,
                           face.height() + 2 * platform::PictureBox::kBorder);
        PicTaro[static_cast<std::size_t>(n)] = boite;
    }
}
