// Typed, named items laid over a binary media block that does not describe
// itself: the MIT block (its layout from the MIT map) and the calibration
// target result (a fixed four-item layout). Every item lies inside the
// block; every read and write is checked against the item and the block.
#pragma once

#include "MitMapParser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace media {

// An integer item's value: its bytes copied into the low bytes, host order,
// no sign extension. Zero it before a read.
union INTEGER {
    uint8_t u8;
    uint16_t u16;
    uint32_t u32;
    uint64_t u64;
    int8_t s8;
    int16_t s16;
    int32_t s32;
    int64_t s64;
};

class CDataItem {
public:
    CDataItem(const tagItemTemplate& itemTemplate, unsigned char* data)
        : m_template(itemTemplate)
        , m_data(data) {}
    const tagItemTemplate& Template() const { return m_template; }
    const std::string& GetId() const { return m_template.id; }
    uint64_t GetSize() const { return m_template.size; }
    uint64_t GetOffset() const { return m_template.offset; }
    unsigned char* GetData() const { return m_data; }

    bool GetIntegerValue(INTEGER& value) const;
    bool SetIntegerValue(const INTEGER& value);
    bool GetStringValue(std::string& value) const;
    bool SetStringValue(const std::string& value, uint64_t* required);
    bool GetBinaryValue(void* destination, uint64_t capacity) const;
    bool SetBinaryValue(const void* source, uint64_t length);

private:
    tagItemTemplate m_template;
    unsigned char* m_data; // into the domain's block, not owned
};

class CDataGroup {
public:
    // The first item whose id equals name in any letter case, or null.
    CDataItem* GetItemById(const char* name);
    const CDataItem* GetItemById(const char* name) const;
    std::vector<CDataItem>& Items() { return m_items; }
    const std::vector<CDataItem>& Items() const { return m_items; }

private:
    std::vector<CDataItem> m_items;
};

class CDataDomain {
public:
    CDataDomain() = default;
    virtual ~CDataDomain();
    CDataDomain(const CDataDomain& other);
    CDataDomain& operator=(const CDataDomain& other);
    bool operator==(const CDataDomain& other) const { return compare(other); }
    bool operator!=(const CDataDomain& other) const { return !compare(other); }

    // Copies the block out; true for an empty domain.
    virtual bool write(void* destination, uint64_t capacity) const;
    // Copies the block and lays the templates over it.
    virtual bool Read(const void* block, uint64_t length,
                      const std::vector<tagItemTemplate>& templates);
    virtual bool GetIntegerValue(const char* name, INTEGER& value) const;
    virtual bool SetIntegerValue(const char* name, INTEGER value);
    virtual bool GetStringValue(const char* name, std::string& value) const;
    // False when the text and its NUL do not fit; *required then says how
    // many bytes it needs.
    virtual bool SetStringValue(const char* name, const std::string& value,
                                uint64_t* required = nullptr);
    virtual bool GetBinaryValue(const char* name, void* destination, uint64_t capacity) const;
    virtual bool SetBinaryValue(const char* name, const void* source, uint64_t length);
    // A zero-filled block of length bytes, with block's bytes when given;
    // the items are dropped. False only when memory runs out.
    virtual bool allocate(const void* block, uint64_t length);
    virtual void dispose();
    // Lays the templates back to back over the block. False without a
    // block, without templates, or when they need more than the block
    // holds; no item is laid then.
    virtual bool Attach(const std::vector<tagItemTemplate>& templates);
    virtual void copier(const CDataDomain& other);
    virtual bool compare(const CDataDomain& other) const;

    const unsigned char* GetData() const { return m_pData; }
    uint64_t GetSize() const { return m_size; }
    unsigned char* GetItemData(const char* name) const;
    bool GetItemSize(const char* name, uint64_t* size) const;

protected:
    unsigned char* m_pData = nullptr;
    uint64_t m_size = 0;
    CDataGroup m_group;
};

class CMitData : public CDataDomain {
public:
    CMitData() = default;
    ~CMitData() override = default;
    CMitData(const CMitData&) = default;
    CMitData& operator=(const CMitData&) = default;

    // The payload after an integer item that holds its size N: read into a
    // destination of at least N bytes (the rest zero-filled), or written
    // from the first min(N, length) bytes of the source (the rest of the N
    // bytes zero-filled).
    bool GetBinaryItemData(const char* name, void* destination, uint64_t capacity) const;
    bool SetBinaryItemData(const char* name, const void* source, uint64_t length);
    // (id, text) of every string item whose id starts with prefix (any
    // letter case), in item order.
    bool GetMediaNames(const char* prefix,
                       std::vector<std::pair<std::string, std::string>>* names) const;

private:
    bool payload(const char* name, uint64_t* offset, uint64_t* size) const;
};

class CCalibrationTarget : public CDataDomain {
public:
    CCalibrationTarget() = default;
    ~CCalibrationTarget() override = default;
    CCalibrationTarget(const CCalibrationTarget&) = default;
    CCalibrationTarget& operator=(const CCalibrationTarget&) = default;

    // Lays the four calibration items over a copy of the block; false when
    // the block is shorter than its size fields say.
    bool Read(const void* block, uint64_t length);
    using CDataDomain::Read;
    const unsigned char* GetTargetData(uint64_t* size) const;
    const unsigned char* GetInkSpectrumData(uint64_t* size) const;

    static const tagItemTemplate ms_tmplTargetSize;
    static const tagItemTemplate ms_tmplTargetData;
    static const tagItemTemplate ms_tmplInkspcSize;
    static const tagItemTemplate ms_tmplInkspcData;
};

} // namespace media
