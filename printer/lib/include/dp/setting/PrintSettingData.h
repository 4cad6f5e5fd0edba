// The family every print setting belongs to: a status and a current value,
// then, level by level, the allowed values, a default and display names, or
// a capability table. One rule accepts a value (canSetCurrentValue: status
// Available and the value allowed) and one decides whether a value chosen
// under earlier settings may be kept (isEnableInherit).
//
// Readers hand out copies; copies of a setting share the printer
// `PrinterSpec` and duplicate everything else. Each setting class defines
// its copies, moves and destructor in its own source file, where its table
// of virtual functions and those of these bases are then made, not in every
// user that copies a setting.
#pragma once

#include "dp/PrintSettingStatus.h"
#include "dp/StringSetableValue.h"
#include "dp/geometry/Range.h"
#include "dp/geometry/Size.h"
#include "dp/geometry/SizeRange.h"
#include "dp/setting/PrintSettingUtility.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// In a setting class: its copies, moves and destructor, defined by
// DP_SETTING_DEFINE_COPIES(Self) in the class's source file.
#define DP_SETTING_COPIES(Self)                                                                    \
    Self(const Self&);                                                                             \
    Self(Self&&);                                                                                  \
    Self& operator=(const Self&);                                                                  \
    Self& operator=(Self&&);                                                                       \
    ~Self() override;

// In the setting class's source file: the members DP_SETTING_COPIES declared,
// as the compiler would write them.
#define DP_SETTING_DEFINE_COPIES(Self)                                                             \
    Self::Self(const Self&) = default;                                                             \
    Self::Self(Self&&) = default;                                                                  \
    Self& Self::operator=(const Self&) = default;                                                  \
    Self& Self::operator=(Self&&) = default;                                                       \
    Self::~Self() = default;

namespace dp::print {

class PrinterSpec;

// Whether a value belongs to an allowed-value description.
namespace membership {

template <typename T> bool contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

inline bool contains(const std::deque<bool>& values, bool value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

template <typename T> bool contains(const geometry::Range<T>& range, const T& value) {
    return range.min <= value && value <= range.max;
}

inline bool contains(const geometry::SizeRange& range, const geometry::Size<unsigned int>& value) {
    return PrintSettingUtility::IsInValues(value, range);
}

// Counted in UTF-8 bytes; the empty string always fits.
inline bool contains(const StringSetableValue& limit, const std::string& value) {
    return value.empty() || PrintSettingUtility::IsInValues(value, limit);
}

} // namespace membership

template <typename T> class PrintSettingData {
public:
    using ValueType = T;

    explicit PrintSettingData(std::shared_ptr<PrinterSpec> printerSpec)
        : printerSpec_(std::move(printerSpec)) {}
    PrintSettingData(const PrintSettingData&) = default;
    PrintSettingData& operator=(const PrintSettingData&) = default;
    virtual ~PrintSettingData() = default;

    PrintSettingStatus status() const { return status_; }
    void setStatus(const PrintSettingStatus& status) { status_ = status; }

    virtual T currentValue() const { return currentValue_; }
    // Stores the value when the most derived canSetCurrentValue accepts it;
    // a refused value changes nothing.
    virtual bool setCurrentValue(const T& value) {
        if (!canSetCurrentValue(value)) {
            return false;
        }
        currentValue_ = value;
        return true;
    }
    virtual bool canSetCurrentValue(const T& /*value*/) const {
        return status_ == PrintSettingStatus::Available;
    }

    // Stores both, unchecked (an unavailable setting holds a placeholder).
    void updateValues(const PrintSettingStatus& status, const T& value) {
        status_ = status;
        currentValue_ = value;
    }

    // Both statuses Available and the earlier value still allowed.
    template <typename V, typename C>
    bool isEnableInherit(const PrintSettingStatus& previousStatus,
                         const PrintSettingStatus& newStatus, const V& previousValue,
                         const C& values) {
        return previousStatus == PrintSettingStatus::Available &&
               newStatus == PrintSettingStatus::Available &&
               membership::contains(values, previousValue);
    }

    const std::shared_ptr<PrinterSpec>& printerSpec() const { return printerSpec_; }

protected:
    PrintSettingStatus status_ = PrintSettingStatus::Unavailable;
    T currentValue_{};
    std::shared_ptr<PrinterSpec> printerSpec_;
};

template <typename T, typename C> class PrintSettingDataValues : public PrintSettingData<T> {
public:
    using PrintSettingData<T>::PrintSettingData;
    using PrintSettingData<T>::updateValues;

    C values() const { return values_; }

    bool canSetCurrentValue(const T& value) const override {
        return PrintSettingData<T>::canSetCurrentValue(value) &&
               membership::contains(values_, value);
    }

    void updateValues(const PrintSettingStatus& status, const T& value, const C& values) {
        PrintSettingData<T>::updateValues(status, value);
        values_ = values;
    }

protected:
    C values_{};
};

template <typename T, typename C>
class PrintSettingDataValuesDefault : public PrintSettingDataValues<T, C> {
public:
    using PrintSettingDataValues<T, C>::PrintSettingDataValues;
    using PrintSettingDataValues<T, C>::updateValues;

    T defaultValue() const { return defaultValue_; }
    void setDefaultValue(const T& value) { defaultValue_ = value; }

    void updateValues(const PrintSettingStatus& status, const T& value, const C& values,
                      const T& defaultValue) {
        PrintSettingDataValues<T, C>::updateValues(status, value, values);
        defaultValue_ = defaultValue;
    }

protected:
    T defaultValue_{};
};

template <typename T, typename C>
class PrintSettingDataValuesDefaultNames : public PrintSettingDataValuesDefault<T, C> {
public:
    using Names = std::map<T, std::string>;
    using PrintSettingDataValuesDefault<T, C>::PrintSettingDataValuesDefault;
    using PrintSettingDataValuesDefault<T, C>::updateValues;

    Names names() const { return names_; }

    void updateValues(const PrintSettingStatus& status, const T& value, const C& values,
                      const T& defaultValue, const Names& names) {
        PrintSettingDataValuesDefault<T, C>::updateValues(status, value, values, defaultValue);
        names_ = names;
    }

protected:
    Names names_;
};

template <typename T, typename C> class PrintSettingDataCapabilities : public PrintSettingData<T> {
public:
    using PrintSettingData<T>::PrintSettingData;
    using PrintSettingData<T>::updateValues;

    C capabilities() const { return capabilities_; }

    void updateValues(const PrintSettingStatus& status, const T& value, const C& capabilities) {
        PrintSettingData<T>::updateValues(status, value);
        capabilities_ = capabilities;
    }

protected:
    C capabilities_{};
};

} // namespace dp::print
