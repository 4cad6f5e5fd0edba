// The favourite model of a main model: the list of saved working states
// (the printer default first, the user's registered favourites, the custom
// favourite standing for the unsaved working state, and for one run the
// collaborating application's hand-off), which of them is current, and the
// passes that capture the working state from the models and apply a
// favourite to them. A change of any stored setting turns the current
// favourite into the custom one; at the end the custom state and the list
// are written to the favourite folder, and files no entry names are
// tidied away. An unreadable list is kept aside and, in that run, no
// favourite file is deleted; a favourite file that cannot be read at
// start-up leaves the list for the run and is kept aside, not deleted.
// What was kept aside is written down until the user is told
// (UnreadableFavorites). Main thread only.
#pragma once

#include "qmk/color/IFavoriteRelationUpdater.h"
#include "qmk/common/PreferencesSaving.h"
#include "qmk/userdata/FavoriteBase.h"
#include "qmk/userdata/FavoriteInfoFileNameGenerator.h"
#include "qmk/userdata/FavoriteSerializables.h"
#include "qmk/userdata/IFavoriteAccessor.h"
#include "qmk/userdata/IFavoriteInitializer.h"
#include "qmk/userdata/IFavoriteModifier.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

namespace favorite {
struct FavoritesData;
struct PrinterInfoData;
} // namespace favorite

// What the favourite model could not read and kept aside, until the user is
// told: the names of the favourites and where an unreadable list went.
struct UnreadableFavorites {
    std::vector<std::string> names;
    std::vector<std::string> keptListPaths;
    bool empty() const { return names.empty() && keptListPaths.empty(); }
};

class Favorite : public FavoriteBase,
                 public IFavoriteAccessor,
                 public IFavoriteModifier,
                 public IFavoriteInitializer,
                 public IFavoriteRelationUpdater {
public:
    static constexpr size_t kMaxLengthOfName = 50;
    static constexpr size_t kMaxLengthOfComment = 255;
    // Registered favourites the list may hold.
    static constexpr size_t kMaxNumOfFavorites = 200;

    static std::shared_ptr<Favorite> create();

    // ---- IFavoriteAccessor
    size_t getMaxLengthOfName() const override { return kMaxLengthOfName; }
    bool checkMaxNumOfFavorites() const override { return checkMaxNumOfFavorites(getFavorites()); }
    bool checkMaxNumOfFavorites(const FavoriteInfoList& favorites) const override;
    bool checkFavoriteNameDuplication(const std::string& name) const override;
    bool isNecessaryToAcquireImages(const FavoriteInfo& favorite) const override;
    bool checkIsValidFavoriteName(const std::string& name, std::string& trimmed) const override;
    std::shared_ptr<FavoriteInfo> getApplyingFavorite() const override { return applying_; }
    size_t getMaxLengthOfComment() const override { return kMaxLengthOfComment; }
    bool isIgnoringUpdateNotifications() const override { return ignoringUpdateNotifications_; }
    bool isCurrentFavoritePrinterDefault() const override;
    bool isChangingCurrentFavorite() const override { return changing_; }
    void setIsChangingCurrentFavorite(bool changing) { changing_ = changing; }

    // ---- IFavoriteModifier
    void setIgnoreUpdateNotifications(bool ignore) override {
        ignoringUpdateNotifications_ = ignore;
    }
    MQTResult registerCurrentSetting(const std::string& name) override;
    MQTResult changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName) override;
    std::pair<bool, bool> updateFavorites(const FavoriteInfoList& favorites,
                                          favorite::FavoriteInfoData* applyData,
                                          MQTResult* written = nullptr) override;
    void updateOnModelRelation() override { changeCurrentToCustom(false); }
    bool isApplyingMemento() const override { return applyingMemento_; }
    std::unique_ptr<Memento> createMemento() const override;
    void applyMemento(const Memento& memento) override;

    // ---- IFavoriteInitializer
    void initializeAtStartup(const std::vector<IFavoriteDataSerializable*>& models) override;
    void changeCurrentToPrinterDefault(bool force) override;
    void removeFavorite(FavoriteTypeID type, const std::string& fileName,
                        bool applyDefault) override;
    bool isCurrentFavoriteRelation() const override;
    bool changeCurrentToPrevCurrent() override;
    MQTResult applyCurrentFavoriteToAllSerializables() override;
    void changeCurrentToCustom(bool force) override;

    // ---- the main mediator, the print model and the services
    // The end of start-up: the current favourite's settings released, the
    // relation and custom favourites dropped unless current.
    void postProcessingOfInitializeAtStartup();
    // Saves the custom state and the list, deletes the hand-off file and
    // tidies the folder; nothing unless the list was read at start-up. The
    // files that could not be written (a second call writes them again).
    std::vector<common::PreferencesSaveFailure> endProcessing();
    // The working state as the current favourite would store it; false
    // without one or when a model cannot write its part.
    bool serializeCurrentFavorite(favorite::FavoriteInfoData& data) const;
    // Copies for the favourites dialog; the custom copy with the working
    // state written to its file, the others with their settings when
    // loadData; a copy that cannot be made is left out, except a registered
    // favourite whose file does not read: its copy comes without settings
    // (unusable, its name only) and the file is kept aside.
    FavoriteInfoList cloneFavorites(bool loadData) const;
    // What the start-up and the copies kept aside since the last call: each
    // is told to the user once.
    UnreadableFavorites takeUnreadableFavorites();
    // The printer "Favorites.xml" named with the printer default current;
    // only during start-up.
    std::shared_ptr<favorite::PrinterInfoData> getDefaultCurrentPrinterInfoData() const {
        return defaultCurrentPrinter_;
    }
    // Set once the collaborating application's favourite became the
    // start-up favourite; never reset in the process.
    static bool isCollabCollaborationStartup();
    // Deletes the collaborating application's file, then its folder when empty.
    static void removeCollabRelationFile();

protected:
    // Remembers the file names the list held, for the tidy.
    void onFavoritesChanged() override;

private:
    std::shared_ptr<FavoriteInfo> findFavorite(FavoriteTypeID type,
                                               const std::string& fileName) const;
    std::shared_ptr<FavoriteInfo> getFavoriteInfo(const std::string& fileName) const;
    std::shared_ptr<FavoriteInfo> printerDefaultFavorite() const;
    std::shared_ptr<FavoriteInfo> customFavorite() const;

    void initFavorites();
    std::shared_ptr<FavoriteInfo> decideCurrentFavorite(const favorite::FavoritesData& data);
    bool loadOrDrop(const std::shared_ptr<FavoriteInfo>& favorite);
    // Keeps a favourite's file aside and writes its name down when it was there.
    void keepAside(const FavoriteInfo& favorite) const;

    MQTResult setCurrentAfterApplyFavorite(const std::shared_ptr<FavoriteInfo>& favorite);
    MQTResult setCurrentAfterDeserializeAllSerializables(FavoriteInfo& favorite);
    MQTResult finishCurrentChange(MQTResult result);
    void changeCurrentAndApplyToPrinterDefault();
    void removeUnusedCustomFavorite();
    void setCurrentToNewCustom(bool keepOriginal);
    void removeFavoriteByTypeAndFileName(FavoriteTypeID type, const std::string& fileName);
    std::string makeNewFavoriteFileName(const FavoriteInfoList& favorites);

    bool serializeFavorite(const FavoriteInfo* favorite, favorite::FavoriteInfoData& data,
                           Memento* memento) const;

    // False when the custom favourite's file could not be written.
    bool saveToFavoriteInfoFiles();
    bool saveToFavoritesFile(bool removeRelationFile);
    favorite::FavoritesData makeFavoritesData() const;
    void removeUselessFavoriteDataFiles(bool removeRelationFile) const;

    bool changing_ = false;
    bool ignoringUpdateNotifications_ = false;
    std::shared_ptr<FavoriteInfo> applying_;
    std::shared_ptr<FavoriteInfo> previousCurrent_;
    std::shared_ptr<favorite::PrinterInfoData> defaultCurrentPrinter_;
    FavoriteSerializables serializables_;
    favorite::FavoriteInfoFileNameGenerator fileNameGenerator_;
    bool applyingMemento_ = false;
    // The list was read at start-up.
    bool started_ = false;
    // The list file was there but could not be read: it was kept aside, and
    // no favourite file is deleted in this run, since the list may have
    // named any of them.
    bool listUnreadable_ = false;
    // Every file name the list held in this run, from the start-up list on:
    // the tidy deletes only these (a file only a kept-aside list named is
    // never this run's to delete).
    std::set<std::string> listedFileNames_;
    // Kept aside and not told yet; the dialog's copies add to it.
    mutable UnreadableFavorites unreadable_;
};

} // namespace qmk::model
