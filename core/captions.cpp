/*
 * Writes progress numbers on labels; a step of 0 or less hides the label and leaves its text
 * alone.
 */
#include "core/captions.h"

#include "platform/render/label.h"

namespace core {

using platform::Label;

void show_level(Label& label, int level) {
    label.set_text(fmt::format("Lv.{}", level));
}

void show_step(Label& label, int step) {
    label.set_shown(step > 0);
    if (step > 0) {
        label.set_text(fmt::format("+{}", step));
    }
}

}  // namespace core
