// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsStore.h"

#include <QString>

#include <cstdint>

// The named setup schemes, kept in the store's sections "Setup0", "Setup1",
// ... without gaps: the list ends at the first missing section. Store
// failures throw StoreError.
class SetupSchemes
{
public:
    // The values of a scheme besides its name.
    enum class Value { Width, Height, Get, Put, Colors, InitBalls };

    struct Values
    {
        int32_t width;
        int32_t height;
        int32_t get;
        int32_t put;
        int32_t colors;
        int32_t initBalls;
    };

    // The store is not owned and must outlive this object.
    explicit SetupSchemes(SettingsStore &store) : m_store(store) {}

    // Whether scheme `index` is stored; the first missing one ends the list.
    bool exists(int index);
    QString name(int index);
    // One value of scheme `index`; def when it is not stored.
    int32_t value(int index, Value value, int32_t def);
    // Makes the section of a scheme added at the end of the list.
    void create(int index);
    // Writes the name and the values of scheme `index`, in one save: all of
    // them or, when the store fails, none.
    void save(int index, const QString &name, const Values &values);
    // Deletes scheme `index` of `count` and moves the later ones down by one.
    void remove(int index, int count);

    // The chosen scheme's number after scheme `deleted` was removed: -1 when
    // the chosen one went, one less when it stood after it.
    static int32_t chosenAfterDelete(int32_t chosen, int deleted);

private:
    SettingsStore &m_store;
};
