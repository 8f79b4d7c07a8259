// The entity definitions, which give every type, property and method its id on the wire.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bw {

// Names numbered from 0. A name that is added twice has both ids, and maps to the later.
struct StrIntMap {
    void init() { *this = {}; }
    void addNewString(const std::string& name);
    bool hasStr(const std::string& name) const { return str2int.contains(name); }
    bool hasInt(int id) const { return int2str.contains(id); }

    int nextId = 0;
    std::map<std::string, int> str2int;
    std::map<int, std::string> int2str;
};

struct PropertyDef {
    std::string name;
    std::string type;
};

struct MethodDef {
    std::string name;
    std::vector<std::string> argsType;
};

struct EntityDef {
    std::string name;
    std::map<std::string, PropertyDef> properties;
    std::map<std::string, MethodDef> clientMethods, baseMethods, cellMethods;
    StrIntMap propertiesMap, clientMethodsMap, baseMethodsMap, cellMethodsMap;
};

struct DefMgr {
    static constexpr std::string_view entityDefsPath = "entity_defs/";

    // Starts from empty tables and reads the files. A type whose file is unsound keeps its id and has no members.
    void init();
    void initXml();
    // Enters the built-in definition of "Account" as type 1.
    void initAccount();

    void mapStrInt(const std::string& type_name, int type_id);
    bool hasStr(const std::string& type_name) const { return typeStr2Int.contains(type_name); }
    bool hasInt(int type_id) const { return typeInt2Str.contains(type_id); }

    std::map<std::string, int> typeStr2Int;
    std::map<int, std::string> typeInt2Str;
    std::map<std::string, EntityDef> entityDefs;
};

DefMgr& g_def_mgr();

} // namespace bw
