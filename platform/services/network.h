#pragma once

namespace platform {

enum class Reachability { None, CarrierData, LocalNetwork };

/// How the device reaches the services. The local ones are at hand unless the game is told not.
class Network {
public:
    Reachability reachability() const { return reachability_; }
    void set_reachability(Reachability reachability) { reachability_ = reachability; }

    bool reachable() const { return reachability_ != Reachability::None; }
    void set_reachable(bool reachable) {
        reachability_ = reachable ? Reachability::LocalNetwork : Reachability::None;
    }

private:
    Reachability reachability_ = Reachability::LocalNetwork;
};

}  // namespace platform
