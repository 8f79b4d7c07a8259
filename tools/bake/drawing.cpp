/*
 * Turns one SVG source into finished texts. Includes are expanded in the tree first, then the
 * family is read and cut out, and what remains is printed as a pattern that each member's values
 * fill. References are checked on the filled text, because an id or a reference may itself hold a
 * placeholder.
 */
#include "bake/drawing.h"

#include "bake/data.h"
#include "bake/job.h"
#include "bake/palette.h"

#include <fmt/format.h>

#include <sstream>

namespace bw::bake {

namespace {

// Turns each <include> below `root` into a <defs> that holds the named file's elements. A file is included once.
void expand_includes(Job& job, pugi::xml_node root, const std::string& path, std::set<std::string>& included)
{
    // The matches are collected before the loop, so renaming and filling them does not disturb it.
    for (const auto& found : root.select_nodes(".//include")) {
        pugi::xml_node include = found.node();
        const std::string shared_path = resolve(path, include.attribute("href").value());
        include.set_name("defs");
        include.remove_attributes();
        // Noted before the file is read, so that files which include each other come to an end. A
        // repeat leaves an empty defs element.
        if (!included.insert(shared_path).second)
            continue;
        const auto shared = read_xml(job, shared_path);
        // Nested includes are resolved from the shared file's path, and must be expanded before
        // its elements are copied.
        expand_includes(job, shared.document_element(), shared_path, included);
        for (const auto child : shared.document_element())
            include.append_copy(child);
    }
}

// Members in a source that names a shared family pick from it by name, which leaves out the rest.
std::vector<Values> members_of(Job& job, pugi::xml_node family, const Values& palette)
{
    // Values are layered from the palette, the source's defaults, the shared family's defaults,
    // the shared member and, last, the source's own member.
    Values defaults = with_attributes(palette, family.child("defaults"));
    const pugi::xml_node picked = family;
    const auto href = family.attribute("href");
    // Lives outside the branch because `family` points into it from then on.
    pugi::xml_document shared;
    if (href) {
        shared = read_xml(job, resolve(job.source(), href.value()));
        family = shared.document_element();
        defaults = with_attributes(defaults, family.child("defaults"));
    }
    std::vector<Values> members;
    // A source that names a shared family but no members gets the whole of it.
    if (href && picked.child("member")) {
        for (const auto choice : picked.children("member")) {
            const auto member = family.find_child_by_attribute("member", "name", choice.attribute("name").value());
            if (!member)
                throw std::runtime_error(
                    fmt::format("the shared family has no member \"{}\"", choice.attribute("name").value()));
            members.push_back(with_attributes(with_attributes(defaults, member), choice));
        }
        return members;
    }
    for (const auto member : family.children("member"))
        members.push_back(with_attributes(defaults, member));
    if (members.empty())
        throw std::runtime_error("the family has no members");
    return members;
}

// A renderer draws nothing for a reference that leads nowhere, and says nothing either.
void check_references(const std::string& svg)
{
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at + 1)) {
            const auto start = at + opening.size();
            // For url(#glow) the id is glow, sought as id="glow" with a space before it, which
            // rules out attributes such as data-id.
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
    const Values palette = read_palette(job);
    const auto document = read_xml(job, job.source());
    pugi::xml_node root = document.document_element();
    std::set<std::string> included;
    expand_includes(job, root, job.source(), included);

    const auto family = root.child("family");
    if (!family)
        return {make_drawing(job.stem(), text_of(root), palette)};

    // With the default, a member named red bakes to red, resolved against the source's path.
    const std::string file = family.attribute("file").as_string("{name}");
    const auto members = members_of(job, family, palette);
    // The members' values are copied by now; removal destroys the nodes they were read from.
    root.remove_child(family);
    const std::string pattern = text_of(root);
    std::vector<Drawing> drawings;
    drawings.reserve(members.size());
    for (const Values& member : members)
        drawings.push_back(make_drawing(resolve(job.source(), fill_in(file, member)), pattern, member));
    return drawings;
}

} // namespace bw::bake
