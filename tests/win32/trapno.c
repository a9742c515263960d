/*
 * SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * Preloaded into 32-bit Wine when it runs under qemu-user (tests/win32/wine-run):
 * qemu leaves -1 as the trap number of the i386 signal frame, which Wine reads
 * to tell an access violation from an illegal instruction. This wraps the
 * handlers Wine installs for the faults and fills in the number the kernel
 * would have written, from the signal and its code, before Wine's handler
 * reads it. Built with gcc -m32 -nostdlib: no 32-bit C library or headers
 * are needed, sigaction and dlsym are found in Wine's own at run time.
 */

#define SIGILL 4
#define SIGTRAP 5
#define SIGBUS 7
#define SIGFPE 8
#define SIGSEGV 11
#define SA_SIGINFO 4
#define RTLD_NEXT ((void*)-1)

typedef void handler_t(int, int*, unsigned*);

struct sigaction { /* glibc's, on i386 */
    handler_t* handler;
    unsigned mask[32];
    int flags;
    void (*restorer)(void);
};

void* dlsym(void* library, const char* name);

static handler_t* wrapped[32];

/* The trap number (and the kernel's si_code values) from the i386 kernel. */
static int trap_number(int signal, int code)
{
    switch (signal) {
    case SIGILL:
        return 6; /* invalid opcode */
    case SIGTRAP:
        return code == 2 ? 1 : 3; /* TRAP_TRACE: single step; else int3 */
    case SIGFPE:
        return code == 1 ? 0 : code == 2 ? 4 : 16; /* divide, overflow, x87 */
    case SIGBUS:
        return code == 1 ? 17 : 14; /* BUS_ADRALN: alignment; else a page's */
    default:
        return code == 0x80 ? 13 : 14; /* SI_KERNEL: protection; else page fault */
    }
}

static void mend(int signal, int* info, unsigned* context)
{
    /* ucontext_t: flags, link, the stack's three words, then the registers. */
    unsigned* trapno = &context[5 + 12];
    if (*trapno == 0xFFFFFFFFu)
        *trapno = trap_number(signal, info[2]);
    wrapped[signal](signal, info, context);
}

/* qemu gives LD_PRELOAD to each 32-bit program it starts; the 64-bit ones
 * that Wine starts would only complain that this library is not theirs. */
__attribute__((constructor)) static void forget_preload(int argc, char** argv, char** environment)
{
    (void)argc, (void)argv;
    char** kept = environment;
    for (char** entry = environment; *entry; ++entry) {
        const char *name = "LD_PRELOAD=", *text = *entry;
        while (*name && *name == *text)
            ++name, ++text;
        if (*name)
            *kept++ = *entry;
    }
    *kept = 0;
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* old)
{
    static int (*real)(int, const struct sigaction*, struct sigaction*);
    if (!real)
        real = dlsym(RTLD_NEXT, "sigaction");
    struct sigaction mine;
    handler_t* before = signal > 0 && signal < 32 ? wrapped[signal] : 0;
    if (action && (action->flags & SA_SIGINFO)
        && (signal == SIGILL || signal == SIGTRAP || signal == SIGBUS || signal == SIGFPE || signal == SIGSEGV)) {
        mine = *action;
        mine.handler = mend;
        wrapped[signal] = action->handler;
        action = &mine;
    } else if (action && signal > 0 && signal < 32) {
        wrapped[signal] = 0;
    }
    const int result = real(signal, action, old);
    if (old && old->handler == mend)
        old->handler = before;
    return result;
}
