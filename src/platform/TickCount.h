#pragma once
#include <cstdint>
#include <functional>

namespace qj {

// Milliseconds since an arbitrary start, wrapping at 2^32 like Windows' GetTickCount.
std::uint32_t GetTickCount();

// A clock the searches take, so that tests can drive time.
using TickSource = std::function<std::uint32_t()>;

}  // namespace qj
