#pragma once
// The one way the window shows a message: a box titled "ZOLK", centred over the window it
// belongs to and without a task-bar entry of its own. Tests replace the handler so that no
// modal box can hang them.
#include <QString>

class QWidget;

namespace zolk {

using MessageHandler = void (*)(QWidget* owner, const QString& text);

// owner: the window the message is about; null before there is one.
void ShowMessage(QWidget* owner, const QString& text);

// Returns the previous handler. nullptr restores the message box.
MessageHandler SetMessageHandler(MessageHandler handler);

} // namespace zolk
