// A second copy of the program, as far as the store is concerned: opens the
// store at a path, does one read or write, and exits.
//   StoreTool write <path> <section> <name> <text>
//   StoreTool read <path> <section> <name>      prints the text, or <missing>
#include "SettingsStore.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    try {
        SettingsStore store(QString::fromLocal8Bit(argv[2]));
        const QString section = QString::fromLocal8Bit(argv[3]);
        const QString name = QString::fromLocal8Bit(argv[4]);
        if (std::strcmp(argv[1], "write") == 0 && argc == 6) {
            store.WriteText(section, name, QString::fromLocal8Bit(argv[5]));
            return 0;
        }
        if (std::strcmp(argv[1], "read") == 0) {
            std::printf("%s", store.ReadText(section, name, QStringLiteral("<missing>")).toUtf8().constData());
            return 0;
        }
    } catch (const StoreError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 2;
}
