// The host wire's typed values.
#include "qmk/hostwire/HostValue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::model {

// Takes over fd in every case: it is closed here when refused and by the block's destructor
// otherwise, so the caller must not close it. Only regular files pass, which a memfd counts as.
// The size is the one at this moment and is not read again.
std::shared_ptr<const HostValue::SharedBlock> HostValue::SharedBlock::adopt(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    return std::shared_ptr<const SharedBlock>(
        new SharedBlock(fd, static_cast<std::uint64_t>(info.st_size)));
}

HostValue::SharedBlock::~SharedBlock() {
    ::close(fd_);
}

HostValue HostValue::integer(std::int64_t value) {
    HostValue v;
    v.type_ = Type::Int;
    // Kept as the same 64 bits, so -1 is stored as the largest unsigned value and asInt turns it
    // back into -1.
    v.number_ = static_cast<std::uint64_t>(value);
    return v;
}

HostValue HostValue::unsignedInteger(std::uint64_t value) {
    HostValue v;
    v.type_ = Type::UInt;
    v.number_ = value;
    return v;
}

HostValue HostValue::boolean(bool value) {
    HostValue v;
    v.type_ = Type::Bool;
    v.number_ = value ? 1 : 0;
    return v;
}

HostValue HostValue::string(std::string text) {
    HostValue v;
    v.type_ = Type::String;
    v.bytes_ = std::move(text);
    return v;
}

HostValue HostValue::data(std::string bytes) {
    HostValue v;
    v.type_ = Type::Data;
    v.bytes_ = std::move(bytes);
    return v;
}

// A null block gives a plain default value. SharedData made here therefore has a block, which
// blockSize and copyBlock use without a check.
HostValue HostValue::shared(std::shared_ptr<const SharedBlock> block) {
    HostValue v;
    if (block) {
        v.type_ = Type::SharedData;
        v.shared_ = std::move(block);
    }
    return v;
}

HostValue HostValue::array() {
    HostValue v;
    v.type_ = Type::Array;
    return v;
}

HostValue HostValue::dictionary() {
    HostValue v;
    v.type_ = Type::Dictionary;
    return v;
}

// Reads either integer type as long as the value fits: an unsigned 5 gives 5, while an unsigned
// 2^63 gives nothing.
std::optional<std::int64_t> HostValue::asInt() const {
    if (type_ == Type::Int ||
        (type_ == Type::UInt &&
         number_ <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        return static_cast<std::int64_t>(number_);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> HostValue::asUInt() const {
    // A negative Int is refused, since its stored bits would read as a huge unsigned number.
    if (type_ == Type::UInt || (type_ == Type::Int && static_cast<std::int64_t>(number_) >= 0)) {
        return number_;
    }
    return std::nullopt;
}

std::optional<bool> HostValue::asBool() const {
    if (type_ == Type::Bool) {
        return number_ != 0;
    }
    return std::nullopt;
}

const std::string* HostValue::asString() const {
    return type_ == Type::String ? &bytes_ : nullptr;
}

const std::string* HostValue::asData() const {
    return type_ == Type::Data ? &bytes_ : nullptr;
}

std::uint64_t HostValue::blockSize() const {
    if (type_ == Type::Data) {
        return bytes_.size();
    }
    return type_ == Type::SharedData ? shared_->size() : 0;
}

// Returns how many bytes were copied, which is 0 for an offset at or past the end and for values
// that are no block. The destination needs room for count bytes.
std::uint64_t HostValue::copyBlock(std::uint64_t offset, std::uint8_t* destination,
                                   std::uint64_t count) const {
    const std::uint64_t size = blockSize();
    if (offset >= size) {
        return 0;
    }
    // Subtracting avoids the overflow that offset + count could have. With size 10, offset 8 and
    // count 5, two bytes are copied.
    count = std::min(count, size - offset);
    if (type_ == Type::Data) {
        std::memcpy(destination, bytes_.data() + offset, count);
        return count;
    }
    // A memfd is read with pread: a host that shrinks it meanwhile gives a
    // short read, never a fault.
    std::uint64_t copied = 0;
    while (copied < count) {
        // At most 1 GiB is asked for at a time; pread may return less, and the loop goes on from
        // there.
        const std::uint64_t chunk = std::min<std::uint64_t>(count - copied, 1u << 30);
        const ssize_t got = ::pread(shared_->fd(), destination + copied, chunk,
                                    static_cast<off_t>(offset + copied));
        if (got > 0) {
            copied += static_cast<std::uint64_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return copied;
}

void HostValue::append(HostValue item) {
    if (type_ == Type::Array) {
        items_.push_back(std::move(item));
    }
}

// Gives the first entry of that name. Other types have no entries, since set and add leave them
// alone, so they give null. The pointer is into this value and does not outlast a change to its
// entries.
const HostValue* HostValue::find(std::string_view key) const {
    for (const auto& [name, value] : entries_) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

void HostValue::set(std::string key, HostValue value) {
    if (type_ != Type::Dictionary) {
        return;
    }
    for (auto& [name, existing] : entries_) {
        if (name == key) {
            // Replaced in place, so the key keeps its position in the order in which entries are
            // encoded.
            existing = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// Unlike set, does not look for the key, which spares a search through all entries for each one
// added. The caller must know the key is new; the codec's reader refuses repeated keys before it
// calls this.
void HostValue::add(std::string key, HostValue value) {
    if (type_ == Type::Dictionary) {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

} // namespace qmk::model
