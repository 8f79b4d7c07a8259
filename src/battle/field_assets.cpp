/*
 * Builds the picture paths of the field and loads its assets ahead of play. Skeletons, particles,
 * fonts and sounds go to their own loaders, while the pictures are gathered in a list for the
 * caller to hold. Some paths depend on the stored language, so preload_field loads the set for the
 * language at the time of the call.
 */
#include "battle/field_assets.h"

#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/widget/font.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"
#include "shell/effect_frame_table.h"

#include <fmt/format.h>

namespace bw {
namespace {

// An unknown model or action adds nothing and raises no error.
void add_frames(std::vector<engine::Picture>& pictures, const std::string& model, const std::string& action)
{
    const auto table = EffectFrameTable::of(model);
    if (const auto frames = table ? table->pictures_of(action) : std::nullopt)
        pictures.insert(pictures.end(), frames->begin(), frames->end());
}

} // namespace

std::string field_picture(const std::string& file)
{
    return "CUI/images/" + file;
}

// The stem is a full path without its ending. Every language but Chinese shares the plain picture.
std::string lettered_picture(const std::string& stem)
{
    return stem + (UtilData::get_language() == Language::chinese ? "_chinese.png" : ".png");
}

// Here English is the exception: letter 2 gives win02.png in English and win2.png otherwise.
std::string win_letter_picture(int letter)
{
    const bool english = UtilData::get_language() == Language::english;
    return field_picture(fmt::format("win{}{}.png", english ? "0" : "", letter));
}

std::vector<engine::Picture> preload_field()
{
    using namespace field_asset;
    for (const char* path : {intro_heroine, heroine, effects})
        engine::Skeleton::preload(path);
    for (const char* path : {pop_particles, confetti, star_shower})
        engine::Particles::preload(path);
    for (const char* path : {pop_font, drop_font})
        engine::Font::bitmap(path);

    using namespace field_sound;
    AudioManager::preload(
        {ready_go, shoot, wall, settle, pop, gold, bomb_loaded, blast, boss_entry, boss_hit, fanfare});

    std::vector<engine::Picture> pictures;
    for (const char* file : {"gold.png", "box1.png", "box2.png", "deadline.png", "deadpoint.png"})
        pictures.emplace_back(field_picture(file));
    pictures.emplace_back(background);
    for (const char* stem : {boss_banner, go_sign})
        pictures.emplace_back(lettered_picture(stem));
    for (int letter = 1; letter <= win_letter_count; ++letter)
        pictures.emplace_back(win_letter_picture(letter));
    add_frames(pictures, blast_model, blast_action);
    add_frames(pictures, wave_model, wave_action);
    return pictures;
}

} // namespace bw
