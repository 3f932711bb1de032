/*
 * Converting on a microcontroller whose interrupt handlers convert too. Every
 * call, from main or from a handler, writes the one area, so an interrupt
 * between a call and the last read of its text can change the text. Here
 * the call and the copy sit in one critical section: interrupts are masked
 * from before the call until the text is copied out, and the mask is put back
 * as it was, so that the copy may also run in a handler. Code that converts
 * in one context only needs none of this.
 */
#include <stdint.h>

#include <decimal/int_to_decimal.h>

#include "interrupt_example.h"

#if defined(__arm__)
/* Cortex-M: PRIMASK. */
typedef uint32_t interrupt_mask;

static interrupt_mask mask_interrupts(void)
{
    interrupt_mask mask;
    __asm__ volatile("mrs %0, primask\n\tcpsid i" : "=r"(mask) : : "memory");
    return mask;
}

static void restore_interrupts(interrupt_mask mask)
{
    __asm__ volatile("msr primask, %0" : : "r"(mask) : "memory");
}
#elif defined(__riscv)
/* RISC-V in machine mode: mstatus.MIE, bit 3. Binutils 2.38 and later ask
 * for the CSR instructions' extension by name. */
typedef unsigned long interrupt_mask;
enum { machine_interrupts_enabled = 8 };

static interrupt_mask mask_interrupts(void)
{
    interrupt_mask mask;
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\t"
                     "csrrci %0, mstatus, 8\n\t.option pop"
                     : "=r"(mask)
                     :
                     : "memory");
    return mask & machine_interrupts_enabled;
}

static void restore_interrupts(interrupt_mask mask)
{
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\tcsrs mstatus, %0\n\t.option pop"
                     :
                     : "r"(mask)
                     : "memory");
}
#elif defined(__AVR__)
/* AVR: the I bit of SREG. */
#include <avr/interrupt.h>
#include <avr/io.h>
typedef uint8_t interrupt_mask;

static interrupt_mask mask_interrupts(void)
{
    const interrupt_mask mask = SREG;
    cli();
    return mask;
}

static void restore_interrupts(interrupt_mask mask)
{
    SREG = mask;
}
#else
#error "no interrupt mask for this architecture"
#endif

void copy_decimal(int32_t value, char text[DECIMAL_TEXT_SIZE])
{
    const interrupt_mask mask = mask_interrupts();
    const char* const converted = int_to_decimal(value);
    int index = 0;
    do {
        text[index] = converted[index];
    } while (converted[index++] != '\0');
    restore_interrupts(mask);
}
