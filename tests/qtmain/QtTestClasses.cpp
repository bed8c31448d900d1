// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestClasses.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Filled while the program starts, before main: a function-local map, so
// that it exists whichever source registers first.
std::map<std::string, QtTestClasses::Factory> &classes()
{
    static std::map<std::string, QtTestClasses::Factory> all;
    return all;
}

} // namespace

bool QtTestClasses::add(const char *name, Factory make)
{
    classes()[name] = make;
    return true;
}

// As QTEST_MAIN sets up a widgets test, for the class the first argument
// names.
int main(int argc, char *argv[])
{
    const auto found = argc >= 2 ? classes().find(argv[1]) : classes().end();
    if (found == classes().end()) {
        std::fprintf(stderr, "usage: %s CLASS [QTest arguments]\nclasses:", argc > 0 ? argv[0] : "test");
        for (const auto &entry : classes())
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = argc - 1;
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> test = found->second();
    return QTest::qExec(test.get(), count, args.data());
}
