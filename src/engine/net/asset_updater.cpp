#include "engine/net/asset_updater.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr std::size_t largest_version_file = 1 << 10;
constexpr std::size_t sha256_digits = 64;
constexpr int whole = 100;

} // namespace

AssetUpdater::AssetUpdater(Options options, Delegates delegates)
    : options_(std::move(options)), delegates_(std::move(delegates))
{
}

void AssetUpdater::update()
{
    if (!busy())
        fetch(options_.version_url, largest_version_file, &AssetUpdater::compare_versions);
}

void AssetUpdater::fetch(const std::string& url, std::size_t largest, void (AssetUpdater::*next)(std::string))
{
    const HttpRequest request{.url = url, .connect_timeout = options_.connect_timeout, .largest_reply = largest};
    transfer_ = std::make_unique<HttpTransfer>(request, [this, next](HttpReply reply) {
        transfer_.reset();
        watch_.cancel();
        if (reply.ok())
            (this->*next)(std::move(reply.body));
        else
            fail(UpdateError::network, reply.status ? fmt::format("HTTP status {}", reply.status) : reply.error);
    });
}

void AssetUpdater::compare_versions(std::string version_file)
{
    package_ = {};
    std::istringstream(std::move(version_file)) >> package_.version >> package_.sha256;
    if (package_.sha256.size() != sha256_digits)
        return fail(UpdateError::refused, "the version file gives no SHA-256");
    if (package_.version == installed_version(options_.folder))
        return delegates_.on_error(UpdateError::no_new_version);
    std::ranges::transform(package_.sha256, package_.sha256.begin(), [](unsigned char c) { return std::tolower(c); });

    percent_ = 0;
    fetch(options_.package_url, largest_unpacked_size, &AssetUpdater::install);
    // The last per cent is the installation, so a refused archive never shows as complete.
    watch_ = scheduler().every(
        0, [this](double) { report_progress(std::min(static_cast<int>(transfer_->progress() * whole), whole - 1)); });
}

void AssetUpdater::install(std::string archive)
{
    package_.archive = std::move(archive);
    std::packaged_task<void(std::stop_token)> task(
        [package = std::move(package_), folder = options_.folder](const std::stop_token& stop) {
            install_package(package, folder, stop);
        });
    installed_ = task.get_future();
    installer_ = std::jthread(std::move(task));
    watch_ = scheduler().every(0, [this](double) { watch_installation(); });
}

void AssetUpdater::watch_installation()
{
    if (installed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    watch_.cancel();
    installer_.join();
    try {
        installed_.get();
    } catch (const std::exception& error) {
        return fail(UpdateError::refused, error.what());
    }
    report_progress(whole);
    delegates_.on_success();
}

void AssetUpdater::report_progress(int percent)
{
    if (percent > percent_) {
        percent_ = percent;
        guarded([&] { delegates_.on_progress(percent); });
    }
}

void AssetUpdater::fail(UpdateError error, std::string_view reason)
{
    log_line("update failed: {}", reason);
    delegates_.on_error(error);
}

} // namespace engine
