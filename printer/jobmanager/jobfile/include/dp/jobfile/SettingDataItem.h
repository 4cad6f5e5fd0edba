// The key/value tree through which the print job manager reads and writes
// XML: one item per element, its key the element name (with the prefix as
// written, "ravo:status"), its parameters the attributes, its children the
// child elements in document order and its value the element's text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dp {

class SettingDataItem {
public:
    // An empty item: no key, no value, no parameters, no children.
    SettingDataItem() = default;
    explicit SettingDataItem(std::string key);
    SettingDataItem(std::string key, std::string value);

    const std::string& getKey() const { return key_; }
    const std::string& getValue() const { return value_; }
    const std::vector<SettingDataItem>& getItems() const { return items_; }
    void setKey(const std::string& key) { key_ = key; }
    void setValue(const std::string& value) { value_ = value; }

    // Inserts an attribute; a name already present keeps its old value.
    void addParam(const std::string& name, const std::string& value);
    // A copy of the attributes, ordered by name.
    std::map<std::string, std::string> params() const { return params_; }

    // Appends a copy of the item.
    void addItem(const SettingDataItem& item);
    // Appends a new child with the key (and the value).
    void addItem(const std::string& key);
    void addItem(const std::string& key, const std::string& value);

    // Every item of the subtree with the key, this item included, depth first
    // in document order (this item first, then each child's subtree in turn).
    std::vector<SettingDataItem> itemsForKey(const std::string& key) const;
    // A copy of the only such item; an empty item when there is none or more than one.
    SettingDataItem itemForKey(const std::string& key) const;
    std::vector<std::string> valuesForKey(const std::string& key) const;
    // The value of the only such item; "" when there is none or more than one.
    std::string valueForKey(const std::string& key) const;

    // Parses the document (white space kept, no network, no DTD, no entity
    // expansion) and replaces this item by its root element; false, with
    // this item unchanged, when it does not parse.
    bool loadFromXml(const std::vector<std::uint8_t>& bytes);
    bool loadFromXml(const std::string& path);
    // Writes this item as the root of an indented UTF-8 standalone XML 1.0
    // document, replacing the file atomically. False when writing fails, and
    // when a key is not an XML name or a text or attribute holds what XML
    // cannot carry (invalid UTF-8, control characters): the old file stays.
    bool saveForXml(const std::string& path) const;
    // Whether the bytes parse as a complete XML document.
    static bool isXml(const std::vector<std::uint8_t>& bytes);

private:
    void collect(const std::string& key, std::vector<const SettingDataItem*>& found) const;

    std::string key_;
    std::string value_;
    std::map<std::string, std::string> params_;
    std::vector<SettingDataItem> items_;
};

} // namespace dp
