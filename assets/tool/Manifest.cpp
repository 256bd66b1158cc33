/*
 * Parses the picture list line by line into Picture records and maps each picture to its output
 * file name. Blank lines and lines starting with '#' are skipped. Each other line needs at least
 * five whitespace-separated words, with positive width and height and a known depth word; optional
 * sixth and later words give the numeral and the title. The first bad line stops the read, and
 * pictures taken from earlier lines stay in the list.
 */
#include "Manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace art {

namespace {

bool ParseDepth(const QString& word, Depth* depth) {
    if (word == QLatin1String("palette256")) *depth = Depth::Palette256;
    else if (word == QLatin1String("palette16")) *depth = Depth::Palette16;
    else if (word == QLatin1String("icon16")) *depth = Depth::Icon16;
    else if (word == QLatin1String("truecolour")) *depth = Depth::TrueColour;
    else return false;
    return true;
}

// "-" stands for "nothing" (the Fool has no numeral, XIII no title).
QString Dash(const QString& text) { return text == QLatin1String("-") ? QString() : text; }

}  // namespace

bool ReadManifest(const QString& path, QList<Picture>* pictures, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // The line is already trimmed, so splitting on runs of blanks gives no empty words.
        const QStringList words = line.split(blanks);
        Picture picture;
        bool widthOk = false;
        bool heightOk = false;
        // With fewer than five words both flags stay false, so the test below fails before
        // words[4] is ever read.
        if (words.size() >= 5) {
            picture.name = words[0];
            picture.source = words[1];
            picture.width = words[2].toInt(&widthOk);
            picture.height = words[3].toInt(&heightOk);
        }
        if (!widthOk || !heightOk || picture.width <= 0 || picture.height <= 0 ||
            !ParseDepth(words[4], &picture.depth)) {
            *error = QStringLiteral("%1:%2: expected name, source, width, height and depth")
                         .arg(path)
                         .arg(lineNumber);
            return false;
        }
        if (words.size() >= 6) picture.numeral = Dash(words[5]);
        // Everything from the seventh word on is the title, rejoined with single spaces, so a
        // title may hold several words but repeated blanks collapse to one.
        if (words.size() >= 7) picture.title = Dash(words.mid(6).join(QLatin1Char(' ')));
        pictures->append(picture);
    }
    // A file with only comments or blank lines is an error too.
    if (pictures->isEmpty()) {
        *error = QStringLiteral("%1 lists no picture").arg(path);
        return false;
    }
    return true;
}

QString OutputFileName(const Picture& picture) {
    return picture.name + (picture.depth == Depth::Icon16 ? QStringLiteral(".ico") : QStringLiteral(".png"));
}

}  // namespace art
