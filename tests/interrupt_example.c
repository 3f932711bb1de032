/*
 * Converting on a microcontroller whose interrupt handlers convert too. Every
 * call, from main or from a handler, writes the one area, so an interrupt
 * between a call and the last read of its text can change the text. Here
 * the call and the copy sit in one critical section: interrupts are masked
 * (PRIMASK) from before the call until the text is copied out, and the mask
 * is put back as it was, so that the copy may also run in a handler. Code
 * that converts in one context only needs none of this.
 */
#include <stdint.h>

#include <decimal/int_to_decimal.h>

/* Room for the longest text, the most negative value's, and its terminator. */
enum { decimal_text_size = sizeof "-2147483648" };

/* Copies the decimal text of value into text, which has room for the longest. */
static void copy_decimal(int32_t value, char text[decimal_text_size])
{
    uint32_t mask;
    const char* converted;
    int index = 0;

    __asm__ volatile("mrs %0, primask\n\tcpsid i" : "=r"(mask) : : "memory");
    converted = int_to_decimal(value);
    do {
        text[index] = converted[index];
    } while (converted[index++] != '\0');
    __asm__ volatile("msr primask, %0" : : "r"(mask) : "memory");
}

int main(void)
{
    static const char expected[] = "-345678910";
    char text[decimal_text_size];
    int index;

    copy_decimal(-345678910, text);
    for (index = 0; index < (int)sizeof expected; ++index) {
        if (text[index] != expected[index]) {
            return 1;
        }
    }
    return 0;
}
