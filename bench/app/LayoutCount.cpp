// Loaded into the calculator before it starts (LD_PRELOAD, by bench/app/text-layouts.sh): counts the
// text layouts that Qt Quick's texts ask for and the fonts matched through fontconfig, and prints
// them when the process ends:
//   text_layouts N          every layout of a text, the ones that measure its natural size included
//   texts_laid_out N        the distinct texts (text, family, size, weight) among them
//   font_matches N          one for each font engine made, and one for each family alias resolved
//   layouts_of TEXT N       how often each text was laid out, most first
// Qt Quick's texts and the controls' labels lay their text out through QTextLayout::beginLayout()
// in Qt GUI, and each font engine matches its font through fontconfig: both calls cross a library
// boundary, so a definition here is the one they reach, and it hands each call on to the real one.
// (A TextEdit lays its document out within Qt GUI, unseen here.)
#include <QFont>
#include <QHash>
#include <QString>
#include <QTextLayout>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Counts {
    std::mutex lock;
    long layouts = 0;
    long matches = 0;
    QHash<QString, long> perText;

    ~Counts()
    {
        std::vector<std::pair<QString, long>> texts(perText.keyValueBegin(), perText.keyValueEnd());
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        std::fprintf(stderr, "text_layouts %ld\ntexts_laid_out %zu\nfont_matches %ld\n", layouts, texts.size(),
                     matches);
        for (const auto& [text, count] : texts) std::fprintf(stderr, "layouts_of %s %ld\n", qPrintable(text), count);
    }
};

Counts& counts()
{
    static Counts c;
    return c;
}

template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

void QTextLayout::beginLayout()
{
    static const auto next = real<void (*)(QTextLayout*)>("_ZN11QTextLayout11beginLayoutEv");
    const QFont f = font();
    {
        std::lock_guard<std::mutex> hold(counts().lock);
        ++counts().layouts;
        ++counts().perText[QStringLiteral("'%1' %2 %3px%4")
                               .arg(text().left(24), f.family())
                               .arg(f.pixelSize())
                               .arg(f.bold() ? QStringLiteral(" bold") : QString())];
    }
    next(this);
}

extern "C" void* FcFontMatch(void* config, void* pattern, void* result)
{
    static const auto next = real<void* (*)(void*, void*, void*)>("FcFontMatch");
    {
        std::lock_guard<std::mutex> hold(counts().lock);
        ++counts().matches;
    }
    return next(config, pattern, result);
}
