// The 3D controls: colours of the layout, the bevels and band of a 3D panel, its wrapped and
// centred caption, its docking to the bottom edge, the picture box's border and picture,
// the image's frame and stretch, and the order of the mouse events.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls/Image.h"
#include "platform/fonts/BundledFonts.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSPanel.h"

using platform::Bevel;
using platform::PanelLook;

namespace {

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPixmap Plain(QSize size, QColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

TEST(OleColor, ReadsBlueGreenRedFromHighToLowByte) {
    struct Case {
        std::uint32_t value;
        QColor expected;
    };
    const Case cases[] = {
        {0x00800000, QColor(0, 0, 128)},       {0x00FFFF00, QColor(0, 255, 255)},
        {0x000080FF, QColor(255, 128, 0)},     {0x00C0E0FF, QColor(255, 224, 192)},
        {0x00000040, QColor(64, 0, 0)},        {0x00000000, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::OleColor(c.value), c.expected) << std::hex << c.value;
    EXPECT_EQ(platform::OleColor(platform::kSysButtonText), QGuiApplication::palette().color(QPalette::ButtonText));
}

TEST(SSPanel, DrawsOutlineBevelsAndBandFromTheOutsideIn) {
    const QColor back(0, 0, 255);
    const QColor light(255, 255, 255), shadow(128, 128, 128), black(0, 0, 0);
    struct Case {
        const char* what;
        PanelLook look;
        QPoint at;
        QColor expected;
    };
    const Case cases[] = {
        {"outline", {Bevel::Raised, Bevel::None, 1, 3, true}, {0, 10}, black},
        {"raised outer, top", {Bevel::Raised, Bevel::None, 1, 3, true}, {10, 1}, light},
        {"raised outer, bottom", {Bevel::Raised, Bevel::None, 1, 3, true}, {10, 28}, shadow},
        {"band in back colour", {Bevel::Raised, Bevel::None, 1, 3, true}, {10, 3}, back},
        {"inset outer, top", {Bevel::Inset, Bevel::None, 1, 3, false}, {10, 0}, shadow},
        {"inset outer, right", {Bevel::Inset, Bevel::None, 1, 3, false}, {39, 10}, light},
        {"inner inset after a 1-pixel band", {Bevel::Raised, Bevel::Inset, 1, 1, false}, {10, 2}, shadow},
        {"inner raised after a 3-pixel band", {Bevel::Raised, Bevel::Raised, 1, 3, false}, {10, 4}, light},
        {"flat: back colour to the edge", {Bevel::None, Bevel::None, 1, 3, false}, {0, 0}, back},
        {"face inside everything", {Bevel::Raised, Bevel::Inset, 1, 1, true}, {20, 15}, back},
    };
    for (const Case& c : cases) {
        platform::SSPanel panel;
        panel.resize(40, 30);
        panel.setBackColor(back);
        panel.setLook(c.look);
        EXPECT_EQ(QColor(Grab(panel).pixel(c.at)), c.expected) << c.what;
    }
}

// The box around the yellow pixels of the caption, its smoothed edges included: strong red
// and little blue, which neither the dark red face nor the grey and white bevels have.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 128 && c.blue() < 100) box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST(SSPanel, WrapsALongCaptionOnSeveralCentredLinesInsideItsFrame) {
    platform::SSPanel panel;
    panel.resize(229, 151);
    const PanelLook look{Bevel::Inset, Bevel::None, 1, 2, false};
    panel.setLook(look);
    panel.setBackColor(QColor(64, 0, 0));
    panel.setForeColor(QColor(255, 255, 0));  // not a bevel colour
    panel.setCaption("a sentence that needs several lines to be read whole in this narrow panel of the board");

    const QRect ink = InkBox(Grab(panel));
    const QRect area = platform::CaptionArea(panel.size(), look);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(area.contains(ink)) << "caption drawn outside its area";
    EXPECT_GT(ink.height(), 2 * QFontMetrics(panel.font()).height()) << "caption not wrapped";
    EXPECT_LE(std::abs((ink.left() - area.left()) - (area.right() - ink.right())), 3) << "not centred across";
    EXPECT_LE(std::abs((ink.top() - area.top()) - (area.bottom() - ink.bottom())), 6) << "not centred down";
}

// A title in a large font in a thin band uses the face's whole width: "VOTRE PRESENT" in its
// 164 x 20 band is one line, both words on the face, not "VOTRE" with the rest wrapped away.
TEST(SSPanel, ASingleLineTitleUsesTheWholeWidthOfItsFace) {
    platform::InstallBundledFonts();
    platform::SSPanel panel;
    panel.resize(164, 20);
    const PanelLook look{Bevel::None, Bevel::None, 1, 2, false};
    panel.setLook(look);
    panel.setFont(platform::LayoutFont(QStringLiteral("Times New Roman"), 14.25, true));
    panel.setBackColor(QColor(64, 0, 0));
    panel.setForeColor(QColor(255, 255, 0));
    const QString titre = QStringLiteral("VOTRE PRESENT");
    ASSERT_GT(QFontMetrics(panel.font()).horizontalAdvance(titre), 164 - 2 * 3) << "no longer the case in point";
    panel.setCaption(titre);
    EXPECT_TRUE(platform::CaptionFits(titre, panel.font(), panel.size(), look));

    const QRect ink = InkBox(Grab(panel));
    EXPECT_GE(ink.width(), QFontMetrics(panel.font()).horizontalAdvance(titre) - 4) << "not one line";
    EXPECT_TRUE(QRect(2, 2, 160, 16).contains(ink)) << "letters off the face";
    // Two pixels narrower and it no longer fits on one line.
    EXPECT_FALSE(platform::CaptionFits(titre, panel.font(), QSize(160, 20), look));
}

TEST(SSPanel, DockedToTheBottomFollowsTheParent) {
    QWidget window;
    window.resize(993, 643);
    auto* bar = new platform::SSPanel(&window);
    bar->setGeometry(0, 0, 500, 49);
    bar->setAlignBottom(true);
    window.show();
    EXPECT_EQ(bar->geometry(), QRect(0, 594, 993, 49));
    window.resize(800, 600);
    EXPECT_EQ(bar->geometry(), QRect(0, 551, 800, 49));
}

// MouseDown, MouseUp, then Click; a release away from the control is no click.
template <typename Control>
void ExpectMouseEventOrder() {
    Control control;
    control.resize(40, 30);
    std::vector<std::string> events;
    QObject::connect(&control, &Control::MouseDown, [&] { events.push_back("down"); });
    QObject::connect(&control, &Control::MouseUp, [&] { events.push_back("up"); });
    QObject::connect(&control, &Control::Click, [&] { events.push_back("click"); });

    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

    events.clear();
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST(MouseEvents, PanelAndImageRaiseDownUpThenClick) {
    ExpectMouseEventOrder<platform::SSPanel>();
    ExpectMouseEventOrder<platform::Image>();
}

TEST(MouseEvents, PictureBoxAndCommandClickOnlyWhenReleasedOverThem) {
    platform::PictureBox box;
    box.resize(94, 184);
    QSignalSpy boxClicks(&box, &platform::PictureBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(400, 40));
    EXPECT_EQ(boxClicks.count(), 1);

    platform::SSCommand button;
    button.resize(38, 38);
    QSignalSpy buttonClicks(&button, &platform::SSCommand::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(19, 19));
    EXPECT_EQ(buttonClicks.count(), 1);
}

TEST(PictureBox, ShowsA90By180FaceExactlyInsideA94By184Slot) {
    platform::PictureBox slot;
    slot.resize(94, 184);
    slot.setBackColor(QColor(0, 0, 255));
    const QColor face(200, 120, 40);
    slot.setPicture(Plain({90, 180}, face));
    const QImage image = Grab(slot);
    for (int y = 0; y < 184; ++y) {
        for (int x = 0; x < 94; ++x) {
            const bool inside = x >= 2 && x < 92 && y >= 2 && y < 182;
            const QColor seen(image.pixel(x, y));
            if (inside) ASSERT_EQ(seen, face) << x << "," << y;
            else ASSERT_NE(seen, QColor(0, 0, 255)) << "back colour shows at " << x << "," << y;
        }
    }
}

TEST(PictureBox, MoveSetsLeftAndTopInOneStep) {
    QWidget board;
    auto* box = new platform::PictureBox(&board);
    box->resize(94, 184);
    box->Move(660, 360);
    EXPECT_EQ(box->geometry(), QRect(660, 360, 94, 184));
}

TEST(PictureBox, ANullPictureShowsTheBackColour) {
    platform::PictureBox box;
    box.resize(20, 20);
    box.setBackColor(QColor(0, 0, 255));
    box.setPicture(QPixmap());
    EXPECT_EQ(QColor(Grab(box).pixel(10, 10)), QColor(0, 0, 255));
}

TEST(Image, FrameStretchAndAppearance) {
    const QColor ink(250, 10, 10);
    struct Case {
        const char* what;
        bool stretch;
        int border;
        bool flat;
        QPoint at;
        bool expectPicture;
    };
    // A 10 x 10 picture in a 40 x 40 image.
    const Case cases[] = {
        {"own size, no frame: picture from the corner", false, 0, true, {0, 0}, true},
        {"own size: nothing past the picture", false, 0, true, {20, 20}, false},
        {"stretched fills the control", true, 0, true, {35, 35}, true},
        {"3D frame: picture moves inside it", false, 1, false, {1, 1}, false},
        {"3D frame: picture starts at 2", false, 1, false, {2, 2}, true},
        {"flat frame is one pixel", false, 1, true, {1, 1}, true},
        {"flat frame line", false, 1, true, {0, 5}, false},
        {"stretched inside a 3D frame", true, 1, false, {37, 37}, true},
    };
    for (const Case& c : cases) {
        QWidget holder;
        holder.setAutoFillBackground(true);
        holder.setPalette(QPalette(QColor(0, 200, 0)));
        auto* image = new platform::Image(&holder);
        image->resize(40, 40);
        image->setPicture(Plain({10, 10}, ink));
        image->setStretch(c.stretch);
        image->setBorderStyle(c.border);
        image->setFlat(c.flat);
        holder.resize(40, 40);
        const QColor seen(Grab(holder).pixel(c.at));
        EXPECT_EQ(seen == ink, c.expectPicture) << c.what;
    }
}

TEST(SSCommand, ShowsItsPictureCentred) {
    platform::SSCommand button;
    button.resize(38, 38);
    button.setBevelWidth(1);
    const QColor ink(250, 10, 10);
    button.setPicture(Plain({16, 16}, ink));
    const QImage image = Grab(button);
    EXPECT_EQ(QColor(image.pixel(19, 19)), ink);
    EXPECT_EQ(QColor(image.pixel(11, 11)), ink);
    EXPECT_NE(QColor(image.pixel(9, 9)), ink);
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0, 0, 0)) << "outline";
}

TEST(SSCommand, ShowsItsCaptionCentredInItsForeColourInsideTheBevels) {
    platform::SSCommand button;
    button.resize(448, 31);
    button.setBevelWidth(2);
    button.setForeColor(QColor(255, 255, 0));  // not a bevel or face colour
    button.setText("Start !");
    const QImage image = Grab(button);
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty()) << "no caption drawn";
    EXPECT_TRUE(QRect(3, 3, 442, 25).contains(ink)) << "caption over the bevels";
    EXPECT_LE(std::abs(ink.left() - (447 - ink.right())), 3) << "not centred across";
    EXPECT_LE(std::abs(ink.top() - (30 - ink.bottom())), 4) << "not centred down";
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 255, 255)) << "raised bevel";
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(255, 255, 255)) << "second pixel of a bevel 2 wide";
}

}  // namespace
