// The custom size, paper dimension, printable area and paper size detection
// settings.
#include "dp/setting/PaperDimensionSettingData.h"

#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/FitRollSettingData.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/MarginSettingData.h"
#include "dp/setting/PaperSizeSettingData.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RegisteredPrinterData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/Rotate90AngleSettingData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dp::print {

namespace {

using Size = geometry::Size<unsigned int>;

// A page length in hundredths of a millimetre from a computed value: what
// is not a positive number that fits 32 bits (nothing left to fit, a
// quotient by zero) gives 1.
unsigned int lengthOrOne(double length) {
    if (!std::isfinite(length) || length < 1.0 ||
        length > static_cast<double>(std::numeric_limits<unsigned int>::max())) {
        return 1;
    }
    return static_cast<unsigned int>(length);
}

geometry::Margin<int> fitMargin(const PaperSizeSettingData& paperSize,
                                const InputBinSettingData& inputBin,
                                const BorderlessPrintSettingData& borderless,
                                MarginBorderlessLevel level, const PrinterSpec& printerSpec) {
    return borderless.isApplyBorderlessPrint()
               ? MarginSettingData::marginBorderless(paperSize.currentValue(),
                                                     inputBin.currentValue(), level, printerSpec)
               : MarginSettingData::marginBorder(paperSize.currentValue(), inputBin.currentValue(),
                                                 printerSpec);
}

} // namespace

PaperSizeCustomSizeSettingData::PaperSizeCustomSizeSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValues(std::move(printerSpec)) {}

void PaperSizeCustomSizeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, Size(0, 0),
                 geometry::SizeRange(geometry::Range<unsigned int>(0, 0),
                                     geometry::Range<unsigned int>(0, 0)));
}

void PaperSizeCustomSizeSettingData::initialize(const std::string& paperSizeId,
                                                const std::string& inputBinId,
                                                const PaperSizeCustomSizeSettingData* previous) {
    geometry::SizeRange range;
    if (!PrintSettingUtility::IsCustomPaper(paperSizeId) ||
        !printerSpec_->getCustomPaperSizeRange(inputBinId, &range)) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    Size current(range.width.min, range.height.min);
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), range)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, range);
}

void PaperSizeCustomSizeSettingData::updateByPriority(const std::string& paperSizeId,
                                                      const std::string& inputBinId) {
    const PrintSettingStatus oldStatus = status_;
    const Size old = currentValue_;
    initialize(paperSizeId, inputBinId, nullptr);
    if (isEnableInherit(oldStatus, status_, old.width(), values_.width)) {
        currentValue_.setWidth(old.width());
    }
    if (isEnableInherit(oldStatus, status_, old.height(), values_.height)) {
        currentValue_.setHeight(old.height());
    }
}

std::unordered_map<std::string, geometry::SizeRange>
PaperSizeCustomSizeSettingData::capabilities() const {
    return printerSpec_->getCustomPaperSizeRanges();
}

geometry::SizeRange
PaperSizeCustomSizeSettingData::valuesCapability(const std::string& inputBinId) const {
    const auto ranges = capabilities();
    const auto it = ranges.find(inputBinId);
    if (it == ranges.end()) {
        return geometry::SizeRange(geometry::Range<unsigned int>(0, 0),
                                   geometry::Range<unsigned int>(0, 0));
    }
    return it->second;
}

PaperSizeSizeSettingData::PaperSizeSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {}

void PaperSizeSizeSettingData::updateValues(const PrintSettingStatus& status, const Size& size,
                                            const Size& layout) {
    PrintSettingData::updateValues(status, size);
    layoutSize = layout;
}

std::unordered_map<std::string, Size> PaperSizeSizeSettingData::capabilities() const {
    std::unordered_map<std::string, Size> sizes = printerSpec_->getPapaerSizeSizeList();
    const auto portraits = sizes;
    for (const auto& [id, portrait] : portraits) {
        std::string landscapeId;
        Size landscape;
        if (PaperSizeLandscapeInfoCreator::getLandscapePaperSizeSize(id, printerSpec_, landscapeId,
                                                                     landscape)) {
            sizes.emplace(landscapeId, landscape);
        }
    }
    return sizes;
}

Size PaperSizeSizeSettingData::fixedPaperSize(const std::string& paperSizeId) const {
    const auto sizes = capabilities();
    const auto it = sizes.find(paperSizeId);
    return it == sizes.end() ? Size(0, 0) : it->second;
}

void PaperSizeSizeSettingData::initialize(const PaperSizeSettingData& paperSize,
                                          const InputBinSettingData& inputBin,
                                          const BorderlessPrintSettingData& borderless,
                                          const FitRollSettingData& fitRoll,
                                          const RollMediaWidthSizeSettingData& rollMediaWidthSize,
                                          const PaperSizeCustomSizeSettingData& customSize,
                                          const Rotate90AngleSettingData& rotate90,
                                          MarginBorderlessLevel level) {
    Size size = paperSize.currentIsCustom() ? customSize.currentValue()
                                            : fixedPaperSize(paperSize.currentValue());
    Size layout = size;
    if (!fitRoll.currentIsApplyFitRoll()) {
        if (rotate90.status() == PrintSettingStatus::Available && rotate90.currentValue() &&
            size.width() < size.height()) {
            size.swap();
            layout.swap();
        }
    } else if (fitRoll.mode() == FitRollMode::ByPaper) {
        const Size paper = size;
        fitRollSizeByPaper(paper, paperSize, inputBin, borderless, rollMediaWidthSize, customSize,
                           rotate90, level, &size, &layout);
    } else if (fitRoll.mode() == FitRollMode::ByAspectRatio) {
        fitRollSizeByAspectRatio(fitRoll.aspectRatio(), paperSize, inputBin, borderless,
                                 rollMediaWidthSize, customSize, rotate90, level, &size, &layout);
    }
    updateValues(PrintSettingStatus::Available, size, layout);
}

void PaperSizeSizeSettingData::updateByPriority(
    const PaperSizeSettingData& paperSize, const InputBinSettingData& inputBin,
    const BorderlessPrintSettingData& borderless, const FitRollSettingData& fitRoll,
    const RollMediaWidthSizeSettingData& rollMediaWidthSize,
    const PaperSizeCustomSizeSettingData& customSize, const Rotate90AngleSettingData& rotate90,
    MarginBorderlessLevel level) {
    initialize(paperSize, inputBin, borderless, fitRoll, rollMediaWidthSize, customSize, rotate90,
               level);
}

void PaperSizeSizeSettingData::fitRollSizeByPaper(
    const Size& paper, const PaperSizeSettingData& paperSize, const InputBinSettingData& inputBin,
    const BorderlessPrintSettingData& borderless,
    const RollMediaWidthSizeSettingData& rollMediaWidthSize,
    const PaperSizeCustomSizeSettingData& customSize, const Rotate90AngleSettingData& rotate90,
    MarginBorderlessLevel level, Size* size, Size* layout) const {
    const unsigned int rollWidth = rollMediaWidthSize.currentValue();
    double w = paper.width();
    double h = paper.height();
    if (rotate90.status() == PrintSettingStatus::Available && rotate90.currentValue() && w < h) {
        std::swap(w, h);
    }
    const geometry::Margin<int> m =
        fitMargin(paperSize, inputBin, borderless, level, *printerSpec_);
    const double horizontal = static_cast<double>(m.left) + m.right;
    const double vertical = static_cast<double>(m.top) + m.bottom;
    double length = 0.0;
    if (!borderless.isApplyBorderlessPrint()) {
        const double pw = w - horizontal;
        const double ph = h - vertical;
        const double printable = static_cast<double>(rollWidth) - horizontal;
        if (pw > 0.0 && ph > 0.0 && printable > 0.0) {
            length = std::trunc(printable / (pw / ph)) + vertical;
        }
    } else if (w > 0.0 && h > 0.0 && rollWidth > 0) {
        length = std::round(static_cast<double>(rollWidth) / (w / h)) - vertical;
    }
    *layout = Size(rollWidth, lengthOrOne(length));
    *size = layout->limitIntoRange(customSize.valuesCapability(inputBin.currentValue()));
}

void PaperSizeSizeSettingData::fitRollSizeByAspectRatio(
    double aspectRatio, const PaperSizeSettingData& paperSize, const InputBinSettingData& inputBin,
    const BorderlessPrintSettingData& borderless,
    const RollMediaWidthSizeSettingData& rollMediaWidthSize,
    const PaperSizeCustomSizeSettingData& customSize, const Rotate90AngleSettingData& rotate90,
    MarginBorderlessLevel level, Size* size, Size* layout) const {
    const geometry::Margin<int> m =
        fitMargin(paperSize, inputBin, borderless, level, *printerSpec_);
    const unsigned int rollWidth = rollMediaWidthSize.currentValue();
    const double pw = static_cast<double>(rollWidth) - (static_cast<double>(m.left) + m.right);
    const double a = aspectRatio > 0.0 ? aspectRatio : 1.0;
    double length = 0.0;
    if (pw > 0.0) {
        double l = std::trunc(pw / a);
        if (rotate90.status() == PrintSettingStatus::Available && rotate90.currentValue() &&
            l > pw) {
            l = std::trunc(static_cast<double>(rollWidth) * a);
        }
        length = static_cast<double>(m.top) + m.bottom + l;
    }
    *layout = Size(rollWidth, lengthOrOne(length));
    *size = layout->limitIntoRange(customSize.valuesCapability(inputBin.currentValue()));
}

PrintAreaSettingData::PrintAreaSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {}

void PrintAreaSettingData::updateValues(const PrintSettingStatus& status, const Area& area,
                                        const Area& layout) {
    PrintSettingData::updateValues(status, area);
    layoutArea = layout;
}

PrintAreaSettingData::Area
PrintAreaSettingData::printArea(const geometry::Size<unsigned int>& size,
                                const geometry::Margin<int>& margin) const {
    return Area{margin.left, margin.top,
                static_cast<int>(size.width()) - margin.left - margin.right,
                static_cast<int>(size.height()) - margin.top - margin.bottom};
}

PrintAreaSettingData::Area
PrintAreaSettingData::layoutPrintArea(const geometry::Size<unsigned int>& size,
                                      const geometry::Size<unsigned int>& layout,
                                      const geometry::Margin<int>& margin, bool borderless) const {
    int bottom = margin.bottom;
    const long long shorter =
        static_cast<long long>(size.height()) - static_cast<long long>(layout.height());
    if (!borderless && shorter > 0) {
        bottom = static_cast<int>(std::max(0LL, static_cast<long long>(margin.bottom) - shorter));
    }
    return Area{margin.left, margin.top,
                static_cast<int>(layout.width()) - margin.left - margin.right,
                static_cast<int>(layout.height()) - bottom - margin.top};
}

void PrintAreaSettingData::initialize(const std::string& paperSizeId, const std::string& inputBinId,
                                      bool borderless, MarginBorderlessLevel level,
                                      const PaperSizeSizeSettingData& paperSizeSize) {
    const geometry::Margin<int> margin =
        borderless
            ? MarginSettingData::marginBorderless(paperSizeId, inputBinId, level, *printerSpec_)
            : MarginSettingData::marginBorder(paperSizeId, inputBinId, *printerSpec_);
    const geometry::Size<unsigned int> size = paperSizeSize.currentValue();
    updateValues(PrintSettingStatus::Available, printArea(size, margin),
                 layoutPrintArea(size, paperSizeSize.layoutValue(), margin, borderless));
}

void PrintAreaSettingData::updateByPriority(const std::string& paperSizeId,
                                            const std::string& inputBinId, bool borderless,
                                            MarginBorderlessLevel level,
                                            const PaperSizeSizeSettingData& paperSizeSize) {
    initialize(paperSizeId, inputBinId, borderless, level, paperSizeSize);
}

PaperSizeDetectionSettingData::PaperSizeDetectionSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PaperSizeDetectionSettingData::clear(PrintSettingStatus status) {
    updateValues(status, static_cast<PaperSizeDetection>(-1));
}

void PaperSizeDetectionSettingData::initialize() {
    const ListOptional<PaperSizeDetection>& listed =
        printerSpec_->printCapabilityInfo().paperSizeDetections;
    if (!listed.exists) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    if (listed.values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    updateValues(PrintSettingStatus::Available,
                 membership::contains(listed.values, PaperSizeDetection::Auto)
                     ? PaperSizeDetection::Auto
                     : listed.values.front());
}

DP_SETTING_DEFINE_COPIES(PaperSizeCustomSizeSettingData)

DP_SETTING_DEFINE_COPIES(PaperSizeSizeSettingData)

DP_SETTING_DEFINE_COPIES(PrintAreaSettingData)

DP_SETTING_DEFINE_COPIES(PaperSizeDetectionSettingData)

} // namespace dp::print
