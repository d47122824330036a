#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fuzz {

/// A text for a target to read.
struct Input {
    /// What it stands in for, such as a file.
    std::string name;
    std::string text;
};

/// Code that reads text from outside, and must stand whatever it is given.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs, for damaging.
    virtual std::vector<Input> samples() const = 0;
    /// Says whether the input was accepted. Refusing it is fine; whatever is thrown is a fault.
    virtual bool feed(const Input& input) = 0;
};

std::unique_ptr<Target> make_table_target();
std::unique_ptr<Target> make_date_target();
std::unique_ptr<Target> make_scene_target();
std::unique_ptr<Target> make_restore_target();

}  // namespace fuzz
