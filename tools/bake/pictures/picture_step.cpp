/*
 * Turns each SVG of the art folder into a job that draws it as a PNG. Shared parts are merged in
 * and sizes checked while the jobs are listed, so a faulty source fails the listing. The finished
 * text is both what the job draws and what it is fingerprinted by, so a changed part redoes the
 * pictures that use it.
 */
#include "bake/pictures/picture_step.h"

#include <cmath>
#include <sstream>

#include "bake/files.h"
#include "bake/pictures/svg.h"
#include "platform/failure.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::array<float, 4> four_numbers(pugi::xml_attribute attribute, const fs::path& file) {
    std::array<float, 4> numbers{};
    std::istringstream text(attribute.value());
    // An absent attribute passes as four zeros; one that is present must hold four numbers parted
    // by spaces.
    if (attribute && !(text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3])) {
        platform::fail("{}: {} needs four numbers", file.string(), attribute.name());
    }
    return numbers;
}

PictureSize size_of(pugi::xml_node root, const fs::path& file) {
    const auto [x, y, view_width, view_height] = four_numbers(root.attribute("viewBox"), file);
    // A viewBox of "0 0 64 32" alone gives a picture of 64 by 32.
    const PictureSize size{root.attribute("width").as_float(view_width),
                           root.attribute("height").as_float(view_height),
                           four_numbers(root.attribute("data-slice"), file)};
    if (size.width <= 0 || size.height <= 0) {
        platform::fail("{}: the picture needs a width and a height, or a viewBox", file.string());
    }
    const auto [left, top, right, bottom] = size.slice;
    // Borders may meet but not cross: 20 and 20 fit a width of 40, 20 and 21 do not.
    if (left + right > size.width || top + bottom > size.height) {
        platform::fail("{}: the borders of data-slice overlap", file.string());
    }
    return size;
}

}  // namespace

std::vector<Job> picture_jobs(const fs::path& data_folder) {
    const fs::path art = data_folder / "art";
    std::vector<Job> jobs;
    for (const fs::path& file : find_sources(art, ".svg")) {
        const pugi::xml_document document = read_svg_with_parts(file);
        pugi::xml_node root = document.document_element();
        const PictureSize size = size_of(root, file);
        if (!root.attribute("viewBox")) {  // Without one the drawing would not grow with density.
            root.append_attribute("viewBox") =
                fmt::format("0 0 {} {}", size.width, size.height).c_str();
        }
        // The text still holds the size and density attributes, so changing them changes the
        // fingerprint.
        jobs.push_back(svg_job(file, resource_path(file, art), xml_text(root), size,
                               root.attribute("data-density").as_float(1)));
    }
    return jobs;
}

Job svg_job(const fs::path& source, const std::string& path, std::string svg, PictureSize size,
            float density) {
    // Texels, while the job's picture keeps units: 33 units at density 1.5 are 49.5, rounded to
    // 50.
    const int width = static_cast<int>(std::lround(size.width * density));
    const int height = static_cast<int>(std::lround(size.height * density));
    Job job{.source = source, .output = path + ".png", .picture = size};
    // Must come before the text is moved into the closure below.
    job.inputs.add(svg);
    job.make = [svg = std::move(svg), width, height](const fs::path& file) {
        write_png(svg, width, height, file);
    };
    return job;
}

}  // namespace bake
