// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorGuard.h"

#include "DialogFrame.h"

#include <QCoreApplication>

#include <exception>

bool runGuarded(QWidget *parent, const std::function<void()> &handler)
{
    const auto show = &DialogFrame::showErrorBox;
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        show(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        //: a fault of the program that it has no words for
        show(parent, QCoreApplication::translate("ErrorGuard", "Unexpected failure"));
    }
    return false;
}
