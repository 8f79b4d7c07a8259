/*
 * Checks the updater from download to installed files against a local server. A test publishes a
 * version file, which names the version and the archive's hash, beside the archive itself, then
 * runs an update and steps until it is no longer busy. The callbacks record endings and
 * percentages, and the folder on disk is compared with what should be there. A refused, broken or
 * interrupted update must leave the folder as it was, and must not stop a later one from
 * succeeding.
 */
#include "engine/net/asset_updater.h"
#include "engine/storage/files.h"
#include "support/loopback_server.h"
#include "support/run_test.h"
#include "support/zip_archive.h"

#include <gmock/gmock.h>

#include <sys/socket.h>

#include <atomic>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

// The archive of one file, with both of its headers giving another unpacked size.
std::string with_stated_size(std::string archive, std::uint32_t size)
{
    // Offsets of the unpacked size within the ZIP format's two kinds of header. ZIP numbers are
    // little-endian, so the plain copy relies on a little-endian machine.
    constexpr int in_local_header = 22;
    constexpr int in_directory = 24;
    std::memcpy(&archive[in_local_header], &size, sizeof size);
    std::memcpy(&archive[archive.rfind("PK\1\2") + in_directory], &size, sizeof size);
    return archive;
}

class AssetUpdaterTest : public RunTest {
protected:
    AssetUpdaterTest()
    {
        fs::create_directories(folder);
        std::ofstream(folder / "kept.txt") << "kept";
        std::ofstream(folder / "news.txt") << "old";
    }

    void publish(const std::string& version, const std::string& archive)
    {
        server.put("/version", version + " " + sha256_of(archive) + "\n");
        server.put("/package.zip", archive);
    }

    // Nothing for a success.
    std::optional<UpdateError> update()
    {
        // Forgets the previous run, so that the check below counts the endings of this one:
        // exactly one, success or error.
        endings.clear();
        percents.clear();
        updater.update();
        EXPECT_TRUE(step_until([&] { return !updater.busy(); }));
        EXPECT_EQ(endings.size(), 1u);
        return endings.at(0);
    }

    // Every file in and beside the folder.
    std::map<std::string, std::string> files_on_disk() const
    {
        std::map<std::string, std::string> found;
        // Walking from the parent also finds what was written beside the folder, under names that
        // begin with "..", so strays show up in the comparisons.
        for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path())) {
            if (!entry.is_directory())
                found[entry.path().lexically_relative(folder)] = read_file(entry.path()).value_or("");
        }
        return found;
    }

    void expect_untouched() const
    {
        EXPECT_THAT(files_on_disk(), ElementsAre(Pair("kept.txt", "kept"), Pair("news.txt", "old")));
        // A hundred percent must not be reported for an update that failed.
        EXPECT_THAT(percents, testing::Not(testing::Contains(100)));
    }

    const fs::path folder = data_dir.path() / "outer" / "download";
    const ZipEntry news{"news.txt", "new"};
    FileServer server;
    // An empty entry stands for success.
    std::vector<std::optional<UpdateError>> endings;
    std::vector<int> percents;
    // Declared last because it takes the server's address and the folder when built, and its
    // callbacks write to the two lists above. It is also destroyed first, while those still exist.
    AssetUpdater updater{{server.url() + "/package.zip", server.url() + "/version", folder, std::chrono::seconds(20)},
                         {.on_error = [this](UpdateError error) { endings.emplace_back(error); },
                          .on_progress = [this](int percent) { percents.push_back(percent); },
                          .on_success = [this] { endings.emplace_back(); }}};
};

TEST(Package, HashesWithSha256)
{
    EXPECT_EQ(sha256_of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AssetUpdaterTest, LaysANewVersionOverTheFolderOnce)
{
    // One folder has an entry of its own, while "sub/deep" is merely implied by the file in it.
    publish("2", zip_archive({news, {"sub/"}, {"sub/deep/empty.txt"}}));
    EXPECT_EQ(update(), std::nullopt) << log.text();
    EXPECT_THAT(files_on_disk(), ElementsAre(Pair(".version", "2"), Pair("kept.txt", "kept"), Pair("news.txt", "new"),
                                             Pair("sub/deep/empty.txt", "")));
    // The version recorded in ".version" matches the published one, so nothing is installed again.
    EXPECT_EQ(update(), UpdateError::no_new_version);

    publish("3", zip_archive({{"news.txt", "newer"}}));
    EXPECT_EQ(update(), std::nullopt);
    EXPECT_EQ(read_file(folder / "news.txt"), "newer");
}

TEST_F(AssetUpdaterTest, ProgressRisesToAHundred)
{
    const std::string archive = zip_archive({news});
    std::atomic<bool> halfway_seen = false;
    const LoopbackServer slow([&](int socket) {
        char request[1024];
        recv(socket, request, sizeof request, 0);
        send_all(socket, fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n", archive.size()));
        send_all(socket, archive.substr(0, archive.size() / 2));
        // Holds back the second half until the test has seen progress; otherwise the download
        // could finish before a middle value was noticed.
        halfway_seen.wait(false);
        send_all(socket, archive.substr(archive.size() / 2));
    });
    publish("2", archive);
    // The archive's address redirects to the slow server, so the updater has to follow it.
    server.put_response("/package.zip", "HTTP/1.0 302 Found\r\nLocation: " + slow.url("http") + "/\r\n\r\n");

    updater.update();
    // Expected rather than asserted: leaving the test here would keep the slow server waiting for
    // a flag that is never set.
    EXPECT_TRUE(step_until([&] { return !percents.empty(); }));
    halfway_seen = true;
    halfway_seen.notify_one();
    ASSERT_TRUE(step_until([&] { return !updater.busy(); }));
    EXPECT_NEAR(percents.front(), 50, 1);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(AssetUpdaterTest, RefusesAnUnsoundArchiveAndLeavesTheFolderAsItWas)
{
    const std::string padding(5000, 'x');
    // Where a sound entry comes first, refusing the second must keep the first out of the folder
    // too.
    const std::pair<const char*, std::string> cases[] = {
        {"outside the folder", zip_archive({news, {"sub/../../escaped.txt", "x"}})},
        {"outside the folder", zip_archive({news, {data_dir.path() / "outer/escaped.txt", "x"}})},
        {"is a link", zip_archive({news, {.name = "link", .content = "..", .link = true}})},
        {"too large", with_stated_size(zip_archive({news}), largest_unpacked_size + 1)},
        {"is damaged", with_stated_size(zip_archive({{"news.txt", padding}}), 10)},
        {"not a ZIP archive", "<html>Welcome to the hotel's network</html>"},
        {"kept.txt", zip_archive({news, {"kept.txt/inside.txt", "a file cannot become a folder"}})},
    };
    for (const auto& [reason, archive] : cases) {
        log.clear();
        // Version 2 is offered each time: a refusal must not record it, or the next case would end
        // as no_new_version.
        publish("2", archive);
        EXPECT_EQ(update(), UpdateError::refused) << reason;
        EXPECT_TRUE(log.contains(reason)) << log.text();
        expect_untouched();
    }
}

TEST_F(AssetUpdaterTest, RefusesAnArchiveThatTheVersionFileDoesNotVouchFor)
{
    server.put("/package.zip", zip_archive({news}));
    // An empty version file, one without a hash, and one with the hash of something else.
    for (const std::string& version_file : {std::string(), std::string("2"), "2 " + sha256_of("another")}) {
        server.put("/version", version_file);
        EXPECT_EQ(update(), UpdateError::refused);
        expect_untouched();
    }
}

TEST_F(AssetUpdaterTest, ABrokenDownloadIsANetworkErrorAndCanBeTriedAgain)
{
    EXPECT_EQ(update(), UpdateError::network);
    publish("2", zip_archive({news}));
    // Promises 500 bytes but sends two, so the connection ends in the middle of the archive.
    server.put_response("/package.zip", "HTTP/1.0 200 OK\r\nContent-Length: 500\r\n\r\nPK");
    EXPECT_EQ(update(), UpdateError::network);
    expect_untouched();

    publish("2", zip_archive({news}));
    EXPECT_EQ(update(), std::nullopt);
}

TEST_F(AssetUpdaterTest, AnInterruptedInstallationChangesNothingAndLeavesNothingToTheNext)
{
    const std::string archive = zip_archive({news});
    const Package package{"2", sha256_of(archive), archive};
    const std::stop_source stopped;
    // The stop is requested before the installation begins, which must then throw without changing
    // a file.
    stopped.request_stop();
    EXPECT_THROW(install_package(package, folder, stopped.get_token()), PackageError);
    expect_untouched();

    // Stands for the working folder of an installation that was cut off. Its half.txt must neither
    // reach the new folder nor remain beside it.
    const fs::path left_by_a_crash = folder.string() + ".draft";
    fs::create_directories(left_by_a_crash);
    std::ofstream(left_by_a_crash / "half.txt") << "ha";
    install_package(package, folder);
    EXPECT_THAT(files_on_disk(), ElementsAre(Pair(".version", "2"), Pair("kept.txt", "kept"), Pair("news.txt", "new")));
}

} // namespace
} // namespace engine
