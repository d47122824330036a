#pragma once

#include <memory>

namespace platform {

/// Keeps a service's answers coming. Hold it in the receiver: once it has been cancelled, replaced
/// or destroyed, the callback or listener that it stands for is never called again.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> receiver) : receiver_(std::move(receiver)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { receiver_.reset(); }

private:
    std::shared_ptr<void> receiver_;
};

}  // namespace platform
