// Preferences: the registry of stores and each store's values and file.
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesSaving.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/StringUtil.h"
#include "qmk/common/XmlDocument.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qmk::common {

namespace {

// State shared by all stores. The maps keyed by address hold plain pointers to the entries of
// stores, so they must be emptied whenever those entries are destroyed.
struct Registry {
    std::string folderPath;
    std::string standardName;
    // Owns the stores. Each sits behind its own pointer, so the addresses given out by
    // registerAndLoad and getData stay valid while the map grows.
    std::unordered_map<std::string, std::unique_ptr<Preferences>> stores;
    // Why a store's last save failed.
    std::unordered_map<const Preferences*, std::string> saveErrors;
    // The stores whose file could not be read, until it is kept aside.
    std::unordered_map<const Preferences*, std::string> unreadable;
    // Those the user has not been told about.
    std::vector<UnreadablePreferences> notTold;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

template <typename T> T toNumber(const std::string& text) {
    // Starts at zero, and the parser's success flag is not looked at: a text it leaves unconverted
    // reads as 0.
    T value{};
    qmk::model::StringUtil::tryStringToNumber(text, value);
    return value;
}

// Moves the item at the path out of the way of the save, as the other stores
// keep a file they cannot read: renamed to "<file>.unreadable-<UTC time>"
// ("YYYYMMDDTHHMMSSZ", then "-1", "-2"... when taken), never replacing
// anything; a link is moved, not its target. The new path; empty when the
// rename failed.
std::string keepAside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path + ".unreadable-" + stamp;
    // Attempt 0 tries the plain stamped name, attempt 1 adds "-1", and so on up to "-999".
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // With RENAME_NOREPLACE the check for an existing target and the rename are one step in
        // the kernel, so a file that appears in between is not overwritten.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        // Only a taken name is worth another try. For other errors errno is left for save(), which
        // puts it in its message.
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

} // namespace

// ---- registry ---------------------------------------------------------------

void Preferences::initialize(const std::string& folderPath, const std::string& standardName) {
    // Has to run before stores are registered: loading builds the file path from this folder, and
    // the standard store is found by this name.
    registry().folderPath = folderPath;
    registry().standardName = standardName;
}

bool Preferences::isInitialized() {
    return !registry().folderPath.empty();
}

Preferences* Preferences::registerAndLoad(const std::string& name, const KeyValues& defaults) {
    auto& stores = registry().stores;
    // The name is the key here and also the file name, so two stores with one name would write
    // over each other's file.
    if (stores.count(name) != 0) {
        throw std::invalid_argument("Duplicated name.");
    }
    auto store = std::make_unique<Preferences>(name, defaults);
    Preferences* result = store.get();
    stores.emplace(name, std::move(store));
    result->load();
    // load() fills the values through setValue, which marks the store as modified. Clearing the
    // mark makes a freshly loaded store count as saved, so an unreadable file stays where it is
    // until a value really changes.
    result->setModified(false);
    return result;
}

Preferences* Preferences::registerAndLoadStandard(const KeyValues& defaults) {
    return registerAndLoad(registry().standardName, defaults);
}

Preferences* Preferences::getData(const std::string& name) {
    // at() throws std::out_of_range for a name that was not registered.
    return registry().stores.at(name).get();
}

Preferences* Preferences::getStandard() {
    return getData(registry().standardName);
}

void Preferences::saveAll() {
    saveAllPreferences();
}

std::vector<UnreadablePreferences> takeUnreadablePreferences() {
    std::vector<UnreadablePreferences> told;
    // The swap empties the list, so a second call does not report the same files again. The
    // unreadable map is left alone, because save() still needs it.
    told.swap(registry().notTold);
    return told;
}

PreferencesSaveFailure fileSaveFailure(const std::string& path) {
    // errno is read first, before the path calls below can change it. Callers should clear it
    // before the operation that may fail, or an older error could be reported.
    const std::string reason = errno != 0 ? std::strerror(errno) : "unknown error";
    return {FileSystemUtils::getLastPathComponent(path), path,
            "the file " + path + " could not be written (" + reason + ")"};
}

PreferencesSaveFailure folderSaveFailure(const std::string& path) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "unknown error";
    return {FileSystemUtils::getLastPathComponent(path), path,
            "the folder " + path + " could not be made (" + reason + ")"};
}

std::vector<PreferencesSaveFailure> saveAllPreferences() {
    std::vector<PreferencesSaveFailure> failures;
    for (auto& entry : registry().stores) {
        // One failed store does not stop the others. A store without changes returns true and is
        // not listed.
        if (!entry.second->save()) {
            const auto reason = registry().saveErrors.find(entry.second.get());
            failures.push_back(
                {entry.second->getName(), entry.second->getFilePath(),
                 reason != registry().saveErrors.end() ? reason->second : std::string()});
        }
    }
    return failures;
}

void Preferences::resetRegistryForTesting() {
    // Destroys the stores, so pointers obtained earlier become invalid. The address-keyed maps
    // must go too, since a later store could be given the same address.
    registry().stores.clear();
    registry().saveErrors.clear();
    registry().unreadable.clear();
    registry().notTold.clear();
    registry().folderPath.clear();
    registry().standardName.clear();
}

// ---- one store --------------------------------------------------------------

Preferences::Preferences(const std::string& name, const KeyValues& defaults)
    : name_(name) {
    // A key given twice keeps its first position and its last value: a=1, b=2, a=3 gives the order
    // a, b with a=3.
    for (const auto& [key, value] : defaults) {
        if (defaults_.count(key) == 0) {
            keys_.push_back(key);
        }
        defaults_[key] = value;
    }
    // From here on keys_, defaults_ and values_ hold the same keys. setValue does not add any,
    // which is why makeValues and resetToDefaults can use at() without a check.
    values_ = defaults_;
}

std::string Preferences::getStringValue(const std::string& key, bool fromDefaults) const {
    const auto& map = fromDefaults ? defaults_ : values_;
    auto it = map.find(key);
    // An unknown key gives an empty text, not an error; getBoolValue turns that into false.
    return it != map.end() ? it->second : std::string();
}

bool Preferences::getBoolValue(const std::string& key, bool fromDefaults) const {
    const std::string text = getStringValue(key, fromDefaults);
    // Only the first letter counts: "true" and "T" are true, while "1" and "yes" are false.
    return !text.empty() && (text[0] == 't' || text[0] == 'T');
}

int Preferences::getIntValue(const std::string& key, bool fromDefaults) const {
    return toNumber<int>(getStringValue(key, fromDefaults));
}
int8_t Preferences::getInt8Value(const std::string& key, bool fromDefaults) const {
    return toNumber<int8_t>(getStringValue(key, fromDefaults));
}
uint8_t Preferences::getUint8Value(const std::string& key, bool fromDefaults) const {
    return toNumber<uint8_t>(getStringValue(key, fromDefaults));
}
int16_t Preferences::getInt16Value(const std::string& key, bool fromDefaults) const {
    return toNumber<int16_t>(getStringValue(key, fromDefaults));
}
uint16_t Preferences::getUint16Value(const std::string& key, bool fromDefaults) const {
    return toNumber<uint16_t>(getStringValue(key, fromDefaults));
}
int32_t Preferences::getInt32Value(const std::string& key, bool fromDefaults) const {
    return toNumber<int>(getStringValue(key, fromDefaults));
}
uint32_t Preferences::getUint32Value(const std::string& key, bool fromDefaults) const {
    return toNumber<unsigned int>(getStringValue(key, fromDefaults));
}
int64_t Preferences::getInt64Value(const std::string& key, bool fromDefaults) const {
    return toNumber<long long>(getStringValue(key, fromDefaults));
}
uint64_t Preferences::getUint64Value(const std::string& key, bool fromDefaults) const {
    return toNumber<unsigned long long>(getStringValue(key, fromDefaults));
}
double Preferences::getDoubleValue(const std::string& key, bool fromDefaults) const {
    return toNumber<double>(getStringValue(key, fromDefaults));
}

void Preferences::setValue(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    // Unknown keys are ignored, so an entry in the file that has no default is dropped at the next
    // save. Setting an equal value does not mark the store as modified, which spares a needless
    // write.
    if (it == values_.end() || it->second == value) {
        return;
    }
    it->second = value;
    modified_ = true;
}

// Without this overload a string literal would pick the bool one, as pointer to bool is preferred
// over a conversion to std::string. Null is stored as an empty text.
void Preferences::setValue(const std::string& key, const char* value) {
    setValue(key, std::string(value != nullptr ? value : ""));
}
void Preferences::setValue(const std::string& key, bool value) {
    setValue(key, std::string(value ? "true" : "false"));
}
void Preferences::setValue(const std::string& key, int value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, unsigned int value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, long value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, unsigned long value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, long long value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, unsigned long long value) {
    setValue(key, std::to_string(value));
}
void Preferences::setValue(const std::string& key, double value) {
    // The classic fixed rendering, whatever the process locale.
    char buffer[400];
    // %f keeps six decimals: 0.12345678 is stored as "0.123457" and 0.0000001 as "0.000000". The
    // largest double needs 309 digits before the point, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%f", value);
    std::string text = buffer;
    for (char& c : text) {
        // Under a locale with a decimal comma, 1.5 is printed as "1,500000" and stored as
        // "1.500000".
        if (c == ',') {
            c = '.';
        }
    }
    setValue(key, text);
}

void Preferences::setValues(const KeyValues& values) {
    for (const auto& [key, value] : values) {
        setValue(key, value);
    }
}

Preferences::KeyValues Preferences::makeValues() const {
    KeyValues result;
    result.reserve(keys_.size());
    // Going by keys_ puts the entries in the order of the defaults, which is also their order in
    // the saved file.
    for (const auto& key : keys_) {
        result.emplace_back(key, values_.at(key));
    }
    return result;
}

void Preferences::resetToDefault(const std::string& key) {
    auto it = defaults_.find(key);
    // For an unknown key the empty text has no effect, since setValue ignores that key as well.
    setValue(key, it != defaults_.end() ? it->second : std::string());
}

void Preferences::resetToDefaults() {
    for (const auto& key : keys_) {
        setValue(key, defaults_.at(key));
    }
}

std::string Preferences::getFilePath() const {
    return FileSystemUtils::appendPathComponent(registry().folderPath, name_ + ".xml");
}

void Preferences::load() {
    const std::string path = getFilePath();
    auto document = XmlDocument::create(path);
    auto root = document ? document->getRootElement() : nullptr;
    if (!root) {
        // Something that cannot be read (cut off, empty, a folder): the
        // values stay the defaults, the user is told once, and the first
        // save keeps it aside rather than replace it.
        std::error_code ignored;
        // symlink_status looks at the link itself, so a link with a missing target also counts as
        // something to keep. When nothing is there at all, as before the first save, nothing is
        // recorded.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
            registry().unreadable[this] = path;
            registry().notTold.push_back({name_, path});
        }
        return;
    }
    for (const auto& child : root->getChildren()) {
        if (child->getKind() != XmlKind::Element) {
            continue;
        }
        try {
            setValue(child->getName(), child->getValue());
        } catch (const std::exception&) {
            // An entry that cannot be read keeps its default.
        }
    }
}

bool Preferences::save() {
    // Without changes nothing touches the disk, not even an unreadable file waiting to be kept
    // aside.
    if (!modified_) {
        return true;
    }
    auto root = XmlNode::createElement("Preferences", 0);
    // Writes all values, including those still equal to their defaults.
    for (const auto& [key, value] : makeValues()) {
        root->addChildElement(key, value);
    }
    auto document = XmlNode::createDocument(root, 0);
    // The system's reason, as the failed call left it.
    const auto reason = [] {
        return errno != 0 ? std::string(std::strerror(errno)) : std::string("unknown error");
    };
    // Must come before the write, which would otherwise take the place of the file the user may
    // want to recover.
    if (const auto unreadable = registry().unreadable.find(this);
        unreadable != registry().unreadable.end()) {
        // Cleared before each step, so that reason() cannot report an error left over from earlier
        // work.
        errno = 0;
        if (keepAside(unreadable->second).empty()) {
            registry().saveErrors[this] = "the unreadable file " + unreadable->second +
                                          " could not be kept aside (" + reason() + ")";
            return false;
        }
        // Forgotten as soon as it is moved: if a later step fails, the next save must not try to
        // rename a file that is no longer there.
        registry().unreadable.erase(unreadable);
    }
    errno = 0;
    if (!FileSystemUtils::makeDirectory(registry().folderPath)) {
        registry().saveErrors[this] =
            "the folder " + registry().folderPath + " could not be made (" + reason() + ")";
        return false;
    }
    errno = 0;
    if (!document->saveToFile(getFilePath())) {
        registry().saveErrors[this] =
            "the file " + getFilePath() + " could not be written (" + reason() + ")";
        return false;
    }
    // Reached only when every step worked. The early returns leave modified_ set, so the next save
    // tries again.
    registry().saveErrors.erase(this);
    modified_ = false;
    return true;
}

} // namespace qmk::common
