// The monitor box's log: CR LF line ends whatever the widget keeps, entries
// appended at the end only, and "CLR".
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextDocument>

#include "console/monitor_log.h"
#include "support/window_harness.h"

namespace console {
namespace {

using testing::WindowHarness;

// Widgets need an application object first. As a base class this is constructed before the
// fixture's members, so the application exists by the time the box is created.
struct WithApplication {
    WithApplication() { testing::ensureApplication(); }
};

class MonitorLogTest : public ::testing::Test, private WithApplication {
  protected:
    QPlainTextEdit box;
    // The log is built on the box, so it must stay declared after it.
    MonitorLog log{box};
};

TEST_F(MonitorLogTest, EntriesEndWithCrLfAndTheCaretFollowsTheEnd) {
    log.setText("a\r\nb\r\n");
    log.append("发送: \r\n01 03 00 28 00 01 04 02");
    EXPECT_EQ(log.text(), "a\r\nb\r\n发送: \r\n01 03 00 28 00 01 04 02\r\n");
    // characterCount includes the final paragraph separator, so the last caret position is one
    // less.
    EXPECT_EQ(box.textCursor().position(), box.document()->characterCount() - 1);
}

TEST_F(MonitorLogTest, LoneLineFeedsAndCarriageReturnsComeBackAsCrLf) {
    log.setText("");
    log.append("one\ntwo\rthree");
    EXPECT_EQ(log.text(), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(MonitorLogTest, AppendingInsertsOnlyTheEntryAtTheEnd) {
    log.setText(std::string(5000, 'x') + "\r\n");
    const int endBefore = box.document()->characterCount() - 1;
    std::vector<std::array<int, 3>> changes;
    // Connecting after setText keeps the initial fill out of the recorded changes.
    QObject::connect(box.document(), &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) {
                         changes.push_back({position, removed, added});
                     });
    log.append("接收: ");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0][0], endBefore);
    // Zero removed characters show that the existing 5000 are not rewritten.
    EXPECT_EQ(changes[0][1], 0);
    // The entry has four characters, and its CR LF counts as one paragraph break in the document:
    // 4 + 1 = 5.
    EXPECT_EQ(changes[0][2], 5);  // "接收: " and the line end
}

TEST_F(MonitorLogTest, ClearLeavesOneSpaceThatTheNextEntryFollows) {
    log.setText("old\r\n");
    log.clear();
    EXPECT_EQ(log.text(), " ");
    log.append("发送: ");
    // The space left by clear is not a line of its own, so the entry continues directly behind it.
    EXPECT_EQ(log.text(), " 发送: \r\n");
}

TEST(MonitorInWindowTest, StartsWithTheFourHintLinesAndClrEmptiesIt) {
    WindowHarness harness;
    auto window = harness.open();
    EXPECT_EQ(window->monitor().text(),
              "本软件不支持43000波特率\r\n"
              "自动查找功能只能接一个设备\r\n"
              "8种热电偶类型可选择，\r\n"
              "正负温测量，温度精确到一位小数点\r\n");
    WindowHarness::click(*window, "Command23");
    // The button leaves the same single space as clear, not an empty text.
    EXPECT_EQ(window->monitor().text(), " ");
}

}  // namespace
}  // namespace console
