// Busy wait on a monotonic clock; never yields to the event loop.
#include "intern.h"

#include <chrono>

namespace dk {

void mpause(double s)
{
    using uhr = std::chrono::steady_clock;
    const auto t0 = uhr::now();
    // NaN, infinities and s <= 0 end after one reading: the wait never hangs.
    const bool warten = std::isfinite(s) && s > 0;
    for (;;) {
        const std::chrono::duration<double> vergangen = uhr::now() - t0;
        if (!warten || vergangen.count() >= s)
            return;
    }
}

}  // namespace dk
