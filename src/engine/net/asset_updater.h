// Brings a folder of assets up to date from a server: a version file says whether there is a newer archive.
#pragma once

#include "engine/net/http_transfer.h"
#include "engine/net/package.h"

#include <future>
#include <thread>

namespace engine {

enum class UpdateError {
    no_new_version,
    network,
    // The version file or the archive is unsound, or could not be unpacked.
    refused,
};

// The version file holds two words: the version, and the archive's SHA-256 in hexadecimal.
class AssetUpdater {
public:
    struct Options {
        std::string package_url;
        std::string version_url;
        std::filesystem::path folder;
        std::chrono::milliseconds connect_timeout;
    };

    // They are called from the run's steps. An update ends with one call of `on_error` or of `on_success`.
    struct Delegates {
        std::function<void(UpdateError)> on_error;
        std::function<void(int percent)> on_progress;
        std::function<void()> on_success;
    };

    AssetUpdater(Options options, Delegates delegates);

    // Does nothing while an update is under way. Destroying the updater calls one off.
    void update();
    bool busy() const { return transfer_ || installed_.valid(); }

private:
    void fetch(const std::string& url, std::size_t largest, void (AssetUpdater::*next)(std::string));
    void compare_versions(std::string version_file);
    void install(std::string archive);
    void report_progress(int percent);
    void watch_installation();
    void fail(UpdateError error, std::string_view reason);

    Options options_;
    Delegates delegates_;
    Package package_;
    int percent_ = 0;
    std::unique_ptr<HttpTransfer> transfer_;
    std::future<void> installed_;
    std::jthread installer_;
    Schedule watch_;
};

} // namespace engine
