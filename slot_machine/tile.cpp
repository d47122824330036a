/*
 * Runs one cell of a reel. On creation it finds its "Shape" and "Choice" children and hides the
 * second, so the other methods can use both without looking them up again. Movement sets or tweens
 * the cell's own object to the place computed from a position and the cell height, while the throb
 * scales only the shape.
 */
#include "slot_machine/tile.h"

#include "platform/animation/tweens.h"
#include "platform/render/image.h"
#include "platform/scene/describe.h"
#include "slot_machine/line.h"
#include "slot_machine/slot_machine.h"

namespace slot_machine {
namespace {

namespace tween = platform::tween;
using platform::Ease;

constexpr float slide_seconds = 0.1f;
/// In cells.
constexpr float overshoot = 0.4f;
constexpr float throb_scale = 1.1f;
constexpr float throb_seconds = 0.1f;

}  // namespace

void Tile::describe(Description<Tile> type) {
    DECLARE(type, slotMachine, idx, height, _type, tf, sprites, shapeRenderer, choideRenderer,
            lineScript, isMove);
    DECLARE(type, SetTileType, GetTileType, MoveTo, SetChoice, UnSetChoice, ShowChoice);
}

void Tile::on_create() {
    tf = object();
    shapeRenderer = sprite_of("Shape");
    choideRenderer = sprite_of("Choice");
    UnSetChoice();
}

Sprite& Tile::sprite_of(std::string_view child) const {
    const Object* found = object().find_below(child);
    if (found == nullptr) {
        fail("a cell needs a child named \"{}\"", child);
    }
    return found->get<Sprite>();
}

void Tile::SetTileType(int type) {
    // Symbols index `sprites`, so with 8 pictures 0 to 7 pass and 8 fails before anything is
    // stored.
    if (type < 0 || type >= std::ssize(sprites)) {
        fail("the cell has no picture for symbol {}", type);
    }
    _type = type;
    shapeRenderer->picture = sprites[type];
}

void Tile::MoveTo(int seq) {
    tf->set_position(place_of(seq));
}

void Tile::TweenMoveTo(int seq, bool isLinear) {
    if (isLinear) {
        TweenMove(*tf, tf->position(), place_of(seq));
    } else {
        // For `seq` 3 it goes to 2.6 and then back to 3, a tenth of a second each way.
        TweenMove2Back(*tf, tf->position(), place_of(seq - overshoot), place_of(seq));
    }
}

void Tile::TweenMove(Object& tr, Vec3 pos1, Vec3 pos2) {
    tr.set_position(pos1);
    tween::move(tr, pos2, slide_seconds).ease(Ease::Linear).play();
}

void Tile::TweenMove2Back(Object& tr, Vec3 pos1, Vec3 pos2, Vec3 pos3) {
    tr.set_position(pos1);
    tween::move(tr, pos2, slide_seconds)
        .then(tween::move(tr, pos3, slide_seconds))
        .ease(Ease::Linear)
        .play();
}

void Tile::SetChoice() {
    choideRenderer->show();
}

void Tile::UnSetChoice() {
    choideRenderer->hide();
}

void Tile::ShowChoice(float t) {
    SetChoice();
    start(unset_choice_after(t));
    Object& shape = shapeRenderer->object();
    // A throb may begin while another has the shape enlarged, so it starts from full size. Its two
    // loops go up to 1.1 and back to 1.
    shape.set_scale(1);
    tween::scale(shape, throb_scale, throb_seconds)
        .ease(Ease::OutElastic)
        .loops(2, platform::Loop::BackAndForth)
        .play();
}

Routine Tile::unset_choice_after(float delay) {
    co_await seconds(delay);
    UnSetChoice();
}

}  // namespace slot_machine
