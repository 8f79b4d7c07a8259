// A stream from an entity-socket server, through the framing and the codec to the player.
#include "fuzz.h"

#include "online/entity_socket/codec.h"
#include "online/entity_socket/entity_mgr.h"
#include "online/entity_socket/net_config.h"
#include "online/entity_socket/socket_mgr.h"

namespace {

struct Client : FuzzRun {
    Client() { bw::g_socket_mgr().init(); }
};

void take(engine::Pluto packet)
{
    if (packet.getMsgId() != bw::MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP)
        return bw::g_socket_mgr().process_pluto(packet);
    // The client would go on to connect.
    try {
        bw::codec::read_base_server(packet);
    } catch (const engine::DataError&) {
    }
}

} // namespace

void try_input(std::string_view input)
{
    static const Client client;
    bw::g_entity_mgr().changePlayer("Account", 1, 1);

    const std::size_t piece_size = 1 + input.size() % 7;
    engine::FrameReader reader;
    while (!input.empty() && !reader.oversized()) {
        const std::string_view piece = input.substr(0, std::min(piece_size, reader.wanted()));
        input.remove_prefix(piece.size());
        reader.add(piece);
        if (const auto packet = reader.complete() ? engine::Pluto::received(reader.take()) : std::nullopt)
            take(*packet);
    }
}
