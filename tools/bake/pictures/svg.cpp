/*
 * Makes an SVG self-contained and draws it with librsvg. A walk over the tree rewrites identifiers
 * and references; a reference to another file first copies that file into the picture's
 * definitions, where the copy is walked in the same way, so parts may use further parts. The
 * renderer gets bare text with no location to resolve relative paths from, so gathering has to
 * come first.
 */
#include "bake/pictures/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "bake/files.h"
#include "bake/pictures/canvas.h"
#include "platform/failure.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Gathers the shared files a picture refers to in its `<defs>`. Each file's identifiers get a
/// prefix of their own, so that two files may use the same name.
class PartGatherer {
public:
    explicit PartGatherer(pugi::xml_node definitions) : definitions_(definitions) {}

    // `file` is where the element came from, which its relative references start from, and
    // `prefix` goes before each identifier found there.
    void resolve(pugi::xml_node element, const fs::path& file, const std::string& prefix) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            if (name == "id") {
                attribute = (prefix + value).c_str();
            } else if (name.ends_with("href") && !value.starts_with("data:")) {
                // Takes both "href" and "xlink:href". Embedded "data:" content does not come here.
                attribute = local_reference(value, file, prefix).c_str();
                if (std::string_view(element.name()) == "image") {
                    // The reference now names an element of this document, which "use" can show
                    // and "image" cannot.
                    element.set_name("use");
                }
            } else {
                attribute = with_local_urls(value, file, prefix).c_str();
            }
        }
        for (pugi::xml_node child : element.children()) {
            // The definitions hold copies that gather has resolved already; a second walk would
            // prefix them twice.
            if (child != definitions_) {
                resolve(child, file, prefix);
            }
        }
    }

private:
    std::string with_local_urls(std::string text, const fs::path& file, const std::string& prefix) {
        constexpr std::string_view opening = "url(";
        // The search resumes at the replaced text, so a value may hold several references. Under
        // the prefix "part0-", "url(#glow)" becomes "url(#part0-glow)".
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            const auto length = text.find(')', at) - at;
            text.replace(at, length, local_reference(text.substr(at, length), file, prefix));
        }
        return text;
    }

    std::string local_reference(const std::string& reference, const fs::path& file,
                                const std::string& prefix) {
        const auto hash = reference.find('#');
        const std::string id = hash == reference.npos ? "" : reference.substr(hash + 1);
        // A reference within the same file needs no copy, just the prefix.
        if (hash == 0) {
            return "#" + prefix + id;
        }
        // Normalizing gives "a/../leaf.svg" and "leaf.svg" one key, so they share a copy.
        const fs::path part = (file.parent_path() / reference.substr(0, hash)).lexically_normal();
        if (!fs::is_regular_file(part)) {
            platform::fail("{}: there is no file for \"{}\"", file.string(), reference);
        }
        // Gathering first puts the element where the search below looks. "leaf.svg#vein" may
        // become "part0-vein", while "leaf.svg" alone means the root, "part0-".
        const std::string local_id = gather(part) + id;
        if (!definitions_.find_node(
                [&](pugi::xml_node node) { return local_id == node.attribute("id").value(); })) {
            platform::fail("{}: there is no element for \"{}\"", file.string(), reference);
        }
        return "#" + local_id;
    }

    /// Copies a file in, once. Its prefix is also the identifier of its root.
    std::string gather(const fs::path& part) {
        // The entry is made before the part's own references are resolved, so files that refer to
        // each other are not copied without end. Entries of a map stay in place while nested calls
        // add more.
        const auto [entry, is_new] =
            prefixes_.emplace(part, fmt::format("part{}-", prefixes_.size()));
        if (is_new) {
            pugi::xml_node root = definitions_.append_copy(read_xml(part).document_element());
            resolve(root, part, entry->second);
            // Done after resolve, which would otherwise put the prefix before the new identifier a
            // second time.
            root.remove_attribute("id");
            root.append_attribute("id") = entry->second.c_str();
        }
        return entry->second;
    }

    pugi::xml_node definitions_;
    std::map<fs::path, std::string> prefixes_;
};

void fail_on(GError* error) {
    if (error != nullptr) {
        // Copied first, because freeing the error frees its message.
        const std::string cause = error->message;
        g_error_free(error);
        platform::fail("{}", cause);
    }
}

}  // namespace

pugi::xml_document read_xml(const fs::path& file) {
    const std::string text = read_file(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        platform::fail("{}:{}: {}", file.string(), line, result.description());
    }
    return document;
}

pugi::xml_document read_svg_with_parts(const fs::path& file) {
    pugi::xml_document document = read_xml(file);
    pugi::xml_node root = document.document_element();
    // The new element is a child of the root, so the walk meets it and passes over it.
    PartGatherer(root.append_child("defs")).resolve(root, file, "");
    return document;
}

std::string xml_text(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void write_png(std::string_view svg, int width, int height, const fs::path& file) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Checked before use: on failure there is no handle to draw.
    fail_on(error);

    const Canvas canvas(width, height);
    // Scales the drawing to the canvas, whatever size it states itself.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(drawing.get(), canvas.pen(), &viewport, &error);
    fail_on(error);
    canvas.save(file);
}

}  // namespace bake
