/*
 * What one conversion costs on a microcontroller: each converter is called
 * through a pointer, as a program that picks one would, on values of one to
 * ten digits and on the most negative value, and the cost of calling an
 * empty converter the same way is taken off. It prints one line a
 * measurement:
 *
 *   COST converter value cost
 *
 * in the board's unit: cycles on AVR (Timer1 on the undivided clock, which
 * simavr keeps exactly), instructions on RISC-V (minstret, which qemu counts
 * exactly under -icount) and on Arm (SysTick, which under -icount shift=0
 * ticks once every so many instructions: many repetitions, and a loop of
 * known length to calibrate it). bench/board_costs.py runs it and reads the
 * code each converter takes from the linked program.
 *
 * The routine comes in both forms: decimal::decimal as the board builds it,
 * the form for size, and the same source built for speed, as
 * int_to_decimal_fast.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <decimal/int_to_decimal.h>

#if defined(__AVR__)
#include <avr/io.h>
#endif

const char* int_to_decimal_fast(int32_t value);

/* Every converter writes into the caller's buffer, or ignores it. */
typedef const char* (*converter)(int32_t value, char* buffer);

static const char* convert_nothing(int32_t value, char* buffer)
{
    (void)value;
    return buffer;
}

static const char* convert_small_form(int32_t value, char* buffer)
{
    (void)buffer;
    return int_to_decimal(value);
}

static const char* convert_fast_form(int32_t value, char* buffer)
{
    (void)buffer;
    return int_to_decimal_fast(value);
}

/* The C library's own conversion: avr-libc's ltoa, in assembly, where int
 * has 16 bits; newlib's and picolibc's itoa. */
static const char* convert_c_library(int32_t value, char* buffer)
{
#if defined(__AVR__)
    return ltoa((long)value, buffer, 10);
#else
    return itoa((int)value, buffer, 10);
#endif
}

static const char* convert_snprintf(int32_t value, char* buffer)
{
    snprintf(buffer, DECIMAL_TEXT_SIZE, "%ld", (long)value);
    return buffer;
}

/* The plain loop a programmer writes first: digits from the end of the
 * caller's buffer backwards, then the sign. */
static const char* convert_plain_loop(int32_t value, char* buffer)
{
    char* next = buffer + DECIMAL_TEXT_SIZE - 1;
    uint32_t magnitude = value < 0 ? 0U - (uint32_t)value : (uint32_t)value;
    *next = '\0';
    do {
        *--next = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--next = '-';
    }
    return next;
}

static const struct {
    const char* name;
    converter convert;
} converters[] = {
    {"int_to_decimal", convert_small_form},
    {"int_to_decimal_fast", convert_fast_form},
#if defined(__AVR__)
    {"ltoa", convert_c_library},
#else
    {"itoa", convert_c_library},
#endif
    {"snprintf", convert_snprintf},
    {"plain_loop", convert_plain_loop},
};

static const int32_t values[] = {1,       12,       123,       1234,       12345,          123456,
                                 1234567, 12345678, 123456789, 1234567890, -2147483647 - 1};

#if defined(__AVR__)

enum { repetitions = 1 };

static void start_counter(void)
{
    TCCR1A = 0;
    TCCR1B = _BV(CS10);
}

static uint32_t counter(void)
{
    return TCNT1;
}

#elif defined(__riscv)

enum { repetitions = 1 };

static void start_counter(void) {}

static uint32_t counter(void)
{
    uint32_t count;
    __asm__ volatile(".option push\n\t.option arch, +zicsr\n\tcsrr %0, minstret\n\t.option pop"
                     : "=r"(count));
    return count;
}

#elif defined(__arm__)

/* A conversion takes a few dozen ticks at most: a thousand make the
 * rounding of the last one a few hundredths of an instruction. */
enum { repetitions = 1000 };

#define SYST_CSR (*(volatile uint32_t*)0xE000E010)
#define SYST_RVR (*(volatile uint32_t*)0xE000E014)
#define SYST_CVR (*(volatile uint32_t*)0xE000E018)

static void start_counter(void)
{
    SYST_RVR = 0xFFFFFF;
    SYST_CVR = 0;
    SYST_CSR = 5; /* enabled, not interrupting, on the processor's clock */
}

/* SysTick counts down from its reload value. */
static uint32_t counter(void)
{
    return 0xFFFFFF - SYST_CVR;
}

#else
#error "no counter for this architecture"
#endif

/* The counter's reading around `repetitions` conversions of value. The
 * counter wraps at 2^16 on AVR and 2^24 on Arm, far above any run here. */
static uint32_t measure(converter convert, int32_t value, char* buffer)
{
    volatile converter chosen = convert;
    uint32_t started;
    uint32_t ended;
    int repetition;
    started = counter();
    for (repetition = 0; repetition < repetitions; ++repetition) {
        chosen(value, buffer);
    }
    ended = counter();
#if defined(__AVR__)
    return (uint16_t)(ended - started);
#elif defined(__arm__)
    return (ended - started) & 0xFFFFFF;
#else
    return ended - started;
#endif
}

#if defined(__arm__)
/* Instructions a tick, in thousandths: SysTick's count over a loop of
 * 2 x 100,000 instructions. */
static uint32_t thousandths_of_instructions_per_tick(void)
{
    uint32_t started;
    uint32_t ticks;
    uint32_t count = 100000;
    started = counter();
    __asm__ volatile("1:\n\tsubs %0, %0, #1\n\tbne 1b" : "+l"(count) : : "cc");
    ticks = (counter() - started) & 0xFFFFFF;
    return (uint32_t)((2ULL * 100000 * 1000 + ticks / 2) / ticks);
}
#endif

int main(void)
{
    char buffer[DECIMAL_TEXT_SIZE];
    size_t converter_index;
    size_t value_index;
#if defined(__arm__)
    uint32_t scale;
#endif
    start_counter();
#if defined(__arm__)
    scale = thousandths_of_instructions_per_tick();
#endif
    for (converter_index = 0; converter_index < sizeof converters / sizeof converters[0];
         ++converter_index) {
        for (value_index = 0; value_index < sizeof values / sizeof values[0]; ++value_index) {
            const int32_t value = values[value_index];
            const uint32_t nothing = measure(convert_nothing, value, buffer);
            const uint32_t taken = measure(converters[converter_index].convert, value, buffer);
#if defined(__arm__)
            /* Ticks over the repetitions, to instructions a conversion. */
            const uint32_t cost =
                (uint32_t)(((uint64_t)(taken - nothing) * scale + (uint64_t)repetitions * 500) /
                           ((uint64_t)repetitions * 1000));
#else
            const uint32_t cost = taken - nothing;
#endif
            printf("COST %s %ld %lu\n", converters[converter_index].name, (long)value,
                   (unsigned long)cost);
        }
    }
    return 0;
}
