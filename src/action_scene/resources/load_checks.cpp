// The developer checks of the background loader.
#include "action_scene/resources/g_resource_mgr.h"
#include "engine/core/run_state.h"
#include "shell/log.h"

#include <set>

namespace bw {
namespace {

// The check callbacks keep views of and references to longer-lived data, so this alias of the
// loader's own constant needs no copy.
constexpr const char* texture = engine::ResourceThreadHelper::texture_type;
constexpr const char* maps[] = {"map1.jpg", "map2.jpg", "map3.jpg"};
constexpr int single_kind = 2;
// loadTest1 counts up from here, so the three maps are requested as kinds 3, 4 and 5.
constexpr int first_map_kind = 3;

using Awaited = std::set<std::string>;

// A check is under way while it awaits any path.
struct Checks {
    Awaited inLoadingTest1;
    Awaited inLoadingTest2;
};

bool begin(Awaited& awaited)
{
    // Paths left over from an earlier run mean that loads are still outstanding; refilling the set
    // now would mix the two runs.
    if (!awaited.empty())
        return false;
    awaited = {std::begin(maps), std::end(maps)};
    return true;
}

void log_result(std::string_view check, const g_resource_mgr::Loaded& result)
{
    logf("{}: {} {}", check, result.path, result.resource ? "loaded" : "failed");
}

// The callback keeps a reference to the set and a view of the name, so both must outlive the load.
// The callers pass run state and a literal.
g_resource_mgr::LoadCallback tick_off(std::string_view check, Awaited& awaited)
{
    return [check, &awaited](const g_resource_mgr::Loaded& result) {
        log_result(check, result);
        // A failed load is ticked off too. A path that is no longer awaited erases nothing, so it
        // cannot log "done" again.
        if (awaited.erase(result.path) > 0 && awaited.empty())
            logf("{}: done", check);
    };
}

} // namespace

void g_resource_mgr::loadTest()
{
    loadCb(single_kind, texture, "images/begin.png", [](const Loaded& result) { log_result("loadTest", result); });
}

void g_resource_mgr::loadTest1()
{
    Awaited& awaited = engine::run_state<Checks>().inLoadingTest1;
    if (!begin(awaited))
        return;
    for (int kind = first_map_kind; const char* path : maps)
        loadCb(kind++, texture, path, tick_off("loadTest1", awaited));
}

void g_resource_mgr::loadTest2()
{
    Awaited& awaited = engine::run_state<Checks>().inLoadingTest2;
    if (!begin(awaited))
        return;
    for (const char* path : maps)
        loadImage(path, tick_off("loadTest2", awaited));
}

} // namespace bw
