#include "online/entity_socket/wire_value.h"

#include "engine/net/od_socket.h"

#include <utility>

namespace bw {
namespace {

using engine::DataError;
using engine::Pluto;

struct WireType {
    std::string_view keyword;
    WireValue (*read)(Pluto&);
    // Null for a type that only a server sends.
    void (*write)(Pluto&, const WireValue&);
};

WireValue read_text(Pluto& packet)
{
    return packet.readString();
}

void write_text(Pluto& packet, const WireValue& value)
{
    if (!std::holds_alternative<std::string>(value))
        throw DataError("expected a text");
    packet.writeString(std::get<std::string>(value));
}

WireValue read_table(Pluto& packet)
{
    const auto table = engine::ODSocket::unpickle(packet.readString());
    if (!table)
        throw DataError("a table is not a JSON list or object");
    return *table;
}

template <class Number, Number (Pluto::*read)(), void (Pluto::*write)(Number)>
constexpr WireType whole_number(std::string_view keyword)
{
    return {keyword, [](Pluto& packet) { return WireValue(std::int64_t{(packet.*read)()}); },
            [](Pluto& packet, const WireValue& value) {
                const auto* number = std::get_if<std::int64_t>(&value);
                if (!number || !std::in_range<Number>(*number))
                    throw DataError("expected a number within the range of its type");
                (packet.*write)(static_cast<Number>(*number));
            }};
}

constexpr WireType wire_types[] = {
    {"STRING", read_text, write_text},
    whole_number<std::uint8_t, &Pluto::readUint8, &Pluto::writeUint8>("UINT8"),
    whole_number<std::uint16_t, &Pluto::readUint16, &Pluto::writeUint16>("UINT16"),
    whole_number<std::uint32_t, &Pluto::readUint32, &Pluto::writeUint32>("UINT32"),
    whole_number<std::int8_t, &Pluto::readInt8, &Pluto::writeInt8>("INT8"),
    whole_number<std::int16_t, &Pluto::readInt16, &Pluto::writeInt16>("INT16"),
    whole_number<std::int32_t, &Pluto::readInt32, &Pluto::writeInt32>("INT32"),
    {"NUV_TABLE", read_table, nullptr},
    {"BLOB", read_text, nullptr},
};

WireType wire_type(std::string_view keyword)
{
    for (const WireType& type : wire_types) {
        if (type.keyword == keyword)
            return type;
    }
    return {keyword, [](Pluto&) { return WireValue(); }, nullptr};
}

struct Describe {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    // Quoted and escaped, so that a peer cannot forge lines of the log.
    std::string operator()(const std::string& text) const { return engine::Json::text(text).dump(); }
    std::string operator()(const engine::Json& table) const { return table.dump(); }
};

} // namespace

bool can_be_sent(std::string_view type)
{
    return wire_type(type).write != nullptr;
}

void write_value(Pluto& packet, std::string_view type, const WireValue& value)
{
    if (can_be_sent(type))
        wire_type(type).write(packet, value);
}

WireValue read_value(Pluto& packet, std::string_view type)
{
    return wire_type(type).read(packet);
}

std::string describe(const WireValues& values)
{
    std::string text;
    for (const WireValue& value : values)
        text += (text.empty() ? "" : ", ") + std::visit(Describe{}, value);
    return text;
}

} // namespace bw
