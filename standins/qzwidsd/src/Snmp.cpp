// BER encoding and decoding of the few SNMP messages the search uses.
#include "qzwidsd/Snmp.h"

#include <charconv>

namespace qzwidsd::snmp {

namespace {

constexpr uint8_t kInteger = 0x02;
constexpr uint8_t kNull = 0x05;
constexpr uint8_t kObjectId = 0x06;
constexpr uint8_t kSequence = 0x30;

void putLength(std::vector<uint8_t>& out, size_t length) {
    if (length < 0x80) {
        out.push_back(uint8_t(length));
        return;
    }
    uint8_t bytes[sizeof(size_t)];
    int n = 0;
    for (size_t v = length; v != 0; v >>= 8)
        bytes[n++] = uint8_t(v);
    out.push_back(uint8_t(0x80 | n));
    while (n > 0)
        out.push_back(bytes[--n]);
}

void putTlv(std::vector<uint8_t>& out, uint8_t tag, const std::vector<uint8_t>& contents) {
    out.push_back(tag);
    putLength(out, contents.size());
    out.insert(out.end(), contents.begin(), contents.end());
}

std::vector<uint8_t> integer(int32_t value) {
    // Two's complement, big-endian, without redundant leading bytes.
    std::vector<uint8_t> bytes;
    auto v = uint32_t(value);
    for (int i = 3; i >= 0; --i)
        bytes.push_back(uint8_t(v >> (8 * i)));
    while (bytes.size() > 1 && ((bytes[0] == 0 && (bytes[1] & 0x80) == 0) ||
                                (bytes[0] == 0xFF && (bytes[1] & 0x80) != 0)))
        bytes.erase(bytes.begin());
    return bytes;
}

bool objectId(const std::string& text, std::vector<uint8_t>& out) {
    std::vector<uint32_t> arcs;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        uint32_t arc = 0;
        auto [next, error] = std::from_chars(p, end, arc);
        if (error != std::errc() || (next < end && *next != '.'))
            return false;
        arcs.push_back(arc);
        p = next < end ? next + 1 : next;
        if (next < end && p == end)
            return false; // a trailing dot
    }
    if (arcs.size() < 2 || arcs[0] > 2 || (arcs[0] < 2 && arcs[1] > 39))
        return false;
    arcs[1] += arcs[0] * 40;
    for (size_t i = 1; i < arcs.size(); ++i) {
        uint8_t groups[5];
        int n = 0;
        uint32_t v = arcs[i];
        do {
            groups[n++] = uint8_t(v & 0x7F);
            v >>= 7;
        } while (v != 0);
        while (n > 1)
            out.push_back(uint8_t(0x80 | groups[--n]));
        out.push_back(groups[0]);
    }
    return true;
}

// A bounded reader of tag-length-value items.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;

    bool item(uint8_t* tag, Reader* contents) {
        if (end - p < 2)
            return false;
        *tag = *p++;
        size_t length = *p++;
        if (length & 0x80) {
            const size_t n = length & 0x7F;
            if (n == 0 || n > 4 || size_t(end - p) < n)
                return false;
            length = 0;
            for (size_t i = 0; i < n; ++i)
                length = (length << 8) | *p++;
        }
        if (size_t(end - p) < length)
            return false;
        *contents = Reader{p, p + length};
        p += length;
        return true;
    }

    bool expect(uint8_t wanted, Reader* contents) {
        uint8_t tag = 0;
        return item(&tag, contents) && tag == wanted;
    }

    bool integer(int32_t* value) {
        Reader c{};
        if (!expect(kInteger, &c) || c.p == c.end || c.end - c.p > 4)
            return false;
        int32_t v = (*c.p & 0x80) ? -1 : 0;
        for (; c.p < c.end; ++c.p)
            v = int32_t((uint32_t(v) << 8) | *c.p);
        *value = v;
        return true;
    }

    bool atEnd() const { return p == end; }
};

bool oidText(Reader c, std::string* text) {
    if (c.p == c.end)
        return false;
    std::string out;
    uint64_t arc = 0;
    bool first = true;
    for (; c.p < c.end; ++c.p) {
        arc = (arc << 7) | (*c.p & 0x7F);
        if (arc > 0xFFFFFFFFull)
            return false;
        if (*c.p & 0x80)
            continue;
        if (first) {
            const uint64_t top = arc < 80 ? arc / 40 : 2;
            out = std::to_string(top);
            out += '.';
            out += std::to_string(arc - top * 40);
            first = false;
        } else {
            out += '.';
            out += std::to_string(arc);
        }
        arc = 0;
    }
    if (c.end[-1] & 0x80)
        return false; // cut inside an arc
    *text = std::move(out);
    return true;
}

} // namespace

std::optional<std::string> Message::text(const std::string& oid) const {
    for (const VarBind& binding : bindings)
        if (binding.oid == oid)
            return binding.type == kOctetString ? std::optional(binding.value) : std::nullopt;
    return std::nullopt;
}

std::vector<uint8_t> encodeGet(int version, const std::string& community, int32_t requestId,
                               const std::vector<std::string>& oids) {
    std::vector<uint8_t> list;
    for (const std::string& text : oids) {
        std::vector<uint8_t> id;
        if (!objectId(text, id))
            return {};
        std::vector<uint8_t> binding;
        putTlv(binding, kObjectId, id);
        putTlv(binding, kNull, {});
        putTlv(list, kSequence, binding);
    }
    std::vector<uint8_t> pdu;
    putTlv(pdu, kInteger, integer(requestId));
    putTlv(pdu, kInteger, integer(0));
    putTlv(pdu, kInteger, integer(0));
    putTlv(pdu, kSequence, list);
    std::vector<uint8_t> message;
    putTlv(message, kInteger, integer(version));
    putTlv(message, kOctetString, std::vector<uint8_t>(community.begin(), community.end()));
    putTlv(message, kGetRequest, pdu);
    std::vector<uint8_t> out;
    putTlv(out, kSequence, message);
    return out;
}

std::optional<Message> decode(const uint8_t* data, size_t size) {
    if (data == nullptr)
        return std::nullopt;
    Reader whole{data, data + size};
    Reader message{}, community{}, pdu{}, list{};
    Message m;
    uint8_t pduType = 0;
    if (!whole.expect(kSequence, &message) || !message.integer(&m.version) ||
        (m.version != kVersion1 && m.version != kVersion2c) ||
        !message.expect(kOctetString, &community) || !message.item(&pduType, &pdu) ||
        !message.atEnd())
        return std::nullopt;
    if (pduType < 0xA0 || pduType > 0xA3)
        return std::nullopt;
    m.pduType = pduType;
    m.community.assign(community.p, community.end);
    if (!pdu.integer(&m.requestId) || !pdu.integer(&m.errorStatus) || !pdu.integer(&m.errorIndex) ||
        !pdu.expect(kSequence, &list) || !pdu.atEnd())
        return std::nullopt;
    while (!list.atEnd()) {
        Reader binding{}, id{}, value{};
        VarBind b;
        if (!list.expect(kSequence, &binding) || !binding.expect(kObjectId, &id) ||
            !oidText(id, &b.oid) || !binding.item(&b.type, &value) || !binding.atEnd())
            return std::nullopt;
        b.value.assign(value.p, value.end);
        m.bindings.push_back(std::move(b));
    }
    return m;
}

} // namespace qzwidsd::snmp
