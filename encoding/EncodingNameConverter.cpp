#include "encoding/EncodingNameConverter.h"

namespace Tarnix::CalcHelper {

std::vector<std::string_view> EncodingNameConverter(std::span<const Encoding> encodings) {
    std::vector<std::string_view> names;
    names.reserve(encodings.size());
    for (const Encoding& e : encodings) names.push_back(e.WebName);
    return names;
}

} // namespace Tarnix::CalcHelper
