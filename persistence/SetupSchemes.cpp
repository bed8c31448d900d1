// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupSchemes.h"

#include <algorithm>

namespace {

// Every section access below goes through this name, such as "Setup2" for 2, unpadded, so changing
// its form would make schemes already stored unreachable.
QString section(int n)
{
    return QStringLiteral("Setup") + QString::number(n);
}

const QString kName = QStringLiteral("Name");

// These strings are the keys in the file: renaming one makes values already stored read as their
// defaults.
QString valueName(SetupSchemes::Value value)
{
    switch (value) {
    case SetupSchemes::Value::Width:
        return QStringLiteral("Width");
    case SetupSchemes::Value::Height:
        return QStringLiteral("Height");
    case SetupSchemes::Value::Get:
        return QStringLiteral("Get");
    case SetupSchemes::Value::Put:
        return QStringLiteral("Put");
    case SetupSchemes::Value::Colors:
        return QStringLiteral("Colors");
    case SetupSchemes::Value::InitBalls:
        return QStringLiteral("InitBalls");
    }
    return QString();
}

} // namespace

// Probes upward from 0 and stops at the first miss, so the result is also the number a new scheme
// gets. Callers that go on to change the list call this inside their batch, which keeps the number
// valid until the save.
int SetupSchemes::count()
{
    int n = 0;
    while (m_store.SectionExists(section(n)))
        ++n;
    return n;
}

// A scheme without a stored name still adds an empty entry, which keeps list positions equal to
// scheme numbers.
QStringList SetupSchemes::names()
{
    QStringList list;
    m_store.reading([&] {
        for (int n = 0; m_store.SectionExists(section(n)); ++n)
            list << m_store.ReadText(section(n), kName, QString());
    });
    return list;
}

int32_t SetupSchemes::value(int index, Value value, int32_t def)
{
    return m_store.ReadInteger(section(index), valueName(value), def);
}

GameSetup SetupSchemes::setup(int index)
{
    GameSetup setup;
    m_store.reading([&] {
        setup.BWidth = value(index, Value::Width, 9);
        setup.BHeight = value(index, Value::Height, 9);
        setup.NGet = value(index, Value::Get, 5);
        setup.NPut = value(index, Value::Put, 3);
        setup.NColors = value(index, Value::Colors, 6);
        // NPut must be read before this point. Only the fallback for the initial balls is clamped:
        // a stored put above put.high stays as it is in setup.NPut, while missing initial balls
        // become put.high.
        const GameSetup::Range put = setup.range(GameSetup::Field::Put);
        setup.InitBalls = value(index, Value::InitBalls, std::clamp(setup.NPut, put.low, put.high));
    });
    return setup;
}

int SetupSchemes::saveAs(const QString &name, const GameSetup &setup)
{
    int k = 0;
    m_store.batch([&] {
        const int n = count();
        k = 0;
        while (k < n && m_store.ReadText(section(k), kName, QString()).compare(name, Qt::CaseInsensitive) != 0)
            ++k;
        // With no match k equals n: three schemes and a new name give "Setup3".
        const QString s = section(k);
        // Coming first, this makes a failed save of a new scheme report the section that could not
        // be created, since a batch throws its first change's failure.
        m_store.CreateSection(s);
        m_store.WriteText(s, kName, name);
        m_store.WriteInteger(s, valueName(Value::Width), setup.BWidth);
        m_store.WriteInteger(s, valueName(Value::Height), setup.BHeight);
        m_store.WriteInteger(s, valueName(Value::Get), setup.NGet);
        m_store.WriteInteger(s, valueName(Value::Put), setup.NPut);
        m_store.WriteInteger(s, valueName(Value::Colors), setup.NColors);
        m_store.WriteInteger(s, valueName(Value::InitBalls), setup.InitBalls);
    });
    return k;
}

int SetupSchemes::remove(int shown, const QString &name)
{
    int deleted = -1;
    m_store.batch([&] {
        const int n = count();
        // The match here is exact, letter case included, unlike the one in saveAs.
        if (shown >= 0 && shown < n && m_store.ReadText(section(shown), kName, QString()) == name) {
            deleted = shown;
        } else {
            for (int k = 0; k < n && deleted < 0; ++k)
                if (m_store.ReadText(section(k), kName, QString()) == name)
                    deleted = k;
        }
        if (deleted < 0)
            return;
        // the later schemes move down by one, so that the numbers stay unbroken
        for (int k = deleted + 1; k < n; ++k) {
            // The target is emptied before each move. Removing 1 of 4 moves Setup2 to Setup1, then
            // Setup3 to Setup2.
            m_store.DeleteSection(section(k - 1));
            m_store.MoveSection(section(k), section(k - 1));
        }
        // When the last scheme is the one removed, the loop above does not run and this call does
        // the deletion.
        m_store.DeleteSection(section(n - 1));
    });
    return deleted;
}

// With scheme 2 deleted, a chosen 4 becomes 3 and a chosen 1 stays; -1 for no choice also passes
// through unchanged.
int32_t SetupSchemes::chosenAfterDelete(int32_t chosen, int deleted)
{
    if (chosen == deleted)
        return -1;
    if (chosen > deleted)
        return chosen - 1;
    return chosen;
}
