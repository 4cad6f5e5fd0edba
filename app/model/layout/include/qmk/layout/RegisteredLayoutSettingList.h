// The layouts the user registered: the list file "RegisteredLayoutSettings.xml"
// and one file per layout, in the layouts' folder (by default the user data's
// "Layout" folder), read and written through RegisteredLayoutFileParser. The
// list is read at start-up; a layout's pages when first needed.
#pragma once

#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include <memory>
#include <string>
#include <utility>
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

    static constexpr const char* kListFileName = "RegisteredLayoutSettings.xml";

    // In UserDataPath::getRegisteredLayoutDirPath.
    RegisteredLayoutSettingList();
    explicit RegisteredLayoutSettingList(std::string folder)
        : folder_(std::move(folder)) {}
    virtual ~RegisteredLayoutSettingList() = default;

    // Reads the list file.
    virtual void initializeAtStartup() { loadFromFile(); }

    // Reads the list file; the result becomes the loaded flag. No file is no
    // failure: true, the list as it was. An unreadable file is kept aside
    // under a new name, so that the next save does not overwrite it, and the
    // list is made again from the layouts' own files ("RegisteredLayout_*.xml",
    // in the order of their names) and written: true. False, the list as it
    // was, when such a file could not be kept aside.
    virtual bool loadFromFile();
    // Creates the folder when missing and writes the list file; false, nothing
    // written, when the folder cannot be made.
    bool saveToFile();
    bool isLoaded() const { return loaded_; }
    // The registered layouts of the category and borderless state, in order.
    virtual Settings getRegisteredLayoutSettings(TypeID category, bool borderless) const;
    // The folder that holds the list file and the layouts' own files.
    virtual std::string folderPath() const { return folder_; }
    std::string makeLayoutSettingFilePath(const std::string& fileName) const;
    // Reads one layout's own file from the folder once; false on failure.
    virtual bool loadLayoutSettingFromFile(RegisteredLayoutSetting& setting,
                                           const std::string& folder) const;

    const Settings& getSettings() const { return settings_; }
    Settings getRegisteredLayoutSettings() const { return settings_; }
    void setSettings(Settings settings) { settings_ = std::move(settings); }
    void setLayoutSettings(Settings settings) { settings_ = std::move(settings); }
    void appendLayoutSettings(const Settings& settings) {
        settings_.insert(settings_.end(), settings.begin(), settings.end());
    }
    void clearAllLayoutSettings() {
        settings_.clear();
        loaded_ = false;
    }
    const std::string& getFileVersion() const { return fileVersion_; }
    void setFileVersion(const std::string& version) { fileVersion_ = version; }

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
    // Takes the layout out of the list and deletes its file (by the entry's
    // file name, never by the identifier); the list file is not written.
    void removeLayout(const std::string& id);
    // Removes so every layout whose identifier no item carries.
    void cleanupLayoutSettings(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items);
    // What was kept aside since the last call, each told to the user once:
    // the list file that could not be read, and the layouts whose own file
    // could not be read.
    struct Unreadable {
        bool list = false;
        std::vector<std::string> layoutNames;
        bool empty() const { return !list && layoutNames.empty(); }
    };
    Unreadable takeUnreadable() { return std::exchange(unreadable_, Unreadable{}); }
    // A layout whose own file cannot be read: the file is kept aside, the
    // layout named for the user and taken out of the list, and the list file
    // written.
    void keepAsideUnreadableLayout(const std::string& id);

    // Rewrites the list in the order of the items: kept layouts for existing
    // entries; for a new one the current layout under a new identifier, kept
    // only when its file was written. Saves the list file; when it cannot be
    // written, the new layouts are taken out again and their files deleted,
    // so that no layout is listed that is not on disk. Returns the last new
    // identifier, empty when none was registered; written (when given) says
    // whether every file was written.
    virtual std::string
    updateRegisteredLayoutSettings(RegisteredLayoutIDGenerator& ids,
                                   const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                   const LayoutInfo& layout, TypeID category,
                                   const std::string& paperSizeID, bool isBorderless,
                                   bool isRollFit, const IRotate90AngleCalculator& rotation,
                                   const IImageRootAccessor& images, bool* written = nullptr);

private:
    void rebuildFromLayoutFiles();

    Unreadable unreadable_;
    bool loaded_ = false;
    std::string fileVersion_;
    std::string folder_;
    Settings settings_;
};

} // namespace qmk::model
