# An 8-bit AVR, the ATmega328P of an Arduino Uno: 32 KB of flash and 2 KB of
# RAM, whose int is 16 bits wide and which divides in libgcc. Debian's gcc-avr
# (avr-g++ 5, with no C++ library) and avr-libc; programs run under simavr
# through firmware/simavr-run.py, which carries their command line, standard
# output and exit status.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_CXX_COMPILER avr-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(DECIMAL_FIRMWARE_MCU atmega328p)
set(DECIMAL_FIRMWARE_RAM 0x0100 2K)
# The sampled slice's stride through the whole range: 100,000 values, which
# simavr checks in seconds, where the default's 42.5 million would take hours.
set(DECIMAL_SAMPLED_STRIDE 42953)
set(decimal_machine_flags "-mmcu=${DECIMAL_FIRMWARE_MCU} -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${decimal_machine_flags}")
set(CMAKE_CXX_FLAGS_INIT "${decimal_machine_flags} -fno-exceptions -fno-rtti")

find_program(DECIMAL_SIMAVR simavr)
if(NOT DECIMAL_SIMAVR)
    message(FATAL_ERROR "simavr not found (Debian: simavr)")
endif()
