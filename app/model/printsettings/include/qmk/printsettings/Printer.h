// The application's model of the printers: the printers registered in the
// printer library, the current one, its print settings and the printing
// abilities. It keeps no printer data the library does not hold: the list
// and the current index live in the library's store (reached through a local
// PrinterInfoManager) and are mirrored here as records. Nearly every setting
// change is passed to the print settings; what the model adds is the order of
// start-up, the change of the current printer with its guards and the roll
// paper width recorded after it, the choice of a printer when a favourite or
// the defaults are applied, and the ordered list of colour profiles. The
// list and the change are done by PrinterChangeEditor, the favourites by
// PrinterFavoriteEditor, both over one PrinterContext, and the profiles by
// PrinterProfileList.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/printsettings/IPrinterModifier.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/printsettings/PortType.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/printsettings/PrinterBase.h"
#include "qmk/printsettings/PrinterChangeEditor.h"
#include "qmk/printsettings/PrinterContext.h"
#include "qmk/printsettings/PrinterFavoriteEditor.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::common {
class ProgressInfo;
} // namespace qmk::common

namespace qmk::model {

namespace favorite {
struct PrinterInfoData;
} // namespace favorite

class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrinterDelegate;
class TypeInfo;

class Printer : public PrinterBase,
                public IPrinterAccessor,
                public IFavoriteDataSerializable,
                public IRegisteredLayoutPrinterAccessor,
                public IPrinterModifier {
public:
    // A new model with a new print settings model and new abilities.
    static std::shared_ptr<Printer> create();
    Printer();
    ~Printer() override = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // A new model holding the same printer records, the same abilities, a
    // clone of the print settings and a copy of the start-up favourite's
    // printer; flags, the recorded width and the delegate start afresh. No
    // observer is told.
    std::shared_ptr<Printer> clone() const;
    // Not owned; the model makes no call on it.
    void setDelegate(IPrinterDelegate* delegate) { delegate_ = delegate; }
    IPrinterDelegate* delegate() const { return delegate_; }
    // What the editors share.
    const PrinterContext& context() const { return context_; }

    // ---- start-up and the printer list
    // The abilities, shared with the print settings, which are started on
    // the printer library's manager; then the registered printers are read.
    // CurrentPrinter stays empty until updatePrinters or a favourite.
    void initializeAtStartup(bool hasDrpImage, bool isCrpAvailable, bool useFinestPrintQuality,
                             MarginBorderlessLevel level, const std::string& language,
                             IImageRootAccessor* imageRoot, const ILayoutAccessor* layout,
                             const ILayoutCategoryAccessor* category);
    void updateRegisteredPrinters();
    void setDefaultCurrentPrinterInfoData(const favorite::PrinterInfoData& data);
    void clearDefaultCurrentPrinterInfoData();
    int32_t getRegisteredPrinterIndex(const std::string& name, const std::string& serialNo,
                                      PortType portType, const std::string& portName,
                                      uint32_t locationId, int32_t nicIndex) const;
    int32_t getRegisteredPrinterIndexByFavoriteData(const favorite::PrinterInfoData& data) const;
    std::shared_ptr<PrinterInfo> getRegisteredPrinter(int32_t index) const;

    // ---- reactions to the other models
    // Back to the printer's defaults in this colour mode, unless there is no
    // current printer, a favourite is being applied or the category nests.
    void updatePrintSettingAfterPrinterChange(ColorModeID colorMode,
                                              const std::shared_ptr<TypeInfo>& layoutCategory);
    void updatePrintSettingAfterLayoutCategoryChange();

    // ---- the current printer's paper information, from a worker thread
    // The library's answers for its current printer; nothing here is re-read.
    MQTResult needUpdateCurrentPrinter(bool& needUpdate, common::ProgressInfo& progress);
    MQTResult updateCurrentPrinter(common::ProgressInfo& progress);

    // ---- IPrinterAccessor
    uint32_t getNumOfRegisteredPrinters() const override;
    // False without a current printer.
    bool isNestingSupported() const override;
    // The profiles for the current printer and media (PrinterProfileList),
    // read through a local image processor.
    bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                         std::string& selectedFileName) const override;

    // ---- IFavoriteDataSerializable
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    // Always false.
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

    std::shared_ptr<PrinterInfo> getCurrentPrinterInfo() const override;
    bool isRollPaperSupported() const override;

    // ---- IRegisteredLayoutPrinterAccessor
    std::string getCurrentPaperSizeID() const override;
    bool isAvailablePaperSize(const std::string& paperSizeId) const override;
    bool isRollFitSupported() const override;
    bool isRollFit() const override;
    bool isCurrentInputBinRollPaper() const override;
    bool setIsRollFit(bool rollFit) override;
    // The paper size of this id through the guarded paper size change.
    MQTResult setRegisteredPaperSize(const std::string& paperSizeId) override;

    // ---- IPrinterModifier
    MQTResult changeCurrentPrinter(uint32_t index, bool* changed) override;
    void updatePrinters() override;
    bool resetCurrentPrinterInfo(bool* changed, bool* allDefault) override;
    bool changeCurrentRollPaperIndex(int32_t index) override;
    bool changeRollPaperOption(const std::shared_ptr<RollPaperOption>& option) override;
    bool updatePrintSettingAfterLayoutChange() override;
    bool changeBorderless(bool flag) override;
    bool changeCurrentPaperSettings(const std::shared_ptr<MediaTypeData>& mediaType,
                                    const std::string& paperSizeId,
                                    const std::shared_ptr<RollPaperInfo>& roll) override;
    bool changeCurrentMediaType(const std::shared_ptr<MediaTypeData>& mediaType) override;
    MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed) override;
    bool changeCurrentInputBinIndex(int32_t index) override;
    bool changeIsFitRoll(bool flag) override;
    MQTResult updateCustomPaperSizes(const std::vector<std::shared_ptr<PaperSizeData>>& sizes,
                                     bool* changed) override;
    bool changeCurrentPrintQualityIndex(int32_t index, bool useCustomQuality) override;
    bool changeCurrentClearCoatIndex(int32_t index) override;
    uint32_t getRollpaperWidthBeforeCurrentPrinterChange() const override;
    bool isRollPaperWidthChangeApplyFavorite() const override;
    bool isBorderlessChangeApplyFavorite() const override;
    bool changeCurrentRotate90Angle(bool flag) override;
    bool changeCurrentPrintPurposeIndex(int32_t index) override;

private:
    PrinterContext context_;
    PrinterChangeEditor change_;
    PrinterFavoriteEditor favorites_;
    IPrinterDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
