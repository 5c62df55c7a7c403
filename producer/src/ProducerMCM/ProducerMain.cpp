// Started as a program, the producer prints its banner and build identity and
// exits; it initialises nothing of the GenTL library.

#include "ProducerModel.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#ifndef ZS_BUILD_TAG
#define ZS_BUILD_TAG "untagged"
#endif
#ifndef ZS_BUILD_COMMIT
#define ZS_BUILD_COMMIT "unknown"
#endif
#ifndef ZS_BUILD_DATE
#define ZS_BUILD_DATE "unknown"
#endif
#ifndef ZS_PROGRAM_INTERPRETER
#error "ZS_PROGRAM_INTERPRETER must name the dynamic loader"
#endif

// The dynamic loader that runs the shared object when it is started directly.
extern "C" const char zs_program_interpreter[] __attribute__((section(".interp"), used)) = ZS_PROGRAM_INTERPRETER;

extern "C" __attribute__((visibility("default"),
                          noreturn
#if defined(__x86_64__) || defined(__i386__)
                          // The loader enters with the stack as the kernel left it; realign for SSE code.
                          ,
                          force_align_arg_pointer
#endif
                          )) void
zs_producer_main()
{
    std::printf("%s\nVersion %s\n", ProducerModel::kBanner, "1.5.0");
    std::printf("Tag: %s\n", ZS_BUILD_TAG);
    std::printf("Commit: %s\nDate: %s\n", ZS_BUILD_COMMIT, ZS_BUILD_DATE);
    std::fflush(stdout);
    _exit(0);
}
