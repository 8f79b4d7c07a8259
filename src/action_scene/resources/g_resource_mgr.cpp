/*
 * Queues picture loads for a background helper and delivers the results when updateTick is called.
 * Each result goes through onLoad, which keeps those of the default kind and then runs the
 * callback registered for its path or its kind. A list is loaded as single pictures that share one
 * callback, which ticks off paths until none is left. init must come before a load, and all
 * progress depends on repeated calls of updateTick.
 */
#include "action_scene/resources/g_resource_mgr.h"

#include "engine/core/fault.h"
#include "engine/core/run_state.h"
#include "shell/log.h"

#include <set>

namespace bw {
namespace {

using engine::ResourceThreadHelper;
using LoadCallback = g_resource_mgr::LoadCallback;
using TypeAndPath = std::pair<std::string, std::string>;

struct State {
    // Empty until init, so that the helper is not created with the rest of the state.
    std::optional<ResourceThreadHelper> threadHelper;
    std::map<TypeAndPath, engine::TexturePtr> loaded_defaults;
    std::map<TypeAndPath, LoadCallback> default_callbacks;
    std::map<int, LoadCallback> kind_callbacks;

    // One list at a time: `_imageList` holds the paths still awaited, and `_imageList_res` the
    // results so far.
    bool inLoadingImageList = false;
    std::set<std::string> _imageList;
    g_resource_mgr::ListResults _imageList_res;
    g_resource_mgr::ListCallback _imageList_cb;
};

State& state()
{
    return engine::run_state<State>();
}

ResourceThreadHelper& loader()
{
    engine::require(state().threadHelper.has_value(), "g_resource_mgr has not been initialised");
    return *state().threadHelper;
}

void replace_callback(LoadCallback& slot, LoadCallback callback, std::string_view what)
{
    // Replacing a callback and clearing it are both allowed, and only logged.
    if (slot)
        logf("warning: {} has a callback already", what);
    if (!callback)
        logf("warning: {} is given no callback", what);
    slot = std::move(callback);
}

} // namespace

void g_resource_mgr::init()
{
    // A second call keeps the running helper and its queue.
    if (!state().threadHelper)
        state().threadHelper.emplace();
}

void g_resource_mgr::load(int kind, const std::string& type, const std::string& path)
{
    print("g_resource_mgr:load", kind, type, path);
    loader().addLoadingQueue(kind, type, path);
}

void g_resource_mgr::updateTick()
{
    // One result per call, so a list of five pictures needs at least five calls.
    if (const auto result = loader().getLoadedQueue())
        onLoad(*result);
}

void g_resource_mgr::onLoad(const Loaded& result)
{
    State& s = state();
    const TypeAndPath key{result.type, result.path};
    const bool kept = result.kind == default_kind;
    // A repeated load replaces the kept picture and is logged.
    if (kept && !s.loaded_defaults.insert_or_assign(key, result.resource).second)
        logf("warning: {} was loaded already", result.path);
    // A copy, because the callback may replace itself.
    if (const LoadCallback callback = kept ? s.default_callbacks[key] : s.kind_callbacks[result.kind])
        callback(result);
}

void g_resource_mgr::loadDefault(const std::string& type, const std::string& path, LoadCallback callback)
{
    // Queued before its callback is set, which is in time because results are delivered by
    // updateTick and not from within load.
    load(default_kind, type, path);
    replace_callback(state().default_callbacks[{type, path}], std::move(callback), path);
}

void g_resource_mgr::loadImage(const std::string& path, LoadCallback callback)
{
    loadDefault(ResourceThreadHelper::texture_type, path, std::move(callback));
}

std::optional<engine::TexturePtr> g_resource_mgr::getDefaultRes(const std::string& type, const std::string& path)
{
    const auto found = state().loaded_defaults.find({type, path});
    // An empty optional means not loaded yet, while a null texture inside it means that the load
    // failed.
    return found != state().loaded_defaults.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<engine::TexturePtr> g_resource_mgr::getImage(const std::string& path)
{
    return getDefaultRes(ResourceThreadHelper::texture_type, path);
}

void g_resource_mgr::setCbFun(int kind, LoadCallback callback)
{
    // One slot serves every load of this kind, including those queued earlier. onLoad does not
    // look here for the default kind, whose callbacks go by path.
    replace_callback(state().kind_callbacks[kind], std::move(callback), fmt::format("load kind {}", kind));
}

void g_resource_mgr::loadCb(int kind, const std::string& type, const std::string& path, LoadCallback callback)
{
    load(kind, type, path);
    setCbFun(kind, std::move(callback));
}

bool g_resource_mgr::loadImageList(const std::vector<std::string>& paths, ListCallback callback)
{
    State& s = state();
    // Sets the flag and tests its old value in one step; a refused call leaves the running list as
    // it was.
    if (std::exchange(s.inLoadingImageList, true))
        return false;
    s._imageList.clear();
    s._imageList_res.clear();
    s._imageList_cb = std::move(callback);
    for (const std::string& path : paths) {
        // A repeated path is loaded once: a, a, b queues two loads. loadImage also replaces a
        // callback that the path had before.
        if (s._imageList.insert(path).second)
            loadImage(path, onLoadImageList);
    }
    // No load would ever finish an empty list, so it is completed here, before the call returns.
    if (paths.empty())
        onLoadImageListAll();
    return true;
}

void g_resource_mgr::onLoadImageList(const Loaded& result)
{
    // The callback stays registered after its list is done, so a later load of the same path can
    // arrive here and is ignored.
    if (state()._imageList.erase(result.path) == 0)
        return;
    // A failed load counts as well, with a null texture, so one bad path does not hold up the
    // list.
    state()._imageList_res.insert_or_assign(result.path, result);
    if (state()._imageList.empty())
        onLoadImageListAll();
}

// The callback and the results are taken out first, so that it may start the next list.
void g_resource_mgr::onLoadImageListAll()
{
    state().inLoadingImageList = false;
    if (const ListCallback callback = std::exchange(state()._imageList_cb, nullptr))
        callback(std::exchange(state()._imageList_res, {}));
}

} // namespace bw
