/*
 * Where the microcontroller builds put each section, below the MEMORY of the
 * machine's own script: code, then constants, then the image of .data in FLASH,
 * .data and .bss in RAM, the heap above them and the stack from the top of
 * RAM down.
 */
SECTIONS
{
    .text : {
        KEEP(*(.vectors))
        *(.text .text.*)
    } > FLASH

    .rodata : {
        *(.rodata .rodata.*)
        . = ALIGN(4);
    } > FLASH

    .ARM.exidx : {
        *(.ARM.exidx .ARM.exidx.* .gnu.linkonce.armexidx.*)
    } > FLASH

    .data : {
        . = ALIGN(4);
        __data_start__ = .;
        *(.data .data.*)
        . = ALIGN(4);
        __data_end__ = .;
    } > RAM AT > FLASH
    __data_load__ = LOADADDR(.data);

    .bss (NOLOAD) : {
        . = ALIGN(4);
        __bss_start__ = .;
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        __bss_end__ = .;
    } > RAM

    /* newlib's heap grows from here towards the stack. */
    end = .;
    __stack_top__ = ORIGIN(RAM) + LENGTH(RAM);
}
