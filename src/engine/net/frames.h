// Whole messages on a byte stream: each follows its length, as four bytes with the most significant first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t frame_header_size = 4;
inline constexpr std::size_t largest_message = 1 << 20;

std::string to_big_endian(std::uint32_t number, std::size_t size);
std::uint32_t from_big_endian(std::string_view bytes);

std::string framed(std::string_view message);

// Gathers one message at a time, and never asks for a byte beyond it.
class FrameReader {
public:
    // How many bytes it takes next; 0 when it is complete or oversized.
    std::size_t wanted() const;
    // No more than it wants.
    void add(std::string_view bytes);

    bool begun() const { return !frame_.empty(); }
    bool complete() const { return wanted() == 0 && !oversized(); }
    // The stream cannot be read on after this.
    bool oversized() const { return announced_size() > largest_message; }

    // Gives the complete message and starts on the next.
    std::string take();

private:
    std::size_t announced_size() const;

    std::string frame_;
};

} // namespace engine
