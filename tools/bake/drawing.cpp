#include "bake/drawing.h"

#include "bake/data.h"
#include "bake/job.h"

#include <fmt/format.h>

#include <sstream>

namespace bw::bake {

namespace {

using Values = std::map<std::string, std::string>;

constexpr const char* palette_path = "_shared/palette.xml";

/// Replaces each "{name}". Other braces, such as those of a style sheet, stay.
std::string fill_in(const std::string& text, const Values& values)
{
    std::string filled;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", open + 1);
        if (close == std::string::npos || close == open + 1 || text[close] != '}')
            continue;
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto value = values.find(name);
        if (value == values.end())
            throw std::runtime_error(fmt::format("{{{}}} is neither in the palette nor in the family", name));
        filled += text.substr(done, open - done) + value->second;
        done = close + 1;
    }
    return filled + text.substr(done);
}

/// The element's attributes laid over `outer`, whose values they may use.
Values with_attributes(const Values& outer, pugi::xml_node element)
{
    Values values = outer;
    for (const auto attribute : element.attributes())
        values[attribute.name()] = fill_in(attribute.value(), outer);
    return values;
}

/// Turns each <include> below `root` into a <defs> that holds the named file's elements. A file is included once.
void expand_includes(Job& job, pugi::xml_node root, const std::string& path, std::set<std::string>& included)
{
    for (const auto& found : root.select_nodes(".//include")) {
        pugi::xml_node include = found.node();
        const std::string shared_path = resolve(path, include.attribute("href").value());
        include.set_name("defs");
        include.remove_attributes();
        if (!included.insert(shared_path).second)
            continue;
        const auto shared = read_xml(job, shared_path);
        expand_includes(job, shared.document_element(), shared_path, included);
        for (const auto child : shared.document_element())
            include.append_copy(child);
    }
}

std::vector<Values> members_of(Job& job, pugi::xml_node family, const Values& palette)
{
    pugi::xml_document shared;
    if (const auto href = family.attribute("href")) {
        shared = read_xml(job, resolve(job.source(), href.value()));
        family = shared.document_element();
    }
    const Values defaults = with_attributes(palette, family.child("defaults"));
    std::vector<Values> members;
    for (const auto member : family.children("member"))
        members.push_back(with_attributes(defaults, member));
    if (members.empty())
        throw std::runtime_error("the family has no members");
    return members;
}

/// A renderer draws nothing for a reference that leads nowhere, and says nothing either.
void check_references(const std::string& svg)
{
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
            const auto start = at + opening.size();
            const std::string id = svg.substr(start, svg.find_first_of("\")", start) - start);
            if (svg.find(fmt::format(" id=\"{}\"", id)) == std::string::npos)
                throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
        }
    }
}

Drawing make_drawing(std::string stem, const std::string& pattern, const Values& values)
{
    Drawing drawing{std::move(stem), fill_in(pattern, values)};
    check_references(drawing.svg);
    return drawing;
}

std::string text_of(pugi::xml_node element)
{
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace

std::vector<Drawing> drawings_of(Job& job)
{
    const Values palette = with_attributes({}, read_xml(job, palette_path).document_element());
    const auto document = read_xml(job, job.source());
    pugi::xml_node root = document.document_element();
    std::set<std::string> included;
    expand_includes(job, root, job.source(), included);

    const auto family = root.child("family");
    if (!family)
        return {make_drawing(job.stem(), text_of(root), palette)};

    const std::string file = family.attribute("file").as_string("{name}");
    const auto members = members_of(job, family, palette);
    root.remove_child(family);
    const std::string pattern = text_of(root);
    std::vector<Drawing> drawings;
    drawings.reserve(members.size());
    for (const Values& member : members)
        drawings.push_back(make_drawing(resolve(job.source(), fill_in(file, member)), pattern, member));
    return drawings;
}

} // namespace bw::bake
