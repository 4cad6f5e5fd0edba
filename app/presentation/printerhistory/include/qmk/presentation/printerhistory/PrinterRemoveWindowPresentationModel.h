// The printer removal window: works on detached copies of the registered
// printers' entries (marking them touches nothing elsewhere), removes the
// marked ones (never all of them) and, when confirmed with a shorter list,
// gives the indexes of the printers that are gone.
#pragma once

#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModelBase.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class PrinterRemoveWindowPresentationModel : public PrinterRemoveWindowPresentationModelBase {
public:
    using PrinterRemoveWindowPresentationModelBase::PrinterRemoveWindowPresentationModelBase;

    static std::shared_ptr<PrinterRemoveWindowPresentationModel>
    create(VisualPresentationModel* parent);
    static std::shared_ptr<PrinterRemoveWindowPresentationModel>
    create(VisualPresentationModel* parent,
           const std::vector<std::shared_ptr<PrinterInfoPresentationModel>>& registered);

    bool getIsSuccess() const { return isSuccess_; }
    // The printer-id indexes of the initial printers no longer listed.
    std::vector<int> getTargetPrinterIdList() const;

protected:
    bool onWindowClose() override;
    void onRemoveItems() override;
    void onCancel() override;
    void onOk() override;
    void onUpdateCanDelete() override;

private:
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> initialPrinters_;
    bool isSuccess_ = false;
};

} // namespace qmk::view_model
