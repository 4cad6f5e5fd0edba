// Named key/value stores of the user's settings, each saved as one XML file
// "<name>.xml" (root "Preferences", one element per registered key in
// registration order) in the preferences folder. A process-wide registry owns
// every store and names the standard one. Main thread only.
//
// A missing or damaged file is no error: the values keep their registered
// defaults, and the file is only replaced once a value has changed and the
// store is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qmk::common {

class Preferences {
public:
    using KeyValues = std::vector<std::pair<std::string, std::string>>;

    // ---- registry ----
    static void initialize(const std::string& folderPath, const std::string& standardName);
    static bool isInitialized();
    // Throws std::invalid_argument("Duplicated name.") for a name registered
    // already. The store is loaded from its file and starts not modified.
    static Preferences* registerAndLoad(const std::string& name, const KeyValues& defaults);
    static Preferences* registerAndLoadStandard(const KeyValues& defaults);
    // Throws std::out_of_range for a name never registered.
    static Preferences* getData(const std::string& name);
    static Preferences* getStandard();
    static void saveAll();
    // Tests only: forgets every store and the folder.
    static void resetRegistryForTesting();

    // ---- one store ----
    Preferences(const std::string& name, const KeyValues& defaults);

    // Empty for a key never registered.
    std::string getStringValue(const std::string& key, bool fromDefaults = false) const;
    // True when the text starts with t or T.
    bool getBoolValue(const std::string& key, bool fromDefaults = false) const;
    // Numbers: leading blanks and trailing text are accepted; no number or
    // one out of the type's range reads 0.
    int getIntValue(const std::string& key, bool fromDefaults = false) const;
    int8_t getInt8Value(const std::string& key, bool fromDefaults = false) const;
    uint8_t getUint8Value(const std::string& key, bool fromDefaults = false) const;
    int16_t getInt16Value(const std::string& key, bool fromDefaults = false) const;
    uint16_t getUint16Value(const std::string& key, bool fromDefaults = false) const;
    int32_t getInt32Value(const std::string& key, bool fromDefaults = false) const;
    uint32_t getUint32Value(const std::string& key, bool fromDefaults = false) const;
    int64_t getInt64Value(const std::string& key, bool fromDefaults = false) const;
    uint64_t getUint64Value(const std::string& key, bool fromDefaults = false) const;
    double getDoubleValue(const std::string& key, bool fromDefaults = false) const;

    // Only registered keys; an equal value changes nothing.
    void setValue(const std::string& key, const std::string& value);
    void setValue(const std::string& key, const char* value);
    void setValue(const std::string& key, bool value);
    void setValue(const std::string& key, int value);
    void setValue(const std::string& key, unsigned int value);
    void setValue(const std::string& key, long value);
    void setValue(const std::string& key, unsigned long value);
    void setValue(const std::string& key, long long value);
    void setValue(const std::string& key, unsigned long long value);
    // Six decimals: 0.5 is stored as 0.500000.
    void setValue(const std::string& key, double value);

    std::unordered_map<std::string, std::string> getValueMap() const { return values_; }
    void setValues(const KeyValues& values);
    // The current values in registration order.
    KeyValues makeValues() const;
    void resetToDefault(const std::string& key);
    void resetToDefaults();

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    void setFirstBoot() { firstBoot_ = true; }
    bool isFirstBoot() const { return firstBoot_; }
    const std::string& getName() const { return name_; }

    std::string getFilePath() const;
    void load();
    // True without touching the file when nothing changed; false when the
    // folder or the file could not be written (the store stays modified).
    bool save();

private:
    std::string name_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::string> defaults_;
    std::unordered_map<std::string, std::string> values_;
    bool modified_ = false;
    bool firstBoot_ = false;
};

} // namespace qmk::common
