#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

class Resources;

/// One element of a model or clip file. A reader that finds bad data fails with its address.
class ModelElement {
public:
    std::string name;
    /// Such as "data/models/Weapon/Weapon_4.xml:12".
    std::string address;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<ModelElement> children;

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }

    const std::string& text(std::string_view attribute) const;
    float number(std::string_view attribute) const;
    float number(std::string_view attribute, float otherwise) const;
    /// Three numbers, or one that stands for all three.
    Vec3 vector(std::string_view attribute) const;
    Vec3 vector(std::string_view attribute, Vec3 otherwise) const;
    /// The numbers in `words`, which is all or part of the attribute's text.
    std::vector<float> numbers(std::string_view attribute, std::string_view words) const;
    Color color(std::string_view attribute, Color otherwise) const;
    bool flag(std::string_view attribute) const;

    /// Fails on an attribute that nothing has read, here or below: it is misspelt or misplaced.
    void refuse_unread() const;
    [[noreturn]] void refuse(std::string_view cause) const;

private:
    mutable std::set<std::string, std::less<>> read_;
};

/// Reads "models/PATH.xml". Each `<Include>` comes back as a `<Group>` that holds the included
/// file's elements, and each "$name" as its value.
ModelElement load_model_elements(const Resources& resources, std::string_view path);

}  // namespace platform
