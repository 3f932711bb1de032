/*
 * What an emulated board must do as a real one would, as the argument asks:
 *
 *   stack      the stack starts at the top of the RAM that the board's
 *              toolchain file declares, aligned as the ABI needs: a 64-bit
 *              variadic argument arrives whole, and a frame that takes all
 *              the free RAM below it works
 *   trap       an instruction that faults ends the run at once, failing
 *              (not on AVR, which has no such instruction)
 *   interrupt  an interrupt that no handler expects ends the run, failing
 *   lost-data  so does one that comes when .data holds what the RAM held
 *              before start-up, as if start-up had skipped it: the failure
 *              still names it
 *   fill       RAM that nothing has written holds DECIMAL_RAM_FILL, as the
 *              emulator's run filled it, not the zeros an emulator starts
 *              with: a start-up that skips .data or .bss shows
 *   zeroed     .bss, and on RISC-V the thread-local .tbss (where picolibc
 *              keeps errno), start as zeros
 *   irq        on Arm, an interrupt request pended through the NVIC ends
 *              the run, failing and naming it: the vector table has an
 *              entry for each interrupt, not only the system exceptions
 *   flash-write  a store to flash faults, failing (on the cores with an MPU
 *              or PMP, which start-up sets as the chip's memory is)
 *   past-ram   so does a load from the word past the declared RAM
 *   multiply   on RISC-V, a multiply instruction gives its product on a core
 *              with the M extension; on one without, it traps, failing
 *   arguments  given more words than start-up's table holds, main gets the
 *              first DECIMAL_MOST_ARGUMENTS, the check's name and then
 *              2, 3, 4 and so on, and a null pointer after them
 *
 * DECIMAL_RAM_ORIGIN and DECIMAL_RAM_SIZE come from the toolchain file.
 */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#if defined(__AVR__)
#include <avr/interrupt.h>
#include <avr/io.h>
#endif

/* The end of .bss, where the heap would start, and .data. */
extern char __heap_start[];
#if defined(__AVR__)
extern char __data_start[], __data_end[];
#define DATA_START __data_start
#define DATA_END __data_end
#else
extern char __data_start__[], __data_end__[];
#define DATA_START __data_start__
#define DATA_END __data_end__
#endif

/* What the ABI keeps the stack pointer aligned to. */
#if defined(__riscv) && defined(__riscv_abi_rve)
enum { stack_alignment = 4 };
#elif defined(__riscv)
enum { stack_alignment = 16 };
#elif defined(__arm__)
enum { stack_alignment = 8 };
#else
enum { stack_alignment = 1 };
#endif
/* How far below the top main's frame may start: reset's frame and its own. */
enum { frames_above_main = 256 };
/* What the deep frame leaves for the calls it makes. */
enum { room_for_calls = 160 };

static uintptr_t stack_pointer(void)
{
#if defined(__AVR__)
    return SP;
#else
    uintptr_t pointer;
#if defined(__arm__)
    __asm__ volatile("mov %0, sp" : "=r"(pointer));
#else
    __asm__ volatile("mv %0, sp" : "=r"(pointer));
#endif
    return pointer;
#endif
}

/* The fourth argument is passed on the stack on every ABI here. */
static uint64_t fourth_argument(int count, ...)
{
    uint64_t wide;
    va_list arguments;
    va_start(arguments, count);
    (void)va_arg(arguments, int);
    (void)va_arg(arguments, int);
    wide = va_arg(arguments, uint64_t);
    va_end(arguments);
    return wide;
}

/* Fills every byte from just below the caller's frame down to the end of
 * .bss and reads it back. */
static int deep_frame_holds(size_t depth)
{
    volatile unsigned char frame[depth];
    size_t index;
    for (index = 0; index < depth; ++index) {
        frame[index] = (unsigned char)index;
    }
    for (index = 0; index < depth; ++index) {
        if (frame[index] != (unsigned char)index) {
            return 0;
        }
    }
    return 1;
}

static int check_stack(void)
{
    const uintptr_t top = (uintptr_t)DECIMAL_RAM_ORIGIN + DECIMAL_RAM_SIZE;
    const uintptr_t pointer = stack_pointer();
    const uint64_t wide = 0x0123456789abcdefULL;
    int failures = 0;

    if (pointer > top || top - pointer > frames_above_main) {
        printf("the stack is at 0x%lx, the declared RAM ends at 0x%lx\n", (unsigned long)pointer,
               (unsigned long)top);
        ++failures;
    }
    if (pointer % stack_alignment != 0) {
        printf("the stack at 0x%lx is not aligned to %d\n", (unsigned long)pointer,
               stack_alignment);
        ++failures;
    }
    if (fourth_argument(3, 1, 2, wide) != wide) {
        printf("a 64-bit variadic argument arrived wrong\n");
        ++failures;
    }
    if (!deep_frame_holds(pointer - (uintptr_t)__heap_start - room_for_calls)) {
        printf("a frame down to the end of .bss did not hold\n");
        ++failures;
    }
    return failures;
}

/* The bytes halfway between the end of .bss and the stack, which neither
 * start-up nor the C library writes. */
enum { checked_fill_bytes = 16 };

static int check_fill(void)
{
    const uintptr_t middle =
        (uintptr_t)__heap_start + (stack_pointer() - (uintptr_t)__heap_start) / 2;
    const volatile unsigned char* const unwritten = (const volatile unsigned char*)middle;
    int index;
    for (index = 0; index < checked_fill_bytes; ++index) {
        if (unwritten[index] != DECIMAL_RAM_FILL) {
            printf("RAM at 0x%lx holds 0x%02x, not the fill 0x%02x\n",
                   (unsigned long)(middle + (uintptr_t)index), unwritten[index], DECIMAL_RAM_FILL);
            return 1;
        }
    }
    return 0;
}

static uint32_t zero_in_bss;
#if defined(__riscv)
static __thread uint32_t zero_in_tbss;
#endif

static int check_zeroed(void)
{
    int failures = 0;
    if (*(volatile uint32_t*)&zero_in_bss != 0) {
        printf("a word of .bss starts as 0x%lx\n", (unsigned long)zero_in_bss);
        ++failures;
    }
#if defined(__riscv)
    if (*(volatile uint32_t*)&zero_in_tbss != 0) {
        printf("a word of .tbss starts as 0x%lx\n", (unsigned long)zero_in_tbss);
        ++failures;
    }
#endif
    return failures;
}

static int check_arguments(int argc, char** argv)
{
    int index;
    if (argc != DECIMAL_MOST_ARGUMENTS || argv[argc] != NULL) {
        printf("main got %d words, argv[argc] %s; the table holds %d\n", argc,
               argv[argc] == NULL ? "null" : "not null", DECIMAL_MOST_ARGUMENTS);
        return 1;
    }
    for (index = 2; index < argc; ++index) {
        char expected[4];
        snprintf(expected, sizeof expected, "%d", index);
        if (strcmp(argv[index], expected) != 0) {
            printf("word %d is \"%s\", not %s\n", index, argv[index], expected);
            return 1;
        }
    }
    return 0;
}

static void lose_data(void)
{
    memset(DATA_START, DECIMAL_RAM_FILL, (size_t)(DATA_END - DATA_START));
}

/* A constant the linker places in flash. */
static const uint32_t in_flash = 1;

static void write_flash(void)
{
    *(volatile uint32_t*)(uintptr_t)&in_flash = 2;
}

static void read_past_ram(void)
{
    (void)*(volatile const uint32_t*)((uintptr_t)DECIMAL_RAM_ORIGIN + DECIMAL_RAM_SIZE);
}

static void trap(void)
{
#if defined(__arm__)
    __asm__ volatile("udf #0");
#elif defined(__riscv)
    __asm__ volatile("unimp");
#endif
    /* An AVR has no instruction that faults; its build does not run this. */
}

#if defined(__riscv)
/* mul, written out so that a build without the M extension assembles it. */
static int check_multiply(void)
{
    volatile uint32_t factor = 40503;
    uint32_t product = factor;
    __asm__ volatile(".insn r 0x33, 0, 1, %0, %0, %0" : "+r"(product));
    if (product != 40503U * 40503U) {
        printf("mul gave 0x%lx\n", (unsigned long)product);
        return 1;
    }
    return 0;
}
#endif

#if defined(__arm__)
/* Interrupt request 0, enabled and pended: exception 16. */
static void take_interrupt_request(void)
{
    *(volatile uint32_t*)0xE000E100 = 1;
    *(volatile uint32_t*)0xE000E200 = 1;
    __asm__ volatile("dsb\n\tisb" : : : "memory");
}
#endif

static void take_unexpected_interrupt(void)
{
#if defined(__arm__)
    /* PendSV, which no handler here expects. */
    *(volatile uint32_t*)0xE000ED04 = 1UL << 28;
    __asm__ volatile("dsb\n\tisb" : : : "memory");
#elif defined(__riscv)
    /* The machine software interrupt, through the CLINT's MSIP. */
    *(volatile uint32_t*)0x02000000 = 1;
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\t"
                     "csrs mie, %0\n\tcsrsi mstatus, 8\n\t.option pop"
                     :
                     : "r"(1 << 3)
                     : "memory");
#else
    /* Timer 0's overflow, which no handler here expects. */
    TCCR0B = _BV(CS00);
    TIMSK0 = _BV(TOIE0);
    sei();
    for (volatile int wait = 0; wait < 1000; ++wait) {
    }
#endif
}

int main(int argc, char** argv)
{
    const char* const check = argc == 2 ? argv[1] : "";
    if (argc > 2 && strcmp(argv[1], "arguments") == 0) {
        return check_arguments(argc, argv);
    }
    if (strcmp(check, "stack") == 0) {
        return check_stack();
    }
    if (strcmp(check, "fill") == 0) {
        return check_fill();
    }
    if (strcmp(check, "zeroed") == 0) {
        return check_zeroed();
    }
#if defined(__riscv)
    if (strcmp(check, "multiply") == 0) {
        return check_multiply();
    }
#endif
    if (strcmp(check, "trap") == 0) {
        trap();
    } else if (strcmp(check, "flash-write") == 0) {
        write_flash();
    } else if (strcmp(check, "past-ram") == 0) {
        read_past_ram();
#if defined(__arm__)
    } else if (strcmp(check, "irq") == 0) {
        take_interrupt_request();
#endif
    } else if (strcmp(check, "interrupt") == 0) {
        take_unexpected_interrupt();
    } else if (strcmp(check, "lost-data") == 0) {
        lose_data();
        take_unexpected_interrupt();
    } else {
        printf("usage: %s stack | fill | zeroed | multiply | trap | flash-write | past-ram | irq | "
               "interrupt | lost-data | "
               "arguments 2 3 ...\n",
               argc > 0 ? argv[0] : "decimal_board_test");
        return 1;
    }
    printf("the run went on after the %s\n", check);
    return 0;
}
