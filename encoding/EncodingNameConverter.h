#pragma once
// The names a list of encodings shows: the web name of each entry, in list order.
#include "encoding/Encoding.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tarnix::CalcHelper {

std::vector<std::string_view> EncodingNameConverter(std::span<const Encoding> encodings);

} // namespace Tarnix::CalcHelper
