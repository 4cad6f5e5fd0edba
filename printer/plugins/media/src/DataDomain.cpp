/*
 * Keeps a private copy of a binary block and lets callers read and change its fields by name. A
 * by-name call finds the item in the group, and the item checks its own type and size before
 * copying bytes to or from the block. Items hold bare pointers into that block, so allocate and
 * dispose drop them along with it, and Attach has to run again before a name resolves. The two
 * derived classes build on this: one follows a size item to the payload stored behind it, the
 * other finds its layout step by step from sizes stored in the block.
 */
#include "DataDomain.h"

#include "dp/plugin/shared/Logging.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace media {

namespace {

constexpr char kDataDomainUnit[] = "CDataDomain";

// Gives 0 for an element type without a fixed integer width; the integer accessors take that as a
// refusal.
uint64_t widthOf(ElementType type) {
    switch (type) {
    case ELEMENT_TYPE_CHAR:
        return 1;
    case ELEMENT_TYPE_SHORT:
        return 2;
    case ELEMENT_TYPE_LONG:
        return 4;
    case ELEMENT_TYPE_LONG_LONG:
        return 8;
    default:
        return 0;
    }
}

} // namespace

// ---------------------------------------------------------------- item

bool CDataItem::GetIntegerValue(INTEGER& value) const {
    // The element type, not the item size, decides how many bytes move. An 8-byte item of
    // ELEMENT_TYPE_SHORT yields its first 2 bytes, while a 2-byte item of ELEMENT_TYPE_LONG is
    // refused because 4 > 2.
    const uint64_t width = widthOf(m_template.elementType);
    if (m_template.type != DATA_ITEM_INTEGER || width == 0 || width > m_template.size ||
        m_data == nullptr)
        return false;
    // Bytes of value above width keep what they held before, so a caller that reads a wider member
    // has to clear it first.
    std::memcpy(&value, m_data, width);
    return true;
}

bool CDataItem::SetIntegerValue(const INTEGER& value) {
    const uint64_t width = widthOf(m_template.elementType);
    if (m_template.type != DATA_ITEM_INTEGER || width == 0 || width > m_template.size ||
        m_data == nullptr)
        return false;
    // Item bytes beyond the element width stay unchanged.
    std::memcpy(m_data, &value, width);
    return true;
}

bool CDataItem::GetStringValue(std::string& value) const {
    if (m_template.type != DATA_ITEM_STRING)
        return false;
    // An item of size 0 has no bytes to read. It counts as an empty text when its encoding is
    // utf-16, in any letter case, and as a failure otherwise.
    if (m_template.size == 0) {
        if (::strcasecmp(m_template.encoding.c_str(), "utf-16") != 0)
            return false;
        value.clear();
        return true;
    }
    if (m_data == nullptr)
        return false;
    // The text ends at the first zero byte. A field filled to its last byte has no terminator, so
    // the search stops at the item size and the whole field is taken.
    const auto* end = static_cast<const unsigned char*>(std::memchr(m_data, 0, m_template.size));
    value.assign(reinterpret_cast<const char*>(m_data),
                 end != nullptr ? static_cast<size_t>(end - m_data) : m_template.size);
    return true;
}

bool CDataItem::SetStringValue(const std::string& value, uint64_t* required) {
    if (m_template.type != DATA_ITEM_STRING)
        return false;
    // The terminator must fit too: a 5-character text needs an item of at least 6 bytes, and 6 is
    // what *required receives. On this refusal the old text stays in place.
    if (value.size() + 1 > m_template.size || m_data == nullptr) {
        if (required != nullptr)
            *required = value.size() + 1;
        return false;
    }
    // Clearing the whole item first supplies the terminator and removes the tail of a longer
    // earlier text.
    std::memset(m_data, 0, m_template.size);
    std::memcpy(m_data, value.data(), value.size());
    return true;
}

// Copies the item whole or not at all, whatever its type; capacity must cover the full item size.
// An empty item succeeds without copying, though destination must still be non-null.
bool CDataItem::GetBinaryValue(void* destination, uint64_t capacity) const {
    if (destination == nullptr || capacity < m_template.size ||
        (m_data == nullptr && m_template.size > 0))
        return false;
    if (m_template.size > 0)
        std::memcpy(destination, m_data, m_template.size);
    return true;
}

bool CDataItem::SetBinaryValue(const void* source, uint64_t length) {
    if (source == nullptr || length == 0 || length > m_template.size || m_data == nullptr)
        return false;
    // A source shorter than the item leaves zeros behind it, not remains of the old value: 3 bytes
    // written to an 8-byte item are followed by 5 zeros.
    std::memset(m_data, 0, m_template.size);
    std::memcpy(m_data, source, length);
    return true;
}

// ---------------------------------------------------------------- group

CDataItem* CDataGroup::GetItemById(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (CDataItem& item : m_items)
        if (::strcasecmp(item.GetId().c_str(), name) == 0)
            return &item;
    return nullptr;
}

const CDataItem* CDataGroup::GetItemById(const char* name) const {
    // The cast is sound because the non-const lookup changes nothing; it keeps the matching rule
    // in one place.
    return const_cast<CDataGroup*>(this)->GetItemById(name);
}

// ---------------------------------------------------------------- domain

CDataDomain::~CDataDomain() {
    std::free(m_pData);
}

CDataDomain::CDataDomain(const CDataDomain& other) {
    // During construction the virtual call resolves to CDataDomain's own copier, even when a
    // derived object is being built. m_pData is still null here, so allocate has no old block to
    // free.
    copier(other);
}

CDataDomain& CDataDomain::operator=(const CDataDomain& other) {
    if (this != &other)
        copier(other);
    return *this;
}

void CDataDomain::copier(const CDataDomain& other) {
    // The items themselves cannot be copied, since their pointers lead into the other domain's
    // block. Their templates are gathered instead and laid over the new copy.
    std::vector<tagItemTemplate> templates;
    for (const CDataItem& item : other.m_group.Items())
        templates.push_back(item.Template());
    if (!allocate(other.m_pData, other.m_size))
        return;
    if (!templates.empty())
        Attach(templates);
}

bool CDataDomain::compare(const CDataDomain& other) const {
    // Equality is about the block's bytes alone; two domains with different items over equal bytes
    // compare equal. The size test comes first so that memcmp stays within both blocks and gets no
    // null pointer.
    return m_size == other.m_size &&
           (m_size == 0 || std::memcmp(m_pData, other.m_pData, m_size) == 0);
}

bool CDataDomain::write(void* destination, uint64_t capacity) const {
    if (m_size == 0)
        return true;
    if (destination == nullptr || capacity < m_size)
        return false;
    std::memcpy(destination, m_pData, m_size);
    return true;
}

bool CDataDomain::allocate(const void* block, uint64_t length) {
    // The items go before the block they point into is replaced. If memory then runs out, the old
    // block and its size remain, but without items.
    m_group.Items().clear();
    unsigned char* fresh = nullptr;
    if (length > 0) {
        fresh = static_cast<unsigned char*>(std::calloc(length, 1));
        if (fresh == nullptr)
            return false;
        if (block != nullptr)
            std::memcpy(fresh, block, length);
    }
    // The old block is freed after the copy above, so block may point into the current data. A
    // length of 0 ends here with a null block and counts as success.
    std::free(m_pData);
    m_pData = fresh;
    m_size = length;
    return true;
}

void CDataDomain::dispose() {
    m_group.Items().clear();
    std::free(m_pData);
    m_pData = nullptr;
    m_size = 0;
}

bool CDataDomain::Attach(const std::vector<tagItemTemplate>& templates) {
    m_group.Items().clear();
    if (m_pData == nullptr || templates.empty())
        return false;
    uint64_t total = 0;
    for (const tagItemTemplate& itemTemplate : templates) {
        // total stays at or below m_size, so the subtraction cannot wrap, whereas adding a huge
        // item size could. With a 10-byte block and sizes 4 and 8, the second item fails because 8
        // > 6.
        if (itemTemplate.size > m_size - total) {
            logging(kDataDomainUnit, __LINE__, kLogError, 0,
                    "the items do not fit the block. id[%s], size[%llu], m_size[%llu]",
                    itemTemplate.id.c_str(), static_cast<unsigned long long>(itemTemplate.size),
                    static_cast<unsigned long long>(m_size));
            return false;
        }
        total += itemTemplate.size;
    }
    // Items are built in a second pass, once all sizes are known to fit, so a refused list leaves
    // none behind.
    std::vector<CDataItem> items;
    items.reserve(templates.size());
    uint64_t at = 0;
    for (const tagItemTemplate& itemTemplate : templates) {
        // The position is the running sum of the sizes; the template's own offset field is not
        // consulted. Code that uses GetOffset therefore relies on templates whose offsets match
        // this back-to-back order.
        items.emplace_back(itemTemplate, m_pData + at);
        at += itemTemplate.size;
    }
    m_group.Items() = std::move(items);
    return true;
}

bool CDataDomain::Read(const void* block, uint64_t length,
                       const std::vector<tagItemTemplate>& templates) {
    if (block == nullptr || length == 0 || templates.empty())
        return false;
    // When the templates do not fit, the copied block stays loaded but has no items.
    return allocate(block, length) && Attach(templates);
}

// This and the other by-name accessors return false both for an unknown name and for an item that
// refuses the access.
bool CDataDomain::GetIntegerValue(const char* name, INTEGER& value) const {
    const CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->GetIntegerValue(value);
}

bool CDataDomain::SetIntegerValue(const char* name, INTEGER value) {
    CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->SetIntegerValue(value);
}

bool CDataDomain::GetStringValue(const char* name, std::string& value) const {
    const CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->GetStringValue(value);
}

bool CDataDomain::SetStringValue(const char* name, const std::string& value, uint64_t* required) {
    CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->SetStringValue(value, required);
}

bool CDataDomain::GetBinaryValue(const char* name, void* destination, uint64_t capacity) const {
    const CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->GetBinaryValue(destination, capacity);
}

bool CDataDomain::SetBinaryValue(const char* name, const void* source, uint64_t length) {
    CDataItem* item = m_group.GetItemById(name);
    return item != nullptr && item->SetBinaryValue(source, length);
}

// The pointer leads into the domain's block, so writing through it changes the data; it is valid
// until allocate or dispose replaces the block.
unsigned char* CDataDomain::GetItemData(const char* name) const {
    const CDataItem* item = m_group.GetItemById(name);
    return item != nullptr ? item->GetData() : nullptr;
}

bool CDataDomain::GetItemSize(const char* name, uint64_t* size) const {
    const CDataItem* item = m_group.GetItemById(name);
    if (item == nullptr || size == nullptr)
        return false;
    *size = item->GetSize();
    return true;
}

// ---------------------------------------------------------------- MIT

bool CMitData::payload(const char* name, uint64_t* offset, uint64_t* size) const {
    if (m_pData == nullptr) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "m_pData is NULL.");
        return false;
    }
    const CDataItem* item = m_group.GetItemById(name);
    if (item == nullptr) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "CDataGroup::GetItemById() failed. [%s]",
                name);
        return false;
    }
    INTEGER value{};
    // GetIntegerValue fills just the element width, and the full 64 bits are used below, so the
    // upper bytes must be zero beforehand.
    value.u64 = 0;
    if (!item->GetIntegerValue(value)) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0,
                "CDataItem::GetIntegerValue() failed. [%s]", name);
        return false;
    }
    // The payload starts right after the size item. In a 100-byte block, a 4-byte item at offset
    // 20 leaves 76 bytes, so a stored size of 76 passes and 77 is refused.
    const uint64_t start = item->GetOffset();
    const uint64_t itemSize = item->GetSize();
    const uint64_t dataSize = value.u64;
    // offset + item size + payload size, checked against the block without wrap-around.
    if (start > m_size || itemSize > m_size - start || dataSize > m_size - start - itemSize) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0,
                "size of data is invalid. offset[%u], dataSize[%u], m_size[%u]",
                static_cast<unsigned>(start), static_cast<unsigned>(dataSize),
                static_cast<unsigned>(m_size));
        return false;
    }
    *offset = start + itemSize;
    *size = dataSize;
    return true;
}

bool CMitData::GetBinaryItemData(const char* name, void* destination, uint64_t capacity) const {
    if (name == nullptr || destination == nullptr || capacity == 0) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "invalid parameter.");
        return false;
    }
    uint64_t offset = 0;
    uint64_t size = 0;
    if (!payload(name, &offset, &size))
        return false;
    if (size > capacity) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0,
                "srcSize is larger than destSize. srcSize[%u], destSize[%u]",
                static_cast<unsigned>(size), static_cast<unsigned>(capacity));
        return false;
    }
    auto* staging = static_cast<unsigned char*>(std::calloc(capacity, 1));
    if (staging == nullptr) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "calloc() failed.");
        return false;
    }
    if (size > 0)
        std::memcpy(staging, m_pData + offset, size);
    // Copies all of capacity, so the zeros from calloc fill the space after the payload. The
    // destination is first written here; every failure above leaves it as it was.
    std::memcpy(destination, staging, capacity);
    std::free(staging);
    return true;
}

bool CMitData::SetBinaryItemData(const char* name, const void* source, uint64_t length) {
    if (name == nullptr || source == nullptr || length == 0) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "invalid parameter.");
        return false;
    }
    uint64_t offset = 0;
    uint64_t size = 0;
    if (!payload(name, &offset, &size))
        return false;
    // Nothing to store is a success. Returning here also avoids calloc with size 0, which may give
    // null and look like a lack of memory.
    if (size == 0)
        return true;
    auto* staging = static_cast<unsigned char*>(std::calloc(size, 1));
    if (staging == nullptr) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "calloc() failed.");
        return false;
    }
    // The stored size is not changed, so the payload keeps its length. With a stored size of 8, a
    // 5-byte source is followed by 3 zeros and a 12-byte source is cut to its first 8.
    std::memcpy(staging, source, length < size ? length : size);
    std::memcpy(m_pData + offset, staging, size);
    std::free(staging);
    return true;
}

bool CMitData::GetMediaNames(const char* prefix,
                             std::vector<std::pair<std::string, std::string>>* names) const {
    if (names == nullptr || prefix == nullptr) {
        logging(kDataDomainUnit, __LINE__, kLogError, 0, "invalid param.");
        return false;
    }
    const size_t length = std::strlen(prefix);
    // Matches are appended to what names already holds. A matching item that cannot be read as
    // text ends the call with false, and the pairs added before it stay in the list.
    for (const CDataItem& item : m_group.Items()) {
        if (::strncasecmp(item.GetId().c_str(), prefix, length) != 0)
            continue;
        std::string value;
        if (!item.GetStringValue(value)) {
            logging(kDataDomainUnit, __LINE__, kLogError, 0, "failed to get media name.");
            return false;
        }
        names->emplace_back(item.GetId(), value);
    }
    return true;
}

// ---------------------------------------------------------------- calibration

const tagItemTemplate CCalibrationTarget::ms_tmplTargetSize{
    "CALIB_TARGET_SIZE", DATA_ITEM_INTEGER, 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_LONG, 0, ""};
// The size 0 is filled in by Read on a local copy. The offset 4 is final, since the 4-byte size
// field precedes this item.
const tagItemTemplate CCalibrationTarget::ms_tmplTargetData{
    "CALIB_TARGET_DATA", DATA_ITEM_INTEGER, 0, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 4, ""};
// Offset 4 holds only for empty target data; Read moves its copy on by the target size.
const tagItemTemplate CCalibrationTarget::ms_tmplInkspcSize{
    "CALIB_INK_SPECTRUM_SIZE", DATA_ITEM_INTEGER, 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_LONG, 4, ""};
const tagItemTemplate CCalibrationTarget::ms_tmplInkspcData{
    "CALIB_INK_SPECTRUM_DATA", DATA_ITEM_INTEGER, 0, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 8, ""};

bool CCalibrationTarget::Read(const void* block, uint64_t length) {
    if (block == nullptr || length == 0)
        return false;
    if (!allocate(block, length))
        return false;
    // Each size is read only from a block that holds it; Attach refuses
    // items that would pass the block's end.
    if (!Attach({ms_tmplTargetSize}))
        return false;
    // The layout is found in stages, because the second size field lies behind data whose length
    // the first one gives. Each Attach drops the earlier items, so each list starts again from the
    // first template.
    INTEGER value{};
    value.u64 = 0;
    if (!GetIntegerValue(ms_tmplTargetSize.id.c_str(), value))
        return false;
    // Held in 64 bits, so that adding 4 or 8 to the largest 32-bit size cannot wrap.
    const uint64_t targetSize = value.u32;

    tagItemTemplate targetData = ms_tmplTargetData;
    targetData.size = targetSize;
    tagItemTemplate inkSize = ms_tmplInkspcSize;
    inkSize.offset = 4 + targetSize;
    if (!Attach({ms_tmplTargetSize, targetData, inkSize}))
        return false;
    value.u64 = 0;
    if (!GetIntegerValue(ms_tmplInkspcSize.id.c_str(), value))
        return false;
    const uint64_t inkSpectrumSize = value.u32;

    tagItemTemplate inkData = ms_tmplInkspcData;
    inkData.size = inkSpectrumSize;
    // For a target size of 16 and an ink spectrum size of 32, the target data starts at 4, the
    // second size field at 20 and the spectrum at 24, so the block needs at least 56 bytes.
    // Further bytes are accepted and belong to no item.
    inkData.offset = 8 + targetSize;
    return Attach({ms_tmplTargetSize, targetData, inkSize, inkData});
}

// Null means that size is null or that no layout is attached. Empty target data gives a non-null
// pointer with *size 0, so callers should go by the size before reading.
const unsigned char* CCalibrationTarget::GetTargetData(uint64_t* size) const {
    if (size == nullptr || !GetItemSize(ms_tmplTargetData.id.c_str(), size))
        return nullptr;
    return GetItemData(ms_tmplTargetData.id.c_str());
}

const unsigned char* CCalibrationTarget::GetInkSpectrumData(uint64_t* size) const {
    if (size == nullptr || !GetItemSize(ms_tmplInkspcData.id.c_str(), size))
        return nullptr;
    return GetItemData(ms_tmplInkspcData.id.c_str());
}

} // namespace media
