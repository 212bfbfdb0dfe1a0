/*
 * Reads the steady clock, which setting the system time does not move, as 32-bit milliseconds.
 */
#include "platform/TickCount.h"

#include <chrono>

namespace qj {

std::uint32_t GetTickCount() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return static_cast<std::uint32_t>(ms);
}

}  // namespace qj
