// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFailure.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The sentences of one failure: alone, in the file, for a reason, in the
// file for a reason.
struct Sentences
{
    const char *alone;
    const char *inFile;
    const char *because;
    const char *inFileBecause;
};

// Each failure with and without the file and the reason, so that every
// message is a whole sentence that a language can order as it needs.
const Sentences CreateKey = {
    //: a section of the settings file could not be made; %1 the section's name
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key %1"),
    //: a section of the settings file could not be made; %1 the section's name, %2 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key %1 in %2"),
    //: a section of the settings file could not be made; %1 the section's name, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key %1: %2"),
    //: a section of the settings file could not be made; %1 the section's name, %2 the file's path, %3 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key %1 in %2: %3"),
};

// the program key itself, the file's top level, has no name
const Sentences CreateTopKey = {
    //: the settings file's top level could not be made
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key"),
    //: the settings file's top level could not be made; %1 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key in %1"),
    //: the settings file's top level could not be made; %1 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key: %1"),
    //: the settings file's top level could not be made; %1 the file's path, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to create key in %1: %2"),
};

const Sentences SetData = {
    //: a value of the settings file could not be written; %1 the value's name
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to set data for '%1'"),
    //: a value of the settings file could not be written; %1 the value's name, %2 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to set data for '%1' in %2"),
    //: a value of the settings file could not be written; %1 the value's name, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to set data for '%1': %2"),
    //: a value of the settings file could not be written; %1 the value's name, %2 the file's path, %3 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to set data for '%1' in %2: %3"),
};

const Sentences DeleteKey = {
    //: a section of the settings file could not be removed; %1 the section's name
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key %1"),
    //: a section of the settings file could not be removed; %1 the section's name, %2 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key %1 in %2"),
    //: a section of the settings file could not be removed; %1 the section's name, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key %1: %2"),
    //: a section of the settings file could not be removed; %1 the section's name, %2 the file's path, %3 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key %1 in %2: %3"),
};

const Sentences DeleteTopKey = {
    //: the settings file's top level could not be removed
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key"),
    //: the settings file's top level could not be removed; %1 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key in %1"),
    //: the settings file's top level could not be removed; %1 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key: %1"),
    //: the settings file's top level could not be removed; %1 the file's path, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Failed to delete key in %1: %2"),
};

const Sentences InvalidType = {
    //: a value of the settings file holds something other than text; %1 the value's name
    QT_TRANSLATE_NOOP("SettingsStore", "Invalid data type for '%1'"),
    //: a value of the settings file holds something other than text; %1 the value's name, %2 the file's path
    QT_TRANSLATE_NOOP("SettingsStore", "Invalid data type for '%1' in %2"),
    //: a value of the settings file holds something other than text; %1 the value's name, %2 why
    QT_TRANSLATE_NOOP("SettingsStore", "Invalid data type for '%1': %2"),
    //: a value of the settings file holds something other than text; %1 the value's name, %2 the file's path, %3 why
    QT_TRANSLATE_NOOP("SettingsStore", "Invalid data type for '%1' in %2: %3"),
};

QString translated(const char *text)
{
    return QCoreApplication::translate("SettingsStore", text);
}

} // namespace

StoreFailure::StoreFailure(Kind kind, const QString &name)
    : m_kind(kind)
    , m_name(name)
{
}

QString StoreFailure::text(const QString &path, const QString &reason) const
{
    const bool unnamed = m_name.isEmpty() && (m_kind == Kind::CreateKey || m_kind == Kind::DeleteKey);
    const Sentences *sentences = &InvalidType;
    switch (m_kind) {
    case Kind::CreateKey: sentences = unnamed ? &CreateTopKey : &CreateKey; break;
    case Kind::SetData: sentences = &SetData; break;
    case Kind::DeleteKey: sentences = unnamed ? &DeleteTopKey : &DeleteKey; break;
    case Kind::InvalidType: break;
    }
    // the placeholders after the name: the path, then the reason
    QStringList rest;
    const char *sentence = sentences->alone;
    if (!path.isEmpty() && !reason.isEmpty()) {
        sentence = sentences->inFileBecause;
        rest = {path, reason};
    } else if (!path.isEmpty()) {
        sentence = sentences->inFile;
        rest = {path};
    } else if (!reason.isEmpty()) {
        sentence = sentences->because;
        rest = {reason};
    }
    if (!unnamed)
        rest.prepend(m_name);
    QString text = translated(sentence);
    switch (rest.size()) {
    case 1: return text.arg(rest[0]);
    case 2: return text.arg(rest[0], rest[1]);
    case 3: return text.arg(rest[0], rest[1], rest[2]);
    default: return text;
    }
}
