// The item tree itself: building and the depth-first look-ups.
#include "dp/jobfile/SettingDataItem.h"

#include <utility>

namespace dp {

SettingDataItem::SettingDataItem(std::string key)
    : key_(std::move(key)) {}

SettingDataItem::SettingDataItem(std::string key, std::string value)
    : key_(std::move(key))
    , value_(std::move(value)) {}

void SettingDataItem::addParam(const std::string& name, const std::string& value) {
    params_.emplace(name, value);
}

void SettingDataItem::addItem(const SettingDataItem& item) {
    items_.push_back(item);
}

void SettingDataItem::addItem(const std::string& key) {
    items_.emplace_back(key);
}

void SettingDataItem::addItem(const std::string& key, const std::string& value) {
    items_.emplace_back(key, value);
}

void SettingDataItem::collect(const std::string& key,
                              std::vector<const SettingDataItem*>& found) const {
    if (key_ == key) {
        found.push_back(this);
    }
    for (const SettingDataItem& child : items_) {
        child.collect(key, found);
    }
}

std::vector<SettingDataItem> SettingDataItem::itemsForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    std::vector<SettingDataItem> items;
    items.reserve(found.size());
    for (const SettingDataItem* item : found) {
        items.push_back(*item);
    }
    return items;
}

SettingDataItem SettingDataItem::itemForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    return found.size() == 1 ? *found.front() : SettingDataItem();
}

std::vector<std::string> SettingDataItem::valuesForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    std::vector<std::string> values;
    values.reserve(found.size());
    for (const SettingDataItem* item : found) {
        values.push_back(item->value_);
    }
    return values;
}

std::string SettingDataItem::valueForKey(const std::string& key) const {
    std::vector<const SettingDataItem*> found;
    collect(key, found);
    return found.size() == 1 ? found.front()->value_ : std::string();
}

} // namespace dp
