#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace bake {

/// Reads an XML file; a syntax error names the file and the line.
pugi::xml_document read_xml(const std::filesystem::path& file);

/// Reads an SVG file and copies into it the files that its `href` and `url()` references name, so
/// that the result stands alone.
pugi::xml_document read_svg_with_parts(const std::filesystem::path& file);

std::string xml_text(pugi::xml_node node);

/// Draws a self-contained SVG over a PNG of that many texels, with straight alpha.
void write_png(std::string_view svg, int width, int height, const std::filesystem::path& file);

}  // namespace bake
