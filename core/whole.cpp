/*
 * Does 64-bit arithmetic that stops at the ends of its range: the overflow builtins detect a wrap,
 * and `end_of_range` supplies the limit on the side where the true result lies.
 */
#include "core/whole.h"

#include <cmath>

#include "platform/failure.h"

namespace core {
namespace {

Whole end_of_range(bool negative) {
    using Range = std::numeric_limits<std::int64_t>;
    return negative ? Range::min() : Range::max();
}

}  // namespace

Whole operator+(Whole a, Whole b) {
    std::int64_t sum = 0;
    // Only numbers of the same sign can overflow a sum, so the sign of `a` tells which end was
    // passed.
    return __builtin_add_overflow(a.value_, b.value_, &sum) ? end_of_range(a < 0) : sum;
}

Whole operator-(Whole a, Whole b) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a.value_, b.value_, &difference) ? end_of_range(a < 0)
                                                                   : difference;
}

Whole operator*(Whole a, Whole b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a.value_, b.value_, &product) ? end_of_range((a < 0) != (b < 0))
                                                                : product;
}

Whole operator/(Whole a, Whole b) {
    if (b == 0) {
        platform::fail("{} is divided by 0", a.value_);
    }
    // Dividing the lowest number by -1 would overflow.
    return b == -1 ? a * b : a.value_ / b.value_;
}

int truncated(double number) {
    using Range = std::numeric_limits<int>;
    // NaN passes through a clamp, and casting it is undefined, hence the test first. 2.9 gives 2
    // and -2.9 gives -2.
    return std::isfinite(number)
               ? static_cast<int>(std::clamp<double>(number, Range::min(), Range::max()))
               : 0;
}

}  // namespace core
