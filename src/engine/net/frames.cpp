#include "engine/net/frames.h"

#include "engine/core/fault.h"

#include <climits>
#include <utility>

namespace engine {

std::string to_big_endian(std::uint32_t number, std::size_t size)
{
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> (size * CHAR_BIT));
    return bytes;
}

std::uint32_t from_big_endian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = number << CHAR_BIT | static_cast<unsigned char>(byte);
    return number;
}

std::string framed(std::string_view message)
{
    return to_big_endian(message.size(), frame_header_size).append(message);
}

std::size_t FrameReader::announced_size() const
{
    return frame_.size() < frame_header_size ? 0 : from_big_endian({frame_.data(), frame_header_size});
}

std::size_t FrameReader::wanted() const
{
    return oversized() ? 0 : frame_header_size + announced_size() - frame_.size();
}

void FrameReader::add(std::string_view bytes)
{
    require(bytes.size() <= wanted(), "bytes beyond the frame");
    frame_ += bytes;
}

std::string FrameReader::take()
{
    require(complete(), "the frame is not complete");
    return std::exchange(frame_, {}).substr(frame_header_size);
}

} // namespace engine
