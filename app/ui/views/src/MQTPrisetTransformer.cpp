// The preset list's status images.
#include "qmk/ui/views/MQTPrisetTransformer.h"

#include "qmk/platform/qt/ApplicationImages.h"

#include <QPixmap>

namespace qmk::ui {
namespace {

QPixmap prisetImage(const char* name) {
    // A missing image gives a null pixmap, which still makes a valid QVariant.
    return QPixmap::fromImage(platform::ApplicationImages::image(name));
}

} // namespace

QMetaType MQTPrisetTransformer::transformedValueClass() const {
    return QMetaType::fromType<QPixmap>();
}

QVariant MQTPrisetTransformer::transformedValue(const QVariant& value) const {
    const std::optional<qint64> status = integerOf(value);
    // An empty optional equals neither 1 nor 2, so a value without an integer falls through to the
    // invalid QVariant, just as other statuses do.
    if (status == 1) {
        return prisetImage("priset_print_stop_N");
    }
    if (status == 2) {
        return prisetImage("priset_print_errot_N");
    }
    return {};
}

} // namespace qmk::ui
