// The user's own paper sizes: one process-wide cache for every printer and
// every print settings model, read from the custom paper file at most once
// a run and afterwards only replaced as a whole; and the choice of a custom
// size in the printer library.
#pragma once

#include <memory>
#include <vector>

namespace dp::print {
class PrinterManager;
} // namespace dp::print

namespace qmk::model {

class PaperSizeData;
class PrintSetting;
class Size100mm;

class DpPrintSettingCustomPaperSize {
public:
    using PaperSizes = std::vector<std::shared_ptr<PaperSizeData>>;

    // The cached sizes into the model, read first when not yet read; false
    // when that read failed.
    static bool fetch(PrintSetting& setting);
    // The list becomes the cache and the model's custom sizes, even when it
    // cannot be stored; answers whether it was stored.
    static bool updateCustomPaperSizes(PrintSetting& setting, const PaperSizes& sizes);
    static bool load();
    // The valid sizes of the list into the custom paper file.
    static bool save(const PaperSizes& sizes);
    // The library's custom paper with the paper's size; a refused size
    // leaves the library on the paper it had.
    static bool setDpCurrentPaperSizeToCustom(dp::print::PrinterManager& manager,
                                              const PaperSizeData& paper);
    static bool setDpCustomPaperSize(dp::print::PrinterManager& manager, const Size100mm& size);

private:
    static bool isLoaded_;
    static PaperSizes customPaperSizes_;
};

} // namespace qmk::model
