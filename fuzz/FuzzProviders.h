#pragma once
// The eight width providers and the four radixes, chosen by the first byte of a fuzz input: its
// low three bits pick the provider, the next two the radix.
#include "core/CalcProviders.h"

#include <cstdint>

namespace FuzzChoice {
using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;

inline const ICalcProvider& Provider(std::uint8_t b) {
    static const ICalcProvider* const kProviders[] = {
        &CalcProviderInt8::Instance(),   &CalcProviderInt16::Instance(),  &CalcProviderInt32::Instance(),
        &CalcProviderInt64::Instance(),  &CalcProviderUInt8::Instance(),  &CalcProviderUInt16::Instance(),
        &CalcProviderUInt32::Instance(), &CalcProviderUInt64::Instance(),
    };
    return *kProviders[b & 7];
}

inline int Radix(std::uint8_t b) {
    constexpr int kRadixes[] = {2, 8, 10, 16};
    return kRadixes[(b >> 3) & 3];
}
} // namespace FuzzChoice
