/*
 * Draws a campaign as SVG text, in three plots stacked over the same horizontal axis of battles.
 * Each plot function builds a `Plot`, whose constructor writes the title, the marks and the battle
 * numbers, and then adds lines and dots that are placed by battle index and figure. The pieces are
 * appended to one string, so what is added later is painted on top. `progress_chart` joins the
 * three strings inside a common frame.
 */
#include "playtest/modes/campaign/chart.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace playtest::campaign {
namespace {

using core::GameMode;

constexpr int width = 960;
constexpr int left = 70;
// Plots end at 820, and the 140 units to the right of them hold the legend.
constexpr int right = width - 140;
constexpr int plot_height = 190;
/// From one plot's top to the next one's.
constexpr int plot_pitch = 260;
// Plot tops fall at 50, 310 and 570, for the places 0, 1 and 2.
constexpr int first_plot_top = 50;
// Only sets the picture's height, so it has to agree with the places that the plot functions pass.
constexpr int plot_count = 3;
constexpr std::size_t battles_between_marks = 20;

constexpr std::string_view ink = "#221a33";
constexpr std::string_view rule = "#dcd8e8";
constexpr std::string_view green = "#2f9442";
constexpr std::string_view blue = "#2b7fd0";
constexpr std::string_view violet = "#8d4be0";
constexpr std::string_view amber = "#c98400";
constexpr std::string_view red = "#dc3545";

/// A figure for the battle of each index.
using Figure = std::function<double(std::size_t)>;

// The words enter the markup as they are, so they must not contain `<` or `&`. Coordinates are
// rounded to whole units.
std::string text(double x, double y, std::string_view anchor, std::string_view colour,
                 std::string_view words) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y,
                       anchor, colour, words);
}

/// One of the chart's stacked plots, which share the battles as their horizontal axis.
class Plot {
public:
    enum class Scale { Even, Logarithmic };

    /// `marks` rise from the plot's foot to its top.
    Plot(int place, Battles battles, std::string_view title, std::vector<int> marks, Scale scale)
        : battles_(battles),
          top_(first_plot_top + place * plot_pitch),
          marks_(std::move(marks)),
          scale_(scale) {
        svg_ = fmt::format("<g font-size='16' font-weight='bold'>{}</g>\n",
                           text(left, top_ - 16, "start", ink, title));
        for (const int mark : marks_) {
            svg_ +=
                fmt::format("<path d='M{} {:.1f}H{}' stroke='{}'/>\n", left, y(mark), right, rule);
            svg_ += text(left - 8, y(mark) + 4, "end", ink, std::to_string(mark));
        }
        // Numbers count from 1 and indices from 0, so the label "20" stands at index 19. A
        // campaign of fewer than 20 battles gets no numbers.
        for (auto count = battles_between_marks; count <= battles.size();
             count += battles_between_marks) {
            svg_ +=
                text(x(count - 1), top_ + plot_height + 18, "middle", ink, std::to_string(count));
        }
        svg_ += text(right + 12, top_ + plot_height + 18, "start", ink, "battles");
    }

    // Asks for the figure once per battle, in order. The name goes to the right of the plot in the
    // line's colour, each 20 units below the one before.
    void line(std::string_view name, std::string_view colour, const Figure& figure) {
        constexpr int legend_pitch = 20;
        svg_ += fmt::format("<polyline fill='none' stroke='{}' stroke-width='2' points='", colour);
        for (std::size_t index = 0; index < battles_.size(); ++index) {
            svg_ += fmt::format("{:.1f},{:.1f} ", x(index), y(figure(index)));
        }
        svg_ += "'/>\n" + text(right + 12, top_ + legend_pitch * ++lines_, "start", colour, name);
    }

    void dot(std::size_t index, double figure, std::string_view colour) {
        svg_ += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='3.5' fill='{}'/>\n", x(index),
                            y(figure), colour);
    }

    const std::string& svg() const { return svg_; }

private:
    // The last battle lies on the right edge and the first one a step in from the left. Of 40
    // battles, index 19 is at 20/40 of the way from 70 to 820, which is 445. With no battles
    // nothing calls this, so the division by zero does not arise.
    double x(std::size_t index) const {
        return std::lerp(left, right,
                         static_cast<double>(index + 1) / static_cast<double>(battles_.size()));
    }

    // Heights grow downwards in SVG, hence the `1 - share`. On the logarithmic scale from 10 to
    // 100,000, a figure of 1000 has the share (3 - 1) / (5 - 1) = 0.5 and lies 95 units below the
    // top. Figures beyond the outer marks are drawn on the nearest edge.
    double y(double figure) const {
        const auto scaled = [this](double value) {
            // Raising small values to 1 keeps the logarithm of zero, which is minus infinity, out
            // of the sum.
            return scale_ == Scale::Even ? value : std::log(std::max(value, 1.0));
        };
        // The first and last marks must differ, or the share would divide by zero.
        const double foot = scaled(marks_.front());
        const double share = (scaled(figure) - foot) / (scaled(marks_.back()) - foot);
        return top_ + plot_height * (1 - std::clamp(share, 0.0, 1.0));
    }

    Battles battles_;
    int top_;
    std::vector<int> marks_;
    Scale scale_;
    int lines_ = 0;
    std::string svg_;
};

std::string progress_plot(Battles battles) {
    Plot plot{
        0, battles, "Cleared (a red dot is a lost battle)", {0, 21, 40, 60, 83}, Plot::Scale::Even};
    // Makes the figure for one mode, which counts over the battles up to and including the given
    // index. Everything is captured by value because the inner function outlives this call.
    const auto cleared = [battles](GameMode mode) -> Figure {
        return [=](std::size_t index) { return places_cleared(battles.first(index + 1), mode); };
    };
    plot.line("tower floors", violet, cleared(GameMode::Tower));
    plot.line("story stages", green, cleared(GameMode::Story));
    plot.line("daily dungeons", blue, cleared(GameMode::DailyDungeon));
    for (std::size_t index = 0; index < battles.size(); ++index) {
        if (!battles[index].is_won()) {
            // The dot sits on the line of the lost battle's own mode, at the count reached by
            // then. Drawing the dots after the lines keeps them visible.
            plot.dot(index, cleared(battles[index].place.mode)(index), red);
        }
    }
    return plot.svg();
}

std::string strength_plot(Battles battles) {
    // Each tenfold rise takes the same height, 47.5 units, so early growth stays readable beside
    // late growth.
    Plot plot{1, battles, "Strength", {10, 100, 1000, 10'000, 100'000}, Plot::Scale::Logarithmic};
    plot.line("damage a second", red, [=](auto index) { return battles[index].damage_per_second; });
    plot.line("hit points", green, [=](auto index) { return battles[index].hit_points; });
    return plot.svg();
}

std::string savings_plot(Battles battles) {
    constexpr std::array colours{amber, blue, violet};
    Plot plot{2,
              battles,
              "Unspent before a battle, in per cent of the whole campaign's income",
              {0, 10, 20, 30, 40},
              Plot::Scale::Even};
    for (std::size_t currency = 0; currency < currencies.size(); ++currency) {
        // `at` throws if there are more currencies than colours, so a fourth currency needs a
        // fourth colour.
        plot.line(currencies[currency].name(), colours.at(currency),
                  [=](auto index) { return unspent_per_cent(battles, index, currency); });
    }
    return plot.svg();
}

}  // namespace

std::string progress_chart(Battles battles) {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
        "font-size='13'>\n<rect width='100%' height='100%' fill='white'/>\n{}{}{}</svg>\n",
        width, plot_count * plot_pitch + first_plot_top / 2, progress_plot(battles),
        strength_plot(battles), savings_plot(battles));
}

}  // namespace playtest::campaign
