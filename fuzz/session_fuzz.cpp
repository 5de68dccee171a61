// Any bytes as a kept session file: reading never fails other than by a status, a file that is read
// whole holds only entries and variables this version can show, and what is written of them reads
// back, and from then on reads back the same (a text JSON cannot carry, a lone surrogate, is
// written once as the replacement the reader gives).
#include "viewmodels/HistoryList.h"
#include "viewmodels/SessionFile.h"

#include <cstdlib>

using namespace Tarnix::Viewer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LoadResult r = SessionFile::Parse(bytes);
    if (r.status != LoadStatus::Loaded) {
        if (!r.data.history.empty() || !r.data.variables.empty()) std::abort();
        return 0;
    }
    for (const HistoryEntry& e : r.data.history) {
        // What the panel shows of it.
        if (ShownResult(e).isEmpty() && !e.hasMessage) std::abort();
        if (TypeLabel(e).isEmpty()) std::abort();
    }
    const LoadResult again = SessionFile::Parse(SessionFile::Serialize(r.data));
    if (again.status != LoadStatus::Loaded || again.data.history.size() != r.data.history.size() ||
        again.data.variables.size() != r.data.variables.size())
        std::abort();
    const LoadResult third = SessionFile::Parse(SessionFile::Serialize(again.data));
    if (third.status != LoadStatus::Loaded || !(third.data == again.data)) std::abort();
    return 0;
}
