// Stored properties of the user's text choices and their availability.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <string>

namespace qmk::model {

// Keeps the user's choices (the Is flags, the two texts and the position) next to what the layout
// allows (the Can flags), as separate observable properties. Nothing here ties the two together: a
// choice stays stored when its availability goes false, and code that prints has to look at both.
// The flags start false except IsAlignPhotoInfoWithHFPosition, and both length limits start at 0.
class TextSettingBase : public Observable {
    QMK_MODEL_BASE(TextSettingBase)
    QMK_PROPERTY(bool, IsPrintPrintSettings, TextSetting_IsPrintPrintSettings, false)
    QMK_PROPERTY(bool, CanPrintPrintSettings, TextSetting_CanPrintPrintSettings, false)
    QMK_PROPERTY(bool, IsPrintPhotoInfo, TextSetting_IsPrintPhotoInfo, false)
    QMK_PROPERTY(bool, CanPrintPhotoInfo, TextSetting_CanPrintPhotoInfo, false)
    QMK_PROPERTY(bool, IsPrintHeaderSettings, TextSetting_IsPrintHeaderSettings, false)
    QMK_PROPERTY(bool, IsPrintFooterSettings, TextSetting_IsPrintFooterSettings, false)
    QMK_PROPERTY(bool, CanPrintHeaderSettings, TextSetting_CanPrintHeaderSettings, false)
    QMK_PROPERTY(bool, CanPrintFooterSettings, TextSetting_CanPrintFooterSettings, false)
    QMK_PROPERTY(std::string, HeaderText, TextSetting_HeaderText)
    QMK_PROPERTY(std::string, FooterText, TextSetting_FooterText)
    // Published for the input fields; the setters do not check the texts.
    QMK_PROPERTY(uint32_t, HeaderTextMaxLength, TextSetting_HeaderTextMaxLength, 0)
    QMK_PROPERTY(uint32_t, FooterTextMaxLength, TextSetting_FooterTextMaxLength, 0)
    QMK_PROPERTY(HeaderFooterPositionID, CurrentHeaderFooterPositionIndex,
                 TextSetting_CurrentHeaderFooterPositionIndex, 0)
    QMK_PROPERTY(bool, CanHeaderFooterPositionSettings, TextSetting_CanHeaderFooterPositionSettings,
                 false)
    QMK_PROPERTY(bool, IsAlignPhotoInfoWithHFPosition, TextSetting_IsAlignPhotoInfoWithHFPosition,
                 true)
    QMK_PROPERTY(bool, CanAlignPhotoInfoWithHFPosition, TextSetting_CanAlignPhotoInfoWithHFPosition,
                 false)

public:
    ~TextSettingBase() override = default;
    // The position's notifier under the name the observers know.
    void notifyCurrentHeaderFooterPositionChanged(Observer* originator) {
        // Passes on only the originator, no value. The called name is generated from the property
        // CurrentHeaderFooterPositionIndex, so renaming that property breaks this line.
        notifyCurrentHeaderFooterPositionIndexChanged(originator);
    }
    // Sets the availability flag CanHeaderFooterPositionSettings, despite a name without Can; the
    // position itself is CurrentHeaderFooterPositionIndex.
    void setFromObserverHeaderFooterPositionSettings(bool value, Observer* originator) {
        setFromObserverCanHeaderFooterPositionSettings(value, originator);
    }
};

} // namespace qmk::model
