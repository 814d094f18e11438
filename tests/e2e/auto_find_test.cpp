// A detection over the real serial library: the simulated module linked as
// COM3 answers only while the line is at 1200 bit/s, and the auto-find
// button's handler finds it there.
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "console/auto_find.h"
#include "support/console_session.h"

namespace console::e2e {
namespace {

using AutoFindE2E = ConsoleSession;

constexpr const char* kProbe = "00 03 00 00 00 05 84 18";
// COM1 and COM2 refused at once, COM3 probed at 300 and 600 in silence
// (1200 ms and 600 ms), answered at 1200: with the waits, under 3 s.
constexpr int kDetectionMs = 10000;

TEST_F(AutoFindE2E, FindsTheModuleOnCom3At1200AndTheFoundPortThenOpens) {
    ASSERT_NO_FATAL_FAILURE(startClosed({"--answer-only-at", "1200"}, 3));
    // The scan tries COM1 to COM16: none but the module's may reach a device.
    for (std::int32_t port = 1; port <= 16; ++port) {
        if (port != 3) {
            const std::filesystem::path entry = configHome.entryPath(port);
            ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(entry)))
                << entry;
            EXPECT_EQ(std::filesystem::file_size(entry), 0U) << entry;
        }
    }
    ASSERT_NO_FATAL_FAILURE(choose("Combt", "9600"));

    Command1_Click(window());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().oAC() == nullptr; }, kDetectionMs))
        << monitorText();

    EXPECT_EQ(sim().received(), (std::vector<std::string>{kProbe, kProbe, kProbe}));
    ASSERT_EQ(sim().sent().size(), 1U);
    EXPECT_NE(monitorText().find("完成检测: COM-3, 波特率 = 600, 通讯超时\r\n"
                                 "开始检测: COM-3, 波特率 = 1200\r\n"
                                 "收到: \r\n    " +
                                 sim().sent().front() +
                                 "\r\n完成检测: COM-3, 波特率 = 1200, 通讯正常\r\n"
                                 "检测完成!\r\n"),
              std::string::npos)
        << monitorText();
    EXPECT_EQ(textOf("ComboPort"), "COM3");
    EXPECT_EQ(textOf("Combt"), "1200");
    EXPECT_FALSE(window().oComm().PortOpen());

    ASSERT_NO_FATAL_FAILURE(click("cmdOpenPort"));
    ASSERT_TRUE(window().oComm().PortOpen());
    EXPECT_TRUE(pressAndSend("Command8", "00 03 00 28 00 01 05 D3"));
    EXPECT_TRUE(showsText("CH1", "25.3"));
}

}  // namespace
}  // namespace console::e2e
