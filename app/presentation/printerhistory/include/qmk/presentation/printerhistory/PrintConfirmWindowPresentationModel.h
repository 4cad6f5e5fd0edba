// The window that sums up a print before it starts: the paper and media
// lines, the colour lines (one monochrome-tone line in grayscale; otherwise
// the colour mode, with the profile and matching method as the mode uses
// them), the contrast-reproduction line and warning, and the roll-paper
// warning for a one-image layout fitted to the roll's width. All of it is
// read once, when the window is made. OK confirms; Cancel and the close box
// do not.
#pragma once

#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IColorManagementAccessor;
class ICorrectionSettingsAccessor;
class ILayoutAccessor;
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class PrintConfirmWindowPresentationModel : public PrintConfirmWindowPresentationModelBase {
public:
    using PrintConfirmWindowPresentationModelBase::PrintConfirmWindowPresentationModelBase;

    static std::shared_ptr<PrintConfirmWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // nesting: the paper is the layout's for the roll's width; crp: the
    // printed document uses contrast reproduction.
    static std::shared_ptr<PrintConfirmWindowPresentationModel>
    create(VisualPresentationModel* parent, const model::IColorManagementAccessor* colorManagement,
           const model::IPrintSettingAccessor* printSetting, const model::ILayoutAccessor* layout,
           const model::ICorrectionSettingsAccessor* corrections, bool nesting, bool crp);

    // True from construction until Cancel or the close box.
    bool getIsSuccess() const { return isSuccess_; }

    // "<label> <value>".
    static std::string makePrintInfoItemContent(const std::string& labelKey,
                                                const std::string& value);

protected:
    bool onWindowClose() override;
    void onOk() override;
    void onCancel() override;

private:
    static std::vector<std::string>
    createItemsFromColorManagement(const model::IColorManagementAccessor& colorManagement,
                                   const model::ICorrectionSettingsAccessor& corrections);
    void setRollPaperWarningMessageIfNecessary(const model::IPrintSettingAccessor& printSetting,
                                               const model::ILayoutAccessor& layout);

    bool isSuccess_ = true;
};

} // namespace qmk::view_model
