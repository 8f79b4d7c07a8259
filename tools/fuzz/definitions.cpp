// The content of an entity list or of a definition file.
#include "fuzz.h"

#include "engine/net/xml_parser.h"
#include "engine/storage/json.h"

void try_input(std::string_view input)
{
    try {
        // A type's name becomes part of a path.
        for (const std::string& name : engine::XmlParser::names_in(input)) {
            if (name.find('/') != std::string::npos)
                std::abort();
        }
        engine::XmlParser::sections_in(input);
    } catch (const engine::DataError&) {
    }
}
