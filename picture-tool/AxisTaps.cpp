// Weights worked in double precision; the same for the whole-picture and the row-by-row resize.
#include "picture-tool/AxisTaps.h"

#include <algorithm>

std::vector<std::vector<Tap>> AxisTaps(int from, int to)
{
    std::vector<std::vector<Tap>> taps(to);
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        if (to < from) {
            // Output pixel i covers source span [i * scale, (i + 1) * scale).
            const double begin = i * scale, end = (i + 1) * scale;
            for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
                const double overlap = std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s));
                if (overlap > 0) taps[i].push_back({s, overlap / scale});
            }
        } else {
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            const int left = static_cast<int>(centre);
            const double f = centre - left;
            taps[i].push_back({left, 1.0 - f});
            if (f > 0) taps[i].push_back({left + 1, f});
        }
    }
    return taps;
}
