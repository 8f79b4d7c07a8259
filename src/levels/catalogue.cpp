/*
 * Keeps the story levels and the endless chunks in two maps by id, filled once per run from the
 * files that an index names. load_catalogue reads each file and hands its records to battleConfig
 * or unbattleConfig. The lookups do not load anything themselves, so they find nothing until it
 * has run.
 */
#include "levels/catalogue.h"

#include "engine/storage/asset.h"
#include "levels/record_reader.h"

#include <utility>

namespace bw {
namespace {

constexpr const char* index_path = "data/levels/index.json";

struct State {
    bool loaded = false;
    std::map<int, BattleConfig> levels;
    std::map<int, UnbattleConfig> chunks;
};

State& state()
{
    return engine::run_state<State>();
}

struct Index {
    std::vector<std::string> story;
    std::vector<std::string> endless;
};

Index read_index(const std::string& content)
{
    const auto json = engine::Json::parse(content);
    return {json["story"].list_of<std::string>(), json["endless"].list_of<std::string>()};
}

template <class Record>
void load_files(const std::vector<std::string>& names, Record (*read)(const engine::Json&), void (*add)(Record))
{
    // Reads a whole file before a single record is added, so records are not added while their
    // file is still being read.
    const auto read_all = [read](const std::string& content) {
        std::vector<Record> records;
        for (const engine::Json& item : engine::Json::parse(content).items())
            records.push_back(read(item));
        return records;
    };
    for (const std::string& name : names) {
        // A file that gives no records is passed over, and the rest still load.
        if (auto records = engine::load_asset(engine::sibling_path(index_path, name), read_all)) {
            for (Record& record : *records)
                add(std::move(record));
        }
    }
}

} // namespace

void load_catalogue()
{
    // The flag is set before the loading starts, so a missing index is not tried again in the same
    // run.
    if (std::exchange(state().loaded, true))
        return;
    if (const auto index = engine::load_asset(index_path, read_index)) {
        load_files(index->story, read_battle_config, battleConfig);
        load_files(index->endless, read_unbattle_config, unbattleConfig);
    }
}

void battleConfig(BattleConfig record)
{
    const int id = record.id;
    // A record whose id is already there replaces the earlier one, so the later file wins.
    state().levels[id] = std::move(record);
}

void unbattleConfig(UnbattleConfig record)
{
    const int id = record.id;
    state().chunks[id] = std::move(record);
}

const std::map<int, BattleConfig>& data_battleConfigs()
{
    return state().levels;
}

const std::map<int, UnbattleConfig>& data_unbattleConfigs()
{
    return state().chunks;
}

const BattleConfig* find_level(int id)
{
    const auto found = data_battleConfigs().find(id);
    // The pointer stays good while the map lives, since adding to a map does not move its entries.
    return found == data_battleConfigs().end() ? nullptr : &found->second;
}

std::vector<const UnbattleConfig*> chunks_of_step(int level)
{
    std::vector<const UnbattleConfig*> chunks;
    // The chunks come in order of id, and only those of exactly this step; a step without chunks
    // gives an empty list.
    for (const auto& [id, chunk] : data_unbattleConfigs()) {
        if (chunk.level == level)
            chunks.push_back(&chunk);
    }
    return chunks;
}

} // namespace bw
