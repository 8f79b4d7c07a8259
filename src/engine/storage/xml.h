// Reads XML data with checked types. Whatever is not as expected throws a DataError that names the element.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace engine {

// An element of a parsed document, which it keeps alive.
class Xml {
public:
    // Gives the root element.
    static Xml parse(std::string_view text);

    std::string_view name() const;
    std::string_view text() const;
    // The child elements in document order: all, or those of one name.
    std::vector<Xml> children(std::string_view name = {}) const;
    Xml child(std::string_view name) const;

    bool has(const char* attribute) const;
    std::string text(const char* attribute) const;
    std::string text(const char* attribute, std::string_view fallback) const;
    // Every number is finite and lies within the range of 32 bits.
    double number(const char* attribute) const;
    double number(const char* attribute, double fallback) const;
    int whole(const char* attribute, int low, int high) const;
    // Parts a text of this element at blanks and commas.
    std::vector<double> numbers_in(std::string_view list) const;

    [[noreturn]] void fail(std::string_view reason) const;

private:
    Xml(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* element)
        : document_(std::move(document)), element_(element)
    {
    }

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* element_;
};

// The parts of a text between blanks and commas.
std::vector<std::string_view> words_in(std::string_view text);

} // namespace engine
