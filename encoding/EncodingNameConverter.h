#pragma once
// The names a list of encodings shows: the web name of each entry, in list order.
#include "encoding/Encoding.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnix::CalcHelper {

std::vector<std::string_view> EncodingNameConverter(std::span<const Encoding> encodings);

// The name a list of encodings shows for `e`: its web name and, because web names repeat (50220
// and 50222, 20932 and 51932), its code page: "iso-2022-jp (50220)".
std::string EncodingListName(const Encoding& e);

} // namespace Tarnix::CalcHelper
