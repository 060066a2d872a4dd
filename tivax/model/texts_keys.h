#pragma once
// The keys of the texts file. The program and the texts writer must use the same
// values, so they live here and nowhere else.
#include <cstdint>
#include <string_view>

namespace tivax {

inline constexpr std::string_view TextKey1 = "Gm4#Rq8!Vx2@Lc7$Hz5%Tb9^Nw3&K";
inline constexpr std::string_view TextKey2 = "pD6*eF1(jS0)uY4-kA8+oW2=iQ5[rE7]tU3{yI9}aO1<sP6>";
inline constexpr int32_t LengthKey = 7351;

static_assert(TextKey1.size() == 29);
static_assert(TextKey2.size() == 48);

} // namespace tivax
