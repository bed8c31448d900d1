// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp()
    : WarmUpThread([] {
        // the same call Qt makes first; it loads the configuration once for
        // the whole process, whichever thread comes first
        FcInit();
    })
{
}
