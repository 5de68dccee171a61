/*
 * Holds the one culture shared by the whole process, created on first use and replaced in place,
 * so references from CurrentCulture see later changes.
 */
#include "core/NumberCulture.h"

#include <utility>

namespace Tarnix::CalcHelper {

namespace {
NumberCulture& Culture() {
    static NumberCulture culture;
    return culture;
}
} // namespace

const NumberCulture& CurrentCulture() { return Culture(); }

void SetCurrentCulture(NumberCulture culture) {
    // Negative sizes become 0.
    if (culture.GroupSize < 0) culture.GroupSize = 0;
    if (culture.HigherGroupSize < 0) culture.HigherGroupSize = 0;
    if (culture.MinusSign.empty()) culture.MinusSign = u"-";
    Culture() = std::move(culture);
}

} // namespace Tarnix::CalcHelper
