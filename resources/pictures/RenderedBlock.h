// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hands the pictures that the build rendered (a block in the program's
// read-only data) to RenderedPictures, which looks the first frame's
// pictures up there from then on.
void useRenderedPictures();
