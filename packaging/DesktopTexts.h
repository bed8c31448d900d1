// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The texts of the desktop entry, the AppStream metainfo and the saved-game
// file type that are translated: the same English as in their templates
// here, gathered for lupdate into translations/desktop_<language>.ts (the
// target update_translations), in the context "Desktop".
extern const char *const DesktopTextContext;
extern const char *const DesktopTexts[];
extern const std::size_t DesktopTextCount;
