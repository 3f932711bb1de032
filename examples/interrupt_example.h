#ifndef DECIMAL_INTERRUPT_EXAMPLE_H
#define DECIMAL_INTERRUPT_EXAMPLE_H

#include <stdint.h>

#include <decimal/int_to_decimal.h>

/* Copies the decimal text of value into text, with interrupts masked from
 * the conversion until the copy is done. */
void copy_decimal(int32_t value, char text[DECIMAL_TEXT_SIZE]);

#endif
