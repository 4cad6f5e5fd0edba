// The custom paper size list: the user's custom sizes as rows, Add and Edit
// through the paper size edit window, Remove, and Commit, which replaces the
// stored custom sizes with the rows' sizes; Cancel and the close box ask
// before unsaved changes are dropped. The rows show copies of the sizes, so
// nothing reaches the print settings before Commit.
#pragma once

#include "qmk/presentation/printsettings/PaperSizeSettingWidowType.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModelBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class PaperSizeSettingWindowPresentationModel : public PaperSizeSettingWindowPresentationModelBase {
public:
    using PaperSizeSettingWindowPresentationModelBase::PaperSizeSettingWindowPresentationModelBase;

    static std::shared_ptr<PaperSizeSettingWindowPresentationModel>
    create(VisualPresentationModel* owner, PaperSizeSettingWidowType type);

    ~PaperSizeSettingWindowPresentationModel() override;

    void initialize() override;

    // Keeps both weakly and builds the rows from copies of the custom sizes.
    // Commit hands the rows' sizes to the mediator's print-setting operation
    // service, which clears the undo history when they changed.
    void initPaperSizes(const std::shared_ptr<model::MainMediator>& mediator,
                        const std::shared_ptr<model::IPrintSettingAccessor>& accessor);

    // (width range, height range) in 1/100 mm by the window type; false
    // without print settings, the pair unchanged.
    bool getCustomPaperSizeRanges_100mm(std::pair<model::Range, model::Range>& ranges) const;

protected:
    bool onWindowClose() override;
    void onCommit() override;
    void onCancel() override;
    void onAdd() override;
    void onEdit() override;
    void onRemove() override;
    void onOpenPaperSizeEditWindow() override;
    void onClosePaperSizeEditWindow() override;

private:
    PaperSizeSettingWidowType type_ = PaperSizeSettingWidowType::PaperSize;
    bool editMode_ = false;
    std::vector<std::shared_ptr<model::PaperSizeData>> workingCopies_;
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<model::IPrintSettingAccessor> accessor_;
};

} // namespace qmk::view_model
