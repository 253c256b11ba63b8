// Sums of numbers that came from outside (saves, stores) stop at the ends of
// int instead of wrapping round.
#pragma once

#include <climits>

namespace core {

inline int addSaturated(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace core
