// A few threads that decode pictures for as long as the run lasts. A thread started for each picture cost the game's
// thread more to start than the decoding took, for a screen of small pictures.
#pragma once

#include "engine/render/bitmap.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Thread;

namespace engine {

class Decoders {
public:
    // The threads start with the first picture.
    Decoders() = default;
    // Decodes what is queued, then ends the threads.
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    // Where no thread can be had, the picture is decoded when the future is asked for it.
    std::future<Bitmap> decode(std::string content);

private:
    void start();
    void work();

    std::mutex mutex_;
    std::condition_variable wanted_;
    std::deque<std::packaged_task<Bitmap()>> queue_;
    bool ending_ = false;
    bool started_ = false;
    // SDL's threads, because SDL frees the error state that it keeps for each of its own threads when one ends.
    std::vector<SDL_Thread*> threads_;
};

} // namespace engine
