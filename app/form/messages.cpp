#include "app/form/messages.h"

#include <QMessageBox>

namespace zolk {

namespace {

// Centred over its owner from the owner's own geometry: the platform's placement maps the
// owner's origin to the screen, which some window managers report as the corner of their
// frame, and the box then stood off to the side.
class OwnedMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text
        if (const QWidget* owner = parentWidget())
            move(owner->x() + (owner->width() - width()) / 2,
                 owner->y() + (owner->height() - height()) / 2);
    }
};

void ShowMessageBox(QWidget* owner, const QString& text) {
    OwnedMessageBox box(QMessageBox::Critical, QStringLiteral("ZOLK"), text, QMessageBox::Ok,
                        owner ? owner->window() : nullptr);
    box.exec();
}

MessageHandler currentHandler = &ShowMessageBox;

} // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    currentHandler(owner, text);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = currentHandler;
    currentHandler = handler ? handler : &ShowMessageBox;
    return previous;
}

} // namespace zolk
