// The custom frame sizes dialog: the user's own gallery-wrap frame sizes (at
// most 50) as rows over copies of the model's sizes, Add and Edit through the
// frame size edit dialog, Remove, and Commit, which hands the rows' sizes to
// the frame setting update service; Cancel and the close box ask before
// changes are dropped. When the sizes cannot be written, Commit shows why and
// the dialog stays open with its rows.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IGalleryWrapAccessor;
class IGalleryWrapModifier;
} // namespace qmk::model

namespace qmk::view_model {

class GWFrameSizeSettingWindowPresentationModel
    : public GWFrameSizeSettingWindowPresentationModelBase {
public:
    using GWFrameSizeSettingWindowPresentationModelBase::
        GWFrameSizeSettingWindowPresentationModelBase;

    static constexpr size_t kMaxCustomFrameSizes = 50;

    static std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>
    create(VisualPresentationModel* parent);
    static std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>
    create(VisualPresentationModel* parent, model::UnitType unit);

    ~GWFrameSizeSettingWindowPresentationModel() override;

    // The dialog itself, weakly: the owner its edit dialog is given.
    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> getSelfPointer() const {
        return selfPointer_.lock();
    }
    void setSelfPointer(std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> self) {
        selfPointer_ = std::move(self);
    }

    // The rows from copies of the custom sizes. The gallery wrap must outlive
    // the dialog.
    void initFrameSizes(const std::shared_ptr<model::MainMediator>& mediator,
                        const model::IGalleryWrapAccessor& accessor,
                        model::IGalleryWrapModifier& modifier);

    // True when nothing was changed or the user agreed to drop the changes.
    bool confirmToDeleteModifies();
    // The entry's size, else the frame setting's default custom size.
    model::Size decideDefaultSize(const std::shared_ptr<GWFrameSizeInfoPresentationModel>& entry,
                                  bool& isAspectRatioFixed) const;
    static void adjustSize(int32_t& value, int32_t minimum, int32_t maximum);

protected:
    bool onWindowClose() override;
    void onCommit() override;
    void onCancel() override;
    void onAdd() override;
    void onEdit() override;
    void onRemove() override;
    void onOpenFrameSizeEditWindow() override;
    void onCloseFrameSizeEditWindow() override;
    void onFrameSizeEditWindowChanged() override;

private:
    std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> selfPointer_;
    std::shared_ptr<GWFrameSizeInfoPresentationModel> selectedEntry() const;
    // Every row bound to a fresh copy of its size, in the dialog's unit.
    void rebindToCopies();

    bool isEditMode_ = false;
    model::UnitType unitTypeAtOpening_ = model::UnitType::Metric;
    model::Size frameImageSize_100mm_;
    const model::IGalleryWrapAccessor* galleryWrapAccessor_ = nullptr;
    model::IGalleryWrapModifier* galleryWrapModifier_ = nullptr;
    std::vector<std::shared_ptr<model::GWFrameSizeInfo>> customFrameSizeModels_;
};

} // namespace qmk::view_model
