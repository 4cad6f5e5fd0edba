// The grayscale pass-through of a job: on for grayscale printing.
#pragma once

namespace dp::print {
class PrinterManager;
} // namespace dp::print

namespace qmk::model {

class DpPrintSettingGrayscaleThroughMode {
public:
    static bool changeGrayscaleThroughMode(dp::print::PrinterManager& manager, bool grayscale);
};

} // namespace qmk::model
