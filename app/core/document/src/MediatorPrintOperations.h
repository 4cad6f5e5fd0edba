// The main mediator's print side: the print mediator over the current
// printable, the printer questions of the main window, the largest custom
// paper, and the commit of the edited other settings.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/imagemodel/IImageErrorHandler.h"

#include <functional>
#include <memory>

namespace qmk::model {

class IPrintable;
class MainMediator;
class MainModel;
class OtherSettingData;
class PrintMediator;
class PrintSetting;

class MediatorPrintOperations {
public:
    MediatorPrintOperations(const MainMediator& mediator, const MediatorContext& context)
        : mediator_(mediator)
        , context_(context) {}

    // The layout for categories 0 to 2, the gallery wrap for 3; none for any
    // other category or without the model.
    std::shared_ptr<IPrintable> getCurrentPrintable() const;
    std::shared_ptr<PrintMediator>
    createPrintMediator(std::shared_ptr<IImageErrorHandler> errorHandler) const;
    // The custom paper ranges' maxima; 0 by 0 without both ranges.
    static Size getCustomPaperSizeMax_100mm(const PrintSetting& printSetting);
    bool isCurrentInputBinRollPaper() const;
    bool isRollPaperSupported() const;
    // One model operation with the favourite's update notifications off.
    void updateOtherSetting(const OtherSettingData& edited, const std::function<void()>& commit,
                            MainModel& mainModel) const;

private:
    const MainMediator& mediator_;
    const MediatorContext& context_;
};

} // namespace qmk::model
