// Conversion runs on every keystroke: once its buffers have grown to the input's size, a call
// allocates nothing but its result. This executable counts every operator new, and every block
// ICU takes from the heap (its allocator is replaced before ICU is first used).
#include "encoding/Encoding.h"
#include "encoding/Utils.h"

#include <gtest/gtest.h>

#include <unicode/uclean.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<long> g_icuAllocations{0};

void* IcuAlloc(const void*, std::size_t size) {
    g_icuAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void* IcuRealloc(const void*, void* p, std::size_t size) {
    g_icuAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(p, size);
}
void IcuFree(const void*, void* p) { std::free(p); }

// Runs before main, so before any ICU call of the tests.
const bool g_icuCounted = [] {
    UErrorCode err = U_ZERO_ERROR;
    u_setMemoryFunctions(nullptr, IcuAlloc, IcuRealloc, IcuFree, &err);
    return U_SUCCESS(err);
}();
} // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Tarnix::CalcHelper {
namespace {

TEST(AllocationTest, IcuHeapUseIsCounted) {
    ASSERT_TRUE(g_icuCounted);
    // Opening a converter the first time loads its table: that must show in the count.
    const long before = g_icuAllocations.load();
    ASSERT_FALSE(Utils::StringEncoding(*FindEncoding(20949), u"\uD55C").empty());
    EXPECT_GT(g_icuAllocations.load(), before);
}

TEST(AllocationTest, AWarmConversionAllocatesOnlyItsResult) {
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"Mixed text \u00E9\u65E5\u672C\u8A9E \U0001F600 \u4E2D\u09AC\u0915 ";
    for (int codePage : {65001, 932, 1200, 50220, 54936, 52936, 57003}) { // the last two frame their shifts
        SCOPED_TRACE(codePage);
        const Encoding& e = *FindEncoding(codePage);
        const std::u16string bytes = Utils::StringEncoding(e, text); // grows the buffers
        const std::u16string decoded = Utils::BytesStringEncoding(e, bytes); // 932 lacks some characters
        ASSERT_FALSE(decoded.empty());

        long before = g_allocations.load();
        long icuBefore = g_icuAllocations.load();
        const std::u16string bytesAgain = Utils::StringEncoding(e, text);
        EXPECT_EQ(g_allocations.load() - before, 1);
        EXPECT_EQ(g_icuAllocations.load() - icuBefore, 0);
        EXPECT_EQ(bytesAgain, bytes);

        before = g_allocations.load();
        icuBefore = g_icuAllocations.load();
        const std::u16string textAgain = Utils::BytesStringEncoding(e, bytes);
        EXPECT_EQ(g_allocations.load() - before, 1);
        EXPECT_EQ(g_icuAllocations.load() - icuBefore, 0);
        EXPECT_EQ(textAgain, decoded);
    }
}

TEST(AllocationTest, TheBufferHalvesAllocateNothingOnceWarm) {
    // What a caller that builds its own result type uses: warm, nothing at all is allocated.
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"Mixed text \u65E5\u672C\u8A9E \uFF71 ";
    const Encoding& e = *FindEncoding(932);
    const std::u16string byteString = Utils::StringEncoding(e, text);
    std::u16string out(byteString.size(), u'\0');
    Utils::DecodedText(e, byteString);
    const long before = g_allocations.load();
    const long icuBefore = g_icuAllocations.load();
    const std::span<const std::uint8_t> bytes = Utils::EncodedBytes(e, text);
    ASSERT_EQ(Utils::HexStringLength(bytes.size()), out.size());
    Utils::WriteHexString(bytes, out.data());
    const std::u16string_view decoded = Utils::DecodedText(e, byteString);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(g_icuAllocations.load() - icuBefore, 0);
    EXPECT_EQ(out, byteString);
    EXPECT_EQ(decoded, text);
}

TEST(AllocationTest, InvalidAndBlankByteStringsAllocateNothing) {
    const Encoding& e = *FindEncoding(65001);
    const std::u16string invalid = std::u16string(2000, u'4') + u"Z";
    const std::u16string blank(2000, u' ');
    Utils::BytesStringEncoding(e, invalid);
    const long before = g_allocations.load();
    EXPECT_EQ(Utils::BytesStringEncoding(e, invalid), u"");
    EXPECT_EQ(Utils::BytesStringEncoding(e, blank), u"");
    EXPECT_EQ(Utils::StringEncoding(e, u""), u"");
    EXPECT_EQ(g_allocations.load() - before, 0);
}

} // namespace
} // namespace Tarnix::CalcHelper
