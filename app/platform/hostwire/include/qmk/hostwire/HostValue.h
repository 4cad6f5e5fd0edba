// A typed value of the host wire (qmk/hostwire/HostWire.h): nothing, a
// number, a flag, a text, a block of bytes held here or in a memfd, an array
// or a dictionary. Values are built by the wire's decoder and by the host
// side of the tests, and read by the host sources.
#pragma once

#include "qmk/hostwire/HostWire.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qmk::model {

class HostValue {
public:
    using Type = hostwire::ValueType;

    // A memfd handed over with a message: owned, closed with its last holder.
    // Its size is taken when it arrives; it is read, never mapped, so a host
    // that shrinks it later only gets fewer bytes copied.
    class SharedBlock {
    public:
        // Takes the descriptor over; null when it is not a regular file.
        static std::shared_ptr<const SharedBlock> adopt(int fd);
        ~SharedBlock();
        SharedBlock(const SharedBlock&) = delete;
        SharedBlock& operator=(const SharedBlock&) = delete;
        int fd() const { return fd_; }
        std::uint64_t size() const { return size_; }

    private:
        SharedBlock(int fd, std::uint64_t size)
            : fd_(fd)
            , size_(size) {}
        int fd_;
        std::uint64_t size_;
    };

    // Nil.
    HostValue() = default;
    static HostValue integer(std::int64_t value);
    static HostValue unsignedInteger(std::uint64_t value);
    static HostValue boolean(bool value);
    static HostValue string(std::string text);
    static HostValue data(std::string bytes);
    static HostValue shared(std::shared_ptr<const SharedBlock> block);
    static HostValue array();
    static HostValue dictionary();

    Type type() const { return type_; }
    bool isNil() const { return type_ == Type::Nil; }
    bool isDictionary() const { return type_ == Type::Dictionary; }
    bool isArray() const { return type_ == Type::Array; }

    // Int, or UInt up to the largest Int; nothing for other values.
    std::optional<std::int64_t> asInt() const;
    // UInt, or an Int that is not negative; nothing for other values.
    std::optional<std::uint64_t> asUInt() const;
    std::optional<bool> asBool() const;
    // The text of a String; null for other values.
    const std::string* asString() const;
    // The bytes of Data; null for other values (SharedData too).
    const std::string* asData() const;
    const std::shared_ptr<const SharedBlock>& asShared() const { return shared_; }

    // Data and SharedData are blocks.
    bool isBlock() const { return type_ == Type::Data || type_ == Type::SharedData; }
    // The bytes a block holds; 0 for other values.
    std::uint64_t blockSize() const;
    // Copies up to count bytes of the block from offset into destination;
    // the number copied (fewer past the block's end, or when a memfd has
    // shrunk since it arrived).
    std::uint64_t copyBlock(std::uint64_t offset, std::uint8_t* destination,
                            std::uint64_t count) const;

    // An array's items; empty for other values.
    const std::vector<HostValue>& items() const { return items_; }
    void append(HostValue item);
    // A dictionary's entries in their order; empty for other values.
    const std::vector<std::pair<std::string, HostValue>>& entries() const { return entries_; }
    // The entry of the key; null when there is none (or this is no
    // dictionary).
    const HostValue* find(std::string_view key) const;
    // Sets the entry, replacing one of the same key.
    void set(std::string key, HostValue value);
    // Appends an entry of a key the dictionary does not hold yet.
    void add(std::string key, HostValue value);

private:
    Type type_ = Type::Nil;
    std::uint64_t number_ = 0;
    std::string bytes_;
    std::shared_ptr<const SharedBlock> shared_;
    std::vector<HostValue> items_;
    std::vector<std::pair<std::string, HostValue>> entries_;
};

} // namespace qmk::model
