/*
 * Start-up for the Arm Cortex-M and RISC-V boards: the entry, a handler for
 * every exception and interrupt, and a reset that lays out RAM, takes the
 * command line from the host through semihosting and runs main. The C
 * library's semihosting layer (newlib's rdimon on Arm, picolibc's on RISC-V)
 * carries standard output and the exit status to the host; the emulator
 * passes them on as its own.
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Placed by the linker script. */
extern uint32_t __data_load__[], __data_start__[], __data_end__[];
extern uint32_t __bss_start__[], __bss_end__[];

int main(int argc, char** argv);

enum { sys_write0 = 0x04, sys_get_cmdline = 0x15, sys_exit = 0x18 };
enum { most_arguments = DECIMAL_MOST_ARGUMENTS };
/* The reason SYS_EXIT gives for a failure: the host ends with status 1. */
enum { run_time_error = 0x20023 };

#if defined(__arm__)

void initialise_monitor_handles(void);

/* A semihosting request: the host carries out `operation` on `block`. */
static int semihost(int operation, void* block)
{
    register int result __asm__("r0") = operation;
    register void* argument __asm__("r1") = block;
    __asm__ volatile("bkpt 0xab" : "+r"(result) : "r"(argument) : "memory");
    return result;
}

static void start_c_library(void)
{
    initialise_monitor_handles();
}

/* The exception being handled: its number in the vector table. */
static uint32_t exception_code(void)
{
    uint32_t number;
    __asm__ volatile("mrs %0, ipsr" : "=r"(number));
    return number;
}

#elif defined(__riscv)

/* The host recognises a request by the instructions around the ebreak, which
 * must be uncompressed. */
static int semihost(int operation, void* block)
{
    register int result __asm__("a0") = operation;
    register void* argument __asm__("a1") = block;
    __asm__ volatile(".option push\n\t.option norvc\n\t.balign 16\n\t"
                     "slli x0, x0, 0x1f\n\tebreak\n\tsrai x0, x0, 7\n\t.option pop"
                     : "+r"(result)
                     : "r"(argument)
                     : "memory");
    return result;
}

/* picolibc's semihosting layer needs no opening. */
static void start_c_library(void) {}

/* The trap being handled: its cause, interrupts with the top bit set. */
static uint32_t exception_code(void)
{
    uint32_t cause;
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\tcsrr %0, mcause\n\t.option pop"
                     : "=r"(cause));
    return cause;
}

#else
#error "no start-up for this architecture"
#endif

static char command_line[256];
static char* arguments[most_arguments + 1];

/* Splits the host's command line, the program's name first, at spaces. */
static int take_command_line(void)
{
    struct {
        char* buffer;
        uint32_t size;
    } block = {command_line, sizeof command_line - 1};
    int count = 0;
    char* next;

    if (semihost(sys_get_cmdline, &block) != 0) {
        return 0;
    }
    command_line[block.size] = '\0';
    for (next = strtok(command_line, " "); next != NULL && count < most_arguments;
         next = strtok(NULL, " ")) {
        arguments[count++] = next;
    }
    return count;
}

/* Entered with the stack pointer at the top of RAM. */
__attribute__((used, noreturn)) static void reset(void)
{
    /* .data starts as its image in flash; .bss starts as zeros. */
    memcpy(__data_start__, __data_load__, (size_t)(__data_end__ - __data_start__) * 4);
    memset(__bss_start__, 0, (size_t)(__bss_end__ - __bss_start__) * 4);
    start_c_library();
    {
        const int count = take_command_line();
        exit(main(count, arguments));
    }
}

/* A fault or an interrupt that nothing expects: the run ends at once with a
 * failure, rather than hanging until a time limit or running on, and names
 * the exception on the host's console. It takes nothing from the C library,
 * whose state may be what failed, and nothing from .data, which may never
 * have been laid out: its text is constant, its digits made on the stack. */
__attribute__((used)) static void fail(void)
{
    char digits[] = {0, 0, 0, 0, 0, 0, 0, 0, '\n', '\0'};
    uint32_t code = exception_code();
    int place;
    for (place = 7; place >= 0; --place, code >>= 4) {
        const char nibble = (char)(code & 0xf);
        digits[place] = (char)(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
    }
    semihost(sys_write0, (void*)"unexpected exception 0x");
    semihost(sys_write0, digits);
    for (;;) {
        semihost(sys_exit, (void*)run_time_error);
    }
}

#if defined(__arm__)

/* A program that takes the timer's interrupt defines this; without one, the
 * interrupt fails the run like any other. */
void SysTick_Handler(void) __attribute__((weak, alias("fail")));

/* The initial stack pointer and reset, then a handler for each of the 14
 * other system exceptions, SysTick's the last, and for 240 interrupts, as
 * many as ARMv7-M's largest NVIC has and more than any board here wires. */
__asm__(".section .vectors, \"a\"\n\t"
        ".word __stack_top__, reset\n\t"
        ".rept 13\n\t.word fail\n\t.endr\n\t"
        ".word SysTick_Handler\n\t"
        ".rept 240\n\t.word fail\n\t.endr\n\t"
        ".text");

#else

/* A program that takes the machine timer's interrupt defines this; without
 * one, the interrupt fails the run like any other trap. */
void machine_timer_interrupt(void) __attribute__((weak));

static const uint32_t machine_timer_cause = 0x80000007U;

/* Every trap comes here (mtvec's direct mode). */
__attribute__((interrupt("machine"), aligned(4), used)) static void trap(void)
{
    if (exception_code() == machine_timer_cause && machine_timer_interrupt) {
        machine_timer_interrupt();
        return;
    }
    fail();
}

/* The registers that C code takes as set: the global pointer (which the
 * linker's relaxation may address data by), the thread pointer (the C
 * library's errno is thread-local), the stack and the trap handler. */
__asm__(".section .text.start, \"ax\"\n\t"
        ".globl _start\n"
        "_start:\n\t"
        ".option push\n\t.option norelax\n\tla gp, __global_pointer$\n\t.option pop\n\t"
        "la tp, __tls_base\n\t"
        "la sp, __stack_top__\n\t"
        "la t0, trap\n\t"
        ".option push\n\t.option arch, +zicsr\n\tcsrw mtvec, t0\n\t.option pop\n\t"
        "j reset\n\t"
        ".text");

#endif
