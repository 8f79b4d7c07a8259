// The values that properties and method arguments carry, and how the type keywords put them into packets.
#pragma once

#include "engine/net/pluto.h"
#include "engine/storage/json.h"

#include <variant>

namespace bw {

// Nothing, a whole number of any width, the bytes of a STRING or BLOB, or a NUV_TABLE.
using WireValue = std::variant<std::monostate, std::int64_t, std::string, engine::Json>;
using WireValues = std::vector<WireValue>;

bool can_be_sent(std::string_view type);

// Both throw a DataError for a value that its type cannot hold. Reading an unknown type takes no bytes and gives
// nothing.
void write_value(engine::Pluto& packet, std::string_view type, const WireValue& value);
WireValue read_value(engine::Pluto& packet, std::string_view type);

// Throws a DataError when the value at that place is missing or of another kind.
template <class Kind>
const Kind& value_at(const WireValues& values, std::size_t place)
{
    if (place >= values.size() || !std::holds_alternative<Kind>(values[place]))
        throw engine::DataError("a value is not of the expected type");
    return std::get<Kind>(values[place]);
}

// For the log.
std::string describe(const WireValues& values);

} // namespace bw
