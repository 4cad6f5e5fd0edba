#include "qmk/presentation/preview/IFloatingMenuEditWindowFactory.h"

#include <utility>

namespace qmk::view_model {

namespace {

std::shared_ptr<const IFloatingMenuEditWindowFactory>& installedEditWindowFactory() {
    static std::shared_ptr<const IFloatingMenuEditWindowFactory> factory;
    return factory;
}

} // namespace

void IFloatingMenuEditWindowFactory::install(
    std::shared_ptr<const IFloatingMenuEditWindowFactory> factory) {
    installedEditWindowFactory() = std::move(factory);
}

std::shared_ptr<const IFloatingMenuEditWindowFactory> IFloatingMenuEditWindowFactory::installed() {
    return installedEditWindowFactory();
}

} // namespace qmk::view_model
