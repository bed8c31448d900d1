// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "Assistive.h"

#include <QAccessible>

// Passes game messages to a screen reader through a widget without size, focus or mouse input.
// announce() sends a message at once, or keeps it between hold() and release().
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
    if (!Assistive::listening() || message.isEmpty())
        return;
    // Remembered before the check for a hold, so that repeat() also knows a message still waiting.
    // A later message during the hold replaces the one kept.
    m_last = message;
    if (m_held) {
        m_kept = message;
        return;
    }
    send(message);
#else
    Q_UNUSED(message);
#endif
}

void Announcer::repeat()
{
    if (!m_last.isEmpty())
        announce(m_last);
}

void Announcer::hold()
{
    m_held = true;
}

void Announcer::release()
{
    if (!m_held)
        return;
    m_held = false;
    // Copied and cleared before sending, so that the next release() does not say an old message
    // again.
    const QString kept = m_kept;
    m_kept.clear();
    if (!kept.isEmpty())
        send(kept);
}

void Announcer::send(const QString &message)
{
#if QT_CONFIG(accessibility)
    setAccessibleName(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, message);
    Assistive::report(&announcement);
#else
    // a notification that appears is read out, also the same text twice
    // in a row
    setVisible(false);
    setVisible(true);
#endif
#else
    Q_UNUSED(message);
#endif
}
