#pragma once

#include <optional>

#include "platform/widgets/touch_area.h"

namespace platform {

class Panel;

/// Scrolls its object, which also carries a clipping `Panel`. The object's own position moves and
/// the panel's clip offset makes up for it, whoever does the moving: the window stays where it was
/// when first shown. To move the window, move the object's parent.
class ScrollView : public TouchArea {
public:
    enum class Direction { Vertical, Horizontal };

    static void describe(Description<ScrollView> type);

    Direction direction = Direction::Vertical;
    /// When set, the view comes to rest with one of this object's shown children in its middle.
    Ref<Object> centre_on;
    /// A flick carries as far as the finger would have gone in this many seconds.
    float momentum = 0.35f;
    /// Room around the content.
    float padding = 12;

    /// Glides to a local position of the object, and back from there if that is out of bounds.
    void spring_to(Vec3 position);
    /// Glides until an object inside is in the middle, or as near as the bounds allow.
    void bring_to_middle(const Object& inside);
    /// Nothing while it is at rest or under a finger.
    std::optional<Vec3> spring_target() const { return target_; }
    bool is_dragged() const { return drag_.has_value(); }
    /// At once back to where it was when first shown.
    void reset();

    Rect area() const override;

private:
    friend class Touches;

    /// The least and the most that the object's position may be along the axis.
    struct Limits {
        float low = 0;
        float high = 0;
    };

    void on_create() override;
    void on_late_frame() override;

    // The finger and the wheel. Distances are canvas pixels.
    void hold();
    bool takes_drag(Vec2 travelled) const;
    void drag(Vec2 distance);
    void let_go();
    void turn_wheel(float notches);

    int axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    float place() const { return object().position()[axis()]; }
    /// The place at which a coordinate of the content is in the window's middle.
    float place_centring(float content_coordinate) const;
    float place_centring(const Object& inside) const;
    /// The places at which a child of `centre_on` is in the middle, in rising order.
    std::vector<float> stops() const;
    Limits limits() const;
    float resting_place_near(float wanted) const;
    void glide_to(float place);
    void follow_spring(Vec3 target);
    void keep_window_still();

    Ref<Panel> panel_;
    Vec3 home_{0};
    /// The position at which the clip offset is 0.
    Vec2 anchor_{0};
    std::optional<Vec3> target_;
    /// How far a glide of the view's own has come. It ends when someone else moves the object.
    std::optional<Vec3> glided_to_;
    /// The spring leaves about a third of the way in 1 / `rate_` seconds.
    float rate_ = 0;

    struct Drag {
        Limits limits;
        /// Where the finger would have it, were there no bounds; now and a frame ago.
        float pulled_to = 0;
        float pulled_before = 0;
        float speed = 0;
    };
    std::optional<Drag> drag_;
};

}  // namespace platform
