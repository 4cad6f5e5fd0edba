/*
 * Installs an accessibility factory that answers for labels carrying the marking property. The
 * interface it makes names such a label by its own text and drops a labelling group box from its
 * relations; everything else comes from QAccessibleWidget.
 */
#include "ValueLabelAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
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
        // A name set on purpose wins over the shown text.
        if (!label->accessibleName().isEmpty()) {
            return label->accessibleName();
        }
        if (label->textFormat() == Qt::PlainText ||
            (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()))) {
            return label->text();
        }
        // Rich text is spoken without its tags.
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    // Not labelled by the group around it either: that is not what it shows.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const std::pair<QAccessibleInterface*, QAccessible::Relation>& relation) {
            // A relation can carry several flags, so Label is tested as a bit.
            return (relation.second & QAccessible::Label) && relation.first &&
                   qobject_cast<QGroupBox*>(relation.first->object());
        });
        return all;
    }
};

QAccessibleInterface* valueLabelInterface(const QString& className, QObject* object) {
    static_cast<void>(className);
    auto* label = qobject_cast<QLabel*>(object);
    // The mark is read when the interface is first asked for; null leaves the object to Qt's other
    // factories.
    return label && label->property(ValueLabelAccessible::kProperty).toBool()
               ? new ValueLabel(label)
               : nullptr;
}

} // namespace

void ValueLabelAccessible::install() {
    QAccessible::installFactory(&valueLabelInterface);
}

} // namespace qmk::ui
