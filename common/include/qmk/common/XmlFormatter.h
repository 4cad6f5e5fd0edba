// One schema function per record type serves both directions of a data file:
//
//   void schema(XmlFormatter& f, Record& r, const std::string& name) {
//       f.beginNest(name);
//       f.perform(r.title, "Title", XmlOptionCData);
//       f.perform(r.id, "&id");
//       f.performArray(r.items, "Item", itemSchema);
//       f.endNest();
//   }
//
// A read formatter fills the record from a document; a write formatter builds
// a new document from it.
#pragma once

#include "qmk/common/XmlParformer.h"

#include <memory>
#include <type_traits>

namespace qmk::common {

class XmlFormatter {
public:
    explicit XmlFormatter(std::unique_ptr<XmlParformer> backEnd);
    XmlFormatter(XmlFormatter&&) noexcept = default;
    XmlFormatter& operator=(XmlFormatter&&) noexcept = default;

    static XmlFormatter getReadFormatter(std::shared_ptr<XmlDocument> document);
    static XmlFormatter getWriteFormatter();

    bool isReader() const { return backEnd_->isReader(); }
    void beginNest(const std::string& name) { backEnd_->beginNest(name); }
    void endNest() { backEnd_->endNest(); }
    void perform(bool& value, const std::string& name) { backEnd_->perform(value, name); }
    void perform(int32_t& value, const std::string& name) { backEnd_->perform(value, name); }
    void perform(uint32_t& value, const std::string& name) { backEnd_->perform(value, name); }
    void perform(std::string& value, const std::string& name) { backEnd_->perform(value, name, 0); }
    void perform(std::string& value, const std::string& name, XmlOptions options) {
        backEnd_->perform(value, name, options);
    }
    std::shared_ptr<XmlDocument> getDocument() const { return backEnd_->getDocument(); }
    bool hasElement(const std::string& name) const {
        return backEnd_->findElement(name) != nullptr;
    }

    // Enumerations and other integer types. 64-bit values are written in full
    // (a time stamp after 2038 comes back unchanged); narrower types travel as
    // a 32-bit int.
    template <typename T>
    requires(std::is_enum_v<T> || std::is_integral_v<T>) void perform(T& value,
                                                                      const std::string& name) {
        if constexpr (sizeof(T) > sizeof(int32_t)) {
            perform64(value, name);
        } else {
            int32_t number = 0;
            if (isReader()) {
                backEnd_->perform(number, name);
                value = static_cast<T>(number);
            } else {
                number = static_cast<int32_t>(value);
                backEnd_->perform(number, name);
            }
        }
    }

    // Each record becomes one element of that name, in vector order; reading
    // first empties the vector, then reads every element of that name under
    // the current element, in document order.
    template <typename Record, typename Function>
    void performArray(std::vector<Record>& records, const std::string& name, Function function) {
        if (isReader()) {
            records.clear();
            for (const auto& element : backEnd_->findElements(name)) {
                backEnd_->setCurrentElement(element.get());
                Record record{};
                function(*this, record, name);
                records.push_back(std::move(record));
            }
        } else {
            for (auto& record : records) {
                function(*this, record, name);
            }
        }
    }

private:
    template <typename T> void perform64(T& value, const std::string& name) {
        std::string text;
        if (isReader()) {
            backEnd_->perform(text, name, 0);
            if constexpr (std::is_enum_v<T>) {
                value = static_cast<T>(parseInt64(text));
            } else if constexpr (std::is_signed_v<T>) {
                value = static_cast<T>(parseInt64(text));
            } else {
                value = static_cast<T>(parseUint64(text));
            }
        } else {
            if constexpr (std::is_enum_v<T>) {
                text = std::to_string(static_cast<std::underlying_type_t<T>>(value));
            } else {
                text = std::to_string(value);
            }
            backEnd_->perform(text, name, 0);
        }
    }
    // Standard decimal conversions; no digits throws std::invalid_argument,
    // out of range std::out_of_range.
    static long long parseInt64(const std::string& text);
    static unsigned long long parseUint64(const std::string& text);

    std::unique_ptr<XmlParformer> backEnd_;
};

} // namespace qmk::common
