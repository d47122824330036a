#pragma once

#include "platform/render/image.h"
#include "platform/render/panel.h"

namespace platform {

/// The game's own trailer, which stands in for a video advert: slides that fade in over one another
/// while their subjects drift closer. It fails when the network goes, as a streamed video would.
class AdvertClip : public Component {
public:
    static void describe(Description<AdvertClip> type);

    std::vector<Ref<Panel>> slides;
    /// What drifts closer on each slide.
    std::vector<Ref<Object>> subjects;
    Ref<Image> progress;
    float slide_seconds = 2;

    void skip();

private:
    void on_create() override { show_moment(); }
    void on_frame() override;
    void show_moment();
    float length() const { return slide_seconds * static_cast<float>(slides.size()); }

    float elapsed_ = 0;
};

}  // namespace platform
