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

// What to do with changes not yet saved to the calculation's file.
enum class UnsavedChoice { Save, Discard, Cancel };
using UnsavedHandler = UnsavedChoice (*)(QWidget* owner, const QString& fileName);

// Asks, in a box like the messages: save the changes to fileName, discard them, or cancel.
UnsavedChoice AskUnsaved(QWidget* owner, const QString& fileName);

// Returns the previous handler. nullptr restores the question box.
UnsavedHandler SetUnsavedHandler(UnsavedHandler handler);

} // namespace zolk
