// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "Assistive.h"

#include <QAccessible>

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString &message)
{
#if QT_CONFIG(accessibility)
    if (!Assistive::listening())
        return;
    setAccessibleName(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, message);
    QAccessible::updateAccessibility(&announcement);
#endif
    // a notification that appears is read out, also the same text twice
    // in a row
    setVisible(false);
    setVisible(true);
#else
    Q_UNUSED(message);
#endif
}
