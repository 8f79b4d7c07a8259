#include "bake/sound.h"

#include "bake/job.h"
#include "bake/recording.h"
#include "bake/workshop.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>

namespace bw::bake {

namespace {

using Words = std::vector<std::string>;

// In dB of full scale. They leave room for the music and several effects at once.
constexpr double effect_loudness = -17;
constexpr double tune_loudness = -16;
constexpr double peak_ceiling = -5;

const std::string rate = std::to_string(Recording::frames_per_second);
const std::string channels = std::to_string(Recording::channels);

double number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return value;
}

// The rest of the first line that starts with the prefix.
std::optional<std::string> field(const std::string& text, std::string_view prefix)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return std::nullopt;
}

double beats_per_minute(const std::string& score)
{
    const auto tempo = field(score, "Q:");
    if (!tempo)
        throw std::runtime_error("a loop needs a tempo, as in Q:1/4=120");
    return number(tempo->substr(tempo->find('=') + 1));
}

// abc2midi and SoX carry on after a slip, and only say so.
void refuse_complaints(const std::string& transcript)
{
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning") || line.starts_with("sox WARN"))
            throw std::runtime_error(line);
    }
}

Recording perform(const Workshop& workshop, const std::string& score_file)
{
    const std::string midi = workshop.file("score.mid");
    refuse_complaints(workshop.run({"abc2midi", score_file, "-o", midi}));
    workshop.run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null", "--chorus=0",
                  "--sample-rate=" + rate, "--audio-file-type=raw", "--audio-file-format=float", //
                  "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.6",
                  "--fast-render=" + workshop.file("score.raw"), BUBBLEWICK_SOUNDFONT, midi});
    return Recording(workshop.read("score.raw"));
}

Recording synthesise(const Workshop& workshop, const Words& effects)
{
    // Without a length SoX would go on until the disk is full.
    if (effects.size() < 2 || effects[0] != "synth" || number(effects[1]) <= 0)
        throw std::runtime_error("a voice must begin with \"synth\" and a length");
    // -R makes the noise the same in every build.
    Words command = {"sox", "-R", "-r", rate, "-c", "1", "-n", "-t", "f32", "-c", channels, workshop.file("voice.raw")};
    command.insert(command.end(), effects.begin(), effects.end());
    refuse_complaints(workshop.run(command));
    return Recording(workshop.read("voice.raw"));
}

void encode(Job& job, const Workshop& workshop, const Recording& sound)
{
    const bool stays_wave = job.stem().ends_with(".wav");
    const std::string wave = stays_wave ? job.output(job.stem()).string() : workshop.file("sound.wav");
    workshop.write("sound.raw", sound.raw());
    workshop.run({"sox", "-D", "-t", "f32", "-r", rate, "-c", channels, workshop.file("sound.raw"), "-b", "16", wave});
    // LAME's header frame records its delay and padding, which the game's decoder cuts off again.
    if (!stays_wave)
        workshop.run(
            {"lame", "--quiet", "--noreplaygain", "-V", "3", "-q", "5", wave, job.output(job.stem() + ".mp3")});
}

} // namespace

void bake_score(Job& job)
{
    const std::string score = job.read(job.source());
    const Workshop workshop;
    Recording sound = perform(workshop, job.input(job.source()));

    const auto loop_beats = field(score, "% loop: ");
    if (loop_beats)
        sound.fold_into_loop(number(*loop_beats) * 60 / beats_per_minute(score));
    else
        sound.trim();
    const double offset = number(field(score, "% level: ").value_or("0"));
    sound.level((loop_beats ? tune_loudness : effect_loudness) + offset, peak_ceiling);
    encode(job, workshop, sound);
}

void bake_recipe(Job& job)
{
    const std::string recipe = job.read(job.source());
    const Workshop workshop;
    Recording sound;
    std::istringstream lines(recipe);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream voice(line);
        if (std::string start; voice >> start && !start.starts_with('#')) {
            if (number(start) < 0)
                throw std::runtime_error("a voice cannot start before the sound does");
            sound.mix_in(synthesise(workshop, Words(std::istream_iterator<std::string>(voice), {})), number(start));
        }
    }
    sound.trim();
    sound.level(effect_loudness + number(field(recipe, "# level: ").value_or("0")), peak_ceiling);
    encode(job, workshop, sound);
}

} // namespace bw::bake
