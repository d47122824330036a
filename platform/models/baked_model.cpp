#include "platform/models/baked_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/models/model_element.h"

namespace platform {

namespace {

/// Changes with the edition of the form, or with the layout of what is copied as it lies, so that a
/// file of another kind is passed over. What is copied as it lies has no padding, whose bytes would
/// make two bakes of one model differ.
constexpr std::uint64_t edition = 4;
constexpr std::uint64_t kind = edition << 32 | sizeof(MeshVertex) << 24 | sizeof(MeshBounds) << 16 |
                               sizeof(ClipKey) << 8 | sizeof(PartPose);
static_assert(std::max({sizeof(MeshVertex), sizeof(MeshBounds), sizeof(ClipKey),
                        sizeof(PartPose)}) < 256);
static_assert(sizeof(OutlineCorner) == 7 * sizeof(float) &&
              sizeof(OutlineSide) == 4 * sizeof(std::uint32_t));

template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>;

class Writer {
public:
    template <Plain T>
    void put(const T& value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(bool flag) { put(static_cast<std::uint8_t>(flag)); }
    template <class T>
    void field(const T& value) {
        put(value);
    }
    void put(std::string_view text) {
        put(static_cast<std::uint64_t>(text.size()));
        bytes_.append(text);
    }
    template <Plain T>
    void put(const std::vector<T>& values) {
        put(static_cast<std::uint64_t>(values.size()));
        bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

    /// Writes how many a list of records holds; `transfer` writes the records.
    template <class T>
    void list(const std::vector<T>& records) {
        put(static_cast<std::uint64_t>(records.size()));
    }

    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// Reads what `Writer` wrote. Running out of bytes, or a count that cannot be, spoils the reading.
class Reader {
public:
    explicit Reader(std::string_view bytes) : left_(bytes) {}

    bool good() const { return good_; }
    bool at_end() const { return left_.empty(); }

    template <Plain T>
    void get(T& value) {
        value = T{};
        if (const std::string_view bytes = take(sizeof value); !bytes.empty()) {
            std::memcpy(&value, bytes.data(), bytes.size());
        }
    }
    void get(bool& flag) {
        std::uint8_t byte = 0;
        get(byte);
        good_ = good_ && byte <= 1;
        flag = byte == 1;
    }
    void get(std::string& text) { text = take(count(1)); }
    template <class T>
    void field(T& value) {
        get(value);
    }
    template <Plain T>
    void get(std::vector<T>& values) {
        const std::uint64_t size = count(sizeof(T));
        const std::string_view bytes = take(size * sizeof(T));
        values.resize(bytes.size() / sizeof(T));
        if (!bytes.empty()) {
            std::memcpy(values.data(), bytes.data(), bytes.size());
        }
    }
    /// A count of things of the given size, which cannot be more than the bytes left hold.
    std::uint64_t count(std::size_t each) {
        std::uint64_t value = 0;
        get(value);
        if (value > left_.size() / each) {
            good_ = false;
            return 0;
        }
        return value;
    }
    /// Makes room for as many records as the list holds; `transfer` reads the records.
    template <class T>
    void list(std::vector<T>& records) {
        // Each record takes at least a count's bytes.
        records.resize(count(sizeof(std::uint64_t)));
    }

private:
    /// The next `size` bytes, or none once the reading has gone wrong.
    std::string_view take(std::size_t size) {
        if (!good_ || size > left_.size()) {
            good_ = false;
            return {};
        }
        const std::string_view taken = left_.substr(0, size);
        left_.remove_prefix(size);
        return taken;
    }

    std::string_view left_;
    bool good_ = true;
};

constexpr std::uint64_t fnv_start = 14695981039346656037u;
constexpr std::uint64_t fnv_prime = 1099511628211u;

void mix_in(std::uint64_t& hash, std::string_view text) {
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * fnv_prime;
    }
    // A separator that no text holds, so that "ab" "c" differs from "a" "bc".
    hash = (hash ^ 0x100u) * fnv_prime;
}

void mix_in(std::uint64_t& hash, const ModelElement& element) {
    mix_in(hash, element.name);
    for (const auto& [attribute, value] : element.attributes) {
        mix_in(hash, attribute);
        mix_in(hash, value);
    }
    mix_in(hash, "{");
    for (const ModelElement& child : element.children) {
        mix_in(hash, child);
    }
    mix_in(hash, "}");
}

/// Whether a clip read back keeps what the reader asks of a clip: a length, and keys and events
/// in order of time within it, with a key for every track.
bool keeps_time(const Clip& clip) {
    const auto within = [&](float time) { return time >= 0 && time <= clip.length; };
    const auto keys_in_order = [&](const ClipTrack& track) {
        return !track.keys.empty() && std::ranges::all_of(track.keys, within, &ClipKey::time) &&
               std::ranges::adjacent_find(track.keys, std::greater_equal{}, &ClipKey::time) ==
                   track.keys.end();
    };
    return clip.length > 0 && std::isfinite(clip.length) &&
           std::ranges::all_of(clip.tracks, keys_in_order) &&
           std::ranges::all_of(clip.events, within, &ClipEvent::time) &&
           std::ranges::is_sorted(clip.events, {}, &ClipEvent::time);
}

/// Whether a model read back could have come from a bake: every reference lands within it, and
/// its clips keep time.
bool holds_together(const ModelData& model) {
    if (!std::ranges::all_of(model.clips, keeps_time)) {
        return false;
    }
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        const ModelPart& part = model.parts[index];
        const MeshData& mesh = part.mesh;
        const bool parent_before = index == 0 ? part.parent == -1
                                              : part.parent >= 0 &&
                                                    part.parent < std::ssize(model.parts) &&
                                                    static_cast<std::size_t>(part.parent) < index;
        const bool corners_within = std::ranges::all_of(
            mesh.indices, [&](std::uint32_t corner) { return corner < mesh.vertices.size(); });
        const bool runs_within = std::ranges::all_of(mesh.runs, [&](const FaceRun& run) {
            return run.first <= mesh.indices.size() && run.count <= mesh.indices.size() - run.first;
        });
        const MeshOutline& outline = mesh.outline;
        const std::size_t places = outline.corners.size() / 2;
        const auto place = [places](std::uint32_t index) { return index < places; };
        const bool outline_within =
            outline.corners.size() % 2 == 0 &&
            std::ranges::all_of(
                outline.triangles,
                [&](const auto& corners) { return std::ranges::all_of(corners, place); }) &&
            std::ranges::all_of(outline.sides, [&](const OutlineSide& side) {
                return place(side.from) && place(side.to) && side.left < outline.triangles.size() &&
                       side.right < outline.triangles.size();
            });
        if (!parent_before || mesh.indices.size() % 3 != 0 || !corners_within || !runs_within ||
            !outline_within) {
            return false;
        }
    }
    return true;
}

/// The form of a baked model, for a `Writer` with a model to write or a `Reader` with one to fill.
template <class Archive, class Model>
void transfer(Archive& archive, Model& model) {
    const auto fields = [&](auto&... each) { (archive.field(each), ...); };
    archive.list(model.parts);
    for (auto& part : model.parts) {
        fields(part.name, part.parent, part.rest, part.mesh.vertices, part.mesh.indices,
               part.mesh.bounds, part.hidden);
        // Field by field, as a run has padding.
        archive.list(part.mesh.runs);
        for (auto& run : part.mesh.runs) {
            fields(run.first, run.count, run.bounds, run.flat);
        }
        fields(part.mesh.outline.corners, part.mesh.outline.triangles, part.mesh.outline.sides);
    }
    archive.list(model.clips);
    for (auto& clip : model.clips) {
        fields(clip.name, clip.length, clip.loop, clip.fade);
        archive.list(clip.tracks);
        for (auto& track : clip.tracks) {
            fields(track.part, track.keys, track.optional);
        }
        archive.list(clip.events);
        for (auto& event : clip.events) {
            fields(event.time, event.handler);
        }
    }
}

}  // namespace

std::uint64_t fingerprint_of(const ModelElement& source) {
    std::uint64_t hash = fnv_start;
    mix_in(hash, source);
    return hash;
}

std::string bake_model(const ModelData& model, std::uint64_t fingerprint) {
    Writer out;
    out.put(kind);
    out.put(fingerprint);
    transfer(out, model);
    return out.take();
}

std::optional<ModelData> unbake_model(std::string_view bytes, std::uint64_t fingerprint) {
    Reader in{bytes};
    std::uint64_t its_kind = 0;
    std::uint64_t its_fingerprint = 0;
    in.get(its_kind);
    in.get(its_fingerprint);
    if (its_kind != kind || its_fingerprint != fingerprint) {
        return std::nullopt;
    }
    ModelData model;
    transfer(in, model);
    if (!in.good() || !in.at_end() || !holds_together(model)) {
        return std::nullopt;
    }
    return model;
}

}  // namespace platform
