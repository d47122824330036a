/*
 * Folds each added piece into one running number; multiplying first makes the result depend on the
 * pieces' order.
 */
#include "bake/job.h"

#include "bake/files.h"

namespace bake {

Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr std::uint64_t large_prime = 1099511628211;
    value_ = value_ * large_prime + std::hash<std::string_view>{}(bytes);
    return *this;
}

Fingerprint& Fingerprint::add_file(const std::filesystem::path& file) {
    return add(read_file(file));
}

}  // namespace bake
