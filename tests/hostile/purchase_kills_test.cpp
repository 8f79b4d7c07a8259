// Kills the game at random moments while it buys boosters, and reads what the record kept.
#include "drive/driver.h"
#include "player/util_data.h"
#include "support/captured_log.h"
#include "support/child_process.h"
#include "support/long_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

using namespace bw;

namespace {

// Starts a child process that buys boosters in a level's shop and then in the store, saves after
// each purchase, and reports through a pipe before a purchase and after its save. A first run
// without a kill records what each purchase changes and how long the run takes. Then the parent
// kills one child after another at a random moment, reopens the folder it left and compares the
// record with the last reported state. The record must equal that state, or that state plus the
// whole change of the purchase under way. The runs share one folder, so reset_holdings has to come
// before each.
constexpr std::array boosters{BallType::bomb, BallType::dyer, BallType::iron};

// What buying boosters changes in the record.
struct Holdings {
    std::int64_t gold = 0;
    // Counts follow the order of `boosters`, so the same index means the same kind in both arrays.
    std::array<std::int64_t, boosters.size()> counts{};

    bool operator==(const Holdings&) const = default;

    // With `after - before`, a cost comes out negative and a gain positive: from 1000 gold and 0
    // bombs to 900 gold and 3 bombs is -100 and +3.
    Holdings operator-(const Holdings& other) const
    {
        Holdings difference{gold - other.gold, {}};
        for (std::size_t kind = 0; kind < counts.size(); ++kind)
            difference.counts.at(kind) = counts.at(kind) - other.counts.at(kind);
        return difference;
    }

    Holdings operator+(const Holdings& other) const
    {
        Holdings sum = other;
        sum.gold += gold;
        for (std::size_t kind = 0; kind < counts.size(); ++kind)
            sum.counts.at(kind) += counts.at(kind);
        return sum;
    }

    // Reads through the static functions of UtilData, so the callers keep a Runtime or a Driver
    // alive around it.
    static Holdings now()
    {
        Holdings held{UtilData::get_gold(), {}};
        for (std::size_t kind = 0; kind < boosters.size(); ++kind)
            held.counts.at(kind) = UtilData::get_tool_nums(boosters.at(kind));
        return held;
    }
};

std::ostream& operator<<(std::ostream& out, const Holdings& held)
{
    return out << held.gold << " gold, boosters " << held.counts[0] << ' ' << held.counts[1] << ' ' << held.counts[2];
}

constexpr std::int64_t gold_at_each_start = 100'000;

// What the child says through the pipe, before a purchase and once it has been saved.
struct Message {
    // Index into the list that purchases() returns; the parent uses it to look up the change and
    // the name.
    int purchase = 0;
    bool saved = false;
    // Stays all zero in the message before a purchase; the parent reads it only when `saved` is
    // set.
    Holdings after;
};

constexpr double slide_seconds = 0.7;
constexpr double curtain_seconds = 2.7;
// More than a child gets through before its kill. A child that finished by itself would fail the
// check for a signal.
constexpr int endless_purchases = 1000;

struct Purchase {
    std::string name;
    std::function<void(Driver&)> make;
};

void tap(Driver& game, const std::string& window, const std::string& widget, double seconds = slide_seconds)
{
    game.tap(window, widget);
    game.wait(seconds);
}

// Three purchases in the level's shop come first, each opened by a booster that has run out; then the map's store.
std::vector<Purchase> purchases()
{
    // The order matters: play_on takes the first three entries as the level's and the rest as the
    // store's. Three rows with three quantities and a pack each give 12 store entries, 15 in all.
    std::vector<Purchase> list;
    for (const char* button : {"bomb_btn", "color_btn", "iron_btn"}) {
        list.push_back({std::string("level shop, ") + button, [button](Driver& game) {
                            tap(game, "fight", button);
                            tap(game, "fightshop", "buy_btn");
                        }});
    }
    for (int row = 1; row <= 3; ++row) {
        const std::string tools = "scrollview_tools/row_" + std::to_string(row) + '/';
        for (int quantity = 1; quantity <= 3; ++quantity) {
            list.push_back({"store, " + tools + std::to_string(quantity), [tools, quantity](Driver& game) {
                                // A quantity of 1 needs no tap on the add button and a quantity of
                                // 3 needs two, so the count begins at one.
                                for (int more = 1; more < quantity; ++more)
                                    tap(game, "store", tools + "add_btn", 0.1);
                                tap(game, "store", tools + "getItem");
                            }});
        }
        const std::string pack = "scrollview_packs/row_" + std::to_string(row) + '/';
        list.push_back({"store, " + pack, [pack](Driver& game) {
                            // Opens the packs for this purchase and goes back to the tools
                            // afterwards, because the tool entries tap neither tab and rely on
                            // finding theirs open.
                            tap(game, "store", "pack_check", 0.1);
                            tap(game, "store", pack + "getItem");
                            tap(game, "store", "tool_check", 0.1);
                        }});
    }
    return list;
}

// Must equal the number of buttons in the first loop of purchases(); it is the index where the
// store's entries begin.
constexpr int level_shop_purchases = 3;
// The level has no tutorial, counts shots and does not end while nobody shoots.
constexpr int quiet_level = 10;

class PurchaseKills : public testing::Test {
protected:
    void SetUp() override
    {
        Driver game(options());
        // Saved once in the shared folder. reset_holdings writes only gold and boosters, so this
        // setting carries over to the later runs.
        UtilData::set_awradDaily_open(1, true);
        game.save();
    }

    DriveOptions options() const
    {
        return {.data_dir = data_dir.path(), .clock = "2027-01-15T12:00:00", .log = [](std::string_view) {}};
    }

    Holdings reset_holdings() const
    {
        engine::Runtime run({.data_dir = data_dir.path(), .log = [](std::string_view) {}});
        UtilData::set_gold(gold_at_each_start);
        for (const BallType booster : boosters)
            UtilData::set_tool_nums(booster, 0);
        // The child opens the folder in a process of its own and can see only what has been
        // written there.
        engine::store().commit();
        return Holdings::now();
    }

    // The record as the next start finds it, which must not have to set a damaged file aside.
    Holdings reopen() const
    {
        // Declared before the runtime so that it is destroyed after it and the sink outlives
        // whatever the runtime logs while closing.
        CapturedLog log;
        engine::Runtime run({.data_dir = data_dir.path(), .log = log.sink()});
        EXPECT_EQ(log.text(), "");
        return Holdings::now();
    }

    // Plays in a child: the shop in a level, then the map's store from the purchase `first_in_store` on, `count`
    // purchases in all, and ends. Each message is written to `pipe_end`.
    pid_t play(int pipe_end, int first_in_store, int count) const
    {
        // play_on leaves through _exit, so this function returns only after an exception, which
        // must not travel on into the test framework's copy in the child.
        return in_child([this, pipe_end, first_in_store, count] {
            try {
                play_on(pipe_end, first_in_store, count);
            } catch (const std::exception& error) {
                std::cerr << "the child stopped: " << error.what() << '\n';
            }
        });
    }

    void play_on(int pipe_end, int first_in_store, int count) const
    {
        const std::vector<Purchase> list = purchases();
        const int in_store = static_cast<int>(list.size()) - level_shop_purchases;
        // A message is sent as raw bytes, which works because it holds nothing but numbers and
        // both ends run the same program. It is far smaller than what a pipe writes in one piece,
        // so a kill leaves no partial message.
        const auto say = [pipe_end](const Message& message) {
            if (write(pipe_end, &message, sizeof message) != sizeof message)
                _exit(EXIT_FAILURE);
        };
        Driver game(options());
        game.wait(1);
        tap(game, "load", "getItem", curtain_seconds);
        game.enter(quiet_level);
        while (!game.battle() || !game.battle()->ready)
            game.step(1);
        game.wait(1);
        for (int done = 0; done < count; ++done) {
            // The first three rounds take the level's entries in order; later ones walk round the
            // store's twelve. With first_in_store 0, round 3 gives 3 + (0 + 3) % 12 = 6, and
            // rounds 3 to 14 visit each store entry once.
            const int purchase =
                done < level_shop_purchases ? done : level_shop_purchases + (first_in_store + done) % in_store;
            // Happens once, when the level's purchases are done; the later rounds stay in the
            // store.
            if (done == level_shop_purchases) {
                tap(game, "fight", "pause_btn");
                tap(game, "pause", "levelItem", curtain_seconds);
                tap(game, "home", "stroe_Item");
            }
            say({purchase, false, {}});
            list.at(purchase).make(game);
            // The save has to come before the message. The other way round, a kill between the two
            // would make the parent expect a purchase that was never written.
            game.save();
            say({purchase, true, Holdings::now()});
        }
        // Skips the destructors, so nothing is written after the last save. Faults in the game
        // turn into a failing exit code.
        _exit(game.faults() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    engine::TemporaryDir data_dir;
};

TEST_F(PurchaseKills, LoseNoFinishedPurchaseAndLeaveNoHalfOfOne)
{
    const std::vector<Purchase> list = purchases();
    const int kills = long_form("BUBBLEWICK_KILLS", 4);
    const auto seed = static_cast<unsigned>(long_form("BUBBLEWICK_SEED", 1));

    // A whole run without a kill tells what each purchase changes, and how long the start and the purchases take.
    std::vector<Holdings> changes(list.size());
    using Seconds = std::chrono::duration<double>;
    Seconds start_up{};
    Seconds purchasing{};
    {
        Holdings before = reset_holdings();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const auto began = std::chrono::steady_clock::now();
        const pid_t child = play(ends[1], 0, static_cast<int>(list.size()));
        // While the parent holds a write end, the loop below would never see the end of the pipe
        // after the child has gone.
        close(ends[1]);
        for (Message message; read(ends[0], &message, sizeof message) == sizeof message;) {
            // The first message is sent just before the first purchase, so its arrival marks the
            // end of the start.
            if (start_up == Seconds{})
                start_up = std::chrono::steady_clock::now() - began;
            if (message.saved) {
                changes.at(message.purchase) = message.after - before;
                before = message.after;
            }
        }
        close(ends[0]);
        purchasing = std::chrono::steady_clock::now() - began - start_up;
        const int status = status_of(child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the run without a kill failed";
        for (std::size_t purchase = 0; purchase < list.size(); ++purchase) {
            const Holdings& change = changes[purchase];
            // A purchase that changed nothing would make "kept" and "dropped" look alike after a
            // kill.
            EXPECT_LT(change.gold, 0) << list[purchase].name;
            EXPECT_GT(*std::ranges::max_element(change.counts), 0) << list[purchase].name;
        }
        // The expectations above do not stop the test, but the kills below depend on these changes
        // being right.
        ASSERT_FALSE(HasFailure());
    }

    std::mt19937 chance(seed);
    int in_the_start = 0;
    int between = 0;
    int under_way_dropped = 0;
    int under_way_kept = 0;
    int in_the_level = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Holdings start = reset_holdings();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // Passing the number of the kill shifts the store's starting entry: kill 0 begins at index
        // 6, kill 1 at index 7.
        const pid_t child = play(ends[1], kill, endless_purchases);
        close(ends[1]);
        Holdings finished = start;
        std::optional<int> under_way;
        bool heard = false;
        const auto hear = [&](const Message& message) {
            heard = true;
            if (message.saved)
                finished = message.after;
            under_way = message.saved ? std::nullopt : std::optional(message.purchase);
        };
        // Every other kill may fall within the start.
        Seconds longest = start_up + purchasing;
        // An odd kill first blocks until the child is about to buy, then draws its delay from the
        // purchases alone. With a start of 3 s and purchases of 20 s, even kills wait up to 23 s
        // from the launch, odd ones up to 20 s from that message.
        if (Message first; kill % 2 == 1 && read(ends[0], &first, sizeof first) == sizeof first) {
            hear(first);
            longest = purchasing;
        }
        std::this_thread::sleep_for(Seconds(std::uniform_real_distribution<double>(0, longest.count())(chance)));
        ::kill(child, SIGKILL);
        const int status = status_of(child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the child ended by itself";
        // What the child wrote stays in the pipe after its death, so messages sent during the
        // sleep are still heard, up to the last one.
        for (Message message; read(ends[0], &message, sizeof message) == sizeof message;)
            hear(message);
        close(ends[0]);
        in_the_start += heard ? 0 : 1;
        in_the_level += under_way && *under_way < level_shop_purchases ? 1 : 0;

        const Holdings kept = reopen();
        if (kept == finished) {
            // A kill in the start has no purchase under way and lands in `between` too, which is
            // why the summary subtracts in_the_start from it.
            ++(under_way ? under_way_dropped : between);
            continue;
        }
        ASSERT_TRUE(under_way) << "kill " << kill << ": kept " << kept << " after finishing with " << finished;
        // Only the whole change will do. After 900 gold and 3 bombs, with a change of -100 and +3,
        // the record must hold 800 and 6; 800 and 3 would be half a purchase.
        ASSERT_EQ(kept, finished + changes.at(*under_way))
            << "kill " << kill << " during " << list.at(*under_way).name << ": after finishing with " << finished;
        ++under_way_kept;
    }
    std::cout << kills << " kills, in a start of " << start_up.count() << " s and purchases of " << purchasing.count()
              << " s: " << in_the_start << " in the start, " << between - in_the_start << " between purchases, "
              << under_way_dropped << " during one that left no trace, " << under_way_kept
              << " after one was saved and before the game said so; " << in_the_level
              << " during a purchase in the level\n";
}

} // namespace
