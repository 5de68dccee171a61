// A keystroke in the text converter allocates its result and nothing else, once the conversion
// buffers have grown to the input's size. QString takes its memory from malloc, not from operator
// new, so this executable counts the C allocator's calls (glibc lets a program supply its own
// malloc; these forward to glibc's). Sanitizer builds keep their own allocator and skip the test.
#include "viewmodels/EncodingConViewer.h"

#include "encoding/Encoding.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RADIX_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define RADIX_COUNT_MALLOC 0
#endif
#endif
#if !defined(RADIX_COUNT_MALLOC) && defined(__GLIBC__)
#define RADIX_COUNT_MALLOC 1
#endif

namespace {
std::atomic<long> g_allocations{0};
}

#if RADIX_COUNT_MALLOC
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (p == nullptr) return 12; // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
#endif

namespace Tarnix::Viewer {
namespace {

int IndexOf(int codePage) {
    const auto& all = CalcHelper::AllEncodings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].CodePage == codePage) return static_cast<int>(i);
    }
    return -1;
}

TEST(EncodingAllocationTest, TheCountSeesQStringsAllocations) {
#if !RADIX_COUNT_MALLOC
    GTEST_SKIP() << "the allocator is not counted in this build";
#endif
    const long before = g_allocations.load();
    QString s(1000, QLatin1Char('x'));
    EXPECT_EQ(g_allocations.load() - before, 1);
}

TEST(EncodingAllocationTest, TypingOnEitherSideAllocatesOnlyTheRecomputedSide) {
#if !RADIX_COUNT_MALLOC
    GTEST_SKIP() << "the allocator is not counted in this build";
#endif
    EncodingConViewer& vm = EncodingConViewer::Instance();
    // A listener, as the page has; it must not add to the count either.
    int raised = 0;
    QObject::connect(&vm, &ViewModelBase::PropertyChanged, [&raised](const QString&) { ++raised; });
    for (int codePage : {932, 65001}) {
        SCOPED_TRACE(codePage);
        ASSERT_GE(IndexOf(codePage), 0);
        vm.SelectEncoding(IndexOf(codePage));
        QString text;
        for (int i = 0; i < 30; ++i) text += QString::fromUtf16(u"Radix \u65E5\u672C\u8A9E 42 ");
        const QString longer = text + QLatin1Char('!');
        // Warm up: every raise, both directions, the buffers at their largest.
        vm.SetStrText(longer);
        const QString bytes = vm.StrBytes();
        vm.SetStrText(text);
        const QString shorterBytes = vm.StrBytes();
        vm.SetStrBytes(bytes);
        vm.SetStrBytes(shorterBytes);

        raised = 0;
        long before = g_allocations.load();
        vm.SetStrText(longer);
        EXPECT_EQ(g_allocations.load() - before, 1);
        EXPECT_EQ(vm.StrBytes(), bytes);

        before = g_allocations.load();
        vm.SetStrBytes(shorterBytes);
        EXPECT_EQ(g_allocations.load() - before, 1);
        EXPECT_EQ(vm.StrText(), text);
        EXPECT_EQ(raised, 2);
    }
}

// A text under a million characters grows the byte buffer past a megabyte (three bytes a
// character at most in UTF-8; HZ maps the text to GBK first, two bytes a character, in a buffer
// of its own); once the text is gone, so is that memory.
TEST(EncodingAllocationTest, ALongTextsBuffersAreGivenBackOnceItIsGone) {
    // Blocks from the heap and blocks mapped on their own, as glibc serves large ones.
    const auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<long long>(m.uordblks + m.hblkhd);
    };
    if (inUse() == 0) GTEST_SKIP() << "the allocator reports no figures (a sanitizer's own)";
    EncodingConViewer& vm = EncodingConViewer::Instance();
    for (const int codePage : {65001, 52936}) {
        SCOPED_TRACE(codePage);
        ASSERT_GE(IndexOf(codePage), 0);
        vm.SelectEncoding(IndexOf(codePage));
        vm.SetStrText(QString());
        vm.SetStrText(QStringLiteral("warm"));
        vm.SetStrText(QString());
        const long long before = inUse();
        for (const qsizetype length : {400'000, 900'000}) {
            SCOPED_TRACE(length);
            vm.SetStrText(QString(length, QLatin1Char('A')));
            ASSERT_EQ(vm.StrBytes().size(), 3 * length - 1);
            vm.SetStrText(QString());
            ASSERT_TRUE(vm.StrBytes().isEmpty());
            EXPECT_LT(inUse() - before, 1'000'000);
        }
    }
}

} // namespace
} // namespace Tarnix::Viewer
