#include "qmk/presentation/framework/TextDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<TextDrawPresentationModel> TextDrawPresentationModel::create() {
    return qmk::createInstance<TextDrawPresentationModel, TextDrawPresentationModelBase>();
}

void TextDrawPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                       model::Observable* source,
                                                       model::Observer* originator) {
    if (m_pushing) {
        return;
    }
    TextDrawPresentationModelBase::recievePropertyChanged(id, source, originator);
}

template <class Set> void TextDrawPresentationModel::pushToModel(Set set) {
    if (auto model = qmkLiveModel()) {
        const bool wasPushing = m_pushing;
        m_pushing = true;
        set(*model);
        m_pushing = wasPushing;
    }
}

void TextDrawPresentationModel::setForObservableTextData(std::string value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setTextData(std::move(value)); });
}

void TextDrawPresentationModel::setForObservableZIndex(int32_t value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setZIndex(value); });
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
    pushToModel([&](model::TextDraw& draw) { draw.setFontSize(value); });
}

void TextDrawPresentationModel::setForObservableIsBold(bool value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setIsBold(value); });
}

void TextDrawPresentationModel::setForObservableIsItalic(bool value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setIsItalic(value); });
}

void TextDrawPresentationModel::setForObservableColor(
    std::shared_ptr<RgbaColorPresentationModel> value, model::Observer*) {
    pushToModel([&](model::TextDraw& draw) {
        draw.setColor(RgbaColorPresentationModel::convert(std::move(value)));
    });
}

void TextDrawPresentationModel::setForObservableAlignment(model::TextAlignment value,
                                                          model::Observer*) {
    pushToModel([&](model::TextDraw& draw) { draw.setAlignment(value); });
}

} // namespace qmk::view_model
