/* ARM MPS2 with the AN385 image: a Cortex-M3, code in SSRAM1 at 0, data in SSRAM2. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 64K
}
INCLUDE sections.ld
