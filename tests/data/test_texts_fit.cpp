// Every sentence must be read whole in every panel that can show it, wrapped as the panel
// wraps it and drawn with the font the user's screen really uses.
#include "BundledFonts.h"
#include "CaptionArea.h"
#include "SourceError.h"
#include "TextSources.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using bdvel_test::Group;
using bdvel_test::Kind;
using platform::Bevel;

struct Panel {
    const char* name;
    int width;
    int height;
    double points;
    bool bold;
    platform::PanelLook look;
};

// The panels of the main window that show a database sentence, with their size, font and look.
const Panel kGlobale{"PanelPhraseGlobale", 638, 90, 9.75, true, {Bevel::Raised, Bevel::Inset, 1, 1, false}};
const Panel kEtatPresent{"TexteEtatPrésent", 229, 151, 9.75, false, {Bevel::Inset, Bevel::None, 1, 2, false}};
const Panel kEtatFutur{"TexteEtatFutur", 229, 151, 9.75, false, {Bevel::Inset, Bevel::None, 1, 2, false}};
const Panel kMaison{"PanelPhraseMaison", 521, 96, 12, true, {Bevel::Inset, Bevel::None, 1, 3, false}};
const Panel kGitan{"PanelCentralGitan", 615, 150, 14.25, true, {Bevel::Raised, Bevel::Inset, 1, 1, false}};
const Panel kPresent{"TextePrésent", 421, 87, 11.25, true, {Bevel::Inset, Bevel::None, 1, 2, false}};
const Panel kFutur{"TexteFutur", 419, 86, 11.25, true, {Bevel::Inset, Bevel::None, 1, 2, false}};

std::vector<const Panel*> PanelsShowing(Kind kind) {
    switch (kind) {
        case Kind::Arcanum: return {&kGlobale};
        case Kind::PairPresent: return {&kEtatPresent};
        case Kind::PairFuture: return {&kEtatFutur, &kMaison, &kGitan};  // cross future, houses 5/8/9, periods
        case Kind::ThemePresent: return {&kPresent};
        case Kind::ThemeFuture: return {&kFutur, &kMaison};  // cross future, the other houses
    }
    return {};
}

class SentenceFit : public ::testing::TestWithParam<Group> {};

TEST_P(SentenceFit, EverySentenceIsShownWholeInEveryPanelThatShowsIt) {
    platform::InstallBundledFonts();
    std::vector<bdvel_test::Sentence> sentences;
    try {
        sentences = bdvel_test::SentencesOf(GetParam());
    } catch (const bdvel::SourceError& fault) {
        FAIL() << fault.what();
    }
    ASSERT_FALSE(sentences.empty());
    for (const bdvel_test::Sentence& s : sentences) {
        const QString text = QString::fromStdString(s.text);
        for (const Panel* panel : PanelsShowing(s.kind)) {
            const QFont font = platform::LayoutFont(QStringLiteral("Comic Sans MS"), panel->points, panel->bold);
            const QSize size(panel->width, panel->height);
            if (platform::CaptionFits(text, font, size, panel->look)) continue;
            const QRect area = platform::CaptionArea(size, panel->look);
            const QRect needed = QFontMetrics(font).boundingRect(area, platform::kCaptionFlags, text);
            ADD_FAILURE() << s.where << ": " << bdvel_test::KindName(s.kind) << " does not fit " << panel->name
                          << " (needs " << needed.width() << "x" << needed.height() << ", room " << area.width()
                          << "x" << area.height() << "): " << s.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SentenceFit, ::testing::Values(Group::ArcanaAndThemes, Group::Pairs),
                         [](const auto& info) { return bdvel_test::GroupName(info.param); });

}  // namespace
