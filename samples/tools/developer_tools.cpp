/*
 * Lets a developer play numbered animation clips from the keypad and turn an object grey. Clips
 * are named by a prefix and a number, such as Atk_ and Idle_, and the field no selects the pair.
 * KeypadTester reads the shared keys and starts cheatAniPlay by name; the derived testers supply
 * that routine. TestAnimation_a adds keys that choose another number within a range taken from the
 * object's name.
 */
#include "samples/tools/developer_tools.h"

#include <array>

#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/numbers.h"
#include "platform/render/drawable.h"
#include "platform/scene/describe.h"

namespace samples {

using platform::ClipPlayer;

namespace {

/// 0 when the text is not a number.
std::int64_t number_in(std::string_view text) {
    return platform::number_spelled<int>(text).value_or(0);
}

}  // namespace

void KeypadTester::describe(Description<KeypadTester> type) {
    DECLARE(type, no);
}

void KeypadTester::on_frame() {
    const auto& input = engine().system<platform::Input>();
    ClipPlayer& player = object().get<ClipPlayer>();
    const auto cross_fade = [&](const std::string& clip) {
        if (player.has(clip)) {
            player.cross_fade(clip);
        }
    };
    if (input.key_pressed("Keypad 9")) {
        // Started by name because this class has no such method; the derived classes declare it in
        // their describe.
        start("cheatAniPlay", no);
    }
    if (input.key_pressed("Keypad 8")) {
        player.stop();
    }
    if (input.key_pressed("Keypad 7")) {
        cross_fade("Atk_" + no);
    }
    if (input.key_pressed("Keypad 6")) {
        cross_fade("Idle_" + no);
    }
}

Routine KeypadTester::attack_then_idle(std::string number) {
    // Held as a Ref so that it can be tested after the wait, when the clip player may be gone.
    const Ref player{object().get<ClipPlayer>()};
    const std::string attack = "Atk_" + number;
    if (!player->has(attack)) {
        co_return;
    }
    player->stop_clip(attack);
    engine().log(fmt::format("{}", player->length(attack)));
    player->cross_fade(attack);
    co_await seconds(player->length(attack));
    if (player) {
        player->cross_fade("Idle_" + number);
    }
}

std::string KeypadTester::first_clip_number() const {
    // A first clip called Atk_0001 gives 0001. It needs at least one clip, with an underscore in
    // its name.
    return std::string{platform::split(object().get<ClipPlayer>().clips().at(0).name, "_").at(1)};
}

void TestAnimation::describe(Description<TestAnimation> type) {
    KeypadTester::describe(type);
    DECLARE(type, cheatAniPlay);
}

Routine TestAnimation::cheatAniPlay(std::string number) {
    return attack_then_idle(number.empty() ? first_clip_number() : std::move(number));
}

void TestAnimation_a::describe(Description<TestAnimation_a> type) {
    KeypadTester::describe(type);
    DECLARE(type, _no, cheatAniPlay, ChangeNo);
}

void TestAnimation_a::on_start() {
    if (no.empty()) {
        // _no keeps the number to count from, while no follows the current choice. A number set in
        // the scene leaves both fields as they are.
        _no = no = first_clip_number();
    }
}

void TestAnimation_a::on_frame() {
    KeypadTester::on_frame();
    constexpr std::array choices{"Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5"};
    // The offset is one less than the key's digit: Keypad 1 gives 0 and Keypad 5 gives 4.
    for (int plus = 0; plus < std::ssize(choices); ++plus) {
        if (engine().system<platform::Input>().key_pressed(choices[plus])) {
            ChangeNo(plus);
        }
    }
}

void TestAnimation_a::ChangeNo(int plus) {
    engine().log(object().name());
    const auto parts = platform::split(object().name(), "_");
    // The second and third parts of the object's name bound the offset: Hero_3_6 allows 0 to 3 and
    // ignores 4. The length is tested first, as the parts are indexed directly.
    if (parts.size() < 3 || number_in(parts[2]) - number_in(parts[1]) < plus) {
        return;
    }
    // Counts from _no, so repeated presses do not add up, and pads to four digits: 0003 with an
    // offset of 2 becomes 0005.
    no = fmt::format("{:0>4}", number_in(_no) + plus);
    object().get<ClipPlayer>().stop();
    // Ends the routine still waiting, whose late fade to idle would otherwise cut into the new
    // attack.
    stop("cheatAniPlay");
    start("cheatAniPlay", no);
}

void GrayScale::describe(Description<GrayScale> type) {
    DECLARE(type, Zorvbabo, DoGray);
}

void GrayScale::DoGray() {
    Zorvbabo->get<platform::Drawable>().grey = 1;
}

}  // namespace samples
