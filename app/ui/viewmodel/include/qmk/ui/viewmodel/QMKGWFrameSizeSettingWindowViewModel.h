// The custom frame size list as the bridge makes it. A list the user replaces
// with a different one marks the list as edited; commit, edit and remove are
// offered through canCommit, canEdit and canRemove, which follow hasEdited,
// the rows and the selected row.
#pragma once

#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModelBase.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKGWFrameSizeSettingWindowViewModel : public QMKGWFrameSizeSettingWindowViewModelBase {
public:
    using FrameSizeList = std::optional<std::vector<std::shared_ptr<QMKObjectViewModel>>>;

    QMKGWFrameSizeSettingWindowViewModel();

    // From the view: a list that differs element by element from the held one
    // sets hasEdited first; then the generated setter stores, announces and
    // pushes. Writing the key by name comes here too. A list from the
    // presentation model never comes here, so it marks nothing as edited.
    void setFrameSizes(FrameSizeList value);

    // Plain stored states, NO at first; each set announces its key, as a
    // plain property's automatic notification does.
    bool canCommit() const { return canCommit_; }
    void setCanCommit(bool value);
    bool canEdit() const { return canEdit_; }
    void setCanEdit(bool value);
    bool canRemove() const { return canRemove_; }
    void setCanRemove(bool value);

    // Tells the observers first, then brings the three states in step.
    void didChangeValueForKey(std::string_view key) override;

    // canEdit and canRemove: the list holds a row at the selected index.
    void updateCanActionState();

private:
    void announceStored(std::string_view key, bool& stored, bool value);

    bool canCommit_ = false;
    bool canEdit_ = false;
    bool canRemove_ = false;
};

} // namespace qmk::ui
