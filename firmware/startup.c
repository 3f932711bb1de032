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
extern char __flash_start__[], __flash_end__[], __ram_start__[], __stack_top__[];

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

#define MPU_REGISTER(offset) (*(volatile uint32_t*)(0xE000ED94U + (offset)))
enum { mpu_control = 0x0, mpu_region_number = 0x4, mpu_region_base = 0x8, mpu_region_end = 0xC };

/* Holds the program to the board's memory, as a chip holds it: flash read
 * and executed only, RAM read and written, and no default map, so that a
 * write to flash or an access past the declared RAM faults (escalated to a
 * HardFault) where the emulator would let it pass. The system control space
 * (SysTick, the NVIC) stays open to privileged code whatever the MPU says.
 * A Cortex-M0 has no MPU. */
static void protect_memory(void)
{
#if defined(__ARM_ARCH_8M_MAIN__) || defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__)
#if defined(__ARM_ARCH_8M_MAIN__)
    /* ARMv8-M: a region is a base and a last 32-byte block; MAIR0's
     * attribute 0 is normal write-back memory. */
    *(volatile uint32_t*)0xE000EDC0U = 0xFF;
    MPU_REGISTER(mpu_region_number) = 0;
    MPU_REGISTER(mpu_region_base) = (uint32_t)__flash_start__ | 3U << 1; /* read-only */
    MPU_REGISTER(mpu_region_end) = ((uint32_t)__flash_end__ - 32U) | 1U;
    MPU_REGISTER(mpu_region_number) = 1;
    MPU_REGISTER(mpu_region_base) =
        (uint32_t)__ram_start__ | 1U << 1 | 1U; /* read-write, no execution */
    MPU_REGISTER(mpu_region_end) = ((uint32_t)__stack_top__ - 32U) | 1U;
#else
    /* ARMv7-M: a region is a power of two, aligned to its size, which each
     * board's flash and RAM are. */
    const uint32_t flash_bits =
        31U - (uint32_t)__builtin_clz((uint32_t)(__flash_end__ - __flash_start__));
    const uint32_t ram_bits =
        31U - (uint32_t)__builtin_clz((uint32_t)(__stack_top__ - __ram_start__));
    MPU_REGISTER(mpu_region_base) = (uint32_t)__flash_start__ | 1U << 4 | 0U;
    MPU_REGISTER(mpu_region_end) = 6U << 24 | 1U << 17 | (flash_bits - 1U) << 1 | 1U;
    MPU_REGISTER(mpu_region_base) = (uint32_t)__ram_start__ | 1U << 4 | 1U;
    MPU_REGISTER(mpu_region_end) = 1U << 28 | 3U << 24 | 3U << 16 | (ram_bits - 1U) << 1 | 1U;
#endif
    MPU_REGISTER(mpu_control) = 1;
    __asm__ volatile("dsb\n\tisb" : : : "memory");
#endif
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

/* The core-local interruptor, whose timer and software interrupt the
 * programs take. */
enum { clint_start = 0x02000000, clint_end = 0x02010000 };

#define WRITE_CSR(name, value)                                                                     \
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\tcsrw " #name ", %0\n\t.option pop"   \
                     :                                                                             \
                     : "r"(value))

/* Holds the program, machine mode and all, to the board's memory, as a chip
 * holds it: flash read and executed, RAM and the CLINT read and written, and
 * every other address denied, so that a write to flash or an access past the
 * declared RAM faults where the emulator would let it pass. Each entry is
 * locked, which is what binds machine mode; each range ends where the next
 * entry's top of range starts. */
static void protect_memory(void)
{
    enum { top_of_range = 0x08, whole_power = 0x18, locked = 0x80, r = 1, w = 2, x = 4 };
    WRITE_CSR(pmpaddr0, (uint32_t)__flash_start__ >> 2);
    WRITE_CSR(pmpaddr1, (uint32_t)__flash_end__ >> 2);
    WRITE_CSR(pmpaddr2, (uint32_t)__ram_start__ >> 2);
    WRITE_CSR(pmpaddr3, (uint32_t)__stack_top__ >> 2);
    WRITE_CSR(pmpaddr4, (uint32_t)clint_start >> 2);
    WRITE_CSR(pmpaddr5, (uint32_t)clint_end >> 2);
    WRITE_CSR(pmpaddr6, 0xFFFFFFFFU);
    WRITE_CSR(pmpcfg0, (uint32_t)(top_of_range | locked | r | x) << 8 |
                           (uint32_t)(top_of_range | locked | r | w) << 24);
    WRITE_CSR(pmpcfg1, (uint32_t)(top_of_range | locked | r | w) << 8 |
                           (uint32_t)(whole_power | locked) << 16);
}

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
    protect_memory();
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
