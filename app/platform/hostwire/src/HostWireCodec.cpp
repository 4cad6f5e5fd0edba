// Writing and reading the host wire's messages.
#include "qmk/hostwire/HostWireCodec.h"

#include <unordered_set>

namespace qmk::model {

namespace {

using hostwire::Call;
using hostwire::ValueType;

// Highest byte first, whatever the machine's own order: 258 becomes 0, 0, 1, 2. Reader::u32 is the
// counterpart.
void putU32(std::string* out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    out->append(bytes, 4);
}

void putU64(std::string* out, std::uint64_t v) {
    putU32(out, static_cast<std::uint32_t>(v >> 32));
    putU32(out, static_cast<std::uint32_t>(v));
}

void putBytes(std::string* out, const std::string& bytes) {
    putU32(out, static_cast<std::uint32_t>(bytes.size()));
    out->append(bytes);
}

// Writes one tag byte and then the content, calling itself for the items of containers. The
// accessors are dereferenced unchecked because each case has already settled the type.
void encodeValue(const HostValue& value, std::string* out, std::vector<int>* descriptors) {
    out->push_back(static_cast<char>(value.type()));
    switch (value.type()) {
    case ValueType::Nil:
        return;
    case ValueType::Int:
        // The sign travels in the 64 bits, and the reader casts it back.
        putU64(out, static_cast<std::uint64_t>(*value.asInt()));
        return;
    case ValueType::UInt:
        putU64(out, *value.asUInt());
        return;
    case ValueType::Bool:
        out->push_back(*value.asBool() ? 1 : 0);
        return;
    case ValueType::String:
        putBytes(out, *value.asString());
        return;
    case ValueType::Data:
        putBytes(out, *value.asData());
        return;
    case ValueType::SharedData:
        // The wire carries the descriptor's position in the vector, not its number, which means
        // nothing in another process. The second shared value of a reply gets 1. The vector should
        // be empty when the reply starts, or the positions will not match the blocks the receiver
        // gets.
        putU32(out, static_cast<std::uint32_t>(descriptors ? descriptors->size() : 0));
        if (descriptors) {
            descriptors->push_back(value.asShared()->fd());
        }
        return;
    case ValueType::Array:
        putU32(out, static_cast<std::uint32_t>(value.items().size()));
        for (const HostValue& item : value.items()) {
            encodeValue(item, out, descriptors);
        }
        return;
    case ValueType::Dictionary:
        putU32(out, static_cast<std::uint32_t>(value.entries().size()));
        for (const auto& [key, item] : value.entries()) {
            putBytes(out, key);
            encodeValue(item, out, descriptors);
        }
        return;
    }
}

// A cursor over a message's bytes; every read checks what is left.
class Reader {
public:
    // The bytes and the blocks are only pointed to and must outlive the reader. Without blocks
    // every SharedData value is refused.
    Reader(const std::uint8_t* bytes, std::size_t size, const HostWireCodec::Blocks* blocks)
        : at_(bytes)
        , end_(bytes + size)
        , blocks_(blocks) {}

    bool atEnd() const { return at_ == end_; }

    bool u8(std::uint8_t* v) {
        // Compares the distance to the end, as moving the pointer past the end just to test it
        // would be undefined.
        if (end_ - at_ < 1) {
            return false;
        }
        *v = *at_++;
        return true;
    }
    bool u32(std::uint32_t* v) {
        if (end_ - at_ < 4) {
            return false;
        }
        *v = (std::uint32_t{at_[0]} << 24) | (std::uint32_t{at_[1]} << 16) |
             (std::uint32_t{at_[2]} << 8) | std::uint32_t{at_[3]};
        at_ += 4;
        return true;
    }
    bool u64(std::uint64_t* v) {
        std::uint32_t high = 0, low = 0;
        // A failed read can leave the cursor midway, here after the high half. A reader is not
        // used further once a read has returned false.
        if (!u32(&high) || !u32(&low)) {
            return false;
        }
        *v = (std::uint64_t{high} << 32) | low;
        return true;
    }
    bool bytes(std::string* out) {
        std::uint32_t length = 0;
        // The announced length is checked before the string is made, so a false length costs no
        // memory.
        if (!u32(&length) || static_cast<std::size_t>(end_ - at_) < length) {
            return false;
        }
        out->assign(reinterpret_cast<const char*>(at_), length);
        at_ += length;
        return true;
    }

    // Reads one value with everything inside it. On false, out may already hold part of a
    // container, which is why the decoders read into a local object first.
    bool value(HostValue* out, std::uint32_t depth) {
        // Counts over the whole message, nested values included, so many small containers cannot
        // get round the limit that depth alone would leave open.
        if (++values_ > hostwire::kMaxValues) {
            return false;
        }
        std::uint8_t tag = 0;
        if (!u8(&tag)) {
            return false;
        }
        switch (static_cast<ValueType>(tag)) {
        case ValueType::Nil:
            *out = HostValue();
            return true;
        case ValueType::Int:
        case ValueType::UInt: {
            std::uint64_t v = 0;
            if (!u64(&v)) {
                return false;
            }
            *out = static_cast<ValueType>(tag) == ValueType::Int
                       ? HostValue::integer(static_cast<std::int64_t>(v))
                       : HostValue::unsignedInteger(v);
            return true;
        }
        case ValueType::Bool: {
            std::uint8_t v = 0;
            // Only 0 and 1 are accepted, so each truth value has one encoding.
            if (!u8(&v) || v > 1) {
                return false;
            }
            *out = HostValue::boolean(v == 1);
            return true;
        }
        case ValueType::String:
        case ValueType::Data: {
            std::string b;
            if (!bytes(&b)) {
                return false;
            }
            *out = static_cast<ValueType>(tag) == ValueType::String
                       ? HostValue::string(std::move(b))
                       : HostValue::data(std::move(b));
            return true;
        }
        case ValueType::SharedData: {
            std::uint32_t index = 0;
            if (!u32(&index) || !blocks_ || index >= blocks_->size() || !(*blocks_)[index]) {
                return false;
            }
            *out = HostValue::shared((*blocks_)[index]);
            return true;
        }
        case ValueType::Array:
        case ValueType::Dictionary:
            return container(static_cast<ValueType>(tag) == ValueType::Dictionary, out, depth);
        }
        // Reached for a tag that is none of the known types; its length is unknown, so nothing
        // after it could be read.
        return false;
    }

private:
    // Works with value by turns, each level adding one to depth. The message's outermost value has
    // depth 0, and a container at kMaxDepth is refused, which bounds the recursion and the stack
    // it takes.
    bool container(bool dictionary, HostValue* out, std::uint32_t depth) {
        std::uint32_t count = 0;
        // Each item takes at least one byte, so a count beyond what is left
        // is refused before anything is reserved for it.
        if (depth >= hostwire::kMaxDepth || !u32(&count) ||
            count > static_cast<std::size_t>(end_ - at_)) {
            return false;
        }
        *out = dictionary ? HostValue::dictionary() : HostValue::array();
        std::unordered_set<std::string> keys;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string key;
            // insert copies the key, so it can still be moved into the entry below. The set finds
            // a repeated key without a search through the entries, which add would not notice.
            if (dictionary && (!bytes(&key) || !keys.insert(key).second)) {
                return false;
            }
            HostValue item;
            if (!value(&item, depth + 1)) {
                return false;
            }
            if (dictionary) {
                out->add(std::move(key), std::move(item));
            } else {
                out->append(std::move(item));
            }
        }
        return true;
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
    const HostWireCodec::Blocks* blocks_;
    std::uint32_t values_ = 0;
};

// Tests a range, so a call with a number above StringForKey is refused until this bound is moved.
bool knownCall(std::uint32_t call) {
    return call >= static_cast<std::uint32_t>(Call::ImageCount) &&
           call <= static_cast<std::uint32_t>(Call::StringForKey);
}

} // namespace

// Lays out call, sequence and arguments. With an empty dictionary that makes 13 bytes: 4, 4, one
// tag and a count of 4.
std::string HostWireCodec::encodeRequest(const HostRequest& request) {
    std::string out;
    putU32(&out, static_cast<std::uint32_t>(request.call));
    putU32(&out, request.sequence);
    encodeValue(request.arguments, &out, nullptr);
    return out;
}

// Accepts only a message that is used up exactly and whose arguments are a dictionary. The request
// is written at the very end, so a refusal leaves it as it was.
bool HostWireCodec::decodeRequest(const std::uint8_t* bytes, std::size_t size,
                                  HostRequest* request) {
    Reader reader(bytes, size, nullptr);
    std::uint32_t call = 0;
    HostRequest read;
    if (!reader.u32(&call) || !knownCall(call) || !reader.u32(&read.sequence) ||
        !reader.value(&read.arguments, 0) || !read.arguments.isDictionary() || !reader.atEnd()) {
        return false;
    }
    read.call = static_cast<Call>(call);
    *request = std::move(read);
    return true;
}

std::string HostWireCodec::encodeReply(Call call, const HostReply& reply,
                                       std::vector<int>* descriptors) {
    std::string out;
    putU32(&out, reply.sequence);
    putU32(&out, static_cast<std::uint32_t>(reply.result));
    encodeValue(reply.value, &out, descriptors);
    // The three version fields follow the value without a tag. With a Nil value such a reply has
    // 21 bytes, where other calls have 9.
    if (call == Call::GetAppVersion) {
        for (const std::int32_t field : reply.version) {
            putU32(&out, static_cast<std::uint32_t>(field));
        }
    }
    return out;
}

// The reply does not say which call it answers, so the caller must pass that of the request. For a
// wrong one the version fields are missing or left over, and the reply is refused.
bool HostWireCodec::decodeReply(Call call, const std::uint8_t* bytes, std::size_t size,
                                const Blocks& blocks, HostReply* reply) {
    Reader reader(bytes, size, &blocks);
    HostReply read;
    std::uint32_t result = 0;
    if (!reader.u32(&read.sequence) || !reader.u32(&result) || !reader.value(&read.value, 0)) {
        return false;
    }
    read.result = static_cast<std::int32_t>(result);
    if (call == Call::GetAppVersion) {
        for (std::int32_t& field : read.version) {
            std::uint32_t v = 0;
            if (!reader.u32(&v)) {
                return false;
            }
            field = static_cast<std::int32_t>(v);
        }
    }
    if (!reader.atEnd()) {
        return false;
    }
    *reply = std::move(read);
    return true;
}

// Reads just the first four bytes, so a reply can be matched to its request before the call needed
// to decode it is known.
bool HostWireCodec::replySequence(const std::uint8_t* bytes, std::size_t size,
                                  std::uint32_t* sequence) {
    Reader reader(bytes, size, nullptr);
    return reader.u32(sequence);
}

// Eight fields of four bytes give 32 bytes, with no tags and no count.
std::string HostWireCodec::requestRecord(const std::array<std::int32_t, 8>& fields) {
    std::string out;
    for (const std::int32_t field : fields) {
        putU32(&out, static_cast<std::uint32_t>(field));
    }
    return out;
}

bool HostWireCodec::readRequestRecord(const std::string& bytes,
                                      std::array<std::int32_t, 8>* fields) {
    // The length is settled here, once for all fields, so the results of the reads below are not
    // looked at. A record of another length leaves fields untouched.
    if (bytes.size() != hostwire::kRequestRecordBytes) {
        return false;
    }
    Reader reader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), nullptr);
    for (std::int32_t& field : *fields) {
        std::uint32_t v = 0;
        reader.u32(&v);
        field = static_cast<std::int32_t>(v);
    }
    return true;
}

} // namespace qmk::model
