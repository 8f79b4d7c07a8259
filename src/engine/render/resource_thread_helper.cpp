/*
 * Decodes textures on one worker thread and hands them to the cache on the polling thread.
 * addLoadingQueue splits each load in two: the request keeps a future, while the task that fills
 * it passes through a locked deque to the worker. getLoadedQueue looks at the oldest request
 * alone, so a slow picture holds back those behind it. Failures travel as exceptions through the
 * future.
 */
#include "engine/render/resource_thread_helper.h"

#include "engine/render/texture_cache.h"
#include "engine/storage/asset.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace engine {
namespace {

Bitmap decode_file(const std::string& type, const std::optional<std::filesystem::path>& file)
{
    if (type != ResourceThreadHelper::texture_type)
        throw DataError("no resource is of the type \"" + type + "\"");
    const auto content = file ? read_file(*file) : std::nullopt;
    if (!content)
        throw DataError(file ? "cannot be read" : "no such file");
    return Bitmap::decode(*content);
}

} // namespace

struct ResourceThreadHelper::Worker {
    using Task = std::packaged_task<Bitmap()>;

    struct Request {
        Loaded answer;
        std::future<Bitmap> bitmap;
    };

    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        // The wait still returns true after a stop request while tasks are left, so the second
        // test is what drops them.
        while (wake.wait(lock, stop, [this] { return !tasks.empty(); }) && !stop.stop_requested()) {
            Task task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            // Runs unlocked, so that requests can be queued during a decode. What the decode
            // throws is stored in the future and does not end the thread.
            task();
            lock.lock();
        }
    }

    // For the game's thread alone.
    std::deque<Request> requests;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Task> tasks;
    // Last, so that it has ended before the rest goes.
    std::jthread thread{[this](const std::stop_token& stop) { work(stop); }};
};

ResourceThreadHelper::ResourceThreadHelper() : worker_(std::make_unique<Worker>()) {}

ResourceThreadHelper::~ResourceThreadHelper() = default;

// The file is looked up here, because the search path belongs to the game's thread.
void ResourceThreadHelper::addLoadingQueue(int kind, const std::string& type, const std::string& path)
{
    Worker::Task task([type, file = files().find(path)] { return decode_file(type, file); });
    // The future has to be taken before the task is moved into the deque.
    worker_->requests.push_back({{kind, type, path}, task.get_future()});
    const std::scoped_lock lock(worker_->mutex);
    worker_->tasks.push_back(std::move(task));
    worker_->wake.notify_one();
}

std::optional<ResourceThreadHelper::Loaded> ResourceThreadHelper::getLoadedQueue()
{
    auto& requests = worker_->requests;
    if (requests.empty() || requests.front().bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    auto [answer, bitmap] = std::move(requests.front());
    requests.pop_front();
    try {
        // get() rethrows what the decode threw. A DataError leaves the resource null, and the
        // request is answered all the same.
        answer.resource = textures().add(answer.path, bitmap.get());
    } catch (const DataError& error) {
        report_problem(answer.path, error.what());
    }
    return answer;
}

} // namespace engine
