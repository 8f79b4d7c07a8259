#include "engine/net/message_set.h"

#include "engine/storage/data_error.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <utility>

namespace engine {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

void set_field(pb::Message& message, const std::string& path, const MessageFields::mapped_type& value)
{
    const std::size_t dot = path.find('.');
    const bool nested = dot != std::string::npos;
    const Field* field = message.GetDescriptor()->FindFieldByName(path.substr(0, dot));
    const auto is = [field](Field::CppType type) {
        return field && !field->is_repeated() && field->cpp_type() == type;
    };
    const pb::Reflection& access = *message.GetReflection();
    const auto* number = std::get_if<std::int64_t>(&value);

    if (nested && is(Field::CPPTYPE_MESSAGE))
        set_field(*access.MutableMessage(&message, field), path.substr(dot + 1), value);
    else if (!nested && !number && is(Field::CPPTYPE_STRING))
        access.SetString(&message, field, std::get<std::string>(value));
    else if (!nested && number && is(Field::CPPTYPE_INT64))
        access.SetInt64(&message, field, *number);
    else if (!nested && number && is(Field::CPPTYPE_INT32) && std::in_range<std::int32_t>(*number))
        access.SetInt32(&message, field, static_cast<std::int32_t>(*number));
    else
        throw DataError("no field " + path + " takes this value");
}

void gather_fields(const pb::Message& message, const std::string& prefix, MessageFields& fields)
{
    const pb::Reflection& access = *message.GetReflection();
    std::vector<const Field*> present;
    access.ListFields(message, &present);
    for (const Field* field : present) {
        if (field->is_repeated())
            continue;
        const std::string path = prefix + field->name();
        switch (field->cpp_type()) {
        case Field::CPPTYPE_MESSAGE: gather_fields(access.GetMessage(message, field), path + '.', fields); break;
        case Field::CPPTYPE_STRING: fields[path] = access.GetString(message, field); break;
        case Field::CPPTYPE_INT32: fields[path] = access.GetInt32(message, field); break;
        case Field::CPPTYPE_INT64: fields[path] = access.GetInt64(message, field); break;
        default: break;
        }
    }
}

void require_complete(const pb::Message& message)
{
    if (!message.IsInitialized())
        throw DataError("missing required fields: " + message.InitializationErrorString());
}

} // namespace

struct MessageSet::Types {
    std::unique_ptr<pb::Message> make(const std::string& type)
    {
        const pb::Descriptor* descriptor = pool.FindMessageTypeByName(type);
        if (!descriptor)
            throw DataError("no message type " + type);
        return std::unique_ptr<pb::Message>(factory.GetPrototype(descriptor)->New());
    }

    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory;
};

MessageSet::MessageSet(std::string_view descriptor_set) : types_(std::make_unique<Types>())
{
    const pb::LogSilencer quiet;
    pb::FileDescriptorSet set;
    if (!set.ParseFromArray(descriptor_set.data(), static_cast<int>(descriptor_set.size())) || set.file().empty())
        throw DataError("not a descriptor set");
    for (const pb::FileDescriptorProto& file : set.file()) {
        if (!types_->pool.BuildFile(file))
            throw DataError("the description of " + file.name() + " is unsound");
    }
}

MessageSet::MessageSet(MessageSet&&) noexcept = default;
MessageSet& MessageSet::operator=(MessageSet&&) noexcept = default;
MessageSet::~MessageSet() = default;

std::string MessageSet::encode(const std::string& type, const MessageFields& fields)
{
    const auto message = types_->make(type);
    for (const auto& [path, value] : fields)
        set_field(*message, path, value);
    require_complete(*message);
    return message->SerializeAsString();
}

MessageFields MessageSet::decode(const std::string& type, std::string_view bytes)
{
    // The library would write to standard error, past the run's log.
    const pb::LogSilencer quiet;
    const auto message = types_->make(type);
    if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw DataError("cannot parse a message of type " + type);
    require_complete(*message);
    MessageFields fields;
    gather_fields(*message, "", fields);
    return fields;
}

} // namespace engine
