// One print job from the application's side: chooses the pages, writes the
// job options and the colour-mode intent into the current printer, and
// answers the printer library's callbacks on the print worker thread by
// building each page's content, drawing its bands and releasing the
// image-engine handles of the page. The outcome arrives on the main thread
// through the finished callback.
//
// create, startPrint, cancel and the end of the print run on the main
// thread; the library's callbacks on the print worker, one after another.
// The object must outlive its finished callback.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/PrintPreProcessedImagesList.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/printjob/IPrintDelegate.h"
#include "qmk/printjob/IPrintEventRecorder.h"
#include "qmk/printjob/IPrintJobPrinter.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dp::geometry {
template <typename T> struct Margin;
template <typename T> struct Rect;
template <typename T> class Size;
} // namespace dp::geometry

namespace dp::print {
class Context;
}

namespace qmk::model {

class IColorManagementAccessor;
class IGWImageRootAccessor;
class IImageRootAccessor;
class IImageRootModifier;
class IPrintSettingAccessor;
class ImageDataCreator;
class PrintOperationAsync;
class PrintPageContent;

using OutputResolutionPtr = std::shared_ptr<Resolution>;

class PrintBase : public Observable {
    QMK_MODEL_BASE(PrintBase)
    QMK_PROPERTY(int32_t, BandCountPerPage, Print_BandCountPerPage, -1)
    QMK_PROPERTY(ImageDrawList, CurrentImageDraws, Print_CurrentImageDraws)
    QMK_PROPERTY(int32_t, CurrentPageNumber, Print_CurrentPageNumber, -1)
    QMK_PROPERTY(OutputResolutionPtr, OutputResolution, Print_OutputResolution)
    QMK_PROPERTY(uint32_t, TotalPageCount, Print_TotalPageCount, 0xFFFFFFFFu)
};

class Print : public PrintBase {
public:
    // Makes the asynchronous print operation of one print.
    using OperationFactory = std::function<std::unique_ptr<PrintOperationAsync>()>;

    // The printer and the operation default to the process-wide printer
    // manager; tests hand in their own.
    static std::shared_ptr<Print>
    create(ImageCacheSystemID cacheSystem, std::shared_ptr<IPrintable> printable,
           std::shared_ptr<ImageDataCreator> imageDataCreator,
           std::shared_ptr<IImageRootAccessor> imageRoot,
           std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
           std::shared_ptr<IImageRootModifier> imageRootModifier, TypeID layoutCategory,
           std::shared_ptr<IPrintSettingAccessor> printSettings,
           std::shared_ptr<IDrawContentsCreator> drawContentsCreator, IPrintDelegate* printDelegate,
           std::shared_ptr<IPrintEventRecorder> eventRecorder,
           std::shared_ptr<IPrintJobPrinter> printer = nullptr,
           OperationFactory makeOperation = nullptr);

    Print(ImageCacheSystemID cacheSystem, std::shared_ptr<IPrintable> printable,
          std::shared_ptr<ImageDataCreator> imageDataCreator,
          std::shared_ptr<IImageRootAccessor> imageRoot,
          std::shared_ptr<IGWImageRootAccessor> gwImageRoot,
          std::shared_ptr<IImageRootModifier> imageRootModifier, TypeID layoutCategory,
          std::shared_ptr<IPrintSettingAccessor> printSettings,
          std::shared_ptr<IDrawContentsCreator> drawContentsCreator, IPrintDelegate* printDelegate,
          std::shared_ptr<IPrintEventRecorder> eventRecorder,
          std::shared_ptr<IPrintJobPrinter> printer, OperationFactory makeOperation,
          bool printOnlyCurrentPage, std::vector<uint32_t> printablePageNumbers);
    ~Print() override;
    Print(const Print&) = delete;
    Print& operator=(const Print&) = delete;

    // Applies the job settings and starts the print; returns at once. The
    // colour management may be null (the colour-mode intent is then left
    // alone). A colour mode that converts with the chosen printer profile
    // while its file cannot be read as an RGB profile sends nothing to the
    // printer: the finished callback then receives PrinterProfileUnreadable,
    // after the call has returned.
    void startPrint(const JobOutputSetting& jobOptions,
                    std::shared_ptr<IColorManagementAccessor> colorManagement,
                    std::function<void(int32_t)> currentPageFunction,
                    std::function<void(uint8_t)> progressFunction,
                    std::function<void(MQTResult)> finishedFunction);
    void cancel();
    // A cancel of the running print is pending (any thread).
    bool isCanceling() const;
    // 1 in the gallery-wrap category (pre-processed images last the whole
    // print), else 0.
    int32_t imageCacheLifeTimeType() const;

    void initializeGAFillMethod();
    void countupGAFillMethod();
    void sendGAInfoEventPrint();
    uint32_t inscribedFillCount() const { return inscribedCount_.load(); }
    uint32_t circumscribedFillCount() const { return circumscribedCount_.load(); }

    bool isPrintOnlyCurrentPage() const { return printOnlyCurrentPage_; }
    const std::vector<uint32_t>& printablePageNumbers() const { return pageNumbers_; }

    // The printer library's callbacks (print worker thread).
    void callbackStartPrint(const dp::geometry::Size<double>& contextSize,
                            const dp::geometry::Margin<double>& margin);
    void callbackStartPagePrint(int pageNumber);
    int32_t callbackRequestCanvasRendering(unsigned int pageNumber, dp::print::Context& context,
                                           const dp::geometry::Rect<double>& band);
    void callbackEndPagePrint();
    int32_t callbackNotifyJobCreate(unsigned long long milliseconds);
    // Main thread, once the print task has finished. A print that failed
    // while its printer profile cannot be read ends as
    // PrinterProfileUnreadable: the file went while the pages were made.
    void callbackEndPrint(MQTResult result);

    // PrinterProfileUnreadable when the colour mode converts with the chosen
    // printer profile and its file is gone or holds no whole RGB profile;
    // else Success (also for a null colour management, for no profile
    // chosen, which the caller tells before printing, and for the colour
    // modes without a printer profile).
    static MQTResult checkPrinterProfile(const IColorManagementAccessor* colorManagement);
    // The file of the printer profile that could not be read, once the
    // print has ended with PrinterProfileUnreadable; else empty.
    const std::string& unreadablePrinterProfile() const { return unreadableProfile_; }

    void updateDPPrintSettingAtPrePrint(const JobOutputSetting& jobOptions,
                                        const IColorManagementAccessor* colorManagement);
    // Empty without a current printer.
    std::shared_ptr<common::AffineTransform>
    createAffineTransform(const dp::geometry::Size<double>& contextSize,
                          const dp::geometry::Margin<double>& margin) const;

private:
    // Keeps the colour management's printer profile file for a result that
    // says it cannot be read; clears it for any other.
    void noteUnreadableProfile(MQTResult result);

    ImageCacheSystemID cacheSystem_;
    std::shared_ptr<IPrintable> printable_;
    std::shared_ptr<ImageDataCreator> imageDataCreator_;
    std::shared_ptr<IImageRootAccessor> imageRoot_;
    std::shared_ptr<IGWImageRootAccessor> gwImageRoot_;
    std::shared_ptr<IImageRootModifier> imageRootModifier_;
    TypeID layoutCategory_;
    std::shared_ptr<IPrintSettingAccessor> printSettings_;
    std::shared_ptr<IDrawContentsCreator> drawContentsCreator_;
    IPrintDelegate* printDelegate_;
    std::shared_ptr<IPrintEventRecorder> eventRecorder_;
    std::shared_ptr<IPrintJobPrinter> printer_;
    OperationFactory makeOperation_;
    bool printOnlyCurrentPage_;
    std::vector<uint32_t> pageNumbers_;

    std::shared_ptr<common::AffineTransform> transform_;
    std::unique_ptr<PrintOperationAsync> operation_;
    std::function<void(MQTResult)> finished_;
    std::shared_ptr<IColorManagementAccessor> colorManagement_;
    std::string unreadableProfile_;
    // Expires with the print: a refusal posted to the main loop finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<PrintPageContent> pageContent_;
    std::shared_ptr<PrintPreProcessedImagesList> preProcessedImages_;
    // Counted on the print worker, reset by cancel on the main thread.
    std::atomic<uint32_t> inscribedCount_{0};
    std::atomic<uint32_t> circumscribedCount_{0};
};

} // namespace qmk::model
