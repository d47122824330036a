/*
 * Drives the game frame by frame and measures its logic apart from its drawing. `play_frames` and
 * `change_scene` go through `play_frame`, so a logged failure stops them too, whereas
 * `own_everything` only prepares the save and measures nothing. The finger calls just queue input
 * for a later frame. `time_layer` gives the unit against which the cost of drawing can be set.
 */
#include "bench/rig.h"

#include "core/items.h"
#include "core/keys.h"
#include "core/parser.h"
#include "core/scenes.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"

namespace bench {

using namespace platform;
namespace keys = core::keys;

namespace {

constexpr Vec2 canvas_size{canvas_width, canvas_height};

/// An ordinary picture, for which the renderer has no short cut: see-through, varied and filtered.
const PictureInfo veil{.size = canvas_size - 2.0f,
                       .shape = [](Vec2 point) { return 0.5f + point.x / 4; }};

playtest::Options without_log(playtest::Options options) {
    options.print_log = false;
    return options;
}

}  // namespace

Rig::Rig(playtest::Options options) : Driver(without_log(std::move(options))) {}

void Rig::own_everything() {
    constexpr int stage_reached = 32;
    // The tables below are read from the running game, so a scene is loaded before the parser is
    // looked up.
    load(core::scenes::title);
    SaveStore& save = engine().save();
    const auto& tables = engine().find("Parser")->get<core::Parser>();
    int gained = 0;
    for (const core::Row& card : tables.Character_Base_List) {
        save.set(keys::owned(card.text("CharacterID")), 1);
        // Cards are numbered from 1 in table order, and the last number is saved below as the
        // running count.
        save.set(keys::get_order(card.text("CharacterID")), ++gained);
    }
    save.set(keys::GetOrder, gained);
    for (int position = 0; position < core::deck_size; ++position) {
        // Spreads the deck evenly over the table, leaving out both ends: 50 cards and a deck of 4
        // would give rows 10, 20, 30 and 40.
        const int row = gained * (position + 1) / (core::deck_size + 1);
        save.set(keys::deck(position), tables.Character_Base_List[row].text("CharacterID"));
    }
    for (const core::Row& weapon : tables.Weapon_Base_List) {
        save.set(keys::owned(weapon.text("WeaponID")), 1);
    }
    for (const core::Row& pet : tables.Pet_Base) {
        save.set(keys::owned(pet.text("PetID")), 1);
    }
    save.set(keys::Pet_Equip, core::pet_id(0));
    save.set(keys::Current_Normal_Map_Index, stage_reached);
    save.set(keys::Clear_Normal_Map_Index, stage_reached - 1);
    // No invitation covers the lobby.
    save.set(keys::GoFacebook, true);
    save.set(keys::GoReview, true);
    frame();
}

FrameCost Rig::play_frame() {
    FrameCost cost;
    // The kernel's write count is read before the stopwatch starts and after it is read, so that
    // this costs the logic nothing.
    const long writes_before = write_calls();
    const Stopwatch logic;
    frame();
    cost.logic = logic.elapsed();
    cost.writes = write_calls() - writes_before;

    if (engine().scene_has_started()) {
        const Stopwatch drawing;
        screen_.draw();
        screen_.renderer().finish();
        cost.drawing = drawing.elapsed();
    }
    // Checked after the drawing, so that a failure logged there is thrown as well.
    if (const std::vector<std::string> logged = failures(); !logged.empty()) {
        fail("{}", logged.front());
    }
    return cost;
}

void Rig::play_frames(int count) {
    while (count-- > 0) {
        play_frame();
    }
}

void Rig::change_scene(std::string_view name) {
    core::leave_for(engine(), name);
    // The first frame loads the scene and draws nothing; the second is the first one drawn.
    play_frames(2);
}

void Rig::put_finger(playtest::Point point) {
    Input& input = engine().system<Input>();
    // Moves the origin from the top left corner to the centre and turns y upwards: on a canvas of
    // 720 by 1280, {360, 560} becomes {0, 80}.
    input.queue_pointer((point - canvas_size / 2.0f) * Vec2{1, -1});
    // A finger already down is only moved, so repeated calls make a drag and not a row of taps.
    if (!input.key_held(mouse_left)) {
        input.queue_key(mouse_left, true);
    }
}

void Rig::lift_finger() {
    engine().system<Input>().queue_key(mouse_left, false);
}

double Rig::time_layer() {
    // Several at once, so that what any frame costs is not taken for the cost of a layer.
    constexpr int layers = 4;
    DrawList list;
    for (int layer = 0; layer < layers; ++layer) {
        list.picture(veil, Matrix{1}, whole_canvas, {Color{}.with_alpha(0.5f)});
    }
    // Started once the list is built, so that only drawing is timed.
    const Stopwatch watch;
    screen_.renderer().draw(list, window_.pixel_size());
    screen_.renderer().finish();
    return watch.elapsed().cpu / layers;
}

double Rig::texture_mebibytes() const {
    return static_cast<double>(screen_.texture_bytes()) / bytes_per_mebibyte;
}

std::vector<std::string> scene_names() {
    std::vector<std::string> names = Resources{shipped_folders()}.list("scenes", ".xml");
    std::erase_if(names, [](const std::string& name) { return name.starts_with("parts/"); });
    return names;
}

}  // namespace bench
