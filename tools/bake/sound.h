// Music and sound effects: ABC scores are played by FluidSynth, recipes are synthesised by SoX.
#pragma once

namespace bw::bake {

class Job;

// Both bake to an MP3 file, or to a WAV file if the source's name has ".wav" before its suffix.
void bake_score(Job& job);
void bake_recipe(Job& job);

} // namespace bw::bake
