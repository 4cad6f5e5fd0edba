// The name vocabularies of the HMI file: each maps the names of one level
// (colour mode, borderless mode, purpose, quality, resolution, clear coat)
// to 16-bit bit values.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace media {

inline constexpr uint16_t kHmiAll = 0xFFFF;

class CHmiParam {
public:
    virtual ~CHmiParam() = default;
    // ORs the values of the comma-separated pieces (exact, case-sensitive,
    // untrimmed); unknown pieces are skipped. count, when asked, gets the
    // number of pieces found. Always true.
    bool ConvertStringToInt(const std::string& text, uint16_t* bits,
                            uint32_t* count = nullptr) const;
    // 0xFFFF is "all"; otherwise every name but "all" that shares a bit,
    // comma-joined in map order. Always true.
    bool ConvertIntToString(uint16_t bits, std::string* text) const;
    // The same as values, for fields of packed records.
    uint16_t Bits(const std::string& text) const;
    uint32_t Count(const std::string& text) const;

protected:
    std::map<std::string, uint16_t> m_map;
};

class CPrintColorModeParam : public CHmiParam {
public:
    CPrintColorModeParam();
};

class CBorderlessPrintParam : public CHmiParam {
public:
    CBorderlessPrintParam();
};

class CPrintPurposeParam : public CHmiParam {
public:
    CPrintPurposeParam();
};

class CPrintQualityParam : public CHmiParam {
public:
    CPrintQualityParam();
};

class CResolutionParam : public CHmiParam {
public:
    CResolutionParam();
};

class CClearCoat : public CHmiParam {
public:
    CClearCoat();
};

} // namespace media
