// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

// A test program may hold several Qt test classes, compiled together. It
// still runs one class a process, as a program of its own would: its first
// argument names the class, and QTest reads the arguments after it. A
// class's source registers it with QUORVEL_TEST_CLASS(Class), where a
// program of one class would say QTEST_MAIN(Class).
namespace QtTestClasses {

using Factory = std::unique_ptr<QObject> (*)();

// Registers a class under its name; returns true, so that it can set a
// static flag at start-up.
bool add(const char *name, Factory make);

} // namespace QtTestClasses

#define QUORVEL_TEST_CLASS(Class)                                                                  \
    static const bool quorvelRegistered##Class =                                                   \
        QtTestClasses::add(#Class, [] { return std::unique_ptr<QObject>(new Class); });
