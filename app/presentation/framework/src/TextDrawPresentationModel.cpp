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

void TextDrawPresentationModel::recievePropertyChanged(model::PropertyId id, model::Observable*,
                                                       model::Observer* originator) {
    if (originator == qmkOwnObserver() || m_qmkPushing) {
        return;
    }
    const auto model = m_qmkModel.lock();
    if (model) {
        reload(id, *model);
    }
}

bool TextDrawPresentationModel::reload(model::PropertyId id, const model::TextDraw& model) {
    switch (id) {
    case model::pid::TextDraw_Alignment:
        m_Alignment = model.getAlignment();
        notifyForViewModelAlignmentChanged(true);
        notifyAlignmentChanged(nullptr);
        return true;
    case model::pid::TextDraw_Color:
        m_Color = RgbaColorPresentationModel::convert(model.getColor());
        notifyForViewModelColorChanged(true);
        notifyColorChanged(nullptr);
        return true;
    case model::pid::TextDraw_DstRect:
        m_DstRect = RectPresentationModel::convert(model.getDstRect());
        notifyForViewModelDstRectChanged(true);
        notifyDstRectChanged(nullptr);
        return true;
    case model::pid::TextDraw_FontName:
        m_FontName = model.getFontName();
        notifyForViewModelFontNameChanged(true);
        notifyFontNameChanged(nullptr);
        return true;
    case model::pid::TextDraw_FontSize:
        m_FontSize = model.getFontSize();
        notifyForViewModelFontSizeChanged(true);
        notifyFontSizeChanged(nullptr);
        return true;
    case model::pid::TextDraw_IsBold:
        m_IsBold = model.getIsBold();
        notifyForViewModelIsBoldChanged(true);
        notifyIsBoldChanged(nullptr);
        return true;
    case model::pid::TextDraw_IsFontFamily:
        m_IsFontFamily = model.getIsFontFamily();
        notifyForViewModelIsFontFamilyChanged(true);
        notifyIsFontFamilyChanged(nullptr);
        return true;
    case model::pid::TextDraw_IsItalic:
        m_IsItalic = model.getIsItalic();
        notifyForViewModelIsItalicChanged(true);
        notifyIsItalicChanged(nullptr);
        return true;
    case model::pid::TextDraw_MaxLineCount:
        m_MaxLineCount = model.getMaxLineCount();
        notifyForViewModelMaxLineCountChanged(true);
        notifyMaxLineCountChanged(nullptr);
        return true;
    case model::pid::TextDraw_Rotate:
        m_Rotate = model.getRotate();
        notifyForViewModelRotateChanged(true);
        notifyRotateChanged(nullptr);
        return true;
    case model::pid::TextDraw_TextData:
        m_TextData = model.getTextData();
        notifyForViewModelTextDataChanged(true);
        notifyTextDataChanged(nullptr);
        return true;
    case model::pid::TextDraw_ZIndex:
        m_ZIndex = model.getZIndex();
        notifyForViewModelZIndexChanged(true);
        notifyZIndexChanged(nullptr);
        return true;
    default:
        return false;
    }
}

} // namespace qmk::view_model
