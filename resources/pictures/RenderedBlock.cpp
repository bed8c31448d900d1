// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderedBlock.h"

#include "RenderedPictures.h"

// The block as the build rendered it, taken in whole by the assembler: it is
// read where it lies, never copied or unpacked as a whole.
asm(".section .rodata.quorvel_rendered_pictures,\"a\",@progbits\n"
    ".balign 16\n"
    ".globl quorvel_rendered_pictures_begin\n"
    ".hidden quorvel_rendered_pictures_begin\n"
    "quorvel_rendered_pictures_begin:\n"
    ".incbin \"" QUORVEL_RENDERED_PICTURES "\"\n"
    ".globl quorvel_rendered_pictures_end\n"
    ".hidden quorvel_rendered_pictures_end\n"
    "quorvel_rendered_pictures_end:\n"
    ".previous\n");

extern "C" const unsigned char quorvel_rendered_pictures_begin[];
extern "C" const unsigned char quorvel_rendered_pictures_end[];

void useRenderedPictures()
{
    RenderedPictures::use(quorvel_rendered_pictures_begin,
                          qsizetype(quorvel_rendered_pictures_end - quorvel_rendered_pictures_begin));
}
