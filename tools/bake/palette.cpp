#include "bake/palette.h"

#include "bake/data.h"

#include <fmt/format.h>

namespace bw::bake {

Values read_palette(Job& job)
{
    return with_attributes({}, read_xml(job, "_shared/palette.xml").document_element());
}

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

Values with_attributes(const Values& outer, pugi::xml_node element)
{
    Values values = outer;
    for (const auto attribute : element.attributes())
        values[attribute.name()] = fill_in(attribute.value(), outer);
    return values;
}

} // namespace bw::bake
