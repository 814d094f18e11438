/*
 * Checks the three steps that turn a Windows-style command line into a program and its arguments:
 * reading the possible program names, adding an extension to a name, and splitting what follows
 * into arguments. The functions work on text alone, so the tests compare inputs with expected
 * results and need no files or set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/command_line.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsArgumentsByBlanksQuotesAndBackslashes) {
    struct Case {
        const char* text;
        Args arguments;
    };
    // Backslashes are special before a quote and nowhere else. There, 2n of them give n
    // backslashes and the quote opens or closes; 2n+1 give n backslashes and a literal quote. So
    // three before a quote leave one backslash and the quote, four leave two backslashes and start
    // a quoted part.
    const Case cases[] = {
        {"a b\tc", {"a", "b", "c"}},
        {"  a   b  ", {"a", "b"}},  // leading and trailing blanks make no argument
        {"   ", {}},
        {"", {}},
        {R"("a b c" d e)", {"a b c", "d", "e"}},
        {R"(a"b c"d)", {"ab cd"}},           // a quoted part inside a word
        {R"("")", {""}},                     // an empty argument
        {R"("a""b c" d)", {"a\"b c", "d"}},  // a pair inside quotes: one quote, still quoted
        {R"(a""b)", {"ab"}},                 // outside quotes: opens and closes
        {R"("ab\"c" "\\" d)", {"ab\"c", "\\", "d"}},
        {R"(a\\\b d"e f"g h)", {R"(a\\\b)", "de fg", "h"}},  // not before a quote: kept
        {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},            // 2n+1 before a quote
        {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},      // 2n before a quote
        {R"(a\)", {R"(a\)"}},
        {R"("open to the end )", {"open to the end "}},
        {"http://x/?a=1&b=2;c|d$(e)`f`", {"http://x/?a=1&b=2;c|d$(e)`f`"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::splitArguments(c.text), c.arguments) << c.text;
    }
}

TEST(CommandLine, AnUnquotedNameEndsAtEachBlankInTurn) {
    const std::string_view line = R"(C:\Program Files\IE\iexplore.exe  http://x )";
    // Each reading pairs a candidate name with the untouched rest, shortest name first. The rest
    // keeps its leading blanks. The second of two blanks in a row gives no reading of its own,
    // since that name would end in a blank.
    const std::vector<win::ProgramNameReading> expected{
        {R"(C:\Program)", R"( Files\IE\iexplore.exe  http://x )"},
        {R"(C:\Program Files\IE\iexplore.exe)", "  http://x "},
        {R"(C:\Program Files\IE\iexplore.exe  http://x)", " "},
    };
    EXPECT_EQ(win::programNameReadings(line), expected);
    EXPECT_EQ(win::programNameReadings("  prog"),
              (std::vector<win::ProgramNameReading>{{"prog", ""}}));
    EXPECT_TRUE(win::programNameReadings(" \t ").empty());
}

TEST(CommandLine, AQuotedNameRunsToItsClosingQuote) {
    // With quotes there is a single reading, and blanks inside them no longer end the name.
    // Without a closing quote the name takes all the text and the rest is empty.
    EXPECT_EQ(win::programNameReadings(R"( "C:\a b\c.exe" x "y")"),
              (std::vector<win::ProgramNameReading>{{R"(C:\a b\c.exe)", R"( x "y")"}}));
    EXPECT_EQ(win::programNameReadings(R"("no close x)"),
              (std::vector<win::ProgramNameReading>{{"no close x", ""}}));
}

TEST(CommandLine, AddsExeToANameWithoutExtension) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // A dot counts in the last path component alone, with both slash and backslash as separators:
    // the dots in dir.d/prog and a.b\c belong to folders, so .exe is still added.
    const Case cases[] = {
        {R"(C:\Program)", R"(C:\Program.exe)"},
        {"iexplore.exe", "iexplore.exe"},
        {"start.sh", "start.sh"},
        {"dir.d/prog", "dir.d/prog.exe"},
        {R"(a.b\c)", R"(a.b\c.exe)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::withProgramExtension(c.name), c.expected) << c.name;
    }
}

}  // namespace
