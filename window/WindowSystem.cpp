// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QString>

bool WindowSystem::placesWindows()
{
    // "wayland", "wayland-egl" or any other of Qt's Wayland platforms
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
