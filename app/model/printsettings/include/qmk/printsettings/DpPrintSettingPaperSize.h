// The paper sizes between the printer library and the print settings model:
// the printer's sizes sorted by name, the current paper in both directions,
// the paper and printable rectangles, the nesting roll paper; and whether
// the current media recommends a 25 mm margin for the current paper size.
#pragma once

#include "dp/geometry/Size.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PaperSizeData;
class PrintSetting;
class Size100mm;

// The fixed size the library gives the id; an empty size for an id it lacks.
std::shared_ptr<Size100mm> createFixedFormPaperSize_100mm(
    const std::unordered_map<std::string, dp::geometry::Size<unsigned int>>& sizes,
    const std::string& id);

class DpPrintSettingPaperSize {
public:
    using PaperSizes = std::vector<std::shared_ptr<PaperSizeData>>;

    // The current media recommends a 25 mm margin for the current paper
    // size; false without a current printer.
    static bool isRecommended25mmMarginCurrentPapersize();

    // The printer's sizes and the custom sizes into the model and the paper
    // the library holds as the model's current one. False when they do not
    // agree: index is then the paper the library should take, or -1.
    static bool fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting,
                      const std::string& customPaperId, int32_t& index);
    // False (the model's paper lists cleared) when the printer offers no
    // paper sizes; currentId is the library's current paper id.
    static bool fetchPrinterPaperSizes(const dp::print::PrintSettingManager& settings,
                                       PrintSetting& setting, std::string& currentId);
    // The requested paper, the default paper, the first paper: the first
    // the library can take.
    static std::shared_ptr<PaperSizeData>
    getValidCurrentPaperSize(const dp::print::PrintSettingManager& settings,
                             const PrintSetting& setting,
                             const std::shared_ptr<PaperSizeData>& requested);
    static bool changeCurrentIndex(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   int32_t index);
    static bool setDpCurrentPaperSize(dp::print::PrinterManager& manager,
                                      const PaperSizeData& paper);
    static bool fetchPaperRectSize(const dp::print::PrintSettingManager& settings,
                                   PrintSetting& setting);
    static bool fetchPrintableRect(const dp::print::PrintSettingManager& settings,
                                   PrintSetting& setting);
    static bool fetchAdditionals(const dp::print::PrintSettingManager& settings,
                                 PrintSetting& setting);
    // The new custom list, then the current paper again; false also when
    // the list could not be stored (it stays in use for this run).
    static bool updateCustomPaperSizes(dp::print::PrinterManager& manager, PrintSetting& setting,
                                       const PaperSizes& sizes);
    static bool applyNestingRollPaperSize(dp::print::PrinterManager& manager, PrintSetting& setting,
                                          const Size100mm& size);
    static bool updateCurrentPaperSize(dp::print::PrinterManager& manager, PrintSetting& setting,
                                       const std::shared_ptr<PaperSizeData>& paper);
    // The nesting paper of that size, named by its size text.
    static std::shared_ptr<PaperSizeData> makeNestingPaper(const Size100mm& size);
};

} // namespace qmk::model
