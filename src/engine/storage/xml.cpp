/*
 * Wraps the elements of a pugixml tree in handles that share ownership of the document. Lookups
 * pass that ownership on, and each handle rebuilds its xml_node from a stored internal pointer.
 * Attribute numbers are split into words, converted and range-checked in one place, on which the
 * single and whole number readers build.
 */
#include "engine/storage/xml.h"

#include "engine/storage/data_error.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

Xml Xml::parse(std::string_view text)
{
    const auto document = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the caller's text need not outlive this call.
    if (const auto result = document->load_buffer(text.data(), text.size()); !result)
        throw DataError(fmt::format("at byte {}: {}", result.offset, result.description()));
    return {document, document->document_element().internal_object()};
}

// The view points into the document and must not outlive its last handle.
std::string_view Xml::name() const
{
    return pugi::xml_node(element_).name();
}

std::string_view Xml::text() const
{
    // Where text stands both before and after a child element, only the first piece is given.
    return pugi::xml_node(element_).child_value();
}

std::vector<Xml> Xml::children(std::string_view name) const
{
    std::vector<Xml> found;
    for (const pugi::xml_node& child : pugi::xml_node(element_)) {
        if (child.type() == pugi::node_element && (name.empty() || name == child.name()))
            found.push_back(Xml(document_, child.internal_object()));
    }
    return found;
}

Xml Xml::child(std::string_view name) const
{
    // Of several children with this name the first is taken.
    const auto found = children(name);
    if (found.empty())
        fail(fmt::format("<{}> is missing", name));
    return found.front();
}

bool Xml::has(const char* attribute) const
{
    // Here empty() means that there is no such attribute; one with an empty value counts as
    // present.
    return !pugi::xml_node(element_).attribute(attribute).empty();
}

std::string Xml::text(const char* attribute) const
{
    if (!has(attribute))
        fail(fmt::format("\"{}\" is missing", attribute));
    return pugi::xml_node(element_).attribute(attribute).value();
}

std::string Xml::text(const char* attribute, std::string_view fallback) const
{
    return has(attribute) ? text(attribute) : std::string(fallback);
}

double Xml::number(const char* attribute) const
{
    const auto numbers = numbers_in(text(attribute));
    // A comma parts words, so "1,5" makes two numbers and is refused.
    if (numbers.size() != 1)
        fail(fmt::format("\"{}\" needs one number", attribute));
    return numbers.front();
}

double Xml::number(const char* attribute, double fallback) const
{
    return has(attribute) ? number(attribute) : fallback;
}

int Xml::whole(const char* attribute, int low, int high) const
{
    const double value = number(attribute);
    if (value < low || value > high || value != std::floor(value))
        fail(fmt::format("\"{}\" needs a whole number from {} to {}", attribute, low, high));
    return static_cast<int>(value);
}

std::vector<double> Xml::numbers_in(std::string_view list) const
{
    std::vector<double> numbers;
    for (const std::string_view word : words_in(list)) {
        // from_chars leaves the value alone when a number such as 1e999 is out of range, so the
        // infinity set here makes the check below refuse it. That check is negated to catch "nan"
        // as well, and "12px" fails because reading stops before its end.
        double value = std::numeric_limits<double>::infinity();
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, value).ptr != end ||
            !(std::abs(value) <= std::numeric_limits<std::uint32_t>::max()))
            fail(fmt::format("expected a number, not \"{}\"", word));
        numbers.push_back(value);
    }
    return numbers;
}

void Xml::fail(std::string_view reason) const
{
    throw DataError(fmt::format("in <{}> at byte {}: {}", name(), pugi::xml_node(element_).offset_debug(), reason));
}

std::vector<std::string_view> words_in(std::string_view text)
{
    constexpr std::string_view gaps = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(gaps); start != std::string_view::npos;) {
        const auto end = text.find_first_of(gaps, start);
        // For the last word the end is npos, so substr takes all that remains and the next search
        // ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(gaps, end);
    }
    return words;
}

} // namespace engine
