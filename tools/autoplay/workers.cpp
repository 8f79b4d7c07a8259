/*
 * Plays trials in forked workers that draw indices from one shared counter and write each result
 * straight into shared memory. Both mappings are made before the first fork, so that the children
 * inherit them. A free worker takes the next trial, yet the result lands at that trial's own
 * index, which keeps the order.
 */
#include "autoplay/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <span>
#include <system_error>

namespace bw {
namespace {

// Values that a process shares with those it forks.
template <class T>
class Shared {
public:
    explicit Shared(std::size_t count)
    {
        // Ordinary memory is copied on write after a fork, and the parent would never see what a
        // worker stored.
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "no memory for the workers");
        values = {static_cast<T*>(memory), count};
        std::ranges::uninitialized_value_construct(values);
    }
    ~Shared() { munmap(values.data(), values.size_bytes()); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    std::span<T> values;
};

// Takes trials until none is left, and gives the worker's exit status.
int work(const std::vector<Trial>& trials, std::atomic_size_t& next, std::span<TrialResult> results)
{
    for (std::size_t index = next++; index < trials.size(); index = next++) {
        const Trial& trial = trials[index];
        try {
            results[index] = play_trial(trial);
        } catch (const std::exception& error) {
            engine::log_line("level {}, seed {}: {}", trial.level ? std::to_string(*trial.level) : "endless",
                             trial.seed, error.what());
            // The others find the counter at the end and stop after the trial they are on.
            next = trials.size();
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

std::vector<TrialResult> play_trials(const std::vector<Trial>& trials, int jobs)
{
    // mmap() refuses a length of zero.
    if (trials.empty())
        return {};
    const Shared<std::atomic_size_t> next(1);
    const Shared<TrialResult> results(trials.size());

    std::vector<pid_t> workers;
    while (std::ssize(workers) < std::min<std::ptrdiff_t>(jobs, std::ssize(trials))) {
        const pid_t worker = fork();
        if (worker == 0)
            _exit(work(trials, next.values.front(), results.values));
        // Fewer workers can still play everything, as they share the counter; having none at all
        // is the failure.
        if (worker < 0)
            break;
        workers.push_back(worker);
    }

    bool complete = !workers.empty();
    for (const pid_t worker : workers) {
        int status = 0;
        // With &= every child is waited for, even after one has failed.
        complete &= waitpid(worker, &status, 0) == worker && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    if (!complete)
        throw std::runtime_error("not every run could be played");
    return {results.values.begin(), results.values.end()};
}

} // namespace bw
