/*
 * Shows the program's messages and errors, either through a replaceable handler or in a modal
 * QMessageBox. Guarded turns exceptions into calls of ShowError, which passes the text through
 * ErrorDisplayText before either route.
 */
#include "Dialogs.h"

#include <QMessageBox>
#include <exception>

#include "QtText.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

namespace qj::forms {
namespace {

MessageBoxHandler& Handler() {
    // Built on first use, so it is ready whenever another static object asks for it.
    static MessageBoxHandler h;
    return h;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void ShowMessage(QWidget* parent, const std::string& text) {
    if (Handler()) return Handler()(parent, text, MessageKind::Information);
    QMessageBox box(QMessageBox::NoIcon, FromGbk(AppTitle), FromGbk(text), QMessageBox::Ok, parent);
    box.exec();
}

std::string ErrorDisplayText(const std::string& message) {
    if (message.empty()) return message;
    // The last character: a two-byte one when its lead byte precedes the last byte.
    std::size_t i = 0, last = 0;
    // Walked from the start because a GBK trail byte can have a lead byte's value, so the last
    // byte alone does not tell where the last character begins.
    while (i < message.size()) {
        last = i;
        i += (gbk::IsLeadByte(static_cast<unsigned char>(message[i])) && i + 1 < message.size()) ? 2 : 1;
    }
    // Compared unsigned, so a two-byte character sorts after '.': "Done" becomes "Done.", while
    // "Done!" stays, '!' being below '.'.
    return static_cast<unsigned char>(message[last]) > '.' ? message + "." : message;
}

void ShowError(QWidget* parent, const std::string& message) {
    const std::string text = ErrorDisplayText(message);
    if (Handler()) return Handler()(parent, text, MessageKind::Error);
    QMessageBox box(QMessageBox::Critical, FromGbk(AppTitle), FromGbk(text), QMessageBox::Ok, parent);
    box.exec();
}

void Guarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const qj::Error& e) {
        ShowError(parent, e.what());
    } catch (const std::exception& e) {
        // Library messages are UTF-8 from the C++ runtime.
        ShowError(parent, codec::Utf8ToGbk(e.what()));
    } catch (...) {
        // Such an exception carries no readable text, and an empty message gets no full stop.
        ShowError(parent, std::string());
    }
}

}  // namespace qj::forms
