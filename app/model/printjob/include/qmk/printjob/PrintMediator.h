// The model behind the print progress window: builds and starts one print,
// sets the margin level for a print that does not apply borderless printing
// and restores it at the end, mirrors the page number and progress, records
// the print in the print history and reports the result. Main thread only.
#pragma once

#include "qmk/common/DateTime.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/printjob/IFavoriteSerializer.h"
#include "qmk/printjob/IPrintMarginLevel.h"
#include "qmk/printjob/IPrintMediatorDelegate.h"
#include "qmk/printjob/Print.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/printjob/Render.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {

class IImageErrorHandler;
class PrintHistory;

class PrintMediatorBase : public Observable {
    QMK_MODEL_BASE(PrintMediatorBase)
    QMK_PROPERTY(int32_t, CurrentPageNumber, PrintMediator_CurrentPageNumber, 0)
    QMK_PROPERTY(uint8_t, CurrentPrintProgressValue, PrintMediator_CurrentPrintProgressValue, 0)
    QMK_PROPERTY(uint32_t, TotalPageCount, PrintMediator_TotalPageCount, 0)
};

class PrintMediator : public PrintMediatorBase {
public:
    // The printer and operation factory reach the print (tests hand in their
    // own; by default the process-wide printer manager).
    struct PrintBackend {
        std::shared_ptr<IPrintJobPrinter> printer;
        Print::OperationFactory makeOperation;
    };

    static std::shared_ptr<PrintMediator> create(
        std::shared_ptr<IPrintSettingAccessor> printSettings,
        std::shared_ptr<IPrintMarginLevel> marginLevel, std::shared_ptr<IPrintable> printable,
        std::shared_ptr<IImageRootAccessor> imageRoot,
        std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
        std::shared_ptr<IImageRootModifier> imageRootModifier,
        std::shared_ptr<ImageDataCreator> imageDataCreator,
        std::shared_ptr<IFavoriteSerializer> favorite, std::shared_ptr<PrintHistory> history,
        std::shared_ptr<Render> render, std::shared_ptr<IColorManagementAccessor> colorManagement,
        std::shared_ptr<IImageErrorHandler> errorHandler, TypeID layoutCategory,
        std::shared_ptr<IDrawContentsCreator> drawContentsCreator, IPrintMediatorDelegate* delegate,
        std::shared_ptr<IPrintEventRecorder> eventRecorder, PrintBackend backend = {});

    PrintMediator(std::shared_ptr<IPrintSettingAccessor> printSettings,
                  std::shared_ptr<IPrintMarginLevel> marginLevel,
                  std::shared_ptr<IPrintable> printable,
                  std::shared_ptr<IImageRootAccessor> imageRoot,
                  std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
                  std::shared_ptr<IImageRootModifier> imageRootModifier,
                  std::shared_ptr<ImageDataCreator> imageDataCreator,
                  std::shared_ptr<IFavoriteSerializer> favorite,
                  std::shared_ptr<PrintHistory> history, std::shared_ptr<Render> render,
                  std::shared_ptr<IColorManagementAccessor> colorManagement,
                  std::shared_ptr<IImageErrorHandler> errorHandler, TypeID layoutCategory,
                  std::shared_ptr<IDrawContentsCreator> drawContentsCreator,
                  IPrintMediatorDelegate* delegate,
                  std::shared_ptr<IPrintEventRecorder> eventRecorder, PrintBackend backend);

    void print(ImageCacheSystemID cacheSystem, const JobOutputSetting& jobOptions,
               std::function<void(MQTResult)> finished);
    // Nothing before print.
    void cancel();

    void currentPagePrintCallback(int32_t pageNumber);
    void printProgressCallback(uint8_t percent);
    void printFinishedCallback(MQTResult result);

    const std::shared_ptr<Print>& currentPrint() const { return print_; }
    const std::shared_ptr<DateTime>& printStartTime() const { return startTime_; }
    // After the finish: the print was to be kept in the print history and
    // its entry could not be written.
    bool isPrintHistoryNotSaved() const { return historyNotSaved_; }
    // Then the file of the history the disk refused and the system's error
    // number; empty and 0 when not known.
    const std::string& printHistoryRefusedFile() const { return historyRefusedFile_; }
    int printHistoryRefusedError() const { return historyRefusedError_; }

private:
    std::shared_ptr<IPrintSettingAccessor> printSettings_;
    std::shared_ptr<IPrintMarginLevel> marginLevel_;
    std::shared_ptr<IPrintable> printable_;
    std::shared_ptr<IImageRootAccessor> imageRoot_;
    std::shared_ptr<IGWImageRootAccessor> gwImageRoot_;
    std::shared_ptr<IImageRootModifier> imageRootModifier_;
    std::shared_ptr<ImageDataCreator> imageDataCreator_;
    std::shared_ptr<IFavoriteSerializer> favorite_;
    std::shared_ptr<PrintHistory> history_;
    std::shared_ptr<Render> render_;
    std::shared_ptr<DateTime> startTime_;
    std::shared_ptr<Print> print_;
    std::shared_ptr<IColorManagementAccessor> colorManagement_;
    std::function<void(MQTResult)> finished_;
    std::shared_ptr<IImageErrorHandler> errorHandler_;
    MarginBorderlessLevel savedMarginLevel_ = MarginBorderlessLevel::Level0;
    TypeID layoutCategory_;
    std::shared_ptr<IDrawContentsCreator> drawContentsCreator_;
    IPrintMediatorDelegate* delegate_;
    std::shared_ptr<IPrintEventRecorder> eventRecorder_;
    PrintBackend backend_;
    bool historyNotSaved_ = false;
    std::string historyRefusedFile_;
    int historyRefusedError_ = 0;
};

} // namespace qmk::model
