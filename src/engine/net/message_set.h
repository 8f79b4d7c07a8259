// Encodes and decodes protocol-buffers messages by their full type names, from a descriptor set read at run time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The whole-number and text fields that a message holds, by paths such as "head_data.module_id".
using MessageFields = std::map<std::string, std::variant<std::int64_t, std::string>>;

// Every operation throws a DataError when the descriptors, the fields or the bytes do not fit.
class MessageSet {
public:
    explicit MessageSet(std::string_view descriptor_set);
    MessageSet(MessageSet&&) noexcept;
    MessageSet& operator=(MessageSet&&) noexcept;
    ~MessageSet();

    std::string encode(const std::string& type, const MessageFields& fields);
    MessageFields decode(const std::string& type, std::string_view bytes);

private:
    struct Types;

    std::unique_ptr<Types> types_;
};

} // namespace engine
