// One packet of the entity-socket protocol: a message id and its fields. docs/protocols.md gives the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Pluto {
public:
    // The packet that a frame's message holds, with `cryto` undone. Nothing when it is too short for an id.
    static std::optional<Pluto> received(std::string_view message);

    // Building: `encode`, the fields, `endPluto`, `cryto`.
    void encode(std::uint16_t message_id);
    void writeString(std::string_view value);
    void writeUint8(std::uint8_t value) { write_number(value, sizeof value); }
    void writeUint16(std::uint16_t value) { write_number(value, sizeof value); }
    void writeUint32(std::uint32_t value) { write_number(value, sizeof value); }
    void writeInt8(std::int8_t value) { writeUint8(value); }
    void writeInt16(std::int16_t value) { writeUint16(value); }
    void writeInt32(std::int32_t value) { writeUint32(value); }
    void endPluto();
    // Masks the fields, and a second time unmasks them. It has no key and hides nothing from an eavesdropper.
    void cryto();

    // As it goes on the wire.
    std::string_view bytes() const { return bytes_; }
    std::size_t getLen() const { return bytes_.size(); }
    // Whether a peer would take it.
    bool fits_a_frame() const;

    // Reading past the end throws a DataError.
    std::uint16_t getMsgId() const { return message_id_; }
    std::string readString();
    std::uint8_t readUint8() { return read_number(sizeof(std::uint8_t)); }
    std::uint16_t readUint16() { return read_number(sizeof(std::uint16_t)); }
    std::uint32_t readUint32() { return read_number(sizeof(std::uint32_t)); }
    std::int8_t readInt8() { return static_cast<std::int8_t>(readUint8()); }
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUint16()); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUint32()); }
    bool isEnd() const { return read_position_ == bytes_.size(); }

private:
    void write_number(std::uint32_t number, std::size_t size);
    std::uint32_t read_number(std::size_t size);
    std::string_view read_bytes(std::size_t size);

    std::uint16_t message_id_ = 0;
    std::string bytes_;
    std::size_t read_position_ = 0;
};

} // namespace engine
