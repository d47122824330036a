/*
 * Reads character recipes from a CSV table whose header decides what each cell means: ID, Palette
 * and Size are special, and any other column names a kind of socket. Each recipe starts with its
 * own copy of the shared colours, to which its palette then adds the role names.
 */
#include "bake/cast/recipe.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "bake/files.h"
#include "platform/failure.h"
#include "platform/math.h"
#include "platform/numbers.h"
#include "platform/resources/csv.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Colours = std::map<std::string, Colour>;

/// The order of the colours in a "Palette" cell.
constexpr std::array palette_roles{"skin", "hair", "cloth", "trim", "glow"};

Colours read_colours(const fs::path& file) {
    Colours colours;
    const auto records = platform::read_csv(read_file(file));
    for (const auto& [line, cells] : records | std::views::drop(1)) {
        try {
            const auto colour = platform::Color::parse(cells.back());
            // The first cell is the name and the last the colour; a repeated name keeps its last
            // colour.
            colours[cells.front()] = Colour(colour.r, colour.g, colour.b);
        } catch (const platform::Failure&) {
            platform::fail("{}:{}: expected a name and a colour like #221a33", file.string(), line);
        }
    }
    return colours;
}

void read_palette(const std::string& cell, FigureRecipe& recipe) {
    const std::vector<std::string> names = words_of(cell);
    if (names.size() != palette_roles.size()) {
        platform::fail("{}: a palette names {} colours", recipe.address, palette_roles.size());
    }
    for (std::size_t role = 0; role < names.size(); ++role) {
        if (!recipe.colours.contains(names[role])) {
            platform::fail("{}: there is no colour \"{}\"", recipe.address, names[role]);
        }
        // Position decides the role: the first name's colour is copied to "skin", the second's to
        // "hair". Drawings can then ask for a role without knowing the character.
        recipe.colours[palette_roles[role]] = recipe.colours[names[role]];
    }
}

void read_cell(const std::string& column, const std::string& cell, FigureRecipe& recipe) {
    if (column == "ID") {
        recipe.id = cell;
    } else if (column == "Palette") {
        read_palette(cell, recipe);
    } else if (column == "Size") {
        recipe.size = platform::number_spelled<double>(cell).value_or(0);
        // Text that is not a number has become 0 and fails here. The negated form also refuses
        // NaN, which fails every comparison.
        if (!(recipe.size > 0 && recipe.size <= 1)) {
            platform::fail("{}: the size must be above 0 and at most 1", recipe.address);
        }
    } else if (!cell.empty()) {
        recipe.parts[column] = words_of(cell);
    }
}

}  // namespace

std::vector<FigureRecipe> read_recipes(const fs::path& file) {
    const Colours colours = read_colours(file.parent_path() / "colours.csv");
    const auto records = platform::read_csv(read_file(file));
    std::vector<FigureRecipe> recipes;
    for (const auto& [line, cells] : records | std::views::drop(1)) {
        const std::vector<std::string>& columns = records.front().cells;
        FigureRecipe recipe{.address = fmt::format("{}:{}", file.string(), line),
                            .colours = colours};
        // Equal counts make it valid to index the header by the cell's position below.
        if (cells.size() != columns.size()) {
            platform::fail("{}: expected {} cells", recipe.address, columns.size());
        }
        for (std::size_t column = 0; column < cells.size(); ++column) {
            read_cell(columns[column], cells[column], recipe);
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, ' ')) {
        // Neighbouring spaces yield empty pieces, so "a  b" still gives two words.
        if (!word.empty()) {
            words.emplace_back(word.begin(), word.end());
        }
    }
    return words;
}

}  // namespace bake
