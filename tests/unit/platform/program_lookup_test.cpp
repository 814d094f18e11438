// Which file a command line starts, in a scratch folder as the current folder
// and a scratch PATH.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "win/program_lookup.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty current folder and a PATH holding just its bin subfolder, so that
// programs installed on the machine can't be found. Both settings belong to the whole process and
// are put back in TearDown.
class ProgramLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        root_ = scratch_.path().toStdString();
        savedFolder_ = fs::current_path();
        fs::current_path(root_);
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        fs::create_directory(root_ + "/bin");
        setenv("PATH", (root_ + "/bin").c_str(), 1);
    }
    void TearDown() override {
        // Leaves the scratch folder before scratch_ is destroyed, which deletes it.
        fs::current_path(savedFolder_);
        setenv("PATH", savedPath_.c_str(), 1);
    }

    // A file at path (relative to the scratch folder), executable or not.
    std::string makeFile(const std::string& path, bool executable = true) {
        // On a POSIX file system a backslash is an ordinary character in a name, so C:\Program
        // Files\... makes one oddly named file directly in root_, with no folders to create.
        const std::string full = root_ + "/" + path;
        // The unnamed stream closes at the end of this statement, so the content is written before
        // the permissions are changed.
        std::ofstream(full) << "#!/bin/sh\n";
        fs::permissions(full, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return full;
    }

    std::string root_;

  private:
    QTemporaryDir scratch_;
    fs::path savedFolder_;
    std::string savedPath_;
};

constexpr const char* kBrowserLine =
    R"(C:\Program Files\Internet Explorer\iexplore.exe  http://x )";

TEST_F(ProgramLookupTest, ADrivePathIsLookedUpLiterallyAndIsNormallyAbsent) {
    EXPECT_EQ(win::resolveCommandLine(kBrowserLine), std::nullopt);
    EXPECT_EQ(win::findProgram(R"(C:\Program Files\Internet Explorer\iexplore.exe)"), std::nullopt);
}

TEST_F(ProgramLookupTest, TheFirstReadingThatFindsAProgramWins) {
    const std::string browser = makeFile(R"(C:\Program Files\Internet Explorer\iexplore.exe)");
    // The lookup starts from a relative name, yet the result is expected as the full path under
    // the current folder. The blanks around the address are dropped when the rest is split.
    EXPECT_EQ(win::resolveCommandLine(kBrowserLine), (win::ProgramLaunch{browser, {"http://x"}}));

    // A shorter reading, with ".exe" added, comes first.
    const std::string shorter = makeFile(R"(C:\Program.exe)");
    // Now the reading that ends at the first blank matches: C:\Program becomes C:\Program.exe,
    // which exists. The remaining text is split at blanks into three arguments, and the longer
    // name is not used although its file is still there.
    EXPECT_EQ(win::resolveCommandLine(kBrowserLine),
              (win::ProgramLaunch{shorter,
                                  {R"(Files\Internet)", R"(Explorer\iexplore.exe)", "http://x"}}));
}

TEST_F(ProgramLookupTest, OnlyExecutableRegularFilesAreFound) {
    makeFile("plain.sh", false);
    // A folder normally has its execute bits set, so a check of permissions alone would accept it.
    fs::create_directory(root_ + "/folder.sh");
    EXPECT_EQ(win::findProgram("./plain.sh"), std::nullopt);
    EXPECT_EQ(win::findProgram("./folder.sh"), std::nullopt);
    EXPECT_EQ(win::findProgram(""), std::nullopt);
}

TEST_F(ProgramLookupTest, ABareNameIsLookedForAlongPathOnly) {
    const std::string tool = makeFile("bin/tool.exe");
    const std::string script = makeFile("bin/run.sh");
    makeFile("here.sh");  // in the current folder, not on PATH
    // The name tool has no extension, so tool.exe is what gets found in bin; run.sh below keeps
    // its own extension.
    EXPECT_EQ(win::resolveCommandLine("tool \"a b\""), (win::ProgramLaunch{tool, {"a b"}}));
    EXPECT_EQ(win::resolveCommandLine("run.sh"), (win::ProgramLaunch{script, {}}));
    EXPECT_EQ(win::resolveCommandLine("here.sh"), std::nullopt);
    // A slash in the name makes it a path, which is looked up from the current folder and not
    // along PATH.
    EXPECT_EQ(win::resolveCommandLine("./here.sh x"),
              (win::ProgramLaunch{root_ + "/here.sh", {"x"}}));
}

}  // namespace
