#include "qmk/presentation/framework/TextDrawPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(TextDrawPresentationModel)
QMK_PM_DEFINE_MODEL(TextDrawPresentationModel, TextDrawPresentationModel, model::TextDraw)

std::shared_ptr<TextDrawPresentationModel> TextDrawPresentationModel::create() {
    return qmk::createInstance<TextDrawPresentationModel>();
}

void TextDrawPresentationModel::setModel(std::shared_ptr<model::TextDraw> model) {
    if (m_qmkModel.lock() == model) {
        return;
    }
    setFromObserverModel(std::move(model), qmkOwnObserver(), true);
}

void TextDrawPresentationModel::setFromObserverModel(std::shared_ptr<model::TextDraw> model,
                                                     model::Observer* originator, bool) {
    setForSelfModel(std::move(model));
    notifyForViewModelModelChanged(false);
    notifyModelChanged(originator);
}

void TextDrawPresentationModel::setForSelfModel(std::shared_ptr<model::TextDraw> model) {
    if (auto old = m_qmkModel.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_qmkModel = model;
    if (!model) {
        m_TextData.clear();
        m_ZIndex = 0;
        m_DstRect.reset();
        m_FontName.clear();
        m_FontSize = 0.0;
        m_IsFontFamily = false;
        m_IsBold = false;
        m_IsItalic = false;
        m_Color.reset();
        m_Alignment = model::TextAlignment::Left;
        m_Rotate = 0;
        m_MaxLineCount = 0;
        return;
    }
    model->addObserver(qmkOwnObserver());
    m_TextData = model->getTextData();
    m_ZIndex = model->getZIndex();
    m_DstRect = RectPresentationModel::convert(model->getDstRect());
    m_FontName = model->getFontName();
    m_FontSize = model->getFontSize();
    m_IsFontFamily = model->getIsFontFamily();
    m_IsBold = model->getIsBold();
    m_IsItalic = model->getIsItalic();
    m_Color = RgbaColorPresentationModel::convert(model->getColor());
    m_Alignment = model->getAlignment();
    m_Rotate = model->getRotate();
    m_MaxLineCount = model->getMaxLineCount();
}

void TextDrawPresentationModel::notifyForViewModelModelChanged(bool) {
    notifyForViewModelTextDataChanged(true);
    notifyForViewModelZIndexChanged(true);
    notifyForViewModelDstRectChanged(true);
    notifyForViewModelFontNameChanged(true);
    notifyForViewModelFontSizeChanged(true);
    notifyForViewModelIsFontFamilyChanged(true);
    notifyForViewModelIsBoldChanged(true);
    notifyForViewModelIsItalicChanged(true);
    notifyForViewModelColorChanged(true);
    notifyForViewModelAlignmentChanged(true);
    notifyForViewModelRotateChanged(true);
    notifyForViewModelMaxLineCountChanged(true);
}

void TextDrawPresentationModel::notifyModelChanged(model::Observer* originator) {
    notifyTextDataChanged(nullptr);
    notifyZIndexChanged(nullptr);
    notifyDstRectChanged(nullptr);
    notifyFontNameChanged(nullptr);
    notifyFontSizeChanged(nullptr);
    notifyIsFontFamilyChanged(nullptr);
    notifyIsBoldChanged(nullptr);
    notifyIsItalicChanged(nullptr);
    notifyColorChanged(nullptr);
    notifyAlignmentChanged(nullptr);
    notifyRotateChanged(nullptr);
    notifyMaxLineCountChanged(nullptr);
    notifyPropertyChanged(model::pid::TextDrawPresentationModel_Model, this, originator);
}

// Each value the draw announces, read again from it: the callback, then
// the announcement with no originator.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(TextDrawPresentationModel) = {
    QMK_PM_ON_HELD(TextDraw_Alignment, self.m_qmkModel.lock(), {
        self.m_Alignment = holder->getAlignment();
        self.notifyForViewModelAlignmentChanged(true);
        self.notifyAlignmentChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_Color, self.m_qmkModel.lock(), {
        self.m_Color = RgbaColorPresentationModel::convert(holder->getColor());
        self.notifyForViewModelColorChanged(true);
        self.notifyColorChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_DstRect, self.m_qmkModel.lock(), {
        self.m_DstRect = RectPresentationModel::convert(holder->getDstRect());
        self.notifyForViewModelDstRectChanged(true);
        self.notifyDstRectChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_FontName, self.m_qmkModel.lock(), {
        self.m_FontName = holder->getFontName();
        self.notifyForViewModelFontNameChanged(true);
        self.notifyFontNameChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_FontSize, self.m_qmkModel.lock(), {
        self.m_FontSize = holder->getFontSize();
        self.notifyForViewModelFontSizeChanged(true);
        self.notifyFontSizeChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_IsBold, self.m_qmkModel.lock(), {
        self.m_IsBold = holder->getIsBold();
        self.notifyForViewModelIsBoldChanged(true);
        self.notifyIsBoldChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_IsFontFamily, self.m_qmkModel.lock(), {
        self.m_IsFontFamily = holder->getIsFontFamily();
        self.notifyForViewModelIsFontFamilyChanged(true);
        self.notifyIsFontFamilyChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_IsItalic, self.m_qmkModel.lock(), {
        self.m_IsItalic = holder->getIsItalic();
        self.notifyForViewModelIsItalicChanged(true);
        self.notifyIsItalicChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_MaxLineCount, self.m_qmkModel.lock(), {
        self.m_MaxLineCount = holder->getMaxLineCount();
        self.notifyForViewModelMaxLineCountChanged(true);
        self.notifyMaxLineCountChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_Rotate, self.m_qmkModel.lock(), {
        self.m_Rotate = holder->getRotate();
        self.notifyForViewModelRotateChanged(true);
        self.notifyRotateChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_TextData, self.m_qmkModel.lock(), {
        self.m_TextData = holder->getTextData();
        self.notifyForViewModelTextDataChanged(true);
        self.notifyTextDataChanged(nullptr);
    })
    QMK_PM_ON_HELD(TextDraw_ZIndex, self.m_qmkModel.lock(), {
        self.m_ZIndex = holder->getZIndex();
        self.notifyForViewModelZIndexChanged(true);
        self.notifyZIndexChanged(nullptr);
    })
};
// clang-format on

void TextDrawPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                       model::Observable* source,
                                                       model::Observer* originator) {
    if (originator == qmkOwnObserver() || m_qmkPushing) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

template <class Set> void TextDrawPresentationModel::pushToModel(Set set) {
    if (auto model = m_qmkModel.lock()) {
        const bool wasPushing = m_qmkPushing;
        m_qmkPushing = true;
        set(*model);
        m_qmkPushing = wasPushing;
    }
}

void TextDrawPresentationModel::setForObservableTextData(std::string value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setTextData(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableZIndex(int32_t value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setZIndex(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableDstRect(
    std::shared_ptr<RectPresentationModel> value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) {
        draw.setDstRect(RectPresentationModel::convert(std::move(value)));
    });
}

void TextDrawPresentationModel::setForObservableFontName(std::string value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setFontName(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableFontSize(double value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setFontSize(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableIsBold(bool value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setIsBold(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableIsItalic(bool value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setIsItalic(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableColor(
    std::shared_ptr<RgbaColorPresentationModel> value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) {
        draw.setColor(RgbaColorPresentationModel::convert(std::move(value)));
    });
}

void TextDrawPresentationModel::setForObservableAlignment(model::TextAlignment value,
                                                          model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setAlignment(std::move(value)); });
}

} // namespace qmk::view_model
