// All that belongs to one level of a scene. Destroying it is the teardown: no node, timer or callback outlasts it.
#pragma once

#include "battle/bubbles/ballgun.h"
#include "battle/field_assets.h"
#include "battle/layers/bubble_layer.h"
#include "battle/place.h"
#include "battle/scenes/battle_scene.h"
#include "battle/scenes/scenery.h"
#include "shell/layer_manager.h"

#include <list>

namespace bw {

struct BattleScene::Field {
    NodePtr view = LayerManager::get_layer_model();
    OwnedNode<Sprite> bg = place(*view, screen_centre, 0, field_asset::background);
    DeadLine line{*view};
    std::unique_ptr<BubbleLayer> fallayer;
    ballgun gun;

    OwnedNode<engine::Skeleton> intro;
    OwnedNode<Sprite> banner;
    OwnedNode<> wave;
    OwnedNode<Sprite> caption;
    std::list<moveball> debris;
    Shake shake{view};
    ComboEffects combo_effects;

    // Play stands still while any of these is set: by the player, by the scene, or by a result.
    bool paused = false;
    bool held = false;
    bool concluded = false;

    // What is left of the dead line's grace after a continue.
    timer relivetimer;
    std::int64_t grace_steps = 0;

    // From a shot until its turn ends, which may be after the shot is gone: a boss shakes off its hit first.
    bool turn_open = false;
    // The group being built, in the order of joining.
    Bubbles bomblist;
    timer dealybomb;
    bool needcheckfull = false;
    int combo = 0;
    int scorefntNum = 0;

    bool halted() const { return paused || held || concluded; }
};

} // namespace bw
