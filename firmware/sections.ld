/*
 * Where the Arm and RISC-V builds put each section, below the MEMORY of the
 * board's own script: code, then constants, then the image of .data in FLASH,
 * .data and .bss in RAM, the heap above them and the stack from the top of
 * RAM down. The sections that only one architecture or C library makes
 * (.ARM.exidx; RISC-V's small data; picolibc's thread-local data) are empty
 * on the other.
 */
SECTIONS
{
    .text : {
        KEEP(*(.vectors))
        KEEP(*(.text.start))
        *(.text .text.*)
    } > FLASH

    .rodata : {
        *(.rodata .rodata.* .srodata .srodata.*)
        . = ALIGN(4);
    } > FLASH

    .ARM.exidx : {
        *(.ARM.exidx .ARM.exidx.* .gnu.linkonce.armexidx.*)
    } > FLASH

    .data : {
        . = ALIGN(8);
        __data_start__ = .;
        *(.data .data.*)
        . = ALIGN(8);
        __global_pointer$ = . + 0x800;
        *(.sdata .sdata.*)
        . = ALIGN(8);
    } > RAM AT > FLASH
    __data_load__ = LOADADDR(.data);

    /* The one thread's thread-local data, copied and cleared with the rest. */
    .tdata : {
        *(.tdata .tdata.*)
        . = ALIGN(8);
        __data_end__ = .;
    } > RAM AT > FLASH
    __tls_base = ADDR(.tdata);
    ASSERT(LOADADDR(.tdata) - LOADADDR(.data) == ADDR(.tdata) - ADDR(.data),
           ".data and .tdata must be copied as one run")

    .tbss (NOLOAD) : {
        __bss_start__ = .;
        *(.tbss .tbss.* .tcommon)
    } > RAM
    /* The linker does not move past .tbss by itself. */
    .tbss_space (NOLOAD) : {
        . = ADDR(.tbss) + SIZEOF(.tbss);
    } > RAM

    .bss (NOLOAD) : {
        *(.sbss .sbss.* .bss .bss.* COMMON)
        . = ALIGN(8);
        __bss_end__ = .;
    } > RAM

    /* The C library's heap grows from here towards the stack. */
    end = .;
    __heap_start = end;
    __stack_top__ = ORIGIN(RAM) + LENGTH(RAM);
    /* The memory that start-up holds the program to. */
    __flash_start__ = ORIGIN(FLASH);
    __flash_end__ = ORIGIN(FLASH) + LENGTH(FLASH);
    __ram_start__ = ORIGIN(RAM);
    __heap_end = __stack_top__;
}
