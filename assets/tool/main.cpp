// art_render: renders every picture of assets/artwork.txt to the size and colour depth the
// program needs, and writes the review sheet.
//
//   art_render <artwork.txt> <assets folder> <output folder> <sheet.png>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "ContactSheet.h"
#include "Manifest.h"
#include "Render.h"

#ifdef ART_HAVE_BUNDLED_FONTS
#include "BundledFonts.h"
#endif

namespace {

int Fail(const QString& message) {
    QTextStream(stderr) << "art_render: " << message << '\n';
    return 1;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Pictures that a control stretches to its own size, whatever their proportions; the sheet
// shows them that way too, since that is the only way the program ever shows them.
QSize ShownSize(const art::Picture& picture) {
    if (picture.name.startsWith(QLatin1String("house-"))) return {146, 124};  // the chosen house's image
    if (picture.name == QLatin1String("logo")) return {117, 112};              // the start-up window's logo box
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Rendering needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return Fail(QStringLiteral("usage: art_render <artwork.txt> <assets folder> <output folder> <sheet.png>"));
#ifdef ART_HAVE_BUNDLED_FONTS
    platform::InstallBundledFonts();
#endif

    QList<art::Picture> pictures;
    QString error;
    if (!art::ReadManifest(args[1], &pictures, &error)) return Fail(error);
    const QDir output(args[3]);
    if (!QDir().mkpath(output.path())) return Fail(QStringLiteral("cannot create %1").arg(output.path()));

    QList<art::SheetEntry> sheet;
    int placeholders = 0;
    for (const art::Picture& picture : pictures) {
        art::Rendered rendered;
        if (!art::RenderPicture(picture, args[2], &rendered, &error)) return Fail(error);
        const QString path = output.filePath(art::OutputFileName(picture));
        if (!WriteFile(path, rendered.file)) return Fail(QStringLiteral("cannot write %1").arg(path));
        if (rendered.placeholder) ++placeholders;
        for (const QImage& image : rendered.images) {
            QString label = QStringLiteral("%1 %2x%3").arg(picture.name).arg(image.width()).arg(image.height());
            if (rendered.placeholder) label += QStringLiteral(" (placeholder)");
            const QSize shownAs = ShownSize(picture);
            if (!shownAs.isEmpty())
                label += QStringLiteral(", shown stretched to %1x%2").arg(shownAs.width()).arg(shownAs.height());
            sheet.append({label, image, shownAs});
        }
    }
    if (!art::ContactSheet(sheet).save(args[4], "png")) return Fail(QStringLiteral("cannot write %1").arg(args[4]));
    if (placeholders > 0)
        QTextStream(stdout) << "art_render: " << placeholders << " card face(s) not painted yet, placeholders used\n";
    return 0;
}
