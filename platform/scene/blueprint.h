#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace platform {

class Resources;
struct ResourceFile;

/// A line of a data file.
struct Place {
    std::string_view file;
    int line = 0;

    /// Runs `action` and puts this place, and `subject`, before any failure of it.
    template <class Action>
    auto blame(std::string_view subject, Action&& action) const {
        try {
            return action();
        } catch (const Failure& failure) {
            fail("{}:{}: {}: {}", file, line, subject, failure.what());
        }
    }
};

struct Attribute {
    std::string name;
    std::string value;
    Place place;
};

/// A later attribute overrides an earlier one of the same name.
using Attributes = std::vector<Attribute>;

struct ComponentPlan {
    std::string type;
    Place place;
    Attributes fields;
};

struct ObjectPlan {
    std::string name;
    Attributes attributes;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

/// The root objects of a file, with its includes, styles and repeats written out.
using Blueprint = std::vector<ObjectPlan>;

/// Reads scene and template files; `docs/scenes.md` describes them. Each file is parsed once.
class BlueprintReader {
public:
    explicit BlueprintReader(const Resources& resources) : resources_(resources) {}

    /// `kind` is the root element that the file must have.
    Blueprint read(const ResourceFile& file, std::string_view kind);

private:
    class Expansion;

    struct Element {
        std::string tag;
        Place place;
        Attributes attributes;
        std::vector<Element> children;
    };

    const Element& document(const ResourceFile& file, std::string_view kind);

    const Resources& resources_;
    std::map<const ResourceFile*, Element> documents_;
};

}  // namespace platform
