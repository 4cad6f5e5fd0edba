// The text settings part of a favourite's layout record, stored under the
// element "Text" with one key per field.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model::favorite {

struct TextData {
    bool CanPrintPrintSettings = false;
    bool IsPrintPrintSettings = false;
    bool CanPrintPhotoInfo = false;
    bool IsPrintPhotoInfo = false;
    bool IsPrintHeaderSettings = false;
    bool IsPrintFooterSettings = false;
    bool CanPrintHeaderSettings = false;
    bool CanPrintFooterSettings = false;
    std::string HeaderText;
    std::string FooterText;
    // 0 long edge, 1 short edge.
    int32_t CurrentHeaderFooterPositionIndex = 0;
    bool CanHeaderFooterPositionSettings = false;
    bool IsAlignPhotoInfoWithHFPosition = true;
    bool CanAlignPhotoInfoWithHFPosition = true;
};

} // namespace qmk::model::favorite
