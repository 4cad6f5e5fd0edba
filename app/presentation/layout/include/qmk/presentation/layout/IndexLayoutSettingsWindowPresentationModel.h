// The index layout window: the rows and columns of an index print's page
// grid, each kept within the index layout's lower and upper limits, with
// the range in the captions of the two fields. The owner reads the index
// layout it gave back after OK; Cancel and the close control report no
// success although the entered values already stand in it.
#pragma once

#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class IndexLayoutSettingsWindowPresentationModel
    : public IndexLayoutSettingsWindowPresentationModelBase {
public:
    using IndexLayoutSettingsWindowPresentationModelBase::
        IndexLayoutSettingsWindowPresentationModelBase;

    // Its parent is the owner's window.
    static std::shared_ptr<IndexLayoutSettingsWindowPresentationModel>
    create(VisualPresentationModel* owner);
    static std::shared_ptr<IndexLayoutSettingsWindowPresentationModel>
    create(VisualPresentationModel* owner, const std::shared_ptr<model::IndexLayout>& indexLayout);

    bool getIsSuccess() const { return isSuccess_; }

    // A value outside the limits is stored as the nearer limit and shown.
    void setFromObserverRows(uint32_t value, model::Observer* originator, bool notifyView) override;
    void setFromObserverColumns(uint32_t value, model::Observer* originator,
                                bool notifyView) override;

protected:
    bool onWindowClose() override;
    void onCopyIndexLayoutChanged() override;
    void onOk() override;
    void onCancel() override;

private:
    bool isSuccess_ = true;
};

} // namespace qmk::view_model
