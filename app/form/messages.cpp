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

namespace {

UnsavedChoice AskUnsavedBox(QWidget* owner, const QString& fileName) {
    OwnedMessageBox box(
        QMessageBox::Warning, QStringLiteral("ZOLK"),
        QStringLiteral("The calculation \"%1\" has changes that are not saved.").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        owner ? owner->window() : nullptr);
    box.setInformativeText(QStringLiteral("Save them before closing it?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Cancel;
    }
}

UnsavedHandler unsavedHandler = &AskUnsavedBox;

} // namespace

UnsavedChoice AskUnsaved(QWidget* owner, const QString& fileName) {
    return unsavedHandler(owner, fileName);
}

UnsavedHandler SetUnsavedHandler(UnsavedHandler handler) {
    UnsavedHandler previous = unsavedHandler;
    unsavedHandler = handler ? handler : &AskUnsavedBox;
    return previous;
}

} // namespace zolk
