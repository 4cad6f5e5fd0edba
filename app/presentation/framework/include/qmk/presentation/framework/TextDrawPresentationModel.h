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

// The members of one property P of type T (stored as m_P): the getter, the
// plain store, the announcement as OwnId and the callback.
#define QMK_TEXT_DRAW_PM_MIRROR_(T, P, OwnId)                                                      \
public:                                                                                            \
    T get##P() const {                                                                             \
        return m_##P;                                                                              \
    }                                                                                              \
    void setForSelf##P(T value) {                                                                  \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed(::qmk::model::Observer* originator) {                                  \
        notifyPropertyChanged(::qmk::model::pid::OwnId, this, originator);                         \
    }                                                                                              \
    QMK_PM_VIEW_(P)

// The setters of a property the item may change: compare, store, callback,
// into the live model draw, announce.
#define QMK_TEXT_DRAW_PM_WRITABLE_(T, P, OwnId, TO_MODEL)                                          \
    QMK_TEXT_DRAW_PM_MIRROR_(T, P, OwnId)                                                          \
public:                                                                                            \
    void set##P(T value) {                                                                         \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), qmkOwnObserver(), true);                          \
        }                                                                                          \
    }                                                                                              \
    void setFromObserver##P(T value, ::qmk::model::Observer* originator, bool notifyView) {        \
        setForSelf##P(std::move(value));                                                           \
        notifyForViewModel##P##Changed(notifyView);                                                \
        setForObservable##P(m_##P, qmkOwnObserver());                                              \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
    void setForObservable##P(T value, ::qmk::model::Observer*) {                                   \
        if (auto model = m_qmkModel.lock()) {                                                      \
            const bool wasPushing = m_qmkPushing;                                                  \
            m_qmkPushing = true;                                                                   \
            model->set##P(TO_MODEL(std::move(value)));                                             \
            m_qmkPushing = wasPushing;                                                             \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

#define QMK_TEXT_DRAW_PM_PLAIN_(value) value

class TextDrawPresentationModel : public ObjectPresentationModel,
                                  public model::Observable,
                                  public model::Observer {
    QMK_PM_SINGLE_CLASS(TextDrawPresentationModel, "TextDrawPresentationModel")

public:
    static std::shared_ptr<TextDrawPresentationModel> create();
    void initialize() {}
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

    QMK_TEXT_DRAW_PM_WRITABLE_(std::string, TextData, TextDrawPresentationModel_TextData,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_WRITABLE_(int32_t, ZIndex, TextDrawPresentationModel_ZIndex,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_WRITABLE_(std::shared_ptr<RectPresentationModel>, DstRect,
                               TextDrawPresentationModel_DstRect, RectPresentationModel::convert)
    QMK_TEXT_DRAW_PM_WRITABLE_(std::string, FontName, TextDrawPresentationModel_FontName,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_WRITABLE_(double, FontSize, TextDrawPresentationModel_FontSize,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_MIRROR_(bool, IsFontFamily, TextDrawPresentationModel_IsFontFamily)
    QMK_TEXT_DRAW_PM_WRITABLE_(bool, IsBold, TextDrawPresentationModel_IsBold,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_WRITABLE_(bool, IsItalic, TextDrawPresentationModel_IsItalic,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_WRITABLE_(std::shared_ptr<RgbaColorPresentationModel>, Color,
                               TextDrawPresentationModel_Color, RgbaColorPresentationModel::convert)
    QMK_TEXT_DRAW_PM_WRITABLE_(model::TextAlignment, Alignment, TextDrawPresentationModel_Alignment,
                               QMK_TEXT_DRAW_PM_PLAIN_)
    QMK_TEXT_DRAW_PM_MIRROR_(model::SlotContentRotate, Rotate, TextDrawPresentationModel_Rotate)
    QMK_TEXT_DRAW_PM_MIRROR_(uint32_t, MaxLineCount, TextDrawPresentationModel_MaxLineCount)

private:
    // Reads the one property the draw announced as id; false for another id.
    bool reload(model::PropertyId id, const model::TextDraw& model);

    std::string m_TextData;
    int32_t m_ZIndex = 0;
    std::shared_ptr<RectPresentationModel> m_DstRect;
    std::string m_FontName;
    double m_FontSize = 0.0;
    bool m_IsFontFamily = false;
    bool m_IsBold = false;
    bool m_IsItalic = false;
    std::shared_ptr<RgbaColorPresentationModel> m_Color;
    model::TextAlignment m_Alignment = model::TextAlignment::Left;
    model::SlotContentRotate m_Rotate = 0;
    uint32_t m_MaxLineCount = 0;
    std::weak_ptr<model::TextDraw> m_qmkModel;
    // Set while the item hands a value to its draw: the draw's announcement
    // of it is the item's own.
    bool m_qmkPushing = false;
};

#undef QMK_TEXT_DRAW_PM_PLAIN_
#undef QMK_TEXT_DRAW_PM_WRITABLE_
#undef QMK_TEXT_DRAW_PM_MIRROR_

} // namespace qmk::view_model
