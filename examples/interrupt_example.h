#ifndef DECIMAL_INTERRUPT_EXAMPLE_H
#define DECIMAL_INTERRUPT_EXAMPLE_H

#include <stdint.h>

/* Room for the longest text, the most negative value's, and its terminator. */
enum { decimal_text_size = sizeof "-2147483648" };

/* Copies the decimal text of value into text, with interrupts masked from
 * the conversion until the copy is done. */
void copy_decimal(int32_t value, char text[decimal_text_size]);

#endif
