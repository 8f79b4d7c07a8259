// Reads the files that define the entity types of the entity-socket protocol. docs/protocols.md gives their layout.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlParser {
public:
    // A property has its one type; a method has the types of its arguments.
    struct Entry {
        std::string name;
        std::vector<std::string> types;
    };

    using Names = std::vector<std::string>;
    using Sections = std::map<std::string, std::vector<Entry>>;

    // Small enough that no file holds more names than the ids on the wire can number.
    static constexpr std::size_t largest_file = 256 << 10;

    // A missing, oversized or malformed file is reported and counts as empty.
    static Names parserEntities(const std::string& path);
    static Sections parserEntitie(const std::string& path);

    // The same for the content of a file. They throw a DataError to refuse it.
    static Names names_in(std::string_view text);
    static Sections sections_in(std::string_view text);
};

} // namespace engine
