// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupSchemes.h"

namespace {

QString section(int n)
{
    return QStringLiteral("Setup") + QString::number(n);
}

const QString kName = QStringLiteral("Name");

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

bool SetupSchemes::exists(int index)
{
    return m_store.SectionExists(section(index));
}

QString SetupSchemes::name(int index)
{
    return m_store.ReadText(section(index), kName, QString());
}

int32_t SetupSchemes::value(int index, Value value, int32_t def)
{
    return m_store.ReadInteger(section(index), valueName(value), def);
}

void SetupSchemes::create(int index)
{
    m_store.CreateSection(section(index));
}

void SetupSchemes::save(int index, const QString &name, const Values &values)
{
    const QString s = section(index);
    m_store.batch([&] {
        m_store.WriteText(s, kName, name);
        m_store.WriteInteger(s, valueName(Value::Width), values.width);
        m_store.WriteInteger(s, valueName(Value::Height), values.height);
        m_store.WriteInteger(s, valueName(Value::Get), values.get);
        m_store.WriteInteger(s, valueName(Value::Put), values.put);
        m_store.WriteInteger(s, valueName(Value::Colors), values.colors);
        m_store.WriteInteger(s, valueName(Value::InitBalls), values.initBalls);
    });
}

void SetupSchemes::remove(int index, int count)
{
    for (int k = index + 1; k < count; ++k) {
        m_store.DeleteSection(section(k - 1));
        m_store.MoveSection(section(k), section(k - 1));
    }
    m_store.DeleteSection(section(count - 1));
}

int32_t SetupSchemes::chosenAfterDelete(int32_t chosen, int deleted)
{
    if (chosen == deleted)
        return -1;
    if (chosen > deleted)
        return chosen - 1;
    return chosen;
}
