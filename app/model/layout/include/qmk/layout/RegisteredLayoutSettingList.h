// The layouts the user registered. The user-data service keeps their files;
// this holds them for the running application.
#pragma once

#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class IRotate90AngleCalculator;
class LayoutInfo;
class RegisterLayoutItem;
class RegisteredLayoutIDGenerator;

class RegisteredLayoutSettingList {
public:
    using Settings = std::vector<std::shared_ptr<RegisteredLayoutSetting>>;
    using Types = std::vector<std::shared_ptr<LayoutTypeInfo>>;

    RegisteredLayoutSettingList() = default;
    virtual ~RegisteredLayoutSettingList() = default;

    // Loads the registered layouts; the user-data service overrides it.
    virtual void initializeAtStartup() {}

    // What the layout creators read when a registered layout is built. This
    // list holds its layouts in memory and reads no files; the user-data
    // service's list reads the list file and each layout's own file.
    //
    // Reads the list from its file; false on failure.
    virtual bool loadFromFile() { return true; }
    // The registered layouts of the category and borderless state, in order.
    virtual Settings getRegisteredLayoutSettings(TypeID category, bool borderless) const;
    // The folder that holds the layouts' own files.
    virtual std::string folderPath() const { return {}; }
    // Reads one layout's own file from the folder; false on failure.
    virtual bool loadLayoutSettingFromFile(RegisteredLayoutSetting& setting,
                                           const std::string& folder) const;

    const Settings& getSettings() const { return settings_; }
    void setSettings(Settings settings) { settings_ = std::move(settings); }

    // A new user-setting type for every registered layout, in list order.
    Types getRegisteredLayoutTypeInfos() const;
    // Only those of the category and borderless state.
    Types getRegisteredLayoutTypeInfos(TypeID category, bool isBorderless) const;
    // The same filter, keeping the objects of current that carry an identifier.
    Types createFilteredCustomLayoutTypes(TypeID category, bool isBorderless,
                                          const Types& current) const;
    std::shared_ptr<RegisteredLayoutSetting> layoutAtID(const std::string& id) const;
    // False, outputs untouched, when there is no such layout.
    bool getLayoutSetting(const std::string& id, std::string* paperSizeID, bool* isRollFit,
                          TypeID* category) const;
    // Rewrites the list in the order of the items: kept layouts for existing
    // entries, the current layout under a new identifier for a new one.
    // Returns the new identifier, empty when none was registered.
    virtual std::string updateRegisteredLayoutSettings(
        RegisteredLayoutIDGenerator& ids,
        const std::vector<std::shared_ptr<RegisterLayoutItem>>& items, const LayoutInfo& layout,
        TypeID category, const std::string& paperSizeID, bool isBorderless, bool isRollFit,
        const IRotate90AngleCalculator& rotation, const IImageRootAccessor& images);

private:
    Settings settings_;
};

} // namespace qmk::model
