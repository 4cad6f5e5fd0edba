// The margins of a paper size and input bin, with and without a border.
#include "dp/setting/MarginSettingData.h"

#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>
#include <cmath>

namespace dp::print {

namespace {

using MarginPair = discovery::PaperSizeCapabilityInfo::MarginPair;

// The first margin for the bin (when the capability lists margins per bin)
// or else for the paper size; the zero margin when there is none.
geometry::Margin<int> findMargin(const ListOptional<MarginPair>& byInputBin,
                                 const ListOptional<MarginPair>& byPaperSize,
                                 const std::string& paperSizeId, const std::string& inputBinId,
                                 const PrinterSpec& printerSpec) {
    const std::vector<MarginPair>* list = &byPaperSize.values;
    std::string key = paperSizeId;
    if (byInputBin.exists) {
        if (!printerSpec.printCapabilityInfo().inputBinCapability.findInputBin(inputBinId, &key)) {
            return geometry::Margin<int>(0, 0, 0, 0);
        }
        list = &byInputBin.values;
    }
    const auto it = std::find_if(list->begin(), list->end(),
                                 [&](const MarginPair& entry) { return entry.attribute == key; });
    return it == list->end() ? geometry::Margin<int>(0, 0, 0, 0) : it->element;
}

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(static_cast<double>(value) * factor));
}

constexpr double TWO_THIRDS = 0.6666666666666666;
constexpr double THREE_QUARTERS = 0.75;
constexpr double SMALL_NARROW = 0.357;

} // namespace

geometry::Margin<int> MarginSettingData::marginBorder(const std::string& paperSizeId,
                                                      const std::string& inputBinId,
                                                      const PrinterSpec& printerSpec) {
    const auto& paperSize = printerSpec.printCapabilityInfo().paperSizeCapability;
    return findMargin(paperSize.marginBorderByInputBin, paperSize.marginBorderByPaperSize,
                      paperSizeId, inputBinId, printerSpec);
}

geometry::Margin<int> MarginSettingData::marginBorderless(const std::string& paperSizeId,
                                                          const std::string& inputBinId,
                                                          MarginBorderlessLevel level,
                                                          const PrinterSpec& printerSpec) {
    const auto& paperSize = printerSpec.printCapabilityInfo().paperSizeCapability;
    const geometry::Margin<int> m =
        findMargin(paperSize.marginBorderlessByInputBin, paperSize.marginBorderlessByPaperSize,
                   paperSizeId, inputBinId, printerSpec);
    const auto each = [&m](auto scale) {
        return geometry::Margin<int>(scale(m.left), scale(m.top), scale(m.right), scale(m.bottom));
    };
    switch (level) {
    case MarginBorderlessLevel::Large:
        return m;
    case MarginBorderlessLevel::Medium:
        return each([](int v) { return scaled(v, TWO_THIRDS); });
    case MarginBorderlessLevel::Small:
        if (m.left <= -300 && m.top <= -300 && m.right <= -300 && m.bottom <= -300) {
            return each([](int v) { return scaled(scaled(v, TWO_THIRDS), THREE_QUARTERS); });
        }
        return each([](int v) { return scaled(v, SMALL_NARROW); });
    default:
        return geometry::Margin<int>(0, 0, 0, 0);
    }
}

} // namespace dp::print
