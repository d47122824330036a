/*
 * Turns finger and wheel input into positions of the object along one axis. During a drag, `drag_`
 * holds the pull as it would be without bounds; otherwise `target_` is where a spring is heading,
 * and each late frame takes the object a step closer. Resting places come from the centred
 * children when there are any, and from the measured content when not. Moves made here are
 * followed by `keep_window_still`, which shifts the clip the opposite way.
 */
#include "platform/widgets/scroll_view.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

#include "platform/animation/tweens.h"
#include "platform/approach.h"
#include "platform/failure.h"
#include "platform/render/image.h"
#include "platform/render/panel.h"
#include "platform/scene/describe.h"

namespace platform {

namespace {

/// A finger that has moved less than this, in canvas pixels, is still tapping.
constexpr float tap_tolerance = 14;
/// How much of a pull beyond the bounds is followed.
constexpr float give = 0.35f;
constexpr float spring_rate = 13;
/// In pixels a second; it cuts short the spring's endless last approach.
constexpr float least_speed = 20;
constexpr float speed_memory_seconds = 0.04f;
constexpr float pixels_per_notch = 140;

/// Adds the world rectangles of what shows below an object. An extent stands for all within it.
void measure_below(const Object& parent, std::vector<Rect>& rects) {
    for (const Object* child : parent.children()) {
        if (!child->is_shown()) {
            continue;
        }
        if (const Panel* panel = child->find<Panel>(); panel && panel->has_extent()) {
            rects.push_back(panel->world_extent());
            continue;
        }
        for (const Component* part : child->components()) {
            if (!part->is_active()) {
                continue;
            }
            if (const auto* widget = dynamic_cast<const Widget*>(part)) {
                rects.push_back(widget->world_rect());
            } else if (const auto* sprite = dynamic_cast<const Sprite*>(part)) {
                rects.push_back(sprite->world_rect());
            }
        }
        measure_below(*child, rects);
    }
}

}  // namespace

constexpr std::string_view enumerators(ScrollView::Direction) {
    return "vertical horizontal";
}

void ScrollView::describe(Description<ScrollView> type) {
    DECLARE(type, direction, centre_on, momentum, padding);
    DECLARE(type, reset);
}

void ScrollView::on_create() {
    Panel& panel = object().get<Panel>();
    if (!panel.clips()) {
        fail("its Panel needs a \"clip\"");
    }
    panel_ = panel;
    home_ = object().position();
    // This is the formula of `keep_window_still` solved for the anchor, so at home it gives back
    // the panel's original offset.
    anchor_ = Vec2{home_} + panel.clip_offset * Vec2{object().scale()};
}

Rect ScrollView::area() const {
    return panel_ ? panel_->clip_rect() : Rect{};
}

void ScrollView::spring_to(Vec3 position) {
    // The finger has priority: a request made during a drag is dropped, not kept for later.
    if (!drag_) {
        target_ = position;
        rate_ = spring_rate;
        glided_to_.reset();
    }
}

void ScrollView::glide_to(float place) {
    Vec3 position = object().position();
    position[axis()] = place;
    spring_to(position);
    // This must follow `spring_to`, which clears it. Having a value here marks the glide as one
    // that gives way when something else moves the object.
    glided_to_ = object().position();
}

void ScrollView::bring_to_middle(const Object& inside) {
    glide_to(resting_place_near(place_centring(inside)));
}

void ScrollView::reset() {
    target_.reset();
    drag_.reset();
    if (panel_) {
        object().set_position(home_);
        keep_window_still();
    }
}

float ScrollView::place_centring(float content_coordinate) const {
    const float offset = content_coordinate - panel_->clip_centre[axis()];
    // To a sixteenth of a pixel, so that the rounding of matrices never shows in the position.
    constexpr float steps = 16;
    // With a scale of 2, content 120 beyond the clip's centre needs the object 240 before the
    // anchor.
    return std::round((anchor_[axis()] - offset * object().scale()[axis()]) * steps) / steps;
}

float ScrollView::place_centring(const Object& inside) const {
    return place_centring(object().to_local(inside.world_position())[axis()]);
}

std::vector<float> ScrollView::stops() const {
    std::vector<float> stops;
    if (centre_on) {
        for (const Object* child : centre_on->children()) {
            if (child->is_shown()) {
                stops.push_back(place_centring(*child));
            }
        }
    }
    std::ranges::sort(stops);
    return stops;
}

ScrollView::Limits ScrollView::limits() const {
    if (const std::vector<float> places = stops(); !places.empty()) {
        return {places.front(), places.back()};
    }
    // Content that fits the window stays at home.
    Limits limits{home_[axis()], home_[axis()]};
    // With a clip of 400 and padding of 12 the reach is 188. If home, anchor and clip centre are 0
    // and the scale is 1, content from -700 to 200 allows positions from -12 to 512.
    const float reach = panel_->clip[axis()] / 2 - padding;
    // Measured in the object's own space, the content has the same rectangles wherever the view is
    // scrolled.
    const Matrix to_own_space = glm::inverse(object().world_matrix());
    std::vector<Rect> content;
    measure_below(object(), content);
    for (const Rect& in_world : content) {
        const Rect rect = in_world.transformed(to_own_space);
        limits.low = std::min(limits.low, place_centring(rect.max[axis()] - reach));
        limits.high = std::max(limits.high, place_centring(rect.min[axis()] + reach));
    }
    return limits;
}

float ScrollView::resting_place_near(float wanted) const {
    if (const std::vector<float> places = stops(); !places.empty()) {
        // Of two equally near stops the lower one wins, since the list rises and the first minimum
        // is kept.
        return std::ranges::min(places, {}, [&](float stop) { return std::abs(stop - wanted); });
    }
    const auto [low, high] = limits();
    return std::clamp(wanted, low, high);
}

void ScrollView::hold() {
    // A view that centres is never left between two children by a mere tap.
    if (!centre_on) {
        target_.reset();
    }
}

bool ScrollView::takes_drag(Vec2 travelled) const {
    return panel_ && std::abs(travelled[axis()]) > tap_tolerance;
}

void ScrollView::drag(Vec2 distance) {
    if (!drag_) {
        // The bounds are taken once for the whole drag, so content that changes meanwhile doesn't
        // shift them under the finger.
        const Limits bounds = limits();
        const float within = std::clamp(place(), bounds.low, bounds.high);
        // This undoes the damping applied below, so a view caught out of bounds doesn't jump. With
        // a bound of 512 and a place of 547 the pull is 612, which is damped to 547 again.
        const float pulled_to = within + (place() - within) / give;
        drag_ = Drag{bounds, pulled_to, pulled_to};
        // Late frames follow a target even during a drag, so it has to go, and so does any tween
        // of the object.
        target_.reset();
        tween::stop(object());
    }
    const Object* parent = object().parent();
    // The finger's distance is in canvas pixels, while the position is in the parent's units.
    drag_->pulled_to += distance[axis()] / (parent ? parent->world_scale()[axis()] : 1);

    const float within = std::clamp(drag_->pulled_to, drag_->limits.low, drag_->limits.high);
    Vec3 position = object().position();
    position[axis()] = within + (drag_->pulled_to - within) * give;
    object().set_position(position);
    keep_window_still();
}

void ScrollView::let_go() {
    const std::optional<Drag> ended = std::exchange(drag_, std::nullopt);
    // A tap without a drag can have halted a glide out of bounds. A view with no `centre_on` and
    // no target therefore goes on to settle.
    if (!panel_ || (!ended && (centre_on || target_))) {
        return;
    }
    const float speed = ended ? ended->speed : 0;
    const float rest = resting_place_near(place() + speed * momentum);
    // Besides saving a needless glide, this keeps the distance divided by below from being 0.
    if (rest == place()) {
        return;
    }
    glide_to(rest);
    // A free flick sets out at the finger's own speed.
    if (const float matching_rate = speed / (rest - place()); !centre_on && matching_rate > 0) {
        // A spring sets out at its rate times the distance. At a speed of 1000 with 350 to go the
        // rate is about 2.9; a bound that leaves 100 raises it to 10. The lower limit keeps a slow
        // finger far out of bounds from creeping back.
        rate_ = std::max(matching_rate, 1 / momentum);
    }
}

void ScrollView::turn_wheel(float notches) {
    // Turning it towards the player goes down a list and rightward along a strip.
    const float push = direction == Direction::Vertical ? -notches : notches;
    // Counting from the target rather than the present place lets quick turns add up.
    const float from = resting_place_near(target_ ? (*target_)[axis()] : place());
    const std::vector<float> places = stops();
    if (places.empty()) {
        glide_to(resting_place_near(from + push * pixels_per_notch));
        return;
    }
    // `from` was picked from these same stops, so an exact search finds it. A turn moves by one
    // stop, however many notches it has.
    const auto next = std::ranges::find(places, from) - places.begin() + (push > 0 ? 1 : -1);
    glide_to(places[std::clamp<std::ptrdiff_t>(next, 0, std::ssize(places) - 1)]);
}

void ScrollView::on_late_frame() {
    const float seconds = engine().frame_time();
    // A frame that took no time would mean dividing by 0.
    if (drag_ && seconds > 0) {
        const float step = drag_->pulled_to - std::exchange(drag_->pulled_before, drag_->pulled_to);
        // Blending over a short memory evens out jerks, yet a finger that rests before it lifts
        // soon counts as still.
        drag_->speed = glm::mix(drag_->speed, step / seconds,
                                share_approached(1 / speed_memory_seconds, seconds));
    }
    if (glided_to_ && *glided_to_ != object().position()) {
        target_.reset();
    }
    if (target_ && panel_) {
        follow_spring(*target_);
    }
    // Done even with no target, because others may have moved the object.
    keep_window_still();
}

void ScrollView::follow_spring(Vec3 target) {
    const float seconds = engine().frame_time();
    const Vec3 way = target - object().position();
    const float distance = glm::length(way);
    const float step = std::max(distance * share_approached(rate_, seconds), least_speed * seconds);
    if (step < distance) {
        object().set_position(object().position() + way * (step / distance));
        // A glide records its own step, so that the next late frame doesn't take it for someone
        // else's move.
        glided_to_ = glided_to_ ? std::optional{object().position()} : std::nullopt;
        return;
    }
    // A tween to the same place would undo the way back into bounds.
    if (engine().system<Tweens>().is_tweening(object())) {
        return;
    }
    object().set_position(target);
    // Cleared before the bounds are checked, as `glide_to` may set a new target that has to
    // survive.
    target_.reset();

    constexpr float close_enough = 0.5f;
    const auto [low, high] = limits();
    if (place() < low - close_enough || place() > high + close_enough) {
        glide_to(std::clamp(place(), low, high));
    }
}

void ScrollView::keep_window_still() {
    if (Panel* panel = panel_.get()) {
        panel->clip_offset = (anchor_ - Vec2{object().position()}) / Vec2{object().scale()};
    }
}

}  // namespace platform
