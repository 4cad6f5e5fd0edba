// The window that turns a print history entry into a new favourite: the
// user edits its name and comment; OK takes the name without surrounding
// blanks when it is not empty then and no enabled entry of the owner's list
// bears it (letter case counts), otherwise shows why and stays open. The
// owner reads the prepared favourite after a confirmed OK.
#pragma once

#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IFavoriteAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class AddFavoriteSettingWindowPresentationModel
    : public AddFavoriteSettingWindowPresentationModelBase {
public:
    using AddFavoriteSettingWindowPresentationModelBase::
        AddFavoriteSettingWindowPresentationModelBase;

    // The accessor must outlive the window.
    static std::shared_ptr<AddFavoriteSettingWindowPresentationModel>
    create(VisualPresentationModel* parent, const model::IFavoriteAccessor& accessor,
           const model::PrintHistoryInfo& entry,
           const std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>& favorites);

    // After a confirmed OK: the favourite with the edited name and comment
    // into out, and true; otherwise false and out untouched.
    bool getAddFavoriteSettingData(std::shared_ptr<model::FavoriteInfo>& out) const;

    // True when no enabled entry of CustomFavorites bears exactly the name.
    bool checkFavoriteNameDuplication(const std::string& name) const;

protected:
    bool onWindowClose() override;
    void onNameChanged() override;
    void onCancel() override;
    void onOK() override;

private:
    const model::IFavoriteAccessor* accessor_ = nullptr;
    bool isSuccess_ = false;
};

} // namespace qmk::view_model
