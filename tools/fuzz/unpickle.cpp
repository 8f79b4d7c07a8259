// The text of a table. Whatever is taken must also survive being written and read again.
#include "fuzz.h"

#include "engine/net/od_socket.h"

void try_input(std::string_view input)
{
    const auto table = engine::ODSocket::unpickle(input);
    if (table && engine::ODSocket::unpickle(table->dump()).value().dump() != table->dump())
        std::abort();
}
