// The desktop shell's answers when it cannot open what it is given; nothing
// here reaches a real handler.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/window_harness.h"
#include "win/shell_execute.h"

namespace win {
namespace {

TEST(DesktopShellTest, WhatCannotBeOpenedGetsTheShellsErrorValues) {
    console::testing::ensureApplication();
    QTemporaryDir dir;
    struct Case {
        const char* what;
        ShellRequest request;
        long expected;
    };
    const Case cases[] = {
        {"no file", {.file = ""}, 2},
        {"a verb without a desktop handler", {.operation = "print", .file = "http://h.test/"}, 31},
        {"a missing file", {.file = "no_such_file.txt", .directory = dir.path().toStdString()}, 2},
        {"a command line is only a file name", {.file = "xdg-open /etc/passwd; true"}, 2},
    };
    DesktopShell shell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shell.ShellExecuteA(c.request), c.expected);
    }
}

}  // namespace
}  // namespace win
