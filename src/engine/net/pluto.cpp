#include "engine/net/pluto.h"

#include "engine/net/frames.h"
#include "engine/storage/data_error.h"

namespace engine {
namespace {

constexpr std::size_t id_size = sizeof(std::uint16_t);
constexpr std::size_t fields_start = frame_header_size + id_size;
constexpr char mask = 0x5a;

} // namespace

std::optional<Pluto> Pluto::received(std::string_view message)
{
    if (message.size() < id_size)
        return std::nullopt;
    Pluto packet;
    packet.encode(from_big_endian(message.substr(0, id_size)));
    packet.bytes_ += message.substr(id_size);
    packet.endPluto();
    packet.cryto();
    return packet;
}

void Pluto::encode(std::uint16_t message_id)
{
    message_id_ = message_id;
    bytes_.assign(frame_header_size, '\0');
    writeUint16(message_id);
    read_position_ = fields_start;
}

void Pluto::writeString(std::string_view value)
{
    writeUint32(value.size());
    bytes_ += value;
}

void Pluto::write_number(std::uint32_t number, std::size_t size)
{
    bytes_ += to_big_endian(number, size);
}

void Pluto::endPluto()
{
    bytes_.replace(0, frame_header_size, to_big_endian(bytes_.size() - frame_header_size, frame_header_size));
}

void Pluto::cryto()
{
    for (std::size_t index = fields_start; index < bytes_.size(); ++index)
        bytes_[index] ^= mask;
}

bool Pluto::fits_a_frame() const
{
    return bytes_.size() <= frame_header_size + largest_message;
}

std::string Pluto::readString()
{
    return std::string(read_bytes(readUint32()));
}

std::uint32_t Pluto::read_number(std::size_t size)
{
    return from_big_endian(read_bytes(size));
}

std::string_view Pluto::read_bytes(std::size_t size)
{
    if (size > bytes_.size() - read_position_)
        throw DataError("the packet ends inside a field");
    read_position_ += size;
    return bytes().substr(read_position_ - size, size);
}

} // namespace engine
