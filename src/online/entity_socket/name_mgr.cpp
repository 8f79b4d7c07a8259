/*
 * Keeps the nick name under a single key of the store; a name from create_name is only made up,
 * and is not stored until set_nick_name gets it.
 */
#include "online/entity_socket/name_mgr.h"

#include "engine/core/random.h"
#include "engine/storage/store.h"

namespace bw {
namespace {

constexpr std::string_view nick_name_key = "nick_name";

} // namespace

std::string NameMgr::create_name()
{
    return "Bubbler" + std::to_string(engine::cosmetic_rng().between(100'000, 999'999));
}

void NameMgr::set_nick_name(std::string name)
{
    engine::store().set_string(nick_name_key, std::move(name));
}

std::string NameMgr::get_nick_name()
{
    return engine::store().get_string(nick_name_key);
}

} // namespace bw
