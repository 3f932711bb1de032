/*
 * Holds the interrupt example to its word: a timer interrupt converts while
 * main converts and copies through copy_decimal, and every copied text must
 * be whole. The run fails if a text is not, and also if the timer did not
 * interrupt often enough for a torn text to have been possible.
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <decimal/int_to_decimal.h>

#include "interrupt_example.h"

#if defined(__AVR__)
#include <avr/interrupt.h>
#include <avr/io.h>
enum { conversions = 20000 };
#else
enum { conversions = 200000 };
#endif
/* At fewer, too few conversions met an interrupt to show a missing guard. */
enum { fewest_interrupts = 100 };

static volatile uint32_t interrupts;
static volatile uint32_t handler_failures;

/* What every handler does: converts a value of its own, which nothing can
 * interrupt there. */
static void convert_in_handler(void)
{
    if (strcmp(int_to_decimal(-1234567890), "-1234567890") != 0) {
        ++handler_failures;
    }
    ++interrupts;
}

#if defined(__arm__)
/* SysTick, on the processor's clock, every few hundred instructions. */
#define SYST_CSR (*(volatile uint32_t*)0xE000E010)
#define SYST_RVR (*(volatile uint32_t*)0xE000E014)
#define SYST_CVR (*(volatile uint32_t*)0xE000E018)

void SysTick_Handler(void);
void SysTick_Handler(void)
{
    convert_in_handler();
}

static void start_timer(void)
{
    SYST_RVR = 997;
    SYST_CVR = 0;
    SYST_CSR = 7; /* enabled, interrupting, on the processor's clock */
}

static void stop_timer(void)
{
    SYST_CSR = 0;
}
#elif defined(__riscv)
/* The CLINT's machine timer, as on the SiFive boards. */
#define MTIMECMP (*(volatile uint64_t*)0x02004000)
#define MTIME (*(volatile uint64_t*)0x0200BFF8)
enum { timer_period = 31 };

void machine_timer_interrupt(void);
void machine_timer_interrupt(void)
{
    MTIMECMP = MTIME + timer_period;
    convert_in_handler();
}

static void start_timer(void)
{
    MTIMECMP = MTIME + timer_period;
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\t"
                     "csrs mie, %0\n\tcsrsi mstatus, 8\n\t.option pop"
                     :
                     : "r"(1 << 7)
                     : "memory");
}

static void stop_timer(void)
{
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\tcsrci mstatus, 8\n\t.option pop"
                     :
                     :
                     : "memory");
}
#elif defined(__AVR__)
/* Timer 1 in CTC mode on the undivided clock. */
ISR(TIMER1_COMPA_vect)
{
    convert_in_handler();
}

static void start_timer(void)
{
    OCR1A = 20011;
    TCCR1A = 0;
    TCCR1B = _BV(WGM12) | _BV(CS10);
    TIMSK1 = _BV(OCIE1A);
    sei();
}

static void stop_timer(void)
{
    cli();
}
#else
#error "no timer for this architecture"
#endif

int main(void)
{
    uint32_t torn = 0;
    uint32_t step;
    uint32_t seen;
    uint32_t value = 1;

    start_timer();
    for (step = 0; step < conversions; ++step) {
        char text[DECIMAL_TEXT_SIZE];
        char expected[DECIMAL_TEXT_SIZE];
        /* A spread of lengths and signs. */
        value = value * 1664525U + 1013904223U;
        copy_decimal((int32_t)value, text);
        snprintf(expected, sizeof expected, "%ld", (long)(int32_t)value);
        if (strcmp(text, expected) != 0) {
            ++torn;
        }
    }
    stop_timer();
    seen = interrupts;
    printf("%lu conversions, %lu interrupts, %lu torn texts\n", (unsigned long)conversions,
           (unsigned long)seen, (unsigned long)torn);
    return torn == 0 && handler_failures == 0 && seen >= fewest_interrupts ? 0 : 1;
}
