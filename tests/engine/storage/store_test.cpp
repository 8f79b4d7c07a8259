/*
 * Runs the store through restarts, kills, damaged files, a full disk and folders that cannot be
 * used, and checks what survives. A run is a Runtime on a temporary folder, and starting another
 * one closes the first. The store keeps its values in store.db and an older copy in
 * store.backup.db, and many tests tell the two apart by the value of "gold". Tests that need a
 * sudden death do it in a child process, so that no destructor can tidy up.
 */
#include "engine/storage/store.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "support/captured_log.h"
#include "support/child_process.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::Store;
using engine::store;

// While it lives no file of this process can grow, which stops root too.
class FullDisk {
public:
    // The signal has to be ignored before the limit drops, because its default action ends the
    // process. Ignored, it leaves the write to fail with an error that the store can handle.
    FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        // Only the soft limit goes to zero. A process without privileges could not raise a lowered
        // hard limit again.
        const rlimit nothing{0, old_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    ~FullDisk()
    {
        // The limit comes back before the handler, so that no write in between can meet the limit
        // with the deadly default action.
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    void (*old_handler_)(int);
    rlimit old_limit_{};
};

class StoreTest : public testing::Test {
protected:
    void start()
    {
        // The old store must be closed before the new one opens, as two on one folder are refused.
        // Closing also saves what was set since the last step.
        run.reset();
        run.emplace(engine::RunOptions{.data_dir = folder, .log = log.sink()});
    }

    void step(int steps = 1)
    {
        for (int done = 0; done < steps; ++done)
            run->step();
    }

    // Leaves 1 gold in the copy and 2 in the store.
    void play_twice()
    {
        // Neither run makes a step, so each value is saved by the closing alone. The second run
        // finds 1 and leaves 2, which makes the copy one run older than the store.
        for (const int gold : {1, 2}) {
            start();
            store().set_int("gold", gold);
        }
        run.reset();
    }

    // Declared before the paths that are built from it.
    engine::TemporaryDir root;
    // The signs mean something in an SQLite address.
    fs::path folder = root.path() / "new 100%?#" / "data";
    fs::path file = folder / "store.db";
    CapturedLog log;
    // Declared last and so destroyed first, while the log it writes to and the folder it saves in
    // still exist.
    std::optional<engine::Runtime> run;
};

TEST_F(StoreTest, KeepsEachValueAndItsTypeAcrossRuns)
{
    // Used as key and as value, this holds SQL, a zero byte, a byte that is not valid UTF-8 and a
    // megabyte of filling. The length 32 carries the text past its zero byte.
    const std::string awkward = std::string("'); DROP TABLE store; --\0\xff体力", 32) + std::string(1 << 20, 'x');
    const Store::Values values{{"yes", true},
                               {"no", false},
                               {"one", 1},
                               {"digits", "12"},
                               {"empty", ""},
                               {awkward, awkward},
                               {"least", std::numeric_limits<std::int64_t>::min()}};
    start();
    // Saved as a text first, so that the number set later has to replace the type along with the
    // value.
    store().set_string("one", "another type");
    step();
    for (const auto& [key, value] : values)
        store().set(key, value);

    start();
    for (const auto& [key, value] : values)
        EXPECT_TRUE(store().get(key) == value) << key.substr(0, 10);
    EXPECT_EQ(store().get("unknown"), std::nullopt);
    // Asking for the wrong type gives that type's empty value, without conversion: "12" does not
    // become 12. A number too small for an int is clamped to the least int.
    EXPECT_FALSE(store().get_bool("one"));
    EXPECT_EQ(store().get_int("digits"), 0);
    EXPECT_EQ(store().get_string("one"), "");
    EXPECT_EQ(store().get_int("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(log.text(), "");
}

TEST_F(StoreTest, SkipsRowsThatItCannotHaveWritten)
{
    play_twice();
    // The rows have a value type that the store does not use, or no key. They are written while no
    // run has the file open, and must not keep the good row from loading.
    engine::Database(file).run("INSERT INTO store (key, value) VALUES ('real', 1e99), ('blob', x'00'), (NULL, 1)");
    start();
    EXPECT_EQ(store().get("real"), std::nullopt);
    EXPECT_EQ(store().get("blob"), std::nullopt);
    EXPECT_EQ(store().get_int("gold"), 2);
}

TEST_F(StoreTest, AStepThatChangesNothingNeedsNoDisk)
{
    play_twice();
    start();
    {
        const FullDisk full;
        // The value equals the stored one. Any attempt to write it would fail here and show up in
        // the log.
        store().set_int("gold", 2);
        step();
    }
    EXPECT_EQ(log.text(), "");
}

TEST_F(StoreTest, AKillLosesNoFinishedStepAndKeepsNoPartOfAnother)
{
    constexpr int keys = 20;
    const auto key = [](int index) { return "count" + std::to_string(index); };
    // Long, so that one step spans several pages of the file.
    const auto text = [](std::int64_t count) { return std::to_string(count) + std::string(700, '.'); };

    for (int round = 0; round < 30; ++round) {
        if (round % 5 == 0)
            fs::remove_all(folder);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = in_child([&] {
            Store own(folder);
            own.load();
            // The number goes into the pipe only after the commit before it has returned, so each
            // number that the parent reads stands for a finished step. The first one reports what
            // was loaded.
            for (std::int64_t count = own.get_int64("count"); write(ends[1], &count, sizeof count) > 0; own.commit()) {
                own.set_int("count", ++count);
                for (int index = 0; index < keys; ++index)
                    own.set_string(key(index), text(count));
            }
        });
        // With the parent's writing end closed, the reading loop below meets the end of the pipe
        // once the child is dead. Otherwise it would wait for ever.
        close(ends[1]);

        // Every other kill may fall within the start.
        std::int64_t finished = 0;
        if (round % 2 == 1) {
            ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        }
        // The delay grows from 0 to about 34 milliseconds in round 29, which spreads the kills
        // over different moments of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 40));
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status_of(child)));
        // Drains the pipe. The read that meets the end stores nothing, so finished keeps the last
        // number reported.
        while (read(ends[0], &finished, sizeof finished) > 0) {
        }
        close(ends[0]);

        start();
        const std::int64_t count = store().get_int64("count");
        // The count may be ahead of the report, when the kill fell between a commit and the write
        // to the pipe, but not behind it.
        EXPECT_GE(count, finished) << "round " << round;
        // All the texts must belong to the same count as the counter, or a step was saved in part.
        // A count of 0 means that no step was finished yet.
        for (int index = 0; index < keys; ++index)
            ASSERT_EQ(store().get_string(key(index)), count == 0 ? "" : text(count)) << "round " << round;
        run.reset();
    }
    EXPECT_EQ(log.text(), "");
}

TEST_F(StoreTest, SetsADamagedFileAsideAndUsesTheCopy)
{
    constexpr std::size_t page = 4096;
    // From crude to subtle: a foreign text, an empty file, one cut off at 4196 bytes, one with its
    // second page overwritten, and one with a single letter changed, which neither size nor header
    // gives away.
    const std::function<std::string(std::string)> damages[] = {
        [](const std::string&) { return "this is no database, only a line of text"; },
        [](const std::string&) { return ""; },
        [](const std::string& sound) { return sound.substr(0, page + 100); },
        [](std::string sound) { return sound.replace(page, page, page, '\xa5'); },
        [](std::string sound) { return sound.replace(sound.find("gold"), 4, "mold"); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        play_twice();
        const std::string damaged = damage(engine::read_file(file).value());
        std::ofstream(file, std::ios::binary) << damaged;

        start();
        EXPECT_EQ(store().get_int("gold"), 1);
        // The damaged bytes are kept unchanged, under a number that grows from round to round, so
        // that no earlier file is overwritten.
        EXPECT_EQ(engine::read_file(folder / ("store.db.damaged-" + std::to_string(number))), damaged);
        store().set_bool("played on", true);

        start();
        EXPECT_EQ(store().get_int("gold"), 1);
        EXPECT_TRUE(store().get_bool("played on"));
        // The log is not cleared between rounds. One report a round also shows that the second
        // start found a sound file.
        EXPECT_EQ(log.count("set aside"), number);
    }
}

TEST_F(StoreTest, UsesTheCopyOfALostFileAndStartsEmptyWhenBothAreDamaged)
{
    play_twice();
    fs::remove(file);
    start();
    EXPECT_EQ(store().get_int("gold"), 1);
    // Closed first, or the closing store could still write into the files that are about to be
    // spoiled.
    run.reset();

    std::ofstream(file) << "rubbish";
    std::ofstream(folder / "store.backup.db") << "more rubbish";
    start();
    EXPECT_EQ(store().get("gold"), std::nullopt);
    EXPECT_EQ(engine::read_file(folder / "store.db.damaged-1"), "rubbish");
    EXPECT_EQ(engine::read_file(folder / "store.backup.db.damaged-1"), "more rubbish");
}

TEST_F(StoreTest, ReportsAFullDiskOnceAndSavesWhenThereIsRoomAgain)
{
    play_twice();
    {
        const FullDisk full;
        start();
        // Each second brings a new change that cannot be saved, taking gold from 2 to 5, yet a
        // single report is allowed.
        for (int second = 0; second < 3; ++second) {
            store().set_int("gold", store().get_int("gold") + 1);
            step(engine::steps_per_second);
        }
    }
    EXPECT_EQ(log.count("cannot be saved"), 1) << log.text();
    // Nothing is set here, so the store has to retry the waiting changes by itself.
    step(engine::steps_per_second);
    EXPECT_TRUE(log.contains("saved again"));

    start();
    EXPECT_EQ(store().get_int("gold"), 5);
    // A failed write must not be mistaken for a damaged file.
    EXPECT_FALSE(log.contains("set aside"));
}

TEST_F(StoreTest, ReadsAFolderThatItMayNotWriteEvenAfterAKill)
{
    play_twice();
    status_of(in_child([&] {
        Store own(folder);
        own.load();
        own.set_int("gold", 3);
        own.commit();
        // Dying without the destructor leaves the committed 3 in the write-ahead log beside the
        // database, which the first round below relies on.
        raise(SIGKILL);
    }));

    constexpr auto read_only = fs::perms(0555);
    const auto set_modes = [&](fs::perms mode) {
        // The root comes first, so that when the rights are given back it can be entered before
        // its contents are visited.
        fs::permissions(root.path(), mode);
        for (const auto& entry : fs::recursive_directory_iterator(root.path()))
            fs::permissions(entry, mode);
    };
    for (const bool log_left_behind : {true, false}) {
        ASSERT_EQ(fs::exists(folder / "store.db-wal"), log_left_behind);
        set_modes(read_only);
        const int status = status_of(in_child([&] {
            constexpr uid_t nobody = 65534;
            // Root is not held back by file modes, so the child gives up its rights before it
            // opens the store.
            if (getuid() == 0 && setuid(nobody) != 0)
                return;
            Store own(folder);
            own.load();
            // The exit status carries the value to the parent.
            _exit(own.get_int("gold"));
        }));
        set_modes(fs::perms::owner_all);
        EXPECT_EQ(WEXITSTATUS(status), 3) << log_left_behind;
        // An ordinary run that closes properly clears the log file away, so the second round reads
        // the database alone.
        start();
        run.reset();
    }
}

TEST_F(StoreTest, PlaysOnWithoutAFolderAndNeverOverwritesAStoreThatItHasNotRead)
{
    play_twice();
    const fs::path away = root.path() / "away";
    const auto block_folder = [&] { std::ofstream(folder) << "a file in the folder's place"; };
    fs::rename(folder, away);
    block_folder();
    start();
    store().set_int("gold", 7);
    step();
    // The folder returns while the run that could not read it is still open. When start() closes
    // that run, its 7 must not replace the 2 stored there.
    fs::remove(folder);
    fs::rename(away, folder);
    start();
    EXPECT_EQ(store().get_int("gold"), 2);

    run.reset();
    fs::remove_all(folder);
    block_folder();
    start();
    store().set_int("gold", 8);
    step();
    // This time no store lies there, so nothing can be lost and the closing run saves its 8.
    fs::remove(folder);
    start();
    EXPECT_EQ(store().get_int("gold"), 8);
}

TEST_F(StoreTest, RefusesASecondStoreOnTheSameFolder)
{
    start();
    EXPECT_THAT([&] { Store second(folder); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    run.reset();
    EXPECT_NO_THROW(Store{folder});
}

} // namespace
