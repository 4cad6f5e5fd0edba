// One text draw of the page-rendering model as the previews draw it: the
// text, its rectangle, font (name, size, family flag, bold, italic), colour,
// alignment, rotation, line limit and stacking order, followed in both
// directions and observable itself. Obtained through convert. The rectangle
// and colour are the shared presentation models of the model's own objects;
// IsFontFamily, Rotate and MaxLineCount only follow the model.
//
// A value the item hands to its model draw is not read back from the draw's
// announcement of it: the item's observers hear it once, with the
// originator given to the setter. A rectangle or colour bound to no model
// object reaches the draw as an empty one.
#pragma once

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/printjob/TextDraw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class TextDrawPresentationModel : public ObjectPresentationModel,
                                  public model::Observable,
                                  public model::Observer {
    QMK_PM_SINGLE_CLASS(TextDrawPresentationModel, "TextDrawPresentationModel")

public:
    static std::shared_ptr<TextDrawPresentationModel> create();
    void initialize() override {}
    void setUpInstanceInternal() {}

    // ---- the model draw ----
    std::shared_ptr<model::TextDraw> getModel() const { return m_qmkModel.lock(); }
    // Nothing for the live draw, or for an empty pointer without a live draw.
    void setModel(std::shared_ptr<model::TextDraw> model);
    void setFromObserverModel(std::shared_ptr<model::TextDraw> model, model::Observer* originator,
                              bool notifyView);
    // Observes the draw and copies every property from it (empties and zeros
    // without one), announcing nothing.
    void setForSelfModel(std::shared_ptr<model::TextDraw> model);
    // Every callback, in the order of the properties, whatever the flag.
    void notifyForViewModelModelChanged(bool notifyView);
    // Every property with no originator, then Model with the originator.
    void notifyModelChanged(model::Observer* originator);
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    static std::shared_ptr<TextDrawPresentationModel>
    convert(const std::shared_ptr<model::TextDraw>& model);
    static std::shared_ptr<model::TextDraw>
    convert(const std::shared_ptr<TextDrawPresentationModel>& pm);
    static std::vector<std::shared_ptr<TextDrawPresentationModel>>
    convert(const std::vector<std::shared_ptr<model::TextDraw>>& models);
    static std::vector<std::shared_ptr<model::TextDraw>>
    convert(const std::vector<std::shared_ptr<TextDrawPresentationModel>>& pms);

    QMK_PM_VALUE(std::string, TextData, VIEW, WRITTEN,
                 ANNOUNCED(TextDrawPresentationModel_TextData))
    QMK_PM_VALUE(int32_t, ZIndex, VIEW, WRITTEN, ANNOUNCED(TextDrawPresentationModel_ZIndex),
                 DEFAULT(0))
    QMK_PM_VALUE(std::shared_ptr<RectPresentationModel>, DstRect, VIEW, WRITTEN,
                 ANNOUNCED(TextDrawPresentationModel_DstRect))
    QMK_PM_VALUE(std::string, FontName, VIEW, WRITTEN,
                 ANNOUNCED(TextDrawPresentationModel_FontName))
    QMK_PM_VALUE(double, FontSize, VIEW, WRITTEN, ANNOUNCED(TextDrawPresentationModel_FontSize),
                 DEFAULT(0.0))
    QMK_PM_STORED_(bool, IsFontFamily, QMK_PM_ANNOUNCE_(TextDrawPresentationModel_IsFontFamily),
                   false)
    QMK_PM_VIEW_(IsFontFamily)
    QMK_PM_VALUE(bool, IsBold, VIEW, WRITTEN, ANNOUNCED(TextDrawPresentationModel_IsBold),
                 DEFAULT(false))
    QMK_PM_VALUE(bool, IsItalic, VIEW, WRITTEN, ANNOUNCED(TextDrawPresentationModel_IsItalic),
                 DEFAULT(false))
    QMK_PM_VALUE(std::shared_ptr<RgbaColorPresentationModel>, Color, VIEW, WRITTEN,
                 ANNOUNCED(TextDrawPresentationModel_Color))
    QMK_PM_VALUE(model::TextAlignment, Alignment, VIEW, WRITTEN,
                 ANNOUNCED(TextDrawPresentationModel_Alignment),
                 DEFAULT(model::TextAlignment::Left))
    QMK_PM_STORED_(model::SlotContentRotate, Rotate,
                   QMK_PM_ANNOUNCE_(TextDrawPresentationModel_Rotate), 0)
    QMK_PM_VIEW_(Rotate)
    QMK_PM_STORED_(uint32_t, MaxLineCount, QMK_PM_ANNOUNCE_(TextDrawPresentationModel_MaxLineCount),
                   0)
    QMK_PM_VIEW_(MaxLineCount)

private:
    // What each of the draw's announcements reads again.
    QMK_PM_RECEIVERS()

    // Hands a value to the live draw through its setter, as the item's own.
    template <class Set> void pushToModel(Set set);

    std::weak_ptr<model::TextDraw> m_qmkModel;
    // Set while the item hands a value to its draw: the draw's announcement
    // of it is the item's own.
    bool m_qmkPushing = false;
};

} // namespace qmk::view_model
