// The print settings as they are: the read operations that answer a stored
// property or an own member of the context as it stands, and the questions
// that go to the printer library directly; the two values the adapters write
// into the model's own members.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingContext.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class PrintSettingQueries : public virtual IPrintSettingAccessor {
public:
    // The context outlives the queries.
    explicit PrintSettingQueries(PrintSettingContext& context)
        : context_(context) {}

    bool isRotate90Angle() const override;
    bool canRotate90Angle() const override;
    bool hasRollPaper() const override;
    bool canBorderlessPrint() const override;
    bool isBorderlessPrint() const override;
    bool isFitRoll() const override;
    bool isRollFit() const;
    bool hasPosterColorModeIntent() const override;
    bool hasProColorModeIntent() const override;
    StateID fitRollStatus() const override;
    bool useCustomPrintQuality() const override;
    std::vector<std::shared_ptr<MarginBorderlessInfo>> marginBorderlessInfos() const override;
    MarginBorderlessLevel currentMarginBorderlessLevel() const override;
    bool canMonochromeTone() const override;
    bool useFinestQuality() const override;
    bool useEasyPrintSettings() const override;
    // Nesting needs roll paper.
    bool isAvailableNesting() const override;
    // 1 for a printer with roll paper, else 0.
    int32_t getProductType() const override;
    bool usePrintOneWay() const override;
    StateID getPrintPurposeStatus() const override;
    // The colour-mode adapter's question to the current printer.
    bool isCurrentColorModeColor() const override;

    // ---- written by the adapters
    bool getIsAspectRatioFitRollMode() const;
    void setIsAspectRatioFitRollMode(bool on);
    BitDepth getPrintSettingBitDepth() const override;
    void setPrintSettingBitDepth(BitDepth depth);

private:
    PrintSettingContext& context_;
};

} // namespace qmk::model
