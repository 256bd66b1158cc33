#pragma once
// The review sheet: every rendered picture at 1:1 and enlarged 3:1, each with its name, so
// the whole set can be judged in one look.

#include <QImage>
#include <QList>
#include <QString>

namespace art {

struct SheetEntry {
    QString label;
    QImage image;
};

QImage ContactSheet(const QList<SheetEntry>& entries);

}  // namespace art
