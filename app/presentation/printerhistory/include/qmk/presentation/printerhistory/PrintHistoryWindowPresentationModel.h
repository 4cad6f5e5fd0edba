// The print history and favourites window: browses copies of both lists in
// its own model, shows the settings of the entry selected last, reorders and
// deletes favourites, deletes history entries, picks the entry to apply and
// adds a history entry as a new favourite through its child window. Nothing
// is stored while it is open; after OK its owner takes the model's lists and
// the entry to apply.
#pragma once

#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModelBase.h"
#include "qmk/userdata/IFavoriteAccessor.h"

#include <memory>
#include <vector>

namespace qmk::model::favorite {
class FavoriteInfoData;
} // namespace qmk::model::favorite

namespace qmk::view_model {

class PrintHistoryWindowPresentationModel : public PrintHistoryWindowPresentationModelBase {
public:
    using PrintHistoryWindowPresentationModelBase::PrintHistoryWindowPresentationModelBase;

    static std::shared_ptr<PrintHistoryWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // The accessor must outlive the window.
    static std::shared_ptr<PrintHistoryWindowPresentationModel>
    create(VisualPresentationModel* parent, const model::IFavoriteAccessor& accessor,
           const std::vector<std::shared_ptr<model::FavoriteInfo>>& favorites,
           const std::vector<std::shared_ptr<model::PrintHistoryInfo>>& histories);

    // True only after OK.
    bool getIsSuccess() const { return isSuccess_; }

    // A history list written back by the user interface is ignored: its
    // entries are bound to no history entry.
    void setFromObserverPrintHistories(HistoryEntries value, model::Observer* originator,
                                       bool notifyView) override;
    // A reordered list keeps the favourite selected before the last
    // selection selected at its new place.
    void setFromObserverFavorites(FavoriteEntries value, model::Observer* originator,
                                  bool notifyView) override;
    void setFromObserverCurrentFavoriteIndex(int32_t value, model::Observer* originator,
                                             bool notifyView) override;

protected:
    bool onWindowClose() override;
    void onFavoritesChanged() override;
    void onPrintHistoriesChanged() override;
    void onCurrentFavoriteIndexChanged() override;
    void onCurrentPrintHistoryIndexChanged() override;
    void onIsPrintHistoryFocusedChanged() override;
    void onIsFavoriteFocusedChanged() override;
    void onApply() override;
    void onDeletePrintHistory() override;
    void onDeleteFavorite() override;
    void onCancel() override;
    void onOK() override;
    void onOpenAddFavoriteSettingWindow() override;
    void onCloseAddFavoriteSettingWindow() override;
    // Has the model publish its favourites and their selection again.
    void onCorrectFavorite() override;

public:
    // Each record as a row of its own; the rows' records back, each favourite
    // once, the model's own records.
    FavoriteEntries convertFavorites(
        const std::vector<std::shared_ptr<model::FavoriteInfo>>& favorites) const override;
    std::vector<std::shared_ptr<model::FavoriteInfo>>
    convertBackFavorites(FavoriteEntries entries) const override;
    HistoryEntries convertPrintHistories(
        const std::vector<std::shared_ptr<model::PrintHistoryInfo>>& entries) const override;
    std::vector<std::shared_ptr<model::PrintHistoryInfo>>
    convertBackPrintHistories(HistoryEntries entries) const override;

    // Whether the selection names a row of its list.
    bool isValidCurrentFavoriteIndex() const;
    bool isValidCurrentPrintHistoryIndex() const;

private:
    void createItemContents(const model::favorite::FavoriteInfoData& data);
    void setEmptyItemContentDatas();

    const model::IFavoriteAccessor* favoriteAccessor_ = nullptr;
    bool isSuccess_ = false;
    int32_t deletingIndex_ = -1;
    int32_t lastFavoriteIndex_ = -1;
};

} // namespace qmk::view_model
