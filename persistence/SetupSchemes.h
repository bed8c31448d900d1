// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "SettingsStore.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The named setup schemes, kept in the store's sections "Setup0", "Setup1",
// ... without gaps: the list ends at the first missing section. Another
// copy of the program may change the list at any time, so saving and
// deleting find their scheme by name on a fresh read, under the lock that
// copies take, and reach the file in one save. Store failures throw
// StoreError.
class SetupSchemes
{
public:
    // The values of a scheme besides its name.
    enum class Value { Width, Height, Get, Put, Colors, InitBalls };

    // The store is not owned and must outlive this object.
    explicit SetupSchemes(SettingsStore &store) : m_store(store) {}

    // The names of the stored schemes in their order, read in one go.
    QStringList names();
    // One value of scheme `index`; def when it is not stored.
    int32_t value(int index, Value value, int32_t def);
    // The setup of scheme `index` as stored, a value that is not stored
    // taken as the default setup's (the initial balls as one turn's put).
    GameSetup setup(int index);

    // Saves the values under name: over the first stored scheme whose name
    // is the same, letter case aside (which then takes this name's case),
    // or as a new scheme at the end. Returns the scheme's number.
    int saveAs(const QString &name, const GameSetup &setup);

    // Deletes the scheme called name that the player saw as number `shown`:
    // that one while it still bears the name, else the first of that name;
    // the later schemes move down by one. Returns the number deleted, or -1
    // when no scheme of that name is stored any more.
    int remove(int shown, const QString &name);

    // The chosen scheme's number after scheme `deleted` was removed: -1 when
    // the chosen one went, one less when it stood after it.
    static int32_t chosenAfterDelete(int32_t chosen, int deleted);

private:
    int count();

    SettingsStore &m_store;
};
