/*
 * Turns definition files into plain names or into named lists of entries. The methods that take a
 * path hand the matching text parser to load, which checks the size on disk before load_asset
 * reads the file, and gives an empty result where there is no content. Both text parsers go
 * through root_of, so a document with another root element is refused.
 */
#include "engine/net/xml_parser.h"

#include "engine/storage/asset.h"
#include "engine/storage/xml.h"

namespace engine {
namespace {

Xml root_of(std::string_view text)
{
    Xml root = Xml::parse(text);
    if (root.name() != "root")
        root.fail("expected <root>");
    return root;
}

template <class Content>
Content load(const std::string& path, Content (*parse)(std::string_view))
{
    std::error_code unreadable;
    // A size that cannot be read comes back as the largest uintmax_t, so such a file is refused
    // here as well.
    if (const auto file = files().find(path);
        file && std::filesystem::file_size(*file, unreadable) > XmlParser::largest_file) {
        report_problem(path, "too large for a definition file");
        return {};
    }
    return load_asset(path, parse).value_or(Content{});
}

} // namespace

XmlParser::Names XmlParser::parserEntities(const std::string& path)
{
    return load(path, names_in);
}

XmlParser::Sections XmlParser::parserEntitie(const std::string& path)
{
    return load(path, sections_in);
}

XmlParser::Names XmlParser::names_in(std::string_view text)
{
    const Xml root = root_of(text);
    // The root's own name takes index 0, so the first child is at index 1.
    Names names{std::string(root.name())};
    for (const Xml& type : root.children())
        names.emplace_back(type.name());
    return names;
}

XmlParser::Sections XmlParser::sections_in(std::string_view text)
{
    Sections sections;
    for (const Xml& section : root_of(text).children()) {
        // Sections of the same name share one list, and a section without elements still gets an
        // empty one.
        std::vector<Entry>& entries = sections[std::string(section.name())];
        for (const Xml& element : section.children()) {
            Entry& entry = entries.emplace_back(Entry{std::string(element.name())});
            for (const Xml& type : element.children("type"))
                entry.types.emplace_back(type.text());
            if (section.name() == "Properties" && entry.types.size() != 1)
                element.fail("a property has exactly one <type>");
        }
    }
    return sections;
}

} // namespace engine
