/*
 * Registers a Qt accessibility factory that gives the form's PictureBox and Panel widgets their
 * own accessible interfaces. Each interface reads its role and state from the widget on every
 * query, so changes made after creation still show. Each adds a press action ahead of the base
 * actions and passes it to the widget's activate or to its mousePressed signal; other actions go
 * to the base class.
 */
#include "app/form/accessibility.h"

#include "app/widgets/panel.h"
#include "app/widgets/picture_box.h"

#include <QAccessibleWidget>

namespace zolk {
namespace {

class PictureBoxAccessible : public QAccessibleWidget {
  public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

    // Asked each time: the form makes a button one of a group's choices after creating it.
    QAccessible::Role role() const override {
        return static_cast<const PictureBox*>(widget())->isCheckable() ? QAccessible::RadioButton
                                                                       : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* box = static_cast<const PictureBox*>(widget());
        s.checkable = box->isCheckable();
        // Reported checked only while checkable and pressed down, so a plain button never claims a
        // checked state.
        s.checked = box->isCheckable() && box->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<PictureBox*>(widget())->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

class PanelAccessible : public QAccessibleWidget {
  public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel) {}

    // A panel with a caption is a tab; one without, a page.
    QAccessible::Role role() const override {
        return static_cast<const Panel*>(widget())->caption().trimmed().isEmpty()
                   ? QAccessible::Pane
                   : QAccessible::PageTab;
    }

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // The caption is used as the name only when the base class finds none.
        if (t == QAccessible::Name && s.isEmpty())
            s = static_cast<const Panel*>(widget())->caption().trimmed();
        return s;
    }
    QStringList actionNames() const override {
        // Only a tab gets a press action; a captionless pane keeps the base actions alone.
        if (role() != QAccessible::PageTab)
            return QAccessibleWidget::actionNames();
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (role() == QAccessible::PageTab && name == pressAction())
            emit static_cast<Panel*>(widget())->mousePressed();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("PictureBox"))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (className == QLatin1String("Panel"))
        return new PanelAccessible(static_cast<Panel*>(object));
    // Any other class yields nullptr, which lets Qt fall back to its own interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // A function-local static is initialised once, so repeated calls, one per form built, install
    // the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace zolk
