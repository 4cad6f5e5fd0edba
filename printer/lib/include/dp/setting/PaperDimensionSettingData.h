// The chosen paper as numbers, in hundredths of a millimetre: the custom
// size with its range, the printed sheet and the size the layout works with
// (fit-to-roll computes the length from the roll width), the printable
// rectangles after the margins, and the printer's paper size detection.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/geometry/SizeRange.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace dp::print {

// These settings are passed by reference, so declarations are enough and the header need not pull
// in theirs.
class BorderlessPrintSettingData;
class FitRollSettingData;
class InputBinSettingData;
class PaperSizeSettingData;
class Rotate90AngleSettingData;
class RollMediaWidthSizeSettingData;

// Width and height are bounded separately, and the bounds depend on the bin. If a 30000 x 50000
// size moves to a bin whose width ends at 29700, the width has to be replaced, while the height
// stays as long as its own range holds it.
class DP_EXPORT PaperSizeCustomSizeSettingData
    : public PrintSettingDataValues<geometry::Size<unsigned int>, geometry::SizeRange> {
public:
    explicit PaperSizeCustomSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PaperSizeCustomSizeSettingData)

    void initialize(const std::string& paperSizeId, const std::string& inputBinId,
                    const PaperSizeCustomSizeSettingData* previous);
    // Keeps each old dimension that still fits its new range.
    void updateByPriority(const std::string& paperSizeId, const std::string& inputBinId);
    void clear(PrintSettingStatus status);
    // Returned by value, so each call hands out a separate map; use valuesCapability to ask about
    // a single bin.
    std::unordered_map<std::string, geometry::SizeRange> capabilities() const;
    // Both ranges 0 to 0 for a bin without one.
    geometry::SizeRange valuesCapability(const std::string& inputBinId) const;
};

// Carries two sizes, the printed sheet as the base class value and the layout size beside it.
// Neither is chosen by the user directly: both follow from the settings passed in, which must be
// current first. With fit-to-roll and no margins, a 21000 x 29700 page on a 61000 wide roll gets a
// length of about 61000 * 29700 / 21000 = 86271.
class DP_EXPORT PaperSizeSizeSettingData : public PrintSettingData<geometry::Size<unsigned int>> {
public:
    using Size = geometry::Size<unsigned int>;
    using PrintSettingData<Size>::updateValues;

    explicit PaperSizeSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    DP_SETTING_COPIES(PaperSizeSizeSettingData)

    void initialize(const PaperSizeSettingData& paperSize, const InputBinSettingData& inputBin,
                    const BorderlessPrintSettingData& borderless, const FitRollSettingData& fitRoll,
                    const RollMediaWidthSizeSettingData& rollMediaWidthSize,
                    const PaperSizeCustomSizeSettingData& customSize,
                    const Rotate90AngleSettingData& rotate90, MarginBorderlessLevel level);
    // Takes the same inputs as initialize. Neither takes a previous setting, because the size is
    // derived and there is no earlier choice to keep.
    void updateByPriority(const PaperSizeSettingData& paperSize,
                          const InputBinSettingData& inputBin,
                          const BorderlessPrintSettingData& borderless,
                          const FitRollSettingData& fitRoll,
                          const RollMediaWidthSizeSettingData& rollMediaWidthSize,
                          const PaperSizeCustomSizeSettingData& customSize,
                          const Rotate90AngleSettingData& rotate90, MarginBorderlessLevel level);
    // Sets both sizes in one call so that they stay a matching pair. Without the using declaration
    // above, this overload would hide the base class's updateValues.
    void updateValues(const PrintSettingStatus& status, const Size& size, const Size& layoutSize);
    // Does not look at the status, so a caller has to check that the setting is usable before
    // relying on the size.
    Size layoutValue() const { return layoutSize; }
    // The size list with the landscape variants added.
    std::unordered_map<std::string, Size> capabilities() const;
    // Has no way to report an unknown id separately from the size, unlike
    // InputBinSettingData::getPaperSizeSizeInfo with its found flag.
    Size fixedPaperSize(const std::string& paperSizeId) const;
    // The length that fits the paper's proportions to the roll width; 1
    // when the paper, the roll width or the margins leave nothing to fit.
    void fitRollSizeByPaper(const Size& paper, const PaperSizeSettingData& paperSize,
                            const InputBinSettingData& inputBin,
                            const BorderlessPrintSettingData& borderless,
                            const RollMediaWidthSizeSettingData& rollMediaWidthSize,
                            const PaperSizeCustomSizeSettingData& customSize,
                            const Rotate90AngleSettingData& rotate90, MarginBorderlessLevel level,
                            Size* size, Size* layout) const;
    // Like fitRollSizeByPaper, but the proportions come from a ratio, such as the one
    // FitRollSettingData keeps, instead of from a paper. Being const, it leaves this object
    // unchanged and writes the results to size and layout.
    void fitRollSizeByAspectRatio(double aspectRatio, const PaperSizeSettingData& paperSize,
                                  const InputBinSettingData& inputBin,
                                  const BorderlessPrintSettingData& borderless,
                                  const RollMediaWidthSizeSettingData& rollMediaWidthSize,
                                  const PaperSizeCustomSizeSettingData& customSize,
                                  const Rotate90AngleSettingData& rotate90,
                                  MarginBorderlessLevel level, Size* size, Size* layout) const;

private:
    // Kept outside the base class value, so code that sets just that value leaves an older layout
    // size here.
    Size layoutSize;
};

// The rectangles use signed numbers because borderless margins are negative, which puts the origin
// off the sheet.
class DP_EXPORT PrintAreaSettingData : public PrintSettingData<geometry::Rect<int>> {
public:
    using Area = geometry::Rect<int>;
    using PrintSettingData<Area>::updateValues;

    explicit PrintAreaSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    DP_SETTING_COPIES(PrintAreaSettingData)

    void initialize(const std::string& paperSizeId, const std::string& inputBinId, bool borderless,
                    MarginBorderlessLevel level, const PaperSizeSizeSettingData& paperSizeSize);
    // Run it after paperSizeSize has been updated for the same paper and bin; otherwise the
    // rectangles describe the earlier sheet.
    void updateByPriority(const std::string& paperSizeId, const std::string& inputBinId,
                          bool borderless, MarginBorderlessLevel level,
                          const PaperSizeSizeSettingData& paperSizeSize);
    void updateValues(const PrintSettingStatus& status, const Area& area, const Area& layoutArea);
    Area layoutValue() const { return layoutArea; }
    // Margins of 500 on every side leave 20000 x 28700 of a 21000 x 29700 sheet; margins of -300
    // enlarge it to 21600 x 30300. Sizes are unsigned and margins signed, so convert the size to
    // int before combining them, or a negative result wraps to a huge number.
    Area printArea(const geometry::Size<unsigned int>& size,
                   const geometry::Margin<int>& margin) const;
    // Needs both sizes because the layout may differ from the printed sheet, as it can with
    // fit-to-roll.
    Area layoutPrintArea(const geometry::Size<unsigned int>& size,
                         const geometry::Size<unsigned int>& layout,
                         const geometry::Margin<int>& margin, bool borderless) const;

private:
    Area layoutArea;
};

// Reflects the printer, not a user's choice: initialize takes no other setting and no previous
// one, so nothing carries over from an earlier printer.
class DP_EXPORT PaperSizeDetectionSettingData : public PrintSettingData<PaperSizeDetection> {
public:
    explicit PaperSizeDetectionSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PaperSizeDetectionSettingData)

    void initialize();
    void clear(PrintSettingStatus status);
};

} // namespace dp::print
