// The browser launch through the real program start. In a scratch current
// folder a stand-in browser sits at the literal drive path and writes down
// the arguments it was given; real time runs while it starts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "console/web_site.h"
#include "win/command_line.h"
#include "win/program_start.h"

namespace console {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBrowser = R"(C:\Program Files\Internet Explorer\iexplore.exe)";

class WebSiteStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        saved_ = fs::current_path();
        fs::current_path(scratch_.path().toStdString());
    }
    void TearDown() override { fs::current_path(saved_); }

    // The arguments the stand-in browser wrote, one a line; empty when it
    // has not run within ten seconds.
    static std::vector<std::string> recordedArguments() {
        for (int waited = 0; waited < 10000 && !fs::exists("args.txt"); waited += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<std::string> lines;
        std::ifstream in("args.txt");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

  private:
    QTemporaryDir scratch_;
    fs::path saved_;
};

TEST_F(WebSiteStartTest, ABrowserThatIsNotThereStartsNothing) {
    win::DirectProgramStart programs;
    EXPECT_EQ(programs.Shell(webSiteCommandLine("http://x"), 4), 0);
    startWebSite(programs, "http://x");
    EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(WebSiteStartTest, AnAddressWithShellCharactersOnlyReachesTheBrowserAsArguments) {
    std::ofstream(kBrowser)
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.part && mv args.part args.txt\n";
    fs::permissions(kBrowser, fs::perms::owner_all);
    const std::string address = "http://x/?a=1&b=2;touch${IFS}p1|touch p2`touch p3`$(touch p4)>p5";

    win::DirectProgramStart programs;
    startWebSite(programs, address);

    EXPECT_EQ(recordedArguments(), win::splitArguments(address));
    for (const char* made : {"p1", "p2", "p3", "p4", "p5"}) {
        EXPECT_FALSE(fs::exists(made)) << made;
    }
}

}  // namespace
}  // namespace console
