/*
 * Translates between packets and the player's calls and properties, with the DefMgr tables for the
 * player's type giving ids and value types. An outgoing packet is begun with its message id,
 * filled and completed; an incoming one is read in wire order, as its types decide what comes
 * next. A decoded call or property goes to the NetPlayer operation of its name.
 * EntityMgr::changePlayer must have set the type before ids can be resolved.
 */
#include "online/entity_socket/codec.h"

#include "online/entity_socket/def_mgr.h"
#include "online/entity_socket/entity_mgr.h"
#include "online/entity_socket/net_config.h"
#include "shell/log.h"

namespace bw::codec {
namespace {

using engine::Pluto;

constexpr std::size_t most_reply_values = 8;

Pluto begin(MessageId id)
{
    Pluto packet;
    packet.encode(id);
    return packet;
}

Pluto complete(Pluto packet)
{
    packet.endPluto();
    packet.cryto();
    return packet;
}

// Before any attach it has no members, so that every name and id is unknown.
const EntityDef& player_definition()
{
    static const EntityDef undefined;
    const auto& definitions = g_def_mgr().entityDefs;
    const auto found = definitions.find(g_entity_mgr().player.type);
    // The reference points into the definition tables, which DefMgr::init replaces, so it is not
    // to be kept across that call.
    return found == definitions.end() ? undefined : found->second;
}

void write_arguments(Pluto& packet, const MethodDef& method, const WireValues& arguments)
{
    // The definition, not the caller, sets the count: a missing argument goes to write_value as an
    // empty WireValue and a surplus one is ignored. With the types UINT8 and UINT32 and one value
    // given, place 1 gets the empty one.
    for (std::size_t place = 0; place < method.argsType.size(); ++place) {
        const std::string& type = method.argsType[place];
        if (!can_be_sent(type))
            logf("argument {} of {} has the type {}, which cannot be sent", place + 1, method.name, type);
        write_value(packet, type, place < arguments.size() ? arguments[place] : WireValue());
    }
    if (!packet.fits_a_frame())
        throw engine::DataError("the packet is too long");
}

WireValue read_value_of(const std::string& member, Pluto& packet, const std::string& type)
{
    WireValue value = read_value(packet, type);
    if (std::holds_alternative<std::monostate>(value))
        logf("{} has the unknown type {}", member, type);
    return value;
}

} // namespace

Pluto newLoginAppLoginPluto(const std::string& account, const std::string& password)
{
    Pluto packet = begin(MSGID_LOGINAPP_LOGIN);
    packet.writeString(account);
    packet.writeString(password);
    return complete(std::move(packet));
}

Pluto newBaseAppLoginPluto(const std::string& key)
{
    Pluto packet = begin(MSGID_BASEAPP_CLIENT_LOGIN);
    packet.writeString(key);
    return complete(std::move(packet));
}

std::optional<Pluto> client_rpc_req_pluto(const std::string& method, const WireValues& arguments)
{
    const EntityDef& entity = player_definition();
    if (!entity.baseMethodsMap.hasStr(method)) {
        logf("unknown base method {}", method);
        return std::nullopt;
    }
    Pluto packet = begin(MSGID_BASEAPP_CLIENT_RPCALL);
    // The hasStr test above covers both lookups by name, as enter_methods fills the id table and
    // baseMethods together.
    packet.writeUint16(entity.baseMethodsMap.str2int.at(method));
    // A DataError from the arguments costs this call alone; the half-written packet is discarded
    // here.
    try {
        write_arguments(packet, entity.baseMethods.at(method), arguments);
    } catch (const engine::DataError& error) {
        logf("the call {} was dropped: {}", method, error.what());
        return std::nullopt;
    }
    return complete(std::move(packet));
}

BaseServer read_base_server(Pluto& packet)
{
    const std::string host = packet.readString();
    // The braces are evaluated left to right, so the port is read before the key, as they lie on
    // the wire. The host is only logged; BaseServer does not carry it.
    BaseServer server{.port = packet.readUint16(), .key = packet.readString()};
    logf("base server: host {}, port {}", describe({host}), server.port);
    return server;
}

std::optional<CallReply> client_rpc_resp_pluto(Pluto& packet)
{
    const int id = packet.readUint16();
    const EntityDef& entity = player_definition();
    // Without a definition the argument types are unknown, so nothing more is read from the
    // packet.
    if (!entity.clientMethodsMap.hasInt(id)) {
        logf("unknown client method id {}", id);
        return std::nullopt;
    }
    CallReply reply{entity.clientMethodsMap.int2str.at(id)};
    for (const std::string& type : entity.clientMethods.at(reply.method).argsType)
        reply.values.push_back(read_value_of(reply.method, packet, type));
    logf("call reply {}({})", reply.method, describe(reply.values));
    return reply;
}

void client_rpc_resp(Pluto& packet)
{
    const auto reply = client_rpc_resp_pluto(packet);
    if (!reply)
        return;
    // A method may stand in the definitions and still have no operation in NetPlayer, so this
    // second lookup can fail too.
    const NetPlayer::Operation operation = NetPlayer::operation(reply->method);
    if (!operation)
        logf("the player has no method {}", reply->method);
    else if (reply->values.size() > most_reply_values)
        logf("error: {} has more than {} arguments", reply->method, most_reply_values);
    else
        operation(g_entity_mgr().player, reply->values);
}

bool updatePlayerAttr(Pluto& packet)
{
    const int id = packet.readUint16();
    const EntityDef& entity = player_definition();
    if (!entity.propertiesMap.hasInt(id)) {
        logf("unknown property id {}", id);
        return false;
    }
    const PropertyDef& property = entity.properties.at(entity.propertiesMap.int2str.at(id));
    const WireValues value{read_value_of(property.name, packet, property.type)};
    if (std::holds_alternative<std::monostate>(value.front()))
        return false;

    logf("property {} = {}", property.name, describe(value));
    // A property without a setter still counts as read: total_star of the built-in Account is
    // logged and skipped, and the caller goes on with the next record.
    if (const NetPlayer::Operation setter = NetPlayer::operation("set_" + property.name))
        setter(g_entity_mgr().player, value);
    else
        logf("the player has no setter for {} of type {}", property.name, property.type);
    return true;
}

} // namespace bw::codec
