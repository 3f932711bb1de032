/*
 * The AVR boards' side of a run under simavr, which has no semihosting:
 * avr-libc's own start-up runs the program, and this file gives it what a
 * semihosted board gets from the host. RAM is filled before start-up; the
 * command line comes from EEPROM, where simavr-run.py writes it; standard
 * output and then the exit status go out over the UART, as records that
 * survive simavr's line-by-line echo of it:
 *
 *   o<hex bytes>\n   bytes the program wrote
 *   x<hex status>\n  the program ended with this status
 *
 * A run that ends without a status record fails, and so does an interrupt
 * that no handler expects.
 */
#include <avr/eeprom.h>
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { record_bytes = 32, most_arguments = DECIMAL_MOST_ARGUMENTS, failure_status = 1 };

/* A real board's RAM does not start zeroed, simavr's does: fill it with
 * DECIMAL_RAM_FILL before avr-libc's start-up lays out .data and .bss, so
 * that one left unset shows. Runs first, before the stack pointer is set,
 * and so uses none. */
__attribute__((naked, used, section(".init1"))) static void fill_ram(void)
{
    __asm__ volatile("ldi r26, lo8(%[start])\n\t"
                     "ldi r27, hi8(%[start])\n\t"
                     "ldi r24, %[fill]\n\t"
                     "ldi r25, hi8(%[end])\n"
                     "1:\n\t"
                     "st X+, r24\n\t"
                     "cpi r26, lo8(%[end])\n\t"
                     "cpc r27, r25\n\t"
                     "brne 1b"
                     :
                     : [start] "i"(RAMSTART), [end] "i"(RAMEND + 1), [fill] "i"(DECIMAL_RAM_FILL));
}

static void send(char byte)
{
    loop_until_bit_is_set(UCSR0A, UDRE0);
    UDR0 = (uint8_t)byte;
}

/* Made, not looked up: a table would be in .data, which a failing run may
 * not have laid out. */
static char hex_digit(unsigned char nibble)
{
    return (char)(nibble < 10 ? '0' + nibble : 'a' + nibble - 10);
}

static void send_hex(unsigned char byte)
{
    send(hex_digit(byte >> 4));
    send(hex_digit(byte & 0xf));
}

static unsigned char pending[record_bytes];
static unsigned char pending_count;

static void send_output_record(void)
{
    unsigned char index;
    if (pending_count == 0) {
        return;
    }
    send('o');
    for (index = 0; index < pending_count; ++index) {
        send_hex(pending[index]);
    }
    send('\n');
    pending_count = 0;
}

static int put(char byte, FILE* stream)
{
    (void)stream;
    pending[pending_count++] = (unsigned char)byte;
    if (pending_count == record_bytes) {
        send_output_record();
    }
    return 0;
}

static FILE uart_output = FDEV_SETUP_STREAM(put, NULL, _FDEV_SETUP_WRITE);

/* Ends the run: what is left of the output, the status, then a sleep with
 * interrupts off, on which simavr stops. */
void exit(int status)
{
    send_output_record();
    send('x');
    send_hex((unsigned char)status);
    send('\n');
    cli();
    for (;;) {
        sleep_cpu();
    }
}

/* Its text is in flash: a failing run may not have laid out .data. */
ISR(BADISR_vect)
{
    static const char message[] PROGMEM = "unexpected interrupt\n";
    const char* next;
    for (next = message; pgm_read_byte(next) != '\0'; ++next) {
        put((char)pgm_read_byte(next), NULL);
    }
    exit(failure_status);
}

char EEMEM command_line_image[96];
static char command_line[sizeof command_line_image];
static char* arguments[most_arguments + 1];

/* Splits the command line, the program's name first, at spaces. */
static int take_command_line(void)
{
    int count = 0;
    char* next;
    eeprom_read_block(command_line, command_line_image, sizeof command_line - 1);
    command_line[sizeof command_line - 1] = '\0';
    for (next = strtok(command_line, " "); next != NULL && count < most_arguments;
         next = strtok(NULL, " ")) {
        arguments[count++] = next;
    }
    return count;
}

/* avr-libc's start-up calls main with no arguments; linked with
 * --wrap=main, it calls this instead, which gives the program its command
 * line and ends the run with its status. */
int __real_main(int argc, char** argv);
int __wrap_main(void);

int __wrap_main(void)
{
    UCSR0B = _BV(TXEN0);
    stdout = &uart_output;
    {
        const int count = take_command_line();
        exit(__real_main(count, arguments));
    }
}
