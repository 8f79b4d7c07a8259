/*
 * Decodes pictures on a small pool of threads fed from one queue. A worker runs each queued task,
 * and its bitmap or exception reaches the caller through the future. The mutex guards queue_ and
 * ending_ but not started_ or threads_, so decode must not be called from two threads at once.
 */
#include "engine/render/decoders.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Enough to decode a screen's pictures side by side, and one core left for the game.
constexpr unsigned most_threads = 6;

} // namespace

Decoders::~Decoders()
{
    {
        // Without the lock a worker could miss the signal between its check and its wait, and
        // never end.
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    wanted_.notify_all();
    for (SDL_Thread* thread : threads_)
        SDL_WaitThread(thread, nullptr);
}

std::future<Bitmap> Decoders::decode(std::string content)
{
    if (!std::exchange(started_, true))
        start();
    if (threads_.empty())
        return std::async(std::launch::deferred, [content = std::move(content)] { return Bitmap::decode(content); });
    std::packaged_task<Bitmap()> task([content = std::move(content)] { return Bitmap::decode(content); });
    auto result = task.get_future();
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wanted_.notify_one();
    return result;
}

void Decoders::start()
{
    // The number of cores may be reported as 0. Four cores give three threads, and sixteen give
    // six.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2U);
    const auto work = [](void* decoders) {
        static_cast<Decoders*>(decoders)->work();
        return 0;
    };
    for (unsigned count = 0; count < std::min(cores - 1, most_threads); ++count) {
        SDL_Thread* thread = SDL_CreateThread(work, "decoder", this);
        if (!thread)
            break;
        threads_.push_back(thread);
    }
}

void Decoders::work()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        wanted_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        // An empty queue here means the end has come; until then queued work goes on.
        if (queue_.empty())
            return;
        std::packaged_task<Bitmap()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task();
    }
}

} // namespace engine
