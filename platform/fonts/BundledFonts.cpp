#include "BundledFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

static void initFontResources() { Q_INIT_RESOURCE(bundled_fonts); }

namespace platform {

namespace {

struct Substitute {
    const char* layoutFace;
    const char* family;
};

constexpr Substitute kSubstitutes[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

}  // namespace

void InstallBundledFonts() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    initFontResources();
    for (const char* file : {":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.layoutFace), QString::fromLatin1(s.family));
}

QString SubstituteFamily(const QString& layoutFace) {
    for (const Substitute& s : kSubstitutes)
        if (layoutFace.compare(QLatin1String(s.layoutFace), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    return layoutFace;
}

int PixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont LayoutFont(const QString& face, double points, bool bold, bool underline) {
    QFont font(SubstituteFamily(face));
    font.setPixelSize(PixelsForPoints(points));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace platform
