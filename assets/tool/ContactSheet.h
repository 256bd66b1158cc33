#pragma once
// The review sheet: every rendered picture at 1:1 and enlarged 3:1, each with its name, so
// the whole set can be judged in one look. A picture that a control stretches is also shown
// as that control shows it, stretched to the control's size, at 1:1 and 3:1.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace art {

struct SheetEntry {
    QString label;
    QImage image;
    QSize shownAs;  // the size a control stretches the picture to; empty when shown as it is
};

QImage ContactSheet(const QList<SheetEntry>& entries);

}  // namespace art
