#include "console/logic/read_only_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numeric>
#include <optional>

namespace console {
namespace {

constexpr std::size_t kBlockSize = 128 * 1024;

// A read-only block of the program's own file, with bytes that are not all
// alike, so that a page brought back with other content would show.
constexpr std::array<std::uint8_t, kBlockSize> makePattern() {
    std::array<std::uint8_t, kBlockSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131 + i / 4096) & 0xFF);
    }
    return bytes;
}
constexpr std::array<std::uint8_t, kBlockSize> kReadOnly = makePattern();

std::uint64_t sumOf(const std::uint8_t* bytes, std::size_t size) {
    return std::accumulate(bytes, bytes + size, std::uint64_t{0});
}

// Whether the page holding the address is mapped in this process now
// (bit 63 of its /proc/self/pagemap entry); none when it cannot be read.
std::optional<bool> pageMapped(const void* address) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    std::unique_ptr<FILE, int (*)(FILE*)> map(std::fopen("/proc/self/pagemap", "rb"), std::fclose);
    if (!map || pageSize <= 0) {
        return std::nullopt;
    }
    const auto page =
        reinterpret_cast<std::uintptr_t>(address) / static_cast<std::uintptr_t>(pageSize);
    std::uint64_t entry = 0;
    if (std::fseek(map.get(), static_cast<long>(page * sizeof entry), SEEK_SET) != 0 ||
        std::fread(&entry, sizeof entry, 1, map.get()) != 1) {
        return std::nullopt;
    }
    return (entry >> 63) != 0;
}

TEST(ReadOnlyPages, ReleasedPagesOfTheProgramComeBackWithTheirContent) {
    const std::uint64_t before = sumOf(kReadOnly.data(), kReadOnly.size());
    const std::uint8_t* middle = kReadOnly.data() + kReadOnly.size() / 2;
    ASSERT_EQ(pageMapped(middle), std::optional<bool>(true));

    EXPECT_TRUE(releaseReadOnlyPages(kReadOnly.data(), kReadOnly.size()));
    EXPECT_EQ(pageMapped(middle), std::optional<bool>(false));
    EXPECT_EQ(sumOf(kReadOnly.data(), kReadOnly.size()), before);
    EXPECT_EQ(kReadOnly, makePattern());
}

TEST(ReadOnlyPages, AnyOtherBlockIsLeftAsItIs) {
    static std::array<std::uint8_t, kBlockSize> writable = makePattern();
    auto heap = std::make_unique<std::array<std::uint8_t, kBlockSize>>(makePattern());
    std::array<std::uint8_t, 3 * 4096> stack{};
    stack.fill(0x5A);
    EXPECT_FALSE(releaseReadOnlyPages(writable.data(), writable.size()));
    EXPECT_FALSE(releaseReadOnlyPages(heap->data(), heap->size()));
    EXPECT_FALSE(releaseReadOnlyPages(stack.data(), stack.size()));
    EXPECT_EQ(writable, makePattern());
    EXPECT_EQ(*heap, makePattern());
    EXPECT_EQ(stack[4096], 0x5A);

    // A block that holds no whole page, no block at all, and one that would
    // run past the end of the address space.
    EXPECT_FALSE(releaseReadOnlyPages(kReadOnly.data() + 1, 100));
    EXPECT_FALSE(releaseReadOnlyPages(nullptr, kBlockSize));
    EXPECT_FALSE(releaseReadOnlyPages(kReadOnly.data(), SIZE_MAX));
    EXPECT_EQ(kReadOnly, makePattern());
}

}  // namespace
}  // namespace console
