#include "Render.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include "IcoFile.h"
#include "Palette.h"

namespace art {

namespace {

constexpr QRgb kFaceGround = 0xff8b5a2b;  // the brown every face is painted on
constexpr QRgb kButtonGrey = 0xffc0c0c0;  // what an icon's soft edges are blended with

bool LoadSvg(const QString& path, QSvgRenderer* renderer, QString* error) {
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    if (!renderer->load(path) || !renderer->isValid()) {
        *error = QStringLiteral("%1 is not a drawing QtSvg can read").arg(path);
        return false;
    }
    return true;
}

QImage Draw(QSvgRenderer& renderer, QSize size, QColor ground) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Icons have see-through corners (one bit of transparency): half-covered edge pixels become
// solid, blended with the grey of the buttons they sit on; the rest become fully clear.
QImage OneBitAlpha(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a < 128) {
                line[x] = 0;
                continue;
            }
            auto blend = [a](int c, int g) { return (c * a + g * (255 - a)) / 255; };
            line[x] = qRgb(blend(qRed(line[x]), qRed(kButtonGrey)), blend(qGreen(line[x]), qGreen(kButtonGrey)),
                           blend(qBlue(line[x]), qBlue(kButtonGrey)));
        }
    }
    return result;
}

QString SmallIconSource(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-16.") + info.suffix());
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

// A stand-in for a face that is not painted yet: the brown ground between the two white
// bands, with the numeral and the title written in.
QImage FacePlaceholder(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    image.fill(QColor::fromRgb(kFaceGround));
    QPainter painter(&image);
    const bool titleBand = !picture.title.isEmpty();
    painter.fillRect(0, 0, picture.width, 12, Qt::white);
    if (titleBand) painter.fillRect(0, picture.height - 12, picture.width, 12, Qt::white);
    QFont numeralFont(QStringLiteral("Liberation Serif"));
    numeralFont.setPixelSize(10);
    numeralFont.setBold(true);
    painter.setFont(numeralFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, picture.width, 12), Qt::AlignCenter, picture.numeral);
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(8);
    painter.setFont(titleFont);
    if (titleBand) painter.drawText(QRect(0, picture.height - 12, picture.width, 12), Qt::AlignCenter, picture.title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 12, picture.width, picture.height - 24), Qt::AlignCenter, picture.name);
    return image;
}

}  // namespace

bool RenderPicture(const Picture& picture, const QString& assetsDir, Rendered* rendered, QString* error) {
    const QString path = QDir(assetsDir).filePath(picture.source);
    if (picture.depth == Depth::TrueColour && !QFileInfo::exists(path)) {
        rendered->placeholder = true;
        rendered->images = {FacePlaceholder(picture)};
        rendered->file = Png(rendered->images.front());
        return true;
    }
    QSvgRenderer renderer;
    if (!LoadSvg(path, &renderer, error)) return false;
    const QSize size(picture.width, picture.height);
    switch (picture.depth) {
        case Depth::TrueColour:
            rendered->images = {Draw(renderer, size, Qt::white).convertToFormat(QImage::Format_RGB888)};
            rendered->file = Png(rendered->images.front());
            break;
        case Depth::Palette256:
        case Depth::Palette16:
            rendered->images = {ToPalette(Draw(renderer, size, Qt::white), picture.depth == Depth::Palette16 ? 16 : 256)};
            rendered->file = Png(rendered->images.front());
            break;
        case Depth::Icon16: {
            // A 16-pixel icon cannot be the 32-pixel drawing shrunk (its lettering turns to
            // mush): a drawing of its own, beside the source with "-16" added, is used for it.
            QSvgRenderer smallRenderer;
            const QString smallPath = SmallIconSource(path);
            if (QFileInfo::exists(smallPath) && !LoadSvg(smallPath, &smallRenderer, error)) return false;
            QSvgRenderer& small = smallRenderer.isValid() ? smallRenderer : renderer;
            QList<QImage> masks;
            for (const QSize iconSize : {size, size / 2}) {
                QSvgRenderer& drawing = iconSize == size ? renderer : small;
                const QImage drawn = OneBitAlpha(Draw(drawing, iconSize, Qt::transparent));
                rendered->images.append(MapToPalette(drawn, ChoosePalette(drawn, 16)));
                masks.append(drawn);
            }
            rendered->file = IcoFile(rendered->images, masks);
            // The review sheet shows the icons as they will look: see-through where the mask says.
            for (int i = 0; i < rendered->images.size(); ++i) {
                QImage shown = rendered->images[i].convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        if (qAlpha(masks[i].pixel(x, y)) < 128) shown.setPixel(x, y, 0);
                rendered->images[i] = shown;
            }
            break;
        }
    }
    if (rendered->file.isEmpty()) {
        *error = QStringLiteral("could not encode %1").arg(picture.name);
        return false;
    }
    return true;
}

}  // namespace art
