#include "ValueLabelAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocument>

namespace qmk::ui {
namespace {

class ValueLabel : public QAccessibleWidget {
public:
    explicit ValueLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        if (!label->accessibleName().isEmpty()) {
            return label->accessibleName();
        }
        if (label->textFormat() == Qt::PlainText ||
            (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()))) {
            return label->text();
        }
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
};

QAccessibleInterface* valueLabelInterface(const QString& className, QObject* object) {
    static_cast<void>(className);
    auto* label = qobject_cast<QLabel*>(object);
    return label && label->property(ValueLabelAccessible::kProperty).toBool()
               ? new ValueLabel(label)
               : nullptr;
}

} // namespace

void ValueLabelAccessible::install() {
    QAccessible::installFactory(&valueLabelInterface);
}

} // namespace qmk::ui
