/*
 * Fills the tables that tie entity types, properties and methods to their wire ids, from the
 * definition files or from the built-in Account. Ids come from position alone, so the order of
 * entries has to match the server's. The codec looks up ids and value types here by the name of
 * the player's type.
 */
#include "online/entity_socket/def_mgr.h"

#include "engine/core/run_state.h"
#include "engine/net/xml_parser.h"

namespace bw {
namespace {

using engine::XmlParser;

std::vector<std::string> without_spaces(std::vector<std::string> keywords)
{
    // Blanks inside a keyword go too, not just those at its ends.
    for (std::string& keyword : keywords)
        std::erase(keyword, ' ');
    return keywords;
}

void enter_methods(const std::vector<XmlParser::Entry>& entries, std::map<std::string, MethodDef>& methods,
                   StrIntMap& ids)
{
    // A repeated name replaces its MethodDef but takes a new id: for a, b, a the ids are 0, 1, 2,
    // and both 0 and 2 lead to the later a.
    for (const auto& [name, types] : entries) {
        methods[name] = {name, without_spaces(types)};
        ids.addNewString(name);
    }
}

EntityDef define(const std::string& type_name, XmlParser::Sections sections)
{
    EntityDef entity{type_name};
    for (const auto& [name, types] : sections["Properties"]) {
        // A property has a single type, so keywords after the first are ignored.
        entity.properties[name] = {name, without_spaces(types).at(0)};
        entity.propertiesMap.addNewString(name);
    }
    enter_methods(sections["ClientMethods"], entity.clientMethods, entity.clientMethodsMap);
    enter_methods(sections["BaseMethods"], entity.baseMethods, entity.baseMethodsMap);
    enter_methods(sections["CellMethods"], entity.cellMethods, entity.cellMethodsMap);
    return entity;
}

} // namespace

void StrIntMap::addNewString(const std::string& name)
{
    str2int[name] = nextId;
    int2str[nextId++] = name;
}

void DefMgr::init()
{
    *this = {};
    initXml();
}

void DefMgr::initXml()
{
    const std::string folder(entityDefsPath);
    int last_id = 0;
    for (const std::string& name : XmlParser::parserEntities(folder + "entities.xml")) {
        // The root entry takes no number, so the first real type gets id 1.
        if (name != "root")
            mapStrInt(name, ++last_id);
    }
    for (const auto& [name, id] : typeStr2Int)
        entityDefs[name] = define(name, XmlParser::parserEntitie(folder + name + ".def"));
}

// Adds to the tables without clearing them. Positions are ids: name is property 0, levels_star
// property 6, set_nick_name base method 2. An entry put in the middle would shift those after it.
void DefMgr::initAccount()
{
    XmlParser::Sections sections;
    sections["Properties"] = {
        {"name", {"STRING"}},           //
        {"create_time", {"UINT32"}},    //
        {"nick_name", {"STRING"}},      //
        {"total_credit", {"UINT32"}},   //
        {"total_star", {"UINT32"}},     //
        {"base_mbstr", {"STRING"}},     //
        {"levels_star", {"NUV_TABLE"}}, //
    };
    sections["ClientMethods"] = {
        {"test_resp", {"UINT32", "STRING", "NUV_TABLE"}},
        {"rank_resp", {"UINT8", "STRING", "UINT32", "UINT32"}},
        {"pay_resp", {"UINT8", "UINT32"}},
    };
    sections["BaseMethods"] = {
        {"test", {"STRING", "UINT8"}},             //
        {"rank_req", {"UINT8"}},                   //
        {"set_nick_name", {"STRING"}},             //
        {"update_user_info", {"UINT8", "UINT32"}}, //
        {"test_pay_req", {"UINT32"}},              //
        {"game_star_req", {"UINT32", "UINT32"}},   //
        {"game_credit_req", {"UINT32"}},           //
    };
    mapStrInt("Account", 1);
    entityDefs["Account"] = define("Account", std::move(sections));
}

void DefMgr::mapStrInt(const std::string& type_name, int type_id)
{
    typeStr2Int[type_name] = type_id;
    typeInt2Str[type_id] = type_name;
}

DefMgr& g_def_mgr()
{
    return engine::run_state<DefMgr>();
}

} // namespace bw
