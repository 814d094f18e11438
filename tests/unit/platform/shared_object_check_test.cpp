// The look at a library file before it is loaded: the real libpcomm.so
// passes; copies of it cut short or altered in the test, and files that are
// no library at all, are each refused with their reason, and the binding
// reports them instead of handing them to the loader.
#include "loader/shared_object_check.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "link/pcomm_api.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// Binary mode and stream buffer iterators keep each byte as it is, including zeros and line ends.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Gives a view into the buffer, not a copy, so writing through it alters the image. The buffer
// must hold at least a whole ELF header, and the reference is lost when the string reallocates.
ElfW(Ehdr) & header(Bytes& bytes) {
    return *reinterpret_cast<ElfW(Ehdr)*>(bytes.data());
}

// Follows e_phoff as it stands in the image, so it must be called before a test overwrites that
// field.
ElfW(Phdr) * programHeaders(Bytes& bytes) {
    return reinterpret_cast<ElfW(Phdr)*>(bytes.data() + header(bytes).e_phoff);
}

// Where the file bytes of the last loadable segment end.
std::size_t loadEnd(Bytes bytes) {
    // Takes the maximum over the segments, so the result doesn't depend on their order in the
    // table. Bytes after it, such as section headers, are not mapped by the loader.
    std::size_t end = 0;
    for (int i = 0; i < header(bytes).e_phnum; ++i) {
        const ElfW(Phdr)& segment = programHeaders(bytes)[i];
        if (segment.p_type == PT_LOAD) {
            end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
        }
    }
    return end;
}

// The loop has no upper bound: the image must contain a PT_LOAD entry, as a real library does.
ElfW(Phdr) & firstLoadable(Bytes& bytes) {
    for (int i = 0;; ++i) {
        if (programHeaders(bytes)[i].p_type == PT_LOAD) {
            return programHeaders(bytes)[i];
        }
    }
}

class SharedObjectCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random number and the test name keep test processes that run at the same time from
        // sharing a folder.
        folder_ = fs::temp_directory_path() /
                  ("tq8-elf-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        library_ = readFile(TQ8_PCOMM_LIBRARY);
        // The header helpers cast the buffer without checking its size, so the test stops here if
        // the library could not be read.
        ASSERT_GT(library_.size(), sizeof(ElfW(Ehdr)));
    }
    void TearDown() override {
        // The overload with an error code doesn't throw, so a failed removal can't fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string write(const std::string& name, const Bytes& bytes) const {
        const std::string path = (folder_ / name).string();
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
    Bytes library_;
};

TEST_F(SharedObjectCheckTest, TheRealLibraryPassesAndWhatIsNoLibraryIsRefused) {
    EXPECT_EQ(loader::sharedObjectProblem(TQ8_PCOMM_LIBRARY), std::nullopt);
    // Cut right after its last loadable byte, the file still holds all the loader maps.
    EXPECT_EQ(loader::sharedObjectProblem(write("whole", library_.substr(0, loadEnd(library_)))),
              std::nullopt);

    // A fixed seed gives the same garbage in each run. At 4096 bytes it is longer than an ELF
    // header, so the refusal comes from its content and not from its length.
    std::mt19937 random(8);
    Bytes garbage(4096, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(random());
    }
    // Each make gets its own copy of the library by value, so one case's change doesn't reach the
    // next. The reason is a part of the expected message, and it shows that the file was refused
    // by the intended check and not by an earlier one.
    const struct {
        const char* what;
        std::function<Bytes(Bytes)> make;
        const char* reason;
    } cases[] = {
        {"empty", [](Bytes) { return Bytes{}; }, "too short for an ELF header"},
        {"half a header", [](Bytes b) { return b.substr(0, 40); }, "too short for an ELF header"},
        {"garbage", [&](Bytes) { return garbage; }, "not an ELF file"},
        {"header only", [](Bytes b) { return b.substr(0, sizeof(ElfW(Ehdr))); },
         "program header table"},
        {"one byte short", [](Bytes b) { return b.substr(0, loadEnd(b) - 1); },
         "before the end of a loadable segment"},
        {"first page only", [](Bytes b) { return b.substr(0, 4096); },
         "before the end of a loadable segment"},
        {"wrong class",
         [](Bytes b) {
             header(b).e_ident[EI_CLASS] = ELFCLASS32;
             return b;
         },
         "32-bit ELF file; this program is 64-bit"},
        {"wrong byte order",
         [](Bytes b) {
             header(b).e_ident[EI_DATA] = ELFDATA2MSB;
             return b;
         },
         "byte order"},
        {"a program, not a library",
         [](Bytes b) {
             // ET_EXEC has the value 2, the type number the message must name.
             header(b).e_type = ET_EXEC;
             return b;
         },
         "no shared object (ELF type 2)"},
        {"another processor",
         [](Bytes b) {
             header(b).e_machine = EM_AARCH64;
             return b;
         },
         "another processor (ELF machine 183"},
        {"table offset past 2^64",
         [](Bytes b) {
             // Tests for overflow when the table's size is added. The offset is 2^64 - 9, so even
             // one 56-byte entry ends at 2^64 + 47; in 64 bits that wraps to 47, which would seem
             // to lie inside the file.
             header(b).e_phoff = UINT64_MAX - 8;
             return b;
         },
         "program header table beyond 2^64"},
        {"segment size past 2^64",
         [](Bytes b) {
             firstLoadable(b).p_offset = 64;
             // The end is 64 + 2^64 - 33 = 2^64 + 31, which wraps to 31 in 64 bits. A plain
             // comparison with the file size would then accept the segment.
             firstLoadable(b).p_filesz = UINT64_MAX - 32;
             return b;
         },
         "loadable segment beyond 2^64"},
        {"no loadable segment",
         [](Bytes b) {
             for (int i = 0; i < header(b).e_phnum; ++i) {
                 if (programHeaders(b)[i].p_type == PT_LOAD) {
                     // PT_NULL marks an entry as unused, so the table keeps its size and place and
                     // passes the checks made on it, but nothing is left to load.
                     programHeaders(b)[i].p_type = PT_NULL;
                 }
             }
             return b;
         },
         "no loadable segment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> problem =
            loader::sharedObjectProblem(write(c.what, c.make(library_)));
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    }

    // For a file that can't be opened, the problem is the system's own text for the error.
    EXPECT_EQ(loader::sharedObjectProblem((folder_ / "missing").string()),
              std::string(std::strerror(ENOENT)));
    EXPECT_EQ(loader::sharedObjectProblem(folder_.string()), "it is not a regular file");
}

TEST_F(SharedObjectCheckTest, BindingReportsACutLibraryNamingItsFileAndReason) {
    const std::string path = write("libpcomm.so", library_.substr(0, loadEnd(library_) - 1));
    auto api = serial::makeLibraryPcomm(path);
    try {
        // Making the binding is outside the try block, so it must succeed even with a bad file;
        // the error is expected from the first call made through it.
        api->sio_close(1);
        ADD_FAILURE() << "a cut library loaded";
    } catch (const serial::PcommBindingError& e) {
        const std::string what = e.what();
        // Position 0 means that the message starts with this text, not merely that it contains it.
        EXPECT_EQ(what.find("cannot load the serial-port library " + path + ": the file ends at"),
                  0u)
            << what;
    }
}

}  // namespace
