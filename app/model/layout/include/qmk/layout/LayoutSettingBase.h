// Stored properties of the layout settings: the apply-to-all options, the
// alignment and position choices with their lists, the blank-area colour, the
// borderless state, the paper, the registration marks mirrored from the
// printer marks, the custom paper maximum and the layout category.
//
// The setters pass the setting's own observer part as originator. The current
// items and the paper are watched objects: storing one moves the
// subscription. The printer marks and registration marks are held weakly.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

class CenterAlignment;
class LayoutTypeInfo;
class MarginAlignment;
class PaperSizeInfo;
class PositionType;
class PrinterMarks;
class RegistrationMarks;
class Size;

// The preview type the gallery-wrap preview chooses; only stored here.
using PreviewTypeID = int32_t;

class LayoutSettingBase : public Observable, public Observer {
    QMK_MODEL_BASE(LayoutSettingBase)
    QMK_PROPERTY(bool, IsApplyingAllPages, LayoutSetting_IsApplyingAllPages, true)
    QMK_PROPERTY(bool, IsApplyingAllImages, LayoutSetting_IsApplyingAllImages, false)
    QMK_PROPERTY(std::vector<std::shared_ptr<MarginAlignment>>, MarginAlignments,
                 LayoutSetting_MarginAlignments)
    QMK_CHILD(MarginAlignment, CurrentMarginAlignment, LayoutSetting_CurrentMarginAlignment)
    QMK_PROPERTY(bool, IsCurrentInputBinRollPaper, LayoutSetting_IsCurrentInputBinRollPaper, false)
    QMK_PROPERTY(std::vector<std::shared_ptr<PositionType>>, ImagePositionTypes,
                 LayoutSetting_ImagePositionTypes)
    QMK_CHILD(PositionType, CurrentImagePositionType, LayoutSetting_CurrentImagePositionType)
    QMK_PROPERTY(bool, IsBlackBlankArea, LayoutSetting_IsBlackBlankArea, false)
    QMK_PROPERTY(std::vector<std::shared_ptr<LayoutTypeInfo>>, RegisteredPresetLayoutTypes,
                 LayoutSetting_RegisteredPresetLayoutTypes)
    QMK_PROPERTY(bool, IsBorderlessLayout, LayoutSetting_IsBorderlessLayout, false)
    QMK_PROPERTY(bool, CanBorderlessLayout, LayoutSetting_CanBorderlessLayout, false)
    QMK_CHILD(PaperSizeInfo, PaperSizeInfo, LayoutSetting_PaperSizeInfo)

public:
    // ---- printer marks (weak; mirrors two of their properties)
    std::shared_ptr<PrinterMarks> getPrinterMarks() const { return m_PrinterMarks.lock(); }
    void setPrinterMarks(const std::shared_ptr<PrinterMarks>& marks);
    virtual void setFromObserverPrinterMarks(const std::shared_ptr<PrinterMarks>& marks,
                                             Observer* originator);
    void setForSelfPrinterMarks(const std::shared_ptr<PrinterMarks>& marks);
    void notifyPrinterMarksChanged(Observer* originator);

    bool getIsUsingRegistrationMarks() const { return m_IsUsingRegistrationMarks; }
    // Always goes through the set-from-observer member, without comparing.
    void setIsUsingRegistrationMarks(bool value);
    // Stores, writes through to the printer marks and announces.
    virtual void setFromObserverIsUsingRegistrationMarks(bool value, Observer* originator);
    void setForSelfIsUsingRegistrationMarks(bool value) { m_IsUsingRegistrationMarks = value; }
    void notifyIsUsingRegistrationMarksChanged(Observer* originator);
    void setForObservableIsUsingRegistrationMarks(bool value);

    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const {
        return m_RegistrationMarks.lock();
    }
    void setRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks);
    virtual void setFromObserverRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks,
                                                  Observer* originator);
    void setForSelfRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks);
    void notifyRegistrationMarksChanged(Observer* originator);
    void setForObservableRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks);

    QMK_CHILD(Size, InnerCustomPaperSizeMax_100mm, LayoutSetting_InnerCustomPaperSizeMax_100mm)
    QMK_PROPERTY(TypeID, LayoutCategoryType, LayoutSetting_LayoutCategoryType, kCategoryStandard)
    QMK_PROPERTY(std::vector<std::shared_ptr<CenterAlignment>>, CenterAlignments,
                 LayoutSetting_CenterAlignments)

public:
    // ---- current centre alignment (remembers the previous one)
    std::shared_ptr<CenterAlignment> getCurrentCenterAlignment() const {
        return m_CurrentCenterAlignment;
    }
    // Always records the current one as previous, then sets when it differs.
    void setCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment);
    virtual void
    setFromObserverCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment,
                                          Observer* originator);
    void setForSelfCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment);
    void notifyCurrentCenterAlignmentChanged(Observer* originator);
    std::shared_ptr<CenterAlignment> getPrevCenterAlignment() const { return prevCenterAlignment_; }
    void setPrevCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) {
        if (alignment != prevCenterAlignment_) {
            prevCenterAlignment_ = alignment;
        }
    }

    // Stored without announcement.
    QMK_PROPERTY_SILENT(PreviewTypeID, CurrentPreviewTypeID, 0)

public:
    // Copies the mirrored properties when the printer marks announce them.
    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

protected:
    virtual void onPrinterMarksChanged() {}
    virtual void onIsUsingRegistrationMarksChanged() {}
    virtual void onRegistrationMarksChanged() {}
    virtual void onCurrentCenterAlignmentChanged() {}

    std::weak_ptr<PrinterMarks> m_PrinterMarks;
    bool m_IsUsingRegistrationMarks = false;
    std::weak_ptr<RegistrationMarks> m_RegistrationMarks;
    std::shared_ptr<CenterAlignment> m_CurrentCenterAlignment;
    std::shared_ptr<CenterAlignment> prevCenterAlignment_;
};

} // namespace qmk::model
