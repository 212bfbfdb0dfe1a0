#pragma once
// Every message box of the program goes through here, so that tests can replace it.
#include <functional>
#include <string>

#include "platform/Version.h"

class QWidget;

namespace qj::forms {

using qj::AppTitle;

enum class MessageKind { Information, Error };
// parent may be null; text is GBK.
using MessageBoxHandler = std::function<void(QWidget* parent, const std::string& text, MessageKind kind)>;

// Replaces the handler (tests); an empty handler restores the real message box.
void SetMessageBoxHandler(MessageBoxHandler handler);

// A modal box with the application's title and one OK button.
void ShowMessage(QWidget* parent, const std::string& text);
// The application's error display: error icon, message with a full stop appended when
// its last character sorts after ".".
void ShowError(QWidget* parent, const std::string& message);
std::string ErrorDisplayText(const std::string& message);

// Runs a handler; an error it does not catch goes to the error display.
void Guarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace qj::forms
