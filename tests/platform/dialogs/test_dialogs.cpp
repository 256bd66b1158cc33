// The message boxes: the real QMessageBox boxes have the buttons, default, title and no icon
// the program relies on; the scripted boxes record every call and answer from their script.
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/dialogs/BlockedCloseFilter.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ScriptedDialogs.h"

namespace {

struct SeenBox {
    bool found = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
    int buttonsWithIcons = 0;
    QPoint middle, screenMiddle;
};

// Runs `open` (which shows a modal box); once the box is up, records what it shows and closes
// it with `answer`. A watchdog closes whatever is still open, so a box that never shows up
// cannot hang the run.
SeenBox ShowAndAnswer(const std::function<void()>& open, QMessageBox::StandardButton answer) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.buttons = box->standardButtons();
        for (const QAbstractButton* button : box->buttons()) seen.buttonsWithIcons += button->icon().isNull() ? 0 : 1;
        seen.middle = box->frameGeometry().center();
        seen.screenMiddle = box->screen()->availableGeometry().center();
        if (box->defaultButton()) seen.defaultButton = box->standardButton(box->defaultButton());
        box->button(answer)->click();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* open = QApplication::activeModalWidget()) open->close();
    });
    watchdog.start(10000);
    open();
    return seen;
}

TEST(QtDialogs, QuestionHasYesAndNoWithYesTheDefaultAndNoIcon) {
    platform::QtDialogs dialogs;
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        bool result = answer != QMessageBox::Yes;
        const SeenBox seen = ShowAndAnswer([&] { result = dialogs.Question("Mirovaline 1.0", "Quit ?"); }, answer);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.title, "Mirovaline 1.0");
        EXPECT_EQ(seen.text, "Quit ?");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
        EXPECT_EQ(result, answer == QMessageBox::Yes);
    }
}

TEST(QtDialogs, NoticeHasOneOkButtonAndNoIcon) {
    platform::QtDialogs dialogs;
    const SeenBox seen = ShowAndAnswer([&] { dialogs.Notice("T", "line 1\nline 2"); }, QMessageBox::Ok);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "T");
    EXPECT_EQ(seen.text, "line 1\nline 2");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

// A text that looks like markup is shown as written, in both kinds of box.
TEST(QtDialogs, TextsAreShownAsWrittenNotAsMarkup) {
    platform::QtDialogs dialogs;
    const QString texte = "<b>bdvel.db</b>: no record <463>";
    const SeenBox notice = ShowAndAnswer([&] { dialogs.Notice("T", texte); }, QMessageBox::Ok);
    const SeenBox question = ShowAndAnswer([&] { dialogs.Question("T", texte); }, QMessageBox::No);
    for (const SeenBox& seen : {notice, question}) {
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, texte);
    }
}

// Desktop themes that put icons on dialog buttons (Qt's generic Unix theme does, under the
// Fusion style) must not reach the boxes.
class ButtonIconsStyle final : public QProxyStyle {
public:
    ButtonIconsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(QtDialogs, NoIconOnAnyButtonWhateverTheStyle) {
    QApplication::setStyle(new ButtonIconsStyle);
    platform::QtDialogs dialogs;
    const SeenBox question = ShowAndAnswer([&] { dialogs.Question("T", "Quit ?"); }, QMessageBox::No);
    const SeenBox notice = ShowAndAnswer([&] { dialogs.Notice("T", "See you soon !"); }, QMessageBox::Ok);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    for (const SeenBox& seen : {question, notice}) {
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttonsWithIcons, 0);
    }
}

TEST(QtDialogs, BoxWithoutOwnerLiesInTheMiddleOfItsScreen) {
    platform::QtDialogs dialogs;
    for (const QString& text : {QString("Quit ?"), QString(300, 'w')}) {
        const SeenBox seen = ShowAndAnswer([&] { dialogs.Notice("T", text); }, QMessageBox::Ok);
        ASSERT_TRUE(seen.found);
        EXPECT_LE((seen.middle - seen.screenMiddle).manhattanLength(), 2)
            << seen.middle.x() << "," << seen.middle.y() << " for " << text.size() << " characters";
    }
}

// A window that counts the closes it is sent.
struct ClosingWindow final : QWidget {
    int closes = 0;
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->accept();
    }
};

// A window manager's close request for `window`, as the X server hands it to the program.
bool CloseRequest(platform::BlockedCloseFilter& filter, WId window, std::uint32_t protocol) {
    constexpr std::uint32_t kProtocols = 301;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = kProtocols;
    event.data.data32[0] = protocol;
    qintptr result = 0;
    return filter.nativeEventFilter("xcb_generic_event_t", &event, &result);
}

TEST(BlockedCloseFilter, CloseForAWindowUnderABoxClosesTheBoxThenTheWindow) {
    constexpr std::uint32_t kDeleteWindow = 302, kTakeFocus = 303;
    platform::BlockedCloseFilter filter(301, kDeleteWindow);
    ClosingWindow window;
    window.show();
    EXPECT_FALSE(CloseRequest(filter, window.winId(), kDeleteWindow)) << "without a box, Qt closes the window itself";

    bool otherProtocol = true, forTheBox = true, forTheWindow = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        otherProtocol = CloseRequest(filter, window.winId(), kTakeFocus);
        forTheBox = CloseRequest(filter, box->winId(), kDeleteWindow);  // the box's own close is Qt's
        EXPECT_EQ(window.closes, 0);
        forTheWindow = CloseRequest(filter, window.winId(), kDeleteWindow);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* open = QApplication::activeModalWidget()) open->close();
    });
    watchdog.start(10000);
    platform::QtDialogs dialogs;
    const bool yes = dialogs.Question("T", "Quit ?");

    EXPECT_FALSE(otherProtocol);
    EXPECT_FALSE(forTheBox);
    EXPECT_TRUE(forTheWindow);
    EXPECT_FALSE(yes) << "the box closes as its Escape would";
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(ScriptedDialogs, RecordsEveryBoxAndAnswersInScriptOrder) {
    platform::ScriptedDialogs dialogs;
    dialogs.Script({false, true});
    std::vector<QString> seenWhileOpen;
    dialogs.OnEveryBox([&](const platform::ScriptedDialogs::Call& call) { seenWhileOpen.push_back(call.text); });

    EXPECT_FALSE(dialogs.Question("t", "q1"));
    dialogs.Notice("t", "n");
    EXPECT_TRUE(dialogs.Question("t", "q2"));

    using K = platform::ScriptedDialogs::Kind;
    const std::vector<platform::ScriptedDialogs::Call> expected{
        {K::Question, "t", "q1"}, {K::Notice, "t", "n"}, {K::Question, "t", "q2"}};
    EXPECT_EQ(dialogs.calls(), expected);
    EXPECT_EQ(seenWhileOpen, (std::vector<QString>{"q1", "n", "q2"}));
    EXPECT_EQ(dialogs.answersLeft(), 0u);
}

TEST(ScriptedDialogs, QuestionWithoutScriptedAnswerFailsLoudly) {
    platform::ScriptedDialogs dialogs;
    EXPECT_THROW(dialogs.Question("t", "unexpected"), std::logic_error);
    EXPECT_EQ(dialogs.calls().size(), 1u);
}

}  // namespace
