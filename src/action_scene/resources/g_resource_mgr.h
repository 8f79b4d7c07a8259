// Loads pictures in the background, and hands each to its callback on the game's thread.
#pragma once

#include "engine/render/resource_thread_helper.h"

#include <functional>
#include <map>
#include <vector>

namespace bw {

// Its owner calls updateTick, as a rule once a step. Callbacks stay registered after they have run.
class g_resource_mgr {
public:
    using Loaded = engine::ResourceThreadHelper::Loaded;
    using LoadCallback = std::function<void(const Loaded&)>;
    // By path.
    using ListResults = std::map<std::string, Loaded>;
    using ListCallback = std::function<void(const ListResults&)>;

    // Results of this kind are kept, and their callbacks go by type and path. Those of other kinds go by kind.
    static constexpr int default_kind = 1;

    // Starts the loader's thread; needed before any load.
    static void init();
    static void load(int kind, const std::string& type, const std::string& path);
    // Delivers one finished load at most.
    static void updateTick();
    static void onLoad(const Loaded& result);

    static void loadDefault(const std::string& type, const std::string& path, LoadCallback callback);
    static void loadImage(const std::string& path, LoadCallback callback);
    // Nothing until the load has finished, and null when it has failed.
    static std::optional<engine::TexturePtr> getDefaultRes(const std::string& type, const std::string& path);
    static std::optional<engine::TexturePtr> getImage(const std::string& path);

    static void setCbFun(int kind, LoadCallback callback);
    static void loadCb(int kind, const std::string& type, const std::string& path, LoadCallback callback);

    // False, with nothing queued, while another list is loading. An empty list completes at once.
    static bool loadImageList(const std::vector<std::string>& paths, ListCallback callback);

    // Developer checks, which end in log lines: one load by kind, three by kind, and three by path.
    static void loadTest();
    static void loadTest1();
    static void loadTest2();

private:
    static void onLoadImageList(const Loaded& result);
    static void onLoadImageListAll();
};

} // namespace bw
