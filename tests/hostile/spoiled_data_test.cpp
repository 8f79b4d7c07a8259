// Plays a little on a player record with hostile values in it, or with damaged files in the download folder, where a
// file wins over the packaged one. The game may report faults, but it must neither crash nor hang.
#include "drive/driver.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "player/util_data.h"
#include "support/child_process.h"
#include "support/long_form.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <regex>

using namespace bw;

namespace {

namespace fs = std::filesystem;
using Chance = std::mt19937_64;

// Damages a copy of a played record, or puts a damaged copy of a packaged file in its download
// folder, and has a child process play on it through the title, a level and a row of windows. Each
// entry of `kinds` supplies a function that does the damage and describes it. The random choices
// of a case come from one seeded generator, so the seed in a failure message leads back to the
// same damage. The child sends its number of faults through a pipe and exits. From that and the
// exit status the parent tells a hang from a crash, and merely counts the faults.
template <class Items>
const auto& pick(Chance& chance, const Items& items)
{
    return items.at(std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(chance));
}

// Both ends can come up, and `least` must not be above `most`, so callers rule out empty content
// before they pass size - 1.
int number(Chance& chance, int least, int most)
{
    return std::uniform_int_distribution(least, most)(chance);
}

// Spoils the record, or a file in the data folder, and says how.
using Spoil = std::function<std::string(const fs::path& data_dir, Chance& chance)>;

// -- Values in the record

const std::vector<engine::Store::Value> hostile_values{
    true,
    false,
    std::int64_t{0},
    std::int64_t{-1},
    std::int64_t{-100000},
    std::int64_t{std::numeric_limits<int>::max()},
    std::int64_t{std::numeric_limits<int>::min()},
    std::numeric_limits<std::int64_t>::max(),
    std::numeric_limits<std::int64_t>::min(),
    std::int64_t{1} << 40,
    "",
    ":",
    "1:",
    ":1",
    "a:b",
    "-1:-1",
    "3:-5",
    "99999999999:99999999999",
    "2147483647:2147483647",
    "1:2:3",
    "1 :2",
    "0x10:1",
    "+1:+1",
    "\xff\xfe:\x80",
    "NaN",
    "-0",
    "12abc",
    std::string(100000, '9'),
    std::string(1 << 20, ':'),
};

// Tried for the key "language" alone. The entry with a length of 5 keeps its zero byte and the
// letters behind it; without the length the string would end at "en".
const std::vector<std::string> odd_language_codes{"",
                                                  "xx",
                                                  "EN",
                                                  "zh_TW",
                                                  "zh-Hans-CN",
                                                  "../../etc/passwd",
                                                  "chinese",
                                                  std::string("en\0zh", 5),
                                                  "\xe4\xb8\xad",
                                                  std::string(5000, 'z')};

// Keys that the game reads, some of which the first start never writes.
std::vector<std::string> keys_to_spoil(const fs::path& data_dir)
{
    std::vector<std::string> keys;
    for (const auto& row : engine::Database(data_dir / "store.db").run("SELECT key FROM store"))
        keys.push_back(std::get<std::string>(row.at(0)));
    // The prepared record has won three levels only, so this reaches beyond them. A key that the
    // store already listed appears twice and is drawn more often.
    for (int level = 1; level <= 30; ++level)
        keys.push_back("tower" + std::to_string(level));
    for (const char* key : {"vip_1", "vip_2", "vip_3", "vip_0", "vip_4", "language", "current_tower", "vip_limit"})
        keys.push_back(key);
    return keys;
}

std::string spoil_values(const fs::path& data_dir, Chance& chance)
{
    const std::vector<std::string> keys = keys_to_spoil(data_dir);
    // A store of its own on the copied folder, opened and committed before the child starts.
    engine::Store record(data_dir);
    record.load();
    std::string what = "values:";
    // The same key may be drawn again; the later value then wins, while the description names the
    // key twice.
    for (int change = number(chance, 1, 25); change > 0; --change) {
        const std::string& key = pick(chance, keys);
        const bool language = key == "language";
        // Half of the draws for the language take a code from its own list, the others an ordinary
        // hostile value, possibly of another type.
        const engine::Store::Value value = language && number(chance, 0, 1) == 0
                                               ? engine::Store::Value(pick(chance, odd_language_codes))
                                               : pick(chance, hostile_values);
        record.set(key, value);
        what += ' ' + key;
    }
    // Without the commit the changes would stay in this object and the child would play on an
    // unspoiled record.
    record.commit();
    return what;
}

// -- The record's file

void flip_bytes(std::string& content, Chance& chance)
{
    // An empty string has no position to draw: the range below would run from 0 to -1.
    if (content.empty())
        return;
    for (int flip = number(chance, 1, 16); flip > 0; --flip) {
        const auto at = static_cast<std::size_t>(number(chance, 0, static_cast<int>(content.size()) - 1));
        // Either flips one bit, as in 'A' (0x41) with bit 1 flipped giving 'C' (0x43), or puts in
        // a random byte, which may happen to equal the old one.
        content[at] = static_cast<char>(number(chance, 0, 1) == 0 ? content[at] ^ (1 << number(chance, 0, 7))
                                                                  : number(chance, 0, 255));
    }
}

std::string truncated(const std::string& content, Chance& chance)
{
    // The length runs from 0 to the full size, so the result can be empty or unchanged.
    return content.substr(0, static_cast<std::size_t>(number(chance, 0, static_cast<int>(content.size()))));
}

void rewrite(const fs::path& file, const std::function<std::string(std::string)>& change)
{
    // A file that does not exist counts as empty. Flipping or truncating then leaves an empty file
    // in its place.
    std::string content = fs::exists(file) ? engine::read_file(file).value() : "";
    content = change(std::move(content));
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the content has been
    // handed to the file before the caller copies it or starts the child. Binary mode keeps the
    // bytes as they are.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// Damages one of the store's files by flipped bytes, a cut, random content or odd rows. Listing
// store.db twice among four names gives it half of the draws.
std::string spoil_store_file(const fs::path& data_dir, Chance& chance)
{
    // A kill leaves a write-ahead log behind.
    const fs::path file =
        data_dir / pick(chance, std::array<const char*, 4>{"store.db", "store.db", "store.backup.db", "store.db-wal"});
    // In one draw out of four the other database gets the same damage, so that neither of the two
    // is left whole. The log has no such counterpart.
    const bool both = number(chance, 0, 3) == 0 && file.filename() != "store.db-wal";
    switch (number(chance, 0, 3)) {
    case 0:
        rewrite(file, [&](std::string content) {
            flip_bytes(content, chance);
            return content;
        });
        break;
    case 1: rewrite(file, [&](const std::string& content) { return truncated(content, chance); }); break;
    case 2:
        rewrite(file, [&](const std::string&) {
            std::string garbage(static_cast<std::size_t>(number(chance, 0, 20000)), '\0');
            for (char& byte : garbage)
                byte = static_cast<char>(number(chance, 0, 255));
            return garbage;
        });
        break;
    default: {
        // Rows that the game cannot have written.
        const char* rows =
            pick(chance, std::array<const char*, 6>{
                             "UPDATE store SET value = 1e300 WHERE key = 'bubblegold'",
                             "UPDATE store SET value = x'00ff' WHERE key LIKE 'tool%'",
                             "UPDATE store SET is_bool = 1 WHERE key LIKE 'tower%'",
                             "UPDATE store SET value = NULL WHERE key LIKE 'vip_%'",
                             "UPDATE store SET is_bool = 7, value = 'yes' WHERE key = 'BgSong'",
                             "INSERT OR REPLACE INTO store (key, value, is_bool) VALUES ('language', -3.5, 2)",
                         });
        // The rows go into store.db whichever file was drawn above, and the return skips the copy
        // to the twin.
        engine::Database(data_dir / "store.db").run(rows);
        return std::string("store rows: ") + rows;
    }
    }
    // Runs after the damage, so the twin receives the damaged bytes. `file` exists by now even if
    // it did not before, because rewrite creates it.
    if (both)
        fs::copy_file(file, data_dir / (file.filename() == "store.db" ? "store.backup.db" : "store.db"),
                      fs::copy_options::overwrite_existing);
    return "store file: " + file.filename().string() + (both ? " and its twin" : "");
}

// -- Packaged files, spoiled in the download folder

const std::vector<std::string> hostile_numbers{"-1",         "0",           "-0",         "99999999999",
                                               "2147483648", "-2147483649", "1e308",      "-1e308",
                                               "nan",        "1e-320",      "4294967295", "18446744073709551616"};

// A key and its value in XML or in a font's description: name="value" or name=value.
const std::regex key_and_value(R"re(([A-Za-z_]+)=("[^"]*"|[^\s"/>]+))re");

// Picks one key with its value and deletes the pair or replaces the value. In `size=32 bold=0` the
// pair `size=32` starts at 0 and its value at 5, so a hostile -1 gives `size="-1" bold=0`.
void change_keys(std::string& content, Chance& chance)
{
    std::vector<std::smatch> pairs;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), key_and_value); it != std::sregex_iterator();
         ++it)
        pairs.push_back(*it);
    // pick needs at least one item, since size - 1 would wrap round for an empty list.
    if (pairs.empty())
        return;
    const std::smatch& pair = pick(chance, pairs);
    // The matches hold iterators into `content`, so positions and lengths have to be read before
    // the edit. Afterwards the whole list is invalid, which limits a call to one change.
    const auto at = static_cast<std::size_t>(pair.position(0));
    const auto value_at = static_cast<std::size_t>(pair.position(2));
    switch (number(chance, 0, 2)) {
    case 0: content.erase(at, static_cast<std::size_t>(pair.length(0))); break;
    case 1: content.replace(value_at, static_cast<std::size_t>(pair.length(2)), "\"some text\""); break;
    default:
        content.replace(value_at, static_cast<std::size_t>(pair.length(2)), '"' + pick(chance, hostile_numbers) + '"');
    }
}

void change_a_number(std::string& content, Chance& chance)
{
    // Takes runs of digits without sign or point, also inside names. In "-12.5" the runs are 12
    // and 5, and putting -1 for the 12 gives "--1.5", so the result may no longer parse.
    const std::regex digits("[0-9]+");
    std::vector<std::smatch> runs;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), digits); it != std::sregex_iterator(); ++it)
        runs.push_back(*it);
    if (runs.empty())
        return;
    const std::smatch& run = pick(chance, runs);
    content.replace(static_cast<std::size_t>(run.position(0)), static_cast<std::size_t>(run.length(0)),
                    pick(chance, hostile_numbers));
}

// Lists the node itself and then everything below it, depth first. The pointers lead into the
// document and hold only until it is changed.
void collect(nlohmann::json& node, std::vector<nlohmann::json*>& nodes)
{
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (auto& child : node)
            collect(child, nodes);
    }
}

// Deletes keys and items, gives values another type, or makes numbers huge.
void change_json(nlohmann::json& document, Chance& chance)
{
    for (int change = number(chance, 1, 4); change > 0; --change) {
        // Built anew in each round, because the previous change may have freed nodes that an older
        // list still pointed to.
        std::vector<nlohmann::json*> nodes;
        collect(document, nodes);
        nlohmann::json& node = *pick(chance, nodes);
        switch (number(chance, 0, 2)) {
        case 0:
            // A plain value or an empty container has nothing to delete, so such a draw leaves the
            // document as it was.
            if (node.is_object() && !node.empty()) {
                auto key = node.begin();
                // Iterators of a JSON object cannot jump, so std::advance walks to the drawn key.
                std::advance(key, number(chance, 0, static_cast<int>(node.size()) - 1));
                node.erase(key);
            } else if (node.is_array() && !node.empty()) {
                node.erase(static_cast<std::size_t>(number(chance, 0, static_cast<int>(node.size()) - 1)));
            }
            break;
        case 1: {
            const std::array<nlohmann::json, 9> others{
                "text", 0, -1, true, nullptr, nlohmann::json::array(), nlohmann::json::object(), {1, 2}, {{"a", 1}}};
            // The root is among the nodes, so this can replace the whole document with, say, a
            // bare number or an empty array.
            node = pick(chance, others);
            break;
        }
        default: {
            const std::array<nlohmann::json, 9> huge{1e300,
                                                     -1e300,
                                                     std::numeric_limits<std::int64_t>::max(),
                                                     std::numeric_limits<std::int64_t>::min(),
                                                     std::numeric_limits<std::uint64_t>::max(),
                                                     4294967296,
                                                     -2147483648LL,
                                                     1e-300,
                                                     -0.5};
            node = pick(chance, huge);
        }
        }
    }
}

// Folders of the assets, each with the endings of its files.
using Places = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::vector<std::string> files_in(const Places& places)
{
    const fs::path assets = engine::find_asset_dir("bubblewick");
    std::vector<std::string> files;
    for (const auto& [folder, endings] : places) {
        // Does not go down into subfolders, so "." yields only the files at the top of the assets.
        for (const auto& entry : fs::directory_iterator(assets / folder)) {
            const std::string ending = entry.path().extension().string();
            if (entry.is_regular_file() && std::ranges::find(endings, ending) != endings.end())
                files.push_back(fs::relative(entry.path(), assets).string());
        }
    }
    // The order in which a directory is listed is unspecified; without sorting, one seed could
    // pick different files on different machines.
    std::ranges::sort(files);
    return files;
}

// A spoiled copy of one of the files, in its own place or in that of `read_file`.
Spoil spoil_files(Places places, std::string read_file = {})
{
    // The function keeps its own places and path, since it runs long after spoil_files has
    // returned. The assets are searched when it runs, not while `kinds` is being built.
    return [places = std::move(places), read_file = std::move(read_file)](const fs::path& data_dir, Chance& chance) {
        const std::string path = pick(chance, files_in(places));
        // The original comes from the packaged assets on each call and is never written back; the
        // damaged copy goes into the case's own folder.
        const std::string original = engine::read_file(engine::find_asset_dir("bubblewick") / path).value();
        std::string content = original;
        const bool json = path.ends_with(".json");
        const bool text = json || path.ends_with(".tmx") || path.ends_with(".tsx") || path.ends_with(".fnt");
        // Changing numbers or keys makes sense in text formats only, so fonts and pictures draw
        // between the first two ways.
        const int how = number(chance, 0, text ? 3 : 1);
        const std::array<const char*, 4> hows{"bytes flipped", "truncated", "numbers changed",
                                              json ? "keys deleted or changed" : "keys changed"};
        if (how == 0) {
            flip_bytes(content, chance);
        } else if (how == 1) {
            content = truncated(content, chance);
        } else if (how == 2) {
            change_a_number(content, chance);
        } else if (json) {
            // The last two arguments make a parse error throw and let comments in the file pass.
            // The dump below writes the document without them.
            nlohmann::json document = nlohmann::json::parse(content, nullptr, true, true);
            change_json(document, chance);
            content = document.dump(1);
        } else {
            change_keys(content, chance);
        }
        const std::string& place = read_file.empty() ? path : read_file;
        // Ignores what may be there already and writes the content worked out above; rewrite also
        // makes the folders on the way.
        rewrite(data_dir / "download" / place, [&](const std::string&) { return content; });
        return path + " as " + place + ", " + hows.at(static_cast<std::size_t>(how));
    };
}

struct Kind {
    // Becomes part of the test's name, for which GoogleTest accepts letters, digits and
    // underscores, and must differ from the other names.
    const char* name;
    Spoil spoil;
};

// GoogleTest finds this by its name and prints the kind with it instead of dumping the bytes of
// the struct.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

// "texts" does not overlap "levels", because folders are not searched below their top. For "maps"
// a damaged copy of whichever map was drawn is put in the place of map2/t_1.tmx.
const Kind kinds[] = {
    {"values", spoil_values},
    {"store_file", spoil_store_file},
    {"layouts", spoil_files({{"CUI", {".json"}}, {".", {".json"}}})},
    {"maps", spoil_files({{"map2", {".tmx"}}}, "map2/t_1.tmx")},
    {"fonts", spoil_files({{"fonts", {".ttf", ".fnt", ".png"}}, {"CUI/fonts", {".fnt", ".png"}}})},
    {"levels", spoil_files({{"data/levels", {".json"}}})},
    {"texts", spoil_files({{"data", {".json"}}})},
};

constexpr double slide_seconds = 0.7;
constexpr double curtain_seconds = 2.7;

// Through the title, the map and a level, drawing now and then; then a few windows. What cannot be found is skipped.
// Says whether a level was played.
bool play_a_little(Driver& game)
{
    const auto wait = [&game](double seconds) {
        // Frames 0, 8, 16 and so on are drawn, the others only stepped, which saves time yet still
        // takes the drawing code through the spoiled data.
        for (int frame = 0; frame < engine::steps_in(seconds); ++frame)
            game.step(1, frame % 8 == 0);
    };
    // Forgives only a DriveError; another exception goes on to the caller and counts as a crash.
    // The wait follows in either case, so the game keeps running after a failed tap.
    const auto attempt = [&](const std::function<void()>& action, double seconds = slide_seconds) {
        try {
            action();
        } catch (const DriveError&) {
        }
        wait(seconds);
    };
    // The game itself enters a level or shows a window from within a callback, where an error ends only that.
    const auto as_callback = [&](const std::function<void()>& action, double seconds) {
        engine::guarded(action);
        wait(seconds);
    };
    // Gives the title up to five seconds to appear. If it does not, the tap below fails and is
    // passed over like the others.
    for (int second = 0; second < 5 && std::ranges::count(game.windows(), "load") == 0; ++second)
        wait(1);
    attempt([&] { game.tap("load", "getItem"); }, curtain_seconds);
    attempt([&] { game.tap("home", "marker_1"); });
    attempt([&] { game.tap("start", "contineItem"); }, curtain_seconds);
    // Spoiled data can block the way through the map, so the level is then entered directly and
    // gets played all the same.
    if (!game.battle())
        as_callback([&] { game.enter(2); }, curtain_seconds);
    // Noted before the shots, the back key and the windows, since these may end the level.
    const bool in_a_level = game.battle().has_value();
    // The taps move to the right along one height, from x = 100 for the first to x = 540 for the
    // twelfth.
    for (int shot = 0; shot < 12; ++shot)
        attempt([&] { game.tap({static_cast<float>(100 + shot * 40), 700}); }, 0.5);
    attempt([&] { game.key(engine::Key::back); });
    for (const char* window : {"pause", "fightshop", "leave", "lost", "result", "store", "shop", "buypower", "vip",
                               "set", "award", "msg", "enterunlimit", "exit"})
        as_callback([&] { game.show(window, 1); }, 0.3);
    return in_a_level;
}

class SpoiledData : public testing::TestWithParam<Kind> {
protected:
    // A record that has been played a little, with three levels won.
    static void SetUpTestSuite()
    {
        record.emplace();
        Driver game({.data_dir = record->path(), .clock = clock, .log = [](std::string_view) {}});
        UtilData::set_awradDaily_open(1, true);
        for (int level = 1; level <= 3; ++level)
            UtilData::set_tower_stars_score(level, 2, 1000);
        // Intact data must reach a level without faults; otherwise the faults counted later could
        // not be put down to the spoiling.
        EXPECT_TRUE(play_a_little(game));
        EXPECT_EQ(game.faults(), 0);
    }

    static void TearDownTestSuite() { record.reset(); }

    // The children play at the same moment as the set-up did, so no new day begins for them.
    static constexpr const char* clock = "2027-01-15T12:00:00";
    // One record serves the whole suite; it is made in the set-up and released in the tear-down,
    // and the cases work on copies.
    static inline std::optional<engine::TemporaryDir> record;
};

TEST_P(SpoiledData, NeitherCrashesNorHangs)
{
    const int cases = long_form("BUBBLEWICK_SPOILS", 4);
    const auto first_seed = static_cast<std::uint64_t>(long_form("BUBBLEWICK_SEED", 1));
    int with_faults = 0;
    // One seed a case, counting up: four cases from seed 1 use 1, 2, 3 and 4.
    for (std::uint64_t seed = first_seed; seed < first_seed + static_cast<std::uint64_t>(cases); ++seed) {
        const engine::TemporaryDir data_dir;
        // A fresh copy for each case, so that damage does not add up and a seed gives the same
        // case whatever ran before it.
        fs::copy(record->path(), data_dir.path(), fs::copy_options::recursive);
        Chance chance(seed);
        const std::string what = GetParam().spoil(data_dir.path(), chance);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // A child that outlives this is ended by SIGALRM, which the parent reads as a hang.
        constexpr unsigned longest_life = 120;
        const pid_t child = in_child(
            [&] {
                close(ends[0]);
                int faults = 0;
                try {
                    // The driver lives inside the try block, so the game has also shut down before
                    // the count is sent, and a crash while closing is caught as well.
                    Driver game({.data_dir = data_dir.path(), .clock = clock, .log = [](std::string_view) {}});
                    play_a_little(game);
                    faults = game.faults();
                } catch (const std::exception& error) {
                    std::cerr << "escaped: " << error.what() << '\n';
                    // Thrown on so that the write below is skipped; without a count the parent
                    // reports a crash.
                    throw;
                }
                if (write(ends[1], &faults, sizeof faults) == sizeof faults)
                    _exit(EXIT_SUCCESS);
            },
            longest_life);
        // With this end still open, the read below would wait for ever on a child that died
        // without a word.
        close(ends[1]);
        int faults = 0;
        const bool told = read(ends[0], &faults, sizeof faults) == sizeof faults;
        close(ends[0]);
        const int status = status_of(child);
        const std::string trace = "seed " + std::to_string(seed) + ", " + what;
        // Comes before the general check, which a child ended by the alarm would fail too, but
        // under the name of a crash.
        ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "hung: " << trace;
        ASSERT_TRUE(told && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "crashed: " << trace;
        // Reported faults are an accepted outcome, so they only go into the summary.
        with_faults += faults > 0 ? 1 : 0;
    }
    std::cout << GetParam().name << ": " << cases << " spoiled, " << with_faults << " with faults reported\n";
}

INSTANTIATE_TEST_SUITE_P(Each, SpoiledData, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

} // namespace
