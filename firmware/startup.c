/*
 * Start-up for the microcontroller builds: the vector table, and a reset
 * handler that lays out RAM, takes the command line from the host through
 * semihosting and runs main. newlib's semihosting library (rdimon) carries
 * standard output and the exit status to the host; the emulator passes them
 * on as its own.
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Placed by the linker script. */
extern uint32_t __data_load__[], __data_start__[], __data_end__[];
extern uint32_t __bss_start__[], __bss_end__[];
/* Not code: an address, declared as a function so that it can stand in the
 * vector table. */
extern void __stack_top__(void);

void initialise_monitor_handles(void);
int main(int argc, char** argv);

enum { sys_get_cmdline = 0x15, sys_exit = 0x18, most_arguments = 16 };
/* The reason SYS_EXIT gives for a failure: the host ends with status 1. */
enum { run_time_error = 0x20023 };

/* A semihosting request: the host carries out `operation` on `block`. */
static int semihost(int operation, void* block)
{
    register int result __asm__("r0") = operation;
    register void* argument __asm__("r1") = block;
    __asm__ volatile("bkpt 0xab" : "+r"(result) : "r"(argument) : "memory");
    return result;
}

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

static void reset(void)
{
    /* .data starts as its image in flash; .bss starts as zeros. */
    memcpy(__data_start__, __data_load__, (size_t)(__data_end__ - __data_start__) * 4);
    memset(__bss_start__, 0, (size_t)(__bss_end__ - __bss_start__) * 4);
    initialise_monitor_handles();
    {
        const int count = take_command_line();
        exit(main(count, arguments));
    }
}

/* A fault or an interrupt that nothing expects: the run ends at once with a
 * failure, rather than hanging until a time limit. */
static void fail(void)
{
    for (;;) {
        semihost(sys_exit, (void*)run_time_error);
    }
}

/* The initial stack pointer, then the handlers: reset, NMI, hard fault. */
__attribute__((section(".vectors"), used)) static void (*const vector_table[])(void) = {
    __stack_top__, reset, fail, fail};
