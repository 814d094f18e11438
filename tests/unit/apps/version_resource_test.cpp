// The version resource of each built program, read back from the file as a
// tool would read it: the section .tq8.version of the ELF file, one
// NUL-closed line "Key=Value" per entry.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "listed_editions.h"

namespace {

// Tells a file that cannot be opened, nullopt, from an empty one, which gives an empty string.
std::optional<std::string> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a T at a byte offset, or gives nullopt when it does not fit whole. T must be trivially
// copyable, as the ELF structures are.
template <typename T>
std::optional<T> at(const std::string& bytes, std::size_t offset) {
    // The offset is tested first, so the subtraction cannot wrap, and no sum of offset and size is
    // needed. With 10 bytes and a 4-byte T, offset 6 still fits and 7 does not.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
        return std::nullopt;
    }
    T value;
    // Copies instead of casting the pointer, because the offset need not be aligned for T.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// The contents of the named section of a 64-bit ELF file; nullopt when the
// file is no such file or has no such section.
std::optional<std::string> elfSection(const std::string& bytes, const std::string& name) {
    // The magic and the class must be checked before any other header field is used, since a
    // 32-bit file lays them out differently.
    const auto header = at<Elf64_Ehdr>(bytes, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
        header->e_ident[EI_CLASS] != ELFCLASS64) {
        return std::nullopt;
    }
    // Reads header i of the section table. The step is the entry size given in the file, and at()
    // turns an entry beyond the end of the file into nullopt.
    auto section = [&](std::size_t i) {
        return at<Elf64_Shdr>(bytes, header->e_shoff + i * header->e_shentsize);
    };
    // The section with this index holds the names of all sections; without it no name can be
    // compared.
    const auto names = section(header->e_shstrndx);
    if (!names) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < header->e_shnum; ++i) {
        const auto s = section(i);
        // sh_name is an offset into the name table. One that lies outside it, or a table running
        // past the file, ends the whole search instead of skipping the section.
        if (!s || s->sh_name >= names->sh_size ||
            names->sh_offset + names->sh_size > bytes.size()) {
            return std::nullopt;
        }
        // The name is measured only up to the end of the name table, so one without a closing NUL
        // does not lead the read beyond it.
        const char* own = bytes.data() + names->sh_offset + s->sh_name;
        if (name == std::string(own, strnlen(own, names->sh_size - s->sh_name)) &&
            s->sh_offset + s->sh_size <= bytes.size()) {
            return bytes.substr(s->sh_offset, s->sh_size);
        }
    }
    return std::nullopt;
}

// Empty entries are dropped, so padding NULs do not matter: "A=1", two NULs and an unclosed "B=2"
// give "A=1" and "B=2<not closed>".
std::vector<std::string> nulClosedLines(const std::string& section) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : section) {
        if (c != '\0') {
            line += c;
        } else if (!line.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) {
        // The mark makes a last line without its NUL differ from every expected line, so the
        // comparison fails visibly.
        lines.push_back(line + "<not closed>");
    }
    return lines;
}

// Each program's resource: its string table in order, then language, code
// page and the numeric versions.
std::vector<std::string> expectedLines(const std::string& productName, const std::string& name) {
    // Compared as a vector, so the order of the lines is part of what is tested; only the first
    // three depend on the program.
    return {"ProductName=" + productName,
            "InternalName=" + name,
            "OriginalFilename=" + name + ".exe",
            "CompanyName=Corvane",
            "LegalTrademarks=Velquor",
            "FileVersion=1.00",
            "ProductVersion=1.00",
            "Language=0x0804",
            "CodePage=1200",
            "FileVersionNumeric=1.0.0.0",
            "ProductVersionNumeric=1.0.0.0"};
}

class VersionResourceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(VersionResourceTest, EveryLineAsTheProgramCarriesIt) {
    const std::map<std::string, std::string> productNames{
        {"tq8t_console", "TQ8-T"}, {"tq8r2_console", "TQ8-R"}, {"tq8r_console", "TQ8-R"}};
    // A listed program without a row in the map fails here instead of going unchecked, so a new
    // edition needs its product name added above.
    ASSERT_EQ(productNames.count(GetParam()), 1u) << "no version data written down";
    const std::string program = std::string(TQ8_PROGRAM_DIR) + "/" + GetParam();
    const auto bytes = fileBytes(program);
    ASSERT_TRUE(bytes.has_value()) << program;
    const auto section = elfSection(*bytes, ".tq8.version");
    ASSERT_TRUE(section.has_value()) << program << " has no section .tq8.version";
    EXPECT_EQ(nulClosedLines(*section), expectedLines(productNames.at(GetParam()), GetParam()));
}

// The programs come from the edition list, so each listed edition gets its own test, named by
// EditionTestName.
INSTANTIATE_TEST_SUITE_P(Programs, VersionResourceTest,
                         ::testing::ValuesIn(tq8test::listedEditionNames()),
                         tq8test::EditionTestName());

}  // namespace
