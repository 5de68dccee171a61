/*
 * Builds the labels for encodings: bare web names as views, or one owned string with the code page
 * added.
 */
#include "encoding/EncodingNameConverter.h"

namespace Tarnix::CalcHelper {

std::vector<std::string_view> EncodingNameConverter(std::span<const Encoding> encodings) {
    std::vector<std::string_view> names;
    names.reserve(encodings.size());
    // Copies only the view, so the characters behind WebName must outlive the returned vector.
    for (const Encoding& e : encodings) names.push_back(e.WebName);
    return names;
}

std::string EncodingListName(const Encoding& e) {
    std::string name(e.WebName);
    name += " (";
    name += std::to_string(e.CodePage);
    name += ')';
    return name;
}

} // namespace Tarnix::CalcHelper
